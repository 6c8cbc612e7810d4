// The block printer on a small definition and a dataset in memory: each case
// declares one block (or a period of blocks) and reads back the bands
// printed, their pages and the variables they showed.
#include "TnImpressorBlocos.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Exception.h"
#include "SysUtils.h"
#include "TnrwBaseDll.h"

using rtl::TObject;
using rtl::Variant;

namespace {

// Ten bands of 10 under a page header of 20, and band 12 of 40 (measured
// only). Band 8 shows four months of
// two values each, band 10 a numbered sheet line, band 11 two numbered months.
TnrwDefinicao Definicao() {
    auto etiqueta = [](int banda, const std::string& v) {
        return R"({"type": "label", "name": "eti)" + std::to_string(banda) + v +
               R"(", "left": 0, "top": 0, "width": 10, "variable": ")" + v + R"("})";
    };
    auto banda = [&](int n, int altura, const std::vector<std::string>& vars) {
        std::string s = R"({"number": )" + std::to_string(n) + R"(, "height": )" + std::to_string(altura) +
                        R"(, "objects": [)";
        for (std::size_t i = 0; i < vars.size(); ++i) s += (i ? "," : "") + etiqueta(n, vars[i]);
        return s + "]}";
    };
    std::vector<std::string> meses = {"RTexto"};
    for (int slot = 1; slot <= 4; ++slot)
        for (const char* sub : {".Base", ".ICMS"}) meses.push_back("RValor" + std::to_string(slot) + sub);
    const std::string bandas = banda(1, 20, {}) + "," + banda(2, 10, {"pTitulo"}) + "," + banda(3, 10, {}) + "," +
                               banda(4, 10, {"pTexto", "pValor"}) + "," + banda(5, 10, {"pCabecalho"}) + "," +
                               banda(6, 10, {"pTotal"}) + "," + banda(7, 10, {}) + "," + banda(8, 10, meses) + "," +
                               banda(9, 10, {}) + "," + banda(10, 10, {"R1", "R2", "R3"}) + "," +
                               banda(11, 10, {"R1", "R2", "R3", "R4", "R5"}) + "," + banda(12, 40, {});
    return TnrwDefinicao::Ler(R"({
      "report": "frBlocosTeste",
      "page": {"width": 4, "height": 1.25, "margins": {"top": 0, "bottom": 0, "left": 0, "right": 0}},
      "bands": [)" + bandas + "]}",
                              "frBlocosTeste.report.json");
}

// The column header standing under each new page header, as a report's
// page header handler does it.
struct TCabecalho : TObject {
    TnImpressorBlocos& blocos;
    TCabecalho(TnrwReport& rep, TnImpressorBlocos& b) : blocos(b) {
        rep.AfterSection = TSectionEvent(this, &TCabecalho::Depois);
    }
    void Depois(TObject*, int s) {
        if (s == 1) blocos.ImprimirDetalheTitulo();
    }
};

// Rows (Texto, Tipo, Valor): Tipo 0 a heading row.
struct TLinha {
    const char* Texto;
    int Tipo;
    double Valor;
};

std::unique_ptr<TnClientDataSet> Linhas(const std::vector<TLinha>& linhas) {
    auto ds = std::make_unique<TnClientDataSet>();
    ds->FieldDefs().Add("Texto", TFieldType::ftString, 20);
    ds->FieldDefs().Add("Tipo", TFieldType::ftInteger);
    ds->FieldDefs().Add("Valor", TFieldType::ftFloat);
    ds->CreateDataSet();
    for (const TLinha& l : linhas) ds->AppendRecord({Variant(std::string(l.Texto)), Variant(l.Tipo), Variant(l.Valor)});
    return ds;
}

// One row "Linha" of five months, Jan2025 to Mai2025, each a group of Base
// and ICMS (month i: Base 2i - 1, ICMS 2i).
const std::vector<std::string> kMeses = {"Jan2025", "Fev2025", "Mar2025", "Abr2025", "Mai2025"};
std::unique_ptr<TnClientDataSet> Meses() {
    auto ds = std::make_unique<TnClientDataSet>();
    ds->FieldDefs().Add("Texto", TFieldType::ftString, 20);
    for (const std::string& m : kMeses) {
        ds->FieldDefs().AddGrupo(m, {{"Base", TFieldType::ftFloat}, {"ICMS", TFieldType::ftFloat}});
    }
    ds->CreateDataSet();
    rtl::TVariantArray valores{Variant(std::string("Linha"))};
    for (int i = 1; i <= 10; ++i) valores.push_back(Variant(static_cast<double>(i)));
    ds->AppendRecord(valores);
    return ds;
}

// The common block: title 2, column header 3, line 4 (pTexto by name,
// pValor by position), total 6 of Valor, closing band 9.
TnBloco Simples(TnClientDataSet* ds) {
    TnBloco b;
    b.Dados = ds;
    b.VarTitulo = "pTitulo";
    b.Titulo = "Bloco";
    b.BandasTitulo = {2};
    b.BandaColunas = 3;
    b.BandaLinha = 4;
    b.Colunas = {{"pTexto", "Texto"}, {"pValor", "", TnFormatoColuna::Valor, 2}};
    b.Soma = {"Valor"};
    b.VarTotal = {"pTotal"};
    b.BandaTotal = 6;
    b.BandaFim = 9;
    return b;
}

