// The fixed-asset credit in short and long term for June 2025, on a small
// CIAP control through the CIAP provider: assets of the 24- and 48-instalment
// rules whose keys alternate between the rules, one with 15 and one with 9
// instalments of 100,00 left, one in its last instalment, one sold after the
// month, one sold in it, one credited to the end in May, a component, and an
// asset of another establishment. Then, on a provider that gives rows set by
// hand, an asset given in two rows, the edges of the month's filters and the
// company's pages.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AoSair.h"
#include "CiapTeste.h"
#include "DateUtils.h"
#include "DeclaracaoTeste.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"

using nrwteste::TParams;
using nrwteste::TResultado;

namespace {

using TLinhas = std::vector<std::string>;

const TLinhas kVariaveis = {"RChaveBem",     "RNumeroNF",   "REspecieNF",  "RDataEntrada", "RTexto",
                            "RValorCredito", "RMesesUsado", "RValorUsado", "RCurtoPrazo",  "RLongoPrazo"};

TLinhas Linhas(const TResultado& r) { return nrwteste::BandasImpressas(r, kVariaveis); }

// The keys of the asset lines, in their order.
std::string Chaves(const TResultado& r) {
    std::string out;
    for (const auto& l : Linhas(r))
        if (l.rfind("9:", 0) == 0) out += (out.empty() ? "" : ",") + l.substr(2, l.find('|') - 2);
    return out;
}

const TLinhas kEstab1 = {
    "9:20|502|NF|10/07/2023|Balcão|2.400,00|23|2.300,00|0,00|0,00",
    "9:40|504|NF|03/06/2024|Empilhadeira|1.200,00|12|600,00|550,00|0,00",
    "10:*** Totais da regra de cálculo 1/24|3.600,00|2.900,00|550,00|0,00",
    "11:",
    "9:10|501|NF|05/10/2022|Prensa|4.800,00|32|3.200,00|1.200,00|300,00",
    "9:30|503|NF|05/04/2022|Torno|4.800,00|38|3.800,00|900,00|0,00",
    "10:*** Totais da regra de cálculo 1/48|9.600,00|7.000,00|2.100,00|300,00",
    "11:",
    "10:*** Total do estabelecimento |13.200,00|9.900,00|2.650,00|300,00",
};

const TLinhas kEstab2 = {
    "9:10|601|NF|10/01/2025|Prensa 2|4.800,00|5|500,00|1.200,00|3.000,00",
    "10:*** Totais da regra de cálculo 1/48|4.800,00|500,00|1.200,00|3.000,00",
    "11:",
    "10:*** Total do estabelecimento |4.800,00|500,00|1.200,00|3.000,00",
};

class CurtoLongoPrazo : public ::testing::Test {
protected:
    CurtoLongoPrazo() : host("frAssetShortLongTerm") {
        nrwteste::EmpresaCiap(host.Banco());
        nrwteste::OpcaoCiap(host.Banco(), 1, true, false);
        nrwteste::OpcaoCiap(host.Banco(), 2, true, false);
    }

    void SetUp() override {
        // 100,00 an instalment: 15 of them left (short 12, long 3) and 9 left.
        Bem({.Chave = 10, .Descr = "Prensa", .NumeroNF = 501, .Entrada = "2022-10-05", .Credito = 4800});
        Creditos(1, 10, 2022, 10, 33, 100);
        Bem({.Chave = 30, .Descr = "Torno", .NumeroNF = 503, .Entrada = "2022-04-05", .Credito = 4800});
        Creditos(1, 30, 2022, 4, 39, 100);
        // The 24-instalment rule: the last instalment in June; one sold in August.
        Bem({.Chave = 20, .Descr = "Balcão", .NumeroNF = 502, .Entrada = "2023-07-10", .Credito = 2400, .Regra = 6});
        Creditos(1, 20, 2023, 7, 24, 100);
        Bem({.Chave = 40, .Descr = "Empilhadeira", .NumeroNF = 504, .Entrada = "2024-06-03", .Credito = 1200,
             .Regra = 6, .TipoVenda = 1, .Venda = "2025-08-20"});
        Creditos(1, 40, 2024, 6, 13, 50);
        // Out: sold in June, credited to the end in May, a component.
        Bem({.Chave = 50, .Descr = "Vendido", .Entrada = "2024-01-10", .Credito = 4800, .TipoVenda = 1,
             .Venda = "2025-06-16"});
        Creditos(1, 50, 2024, 1, 17, 100);
        Bem({.Chave = 60, .Descr = "Quitado", .Entrada = "2021-06-30", .Credito = 4800});
        Creditos(1, 60, 2021, 6, 48, 100);
        Bem({.Chave = 70, .Descr = "Motor", .NumeroNF = 507, .Entrada = "2025-02-01", .Credito = 960, .Identificacao = 2});
        Creditos(1, 70, 2025, 2, 5, 20);
        Bem({.Estab = 2, .Chave = 10, .Descr = "Prensa 2", .NumeroNF = 601, .Entrada = "2025-01-10", .Credito = 4800});
        Creditos(2, 10, 2025, 1, 6, 100);
    }

