// The fiscal printers' readings of January to April 2025, for the ECF exits
// book (book type 7):
// - printer 7 of the SP head office (1) beside its printer 1;
// - the ECF row of every coupon (CF) the demo posts at establishments 1 and
//   2 in 2025, on printer 1 under the posting's own key, with an ICMS line
//   of each rate the posting taxes and its tax-substitution share as such;
// - daily readings of both printers of establishment 1 from 02/01 to
//   30/04/2025 (closed on New Year's Day), keys 710001-710238 given day by
//   day, printer 1 before 7: ICMS at 7, 12 and 18, ISS at 2 and 5; every
//   fifth reading of a printer with the three ICMS rates and one ISS line,
//   a few lines with a zero base, and printer 7's of 08/02 with ISS only.
//   They hang on no exit posting: one more coupon posting a day would change
//   the registers of exits and every total of the head office;
// - Z readings, each the sum of the printer's rows of its day: the head
//   office in March (both printers), keys 391001-391062; the RS branch (2,
//   which keeps the digital bookkeeping), printer 1, every day from 02/01 to
//   30/04/2025, keys 392001-392119, its coupons of the day among its sales;
// - the SC branch (3) neither readings nor numbering of the book.
// Counters per printer: each row its own reduction counter (CRZ), one up a
// row in the book's order, and the day's Z reading the next one after the
// day's rows, so that no two readings of a printer share one; the restart
// counter (CRO) one up at a technical intervention.
// TOTALGERAL is the printer's grand total after each row, in the book's
// order (printer, date, counter, key).
// Book type 7: the head office's book closes at 10 sheets (about 18 from
// January to April), the RS one is printed front and back; observations.
// Keys: no exit posting's key lies a multiple of the bench's copy offset
// away from 710001-710999, so no copy of a reading meets another key; the Z
// readings are copied by the same offset, and their keys (391001-392119)
// lie within one offset of each other.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nDMConexao.h"

using rtl::TDateTime;
using rtl::Variant;

