/*
 * Exercises the person register on temporary databases: who is current, which columns can be read
 * and how long a row is kept. Nome searches through the shared control and Imprimir runs a body
 * inside a print. An UPDATE between two searches shows whether the second one went to the database
 * or was answered from the kept rows.
 */
#include "Nutilpessoa_u.h"

#include <gtest/gtest.h>

#include "Schema.h"
#include "TnrwDefinicao.h"
#include "TnrwReport.h"
#include "testing/BancoTemporario.h"

namespace {

// The name is put between quotes as it is, so it must contain no apostrophe.
std::string Pessoa(int codigo, const std::string& nome) {
    return "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO, CODIGOMUNIC, DDDFONE, NUMEROFONE) VALUES (" +
           std::to_string(codigo) + ", '" + nome + "', 'SP', 50308, '11', '5555-1234');";
}

std::string Nome(int codigo) {
    TnUtilPessoa& p = *Nutilpessoa_u::ControlePessoa();
    return p.EncontrarPessoaPorCodigo(codigo) ? p.GetValorCampo("NOMEPESSOA").AsString() : "(nenhuma)";
}

// The definition has no bands; the searches come from the body alone.
void Imprimir(const std::function<void()>& corpo) {
    TnrwReport rep(TnrwDefinicao::Ler(R"({"report": "frTeste", "bands": []})", "frTeste.report.json"));
    rep.Executar(corpo);
}

}  // namespace

TEST(ControlePessoa, TheFoundPersonIsTheCurrentOneAndOnlyItsRegisterColumnsAreRead) {
    nrwteste::TBancoTemporario banco{Schema::Ddl() + Pessoa(7, "Ana Souza")};
    TnUtilPessoa& p = *Nutilpessoa_u::ControlePessoa();
    EXPECT_EQ(&p, Nutilpessoa_u::ControlePessoa());
    ASSERT_TRUE(p.EncontrarPessoaPorCodigo(7));
    // The column name is matched without regard to case.
    EXPECT_EQ(p.GetValorCampo("NomePessoa").AsString(), "Ana Souza");
    EXPECT_EQ(p.GetValorCampo("DDDFONE").AsString(), "11");
    EXPECT_EQ(p.GetValorCampo("NUMEROFONE").AsString(), "5555-1234");
    EXPECT_EQ(p.GetValorCampo("CODIGOMUNIC").AsInteger(), 50308);
    // A known column that the row leaves NULL gives Null and raises no error.
    EXPECT_TRUE(p.GetValorCampo("EMAIL").IsNull());
    EXPECT_FALSE(p.EncontrarPessoaPorCodigo(8));
    // The failed search for 8 has also dropped person 7.
    EXPECT_TRUE(p.GetValorCampo("NOMEPESSOA").IsNull());
    // Names outside Colunas raise the error, even one that carries SQL text.
    for (const char* coluna : {"NOMEMUNIC", "NOMEPESSOA from PESSOA --", ""})
        EXPECT_EQ(nrwteste::MensagemDoErro([&] { p.GetValorCampo(coluna); }),
                  std::string("Campo '") + coluna + "' não existe no cadastro de pessoas");
}

// A print reads a person once; the next print, a run outside a print and a
// print on another database read the register anew.
TEST(ControlePessoa, APrintKeepsThePersonsItReadForItsOwnDatabaseOnly) {
    nrwteste::TBancoTemporario a{Schema::Ddl() + Pessoa(1, "Ana")};
    auto renomear = [&](const char* nome) { a.Sql("UPDATE PESSOA SET NOMEPESSOA = :n WHERE CODIGOPESSOA = 1", {nome}); };
    Imprimir([&] {
        EXPECT_EQ(Nome(1), "Ana");
        renomear("Ana Lima");
        // The old name proves that the row came from the kept ones.
        EXPECT_EQ(Nome(1), "Ana");
        {
            nrwteste::TBancoTemporario b{Schema::Ddl() + Pessoa(1, "Bruno")};
            EXPECT_EQ(Nome(1), "Bruno");
            EXPECT_EQ(Nome(2), "(nenhuma)");
        }
        // Makes the first database the default again. The search in the other one emptied the map,
        // so the new name is seen although the same print is still running.
        nDMConexao = &a.Modulo();
        EXPECT_EQ(Nome(1), "Ana Lima");
    });
    renomear("Ana Costa");
    EXPECT_EQ(Nome(1), "Ana Costa");
    renomear("Ana Reis");
    // Two renamings outside a print are both seen at once, as nothing is kept there.
    EXPECT_EQ(Nome(1), "Ana Reis");
    Imprimir([&] { EXPECT_EQ(Nome(1), "Ana Reis"); });
}
