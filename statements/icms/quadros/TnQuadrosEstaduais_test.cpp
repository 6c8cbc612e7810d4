// Each state's quadro printer on a small definition and datasets in memory,
// with no statement around it: a caller's form (title band 2, line band 3,
// closing band 4) over the state's quadro, and the bands read back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TnQuadrosDIME.h"
#include "TnQuadrosICMSRJ.h"
#include "TnQuadrosICMSRN.h"
#include "TnQuadrosICMSRO.h"
#include "TnQuadrosICMSRS.h"
#include "TnQuadrosICMSSE.h"
#include "TnQuadrosICMSSP.h"
#include "TnrwBaseDll.h"

using rtl::Variant;

namespace {

// Band 3 shows R1 and R2, band 5 R1 to R6.
TnrwDefinicao Definicao() {
    // Writes the JSON of one band with a label for each variable. The band number is part of the
    // label's name, eti3R1 and eti5R1, so bands that show the same variable do not clash.
    auto banda = [](int n, const std::vector<std::string>& vars) {
        std::string s = R"({"number": )" + std::to_string(n) + R"(, "height": 10, "objects": [)";
        for (std::size_t i = 0; i < vars.size(); ++i)
            s += std::string(i ? "," : "") + R"({"type": "label", "name": "eti)" + std::to_string(n) + vars[i] +
                 R"(", "left": 0, "top": 0, "width": 10, "variable": ")" + vars[i] + R"("})";
        return s + "]}";
    };
    // Bands 1 and 4 have no variables, so the closing band is traced as a bare "4".
    return TnrwDefinicao::Ler(R"({
      "report": "frQuadrosTeste",
      "page": {"width": 4, "height": 4, "margins": {"top": 0, "bottom": 0, "left": 0, "right": 0}},
      "bands": [)" + banda(1, {}) + "," + banda(2, {"pTitulo"}) + "," + banda(3, {"R1", "R2"}) + "," +
                                  banda(4, {}) + "," + banda(5, {"R1", "R2", "R3", "R4", "R5", "R6"}) + "]}",
                              "frQuadrosTeste.report.json");
}

using TCampos = std::vector<std::pair<const char*, TFieldType>>;
constexpr TFieldType S = TFieldType::ftString, I = TFieldType::ftInteger, N = TFieldType::ftFloat;

// Rows are filled by position, so the values have to follow the order of campos; a Variant()
// leaves the field null. Strings get a width of 20. The caller owns the table and must keep it
// until the printing ends, since the printers hold plain pointers.
std::unique_ptr<TnClientDataSet> Tabela(const TCampos& campos, const std::vector<rtl::TVariantArray>& linhas) {
    auto ds = std::make_unique<TnClientDataSet>();
    for (const auto& [nome, tipo] : campos) ds->FieldDefs().Add(nome, tipo, tipo == S ? 20 : 0);
    ds->CreateDataSet();
    for (const auto& l : linhas) ds->AppendRecord(l);
    return ds;
}

Variant T(const char* s) { return Variant(std::string(s)); }

// The caller's form: title "Q" on band 2 before the first line, band 4 after
// the lines; a line writes R1 and R2 and prints band 3.
template <class R>
TnFormaQuadro<R> Forma(TnrwReport& rep, std::function<std::pair<std::string, std::string>(const R&)> linha,
                       bool sempre = false, std::function<bool(const R&)> zerada = nullptr) {
    // The form is the same for all the states; what changes is linha, which turns a row into its
    // two texts.
    TnFormaQuadro<R> f;
    f.Bloco.VarTitulo = "pTitulo";
    f.Bloco.Titulo = "Q";
    f.Bloco.BandasTitulo = {2};
    // The title waits for the first line that prints, so a quadro whose rows are all left out
    // shows neither title nor closing.
    f.Bloco.Adiada = true;
    f.Bloco.BandaFim = 4;
    // linha is copied into the hook because the form is moved into the printer and the hook runs
    // after this function has returned; rep is held by reference and outlives it.
    f.Linha = [&rep, linha](const R& r) {
        const auto [a, b] = linha(r);
        rep.GetParams()->SetValues("R1", a);
        rep.GetParams()->SetValues("R2", b);
        // The block printer prints the band returned here, so R1 and R2 must be set by then.
        return 3;
    };
    // With no rule given this stays empty, and all the rows become lines whatever the omission
    // says.
    f.Zerada = std::move(zerada);
    if (sempre) f.Omissao = TnOmissaoQuadro::Sempre;
    return f;
}

// A heading and a line, both of no value.
std::unique_ptr<TnClientDataSet> OperacoesSP() {
    return Tabela({{"TipoRegistro", I}, {"CodigoOperacao", S}, {"Classif", S}, {"Descricao", S}, {"Valor", N}},
                  {{1, T(""), T(""), T("Debito"), 0.0}, {2, T("001"), T("1.1"), T("Saidas"), 0.0}});
}

