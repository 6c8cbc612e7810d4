// Tax totals by product on a small January of two establishments whose
// figures are known by hand:
//   entries of the head office (1): document 10 with Parafuso (10 units,
//   1.000,00, ICMS 18 % 180,00, CST 000, CFOP 1102) and Porca (5 units,
//   200,00 exempt, CST 040), and a line of Porca with nothing at all;
//   exits of the head office: 20 with Parafuso (4 units, 800,00, ICMS
//   144,00), 21 a return of Porca (-1 unit, -100,00, ICMS -18,00, CFOP 5202);
//   exit 22 of the branch (2): Parafuso (2 units, 300,00, 12 %: 36,00, CST
//   020, CFOP 6102).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "NrwTestHost.h"
#include "TnFisDPListarLctoFisProdutoTotal.h"
#include "testing/ListagemTeste.h"

using nrwteste::Listado;
using nrwteste::TParams;

namespace {

struct TItem {
    const char* lado;
    int estab, chave, seq, produto, cfop;
    double qtd, total, aliq;
    int cst;
    double base, icms, isentas;
};

const std::vector<TItem> kItens = {
    {"ENT", 1, 10, 1, 1, 1102, 10, 1000, 18, 0, 1000, 180, 0},
    {"ENT", 1, 10, 2, 2, 1102, 5, 200, 0, 40, 0, 0, 200},
    {"ENT", 1, 10, 3, 2, 1102, 0, 0, 0, 40, 0, 0, 0},
    {"SAI", 1, 20, 1, 1, 5102, 4, 800, 18, 0, 800, 144, 0},
    {"SAI", 1, 21, 1, 2, 5202, -1, -100, 18, 0, -100, -18, 0},
    {"SAI", 2, 22, 1, 1, 6102, 2, 300, 12, 20, 300, 36, 0},
};

class TImpostos {
public:
    nrwteste::THostTeste host{"frTaxByProduct"};
    TImpostos() {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial", "SC", 2, "12.345.678/0002-70");
        b.Sql("UPDATE ESTAB SET APELIDOESTAB = 'MATRIZ' WHERE CODIGOESTAB = 1;"
              "UPDATE ESTAB SET APELIDOESTAB = 'FILIAL' WHERE CODIGOESTAB = 2;"
              "INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, REFERENPRODUTO, DESCRPRODUTO, CODIGONCM) VALUES "
              "(1, 1, 'R-1', 'Parafuso', '7318.15.00'), (1, 2, 'R-2', 'Porca', '7318.16.00');"
              "INSERT INTO CFGEMPRESAFIS (CODIGOEMPRESA, QTDECASADECIMAL) VALUES (1, 2)");
        for (int e : {1, 2})
            b.Sql("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP) VALUES "
                  "(1, :e, 1102, 'Compra'), (1, :e, 5102, 'Venda'), (1, :e, 6102, 'Venda interestadual')",
                  {e});
        for (const auto& i : kItens) {
            const std::string t = i.lado;
            if (i.seq == 1)
                b.Sql("INSERT INTO LCTOFIS" + t + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                          ", CODIGOPESSOA, DATALCTOFIS, NUMERONF, ESPECIENF, SERIENF, CANCELADA) "
                          "VALUES (1, :e, :c, 7, '2025-01-10', :c, 'NFE', '1', 0)",
                      {i.estab, i.chave});
            b.Sql("INSERT INTO LCTOFIS" + t + "PRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                      ", SEQ, DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE, VALORTOTAL, ALIQICMS, "
                      "CODIGOSITUACAOTRIBUT, BASECALCULOICMS, VALORICMS, ISENTASICMS, OUTRASICMS) VALUES "
                      "(1, :e, :c, :s, '2025-01-10', :p, :f, :q, :t, :a, :st, :b, :v, :i, 0)",
                  {i.estab, i.chave, i.seq, i.produto, i.cfop, i.qtd, i.total, i.aliq, i.cst, i.base, i.icms,
                   i.isentas});
        }
        // PIS/COFINS of the head office's exits: the sale at 1,65 % and
        // 7,6 %, the return too.
        b.Sql("INSERT INTO LCTOFISSAIPISCOFINS (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, CODIGOPRODUTO, "
              "CODIGOCFOP, QUANTIDADE, CDSITUATRIBUTPIS, CDSITUATRIBUTCOFINS, RECEITAPISCOFINS, BASECALCULOPISCOFINS, "
              "ALIQPIS, VALORPIS, ALIQCOFINS, VALORCOFINS, TIPODEBITO, TIPODEBITOPIS) VALUES "
              "(1, 1, 20, 1, 1, 5102, 4, 1, 1, 800, 800, 1.65, 13.2, 7.6, 60.8, '4.3.05.01', '4.3.05.01'), "
              "(1, 1, 21, 1, 2, 5202, -1, 1, 1, -100, -100, 1.65, -1.65, 7.6, -7.6, '4.3.05.01', '4.3.05.01');"
              "INSERT INTO TABELASPED (CODIGOTABSPED, DESCRTABSPED) VALUES ('4.3.05.01', 'Débito básico')");
    }
    nrwteste::TResultado Rodar(const TParams& extra, const std::string& estab = "1;2") {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"},
                                                {"pListarICMS", "1"}},
                                               extra),
                             "1", estab);
    }
};

// The lines printed, without the column headers of the page header (bands 9
// and 16); band 10's product cells are
// left out where they are empty (the movement, branch and blank lines).
std::vector<std::string> Linhas(const nrwteste::TResultado& r) {
    std::vector<std::string> out;
    for (auto l : Listado(r)) {
        if (l.rfind("9:", 0) == 0 || l.rfind("16:", 0) == 0 || l.rfind("progresso", 0) == 0) continue;
        if (l.rfind("10:", 0) == 0)
            while (l.size() > 8 && l.compare(l.size() - 4, 4, "|  |") == 0) l.erase(l.size() - 3);
        out.push_back(l);
    }
    return out;
}