namespace {

double R2(double v) { return rtl::RoundTo(v, 2); }

struct TLinha {
    double aliq, base, valor;
};

// One row of a printer's day: a coupon's or the day's reading.
struct TLeitura {
    long long chave = 0;  // 0: the RS sales, only in the day's Z reading
    double bruto = 0, cancIcms = 0, cancIss = 0, descIcms = 0, descIss = 0, acrescimo = 0;
    double isento = 0, subTribut = 0, naoIncidencia = 0;
    std::vector<TLinha> icms, iss;
    int crz = 0, cro = 0;
    double gt = 0;
};

TLinha Linha(double aliq, double base) { return {aliq, base, R2(base * aliq / 100)}; }

struct TImpressora {
    int estab, codigo;
    double vendaDia;      // an ordinary day's net sales
    double aliqInterna;   // the state's ICMS rate
    int crz, cro;         // before 2025
    double gt;
    TDateTime intervencao;  // the technical intervention that raises the CRO (0: none)
    int leituras = 0;
};

// The day's reading of a printer; j counts its readings, which spreads the
// rates and the zero lines evenly.
TLeitura Gerar(const TImpressora& p, int j, TDateTime dia) {
    unsigned semente = static_cast<unsigned>(p.estab * 7919 + p.codigo * 104729 + static_cast<int>(dia));
    auto sorteio = [&semente] {
        semente = semente * 1103515245u + 12345u;
        return static_cast<double>((semente >> 16) % 1000) / 1000;
    };
    static const double kSemana[] = {0.75, 0.85, 0.9, 0.95, 1.0, 1.15, 1.35};  // Sunday first
    TLeitura l;
    // Printer 7 served only the assembly desk that Saturday.
    if (p.codigo == 7 && static_cast<int>(dia) == static_cast<int>(rtl::EncodeDate(2025, 2, 8))) {
        const double base = R2(380 + 200 * sorteio());
        l.iss.push_back(Linha(5, base));
        l.descIss = R2(base * 0.01);
        l.bruto = R2(base + l.descIss);
        return l;
    }
    const double liquida = R2(p.vendaDia * kSemana[rtl::DayOfWeek(dia) - 1] * (0.8 + 0.4 * sorteio()));
    l.subTribut = R2(liquida * (0.10 + 0.06 * sorteio()));
    l.isento = R2(liquida * (0.03 + 0.03 * sorteio()));
    l.naoIncidencia = j % 4 == 2 ? R2(liquida * 0.01 * (0.5 + sorteio())) : 0;
    double resto = liquida - l.subTribut - l.isento - l.naoIncidencia;
    auto parte = [&](double minimo, double faixa) {
        const double v = R2(liquida * (minimo + faixa * sorteio()));
        resto -= v;
        return v;
    };
    if (j % 5 == 0 || j % 7 == 3) {
        const double aliq = j % 7 == 3 || (j / 5) % 2 ? 2 : 5;
        const double base = j % 35 == 10 ? 0 : parte(0.05, 0.03);
        l.iss.push_back(Linha(aliq, base));
        if (base > 0 && j % 10 == 5) l.cancIss = R2(base * 0.1);
        if (base > 0 && j % 3 == 0) l.descIss = R2(base * 0.01);
    }
    if (j % 6 != 5) l.icms.push_back(Linha(7, j % 9 == 4 ? 0 : parte(0.12, 0.06)));
    if (j % 5 == 0) l.icms.push_back(Linha(12, j % 15 == 0 ? 0 : parte(0.06, 0.03)));
    // A small card surcharge some days at the RS branch, in the taxed sales.
    if (p.estab == 2 && j % 10 == 3) l.acrescimo = R2(1.5 + 4.5 * sorteio());
    l.icms.push_back(Linha(p.aliqInterna, R2(resto)));
    l.cancIcms = sorteio() < 0.35 ? R2(15 + 105 * sorteio()) : 0;
    l.descIcms = sorteio() < 0.8 ? R2(liquida * 0.02 * sorteio()) : 0;
    l.bruto = R2(liquida + l.cancIcms + l.cancIss + l.descIcms + l.descIss - l.acrescimo);
    return l;
}

// The day's Z reading: the printer's rows of the day summed, rate by rate.
TLeitura Somar(const std::vector<TLeitura>& dia) {
    TLeitura z;
    std::map<double, TLinha> icms, iss;
    for (const auto& l : dia) {
        for (double TLeitura::*v : {&TLeitura::bruto, &TLeitura::cancIcms, &TLeitura::cancIss, &TLeitura::descIcms,
                                    &TLeitura::descIss, &TLeitura::acrescimo, &TLeitura::isento, &TLeitura::subTribut,
                                    &TLeitura::naoIncidencia})
            z.*v = R2(z.*v + l.*v);
        for (auto [linhas, soma] : {std::pair{&l.icms, &icms}, std::pair{&l.iss, &iss}})
            for (const auto& x : *linhas) {
                auto& s = soma->try_emplace(x.aliq, TLinha{x.aliq, 0, 0}).first->second;
                s.base = R2(s.base + x.base);
                s.valor = R2(s.valor + x.valor);
            }
        z.cro = l.cro;
        z.gt = l.gt;
    }
    for (auto [soma, linhas] : {std::pair{&icms, &z.icms}, std::pair{&iss, &z.iss}})
        for (const auto& [aliq, x] : *soma) linhas->push_back(x);
    return z;
}

// The ICMS and ISSQN lines of a reading: tabela + "ICMS" / "ISSQN", under the
// reading's key columns (and their markers).
void GravarLinhas(TnConexaoSQLite& c, const std::string& tabela, const std::string& chaves,
                  const std::string& marcadores, const rtl::TVariantArray& valores, const TLeitura& l) {
    for (auto [imposto, linhas] : {std::pair{"ICMS", &l.icms}, std::pair{"ISSQN", &l.iss}})
        for (const auto& x : *linhas) {
            rtl::TVariantArray v = valores;
            v.insert(v.end(), {x.aliq, x.base, x.valor});
            c.Executar("INSERT INTO " + tabela + imposto + " (CODIGOEMPRESA, " + chaves + ", ALIQ" + imposto +
                           ", BASECALCULO" + imposto + ", VALOR" + imposto + ") VALUES (1, " + marcadores +
                           ", :a, :b, :v)",
                       v);
        }
}

void GravarEcf(TnConexaoSQLite& c, const TImpressora& p, TDateTime dia, const TLeitura& l) {
    c.Executar("INSERT INTO LCTOFISSAIECF (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, "
               "CODIGOIMPRESSORAFISCAL, CONTADORREDUCAOZ, CONTADORREINICIOOPERACAO, TOTALBRUTO, TOTALGERAL, "
               "VALORCANCELADO, VALORDESCONTO, VALORISENTO, VALORSUBTRIBUT, VALORNAOINCIDENCIA) VALUES (1, :e, :k, "
               ":d, :i, :z, :r, :b, :g, :c, :ds, :is, :st, :ni)",
               {p.estab, l.chave, Variant::FromDate(dia), p.codigo, l.crz, l.cro, l.bruto, l.gt,
                R2(l.cancIcms + l.cancIss), R2(l.descIcms + l.descIss), l.isento, l.subTribut, l.naoIncidencia});
    GravarLinhas(c, "LCTOFISSAIECF", "CODIGOESTAB, CHAVELCTOFISSAI", ":e, :k", {p.estab, l.chave}, l);
}

void GravarZ(TnConexaoSQLite& c, const TImpressora& p, TDateTime dia, long long chave, const TLeitura& z) {
    c.Executar("INSERT INTO LCTOFISSAIREDUCAOZ (CODIGOEMPRESA, CODIGOREDUCAOZ, CODIGOESTAB, DATALCTOFIS, "
               "CODIGOIMPRESSORAFISCAL, CONTADORREDUCAOZ, CONTADORREINICIOOPERACAO, TOTALBRUTO, TOTALGERAL, "
               "VENDALIQUIDA, VALORCANCELADOICMS, VALORCANCELADOISSQN, VALORDESCONTOICMS, VALORDESCONTOISSQN, "
               "VALORACRESCIMOICMS, VALORACRESCIMOISSQN, VALORISENTOICMS, VALORISENTOISSQN, VALORSUBTRIBUTICMS, "
               "VALORSUBTRIBUTISSQN, VALORNAOINCIDENCIAICMS, VALORNAOINCIDENCIAISSQN) VALUES (1, :k, :e, :d, :i, :z, "
               ":r, :b, :g, :l, :ci, :cs, :di, :ds, :ai, 0, :ii, 0, :si, 0, :ni, 0)",
               {chave, p.estab, Variant::FromDate(dia), p.codigo, z.crz, z.cro, z.bruto, z.gt,
                R2(z.bruto - z.cancIcms - z.cancIss - z.descIcms - z.descIss + z.acrescimo), z.cancIcms, z.cancIss,
                z.descIcms, z.descIss, z.acrescimo, z.isento, z.subTribut, z.naoIncidencia});
    GravarLinhas(c, "LCTOFISSAIREDUCAOZ", "CODIGOREDUCAOZ", ":k", {chave}, z);
}

// The coupons posted at establishments 1 and 2, by establishment and day, in
// key order: their value, exempt and substituted shares, and taxed lines.
std::map<std::pair<int, int>, std::vector<TLeitura>> Cupons(TnConexaoSQLite& c) {
    std::map<std::pair<int, int>, std::vector<TLeitura>> out;
    std::map<long long, TLeitura*> porChave;
    TnClientDataSet ds;
    c.Consultar("select L.CODIGOESTAB, L.CHAVELCTOFISSAI, L.DATALCTOFIS, L.VALORCONTABIL, "
                "coalesce(sum(C.ISENTASIMPOSTO), 0) as S, coalesce(sum(C.OUTRASIMPOSTO), 0) as O from LCTOFISSAI L "
                "left join LCTOFISSAICFOP C on C.CODIGOEMPRESA = L.CODIGOEMPRESA and C.CODIGOESTAB = L.CODIGOESTAB "
                "and C.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI and C.TIPOIMPOSTO = 1 where L.CODIGOEMPRESA = 1 and "
                "L.CODIGOESTAB in (1, 2) and L.ESPECIENF = 'CF' and coalesce(L.CANCELADA, 0) = 0 group by "
                "L.CODIGOESTAB, L.CHAVELCTOFISSAI, L.DATALCTOFIS, L.VALORCONTABIL order by L.CODIGOESTAB, "
                "L.DATALCTOFIS, L.CHAVELCTOFISSAI",
                {}, ds);
    for (ds.First(); !ds.Eof(); ds.Next()) {
        TLeitura l;
        l.chave = ds.FieldByName("CHAVELCTOFISSAI")->AsLargeInt();
        l.bruto = R2(ds.FieldByName("VALORCONTABIL")->AsFloat());
        l.isento = R2(ds.FieldByName("S")->AsFloat());
        l.subTribut = R2(ds.FieldByName("O")->AsFloat());
        auto& dia = out[{ds.FieldByName("CODIGOESTAB")->AsInteger(),
                         static_cast<int>(ds.FieldByName("DATALCTOFIS")->AsDateTime())}];
        dia.push_back(l);
    }
    for (auto& [chave, dia] : out)
        for (auto& l : dia) porChave[l.chave] = &l;
    TnClientDataSet linhas;
    c.Consultar("select CHAVELCTOFISSAI, ALIQIMPOSTO, sum(BASECALCULOIMPOSTO) as B, sum(VALORIMPOSTO) as V from "
                "LCTOFISSAICFOP where CODIGOEMPRESA = 1 and CODIGOESTAB in (1, 2) and TIPOIMPOSTO = 1 and "
                "BASECALCULOIMPOSTO > 0 group by CHAVELCTOFISSAI, ALIQIMPOSTO order by CHAVELCTOFISSAI, ALIQIMPOSTO",
                {}, linhas);
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const auto l = porChave.find(linhas.FieldByName("CHAVELCTOFISSAI")->AsLargeInt());
        if (l != porChave.end())
            l->second->icms.push_back({linhas.FieldByName("ALIQIMPOSTO")->AsFloat(),
                                       R2(linhas.FieldByName("B")->AsFloat()), R2(linhas.FieldByName("V")->AsFloat())});
    }
    return out;
}

