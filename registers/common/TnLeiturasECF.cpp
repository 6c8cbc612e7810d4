/*
 * Reads fiscal printer readings from either of two tables into one column layout, so that callers
 * take the columns by position whatever the source. The free functions work on a dataset the
 * caller owns: load it, narrow it to a sub-period, then declare its sums. TnLinhasAliquota works
 * beside them, holding one month of rate lines per tax and pointing at the slice of the current
 * reading. Carregar has to come before Imprimir, which adds what it prints to the totals by rate.
 * Those totals grow until LimparTotais, which printing them does not call.
 */
#include "TnLeiturasECF.h"

#include <algorithm>

#include "DateUtils.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "TnTotalizador.h"

using namespace rtl;

namespace {

const char* const kValor = "#,##0.00";

// The columns both statements give, after the key; the Z readings sum each
// value's ICMS and ISSQN parts.
const char* const kLeiturasECF =
    "select L.CHAVELCTOFISSAI, L.DATALCTOFIS, L.CODIGOIMPRESSORAFISCAL, L.CONTADORREDUCAOZ, "
    "L.CONTADORREINICIOOPERACAO, L.TOTALBRUTO, L.TOTALGERAL, L.VALORCANCELADO, L.VALORDESCONTO, L.VALORISENTO, "
    "L.VALORSUBTRIBUT, L.VALORNAOINCIDENCIA from LCTOFISSAIECF L join IMPRESSORAFISCAL I on I.CODIGOEMPRESA = "
    "L.CODIGOEMPRESA and I.CODIGOESTAB = L.CODIGOESTAB and I.CODIGOIMPRESSORAFISCAL = L.CODIGOIMPRESSORAFISCAL "
    "where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB = :pCODIGOESTAB and L.DATALCTOFIS between :pDataIni "
    "and :pDataFim order by L.CODIGOIMPRESSORAFISCAL, L.DATALCTOFIS, L.CONTADORREDUCAOZ, L.CHAVELCTOFISSAI";
// The aliases repeat the column names of kLeiturasECF in the same positions. TnLivroECF reads the
// columns by index, so a column moved or added in one statement has to change in the other too.
const char* const kLeiturasZ =
    "select L.CODIGOREDUCAOZ, L.DATALCTOFIS, L.CODIGOIMPRESSORAFISCAL, L.CONTADORREDUCAOZ, "
    "L.CONTADORREINICIOOPERACAO, L.TOTALBRUTO, L.TOTALGERAL, L.VALORCANCELADOICMS + L.VALORCANCELADOISSQN as "
    "VALORCANCELADO, L.VALORDESCONTOICMS + L.VALORDESCONTOISSQN as VALORDESCONTO, L.VALORISENTOISSQN + "
    "L.VALORISENTOICMS as VALORISENTO, L.VALORSUBTRIBUTISSQN + L.VALORSUBTRIBUTICMS as VALORSUBTRIBUT, "
    "L.VALORNAOINCIDENCIAISSQN + L.VALORNAOINCIDENCIAICMS as VALORNAOINCIDENCIA from LCTOFISSAIREDUCAOZ L join "
    "IMPRESSORAFISCAL I on I.CODIGOEMPRESA = L.CODIGOEMPRESA and I.CODIGOESTAB = L.CODIGOESTAB and "
    "I.CODIGOIMPRESSORAFISCAL = L.CODIGOIMPRESSORAFISCAL where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB "
    "= :pCODIGOESTAB and L.DATALCTOFIS between :pDataIni and :pDataFim order by L.CODIGOIMPRESSORAFISCAL, "
    "L.DATALCTOFIS, L.CONTADORREDUCAOZ, L.CODIGOREDUCAOZ";

// The lines by rate of the establishment's readings of a range, by key: of
// the ECF exits those the establishment's own; of the Z readings, by key.
const char* const kICMS[] = {
    "select C.CHAVELCTOFISSAI, C.ALIQICMS, C.BASECALCULOICMS, C.VALORICMS from LCTOFISSAIECFICMS C join LCTOFISSAIECF L "
    "on L.CODIGOEMPRESA = C.CODIGOEMPRESA and L.CHAVELCTOFISSAI = C.CHAVELCTOFISSAI where C.CODIGOEMPRESA = "
    ":pCodigoEmpresa and C.CODIGOESTAB = :pCodigoEstab and L.CODIGOESTAB = :pCodigoEstab and L.DATALCTOFIS between "
    ":pDataIni and :pDataFim order by C.CHAVELCTOFISSAI, C.ALIQICMS",
    "select C.CODIGOREDUCAOZ, C.ALIQICMS, C.BASECALCULOICMS, C.VALORICMS from LCTOFISSAIREDUCAOZICMS C join "
    "LCTOFISSAIREDUCAOZ L on L.CODIGOEMPRESA = C.CODIGOEMPRESA and L.CODIGOREDUCAOZ = C.CODIGOREDUCAOZ where "
    "C.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB = :pCodigoEstab and L.DATALCTOFIS between :pDataIni and "
    ":pDataFim order by C.CODIGOREDUCAOZ, C.ALIQICMS"};
// Entry 0 serves ECF and entry 1 the Z readings, the order Indice returns. Ler takes key, rate,
// base and value by position, and DaChave searches by bisection, so the key must stay first in
// both the select and the order by.
const char* const kISS[] = {
    "select C.CHAVELCTOFISSAI, C.ALIQISSQN, C.BASECALCULOISSQN, C.VALORISSQN from LCTOFISSAIECFISSQN C join "
    "LCTOFISSAIECF L on L.CODIGOEMPRESA = C.CODIGOEMPRESA and L.CHAVELCTOFISSAI = C.CHAVELCTOFISSAI where "
    "C.CODIGOEMPRESA = :pCodigoEmpresa and C.CODIGOESTAB = :pCodigoEstab and L.CODIGOESTAB = :pCodigoEstab and "
    "L.DATALCTOFIS between :pDataIni and :pDataFim order by C.CHAVELCTOFISSAI, C.ALIQISSQN",
    "select C.CODIGOREDUCAOZ, C.ALIQISSQN, C.BASECALCULOISSQN, C.VALORISSQN from LCTOFISSAIREDUCAOZISSQN C join "
    "LCTOFISSAIREDUCAOZ L on L.CODIGOEMPRESA = C.CODIGOEMPRESA and L.CODIGOREDUCAOZ = C.CODIGOREDUCAOZ where "
    "C.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB = :pCodigoEstab and L.DATALCTOFIS between :pDataIni and "
    ":pDataFim order by C.CODIGOREDUCAOZ, C.ALIQISSQN"};

int Indice(TnOrigemLeitura o) { return o == TnOrigemLeitura::ECF ? 0 : 1; }

// The zero test is on the raw value, before formatting: 0 gives an empty text when asked for, but
// 0.001 is not zero and still prints as a formatted zero.
std::string Formatar(double v, bool vazioSeZero) { return vazioSeZero && v == 0 ? "" : FormatFloat(kValor, v); }

}  // namespace

