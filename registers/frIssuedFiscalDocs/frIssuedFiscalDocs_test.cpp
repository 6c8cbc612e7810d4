// The gaps in the numbering of the documents issued, run as the host runs
// it over small sets of exits, cancelled coupons and entries.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DocumentosFiscaisTeste.h"
#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

// A row of numbers: a document of a side, or (Cancelado) a range of coupons
// cancelled within the exit before it.
struct TFaixa {
    int Numero = 0;
    std::optional<int> Final{};
    std::string Especie = "NFE", Serie = "1", Subserie{};
    char Lado = 'B';
    std::string Emitente = "P";
    bool Cancelado = false;
    int Estab = 1;
    std::string Data = "2025-01-10";
};

class Emitidos : public ::testing::Test {
protected:
    THostTeste host{"frIssuedFiscalDocs"};
    TDocumentosFiscaisTeste docs{host.Banco()};
    void SetUp() override {
        docs.Estab(1, "Loja Centro", "Centro", {}).Estab(2, "Loja Porto", "Porto", {});
    }
    // The rows in the documents of company 1, or of em.
    void Gravar(const std::vector<TFaixa>& faixas, TDocumentosFiscaisTeste* em = nullptr) {
        TDocumentosFiscaisTeste& d = em ? *em : docs;
        long long chave = 0;
        int seq = 0;
        for (const TFaixa& f : faixas) {
            if (f.Cancelado) {
                d.CfeCancelado(chave, ++seq, f.Numero, *f.Final);
                continue;
            }
            chave += 1;
            seq = 0;
            d.Documento({.Lado = f.Lado, .Estab = f.Estab, .Chave = chave, .Data = f.Data, .Especie = f.Especie,
                            .Serie = f.Serie, .Subserie = f.Subserie, .Numero = f.Numero,
                            .NumeroFinal = f.Final ? f.Final : (f.Lado == 'A' ? std::optional<int>(f.Numero) : f.Final),
                            .Emitente = f.Emitente});
        }
    }
    TResultado Rodar(const TParams& extra = {}, const std::string& estab = "1") {
        return host.Executar(Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}}, extra), "1",
                             estab);
    }
};

// Each group heading ("G species|series|subseries|range") and line of
// missing numbers ("L label|numbers"), in order.
TLinhas Saida(const TResultado& r) {
    TLinhas l;
    for (const TnrwTraceItem* b : r.Bandas()) {
        if (b->banda == 10)
            l.push_back("G " + b->Var("REspecie") + "|" + b->Var("RSerie") + "|" + b->Var("RSubSerie") + "|" +
                        b->Var("RNotaIniFin"));
        if (b->banda == 11) l.push_back("L " + b->Var("R1") + "|" + b->Var("RNotas"));
    }
    return l;
}

std::string Numeros(int de, int ate) {
    std::string s;
    for (int n = de; n <= ate; ++n) s += (n < 100000 ? std::string(6 - std::to_string(n).size(), '0') : "") +
                                         std::to_string(n) + " ";
    return s;
}

// A short page: under its header, room for a group of one line (41), one of
// three lines (67) and 15 more: a heading (18) no, a line (13) yes.
constexpr double kPapelCurto = 2.77;

TFaixa Doc(int numero, std::optional<int> final = {}) { return {.Numero = numero, .Final = final ? final : numero}; }

struct TCaso {
    const char* Nome;
    std::vector<TFaixa> Faixas;
    TParams Params;
    TLinhas Esperado;
};

class CasosDeNumeros : public Emitidos, public ::testing::WithParamInterface<TCaso> {};

TEST_P(CasosDeNumeros, TheMissingNumbersOfEachGroup) {
    Gravar(GetParam().Faixas);
    const TResultado r = Rodar(GetParam().Params);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Saida(r), GetParam().Esperado);
}

const TFaixa kSerieBranco{.Numero = 4, .Final = 4, .Serie = "1 "};