void InserirDemoLeiturasECF(TnConexaoSQLite& c) {
    c.Executar("INSERT INTO IMPRESSORAFISCAL (CODIGOEMPRESA, CODIGOESTAB, CODIGOIMPRESSORAFISCAL, "
               "DESCRIMPRESSORAFISCAL) VALUES (1, 1, 7, 'ECF Caixa 7 São Paulo')",
               {});
    // The RS branch keeps the digital fiscal bookkeeping.
    c.Executar("INSERT INTO OPCAOSPEDFISCAL (CODIGOEMPRESA, CODIGOESTAB, OPTANTESPED) VALUES (1, 2, 1)", {});
    auto cupons = Cupons(c);
    TImpressora impressoras[] = {
        {1, 1, 4300, 18, 1418, 3, 2486913.57, rtl::EncodeDate(2025, 4, 7)},
        {1, 7, 1650, 18, 236, 1, 611204.90, rtl::EncodeDate(2025, 2, 17)},
        {2, 1, 3200, 17, 987, 2, 1873442.18, 0},
    };
    long long chaveEcf = 710001, chaveZ[] = {391001, 392001};
    const TDateTime inicio = rtl::EncodeDate(2025, 1, 1), fimLeituras = rtl::EncodeDate(2025, 4, 30);
    const TDateTime marco = rtl::EncodeDate(2025, 3, 1), fimMarco = rtl::EncodeDate(2025, 3, 31);
    for (TDateTime dia = inicio; dia <= rtl::EncodeDate(2025, 12, 31); dia = rtl::IncDay(dia)) {
        const bool aberto = dia > inicio && dia <= fimLeituras;
        for (auto& p : impressoras) {
            std::vector<TLeitura> doDia;
            if (p.codigo == 1) {
                const auto k = cupons.find({p.estab, static_cast<int>(dia)});
                if (k != cupons.end()) doDia = k->second;
            }
            if (aberto) {
                doDia.push_back(Gerar(p, p.leituras++, dia));
                if (p.estab == 1) doDia.back().chave = chaveEcf++;
            }
            if (doDia.empty()) continue;
            if (dia == p.intervencao) ++p.cro;  // both fall on days the printer works
            for (auto& l : doDia) {
                p.gt = R2(p.gt + l.bruto);
                if (l.chave) l.crz = ++p.crz;  // the day's rows in key order: coupons, then the reading
                l.cro = p.cro;
                l.gt = p.gt;
                if (l.chave) GravarEcf(c, p, dia, l);
            }
            if (aberto && (p.estab == 2 || (dia >= marco && dia <= fimMarco))) {
                TLeitura z = Somar(doDia);
                z.crz = ++p.crz;
                GravarZ(c, p, dia, chaveZ[p.estab - 1]++, z);
            }
        }
    }
    c.ExecutarScript("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, "
                     "INCLIVROMES, FRENTEVERSO, TIPOIMPNUMERACAO, LIMITEFOLHALIVRO) VALUES "
                     "(1, 1, 7, 1, 1, NULL, 0, 1, 10), (1, 2, 7, 1, 1, NULL, 1, 1, NULL);");
    c.Executar("INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES "
               "(1, 1, 7, '2025-02-17', 1, :a), (1, 1, 7, '2025-04-07', 1, :b), (1, 2, 7, '2025-01-02', 1, :c)",
               {"Intervenção técnica na impressora fiscal 0007 (Caixa 7) em 17/02/2025, atestado de intervenção "
                "nº 2025/0142 emitido pela empresa credenciada: substituída a memória de fita-detalhe, o contador de "
                "reinício de operação passou a 000002 e o totalizador geral foi conservado.\nAs leituras de março de "
                "2025 das duas impressoras constam também das reduções Z escrituradas no período.",
                "Intervenção técnica na impressora fiscal 0001 em 07/04/2025 (troca do mecanismo impressor).",
                "A partir de 02/01/2025 os cupons fiscais são escriturados pelas reduções Z da escrituração fiscal "
                "digital."});
}

}  // namespace

NRW_SECAO_DEMO(1390, InserirDemoLeiturasECF)