namespace TnLeiturasECF {

const char* ColunaChave(TnOrigemLeitura origem) {
    return origem == TnOrigemLeitura::ECF ? "CHAVELCTOFISSAI" : "CODIGOREDUCAOZ";
}

void Carregar(TnClientDataSetPtr& leituras, TnOrigemLeitura origem, int empresa, int estab, TDateTime inicial,
              TDateTime final) {
    if (leituras) {
        // The sub-periods' filter of the establishment before.
        leituras->SetFiltered(false);
        leituras->SetFilter("");
    }
    // One statement text per origin goes with the dataset, so a caller that needs both tables
    // keeps two datasets, as TnLivroECF does. The values follow the order of the parameters in the
    // text: company, establishment, start, end.
    Nutildb::ExecutarOuAtualizar(leituras, origem == TnOrigemLeitura::ECF ? kLeiturasECF : kLeiturasZ,
                                 {empresa, estab, Variant::FromDate(inicial), Variant::FromDate(final)});
}

// Both ends are inclusive, so equal dates select a single day. The dataset must already be loaded.
// The filter stays on after the return, even when nothing matched, until the next Filtrar replaces
// it or Carregar clears it.
bool Filtrar(TnClientDataSet* leituras, TDateTime inicial, TDateTime final) {
    leituras->SetFiltered(false);
    leituras->SetFilter(" DataLctoFis >= " + Nutil::ValorParaFiltro(Variant::FromDate(inicial)) +
                        " and DataLctoFis <= " + Nutil::ValorParaFiltro(Variant::FromDate(final)));
    leituras->SetFiltered(true);
    leituras->First();
    // Right after First, Eof can hold only when the filter left no row, so this is the test for an
    // empty sub-period.
    return !leituras->Eof();
}

void DeclararTotais(TnTotalizador& totais, TnClientDataSet* leituras) {
    const char* const colunas[] = {"TOTALBRUTO",  "VALORCANCELADO", "VALORDESCONTO",
                                   "VALORISENTO", "VALORSUBTRIBUT", "VALORNAOINCIDENCIA"};
    // The position in the list decides the variable: TOTALBRUTO becomes T1 and VALORNAOINCIDENCIA
    // T6. A seventh column would need a larger bound here and its T7 among the names TnLivroECF
    // registers.
    for (int i = 0; i < 6; ++i) totais.Coluna("T" + IntToStr(i + 1), leituras->FieldByName(colunas[i]), kValor);
}

}  // namespace TnLeiturasECF