// The months' row in band: its text, then Jan2025 to Mai2025 by name, two
// values each.
TnBloco DosMeses(TnClientDataSet* ds, int banda) {
    TnBloco b;
    b.Dados = ds;
    b.BandaLinha = banda;
    b.Colunas = {{"RTexto", "Texto"}};
    b.Meses.Nomes = kMeses;
    b.Meses.Subcolunas = {"Base", "ICMS"};
    return b;
}

// Prints the common block as the case changes it.
std::function<void(TnImpressorBlocos&, TnClientDataSet*)> Com(std::function<void(TnBloco&, TnClientDataSet*)> mudar) {
    return [mudar](TnImpressorBlocos& p, TnClientDataSet* ds) {
        TnBloco b = Simples(ds);
        mudar(b, ds);
        p.Imprimir(b);
    };
}

// Each band printed: "page:band" and the band's variables, "|" apart.
std::vector<std::string> Impresso(TnrwReport& rep) {
    std::vector<std::string> impresso;
    for (const auto* b : rep.Trace().Bandas()) {
        std::string s = std::to_string(b->pagina) + ":" + std::to_string(b->banda);
        for (const auto& [variavel, valor] : b->variaveis) s += "|" + valor;
        impresso.push_back(s);
    }
    return impresso;
}

struct TCaso {
    const char* Nome;
    std::vector<TLinha> Linhas;  // none: the months' row
    bool OmitirZerados;
    // Prints through the printer the case's block(s) over the dataset.
    std::function<void(TnImpressorBlocos&, TnClientDataSet*)> Imprimir;
    // As Impresso gives them.
    std::vector<std::string> Esperado;
};

void PrintTo(const TCaso& c, std::ostream* os) { *os << c.Nome; }

const std::vector<TLinha> kTres = {{"A", 1, 5}, {"B", 1, 0}, {"C", 1, 2}};

