// The provider of the documents with taxes withheld: its documents and tax
// lines of the period, the origins and taxes asked, under the columns and
// values the service book's filters read.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Nutil.h"
#include "Nutilform.h"
#include "Schema.h"
#include "TnDMPowerParam.h"
#include "testing/BancoTemporario.h"

namespace {

// Establishment 1 of company 1. January: an exit numbered 7 to 9 under two
// CFOPs, a cancelled exit, a model-98 exit, an exit whose withheld row has a
// base but no value; a service taken and one under a CFOP of finality 3.
// February: an exit and an entry.
const char* const kFixture = R"SQL(
INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('SP', 'São Paulo'), ('RS', 'Rio Grande do Sul'), ('SC', 'Santa Catarina');
INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 3550308, 'São Paulo'),
  ('RS', 4314902, 'Porto Alegre'), ('SC', 3550308, 'Homônimo'), ('SC', 4205407, 'Florianópolis');
INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO, CODIGOMUNIC) VALUES
  (1, 'Prestador Paulista', 2, '11.111.111/0001-11', 'SP', 3550308), (2, 'Tomador Gaúcho', 2, '22.222.222/0001-22', 'RS', 4314902),
  (3, 'Sem documento', 2, '33', 'SC', 4205407);
INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, FINALIDADE) VALUES
  (1, 1, 1933, 'Serviço tomado', 0), (1, 1, 1949, 'Outra entrada', 3), (1, 1, 5933, 'Serviço prestado', 0),
  (1, 1, 6933, 'Serviço prestado fora', 0);
INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, NUMERONF, NUMERONFFINAL,
  ESPECIENF, SERIENF, SUBSERIENF, CDMODELO, CANCELADA, SIGLAESTADOORIGEM, CODIGOMUNICORIGEM, VALORCONTABIL) VALUES
  (1, 1, 20, 2, '2025-01-10', 7, 9, 'NFS', '1', 'A', NULL, 0, 'RS', 4314902, 1000),
  (1, 1, 21, 2, '2025-01-11', 10, 10, 'NFS', '1', '', '', 1, 'RS', 4314902, 0),
  (1, 1, 22, 2, '2025-01-12', 11, 11, 'NFS', '1', '', '98', 0, 'RS', 4314902, 500),
  (1, 1, 23, 2, '2025-02-03', 12, 12, 'NFS', '1', '', '', 0, 'RS', 4314902, 300),
  (1, 1, 24, 2, '2025-01-13', 13, 13, 'NFS', '1', '', '', 0, 'RS', 4314902, 200);
INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS)
  VALUES (1, 1, 20, 6933, 2, 5, '2025-01-10'), (1, 1, 20, 5933, 2, 5, '2025-01-10');
INSERT INTO LCTOFISSAIRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, BASECALCULOISSQN, ALIQISSQN,
  VALORISSQN) VALUES (1, 1, 20, '2025-01-10', 1000, 5, 50), (1, 1, 21, '2025-01-11', 100, 5, 5),
  (1, 1, 22, '2025-01-12', 500, 2, 10), (1, 1, 23, '2025-02-03', 300, 5, 15), (1, 1, 24, '2025-01-13', 200, 5, 0);
INSERT INTO LCTOFISENTRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, DATALCTOFIS, NUMERONF, ESPECIENF, SERIENF,
  CODIGOCFOP, CODIGOPESSOA, VALORCONTABIL, BASECALCULOISSQN, ALIQISSQN, VALORISSQN) VALUES
  (1, 1, 30, '2025-01-15', 90, 'NFS', 'A', 1933, 1, 300, 300, 5, 15),
  (1, 1, 31, '2025-01-16', 91, 'NFS', 'A', 1949, 1, 100, 100, 5, 5),
  (1, 1, 32, '2025-02-20', 92, 'NFS', 'A', 1933, 1, 80, 80, 5, 4);
)SQL";