    void Bem(const nrwteste::TBemCiap& bem) { nrwteste::Bem(host.Banco(), bem); }
    // One credit row a month from the month given.
    void Creditos(int estab, long long chave, int ano, int mes, int meses, double valor) {
        for (int k = 0; k < meses; ++k) {
            const rtl::TDateTime dia = rtl::DateOf(rtl::EndOfTheMonth(rtl::IncMonth(rtl::EncodeDate(ano, mes, 1), k)));
            nrwteste::Credito(host.Banco(), estab, chave, k + 1, rtl::FormatDateTime("yyyy-mm-dd", dia), 100000, 20000,
                              0.8, valor);
        }
    }
    TResultado Rodar(const TParams& extra = {}, const std::string& estabs = "1") {
        return host.Executar(nrwteste::Mesclar({{"pMesAnoBase", "15/06/2025"}}, extra), "1", estabs);
    }
    nrwteste::THostTeste host;
};

}  // namespace

// Rule first, whatever the order asked: each rule's total is one line; the
// order asked applies within the rule, any other value keeping the
// provider's (by key).
TEST_F(CurtoLongoPrazo, ShortAndLongTermWithOneTotalPerRule) {
    struct TCaso {
        const char* ordenar;
        const char* chaves;
    };
    const TCaso casos[] = {{"", "20,40,10,30"}, {"0", "20,40,10,30"}, {"9", "20,40,10,30"},
                           {"1", "20,40,10,30"}, {"2", "20,40,30,10"}, {"3", "20,40,10,30"}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.ordenar);
        const TResultado r = Rodar({{"pOrdenar", c.ordenar}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Chaves(r), c.chaves);
        TLinhas l = Linhas(r);
        if (std::string(c.ordenar) == "2") std::swap(l[4], l[5]);
        EXPECT_EQ(l, kEstab1);
    }
}

// The establishment's name above its assets when the run does not name one
// establishment; one without assets prints nothing.
TEST_F(CurtoLongoPrazo, TheBranchLineUnlessOneEstablishmentIsNamed) {
    TLinhas dois = {"11:Filial: LOJA 1", "11:"};
    dois.insert(dois.end(), kEstab1.begin(), kEstab1.end());
    dois.insert(dois.end(), {"11:Filial: LOJA 2", "11:"});
    dois.insert(dois.end(), kEstab2.begin(), kEstab2.end());
    TLinhas so2 = kEstab2;
    const std::pair<const char*, TLinhas> casos[] = {{"1", kEstab1}, {"2", so2}, {"1;2", dois}, {"", dois}, {"1..3", dois}};
    for (const auto& [estabs, esperado] : casos) {
        SCOPED_TRACE(estabs);
        const TResultado r = Rodar({}, estabs);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), esperado);
    }
}