std::vector<TLinha> Numeradas(int n) {
    static const char* kTextos[] = {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10"};
    std::vector<TLinha> v;
    for (int i = 0; i < n; ++i) v.push_back({kTextos[i], 1, 1});
    return v;
}

const TCaso kCasos[] = {
    {"ColunasPorNomeEPosicaoComTotal", kTres, false,
     [](TnImpressorBlocos& p, TnClientDataSet* ds) { p.Imprimir(Simples(ds)); },
     {"1:1", "1:2|Bloco", "1:3", "1:4|A|5,00", "1:4|B|0,00", "1:4|C|2,00", "1:6|7,00", "1:9"}},
    // The zero line goes; the total is of the lines printed.
    {"OmissaoDeZeros", kTres, true,
     Com([](TnBloco& b, TnClientDataSet*) { b.Zeros = {"Valor"}; }),
     {"1:1", "1:2|Bloco", "1:3", "1:4|A|5,00", "1:4|C|2,00", "1:6|7,00", "1:9"}},
    // A deferred block whose lines are all left out prints nothing at all.
    {"AdiadoSemLinhasNaoImprime", {{"Z", 1, 0}, {"Y", 1, 0}}, true,
     Com([](TnBloco& b, TnClientDataSet*) {
         b.Zeros = {"Valor"};
         b.Adiada = true;
     }),
     {}},
    // Rows left out whatever the zero omission (off here): not lines, nor
    // summed; a deferred block of such rows alone prints nothing.
    {"PuladasSemOmissao", kTres, false,
     Com([](TnBloco& b, TnClientDataSet* ds) {
         b.Pular = [ds] { return ds->FieldByName("Texto")->AsString() == "B"; };
         b.Adiada = true;
     }),
     {"1:1", "1:2|Bloco", "1:3", "1:4|A|5,00", "1:4|C|2,00", "1:6|7,00", "1:9"}},
    {"AdiadoSoComPuladasNaoImprime", kTres, false,
     Com([](TnBloco& b, TnClientDataSet*) {
         b.Pular = [] { return true; };
         b.Adiada = true;
     }),
     {}},
    // The lines end at the first row Fim tells, whatever follows it.
    {"FimNaPrimeiraLinhaQueODiz", {{"A", 1, 5}, {"B", 1, 0}, {"C", 2, 2}, {"D", 1, 3}}, false,
     Com([](TnBloco& b, TnClientDataSet* ds) { b.Fim = [ds] { return ds->FieldByName("Tipo")->AsInteger() == 2; }; }),
     {"1:1", "1:2|Bloco", "1:3", "1:4|A|5,00", "1:4|B|0,00", "1:6|5,00", "1:9"}},
    // H1 is followed by another heading, H3 only by a line left out, H4 by
    // nothing: only H2 prints, before A.
    {"TitulosSoAntesDeLinha",
     {{"H1", 0, 0}, {"H2", 0, 0}, {"A", 1, 5}, {"H3", 0, 0}, {"B", 1, 0}, {"H4", 0, 0}},
     true,
     Com([](TnBloco& b, TnClientDataSet* ds) {
         b.Zeros = {"Valor"};
         b.Titulos.Eh = [ds] { return ds->FieldByName("Tipo")->AsInteger() == 0; };
         b.Titulos.Banda = 5;
         b.Titulos.Colunas = {{"pCabecalho", "Texto"}};
     }),
     {"1:1", "1:2|Bloco", "1:3", "1:5|H2", "1:4|A|5,00", "1:6|5,00", "1:9"}},
    // The report prints its headings itself: band 7 spaces a heading from
    // the lines before it, never the first.
    {"TituloPeloGancho", {{"H1", 0, 0}, {"A", 1, 5}, {"H2", 0, 0}, {"B", 1, 2}}, false,
     [](TnImpressorBlocos& p, TnClientDataSet* ds) {
         TnBloco b = Simples(ds);
         b.Titulos.Eh = [ds] { return ds->FieldByName("Tipo")->AsInteger() == 0; };
         b.Titulos.Colunas = {{"pCabecalho", "Texto"}};
         b.Titulos.Imprimir = [&p](bool depoisDeLinhas) {
             if (depoisDeLinhas) p.ImprimirSeCouber(7);
             p.ImprimirSeCouber(5);
         };
         p.Imprimir(b);
     },
     {"1:1", "1:2|Bloco", "1:3", "1:5|H1", "1:4|A|5,00", "1:7", "1:5|H2", "1:4|B|2,00", "1:6|7,00", "1:9"}},
    // Groups of three lines: band 7 between them, none after the last.
    {"GruposDeNLinhas", Numeradas(7), false,
     Com([](TnBloco& b, TnClientDataSet*) {
         b.Grupos.Linhas = 3;
         b.Grupos.Banda = 7;
         b.BandaTotal = b.BandaFim = 0;
     }),
     {"1:1", "1:2|Bloco", "1:3", "1:4|L1|1,00", "1:4|L2|1,00", "1:4|L3|1,00", "1:7", "1:4|L4|1,00", "1:4|L5|1,00",
      "1:4|L6|1,00", "1:7", "2:1", "2:4|L7|1,00"}},
    // A group to a page: the openings stand again on each.
    {"GrupoPorPagina", Numeradas(5), false,
     Com([](TnBloco& b, TnClientDataSet*) {
         b.Grupos.Linhas = 3;
         b.Grupos.NovaPagina = true;
         b.BandaTotal = 0;
     }),
     {"1:1", "1:2|Bloco", "1:3", "1:4|L1|1,00", "1:4|L2|1,00", "1:4|L3|1,00", "2:1", "2:2|Bloco", "2:3",
      "2:4|L4|1,00", "2:4|L5|1,00", "2:9"}},
    // The writer's own page end: the column header stands again under the
    // new page header, the title not; after the block none stands.
    {"FimDePaginaRepeteColunas", Numeradas(9), false,
     Com([](TnBloco& b, TnClientDataSet*) { b.RepetirColunas = true; }),
     {"1:1", "1:2|Bloco", "1:3", "1:4|L1|1,00", "1:4|L2|1,00", "1:4|L3|1,00", "1:4|L4|1,00", "1:4|L5|1,00",
      "1:4|L6|1,00", "1:4|L7|1,00", "1:4|L8|1,00", "2:1", "2:3", "2:4|L9|1,00", "2:6|9,00", "2:9"}},
    // A line that needs room for two: the block ends the page itself and
    // its openings print again.
    {"AjusteDaLinhaRepeteAbertura", Numeradas(9), false,
     Com([](TnBloco& b, TnClientDataSet*) {
         b.Ajuste.Linha = 4;
         b.Ajuste.Vezes = 2;
         b.BandaTotal = b.BandaFim = 0;
     }),
     {"1:1", "1:2|Bloco", "1:3", "1:4|L1|1,00", "1:4|L2|1,00", "1:4|L3|1,00", "1:4|L4|1,00", "1:4|L5|1,00",
      "1:4|L6|1,00", "1:4|L7|1,00", "2:1", "2:2|Bloco", "2:3", "2:4|L8|1,00", "2:4|L9|1,00"}},
    // A line that needs the closing band with it: the closing band ends
    // the page, and the lines go on without the openings.
    {"FechoAntesDoFimDaPagina", Numeradas(9), false,
     Com([](TnBloco& b, TnClientDataSet*) {
         b.Ajuste.Linha = 4;
         b.Ajuste.Fecho = 9;
         b.Repetir = [] {};
         b.BandaTotal = 0;
     }),
     {"1:1", "1:2|Bloco", "1:3", "1:4|L1|1,00", "1:4|L2|1,00", "1:4|L3|1,00", "1:4|L4|1,00", "1:4|L5|1,00",
      "1:4|L6|1,00", "1:4|L7|1,00", "1:9", "2:1", "2:4|L8|1,00", "2:4|L9|1,00", "2:9"}},
    // "%10.2f": ten characters at least, the decimal comma, no thousands
    // separator, a longer value whole.
    {"ColunaFixa", {{"A", 1, 1234.5}, {"B", 1, -0.5}, {"C", 1, 12345678.9}, {"D", 1, 0.005}}, false,
     Com([](TnBloco& b, TnClientDataSet*) {
         b.Colunas[1].Formato = TnFormatoColuna::Fixo;
         b.BandaTotal = b.BandaFim = 0;
     }),
     {"1:1", "1:2|Bloco", "1:3", "1:4|A|   1234,50", "1:4|B|     -0,50", "1:4|C|12345678,90", "1:4|D|      0,01"}},
    // Two values a month, four months to a line: the fifth goes on the next
    // line, under an empty text.
    {"MesesComSubcolunasQuatroPorLinha", {}, false,
     [](TnImpressorBlocos& p, TnClientDataSet* ds) {
         TnBloco b = DosMeses(ds, 8);
         p.ImprimirPeriodo(TnModoPeriodo::MesesEmColunas, 1, [&] { p.Imprimir(b); }, [] {});
     },
     {"1:1", "1:8|Linha|1,00|2,00|3,00|4,00|5,00|6,00|7,00|8,00", "1:8||9,00|10,00||||||"}},
    // Months by position: each month's group gives its sub-columns.
    {"MesesComSubcolunasPorPosicao", {}, false,
     [](TnImpressorBlocos& p, TnClientDataSet* ds) {
         TnBloco b = DosMeses(ds, 8);
         b.Meses.Nomes.clear();
         b.Meses.Primeira = 1;
         p.ImprimirPeriodo(TnModoPeriodo::MesesEmColunas, 1, [&] { p.Imprimir(b); }, [] {});
     },
     {"1:1", "1:8|Linha|1,00|2,00|3,00|4,00|5,00|6,00|7,00|8,00", "1:8||9,00|10,00||||||"}},
    // Numbered, a month's values follow the previous month's: two months
    // to a line, R2 and R3 the first, R4 and R5 the second.
    {"MesesNumeradosDoisPorLinha", {}, false,
     [](TnImpressorBlocos& p, TnClientDataSet* ds) {
         TnBloco b = DosMeses(ds, 11);
         b.Meses.Numeradas = true;
         b.Meses.PorLinha = 2;
         p.ImprimirPeriodo(TnModoPeriodo::MesesEmColunas, 1, [&] { p.Imprimir(b); }, [] {});
     },
     {"1:1", "1:11|Linha|1,00|2,00|3,00|4,00", "1:11||5,00|6,00|7,00|8,00", "1:11||9,00|10,00||"}},
    // The line's text and each month's value as the report gives them: the
    // month's place in the line and its field.
    {"MesesComTextoEFormatoProprios", {}, false,
     [](TnImpressorBlocos& p, TnClientDataSet* ds) {
         TnBloco b = DosMeses(ds, 11);
         b.Colunas.clear();
         b.Meses.Numeradas = true;
         b.Meses.PorLinha = 2;
         b.Meses.Texto = [] { return std::string("Próprio"); };
         b.Meses.Formato = [](int mes, TField* f) {
             return std::to_string(mes) + "-" + rtl::FormatFloat("0", f->AsFloat());
         };
         p.ImprimirPeriodo(TnModoPeriodo::MesesEmColunas, 1, [&] { p.Imprimir(b); }, [] {});
     },
     {"1:1", "1:11|Próprio|0-1|0-2|1-3|1-4", "1:11||2-5|2-6|3-7|3-8", "1:11||4-9|4-10||"}},
    // A sheet per month: the sheet's month alone, its values numbered after
    // the text; each sheet after a page end.
    {"FichaPorMesNumerada", {}, false,
     [](TnImpressorBlocos& p, TnClientDataSet* ds) {
         TnBloco b = DosMeses(ds, 10);
         b.Meses.Numeradas = true;
         std::vector<int> meses;
         p.ImprimirPeriodo(
             TnModoPeriodo::FichaPorMes, 3, [&] { p.Imprimir(b); }, [&] { meses.push_back(p.MesAtual()); });
         EXPECT_EQ(meses, std::vector<int>{2});  // after the sheets, on the last
         EXPECT_EQ(p.MesAtual(), 0);
     },
     {"1:1", "1:10|Linha|1,00|2,00", "2:1", "2:10|Linha|3,00|4,00", "3:1", "3:10|Linha|5,00|6,00"}},
};

class ImpressorBlocos : public testing::TestWithParam<TCaso> {};

TEST_P(ImpressorBlocos, ImprimeOQueOBlocoDeclara) {
    const TCaso& c = GetParam();
    TnrwReport rep(Definicao());
    TnImpressorBlocos blocos(rep);
    TCabecalho cabecalho(rep, blocos);
    blocos.DefinirOmitirZerados(c.OmitirZerados);
    auto ds = c.Linhas.empty() ? Meses() : Linhas(c.Linhas);
    rep.Executar([&] { c.Imprimir(blocos, ds.get()); });
    EXPECT_EQ(Impresso(rep), c.Esperado);
    // No column header stands after the block.
    EXPECT_EQ(blocos.DetalheTitulo(), 0);
    // The filter of no block stays on its dataset.
    EXPECT_FALSE(ds->Filtered());
}

INSTANTIATE_TEST_SUITE_P(Casos, ImpressorBlocos, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<TCaso>& i) { return std::string(i.param.Nome); });