TnLinhasAliquota::TnLinhasAliquota() = default;
TnLinhasAliquota::~TnLinhasAliquota() = default;

void TnLinhasAliquota::Ler(TMes& mes, const char* const sql[2], TnOrigemLeitura origem, int empresa, int estab,
                           TDateTime dia) {
    const TDateTime inicio = StartOfTheMonth(dia);
    // Two readings of 5 and 20 January share the start 1 January, so the second costs no query;
    // one of 1 February replaces the month held. Lido lets a month without lines count as read, so
    // it is not queried again for each reading.
    if (mes.Lido && mes.Origem == origem && mes.Empresa == empresa && mes.Estab == estab && mes.Inicio == inicio) return;
    mes.Lido = true;
    mes.Origem = origem;
    mes.Empresa = empresa;
    mes.Estab = estab;
    mes.Inicio = inicio;
    mes.Linhas.clear();
    // The ECF statements name :pCodigoEstab twice, yet it is given once: the list has one value
    // per distinct name, not per occurrence.
    TnClientDataSetPtr ds = Nutildb::ExecutarSQL(
        sql[Indice(origem)], {empresa, estab, Variant::FromDate(inicio), Variant::FromDate(LastDayOfMonth(dia))});
    TField *chave = ds->Fields(0), *aliq = ds->Fields(1), *base = ds->Fields(2), *valor = ds->Fields(3);
    // Rows are appended as the query returns them, which is what keeps the vector sorted by key
    // for DaChave.
    for (ds->First(); !ds->Eof(); ds->Next())
        mes.Linhas.push_back({chave->AsLargeInt(), aliq->AsFloat(), base->AsFloat(), valor->AsFloat()});
}

// Returns a half-open range found by bisection. With keys 10, 10, 12, asking for 10 gives the
// first two lines; asking for 11 gives two equal pointers at the third, which Imprimir takes as no
// lines.
std::pair<const TnLinhasAliquota::TLinha*, const TnLinhasAliquota::TLinha*> TnLinhasAliquota::DaChave(
    const TMes& mes, std::int64_t chave) {
    // Two comparisons are needed because lower_bound passes the element first and upper_bound the
    // key first.
    const auto menor = [](const TLinha& l, std::int64_t k) { return l.Chave < k; };
    const auto maior = [](std::int64_t k, const TLinha& l) { return k < l.Chave; };
    const TLinha* ini = mes.Linhas.data();
    const TLinha* fim = ini + mes.Linhas.size();
    return {std::lower_bound(ini, fim, chave, menor), std::upper_bound(ini, fim, chave, maior)};
}