TEST_F(CurtoLongoPrazo, TotalsOnly) {
    const TResultado r = Rodar({{"pListarSomenteTotais", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{kEstab1[2], "11:", kEstab1[6], "11:", kEstab1[8]}));
}

// A component stays only where the establishment keeps the CIAP control and
// its option credits components.
TEST_F(CurtoLongoPrazo, ComponentsWhereTheOptionCreditsThem) {
    struct TCaso {
        int controla, componentes;
        const char* chaves;
    };
    const TCaso casos[] = {{1, 1, "20,40,10,30,70"}, {1, 0, "20,40,10,30"}, {0, 1, "20,40,10,30"}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(std::to_string(c.controla) + std::to_string(c.componentes));
        host.Banco().Sql("UPDATE OPCAOCIAP SET CONTROLACIAP = :c, GERACREDCIAPCOMP = :g WHERE CODIGOESTAB = 1",
                         {c.controla, c.componentes});
        const TResultado r = Rodar();
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Chaves(r), c.chaves);
        if (c.controla && c.componentes) {
            const TLinhas l = Linhas(r);
            ASSERT_EQ(l.size(), kEstab1.size() + 1);
            EXPECT_EQ(l[6], "9:70|507|NF|01/02/2025|Motor|960,00|4|80,00|240,00|620,00");
        }
    }
}

// No establishment: nothing at all, the base month not even read; an
// establishment whose assets are all out prints nothing either.
TEST_F(CurtoLongoPrazo, EmptyRuns) {
    for (const auto& [estabs, mes] : {std::pair{"99", "junho"}, std::pair{"3", "15/06/2025"}}) {
        SCOPED_TRACE(estabs);
        const TResultado r = host.Executar({{"pMesAnoBase", mes}}, "1", estabs);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_TRUE(r.Bandas().empty());
    }
    const TResultado r = Rodar({{"pChaveLctoBem", "50;60"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
}

TEST_F(CurtoLongoPrazo, AnInvalidBaseMonthEndsTheRun) {
    for (const char* mes : {"junho", "31/06/2025", ""}) {
        SCOPED_TRACE(mes);
        const TResultado r = Rodar({{"pMesAnoBase", mes}});
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), "'" + std::string(mes) + "' não é uma data válida");
        EXPECT_TRUE(r.Bandas().empty());
    }
}

namespace {

// A row of the provider set by hand (dates dd/mm/yyyy, "" none).
struct TLinhaBem {
    long long Chave;
    std::string Descr;
    std::string Entrada;
    int Parcelas = 48;  // NrParcela and NrParcelaLimite
    double ValorCredito = 100, TotalCredito = 4800, Creditado = 0, ACreditar = 0;
    int ParcelasCred = 0;
    std::string Venda = "";
    int Identificacao = 1;
};

rtl::Variant Data(const std::string& d) { return d.empty() ? rtl::Variant() : rtl::Variant::FromDate(rtl::StrToDate(d)); }

// What the provider stand-in gives and what it was asked.
struct TFixo {
    // The host's provider, whose dataset's structure the stand-in takes.
    Nutilform::TFabrica Original;
    // The rows of each "company/establishment".
    std::map<std::string, std::vector<TLinhaBem>> Linhas;
    // Each run's parameters: company|establishment|first day|last day|update|key.
    std::vector<std::string> Execucoes;
    std::vector<const rtl::TObject*> Modulos;
    // Whether the providers made before were gone when each was made.
    std::vector<bool> AnterioresLiberados;
};

class TProvedorFixo : public TnDMPowerParam {
public:
    TProvedorFixo(rtl::TComponent* owner, TFixo& fixo) : TnDMPowerParam(owner), F(fixo) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicialPer", "pDataFinalPer",
                              "pAtualizaValorMoeda", "pChaveLctoBem"})
            FParams.Param(p);
        bool liberados = true;
        for (const auto* m : F.Modulos) liberados = liberados && !rtl::TObject::IsLive(m);
        F.AnterioresLiberados.push_back(liberados);
        F.Modulos.push_back(this);
        auto* ds = new TnClientDataSet(this);
        ds->SetName("nClientDataset");
    }
    void Executar() override {
        std::string e;
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicialPer", "pDataFinalPer",
                              "pAtualizaValorMoeda", "pChaveLctoBem"})
            e += (e.empty() ? "" : "|") + FParams.GetValues(p);
        F.Execucoes.push_back(e);
        TnClientDataSet& ds = *Tabela("nClientDataset");
        ds.Carregar(Estrutura(), {});
        for (const TLinhaBem& l : F.Linhas[FParams.GetValues("pCodigoEmpresa") + "/" + FParams.GetValues("pCodigoEstab")]) {
            ds.Append();
            const std::pair<const char*, rtl::Variant> valores[] = {
                {"ChaveLctoBem", l.Chave},       {"DescrLctoBem", l.Descr},
                {"NumeroNF", 7},                 {"EspecieNF", "NFe"},
                {"DataEntrada", Data(l.Entrada)}, {"ValorCredito", l.ValorCredito},
                {"TotalCredito", l.TotalCredito}, {"NrParcelaLimite", l.Parcelas},
                {"NrParcela", l.Parcelas},       {"NrParcelaCred", l.ParcelasCred},
                {"ValorCreditoCred", l.Creditado}, {"ValorCreditoACred", l.ACreditar},
                {"DataVenda", Data(l.Venda)},    {"IdentificacaoMercadoria", l.Identificacao}};
            for (const auto& [campo, valor] : valores) ds.FieldByName(campo)->SetValue(valor);
            ds.Post();
        }
        ds.First();
    }