// ---- A provider's description/value dataset.

// A row: SEQ (nullptr: a heading), the description, the value columns.
struct TLinhaDV {
    const char* Seq;
    const char* Descr;
    std::vector<double> Valores;
};

// SEQ, the description column, then the value columns (floats).
std::unique_ptr<TnClientDataSet> LinhasDV(const std::string& descr, const std::vector<std::string>& valores,
                                                const std::vector<TLinhaDV>& linhas) {
    auto ds = std::make_unique<TnClientDataSet>();
    ds->FieldDefs().Add("SEQ", TFieldType::ftString, 10);
    ds->FieldDefs().Add(descr, TFieldType::ftString, 40);
    for (const std::string& v : valores) ds->FieldDefs().Add(v, TFieldType::ftFloat);
    ds->CreateDataSet();
    for (const TLinhaDV& l : linhas) {
        rtl::TVariantArray v{l.Seq ? Variant(std::string(l.Seq)) : Variant(), Variant(std::string(l.Descr))};
        for (double x : l.Valores) v.push_back(Variant(x));
        ds->AppendRecord(v);
    }
    return ds;
}

struct TCasoDV {
    const char* Nome;
    std::string Descr;
    std::vector<std::string> Valores;
    std::vector<TLinhaDV> Linhas;
    bool Filtrar;
    std::string Condicao;
    int Tipo;
    // As above: the head in band 2, each line in band 4 (text, value).
    std::vector<std::string> Esperado;
    std::string Coluna = "";  // the value column by name
};

