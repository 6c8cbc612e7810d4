// The federal taxes and the ISS withheld in the first quarter of 2025 on
// company 1's head office (1) and its Palmas branch (31): each month's
// services taken (IRRF, PIS, COFINS, CSLL, INSS and ISS withheld, by the
// kind of service) and the branch's services rendered whose taker withheld
// ISS and IRRF; January's federal withholdings and those of February up to
// the 20th went into the DARFs of their month (one per establishment, month
// and tax code), March's into none yet.
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

namespace {

using rtl::Variant;

// A withheld federal tax of an entry: its type, the suffix of its columns
// and its code and variation.
struct TRetencao {
    int Tipo;
    const char* Sufixo;
    int Codigo;
    double Aliquota;
};

// The kinds of service taken, by supplier: the federal taxes withheld, the
// INSS and the ISS rates (0: none).
struct TServico {
    int Pessoa;
    std::vector<TRetencao> Federais;
    double Inss, Iss;
};

const TServico kServicos[] = {
    {3353, {{20, "IRRF", 1708, 1.5}, {24, "PIS", 5952, 0.65}, {25, "COFINS", 5952, 3}, {26, "CSLL", 5952, 1}}, 0, 0},
    {3351, {{20, "IRRF", 1708, 1}, {24, "PIS", 5952, 0.65}, {25, "COFINS", 5952, 3}, {26, "CSLL", 5952, 1}}, 11, 0},
    {3673, {{24, "PIS", 5979, 0.65}, {25, "COFINS", 5960, 3}, {26, "CSLL", 5987, 1}}, 11, 5},
    {680, {{20, "IRRF", 8045, 1.5}, {26, "CSLL", 5987, 1}}, 0, 0},
    {3352, {{20, "IRRF", 1708, 1}, {24, "PIS", 5952, 0.65}, {25, "COFINS", 5952, 3}, {26, "CSLL", 5952, 1}}, 11, 2},
    {3672, {}, 11, 5},
};

constexpr int kEntradasPorMes = 24, kSaidasPorMes = 6;

double Centavos(double v) { return rtl::RoundTo(v, 2); }

void InserirDemoRetidos(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT OR IGNORE INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO) VALUES "
        "(1708, 1, 'IRRF - Serviços profissionais'), (8045, 1, 'IRRF - Comissões e corretagens'), "
        "(5979, 1, 'Retenção de PIS'), (5960, 1, 'Retenção de COFINS'), (5987, 1, 'Retenção de CSLL');"
        "UPDATE IMPOSTO SET CODIGOGRUPOIMPOSTO = '1.02' WHERE VARIACAOIMPOSTO = 1 AND CODIGOIMPOSTO IN (1708, 8045);"
        "UPDATE IMPOSTO SET CODIGOGRUPOIMPOSTO = '1.11' WHERE VARIACAOIMPOSTO = 1 AND CODIGOIMPOSTO IN (5979, 5960, "
        "5987);");
    // The DARF of an establishment, month and tax code: its key and value.
    std::map<std::tuple<int, int, int>, std::pair<int, double>> darfs;
    int proximoDarf = 200;
    for (int estab : {1, 31})
        for (int mes = 1; mes <= 3; ++mes)
            for (int i = 0; i < kEntradasPorMes; ++i) {
                const int n = estab * 1000 + mes * 100 + i;
                const TServico& s = kServicos[(i + mes + estab) % std::size(kServicos)];
                const int dia = 2 + (i * 7 + estab) % 26;
                const rtl::TDateTime data = rtl::EncodeDate(2025, mes, dia);
                const double valor = 800 + (n * 379) % 9200 + (n % 7) * 0.35;
                const int chave = 83000000 + n;
                std::string colunas, marcas;
                rtl::TVariantArray v{estab, chave, Variant::FromDate(data), Variant::FromDate(rtl::IncDay(data, -2)),
                                     4000 + n % 5000, s.Pessoa, valor};
                auto tributo = [&](const std::string& sufixo, double aliq) {
                    colunas += ", BASECALCULO" + sufixo + ", ALIQ" + sufixo + ", VALOR" + sufixo;
                    marcas += ", :b" + sufixo + ", :a" + sufixo + ", :v" + sufixo;
                    v.insert(v.end(), {valor, aliq, Centavos(valor * aliq / 100)});
                };
                for (const TRetencao& r : s.Federais) {
                    tributo(r.Sufixo, r.Aliquota);
                    colunas += std::string(", CODIGOIMPOSTO") + r.Sufixo + ", VARIACAOIMPOSTO" + r.Sufixo;
                    marcas += std::string(", :c") + r.Sufixo + ", 1";
                    v.push_back(r.Codigo);
                }
                if (s.Inss > 0) tributo("INSS", s.Inss);
                if (s.Iss > 0) tributo("ISSQN", s.Iss);
                c.Executar("INSERT INTO LCTOFISENTRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, "
                           "DATALCTOFIS, DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CODIGOPESSOA, VALORCONTABIL" +
                               colunas + ") VALUES (1, :e, :k, :d, :em, :nf, 'NFS', 'A', :p, :vc" + marcas + ")",
                           v);
                // January, and February up to the 20th, went into their month's DARF.
                if (mes == 3 || (mes == 2 && dia > 20)) continue;
                for (const TRetencao& r : s.Federais) {
                    auto& [darf, total] = darfs.try_emplace({estab, mes, r.Codigo}, proximoDarf, 0.0).first->second;
                    if (darf == proximoDarf) ++proximoDarf;
                    total = Centavos(total + Centavos(valor * r.Aliquota / 100));
                    c.Executar("INSERT INTO LCTOFISENTRETIDODEBITOFED (CODIGOEMPRESA, CODIGOESTAB, "
                               "CHAVELCTOFISENTRETIDO, TIPOIMPOSTORETIDO, CHAVEDEBITOFED) VALUES (1, :e, :k, :t, :d)",
                               {estab, chave, r.Tipo, darf});
                }
            }
    for (const auto& [chave, darf] : darfs) {
        const auto& [estab, mes, codigo] = chave;
        const rtl::TDateTime inicio = rtl::EncodeDate(2025, mes, 1);
        c.Executar("INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CODIGOESTAB, CHAVEDEBITOFED, CODIGOIMPOSTO, "
                   "VARIACAOIMPOSTO, DATALCTOCTR, DATAFINAL, DATAVENCIMENTO, VALORDEBITO, FORMADEBITO) VALUES "
                   "(1, :e, :k, :c, 1, :i, :f, :v, :t, 0)",
                   {estab, darf.first, codigo, Variant::FromDate(inicio),
                    Variant::FromDate(rtl::LastDayOfMonth(inicio)),
                    Variant::FromDate(rtl::EncodeDate(2025, mes + 1, 20)), darf.second});
    }
    // The branch's services rendered: the taker withheld the ISS and, on
    // every other one, the IRRF.
    const int tomadores[] = {3301, 3302, 3303, 3310};
    for (int mes = 1; mes <= 3; ++mes)
        for (int i = 0; i < kSaidasPorMes; ++i) {
            const int n = mes * 100 + i;
            const rtl::TDateTime data = rtl::EncodeDate(2025, mes, 3 + i * 4);
            const double valor = 2500 + (n * 613) % 12000;
            const int chave = 83900000 + n;
            const bool irrf = i % 2 == 0;
            c.Executar("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, "
                       "DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, SIGLAESTADOORIGEM, VALORCONTABIL) VALUES (1, 31, :k, "
                       ":p, :d, :d, :nf, 'NFS', 'A', 'TO', :v)",
                       {chave, tomadores[(i + mes) % 4], Variant::FromDate(data), 500 + n, valor});
            c.Executar("INSERT INTO LCTOFISSAIRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, "
                       "BASECALCULOISSQN, ALIQISSQN, VALORISSQN, BASECALCULOIRRF, ALIQIRRF, VALORIRRF, "
                       "CODIGOIMPOSTOIRRF, VARIACAOIMPOSTOIRRF) VALUES (1, 31, :k, :d, :b, 2, :iss, :bi, :ai, :vi, "
                       ":ci, :vari)",
                       {chave, Variant::FromDate(data), valor, Centavos(valor * 0.02), irrf ? valor : 0.0,
                        irrf ? 1.5 : 0.0, irrf ? Centavos(valor * 0.015) : 0.0, irrf ? Variant(1708) : Variant(),
                        irrf ? Variant(1) : Variant()});
        }
}

}  // namespace

NRW_SECAO_DEMO(1320, InserirDemoRetidos)