private:
    // The fields of the host's provider's dataset, from its run on the
    // fixture's empty CIAP control.
    std::vector<TFieldDef> Estrutura() const {
        std::unique_ptr<rtl::TComponent> original(F.Original(nullptr));
        auto& dm = dynamic_cast<TnDMPowerParam&>(*original);
        dm.Params()->Param("pCodigoEmpresa")->SetAsInteger(1);
        dm.Params()->Param("pCodigoEstab")->SetAsInteger(1);
        dm.Params()->Param("pDataInicialPer")->SetAsDate(rtl::EncodeDate(2025, 6, 1));
        dm.Params()->Param("pDataFinalPer")->SetAsDate(rtl::EncodeDate(2025, 6, 30));
        dm.Executar();
        const TFieldDefs& defs = dm.Tabela("nClientDataset")->FieldDefs();
        std::vector<TFieldDef> out;
        for (int i = 0; i < defs.Count(); ++i) out.push_back(defs.Items(i));
        return out;
    }
    TFixo& F;
};

const char* const kClasse = "TnFisDPGerarLctoBemCretidoTotal";

class CurtoLongoPrazoFixo : public ::testing::Test {
protected:
    CurtoLongoPrazoFixo() : host("frAssetShortLongTerm"), FOriginal(Nutilform::FabricaRegistrada(kClasse)) {
        nrwteste::DuasEmpresas(host.Banco());
        fixo.Original = FOriginal;
        Nutilform::RegistrarClasse(kClasse, [this](rtl::TComponent* o) -> rtl::TComponent* {
            return new TProvedorFixo(o, fixo);
        });
    }
    ~CurtoLongoPrazoFixo() override { Nutilform::RegistrarClasse(kClasse, FOriginal); }
    TResultado Rodar(const TParams& extra = {}, const std::string& empresas = "1", const std::string& estabs = "1") {
        return host.Executar(nrwteste::Mesclar({{"pMesAnoBase", "01/06/2025"}}, extra), empresas, estabs);
    }
    nrwteste::THostTeste host;
    TFixo fixo;

private:
    Nutilform::TFabrica FOriginal;
};

}  // namespace