void PrintTo(const TCasoDV& c, std::ostream* os) { *os << c.Nome; }

const std::vector<std::string> kValor = {"VALOR"};

const TCasoDV kCasosDV[] = {
    // The condition holds the whole filter: no positive line of the other
    // range comes in (nor headings, whose SEQ meets no range).
    {"CondicaoSoDaFaixa", "DESCRICAO", kValor,
     {{nullptr, "Débitos", {0}}, {"1633", "Saídas", {10}}, {"1650", "Zerada", {0}}, {"1680", "Estornos", {2}},
      {nullptr, "Outros", {0}}, {"1700", "Fora", {7}}, {"1701", "Fora também", {3}}},
     true, "SEQ >= '1633' and SEQ <= '1680'", 0,
     {"1:1", "1:2|Quadro", "1:4|1633  Saídas|10,00", "1:4|1680  Estornos|2,00"}},
    // The value is the last column, named with blanks: the other sub-period's
    // positive values do not count.
    {"ColunaComBrancosEntreColchetes", "DESCRICAO", {"1ª Qui. Mar2025", "2ª Qui. Mar2025"},
     {{nullptr, "Apuração", {0, 0}}, {"01", "Só na primeira", {5, 0}}, {"02", "Na segunda", {0, 4}},
      {nullptr, "Sem detalhe", {0, 0}}, {"03", "Também só na primeira", {9, 0}}},
     true, "", 0,
     {"1:1", "1:2|Quadro", "1:4|Apuração|", "1:4|02  Na segunda|4,00"}},
    // A sub-period's column by its label, not the last one.
    {"ColunaPeloNome", "DESCRICAO", {"1ª Qui. Mar2025", "2ª Qui. Mar2025"},
     {{nullptr, "Apuração", {0, 0}}, {"01", "Só na primeira", {5, 0}}, {"02", "Na segunda", {0, 4}}},
     true, "", 0, {"1:1", "1:2|Quadro", "1:4|Apuração|", "1:4|01  Só na primeira|5,00"}, "1ª Qui. Mar2025"},
    {"UltimaColunaEDescr", "DESCR", {"Jan2025", "Fev2025"}, {{"01", "Linha", {1, 2}}}, false, "", 0,
     {"1:1", "1:2|Quadro", "1:4|01  Linha|2,00"}},
    // Only headings are positive: nothing prints, not even the head.
    {"SoTitulosNaoImprime", "DESCRICAO", kValor,
     {{nullptr, "Título", {5}}, {"01", "Zero", {0}}, {nullptr, "Outro", {3}}}, true, "", 0, {}},
    {"SemDetalhesNaoImprime", "DESCRICAO", kValor, {{nullptr, "Título", {5}}, {nullptr, "Outro", {3}}}, false, "",
     0, {}},
    {"DoisTitulosSeguidosSoOSegundo", "DESCRICAO", kValor,
     {{nullptr, "Primeiro", {0}}, {nullptr, "Segundo", {0}}, {"01", "Linha", {1}}}, false, "", 0,
     {"1:1", "1:2|Quadro", "1:4|Segundo|", "1:4|01  Linha|1,00"}},
    {"TituloNoFimNaoImprime", "DESCRICAO", kValor, {{"01", "Linha", {1}}, {nullptr, "Último", {0}}}, false, "", 0,
     {"1:1", "1:2|Quadro", "1:4|01  Linha|1,00"}},
    // The code's width in blanks keeps the descriptions aligned.
    {"Tipo31SemCodigo", "DESCRICAO", kValor, {{"1633", "Base", {2}}, {"7", "Imposto", {1}}}, false, "", 31,
     {"1:1", "1:2|Quadro", "1:4|      Base|2,00", "1:4|   Imposto|1,00"}},
    {"SemFiltroImprimeZeros", "DESCRICAO", kValor,
     {{nullptr, "Título", {0}}, {"01", "Zero", {0}}, {"02", "Três", {3}}}, false, "", 0,
     {"1:1", "1:2|Quadro", "1:4|Título|", "1:4|01  Zero|", "1:4|02  Três|3,00"}},
};

