// The federal taxes withheld on the entries by assessment, run as the host
// runs it over March 2025 of a head office (1) and a branch (2).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NrwTestHost.h"
#include "TnrwBaseDll.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

// Entry 1: IRRF, PIS, COFINS and CSLL of one code, its PIS assessed; entry
// 2: PIS and a CSLL of another variation, an IRRF rate without base or
// value; entry 3's IRRF and entry 4's PIS and COFINS assessed, DARF 11
// holding entries 1 and 4; entry 5's IRRF went into an offset (never paid
// by DARF); the branch's entry 7 has its IRRF still to assess.
const char* const kFixture = R"SQL(
INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO, INSCRFEDERAL) VALUES
  (8, 'Consultoria Oito', 'SP', '11.111.111/0001-11'), (9, 'Limpeza Nove', 'RJ', '22.222.222/0001-22');
INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES
  (1708, 1, 'IRRF serviços', '1.02'), (5952, 1, 'Retenções', '1.11'), (5952, 2, 'Retenções órgão público', '1.11');
INSERT INTO LCTOFISENTRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, DATALCTOFIS, NUMERONF, ESPECIENF,
  SERIENF, CODIGOPESSOA, VALORCONTABIL,
  BASECALCULOIRRF, ALIQIRRF, VALORIRRF, CODIGOIMPOSTOIRRF, VARIACAOIMPOSTOIRRF,
  BASECALCULOPIS, ALIQPIS, VALORPIS, CODIGOIMPOSTOPIS, VARIACAOIMPOSTOPIS,
  BASECALCULOCOFINS, ALIQCOFINS, VALORCOFINS, CODIGOIMPOSTOCOFINS, VARIACAOIMPOSTOCOFINS,
  BASECALCULOCSLL, ALIQCSLL, VALORCSLL, CODIGOIMPOSTOCSLL, VARIACAOIMPOSTOCSLL) VALUES
  (1, 1, 1, '2025-03-04', 77, 'NFS', 'A', 8, 5000, 5000, 1.5, 75, 1708, 1, 5000, 0.65, 32.5, 5952, 1,
   5000, 3, 150, 5952, 1, 5000, 1, 50, 5952, 1),
  (1, 1, 2, '2025-03-10', 78, 'NFS', 'A', 9, 1000, 0, 1.5, 0, 1708, 1, 1000, 0.65, 6.5, 5952, 1,
   0, 0, 0, NULL, NULL, 1000, 1, 10, 5952, 2),
  (1, 1, 3, '2025-03-12', 79, 'NFS', 'A', 8, 2000, 2000, 1.5, 30, 1708, 1, 0, 0, 0, NULL, NULL,
   0, 0, 0, NULL, NULL, 0, 0, 0, NULL, NULL),
  (1, 1, 4, '2025-03-20', 80, 'NFS', 'A', 8, 3000, 0, 0, 0, NULL, NULL, 3000, 0.65, 19.5, 5952, 1,
   3000, 3, 90, 5952, 1, 0, 0, 0, NULL, NULL),
  (1, 1, 5, '2025-03-25', 81, 'NFS', 'A', 9, 800, 800, 1.5, 12, 1708, 1, 0, 0, 0, NULL, NULL,
   0, 0, 0, NULL, NULL, 0, 0, 0, NULL, NULL),
  (1, 2, 7, '2025-03-15', 90, 'NFS', 'B', 9, 400, 400, 1.5, 6, 1708, 1, 0, 0, 0, NULL, NULL,
   0, 0, 0, NULL, NULL, 0, 0, 0, NULL, NULL);
INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CODIGOESTAB, CHAVEDEBITOFED, CODIGOIMPOSTO, VARIACAOIMPOSTO, DATALCTOCTR,
  DATAFINAL, DATAVENCIMENTO, VALORDEBITO, FORMADEBITO) VALUES
  (1, 1, 10, 1708, 1, '2025-03-01', '2025-03-31', '2025-04-20', 30, 0),
  (1, 1, 11, 5952, 1, '2025-03-01', '2025-03-31', '2025-04-25', 142, 0),
  (1, 1, 12, 1708, 1, '2025-03-01', '2025-03-31', '2025-04-20', 12, 1);