// An asset given in two rows prints one line with the second row's
// figures; 100,00 an instalment against 1.500,00 and 900,00 still to
// appropriate; the end of the base month is its last moment: instalments
// that end on its last day are past and a sale on that day is before it.
TEST_F(CurtoLongoPrazoFixo, RowsOfOneAssetAndTheEdgesOfTheMonth) {
    fixo.Linhas["1/1"] = {
        {.Chave = 5, .Descr = "Repetido", .Entrada = "10/01/2023", .Creditado = 1000, .ACreditar = 3800, .ParcelasCred = 10},
        {.Chave = 5, .Descr = "Repetido", .Entrada = "10/01/2023", .Creditado = 1100, .ACreditar = 1500, .ParcelasCred = 11},
        {.Chave = 6, .Descr = "Novecentos", .Entrada = "10/01/2023", .Creditado = 3900, .ACreditar = 900, .ParcelasCred = 39},
        {.Chave = 7, .Descr = "Quitado no último dia", .Entrada = "30/06/2021", .ACreditar = 100},
        {.Chave = 8, .Descr = "Entra no mês", .Entrada = "01/07/2021", .ACreditar = 100, .ParcelasCred = 47},
        {.Chave = 9, .Descr = "Vendido no último dia", .Entrada = "10/01/2023", .ACreditar = 100, .Venda = "30/06/2025"},
        {.Chave = 11, .Descr = "Vendido depois", .Entrada = "10/01/2023", .ACreditar = 2000, .Venda = "01/07/2025"},
        {.Chave = 12, .Descr = "Componente", .Entrada = "10/01/2023", .ACreditar = 100, .Identificacao = 2},
    };
    const TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{
                             "9:5|7|NFe|10/01/2023|Repetido|4.800,00|11|1.100,00|1.200,00|300,00",
                             "9:6|7|NFe|10/01/2023|Novecentos|4.800,00|39|3.900,00|900,00|0,00",
                             "9:8|7|NFe|01/07/2021|Entra no mês|4.800,00|47|0,00|100,00|0,00",
                             "9:11|7|NFe|10/01/2023|Vendido depois|4.800,00|0|0,00|1.200,00|800,00",
                             "10:*** Totais da regra de cálculo 1/48|19.200,00|5.000,00|3.400,00|1.100,00",
                             "11:",
                             "10:*** Total do estabelecimento |19.200,00|5.000,00|3.400,00|1.100,00",
                         }));
}

// One provider an establishment, given the base month's first and last
// days and the asset keys only when asked for, each gone once its
// establishment printed.
TEST_F(CurtoLongoPrazoFixo, OneProviderEachEstablishment) {
    fixo.Linhas["1/2"] = {{.Chave = 5, .Descr = "A", .Entrada = "10/01/2025", .ACreditar = 100}};
    for (const char* chaves : {"", "5;7"}) {
        SCOPED_TRACE(chaves);
        fixo.Execucoes.clear();
        fixo.Modulos.clear();
        fixo.AnterioresLiberados.clear();
        const TResultado r = Rodar({{"pChaveLctoBem", chaves}}, "1", "1;2");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const std::string chave = chaves;
        EXPECT_EQ(fixo.Execucoes, (TLinhas{"1|1|01/06/2025|30/06/2025|1|" + chave, "1|2|01/06/2025|30/06/2025|1|" + chave}));
        EXPECT_EQ(fixo.AnterioresLiberados, (std::vector<bool>{true, true}));
        for (const auto* m : fixo.Modulos) EXPECT_FALSE(rtl::TObject::IsLive(m));
        // Establishment 1 has no rows: not even its name.
        const TLinhas l = Linhas(r);
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l[0], "11:Filial: E2");
    }
}

// Each company on pages of its own, under its own header, unless the writer
// holds page ends back.
TEST_F(CurtoLongoPrazoFixo, EachCompanyOnItsOwnPages) {
    fixo.Linhas["1/1"] = {{.Chave = 5, .Descr = "A", .Entrada = "10/01/2025", .ACreditar = 100}};
    fixo.Linhas["2/1"] = {{.Chave = 6, .Descr = "B", .Entrada = "10/01/2025", .ACreditar = 100}};
    for (bool suprimir : {false, true}) {
        SCOPED_TRACE(suprimir);
        host.Preparar = [suprimir](TnrwReport& rep) { rep.SuppressPageEnd = suprimir; };
        const TResultado r = Rodar({}, "1;2", "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> paginas;
        for (const auto* b : r.Bandas())
            if (b->banda == 1 || b->banda == 9) paginas.push_back(std::to_string(b->pagina) + ":" + b->Texto(b->banda == 1 ? "etiEmpresa" : "etiChaveBem"));
        if (suprimir) EXPECT_EQ(paginas.size(), 3u);
        else EXPECT_EQ(paginas.size(), 4u);
        ASSERT_GE(paginas.size(), 3u);
        EXPECT_EQ(paginas[1], "1:5");
        EXPECT_EQ(paginas.back(), std::string(suprimir ? "1" : "2") + ":6");
        if (!suprimir) {
            EXPECT_NE(paginas[2].find("Empresa Dois"), std::string::npos) << paginas[2];
        }
    }
}