// The lines of one band.
std::vector<std::string> Banda(const nrwteste::TResultado& r, const std::string& banda) {
    std::vector<std::string> out;
    for (const auto& l : Linhas(r))
        if (l.rfind(banda + ": ", 0) == 0) out.push_back(l.substr(banda.size() + 2));
    return out;
}

// Title of a closing table: its title, its key column and the value columns.
std::string Titulo(const std::string& titulo, const std::string& dsc, const std::string& pis = "",
                   const std::string& cofins = "") {
    return "17: " + titulo + " | " + dsc +
           " | Quantidade | Vlr Contábil | Receita | Base Cálculo | Base Cálculo | ICMS | IPI | ISS | ICMS ST | "
           "Isentas | Outras | " + pis + " | " + cofins + " |";
}

const std::string vazio = "10:  |";
const std::string cstIcms = "Totalização por Código da Situação Tributária ICMS",
                  dscCstIcms = "Código da Situação Tributária ICMS", ncm = "Totalização por Classificação Fiscal/NCM",
                  cfop = "Totalização por Natureza da Operação (CFOP)", dscCfop = "Natureza da Operação (CFOP)";

}  // namespace

TEST(TaxByProduct, AnalyticListsEachPostingUnderItsProductAndClosesEachMovement) {
    TImpostos o;
    auto r = o.Rodar({{"pModelo", "1"}, {"pGerarTotalizacao", "18;5"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The product header names code, reference, NCM without its dots and
    // description; each posting prints its document line (CFOP and the CSTs
    // of PIS/COFINS, none on the entries) and its values line (no PIS/COFINS
    // columns outside a PIS/COFINS run). The line of
    // Porca with nothing at all is left out; the return of Porca is listed
    // and totalled; the closing tables add up to the movement's total (CST
    // before NCM, whatever the order asked).
    auto lcto = [](const std::string& chave, const std::string& doc, const std::string& valores) {
        return std::vector<std::string>{"14: " + chave + " | 10/01/2025 | " + chave + " | NFE | 1 | 7 | " + doc + " |",
                                        "13: " + valores + " |"};
    };
    std::vector<std::string> esperado = {"10: - Entradas |", vazio, vazio, "10:  | 1 | R-1 | 73181500 | Parafuso |"};
    auto mais = [&esperado](std::vector<std::string> l) { esperado.insert(esperado.end(), l.begin(), l.end()); };
    mais(lcto("10", "1.102 |  |  | 00 | 00", "10,00 | 1.000,00 | 1.000,00 | 180,00 | 0,00 | 0,00"));
    mais({"11: *** Total Produto | 10,00 | 1.000,00 | 0,00 | 1.000,00 | 180,00 | 0,00 | 0,00 | 0,00 | 0,00 |",
          vazio, "10:  | 2 | R-2 | 73181600 | Porca |"});
    mais(lcto("10", "1.102 |  |  | 00 | 00", "5,00 | 200,00 | 0,00 | 0,00 | 200,00 | 0,00"));
    mais({"11: *** Total Produto | 5,00 | 200,00 | 0,00 | 0,00 | 0,00 | 200,00 | 0,00 | 0,00 | 0,00 |", vazio,
          "11: Total de Entradas do Período de 01/01/2025 a 31/01/2025 | 15,00 | 1.200,00 | 0,00 | 1.000,00 | "
          "180,00 | 200,00 | 0,00 | 0,00 | 0,00 |",
          "19:", Titulo(cstIcms, dscCstIcms), "19:",
          "18: 000 - Nacional - Tributada integralmente | 10,00 | 1.000,00 |  | 1.000,00 |  | 180,00 |  |  |  | "
          "0,00 | 0,00 |  |  |",
          "18: 040 - Nacional - Isenta | 5,00 | 200,00 |  | 0,00 |  | 0,00 |  |  |  | 200,00 | 0,00 |  |  |",
          "19:", Titulo(ncm, "Classificação Fiscal"), "19:",
          "18: 7318.15.00 | 10,00 | 1.000,00 |  | 1.000,00 |  | 180,00 |  |  |  | 0,00 | 0,00 |  |  |",
          "18: 7318.16.00 | 5,00 | 200,00 |  | 0,00 |  | 0,00 |  |  |  | 200,00 | 0,00 |  |  |",
          vazio, "10: - Saídas |", vazio, vazio, "10:  | 1 | R-1 | 73181500 | Parafuso |"});
    mais(lcto("20", "5.102 |  |  | 01 | 01", "4,00 | 800,00 | 800,00 | 144,00 | 0,00 | 0,00"));
    mais({"11: *** Total Produto | 4,00 | 800,00 | 0,00 | 800,00 | 144,00 | 0,00 | 0,00 | 0,00 | 0,00 |", vazio,
          "10:  | 2 | R-2 | 73181600 | Porca |"});
    mais(lcto("21", "5.202 |  |  | 01 | 01", "-1,00 | -100,00 | -100,00 | -18,00 | 0,00 | 0,00"));
    mais({"11: *** Total Produto | -1,00 | -100,00 | 0,00 | -100,00 | -18,00 | 0,00 | 0,00 | 0,00 | 0,00 |",
          vazio, vazio, "10:  | 1 | R-1 | 73181500 | Parafuso |"});
    mais(lcto("22", "6.102 |  |  | 00 | 00", "2,00 | 300,00 | 300,00 | 36,00 | 0,00 | 0,00"));
    mais({"--", "11: *** Total Produto | 2,00 | 300,00 | 0,00 | 300,00 | 36,00 | 0,00 | 0,00 | 0,00 | 0,00 |", vazio,
          "11: Total de Saídas do Período de 01/01/2025 a 31/01/2025 | 5,00 | 1.000,00 | 0,00 | 1.000,00 | "
          "162,00 | 0,00 | 0,00 | 0,00 | 0,00 |",
          "19:", Titulo(cstIcms, dscCstIcms), "19:",
          "18: 000 - Nacional - Tributada integralmente | 3,00 | 700,00 |  | 700,00 |  | 126,00 |  |  |  | "
          "0,00 | 0,00 |  |  |",
          "18: 020 - Nacional - Com redução de base de cálculo | 2,00 | 300,00 |  | 300,00 |  | 36,00 |  |  |  | "
          "0,00 | 0,00 |  |  |",
          "19:", Titulo(ncm, "Classificação Fiscal"), "19:",
          "18: 7318.15.00 | 6,00 | 1.100,00 |  | 1.100,00 |  | 180,00 |  |  |  | 0,00 | 0,00 |  |  |",
          "18: 7318.16.00 | -1,00 | -100,00 |  | -100,00 |  | -18,00 |  |  |  | 0,00 | 0,00 |  |  |", "--"});
    EXPECT_EQ(Linhas(r), esperado);
    // Only the product lines that name a tax value above zero print when
    // pEHPISCOFINS asks so; the blank lines after them stay.
    auto s = o.Rodar({{"pModelo", "1"}, {"pTipoMovimento", "2"}, {"pEHPISCOFINS", "0"}}, "1");
    ASSERT_FALSE(s.Falhou()) << s.Erro();
    EXPECT_EQ(Banda(s, "11"), (std::vector<std::string>{
                                  "*** Total Produto | 4,00 | 800,00 | 0,00 | 800,00 | 144,00 | 0,00 | 0,00 | 0,00 | 0,00 |",
                                  "Total de Saídas do Período de 01/01/2025 a 31/01/2025 | 3,00 | 700,00 | 0,00 | "
                                  "700,00 | 126,00 | 0,00 | 0,00 | 0,00 | 0,00 |"}));
}

TEST(TaxByProduct, TheNewAnalyticLinesFilterByTheCstOfPisCofins) {
    TImpostos o;
    // The branch's exit 22 has a PIS/COFINS line of CST 06 (rate zero).
    o.host.Banco().Sql(
        "INSERT INTO LCTOFISSAIPISCOFINS (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, CODIGOPRODUTO, "
        "CODIGOCFOP, QUANTIDADE, CDSITUATRIBUTPIS, CDSITUATRIBUTCOFINS, RECEITAPISCOFINS, BASECALCULOPISCOFINS, "
        "ALIQPIS, VALORPIS, ALIQCOFINS, VALORCOFINS, TIPODEBITO, TIPODEBITOPIS) VALUES "
        "(1, 2, 22, 1, 1, 6102, 2, 6, 6, 300, 300, 0, 0, 0, 0, '4.3.05.02', '4.3.05.02')");
    const std::vector<std::string> matriz = {
        "10:  | 1 | R-1 | 73181500 | Parafuso |",
        "14: 20 | 10/01/2025 | 20 | NFE | 1 | 7 | 5.102 | 4.3.05.01 | 01 | 01 |",
        "13: 800,00 | 800,00 | 1,6500 | 13,20 | 7,6000 | 60,80 |",
        "11: *** Total Produto | 800,00 | 800,00 | 13,20 | 60,80 |",
        vazio,
        "10:  | 2 | R-2 | 73181600 | Porca |",
        "14: 21 | 10/01/2025 | 21 | NFE | 1 | 7 | 5.202 | 4.3.05.01 | 01 | 01 |",
        "13: -100,00 | -100,00 | 1,6500 | -1,65 | 7,6000 | -7,60 |",
        "11: *** Total Produto | -100,00 | -100,00 | -1,65 | -7,60 |",
        vazio};
    const std::vector<std::string> filial = {
        "10:  | 1 | R-1 | 73181500 | Parafuso |",
        "14: 22 | 10/01/2025 | 22 | NFE | 1 | 7 | 6.102 | 4.3.05.02 | 06 | 06 |",
        "13: 300,00 | 300,00 | 0,0000 | 0,00 | 0,0000 | 0,00 |",
        "11: *** Total Produto | 300,00 | 300,00 | 0,00 | 0,00 |",
        vazio};
    auto total = [](const std::string& valores) {
        return "11: Total de Saídas do Período de 01/01/2025 a 31/01/2025 | " + valores + " |";
    };
    struct TCaso {
        const char* cst;
        std::vector<std::vector<std::string>> blocos;
        std::string total;
    } casos[] = {
        // Every CST: both establishments (model 1 prints a blank line, no
        // header, where the branch changes).
        {"", {matriz, {vazio}, filial}, total("1.000,00 | 1.000,00 | 11,55 | 53,20")},
        {"1", {matriz}, total("700,00 | 700,00 | 11,55 | 53,20")},
        {"6", {filial}, total("300,00 | 300,00 | 0,00 | 0,00")},
    };
    for (const auto& c : casos) {
        auto r = o.Rodar({{"pModelo", "1"}, {"pListarICMS", "0"}, {"pListarPISCOFINS", "1"}, {"pTipoMovimento", "2"},
                          {"pCST", c.cst}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        // The column titles of the new lines head each page.
        EXPECT_EQ(Listado(r).at(0),
                  "16: Lcto | Data | Nº NF | Esp. | Série | Pessoa | CFOP | Tipo SPED | CST PIS | CST COF | Receita | "
                  "Base Cálculo | % PIS | PIS | % COFINS | COFINS |")
            << c.cst;
        std::vector<std::string> esperado = {"10: - Saídas |", vazio, vazio};
        for (const auto& b : c.blocos) esperado.insert(esperado.end(), b.begin(), b.end());
        esperado.insert(esperado.end(), {c.total, "--"});
        EXPECT_EQ(Linhas(r), esperado) << c.cst;
    }
}

namespace {
// Texts of a page that overlap another on the same line, or that the writer
// had to cut to their width.
std::vector<std::string> TextosSobrepostos(const TnrwDocumento& doc) {
    std::vector<std::string> out;
    for (const auto& p : doc.paginas) {
        std::vector<const TnrwItem*> t;
        for (const auto& i : p.itens)
            if (i.tipo == TnrwItem::Tipo::Texto && !i.texto.empty()) t.push_back(&i);
        for (std::size_t a = 0; a < t.size(); ++a) {
            if (t[a]->texto != t[a]->valor) out.push_back("cortado: " + t[a]->valor);
            for (std::size_t b = a + 1; b < t.size(); ++b)
                if (std::abs(t[a]->y - t[b]->y) < 1 && t[a]->x < t[b]->x + t[b]->w && t[b]->x < t[a]->x + t[a]->w)
                    out.push_back(t[a]->texto + " / " + t[b]->texto);
        }
    }
    return out;
}
}  // namespace

TEST(TaxByProduct, EachModelAndColumnLayoutPrintsItsBandsWithoutOverlaps) {
    TImpostos o;
    const std::string pc = "pListarPISCOFINS";
    const std::vector<std::string> novos = {" | 1 | R-1 | 73181500 | Parafuso |", " | 2 | R-2 | 73181600 | Porca |"};
    struct TCaso {
        TParams params;
        bool semCst;                      // a layout without the CST filter
        std::set<int> bandas;             // besides the page header
        std::vector<std::string> produtos;  // the product headers of band 10
        std::string total;                // the first product total
    } casos[] = {
        // Model 1: the new lines in two bands, or in landscape the one line
        // of band 12 with the landscape total naming the product.
        {{{"pModelo", "1"}}, false, {16, 10, 14, 13, 11}, novos,
         "*** Total Produto | 4,00 | 800,00 | 0,00 | 800,00 | 144,00 | 0,00 | 0,00 | 0,00 | 0,00 |"},
        {{{"pModelo", "1"}, {"pModeloImpressao", "2"}}, false, {16, 10, 12, 15}, {},
         "*** Total Produto 1 - Parafuso | 4,00 | 800,00 | 0,00 | 800,00 | 144,00 | 0,00 | 0,00 | 0,00 | 0,00 |"},
        {{{"pModelo", "1"}, {"pListarICMS", "0"}, {pc, "1"}, {"pModeloImpressao", "2"}}, false, {16, 10, 12, 15}, {},
         "*** Total Produto 1 - Parafuso | 800,00 | 800,00 | 13,20 | 60,80 |"},
        // Without the CST filter model 1 keeps the classic lines under band 9.
        {{{"pModelo", "1"}}, true, {9, 10, 12, 11}, {"1  7318.15.00  Parafuso |", "2  7318.16.00  Porca |"},
         "*** Total Produto | 4,00 | 800,00 | 0,00 | 800,00 | 144,00 | 0,00 | 0,00 | 0,00 | 0,00 |"},
        // Models 2 and 3: the classic titles of band 9.
        {{{"pModelo", "2"}}, false, {9, 10, 11}, {},
         "1  7318.15.00  Parafuso | 4,00 | 800,00 | 0,00 | 800,00 | 144,00 | 0,00 | 0,00 | 0,00 | 0,00 |"},
        {{{"pModelo", "2"}, {"pListarICMS", "0"}, {pc, "1"}, {"pModeloImpressao", "2"}}, false, {9, 10, 15}, {},
         "1  7318.15.00  Parafuso | 800,00 | 800,00 | 13,20 | 60,80 |"},
        {{{"pModelo", "3"}, {"pListarICMS", "0"}, {pc, "1"}}, false, {9, 10, 11}, {},
         "7318.15.00 | 800,00 | 800,00 | 13,20 | 60,80 |"},
    };
    for (const auto& c : casos) {
        o.host.Preparar = [&c](TnrwReport& rep) {
            if (c.semCst) rep.GetParams()->FindParam("pCST")->SetDeclared(false);
        };
        auto r = o.Rodar(nrwteste::Mesclar({{"pTipoMovimento", "2"}}, c.params), "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto bandas = r.NumerosDasBandas();
        auto esperadas = c.bandas;
        esperadas.insert(1);
        EXPECT_EQ(std::set<int>(bandas.begin(), bandas.end()), esperadas) << c.total;
        std::vector<std::string> produtos;
        for (const auto& l : Banda(r, "10"))
            if (l != "- Saídas |" && l != " |") produtos.push_back(l);
        EXPECT_EQ(produtos, c.produtos) << c.total;
        const auto totais = Banda(r, c.bandas.count(15) ? "15" : "11");
        ASSERT_FALSE(totais.empty());
        EXPECT_EQ(totais.front(), c.total);
        EXPECT_EQ(TextosSobrepostos(r.Rep().Documento()), std::vector<std::string>{}) << c.total;
        // Every text whole and a blank from its neighbours: the document
        // line's person, CFOP, number and date each in its own column.
        EXPECT_EQ(r.CortesEEncostos(), std::vector<std::string>{}) << c.total;
    }
}

TEST(TaxByProduct, SyntheticFormsGiveALinePerProductOrPerNcm) {
    TImpostos o;
    struct TCaso {
        TParams params;
        std::string estab;
        std::vector<std::string> linhas;
    } casos[] = {
        // By product, one establishment: no branch header; the return
        // counts in the total.
        {{{"pModelo", "2"}, {"pTipoMovimento", "2"}},
         "1",
         {"10: - Saídas |", vazio,
          "11: 1  7318.15.00  Parafuso | 4,00 | 800,00 | 0,00 | 800,00 | 144,00 | 0,00 | 0,00 | 0,00 | 0,00 |",
          "11: 2  7318.16.00  Porca | -1,00 | -100,00 | 0,00 | -100,00 | -18,00 | 0,00 | 0,00 | 0,00 | 0,00 |", vazio,
          "11: Total de Saídas do Período de 01/01/2025 a 31/01/2025 | 3,00 | 700,00 | 0,00 | 700,00 | 126,00 | 0,00 | "
          "0,00 | 0,00 | 0,00 |",
          "--"}},
        // By NCM, two establishments with their headers; a page a movement
        // leaves the movement out of the total's caption.
        {{{"pModelo", "3"}, {"pTipoMovimento", "2"}, {"pQuebraPorMovimento", "1"}},
         "1;2",
         {"10: - Saídas |", vazio, "10: Filial: 0001  Matriz - MATRIZ |", vazio,
          "11: 7318.15.00 | 4,00 | 800,00 | 0,00 | 800,00 | 144,00 | 0,00 | 0,00 | 0,00 | 0,00 |",
          "11: 7318.16.00 | -1,00 | -100,00 | 0,00 | -100,00 | -18,00 | 0,00 | 0,00 | 0,00 | 0,00 |", vazio,
          "10: Filial: 0002  Filial - FILIAL |", vazio,
          "11: 7318.15.00 | 2,00 | 300,00 | 0,00 | 300,00 | 36,00 | 0,00 | 0,00 | 0,00 | 0,00 |", vazio,
          "11: Total do Período de 01/01/2025 a 31/01/2025 | 5,00 | 1.000,00 | 0,00 | 1.000,00 | 162,00 | 0,00 | 0,00 | "
          "0,00 | 0,00 |",
          "--"}},
    };
    for (const auto& c : casos) {
        auto r = o.Rodar(c.params, c.estab);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), c.linhas) << c.params.front().second;
    }
}

TEST(TaxByProduct, EachClosingTableKeysAndSumsTheMovementsPostings) {
    TImpostos o;
    // The head office's exits with ICMS and PIS/COFINS: the sale of 800,00
    // (CFOP 5102, CST 000 at 18 %, PIS 1,65 % 13,20, COFINS 7,6 % 60,80) and
    // the return of -100,00 (CFOP 5202, which has no description).
    const std::string p = "|  |  | 700,00 |  | 700,00 |  |  |  |  |  |  | ";
    const std::string icms = " | 3,00 | 700,00 |  | 700,00 |  | 126,00 |  |  |  | 0,00 | 0,00 |  |  |";
    struct TCaso {
        const char* codigo;
        std::string titulo;
        std::vector<std::string> linhas;
    } casos[] = {
        {"1", Titulo("Totalização por Código da Situação Tributária Pis/Cofins", "Código da Situação Tributária Pis/Cofins",
                     "R$ Pis", "R$ Cofins"),
         {"01 - Operação Tributável com Alíquota Básica " + p + "11,55 | 53,20 |"}},
        {"2", Titulo(cfop, dscCfop, "R$ Pis", "R$ Cofins"),
         {"5.102 - Venda |  |  | 800,00 |  | 800,00 |  |  |  |  |  |  | 13,20 | 60,80 |",
          "5.202 |  |  | -100,00 |  | -100,00 |  |  |  |  |  |  | -1,65 | -7,60 |"}},
        {"3", Titulo("Totalização por Tipo de Crédito/Débito", "Tipo de Crédito/Débito", "R$ Pis", "R$ Cofins"),
         {"4.3.05.01 - Débito básico " + p + "11,55 | 53,20 |"}},
        {"4", Titulo("Totalização por Alíquota de Pis/Cofins", "Alíquota de Pis/Cofins", "", "R$ Imposto"),
         {"Alíquota de 1,65 % de Pis " + p + " | 11,55 |", "Alíquota de 7,60 % de Cofins " + p + " | 53,20 |"}},
        {"5", Titulo(cstIcms, dscCstIcms), {"000 - Nacional - Tributada integralmente" + icms}},
        {"6", Titulo(cfop, dscCfop),
         {"5.102 - Venda | 4,00 | 800,00 |  | 800,00 |  | 144,00 |  |  |  | 0,00 | 0,00 |  |  |",
          "5.202 | -1,00 | -100,00 |  | -100,00 |  | -18,00 |  |  |  | 0,00 | 0,00 |  |  |"}},
        {"7", Titulo("Totalização por Alíquota de ICMS", "Alíquota de ICMS"), {"Alíquota  de 18,00 % de ICMS" + icms}},
        // The ISS, ST and IPI tables take the listed tax's values (ICMS
        // here) into their own columns; keys the postings lack are empty.
        {"8", Titulo(cfop, dscCfop),
         {"5.102 - Venda | 4,00 | 800,00 |  | 800,00 |  |  |  | 144,00 |  | 0,00 | 0,00 |  |  |",
          "5.202 | -1,00 | -100,00 |  | -100,00 |  |  |  | -18,00 |  | 0,00 | 0,00 |  |  |"}},
        {"9", Titulo("Totalização por Código da Situação Tributária ISS", "Código da Situação Tributária ISS"),
         {" | 3,00 | 700,00 |  | 700,00 |  |  |  | 126,00 |  | 0,00 | 0,00 |  |  |"}},
        {"10", Titulo(cfop, dscCfop),
         {"5.102 - Venda | 4,00 |  |  | 800,00 |  |  |  |  | 144,00 |  |  |  |  |",
          "5.202 | -1,00 |  |  | -100,00 |  |  |  |  | -18,00 |  |  |  |  |"}},
        {"11", Titulo("Totalização por Código da Substituição Tributária", "Código da Substituição Tributária"),
         {" | 3,00 |  |  | 700,00 |  |  |  |  | 126,00 |  |  |  |  |"}},
        {"12", Titulo("Totalização por Código da Situação Tributária IPI", "Código da Situação Tributária IPI"),
         {" | 3,00 | 700,00 |  | 700,00 |  |  | 126,00 |  |  | 0,00 | 0,00 |  |  |"}},
        {"13", Titulo(cfop, dscCfop),
         {"5.102 - Venda | 4,00 | 800,00 |  | 800,00 |  |  | 144,00 |  |  | 0,00 | 0,00 |  |  |",
          "5.202 | -1,00 | -100,00 |  | -100,00 |  |  | -18,00 |  |  | 0,00 | 0,00 |  |  |"}},
        {"16", Titulo("Totalização por Estado da Substituição Tributária", "Estado "),
         {" | 3,00 |  |  | 700,00 |  |  |  |  | 126,00 |  |  |  |  |"}},
        {"17", Titulo("Totalização por Código de Servico - Tabela Lei 116/2003", "Códido de Serviço"),
         {" | 3,00 | 700,00 |  | 700,00 |  |  |  | 126,00 |  | 0,00 | 0,00 |  |  |"}},
        {"18", Titulo(ncm, "Classificação Fiscal"),
         {"7318.15.00 | 4,00 | 800,00 |  | 800,00 |  | 144,00 |  |  |  | 0,00 | 0,00 |  |  |",
          "7318.16.00 | -1,00 | -100,00 |  | -100,00 |  | -18,00 |  |  |  | 0,00 | 0,00 |  |  |"}},
    };
    for (const auto& c : casos) {
        auto r = o.Rodar({{"pModelo", "1"}, {"pTipoMovimento", "2"}, {"pListarPISCOFINS", "1"}, {"pGerarTotalizacao", c.codigo}},
                         "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Banda(r, "17"), std::vector<std::string>{c.titulo.substr(4)}) << c.codigo;
        EXPECT_EQ(Banda(r, "18"), c.linhas) << c.codigo;
    }
}

// The postings walked a few at a time: three more sales of Parafuso by the
// head office (1 unit, 100,00, ICMS 18,00 each) make its postings cross
// the walk's lots of two; what prints is what the whole postings give.
TEST(TaxByProduct, ProductsWhosePostingsCrossTheWalksLotsPrintTheirWholeTotals) {
    TImpostos o;
    for (int chave : {25, 23, 24}) {
        o.host.Banco().Sql("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, "
                           "NUMERONF, ESPECIENF, SERIENF, CANCELADA) VALUES (1, 1, :c, 7, '2025-01-10', :c, 'NFE', '1', 0)",
                           {chave});
        o.host.Banco().Sql("INSERT INTO LCTOFISSAIPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, "
                           "CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE, VALORTOTAL, ALIQICMS, CODIGOSITUACAOTRIBUT, "
                           "BASECALCULOICMS, VALORICMS, ISENTASICMS, OUTRASICMS) VALUES "
                           "(1, 1, :c, 1, '2025-01-10', 1, 5102, 1, 100, 18, 0, 100, 18, 0, 0)",
                           {chave});
    }
    TnFisDPListarLctoFisProdutoTotal::DefinirLote(2);
    auto r = o.Rodar({{"pModelo", "1"}, {"pTipoMovimento", "2"}, {"pGerarTotalizacao", "5;18"}}, "1");
    auto g = o.Rodar({{"pModelo", "2"}, {"pTipoMovimento", "2"}, {"pAgrupar", "5"}, {"pGerarTotalizacao", "18"}}, "1");
    TnFisDPListarLctoFisProdutoTotal::DefinirLote(0);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_FALSE(g.Falhou()) << g.Erro();
    std::vector<std::string> chaves;
    for (const auto& l : Banda(r, "14")) chaves.push_back(l.substr(0, l.find(' ')));
    EXPECT_EQ(chaves, (std::vector<std::string>{"20", "23", "24", "25", "21"}));
    EXPECT_EQ(Banda(r, "11"),
              (std::vector<std::string>{
                  "*** Total Produto | 7,00 | 1.100,00 | 0,00 | 1.100,00 | 198,00 | 0,00 | 0,00 | 0,00 | 0,00 |",
                  "*** Total Produto | -1,00 | -100,00 | 0,00 | -100,00 | -18,00 | 0,00 | 0,00 | 0,00 | 0,00 |",
                  "Total de Saídas do Período de 01/01/2025 a 31/01/2025 | 6,00 | 1.000,00 | 0,00 | 1.000,00 | "
                  "180,00 | 0,00 | 0,00 | 0,00 | 0,00 |"}));
    EXPECT_EQ(Banda(r, "18"),
              (std::vector<std::string>{
                  "000 - Nacional - Tributada integralmente | 6,00 | 1.000,00 |  | 1.000,00 |  | 180,00 |  |  |  | "
                  "0,00 | 0,00 |  |  |",
                  "7318.15.00 | 7,00 | 1.100,00 |  | 1.100,00 |  | 198,00 |  |  |  | 0,00 | 0,00 |  |  |",
                  "7318.16.00 | -1,00 | -100,00 |  | -100,00 |  | -18,00 |  |  |  | 0,00 | 0,00 |  |  |"}));
    // Grouped by the CST of ICMS: a line per product of the group, the
    // group's total, the NCM table.
    const auto linhas = Banda(g, "22");
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_NE(linhas[0].find("Parafuso"), std::string::npos) << linhas[0];
    EXPECT_NE(linhas[0].find("1.100,00"), std::string::npos) << linhas[0];
    EXPECT_NE(linhas[2].find("1.000,00"), std::string::npos) << linhas[2];
    EXPECT_EQ(Banda(g, "18"),
              (std::vector<std::string>{
                  "7318.15.00 | 7,00 | 1.100,00 |  | 1.100,00 |  | 198,00 |  |  |  | 0,00 | 0,00 |  |  |",
                  "7318.16.00 | -1,00 | -100,00 |  | -100,00 |  | -18,00 |  |  |  | 0,00 | 0,00 |  |  |"}));
}

TEST(TaxByProduct, ChoosesTheFirstTaxAndRefusesABadPeriodOrNoTax) {
    TImpostos o;
    // ICMS before IPI: the product lines show the ICMS values.
    auto r = o.Rodar({{"pModelo", "2"}, {"pTipoMovimento", "2"}, {"pListarIPI", "1"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Banda(r, "11").at(0), "1  7318.15.00  Parafuso | 4,00 | 800,00 | 0,00 | 800,00 | 144,00 | 0,00 | 0,00 | 0,00 | 0,00 |");
    // The same day as start and end is a period.
    auto d = o.Rodar({{"pModelo", "2"}, {"pDataInicial", "10/01/2025"}, {"pDataFinal", "10/01/2025"}}, "1");
    EXPECT_FALSE(d.Falhou()) << d.Erro();
    struct TCaso {
        TParams params;
        const char* erro;
    } casos[] = {{{{"pDataInicial", "01/02/2025"}}, "Data inicial deve ser inferior a data final."},
                 {{{"pListarICMS", "0"}}, "O tipo de imposto não foi definido nos parâmetros do relatório."}};
    for (const auto& c : casos) {
        auto e = o.Rodar(c.params);
        EXPECT_TRUE(e.Falhou());
        EXPECT_EQ(e.Erro(), c.erro);
        EXPECT_EQ(e.Trace().Paginas(), 0);
    }
}

namespace {
// The grouped listing's lines without their empty cells (a run fills the
// columns of its tax only).
std::vector<std::string> Agrupado(const nrwteste::TResultado& r) {
    std::vector<std::string> out;
    for (auto l : Linhas(r)) {
        if (l.rfind("20:", 0) != 0 && l.rfind("22:", 0) != 0 && l.rfind("10:", 0) != 0) continue;
        for (std::size_t p; (p = l.find(" |  |")) != std::string::npos;) l.erase(p, 3);
        out.push_back(l);
    }
    return out;
}
}  // namespace

TEST(TaxByProduct, GroupsOnSevenKeyLevelsInTheirFixedOrder) {
    TImpostos o;
    // Eight codes in any order: CST PIS, CST ICMS, CFOP, CFOP ICMS, credit/
    // debit type, PIS/COFINS rate and ICMS rate make the seven levels; the NCM
    // only sorts. A level without a value (the branch's line has no PIS/
    // COFINS) prints no heading; a new branch prints its headings again.
    auto r = o.Rodar({{"pModelo", "2"}, {"pTipoMovimento", "2"}, {"pAgrupar", "18;7;4;3;6;2;5;1"},
                      {"pGerarTotalizacao", "5"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Agrupado(r),
              (std::vector<std::string>{
                  "10: - Saídas |", "20:    01 - Operação Tributável com Alíquota Básica |",
                  "20:       000 - Nacional - Tributada integralmente |", "20:          5.102 - Venda |",
                  "20:             5.102 - Venda |", "20:                4.3.05.01 - Débito básico |",
                  "20:                   Aliquota de 1,6500 % Pis e 7,6000 % de Cofins |",
                  "20:                      Aliquota de 18,0000 % de Icms |",
                  "22:                         R-1  7318.15.00  Parafuso | 5.102 | 4,00 | 800,00 | 800,00 | 0 | 18,0000 | "
                  "144,00 | 0,00 | 0,00 |",
                  "20:          5.202 |", "20:             5.202 |", "20:                4.3.05.01 - Débito básico |",
                  "20:                   Aliquota de 1,6500 % Pis e 7,6000 % de Cofins |",
                  "20:                      Aliquota de 18,0000 % de Icms |",
                  "22:                         R-2  7318.16.00  Porca | 5.202 | -1,00 | -100,00 | -100,00 | 0 | 18,0000 | "
                  "-18,00 | 0,00 | 0,00 |",
                  vazio, "10: Filial: 0002  Filial - FILIAL |", vazio,
                  "20:       020 - Nacional - Com redução de base de cálculo |", "20:          6.102 - Venda interestadual |",
                  "20:             6.102 - Venda interestadual |", "20:                      Aliquota de 12,0000 % de Icms |",
                  "22:                         R-1  7318.15.00  Parafuso | 6.102 | 2,00 | 300,00 | 300,00 | 20 | 12,0000 | "
                  "36,00 | 0,00 | 0,00 |"}));
    // The movement's closing table follows the last group.
    EXPECT_EQ(Banda(r, "18"),
              (std::vector<std::string>{
                  "000 - Nacional - Tributada integralmente | 3,00 | 700,00 |  | 700,00 |  | 126,00 |  |  |  | 0,00 | 0,00 "
                  "|  |  |",
                  "020 - Nacional - Com redução de base de cálculo | 2,00 | 300,00 |  | 300,00 |  | 36,00 |  |  |  | 0,00 | "
                  "0,00 |  |  |"}));
}

TEST(TaxByProduct, AGroupOfSeveralLinesClosesWithItsTotal) {
    TImpostos o;
    // By NCM under the CST of ICMS (CST alone: no CFOP on the lines): the
    // head office's exits of CST 000 are two NCMs, the sale and the return.
    auto r = o.Rodar({{"pModelo", "3"}, {"pTipoMovimento", "2"}, {"pAgrupar", "5"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Agrupado(r), (std::vector<std::string>{
                               "10: - Saídas |", "20:    000 - Nacional - Tributada integralmente |",
                               "22:       7318.15.00 | 4,00 | 800,00 | 800,00 | 0 | 18,0000 | 144,00 | 0,00 | 0,00 |",
                               "22:       7318.16.00 | -1,00 | -100,00 | -100,00 | 0 | 18,0000 | -18,00 | 0,00 | 0,00 |",
                               "22:       *** Totalização | 3,00 | 700,00 | 700,00 | 126,00 | 0,00 | 0,00 |"}));
}

namespace {
// A sale of Parafuso by the head office: the document (when it is the
// first line) and its product line of CFOP 5102, CST 000.
void Venda(TImpostos& o, int chave, int seq, const char* data, double qtd, double total, double aliq) {
    auto& b = o.host.Banco();
    if (seq == 1)
        b.Sql("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, NUMERONF, "
              "ESPECIENF, SERIENF, CANCELADA) VALUES (1, 1, :c, 7, :d, :c, 'NFE', '1', 0)",
              {chave, data});
    b.Sql("INSERT INTO LCTOFISSAIPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOPRODUTO, "
          "CODIGOCFOP, QUANTIDADE, VALORTOTAL, ALIQICMS, CODIGOSITUACAOTRIBUT, BASECALCULOICMS, VALORICMS, ISENTASICMS, "
          "OUTRASICMS) VALUES (1, 1, :c, :s, :d, 1, 5102, :q, :t, :a, 0, :t, :v, 0, 0)",
          {chave, seq, data, qtd, total, aliq, total * aliq / 100});
}
}  // namespace

// The rate a grouped line shows is that of its product's last posting by
// date, document and sequence, whatever order the database reads them in:
// here the document of the lower key is the later one.
TEST(TaxByProduct, AGroupedLineShowsTheRateOfItsLatestPosting) {
    TImpostos o;
    Venda(o, 30, 1, "2025-01-20", 1, 100, 7);
    Venda(o, 31, 1, "2025-01-15", 1, 100, 12);
    // Grouped by CST and CFOP: Parafuso's sales 20, 31 and 30, by date.
    auto r = o.Rodar({{"pModelo", "2"}, {"pTipoMovimento", "2"}, {"pAgrupar", "5;6"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Banda(r, "22"),
              (std::vector<std::string>{"         R-1  7318.15.00  Parafuso | 5.102 | 6,00 | 1.000,00 | 1.000,00 | 0 |  |  "
                                        "|  | 7,0000 |  |  | 163,00 |  |  |  | 0,00 | 0,00 |",
                                        "         R-2  7318.16.00  Porca | 5.202 | -1,00 | -100,00 | -100,00 | 0 |  |  |  "
                                        "| 18,0000 |  |  | -18,00 |  |  |  | 0,00 | 0,00 |"}));
}

// A document's postings of one product list in the order of their
// sequence, whatever order the database reads them in.
TEST(TaxByProduct, AnalyticListsAProductsPostingsOfOneDocumentBySequence) {
    TImpostos o;
    Venda(o, 30, 1, "2025-01-20", 1, 100, 7);
    Venda(o, 30, 3, "2025-01-20", 3, 300, 7);
    Venda(o, 30, 2, "2025-01-20", 2, 200, 7);
    // Parafuso's sales 20 and 30 (three lines), Porca's return 21.
    auto r = o.Rodar({{"pModelo", "1"}, {"pTipoMovimento", "2"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> quantidades;
    for (const auto& l : Banda(r, "13")) quantidades.push_back(l.substr(0, l.find(' ')));
    EXPECT_EQ(quantidades, (std::vector<std::string>{"4,00", "1,00", "2,00", "3,00", "-1,00"}));
}

TEST(TaxByProduct, TheFormSwitchesGroupingsAndTablesAndOffersTheDebitTablesOf4305) {
    nrwteste::THostTeste host{"frTaxByProduct"};
    nrwteste::TFormularioTeste form{host.Plugin()};
    TnpqPowerParam& p = *form.Rep().GetParams();
    auto digitar = [&](const std::string& nome, const std::string& valor) {
        p.Param(nome)->SetValue(valor);
        p.ValorDigitado(nome);
    };
    auto ligado = [&](const char* nome) { return p.Param(nome)->Enabled(); };
    // Model 1: no groupings; model 2 without one: no closing tables.
    EXPECT_FALSE(ligado("pAgrupar"));
    EXPECT_TRUE(ligado("pGerarTotalizacao"));
    digitar("pGerarTotalizacao", "5;18");
    digitar("pModelo", "2");
    EXPECT_TRUE(ligado("pAgrupar"));
    EXPECT_FALSE(ligado("pGerarTotalizacao"));
    EXPECT_EQ(p.GetValues("pGerarTotalizacao"), "");
    digitar("pAgrupar", "18");
    EXPECT_TRUE(ligado("pGerarTotalizacao"));
    // Exits off: their debit type goes.
    digitar("pTipoDebito", "4.3.05.01");
    digitar("pTipoMovimento", "1");
    EXPECT_FALSE(ligado("pTipoDebito"));
    EXPECT_EQ(p.GetValues("pTipoDebito"), "");
    auto* credito = dynamic_cast<TnFraCtrlNDLink*>(p.EdFindFieldControl("pTipoCredito"));
    auto* debito = dynamic_cast<TnFraCtrlNDLink*>(p.EdFindFieldControl("pTipoDebito"));
    ASSERT_TRUE(credito && debito);
    EXPECT_EQ(credito->Filtro(), " CODIGOTABSPED like '4.3.07%'");
    std::string f = "ATIVO = 1";
    debito->OnFiltrar(debito, f);
    EXPECT_EQ(f, "ATIVO = 1 and  CODIGOTABSPED like '4.3.05%'");
}

TEST(TaxByProduct, AGroupedLineShowsTheCstOfItsLastPostingThatHasOne) {
    TImpostos o;
    // The sale of Parafuso gets a second posting without a CST of IPI after
    // one with CST 50; the return of Porca has none.
    o.host.Banco().Sql("UPDATE LCTOFISSAIPRODUTO SET CSTIPI = 50 WHERE CHAVELCTOFISSAI = 20;"
                       "INSERT INTO LCTOFISSAIPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, "
                       "CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE, VALORTOTAL, ALIQICMS, CODIGOSITUACAOTRIBUT, "
                       "BASECALCULOICMS, VALORICMS, ISENTASICMS, OUTRASICMS) VALUES "
                       "(1, 1, 20, 2, '2025-01-10', 1, 5102, 1, 100, 18, 0, 100, 18, 0, 0)");
    // Walked a posting at a time, as in one lot.
    for (std::size_t lote : {1u, 0u}) {
        SCOPED_TRACE(lote);
        TnFisDPListarLctoFisProdutoTotal::DefinirLote(lote);
        auto r = o.Rodar({{"pModelo", "2"}, {"pTipoMovimento", "2"}, {"pListarICMS", "0"}, {"pListarIPI", "1"},
                          {"pAgrupar", "13"}},
                         "1");
        TnFisDPListarLctoFisProdutoTotal::DefinirLote(0);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> csts;
        for (const auto* b : r.Bandas())
            if (b->banda == 22) csts.push_back(b->Var("pAgruparProduto") + " | " + b->Var("pAgruparIpiCST"));
        EXPECT_EQ(csts,
                  (std::vector<std::string>{"      R-1  7318.15.00  Parafuso | 50", "      R-2  7318.16.00  Porca | "}));
    }
}