// The head and lines as the closing map prints them: a value of 0 leaves
// its cell empty.
TnDescricaoValor Quadro(TnrwReport& rep, TnClientDataSet* ds) {
    TnDescricaoValor d;
    d.Dados = ds;
    d.Abertura = [&rep] {
        rep.GetParams()->SetValues("pTitulo", "Quadro");
        rep.RepPrintSection(2);
    };
    d.ImprimirLinha = [&rep](const std::string& texto, double valor) {
        rep.GetParams()->SetValues("pTexto", texto);
        rep.GetParams()->SetValues("pValor", valor == 0 ? std::string() : TnImpressorBlocos::Valor(valor));
        rep.RepPrintSection(4);
    };
    return d;
}

class DescricaoValor : public testing::TestWithParam<TCasoDV> {};

TEST_P(DescricaoValor, ImprimeDetalhesESeusTitulos) {
    const TCasoDV& c = GetParam();
    TnrwReport rep(Definicao());
    TnImpressorBlocos blocos(rep);
    auto ds = LinhasDV(c.Descr, c.Valores, c.Linhas);
    TnDescricaoValor d = Quadro(rep, ds.get());
    d.Filtrar = c.Filtrar;
    d.Condicao = c.Condicao;
    d.Tipo = c.Tipo;
    d.Valor = c.Coluna;
    rep.Executar([&] { blocos.Imprimir(TnImpressorBlocos::BlocoDescricaoValor(d)); });
    EXPECT_EQ(Impresso(rep), c.Esperado);
    EXPECT_FALSE(ds->Filtered());
    EXPECT_EQ(ds->Filter(), "");
}

INSTANTIATE_TEST_SUITE_P(Casos, DescricaoValor, testing::ValuesIn(kCasosDV),
                         [](const testing::TestParamInfo<TCasoDV>& i) { return std::string(i.param.Nome); });

// A line that fails leaves the dataset unfiltered for the next section.
TEST(DescricaoValor, FalhaTiraOFiltro) {
    TnrwReport rep(Definicao());
    TnImpressorBlocos blocos(rep);
    auto ds = LinhasDV("DESCRICAO", kValor, {{"01", "Linha", {1}}, {"02", "Outra", {0}}});
    TnDescricaoValor d = Quadro(rep, ds.get());
    d.Filtrar = true;
    d.ImprimirLinha = [](const std::string&, double) { throw rtl::Exception("sem papel"); };
    const TnBloco b = TnImpressorBlocos::BlocoDescricaoValor(d);
    EXPECT_THROW(rep.Executar([&] { blocos.Imprimir(b); }), rtl::Exception);
    EXPECT_FALSE(ds->Filtered());
    EXPECT_EQ(ds->RecordCount(), 2);
}

// The rule against the page's end: room, or the page ends after the band
// (or now), unless the report object holds page ends back.
TEST(ImpressorBlocos, CaberOuTerminarPagina) {
    TnrwReport rep(Definicao());
    std::vector<std::string> log;
    rep.Executar([&] {
        for (int i = 0; i < 8; ++i) rep.RepPrintSection(4);  // two bands of room left
        log.push_back(TnImpressorBlocos::CaberOuTerminarPagina(rep, {4, 2}, TnFimPagina::Agora) ? "cabe" : "fim");
        rep.SuppressPageEnd = 1;
        log.push_back(TnImpressorBlocos::CaberOuTerminarPagina(rep, {4, 3}, TnFimPagina::Agora) ? "cabe" : "fim");
        const bool cabe = TnImpressorBlocos::CaberOuTerminarPagina(rep, {4, 3}, TnFimPagina::Depois, false);
        log.push_back(cabe ? "cabe" : "fim");
        rep.SuppressPageEnd = 0;
        rep.RepPrintSection(4);  // on the next page: the page ended
        for (int i = 0; i < 9; ++i) rep.RepPrintSection(4);
        log.push_back(TnImpressorBlocos::ImprimirSeCouber(rep, 9) ? "impressa" : "deixada");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"cabe", "cabe", "fim", "deixada"}));
    std::vector<int> paginas;
    for (const auto* b : rep.Trace().Bandas()) paginas.push_back(b->pagina);
    EXPECT_EQ(paginas.size(), 1u + 8 + 1 + 10);
    EXPECT_EQ(paginas[8], 1);
    EXPECT_EQ(paginas[9], 2);
    EXPECT_EQ(rep.Trace().Bandas().back()->banda, 4);
}