// Each test gets its own database, filled with the schema and kFixture, and its own provider.
// Members are built in declaration order and destroyed in reverse, so banco has to stay above dp:
// the database exists before the provider is created and outlives it.
class ListarLctoFisRetidoTotal : public ::testing::Test {
protected:
    nrwteste::TBancoTemporario banco{Schema::Ddl() + kFixture};
    // The provider's class sits in an unnamed namespace, so the test creates it by its registered
    // name and works through the base class: Params, Executar and Tabela.
    std::unique_ptr<TnDMPowerParam> dp = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisRetidoTotal");

    // As the simplified service book runs it, for January unless told.
    void Rodar(std::map<std::string, std::string> p = {}) {
        std::map<std::string, std::string> base = {
            {"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"},      {"pDataInicial", "01/01/2025"},
            {"pDataFinal", "31/01/2025"}, {"pEntrada", "1"},     {"pSaida", "1"},
            {"pListarISS", "1"},     {"pListarDadosPessoa", "1"}, {"pTipoTotal", "0"}};
        // The overrides replace single entries of the defaults, and the whole set is then written
        // again. A value changed by one run, such as pSaida "0", is therefore back at "1" in the
        // next run unless it is overridden again.
        for (const auto& [k, v] : p) base[k] = v;
        for (const auto& [k, v] : base) dp->Params()->Param(k)->SetValue(v);
        dp->Executar();
    }

    // Each row's columns joined by "|".
    std::vector<std::string> Linhas(const char* tabela, const std::vector<std::string>& colunas,
                                    const std::string& filtro = "") {
        TnClientDataSet* ds = dp->Tabela(tabela);
        // The filter is set on every call, and an empty one switches filtering off, so a filter
        // from an earlier listing cannot narrow this one.
        ds->SetFilter(filtro);
        ds->SetFiltered(!filtro.empty());
        std::vector<std::string> out;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            std::string l;
            // The separator depends on the text gathered so far, so the first column asked must
            // not be empty, or its "|" is lost. Later empty columns do keep theirs: a null
            // sub-series shows as "||".
            for (const auto& c : colunas) l += (l.empty() ? "" : "|") + ds->FieldByName(c)->AsString();
            out.push_back(l);
        }
        return out;
    }
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(ListarLctoFisRetidoTotal, ListsEachWithheldDocumentOfThePeriodWithItsColumns) {
    Rodar();
    const V doc = {"ORIGEM",     "ChaveLctoFis", "DataLctoFis",  "Cancelada",         "NumeroNF",
                   "NumeroNFFinal", "EspecieNF", "SerieNF",      "SubserieNF",        "CodigoPessoa",
                   "CodigoMunicOrigem", "SiglaEstadoOrigem", "CDMODELO", "CodigoCFOP", "FINALIDADE"};
    // Entries come before exits because the provider runs one statement per origin, in that order.
    // Exit 20 has CFOPs 6933 and 5933 and shows the smaller; exits 21 and 22 have none, so the
    // CFOP is empty and the finality 0. Exit 24 is missing because its ISS value is 0, and 23 and
    // 32 because they are posted in February.
    EXPECT_EQ(Linhas("cdsDocFiscal", doc),
              (V{"C|30|15/01/2025|0|90|90|NFS|A||1|3550308|SP||1933|0",
                 "C|31|16/01/2025|0|91|91|NFS|A||1|3550308|SP||1949|3",
                 "D|20|10/01/2025|0|7|9|NFS|1|A|2|4314902|RS||5933|0",
                 "D|21|11/01/2025|1|10|10|NFS|1||2|4314902|RS|||0",
                 "D|22|12/01/2025|0|11|11|NFS|1||2|4314902|RS|98||0"}));
    EXPECT_EQ(Linhas("cdsImposto", {"ORIGEM", "ChaveLctoFis", "DataLctoFis", "TipoImposto", "BaseImpostoRet",
                                    "ValorImpostoRet"}),
              (V{"C|30|15/01/2025|2|300|15", "C|31|16/01/2025|2|100|5", "D|20|10/01/2025|2|1000|50",
                 "D|21|11/01/2025|2|100|5", "D|22|12/01/2025|2|500|10"}));
    // The book's own filters of the exits and of the entries.
    const std::string filtro[] = {"ORIGEM = " + Nutil::ValorParaFiltro(rtl::Variant("D")) +
                                      " and CANCELADA = 0  and CDMODELO <>  98 ",
                                  "ORIGEM = " + Nutil::ValorParaFiltro(rtl::Variant("C")) +
                                      " and CANCELADA = 0  and FINALIDADE <> 3 "};
    // Of exits 20, 21 and 22, the filter drops 21 as cancelled and 22 for model 98. Exit 20 has a
    // null model, which the provider turns into "" so that the "<>" comparison keeps it.
    EXPECT_EQ(Linhas("cdsDocFiscal", {"ChaveLctoFis"}, filtro[0]), V{"20"});
    // Entry 31 goes because its CFOP 1949 has finality 3; entry 30, under 1933 with finality 0,
    // stays.
    EXPECT_EQ(Linhas("cdsDocFiscal", {"ChaveLctoFis"}, filtro[1]), V{"30"});
    // The places and persons the documents name, found by their indexes.
    TnClientDataSet* mun = dp->Tabela("cdsMunicipio");
    mun->SetIndexFieldNames("SIGLAESTADO;CODIGOMUNIC");
    // Code 3550308 exists in both SP and SC. The provider reads the register by code alone and
    // then matches the state, so the SC namesake must not appear.
    EXPECT_EQ(Linhas("cdsMunicipio", {"SIGLAESTADO", "CODIGOMUNIC", "NOMEMUNIC"}),
              (V{"RS|4314902|Porto Alegre", "SP|3550308|São Paulo"}));
    // Person 3 is in the register, but no document names it, so it is not listed.
    EXPECT_EQ(Linhas("cdsPessoa", {"CODIGOPESSOA", "NOMEPESSOA", "INSCRFEDERAL"}),
              (V{"1|Prestador Paulista|11.111.111/0001-11", "2|Tomador Gaúcho|22.222.222/0001-22"}));
}