// Formats as the reports do, 1000.5 as "1.000,50"; a null field reads as 0 and gives "0,00".
std::string V(TField* f) { return TnImpressorBlocos::Valor(f->AsFloat()); }

// One quadro to print, the report's omission in force while it prints, and the bands expected.
// Esperado leaves out band 1, the page header.
struct TCaso {
    const char* Nome;
    bool OmitirZerados;  // the report's zero omission
    std::function<void(TnrwReport&, TnImpressorBlocos&)> Imprimir;
    std::vector<std::string> Esperado;  // "band|variables"
};

// Found by GoogleTest when it prints the parameter, so a failure shows the case's name instead of
// the bytes of the struct.
void PrintTo(const TCaso& c, std::ostream* os) { *os << c.Nome; }

const TCaso kCasos[] = {
    // Zero lines always out, the headings (operation 0) kept.
    {"RO_ApuracaoSemZeros", false,
     [](TnrwReport& rep, TnImpressorBlocos& b) {
         using Q = TnQuadrosICMSRO;
         // The report does not ask for omission, but the form forces it: B goes for its 0,00 while
         // Saldos, also zero, stays as operation 0. The heading writes an empty R2, hence
         // "3|Saldos|".
         auto ds = Tabela({{"Descricao", S}, {"Valor", N}, {"OPERACAO", I}, {"TIPOREG", I}},
                          {{T("Saldos"), 0.0, 0, 1}, {T("A"), 5.0, 10, 0}, {T("B"), 0.0, 11, 0}});
         Q::TDados d;
         d.Apuracao = ds.get();
         Q(b, d).ImprimirApuracao(Forma<Q::TApuracao>(
             rep, [](const Q::TApuracao& r) { return std::pair{r.Descricao->AsString(), r.Cabecalho() ? "" : V(r.Valor)}; },
             true, [](const Q::TApuracao& r) { return Q::Zerada(r); }));
     },
     {"2|Q", "3|Saldos|", "3|A|5,00", "4"}},
    // The stock's six columns are the printer's.
    {"RO_EstoqueColunasDoQuadro", false,
     [](TnrwReport&, TnImpressorBlocos& b) {
         using Q = TnQuadrosICMSRO;
         auto ds = Tabela({{"DATAINVINICIAL", S}, {"VLRINICIALTRIBUTAR", N}, {"VLRINICIALOUTRASISENTAS", N},
                           {"DATAINVFINAL", S}, {"VLRFINALTRIBUTAR", N}, {"VLRFINALOUTRASISENTAS", N}},
                          {{T("01/01/2025"), 1000.5, 2.0, T("31/12/2025"), 3.0, 4.0}});
         Q::TDados d;
         d.Estoque = ds.get();
         TnBloco forma;
         // With no title, closing or line hook in the form, the one row gives one band.
         forma.BandaLinha = 5;
         Q(b, d).ImprimirEstoque(forma);
     },
     {"5|01/01/2025|1.000,50|2,00|31/12/2025|3,00|4,00"}},
    // Each summary line followed by the details of its operation alone.
    {"SE_DetalhesDaOperacao", false,
     [](TnrwReport& rep, TnImpressorBlocos& b) {
         using Q = TnQuadrosICMSSE;
         auto resumo = Tabela({{"SEQ", S}, {"CODIGOOPERACAOFIS", I}, {"DESCROPERACAOFIS", S}, {"VALOR", N}, {"TIPOREG", I}},
                              {{T("1"), 10, T("Debitos"), 5.0, 1}, {T("2"), 20, T("Outros"), 3.0, 0}});
         // The row of operation 20 stands between the two of operation 10, so the details have to
         // be picked by operation and not by position: 2,00 + 3,00 under Debitos, 3,00 under
         // Outros.
         auto detalhe = Tabela({{"SEQ", S}, {"CODIGOOPERACAOFIS", I}, {"DESCROPERACAOFIS", S}, {"VALOR", N}},
                               {{T("1"), 10, T("d10a"), 2.0}, {T("2"), 20, T("d20"), 3.0}, {T("3"), 10, T("d10b"), 3.0}});
         Q::TDados d;
         d.DebitosImposto = resumo.get();
         d.DebitosImpostoDet = detalhe.get();
         const Q quadros(b, d);
         TnFormaQuadro<Q::TResumo> f = Forma<Q::TResumo>(rep, [](const Q::TResumo& r) {
             return std::pair{r.Descricao->AsString() + (r.Cabecalho() ? "*" : ""), V(r.Valor)};
         });
         // Moved out before f.Linha is replaced, so that the new hook can still call the form's
         // own line.
         auto linha = std::move(f.Linha);
         f.Linha = [&rep, &quadros, linha](const Q::TResumo& r) {
             // The summary line is printed here and not left to the block printer: the details
             // must follow it, and they write over the same R1 and R2.
             rep.RepPrintSection(linha(r));
             quadros.ImprimirDetalhes(Q::TQuadro::Debitos, r, [&rep](const Q::TOperacao& o) {
                 rep.GetParams()->SetValues("R1", o.Descricao->AsString());
                 rep.GetParams()->SetValues("R2", V(o.Valor));
                 rep.RepPrintSection(3);
             });
             // Band 0 tells the block printer that the line is already out; returning 3 would
             // print the last detail again.
             return 0;
         };
         quadros.ImprimirOperacoes(Q::TQuadro::Debitos, std::move(f));
     },
     {"2|Q", "3|Debitos*|5,00", "3|d10a|2,00", "3|d10b|3,00", "3|Outros|3,00", "3|d20|3,00", "4"}},
    // The zero rule as asked: without the report's omission every row prints...
    {"SP_OmissaoPedidaDesligada", false,
     [](TnrwReport& rep, TnImpressorBlocos& b) {
         using Q = TnQuadrosICMSSP;
         // Both rows have no value, so what prints depends on the omission alone: here it is off,
         // and both stay although the form has a zero rule.
         auto ds = OperacoesSP();
         Q::TDados d;
         d.Prop = ds.get();
         Q(b, d).ImprimirOperacoes(Q::TQuadro::Proprias,
                                   Forma<Q::TOperacao>(
                                       rep,
                                       [](const Q::TOperacao& r) {
                                           return std::pair{r.Descricao->AsString(), r.Cabecalho() ? "" : r.Classif->AsString()};
                                       },
                                       false, Q::Zerada));
     },
     {"2|Q", "3|Debito|", "3|Saidas|1.1", "4"}},
    // ... with it, the zero rows go, and a quadro of no line prints nothing.
    {"SP_OmissaoPedidaLigada", true,
     [](TnrwReport& rep, TnImpressorBlocos& b) {
         using Q = TnQuadrosICMSSP;
         // The same rows with the omission on. In SP the heading goes as well, unlike the one of
         // RO, and with no line left the title and the closing do not print either.
         auto ds = OperacoesSP();
         Q::TDados d;
         d.SubstTribut = ds.get();
         Q(b, d).ImprimirOperacoes(
             Q::TQuadro::SubstTribut,
             Forma<Q::TOperacao>(rep, [](const Q::TOperacao& r) { return std::pair{r.Descricao->AsString(), V(r.Valor)}; },
                                 false, Q::Zerada));
     },
     {}},
    // Every row of the list, zero ones too; TipoReg 1 a total.
    {"RN_TodasAsLinhas", true,
     [](TnrwReport& rep, TnImpressorBlocos& b) {
         using Q = TnQuadrosICMSRN;
         // The omission is on, yet Saldo prints its 0,00, since the form carries no zero rule for
         // it to apply.
         auto ds = Tabela({{"Descr", S}, {"Valor", N}, {"TipoReg", I}}, {{T("Saldo"), 0.0, 0}, {T("Recolher"), 7.0, 1}});
         Q::TDados d;
         d.ICMS = ds.get();
         Q(b, d).Imprimir(Q::TQuadro::ICMS, Forma<Q::TLinha>(rep, [](const Q::TLinha& r) {
                              return std::pair{r.Descr->AsString() + (r.Total() ? "*" : ""), V(r.Valor)};
                          }));
     },
     {"2|Q", "3|Saldo|0,00", "3|Recolher*|7,00", "4"}},
    // The map's totals: another pair of columns, a missing total reads as 0.
    {"RJ_TotaisDoMapa", false,
     [](TnrwReport& rep, TnImpressorBlocos& b) {
         using Q = TnQuadrosICMSRJ;
         // The record finds its description and value under these names as well as under those of
         // the provider's own table in the next case. "Sem total" is null and goes out together
         // with "Zero".
         auto ds = Tabela({{"DescrOperacaoFis", S}, {"ValorTotal", N}},
                          {{T("Sem total"), Variant()}, {T("Debito"), 4.0}, {T("Zero"), 0.0}});
         // The dataset is handed over directly, so the printer is built with empty provider data.
         Q(b, {}).Imprimir(ds.get(), Forma<Q::TOperacao>(
                                         rep, [](const Q::TOperacao& r) { return std::pair{r.Descricao->AsString(), V(r.Valor)}; },
                                         true, Q::Zerada));
     },
     {"2|Q", "3|Debito|4,00", "4"}},
    {"RJ_DoProvedor", false,
     [](TnrwReport& rep, TnImpressorBlocos& b) {
         using Q = TnQuadrosICMSRJ;
         auto ds = Tabela({{"Descricao", S}, {"Valor", N}}, {{T("Saldo"), 2.5}});
         Q::TDados d;
         d.ApuracaoSaldos = ds.get();
         Q(b, d).Imprimir(Q::TQuadro::ApuracaoSaldos,
                          Forma<Q::TOperacao>(rep, [](const Q::TOperacao& r) {
                              return std::pair{r.Descricao->AsString(), V(r.Valor)};
                          }));
     },
     {"2|Q", "3|Saldo|2,50", "4"}},
    // The quadro by its number; the others are not asked for.
    {"DIME_Quadro12PorNumero", false,
     [](TnrwReport& rep, TnImpressorBlocos& b) {
         using Q = TnQuadrosDIME;
         auto ds = Tabela({{"Origem", S}, {"CodigoReceita", S}, {"ClasseVencimento", S}, {"DataVencimento", S},
                           {"Valor", N}, {"NumeroAcordo", S}},
                          {{T("1"), T("1627"), T("12"), T("10/02/2025"), 9.0, T("")}});
         // Notes each number the printer asks for, to show that quadro 12 is fetched once and no
         // other is touched.
         std::vector<int> pedidos;
         Q(b, [&](int n) {
             pedidos.push_back(n);
             return n == 12 ? ds.get() : nullptr;
         }).ImprimirQuadro12(Forma<Q::TPagamento>(rep, [](const Q::TPagamento& r) {
             return std::pair{r.CodigoReceita->AsString(), V(r.Valor)};
         }));
         EXPECT_EQ(pedidos, std::vector<int>{12});
         EXPECT_EQ(Q::Componente(12), "cdsQuadro12");
     },
     {"2|Q", "3|1627|9,00", "4"}},
    // Only positive lines, whatever the report asks: a heading of no value
    // and a negative line go; the report's omission stands again after.
    {"RS_QuadroSoPositivos", false,
     [](TnrwReport& rep, TnImpressorBlocos& b) {
         using Q = TnQuadrosICMSRS;
         // The rule drops more than zeros: A with -1 goes just like Cab with 0, and B with 3 is
         // the one line left.
         auto ds = Tabela({{"Seq", S}, {"Descr", S}, {"Valor", N}},
                          {{Variant(), T("Cab"), 0.0}, {T("1"), T("A"), -1.0}, {T("2"), T("B"), 3.0}});
         Q(b).ImprimirQuadro(ds.get(), Forma<Q::TQuadro>(
                                           rep, [](const Q::TQuadro& r) { return std::pair{r.Descr->AsString(), V(r.Valor)}; },
                                           true, Q::Zerada));
     },
     {"2|Q", "3|B|3,00", "4"}},
    {"RS_SimplesICMS", false,
     [](TnrwReport& rep, TnImpressorBlocos& b) {
         using Q = TnQuadrosICMSRSSimples;
         // A single row carries the own tax and the substitution; the line joins the two as
         // "1,00/2,00".
         auto ds = Tabela({{"Ordem", I}, {"DataVencimento", S}, {"ValorProprio", N}, {"ValorST", N}},
                          {{1, T("10/02/2025"), 1.0, 2.0}});
         Q(b, ds.get()).ImprimirICMS(Forma<Q::TICMS>(rep, [](const Q::TICMS& r) {
             return std::pair{r.DataVencimento->AsString(), V(r.ValorProprio) + "/" + V(r.ValorST)};
         }));
     },
     {"2|Q", "3|10/02/2025|1,00/2,00", "4"}},
};