INSTANTIATE_TEST_SUITE_P(
    Grupos, CasosDeNumeros,
    ::testing::Values(
        TCaso{"buraco_e_faixa", {Doc(1), Doc(2), Doc(3), Doc(5), Doc(6, 10)}, {},
              {"G NFE|1||000001 até 000010", "L |000004 "}},
        TCaso{"parametros_de_numero",
              {Doc(1), Doc(2), Doc(3), Doc(5), Doc(6, 10), Doc(14)},
              {{"pNumeroDocIni", "1"}, {"pNumeroDocFim", "12"}},
              {"G NFE|1||000001 até 000012", "L |000004 000011 000012 "}},
        TCaso{"sem_parametros_o_ultimo_numero_conta", {Doc(1), Doc(2), Doc(3), Doc(5), Doc(6, 10), Doc(14)}, {},
              {"G NFE|1||000001 até 000014", "L |000004 000011 000012 000013 "}},
        TCaso{"inicial_antes_do_primeiro", {Doc(3), Doc(5)}, {{"pNumeroDocIni", "1"}},
              {"G NFE|1||000001 até 000005", "L |000001 000002 000004 "}},
        TCaso{"sem_buraco_nada_mesmo_com_final", {Doc(1, 10)}, {{"pNumeroDocFim", "15"}}, {}},
        // A number typed bounds the numbers, 0 as well: none is at most 0.
        TCaso{"final_zero_nada", {Doc(1), Doc(3)}, {{"pNumeroDocFim", "0"}}, {}},
        TCaso{"numeros_vazios_sem_condicao", {Doc(1), Doc(3)}, {{"pNumeroDocIni", ""}, {"pNumeroDocFim", ""}},
              {"G NFE|1||000001 até 000003", "L |000002 "}},
        TCaso{"faixas_sobrepostas", {Doc(1, 5), Doc(3, 8), Doc(9)}, {}, {}},
        TCaso{"faixa_dentro_de_outra", {Doc(1, 8), Doc(3, 5), Doc(9)}, {}, {}},
        TCaso{"serie_com_branco_no_fim_e_o_mesmo_grupo", {Doc(1), Doc(2), kSerieBranco}, {},
              {"G NFE|1||000001 até 000004", "L |000003 "}},
        TCaso{"dezenove_em_duas_linhas", {Doc(1), Doc(21)}, {},
              {"G NFE|1||000001 até 000021", "L |" + Numeros(2, 19), "L |000020 "}},
        TCaso{"um_so_numero_em_faixas_de_um", {Doc(1, 1), Doc(3, 3)}, {},
              {"G NFE|1||000001 até 000003", "L |000002 "}},
        TCaso{"final_nulo_e_o_proprio_numero", {{.Numero = 5}, {.Numero = 6}, {.Numero = 8}}, {},
              {"G NFE|1||000005 até 000008", "L |000007 "}},
        TCaso{"final_abaixo_do_numero", {Doc(5), Doc(7, 2), Doc(8)}, {}, {"G NFE|1||000005 até 000008", "L |000006 "}},
        TCaso{"mais_de_999_seguidos_um_item", {Doc(1), Doc(1002)}, {},
              {"G NFE|1||000001 até 001002", "L |000002 até 001001 "}},
        TCaso{"sete_digitos_sem_corte", {Doc(1000001), Doc(1000021)}, {},
              {"G NFE|1||1000001 até 1000021", "L |" + Numeros(1000002, 1000016), "L |" + Numeros(1000017, 1000020)}},
        TCaso{"cupons_cancelados_cobrem_numeros",
              {{.Numero = 101, .Final = 110, .Especie = "CFE", .Serie = "5"},
               {.Numero = 111, .Final = 115, .Cancelado = true},
               {.Numero = 112, .Final = 113, .Cancelado = true},
               {.Numero = 118, .Final = 120, .Especie = "CFE", .Serie = "5"}},
              {},
              {"G CFE|5||000101 até 000120", "L |000116 000117 "}},
        TCaso{"so_entradas_emitidas_pelo_estabelecimento",
              {Doc(3), {.Numero = 4, .Lado = 'A'}, Doc(5), {.Numero = 6, .Lado = 'A', .Emitente = "T"}, Doc(7)},
              {},
              {"G NFE|1||000003 até 000007", "L |000006 "}},
        TCaso{"grupos_por_especie_serie_subserie",
              {Doc(1), Doc(3), {.Numero = 1, .Final = 1, .Subserie = "A"}, {.Numero = 4, .Final = 4, .Subserie = "A"},
               {.Numero = 1, .Final = 1, .Especie = "NFCE"}, {.Numero = 2, .Final = 2, .Especie = "NFCE"}},
              {},
              {"G NFE|1||000001 até 000003", "L |000002 ", "G NFE|1|A|000001 até 000004", "L |000002 000003 "}}),
    [](const auto& i) { return std::string(i.param.Nome); });