INSERT INTO LCTOFISENTRETIDODEBITOFED (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, TIPOIMPOSTORETIDO,
  CHAVEDEBITOFED) VALUES (1, 1, 3, 20, 10), (1, 1, 1, 24, 11), (1, 1, 4, 24, 11), (1, 1, 4, 25, 11), (1, 1, 5, 20, 12);
)SQL";

class RetidosApurados : public ::testing::Test {
protected:
    THostTeste host{"frWithheldTaxAssessed"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Comercial Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial", "SP", 2, "12.345.678/0002-71");
        b.Sql(kFixture);
    }
    // pCodigoEstab goes after pModelo: the model's change sets it to "1".
    TResultado Rodar(const std::string& modelo, const std::string& estab = "1", const TParams& extra = {}) {
        return host.Executar(Mesclar({{"pDataInicial", "01/03/2025"},
                                      {"pDataFinal", "31/03/2025"},
                                      {"pImposto", "1;2;3;4"},
                                      {"pModelo", modelo},
                                      {"pCodigoEstab", estab}},
                                     extra),
                             "1", estab);
    }
    // Each band but the page header's: its number and the values it shows.
    static TLinhas Linhas(const TResultado& r) {
        TLinhas out;
        for (const auto* b : r.Bandas()) {
            std::vector<const char*> vs;
            switch (b->banda) {
                case 10: vs = {"RChaveLctoFis", "RDataEmissao", "RNumero", "RDataBase", "RValorContabil", "RFornecedor",
                               "RUF", "RInscrFederal", "RBaseCalculo", "RAliquota", "RValor", "RImposto"};
                         break;
                case 11: vs = {"RTexto", "RValorContabil", "RBaseCalculo", "RValor"}; break;
                case 12: vs = {"RTexto"}; break;
                case 13: vs = {"RNomeEmpresa", "RInscrFederal", "RImposto", "RValor"}; break;
                case 8: break;
                default: continue;
            }
            std::string s = std::to_string(b->banda) + ":";
            for (std::size_t i = 0; i < vs.size(); ++i) s += (i ? "|" : "") + b->Var(vs[i]);
            out.push_back(s);
        }
        return out;
    }
};

// Not yet assessed: the groups of code and variation with their totals
// (withheld value only), the period's total; the rate without base or value
// prints no line; the assessed ones stay out.
TEST_F(RetidosApurados, NaoApuradosPorCodigoEVariacao) {
    const TResultado r = Rodar("0");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{
        "12:1708/1  IRRF serviços",
        "10:1|04/03/2025|77|04/03/2025|5.000,00|8  Consultoria Oito|SP|11.111.111/0001-11|5.000,00|1,50|75,00|IRRF",
        "11:*** Total do Imposto 1708/1  IRRF serviços|||75,00",
        "12:",
        "12:5952/1  Retenções",
        "10:1|04/03/2025|77|04/03/2025|5.000,00|8  Consultoria Oito|SP|11.111.111/0001-11|5.000,00|3,00|150,00|COFINS",
        "10:1|04/03/2025|77|04/03/2025|5.000,00|8  Consultoria Oito|SP|11.111.111/0001-11|5.000,00|1,00|50,00|CSLL",
        "10:2|10/03/2025|78|10/03/2025|1.000,00|9  Limpeza Nove|RJ|22.222.222/0001-22|1.000,00|0,65|6,50|PIS",
        "11:*** Total do Imposto 5952/1  Retenções|||206,50",
        "12:",
        "12:5952/2  Retenções órgão público",
        "10:2|10/03/2025|78|10/03/2025|1.000,00|9  Limpeza Nove|RJ|22.222.222/0001-22|1.000,00|1,00|10,00|CSLL",
        "11:*** Total do Imposto 5952/2  Retenções órgão público|||10,00",
        "12:",
        "11:*** Total do Período 01/03/2025 a 31/03/2025|||291,50",
        "12:"}));
    EXPECT_EQ(r.Bandas().front()->Var("RModelo"), " Não Apurados");
}