TEST_F(ListarLctoFisRetidoTotal, ListsTheOriginsPeriodAndTaxAsked) {
    struct Caso {
        const char* nome;
        std::map<std::string, std::string> params;
        V docs;
        std::size_t pessoas;
    };
    // Entries name only person 1 and exits only person 2, hence one person for a single origin and
    // two for both. In February, entry 32 of the 20th still precedes exit 23 of the 3rd, as origin
    // comes before date.
    const Caso casos[] = {
        {"entries", {{"pSaida", "0"}}, {"C30", "C31"}, 1},
        {"exits", {{"pEntrada", "0"}}, {"D20", "D21", "D22"}, 1},
        {"february", {{"pDataInicial", "01/02/2025"}, {"pDataFinal", "28/02/2025"}}, {"C32", "D23"}, 2},
        {"no ISS", {{"pListarISS", "0"}}, {}, 0},
        {"no persons", {{"pListarDadosPessoa", "0"}}, {"C30", "C31", "D20", "D21", "D22"}, 0},
        {"other establishment", {{"pCodigoEstab", "2"}}, {}, 0},
    };
    // All cases share one provider, so the empty results also show that a run clears the rows of
    // the one before: "no ISS" follows a run that listed two documents.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Rodar(c.params);
        V docs;
        for (std::string l : Linhas("cdsDocFiscal", {"ORIGEM", "ChaveLctoFis"})) {
            // Turns "C|30" into "C30", the form the cases use; the loop takes each row by value so
            // that it can be edited here.
            std::erase(l, '|');
            docs.push_back(l);
        }
        EXPECT_EQ(docs, c.docs);
        // Each withheld row yields one document and one tax line, so the two tables must have
        // equal counts.
        EXPECT_EQ(static_cast<std::size_t>(dp->Tabela("cdsImposto")->RecordCount()), c.docs.size());
        // Checked apart from the documents because "no persons" empties only this table while its
        // five documents remain.
        EXPECT_EQ(static_cast<std::size_t>(dp->Tabela("cdsPessoa")->RecordCount()), c.pessoas);
    }
}