// The day serves to choose the month, so it must lie in the month of the reading or its key will
// not be found.
void TnLinhasAliquota::Carregar(TnOrigemLeitura origem, int empresa, int estab, std::int64_t chave, TDateTime dia) {
    Ler(FICMS, kICMS, origem, empresa, estab, dia);
    Ler(FISS, kISS, origem, empresa, estab, dia);
    // The slices are taken after both reads, since a reload refills the vectors they point into.
    // They hold until the next Carregar.
    FLinhasICMS = DaChave(FICMS, chave);
    FLinhasISS = DaChave(FISS, chave);
}

void TnLinhasAliquota::Imprimir(TnpqPowerParam& v, const TnZeros& zeros, const std::function<void()>& imprimir) {
    const TLinha *icms = FLinhasICMS.first, *iss = FLinhasISS.first;
    while (icms != FLinhasICMS.second || iss != FLinhasISS.second) {
        // Cleared on every round, so that when one tax has fewer lines its last values do not
        // repeat beside the other's.
        for (const char* n : {"pBaseiss", "pAliqiss", "pValoriss", "pBasecalculoicms", "pAliqicms", "pValoricms",
                              "pDescrTotal"})
            v.SetValues(n, "");
        if (iss != FLinhasISS.second) {
            v.SetValues("pAliqiss", Formatar(iss->Aliq, zeros.ISS));
            v.SetValues("pBaseiss", Formatar(iss->Base, zeros.ISS));
            v.SetValues("pValoriss", Formatar(iss->Valor, zeros.ISS));
            // The rate is rounded as the grouping key, while base and value are added unrounded,
            // and also when the zero policy printed them empty. Printing the same reading twice
            // adds it twice.
            FTotaisISS.Somar({Nutil::RoundValor(iss->Aliq, 2)}, "", {iss->Base, iss->Valor});
            ++iss;
        }
        if (icms != FLinhasICMS.second) {
            v.SetValues("pAliqicms", Formatar(icms->Aliq, zeros.ICMS));
            v.SetValues("pBasecalculoicms", Formatar(icms->Base, zeros.ICMS));
            v.SetValues("pValoricms", Formatar(icms->Valor, zeros.ICMS));
            FTotaisICMS.Somar({Nutil::RoundValor(icms->Aliq, 2)}, "", {icms->Base, icms->Valor});
            ++icms;
        }
        imprimir();
    }
}

void TnLinhasAliquota::ImprimirTotais(TnpqPowerParam& v, const std::string& legenda,
                                      const std::function<void()>& imprimir) const {
    // The lists are paired by position, not by rate, so an ISS rate of 2 may stand beside an ICMS
    // rate of 7. The longer list sets how many rows print.
    const auto icms = FTotaisICMS.Linhas(), iss = FTotaisISS.Linhas();
    for (std::size_t i = 0; i < icms.size() || i < iss.size(); ++i) {
        for (const char* n : {"pBaseiss", "pAliqiss", "pValoriss", "pBasecalculoicms", "pAliqicms", "pValoricms"})
            v.SetValues(n, "");
        v.SetValues("pDescrTotal", legenda);
        if (i < iss.size()) {
            v.SetValues("pAliqiss", FormatFloat(kValor, iss[i]->Chave[0].AsFloat()));
            v.SetValues("pBaseiss", FormatFloat(kValor, iss[i]->Valores[0]));
            v.SetValues("pValoriss", FormatFloat(kValor, iss[i]->Valores[1]));
        }
        if (i < icms.size()) {
            v.SetValues("pAliqicms", FormatFloat(kValor, icms[i]->Chave[0].AsFloat()));
            v.SetValues("pBasecalculoicms", FormatFloat(kValor, icms[i]->Valores[0]));
            v.SetValues("pValoricms", FormatFloat(kValor, icms[i]->Valores[1]));
        }
        imprimir();
    }
}

// The month held and the current slices stay as they are, so printing can go on without reading
// again.
void TnLinhasAliquota::LimparTotais() {
    FTotaisICMS.Limpar();
    FTotaisISS.Limpar();
}