// The filters of species, series and subseries go bound, a quote included.
TEST_F(Emitidos, SpeciesSeriesAndSubseriesFiltersBound) {
    Gravar({Doc(1), Doc(3), {.Numero = 1, .Final = 1, .Serie = "1'"}, {.Numero = 3, .Final = 3, .Serie = "1'"},
            {.Numero = 1, .Final = 1, .Especie = "NFCE"}, {.Numero = 3, .Final = 3, .Especie = "NFCE"},
            {.Numero = 1, .Final = 1, .Subserie = "A"}, {.Numero = 3, .Final = 3, .Subserie = "A"}});
    struct {
        TParams params;
        TLinhas esperado;
    } casos[] = {
        {{{"pSerie", " 1' "}}, {"G NFE|1'||000001 até 000003", "L |000002 "}},
        {{{"pEspecie", "NFCE"}}, {"G NFCE|1||000001 até 000003", "L |000002 "}},
        {{{"pEspecie", "NFE"}, {"pSubserie", "A"}}, {"G NFE|1|A|000001 até 000003", "L |000002 "}},
        {{{"pSerie", "2"}}, {}},
    };
    for (const auto& c : casos) {
        const TResultado r = Rodar(c.params);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Saida(r), c.esperado) << c.params[0].second;
    }
}

// Two establishments, the second with nothing in the period, the third
// with holes: each one's page ends; under SuppressPageEnd they share the
// page and the later one's first group still gets its heading.
TEST_F(Emitidos, EachEstablishmentOnItsPagesOrSharingThemUnderSuppressPageEnd) {
    docs.Estab(3, "Loja Sul", "Sul", {});
    Gravar({Doc(1), Doc(3), {.Numero = 7, .Final = 7, .Estab = 2, .Data = "2025-02-10"}, {.Numero = 10, .Estab = 3},
            {.Numero = 12, .Estab = 3}, {.Numero = 1, .Especie = "NFCE", .Estab = 3},
            {.Numero = 4, .Especie = "NFCE", .Estab = 3}});
    for (const bool suprimir : {false, true}) {
        host.Preparar = [suprimir](TnrwReport& rep) { rep.SuppressPageEnd = suprimir; };
        const TResultado r = Rodar({}, "1;2;3");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Saida(r), (TLinhas{"G NFE|1||000001 até 000003", "L |000002 ", "G NFCE|1||000001 até 000004",
                                     "L |000002 000003 ", "G NFE|1||000010 até 000012", "L |000011 "}))
            << suprimir;
        EXPECT_EQ(r.Trace().Paginas(), suprimir ? 1 : 2);
        EXPECT_EQ(r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso).size(), 3u);
    }
}

// A list longer than the page goes on under the next page's header (the
// group heading again), the lines that move marked.
TEST_F(Emitidos, ALongListGoesOnUnderTheNextPagesHeading) {
    Gravar({{.Numero = 1, .Especie = "NFCE"}, {.Numero = 3, .Especie = "NFCE"}, Doc(1), Doc(200)});
    host.Preparar = [](TnrwReport& rep) { rep.SetPaperHeight(3.2); };
    const TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto bandas = r.Bandas();
    ASSERT_GE(r.Trace().Paginas(), 2);
    int linhas = 0, marcadas = 0, pagina = 0;
    for (std::size_t i = 0; i < bandas.size(); ++i) {
        const TnrwTraceItem& b = *bandas[i];
        if (b.pagina != pagina) {
            // Under the page header, its group heading first.
            pagina = b.pagina;
            ASSERT_EQ(b.banda, 1);
            ASSERT_LT(i + 1, bandas.size());
            EXPECT_EQ(bandas[i + 1]->banda, 10) << pagina;
        }
        if (b.banda != 11) continue;
        ++linhas;
        if (b.Var("R1") == "Continuação...") ++marcadas;
        if (pagina == 1) {
            EXPECT_EQ(b.Var("R1"), "");
        }
    }
    EXPECT_EQ(linhas, 12);  // one of NFC-e, 198 numbers of NF-e 18 a line
    EXPECT_GE(marcadas, 1);
}