class QuadrosEstaduais : public testing::TestWithParam<TCaso> {};

// Prints one case on a report of its own, then turns its trace into "band|values" strings to
// compare.
TEST_P(QuadrosEstaduais, ImprimeOQuadro) {
    const TCaso& c = GetParam();
    TnrwReport rep(Definicao());
    TnImpressorBlocos blocos(rep);
    blocos.DefinirOmitirZerados(c.OmitirZerados);
    // The printing has to happen inside the run, which is what opens the page and records the
    // bands.
    rep.Executar([&] { c.Imprimir(rep, blocos); });
    std::vector<std::string> impresso;
    for (const auto* b : rep.Trace().Bandas()) {
        if (b->banda == 1) continue;
        std::string s = std::to_string(b->banda);
        for (const auto& [variavel, valor] : b->variaveis) s += "|" + valor;
        impresso.push_back(s);
    }
    EXPECT_EQ(impresso, c.Esperado);
    // A form that forces the omission must put back what the report had: RS_QuadroSoPositivos
    // starts with it off and has to end with it off.
    EXPECT_EQ(blocos.OmitirZerados(), c.OmitirZerados);
}

// The case's name becomes part of the test's name, so it must be unique and keep to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, QuadrosEstaduais, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<TCaso>& i) { return std::string(i.param.Nome); });

}  // namespace