// A head of two bands repeated under each page header; printed in place,
// it stands once on the page it opens.
TEST(ImpressorBlocos, CabecalhoEmLugarNaoSeRepete) {
    TnrwReport rep(Definicao());
    TnImpressorBlocos blocos(rep);
    TCabecalho cabecalho(rep, blocos);
    rep.Executar([&] {
        for (int i = 0; i < 10; ++i) rep.RepPrintSection(4);
        blocos.DefinirDetalheTitulo(3, 2);
        blocos.ImprimirCabecalho({2, 3});  // opens page 2
        for (int i = 0; i < 10; ++i) rep.RepPrintSection(4);
    });
    std::vector<std::string> impresso;
    for (const auto* b : rep.Trace().Bandas())
        if (b->banda != 4) impresso.push_back(std::to_string(b->pagina) + ":" + std::to_string(b->banda));
    EXPECT_EQ(impresso, (std::vector<std::string>{"1:1", "2:1", "2:2", "2:3", "3:1", "3:2", "3:3"}));
}

// ---- Rows in blocks: blocks of three rows (SEQ, Valor), the first two
// printed when one of them has a value, the third passed over.

struct TCasoBlocos {
    const char* Nome;
    std::vector<std::pair<int, std::optional<double>>> Linhas;  // SEQ, Valor (none: Null)
    std::vector<std::string> Esperado;                          // as Impresso, band 2 the title
    int Depois;                                                 // blocks printed
};

void PrintTo(const TCasoBlocos& c, std::ostream* os) { *os << c.Nome; }

const std::optional<double> kNulo;

const TCasoBlocos kCasosBlocos[] = {
    // The all-Null first block prints nothing: the title waits for the
    // second; a Null value in a block that prints shows empty.
    {"TituloNoPrimeiroComValor",
     {{1, kNulo}, {2, kNulo}, {3, 9.0}, {4, kNulo}, {5, 2.5}, {6, 8.0}},
     {"1:1", "1:2|Bloco", "1:4|4|", "1:4|5|2,50"},
     1},
    // A value only in a block's third row is never looked at.
    {"TerceiraLinhaNaoConta", {{1, kNulo}, {2, kNulo}, {3, 7.0}, {4, kNulo}, {5, kNulo}, {6, 1.0}}, {}, 0},
    // Two blocks that print; the short last one ends at the dataset's end.
    {"UltimoBlocoCurto",
     {{1, 1.0}, {2, kNulo}, {3, kNulo}, {4, 3.0}},
     {"1:1", "1:2|Bloco", "1:4|1|1,00", "1:4|2|", "1:4|4|3,00"},
     2},
};

class BlocosDeLinhas : public testing::TestWithParam<TCasoBlocos> {};

std::unique_ptr<TnClientDataSet> Sequencia(const std::vector<std::pair<int, std::optional<double>>>& linhas) {
    auto ds = std::make_unique<TnClientDataSet>();
    ds->SetName("cdsBlocos");
    ds->FieldDefs().Add("SEQ", TFieldType::ftInteger);
    ds->FieldDefs().Add("Valor", TFieldType::ftFloat);
    ds->CreateDataSet();
    for (const auto& [seq, valor] : linhas) ds->AppendRecord({Variant(seq), valor ? Variant(*valor) : Variant()});
    ds->SetIndexFieldNames("SEQ");
    return ds;
}

TnBloco EmBlocos(TnClientDataSet* ds, int& depois) {
    TnBloco b;
    b.Dados = ds;
    b.VarTitulo = "pTitulo";
    b.Titulo = "Bloco";
    b.BandasTitulo = {2};
    b.BandaLinha = 4;
    b.Colunas = {{"pTexto", "SEQ"}, {"pValor", "Valor", TnFormatoColuna::ValorOuVazio}};
    b.Blocos = {3, 2, "SEQ", [ds] { return !ds->FieldByName("Valor")->IsNull(); },
                [&depois] { ++depois; }};
    return b;
}

TEST_P(BlocosDeLinhas, ImprimeOsBlocosComValor) {
    const TCasoBlocos& c = GetParam();
    TnrwReport rep(Definicao());
    TnImpressorBlocos blocos(rep);
    auto ds = Sequencia(c.Linhas);
    int depois = 0;
    rep.Executar([&] { blocos.Imprimir(EmBlocos(ds.get(), depois)); });
    EXPECT_EQ(Impresso(rep), c.Esperado);
    EXPECT_EQ(depois, c.Depois);
}

INSTANTIATE_TEST_SUITE_P(Casos, BlocosDeLinhas, testing::ValuesIn(kCasosBlocos),
                         [](const testing::TestParamInfo<TCasoBlocos>& i) { return std::string(i.param.Nome); });