// Assessed, by the person and date; the offset's counts here (whether a
// debit took it is the listing's); one tax asked; two establishments, each
// headed and totalled on its own.
TEST_F(RetidosApurados, ApuradosEFiliais) {
    const TResultado r = Rodar("1", "1;2", {{"pOrdenar", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{
        "12:Filial: 0001 - Matriz",
        "12:",
        "12:1708/1  IRRF serviços",
        "10:3|12/03/2025|79|12/03/2025|2.000,00|8  Consultoria Oito|SP|11.111.111/0001-11|2.000,00|1,50|30,00|IRRF",
        "10:5|25/03/2025|81|25/03/2025|800,00|9  Limpeza Nove|RJ|22.222.222/0001-22|800,00|1,50|12,00|IRRF",
        "11:*** Total do Imposto 1708/1  IRRF serviços|||42,00",
        "12:",
        "12:5952/1  Retenções",
        "10:1|04/03/2025|77|04/03/2025|5.000,00|8  Consultoria Oito|SP|11.111.111/0001-11|5.000,00|0,65|32,50|PIS",
        "10:4|20/03/2025|80|20/03/2025|3.000,00|8  Consultoria Oito|SP|11.111.111/0001-11|3.000,00|0,65|19,50|PIS",
        "10:4|20/03/2025|80|20/03/2025|3.000,00|8  Consultoria Oito|SP|11.111.111/0001-11|3.000,00|3,00|90,00|COFINS",
        "11:*** Total do Imposto 5952/1  Retenções|||142,00",
        "12:",
        "11:*** Total do Período 01/03/2025 a 31/03/2025|||184,00",
        "12:"}));
    const TResultado filial = Rodar("0", "1;2", {{"pImposto", "1"}});
    ASSERT_FALSE(filial.Falhou()) << filial.Erro();
    EXPECT_EQ(Linhas(filial), (TLinhas{
        "12:Filial: 0001 - Matriz", "12:", "12:1708/1  IRRF serviços",
        "10:1|04/03/2025|77|04/03/2025|5.000,00|8  Consultoria Oito|SP|11.111.111/0001-11|5.000,00|1,50|75,00|IRRF",
        "11:*** Total do Imposto 1708/1  IRRF serviços|||75,00", "12:",
        "11:*** Total do Período 01/03/2025 a 31/03/2025|||75,00", "12:",
        "12:Filial: 0002 - Filial", "12:", "12:1708/1  IRRF serviços",
        "10:7|15/03/2025|90|15/03/2025|400,00|9  Limpeza Nove|RJ|22.222.222/0001-22|400,00|1,50|6,00|IRRF",
        "11:*** Total do Imposto 1708/1  IRRF serviços|||6,00", "12:",
        "11:*** Total do Período 01/03/2025 a 31/03/2025|||6,00", "12:"}));
}

// By DARF: the IRRF's totals with the documents' value and base, the due
// date as the base date; a DARF holding two entries; the offset left out; a
// tax without a DARF listing (IRPJ) shows its establishment's zero total.
TEST_F(RetidosApurados, PorDarfGerado) {
    const TResultado r = Rodar("2", "1;2", {{"pImposto", "1;2;5"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{
        "12:Filial: 0001 - Matriz", "12:",
        "12:DARF: IRRF        Código/Variação: 1708/1        Período: 01/03/2025 a 31/03/2025",
        "10:3|12/03/2025|79|20/04/2025|2.000,00|8  Consultoria Oito|SP|11.111.111/0001-11|2.000,00|1,50|30,00|IRRF",
        "11:*** Total do DARF IRRF|2.000,00|2.000,00|30,00", "12:",
        "11:*** Total Geral|2.000,00|2.000,00|30,00", "12:",
        "12:Filial: 0001 - Matriz", "12:",
        "12:DARF: PIS        Código/Variação: 5952/1        Período: 01/03/2025 a 31/03/2025",
        "10:1|04/03/2025|77|25/04/2025|5.000,00|8  Consultoria Oito|SP|11.111.111/0001-11|5.000,00|0,65|32,50|PIS",
        "10:4|20/03/2025|80|25/04/2025|3.000,00|8  Consultoria Oito|SP|11.111.111/0001-11|3.000,00|0,65|19,50|PIS",
        "11:*** Total do DARF PIS|||52,00", "12:",
        "11:*** Total Geral|||52,00", "12:",
        "12:Filial: 0001 - Matriz", "12:",
        "11:*** Total Geral|||0,00", "12:"}));
    EXPECT_EQ(r.Bandas().front()->Var("RModelo"), " por Darf Gerado");
}

// A DARF's entries by date, those of one date by key, whatever the order
// their links were written in.
TEST_F(RetidosApurados, PorDarfAsEntradasPelaDataEPelaChave) {
    host.Banco().Sql(
        "INSERT INTO LCTOFISENTRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, DATALCTOFIS, NUMERONF, "
        "ESPECIENF, SERIENF, CODIGOPESSOA, VALORCONTABIL, BASECALCULOPIS, ALIQPIS, VALORPIS, CODIGOIMPOSTOPIS, "
        "VARIACAOIMPOSTOPIS) VALUES (1, 1, 8, '2025-03-06', 83, 'NFS', 'A', 9, 200, 200, 0.65, 1.3, 5952, 1), "
        "(1, 1, 6, '2025-03-06', 84, 'NFS', 'A', 8, 100, 100, 0.65, 0.65, 5952, 1); "
        "INSERT INTO LCTOFISENTRETIDODEBITOFED (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, TIPOIMPOSTORETIDO, "
        "CHAVEDEBITOFED) VALUES (1, 1, 8, 24, 11), (1, 1, 6, 24, 11)");
    const TResultado r = Rodar("2", "1", {{"pImposto", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    TLinhas chaves;
    for (const auto* b : r.Bandas())
        if (b->banda == 10) chaves.push_back(b->Var("RChaveLctoFis") + " " + b->Var("RDataEmissao"));
    EXPECT_EQ(chaves, (TLinhas{"1 04/03/2025", "6 06/03/2025", "8 06/03/2025", "4 20/03/2025"}));
}

// The summary: one line per establishment and code, the establishment named
// on its first; one without assessed amounts "sem movimento"; band 8 heads
// its pages.
TEST_F(RetidosApurados, Resumo) {
    const TResultado r = Rodar("3", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{"8:", "13:Comercial Um|12.345.678/0001-90|1708/1|42,00", "13:||5952/1|142,00",
                                  "13:Comercial Um|12.345.678/0002-71|sem movimento|"}));
}

// The person list reaches the listing; the faults end the run with their
// message and print nothing.
TEST_F(RetidosApurados, PessoasEFalhas) {
    const TResultado oito = Rodar("1", "1", {{"pCodigoPessoa", "9"}});
    ASSERT_FALSE(oito.Falhou()) << oito.Erro();
    const TLinhas nove = Linhas(oito);
    ASSERT_EQ(nove.size(), 6u);
    EXPECT_EQ(nove[1], "10:5|25/03/2025|81|25/03/2025|800,00|9  Limpeza Nove|RJ|22.222.222/0001-22|800,00|1,50|12,00|IRRF");
    struct TCaso {
        TParams params;
        const char* erro;
    };
    for (const auto& c : {TCaso{{{"pModelo", "4"}},
                                "Modelo 4 inválido: escolha 0 (não apurados), 1 (apurados), 2 (por DARF gerado) ou 3 "
                                "(resumo)."},
                          TCaso{{{"pDataInicial", "01/04/2025"}}, "Data inicial deve ser inferior a data final."},
                          TCaso{{{"pImposto", "1;x"}}, ""},
                          TCaso{{{"pCodigoPessoa", "8;;x"}}, ""}}) {
        const TResultado r = Rodar("0", "1", c.params);
        EXPECT_TRUE(r.Falhou());
        if (*c.erro) {
            EXPECT_EQ(r.Erro(), c.erro);
        }
        EXPECT_TRUE(Linhas(r).empty());
    }
}

// The model enables the establishments unless it is the summary, and sets
// them to "1".
TEST_F(RetidosApurados, ModeloHabilitaEstabelecimentos) {
    TnrwReport rep(host.Plugin().Definicao());
    std::unique_ptr<TnrwBaseDll> inst(host.Plugin().ClassDll()->Create(&rep));
    EXPECT_EQ(inst->Versao(), "[versao: 1.1.24.0]");
    TnpqPowerParam* p = rep.GetParams();
    for (const auto& [modelo, habilitado] : {std::pair{"3", false}, {"0", true}, {"2", true}}) {
        p->SetValues("pCodigoEstab", "1;2");
        p->SetValues("pModelo", modelo);
        inst->DoParamChange(nullptr, p->Param("PMODELO"));
        EXPECT_EQ(p->Param("pCodigoEstab")->Enabled(), habilitado) << modelo;
        EXPECT_EQ(p->Param("pCodigoEstab")->GetValue(), "1") << modelo;
    }
    p->SetValues("pCodigoEstab", "1;2");
    inst->DoParamChange(nullptr, p->Param("pImposto"));
    EXPECT_EQ(p->Param("pCodigoEstab")->GetValue(), "1;2");
}

}  // namespace
}  // namespace nrwteste
