// The SP statement of February and March 2025 of the SP establishment: what
// the SP provider serves it besides the book's movement and own operations
// (interstate movement, exits to the free-trade zones, DIPAM-B, tax
// substitution, export registrations).
#include <string>
#include <tuple>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Fills the DP_FISDPGERARICMSSP_ tables with fixed figures, one complete set per month, all under
// company 1 and branch 1. Each pass of the month loop takes base amounts written in the code,
// scales and rounds them through v, and inserts them table by table. Detail rows and their totals
// are separate literals, so a changed detail needs its total changed by hand. The inserts do not
// look for rows already there.
void InserirDemoDeclaracaoSP(TnConexaoSQLite& c) {
    for (int mes = 2; mes <= 3; ++mes) {
        const Variant p = Variant::FromDate(rtl::EncodeDate(2025, mes, 1));
        // The factor is 1.06 in February and 1.09 in March, so the same literals give each month
        // its own figures: 5200 becomes 5512.00 and then 5668.00.
        const double f = 1 + 0.03 * mes;
        auto v = [f](double x) { return rtl::RoundTo(x * f, 2); };
        int n = 0;
        // Type 3 rows are the details and the type 4 row is their total: 9140 = 5200 + 3100 + 840.
        // A new detail must also go into that sum and into the 8300 and 840 used below.
        for (const auto& [tipo, cfop, uf, contabil, aliq] :
             {std::tuple<int, int, const char*, double, double>{3, 2102, "MG", 5200, 0.12}, {3, 2102, "PR", 3100, 0.12},
              {3, 2556, "RJ", 840, 0.0}, {4, 0, "", 9140, 0.0}}) {
            const double base = aliq > 0 ? v(contabil) : 0.0;
            // The total adds the two taxes after each is rounded, so it matches the detail rows to
            // the cent. In February that is 661.44 + 394.32 = 1055.76.
            const double imposto = tipo == 4 ? rtl::RoundTo(v(5200) * 0.12, 2) + rtl::RoundTo(v(3100) * 0.12, 2)
                                             : rtl::RoundTo(base * aliq, 2);
            // CFOP 0 is stored as Null. The total row has rate 0, which leaves base at 0, so its
            // taxable base is bound apart as v(8300), the 5200 and 3100 that bear tax.
            c.Executar("INSERT INTO DP_FISDPGERARICMSSP_ENTINTER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, "
                       "TIPOREGISTRO, CODIGOCFOP, SIGLAESTADO, VALORCONTABIL, BASECALCULO, IMPOSTO, OUTRAS) VALUES "
                       "(1, 1, :p, :n, :t, :c, :u, :v, :b, :i, :o)",
                       {p, ++n, tipo, cfop ? Variant(cfop) : Variant(), uf, v(contabil),
                        tipo == 4 ? v(8300) : base, imposto, tipo == 4 || aliq == 0 ? v(840) : 0.0});
        }
        n = 0;
        for (const auto& [tipo, cfop, uf, contrib, ncontrib] :
             {std::tuple<int, int, const char*, double, double>{3, 6102, "MG", 7400, 0}, {3, 6108, "RJ", 0, 1250},
              {4, 0, "", 7400, 1250}}) {
            // The names :vc and :vn each stand twice in the SQL but take one value, so the base
            // equals the accounting value. The tax uses 12% on both: in February 7844.00 and
            // 1325.00 give 941.28 + 159.00 = 1100.28 on the total row.
            c.Executar("INSERT INTO DP_FISDPGERARICMSSP_SAIINTER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, "
                       "TIPOREGISTRO, CODIGOCFOP, SIGLAESTADO, VALORCONTABILCONTRIB, BASECALCULOCONTRIB, "
                       "VALORCONTABILNCONTRIB, BASECALCULONCONTRIB, IMPOSTO) VALUES (1, 1, :p, :n, :t, :c, :u, :vc, :vc, "
                       ":vn, :vn, :i)",
                       {p, ++n, tipo, cfop ? Variant(cfop) : Variant(), uf, v(contrib), v(ncontrib),
                        rtl::RoundTo(v(contrib) * 0.12 + v(ncontrib) * 0.12, 2)});
        }
        n = 0;
        const Variant emissao = Variant::FromDate(rtl::EncodeDate(2025, mes, 17));
        c.Executar("INSERT INTO DP_FISDPGERARICMSSP_ZONAFRANCA (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, "
                   "TIPOREGISTRO, CODIGOCFOP, VALOR) VALUES (1, 1, :p, 1, 1, 6109, :v)",
                   {p, v(1980)});
        // One invoice makes up the whole month, so the opening row, the invoice and the closing
        // total share one value, 2098.80 in February. The invoice number follows the month: 5102,
        // then 5103.
        c.Executar("INSERT INTO DP_FISDPGERARICMSSP_ZONAFRANCA (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, "
                   "TIPOREGISTRO, CODIGOCFOP, DATAEMISSAO, NUMERONF, SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, "
                   "INSCRICAOFEDERAL, VALOR) VALUES (1, 1, :p, 2, 3, 6109, :d, :nf, 'AM', 1302603, 'Manaus', "
                   "'04.321.987/0001-10', :v), (1, 1, :p, 3, 4, 6109, NULL, NULL, NULL, NULL, NULL, NULL, :v)",
                   {p, emissao, std::to_string(5100 + mes), v(1980)});
        struct Dipam {
            int codigo, tipo;
            const char* municipio;
            const char* classificacao;
            double valor;
        };
        // Type 4 closes a code with the sum of its type 3 rows: 1200 + 860 = 2060 for code 1. Code
        // 3 has a single row and no total. ORDEM runs on from 1 to 6 across the codes.
        const Dipam dipam[] = {{1, 3, "Campinas", "1.1", 1200}, {1, 3, "Jundiaí", "1.1", 860}, {1, 4, "", "", 2060},
                               {2, 3, "Ribeirão Preto", "2.2", 430}, {2, 4, "", "", 430}, {3, 3, "", "3.1", 275}};
        n = 0;
        for (const auto& d : dipam)
            c.Executar("INSERT INTO DP_FISDPGERARICMSSP_DIPAMB (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGO, ORDEM, "
                       "TIPOREGISTRO, CODIGOOPERACAO, NOMEMUNIC, CLASSIFICACAO, VALOR) VALUES (1, 1, :p, :c, :n, :t, "
                       ":o, :m, :cl, :v)",
                       {p, d.codigo, ++n, d.tipo, std::to_string(d.codigo), d.municipio, d.classificacao, v(d.valor)});
        n = 0;
        // This is already scaled and rounded, so the rows below bind it without v: 636.00 * 0.18 =
        // 114.48 in February. With the credit line at 0, the amount to collect equals the tax
        // withheld on exits.
        const double retido = rtl::RoundTo(v(600) * 0.18, 2);
        for (const auto& [tipo, classif, descricao, valor] :
             {std::tuple<int, const char*, const char*, double>{1, "", "DÉBITO DO IMPOSTO", 0},
              {2, "001", "Por saídas com imposto retido", retido},
              {1, "", "CRÉDITO DO IMPOSTO", 0},
              {2, "005", "Por entradas com imposto retido", 0},
              {3, "013", "Imposto retido a recolher", retido}})
            c.Executar("INSERT INTO DP_FISDPGERARICMSSP_SUBSTTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, "
                       "TIPOREGISTRO, CLASSIF, DESCRICAO, VALOR) VALUES (1, 1, :p, :n, :t, :c, :d, :v)",
                       {p, ++n, tipo, classif, descricao, valor});
        // The step of 10 per month keeps the pairs apart: 25/104420 and 25/104421 in February,
        // 25/104430 and 25/104431 in March.
        c.Executar("INSERT INTO DP_FISDPGERARICMSSP_EXPORTACAO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, "
                   "NUMEROREGISTRO) VALUES (1, 1, :p, 1, :a), (1, 1, :p, 2, :b)",
                   {p, "25/" + std::to_string(104400 + 10 * mes), "25/" + std::to_string(104401 + 10 * mes)});
    }
}

}  // namespace

NRW_SECAO_DEMO(310, InserirDemoDeclaracaoSP)