// Each page's bands in order: "H" its header (and the company it names), "G"
// a group heading with its series, "L" a line of missing numbers ("L*"
// marked to go on), "_" the spacer.
TLinhas Paginas(const TResultado& r) {
    TLinhas out(r.Trace().Paginas());
    for (const TnrwTraceItem* b : r.Bandas()) {
        std::string& p = out.at(b->pagina - 1);
        if (!p.empty()) p += " ";
        switch (b->banda) {
            case 1: p += "H" + b->Var("cabEmpresa"); break;
            case 10: p += "G" + b->Var("RSerie"); break;
            case 11: p += b->Var("R1").empty() ? "L" : "L*"; break;
            case 12: p += "_"; break;
            default: p += std::to_string(b->banda);
        }
    }
    return out;
}

// Three groups of one missing number each on a short page: the third finds
// no room to start and goes to a new page, whose header prints its heading
// once; no line is marked to go on.
TEST_F(Emitidos, AGroupWithoutRoomToStartGoesToANewPage) {
    Gravar({Doc(1), Doc(3), {.Numero = 1, .Serie = "2"}, {.Numero = 3, .Serie = "2"}, {.Numero = 1, .Serie = "3"},
            {.Numero = 3, .Serie = "3"}});
    host.Preparar = [](TnrwReport& rep) { rep.SetPaperHeight(kPapelCurto); };
    const TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Paginas(r), (TLinhas{"HComércio 1 G1 L _ G2 L _", "HComércio 1 G3 L _"}));
}

// Under SuppressPageEnd the report ends no page and marks no line: where a
// heading has no room left (a line would have: the third group; nor a line:
// the fifth), the writer's next page shows it once, under its header.
TEST_F(Emitidos, UnderSuppressPageEndAHeadingWithoutRoomPrintsOnceUnderTheNextHeader) {
    std::vector<TFaixa> faixas;
    for (const auto& [serie, ultimo] : {std::pair{"1", 3}, {"2", 40}, {"3", 3}, {"4", 60}, {"5", 3}}) {
        faixas.push_back({.Numero = 1, .Serie = serie});
        faixas.push_back({.Numero = ultimo, .Serie = serie});
    }
    Gravar(faixas);
    host.Preparar = [](TnrwReport& rep) {
        rep.SuppressPageEnd = 1;
        rep.SetPaperHeight(kPapelCurto);
    };
    const TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Paginas(r), (TLinhas{"HComércio 1 G1 L _ G2 L L L _", "HComércio 1 G3 L _ G4 L L L L _",
                                   "HComércio 1 G5 L _"}));
}

// Two companies: each on pages of its own, or, under SuppressPageEnd, the
// second's first group on the page the first left, under its heading.
TEST_F(Emitidos, EachCompanyOnItsPagesUnlessSuppressPageEnd) {
    TDocumentosFiscaisTeste outra{host.Banco(), 2};
    outra.Estab(1, "Outra Matriz", "Outra", {});
    Gravar({Doc(1), Doc(3)});
    Gravar({{.Numero = 5, .Serie = "2"}, {.Numero = 7, .Serie = "2"}}, &outra);
    for (const bool suprimir : {false, true}) {
        host.Preparar = [suprimir](TnrwReport& rep) { rep.SuppressPageEnd = suprimir; };
        const TResultado r = host.Executar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}}, "1;2", "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Paginas(r), (suprimir ? TLinhas{"HComércio 1 G1 L _ G2 L _"}
                                        : TLinhas{"HComércio 1 G1 L _", "HComércio 2 G2 L _"}))
            << suprimir;
    }
}

// The dates: missing or reversed refused with their messages before
// anything prints; equal accepted; an empty main cursor does nothing.
TEST_F(Emitidos, TheDatesMessagesAndAnEmptyCursor) {
    Gravar({Doc(1), Doc(3)});
    struct {
        TParams params;
        std::string erro;
    } casos[] = {
        {{{"pDataInicial", ""}}, "Data inicial inválida."},
        {{{"pDataFinal", ""}}, "Data final inválida."},
        {{{"pDataInicial", "01/02/2025"}}, "Data inicial deve ser inferior a data final."},
        {{{"pDataInicial", "10/01/2025"}, {"pDataFinal", "10/01/2025"}}, ""},
    };
    for (const auto& c : casos) {
        const TResultado r = Rodar(c.params);
        EXPECT_EQ(r.Erro(), c.erro);
        EXPECT_EQ(Saida(r).size(), c.erro.empty() ? 2u : 0u) << c.erro;
    }
    const TResultado vazio = Rodar({{"pDataInicial", ""}}, "9");
    EXPECT_FALSE(vazio.Falhou()) << vazio.Erro();
    EXPECT_TRUE(vazio.Bandas().empty());
}

}  // namespace
}  // namespace nrwteste