// A key that finds another block's first row (a duplicate SEQ) raises,
// naming the dataset, before any line of that block prints.
TEST(BlocosDeLinhas, ChaveQueNaoAchaOBlocoFalha) {
    TnrwReport rep(Definicao());
    TnImpressorBlocos blocos(rep);
    auto ds = Sequencia({{1, kNulo}, {2, kNulo}, {3, kNulo}, {3, 5.0}, {4, kNulo}, {5, kNulo}});
    int depois = 0;
    try {
        rep.Executar([&] { blocos.Imprimir(EmBlocos(ds.get(), depois)); });
        FAIL() << "sem erro";
    } catch (const rtl::Exception& e) {
        EXPECT_NE(e.Message().find("cdsBlocos"), std::string::npos) << e.Message();
    }
    for (const auto* b : rep.Trace().Bandas()) EXPECT_NE(b->banda, 4);
}

// The column band against the measured band 12 (40): with room for it the
// band prints; without, the page ends after the title and the column band
// is left out, the lines going on on the next page; SuppressPageEnd prints
// it where it stands.
TEST(ImpressorBlocos, ColunasSoOndeASondaCabe) {
    struct Caso {
        int antes;  // bands 4 printed before the block
        bool suprimir;
        std::vector<std::string> esperado;  // band:page, the fillers left out
    };
    const Caso casos[] = {
        {2, false, {"1:2", "1:3", "1:4"}},
        {6, false, {"1:2", "2:4"}},
        {6, true, {"1:2", "1:3", "1:4"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.antes) + (c.suprimir ? " sem quebra" : ""));
        TnrwReport rep(Definicao());
        TnImpressorBlocos blocos(rep);
        rep.SuppressPageEnd = c.suprimir;
        auto ds = Linhas({{"A", 1, 1}});
        TnBloco b = Simples(ds.get());
        b.Ajuste.SondaColunas = 12;
        b.BandaTotal = b.BandaFim = 0;
        b.Colunas = {};
        rep.Executar([&] {
            for (int i = 0; i < c.antes; ++i) rep.RepPrintSection(7);
            blocos.Imprimir(b);
        });
        std::vector<std::string> impresso;
        for (const auto* i : rep.Trace().Bandas())
            if (i->banda != 7 && i->banda != 1) impresso.push_back(std::to_string(i->pagina) + ":" + std::to_string(i->banda));
        EXPECT_EQ(impresso, c.esperado);
    }
}

// Rows across bands: two rows to band 11 (R1, R2 the texts, R3, R4 the
// values), three bands; the last row fills the places past the end, and an
// empty dataset prints its bands with empty texts and zeros.
TEST(ImpressorBlocos, LinhasEmColunas) {
    struct Caso {
        std::vector<TLinha> linhas;
        std::vector<std::string> esperado;  // R1|R2|R3|R4 of each band
    };
    const Caso casos[] = {
        {{{"A", 1, 1}, {"B", 1, 2}, {"C", 1, 3}, {"D", 1, 4}, {"E", 1, 5}, {"F", 1, 6}, {"G", 1, 7}},
         {"A|B|1,00|2,00", "C|D|3,00|4,00", "E|F|5,00|6,00"}},
        {{{"A", 1, 1}, {"B", 1, 2}, {"C", 1, 1234.5}},
         {"A|B|1,00|2,00", "C|C|1.234,50|1.234,50", "C|C|1.234,50|1.234,50"}},
        {{}, {"||0,00|0,00", "||0,00|0,00", "||0,00|0,00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.linhas.size()) + " linhas");
        TnrwReport rep(Definicao());
        TnImpressorBlocos blocos(rep);
        auto ds = Linhas(c.linhas);
        rep.Executar([&] {
            blocos.ImprimirLinhasEmColunas({ds.get(), 2, 3, 11,
                                            {{"R", 1, "Texto"}, {"R", 3, "Valor", TnFormatoColuna::Valor}}});
        });
        std::vector<std::string> impresso;
        for (const auto* i : rep.Trace().Bandas()) {
            if (i->banda != 11) continue;
            std::string t;
            for (const char* n : {"R1", "R2", "R3", "R4"}) t += (t.empty() && n[1] == '1' ? "" : "|") + i->Var(n);
            impresso.push_back(t);
        }
        EXPECT_EQ(impresso, c.esperado);
    }
}

// Labels moved for the scope: their end positions after it, also when what
// printed in between failed.
TEST(ImpressorBlocos, PosicoesDasEtiquetasAteOFim) {
    TnrwReport rep(Definicao());
    auto left = [&rep](const char* nome) { return rep.LabelByName(nome)->Left; };
    for (bool falhar : {false, true}) {
        SCOPED_TRACE(falhar ? "falha" : "normal");
        try {
            TnPosicoesEtiquetas p(rep, {{"eti4pTexto", 60, 30}, {"eti4pValor", 30, 438}});
            EXPECT_EQ(left("eti4pTexto"), 60);
            EXPECT_EQ(left("eti4pValor"), 30);
            if (falhar) throw rtl::Exception("sem papel");
        } catch (const rtl::Exception&) {
        }
        EXPECT_EQ(left("eti4pTexto"), 30);
        EXPECT_EQ(left("eti4pValor"), 438);
    }
    EXPECT_THROW(TnPosicoesEtiquetas(rep, {{"etiNenhuma", 1, 2}}), rtl::Exception);
}

}  // namespace
