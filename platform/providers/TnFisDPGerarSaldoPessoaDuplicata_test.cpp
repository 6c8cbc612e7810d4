// The provider of the trade bills of each person: opening balances, the
// sub-period's sums, the rows of instalments, payments and discounts in
// files of its own folder, and the report's check of those files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Nutilform.h"
#include "Schema.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "TnPastaDoModulo.h"
#include "testing/BancoTemporario.h"
#include "testing/DuplicatasTeste.h"

namespace {

namespace fs = std::filesystem;
using L = std::vector<std::string>;
using P = std::map<std::string, std::string>;

// %g keeps six significant digits and drops trailing zeros, so 95.0 reads "95" in the expected
// texts; an amount with more digits would come out rounded, so the bills here stay small.
std::string Num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

// Company 1. Receivable: person 3 (Ana) bill 12/A of 10/12/2024 (100 and
// 50), its first instalment paid on 20/12 (30 and a discount of 5) and on
// 28/12 (20), its second on 15/01 (45 and a discount of 5); bill 5/A of
// 10/01/2025 (40 and 60), the first paid on 20/01 with interest 2 and fine
// 1; bill 12/B of 02/01 (10). Person 23 bill 1/1 of title "02" on
// establishment 2, 05/01 (70), paid on 03/02. Person 9: bill 8 of
// 01/11/2024 (80), never paid. Payable: person 7 bill 299 of 01/12/2024
// (500, 100 paid on 15/12) and bill 300 of 12/01 (200, 150 paid and 10 of
// discount on 25/01); person 3 bill 77 of 03/01 (200).
class GerarSaldoPessoaDuplicata : public ::testing::Test {
protected:
    // Declared before dp, so it is destroyed after it: the provider never outlives the database
    // set up for the test.
    nrwteste::TBancoTemporario banco{Schema::Ddl()};
    // Held by pointer so that a test can destroy the provider midway and look at what is left on
    // disk.
    std::unique_ptr<TnDMPowerParam> dp;

    // Runs before each test, parameterised cases included, so every test starts with a new
    // provider that has no earlier runs to serve and no closing balances to carry.
    void SetUp() override {
        nrwteste::TDuplicatasTeste d(banco);
        d.Estab(1).Estab(2, "Filial", "RS");
        d.Pessoa(3, "Ana", "SP", 1, "São Paulo", "11.111.111/0001-11").Pessoa(23, "Bruno").Pessoa(9, "Davi");
        d.Pessoa(7, "Carla");
        // Posted before January, so its 150 counts only in the opening balance. Its first
        // instalment has two payments: a single join of instalments and payments would count the
        // 100 twice.
        const long long a = d.Duplicata("SAI", 1, 3, "12", "2024-12-10", "A");
        d.Parcela(a, 1, "2025-01-10", 100).Parcela(a, 2, "2025-02-10", 50);
        d.Pagamento(a, 1, "2024-12-20", 30, 5).Pagamento(a, 1, "2024-12-28", 20).Pagamento(a, 2, "2025-01-15", 45, 5);
        // The dates of these instalments fall after January, yet both are January movement: the
        // posting date of the bill, 10/01, decides.
        const long long b = d.Duplicata("SAI", 1, 3, "5", "2025-01-10", "A");
        // The last four numbers of a payment are principal, discount, interest and fine: 40, 0, 2
        // and 1 here.
        d.Parcela(b, 1, "2025-02-10", 40).Parcela(b, 2, "2025-03-10", 60).Pagamento(b, 1, "2025-01-20", 40, 0, 2, 1);
        d.Parcela(d.Duplicata("SAI", 1, 3, "12", "2025-01-02", "B"), 1, "2025-02-02", 10);
        // The only bill on establishment 2 and of title "02", so either filter alone singles out
        // person 23. It is paid in February, so January closes at 70 and February opens with it.
        const long long c = d.Duplicata("SAI", 2, 23, "1", "2025-01-05", "1", "02");
        d.Parcela(c, 1, "2025-02-05", 70).Pagamento(c, 1, "2025-02-03", 70);
        // With no movement in 2025, this person is listed only because the opening balance is not
        // 0.
        d.Parcela(d.Duplicata("SAI", 1, 9, "8", "2024-11-01"), 1, "2024-12-01", 80);
        // Opens January at 500 - 100 = 400, and gives no rows in January's files, as bill and
        // payment are both of December.
        const long long e = d.Duplicata("ENT", 1, 7, "299", "2024-12-01");
        d.Parcela(e, 1, "2024-12-31", 500).Pagamento(e, 1, "2024-12-15", 100);
        const long long f = d.Duplicata("ENT", 1, 7, "300", "2025-01-12");
        d.Parcela(f, 1, "2025-02-12", 200).Pagamento(f, 1, "2025-01-25", 150, 10);
        // Puts person 3 on the payable side too, so a run of both sides must add the two in one
        // row.
        d.Parcela(d.Duplicata("ENT", 1, 3, "77", "2025-01-03"), 1, "2025-02-03", 200);
        // The class sits in an anonymous namespace of its own source, so the test can reach it
        // only through the name it was registered under.
        dp = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarSaldoPessoaDuplicata");
    }

    // As the ledger runs it: January, receivable, the whole company.
    static P Ledger() {
        // The fixed parameters must all be given: an empty value is refused just as an unserved
        // one is.
        return {{"pTipoAgruparData", "2"},       {"pDetalharParcela", "1"},
                {"pListarMovimento", "1"},       {"pListarSaldoAnterior", "1"},
                {"pRelacionarEstab", "0"},       {"pTotalizarEstab", "0"},
                {"pListarProvisao", "0"},        {"pListarSomenteParcelasPendente", "0"},
                {"pListarParcelaPorTipo", "1"},  {"pLevarTotalParcela", "1"},
                {"pListarAcrescimosDescontoParcela", "1"}, {"pCodigoEmpresa", "1"},
                {"pCodigoEstab", ""},            {"pTipoMovimento", "2"},
                {"pCodigoPessoa", ""},           {"pTituloCredito", ""},
                {"pDataInicial", "01/01/2025"},  {"pDataFinal", "31/01/2025"}};
    }
    void Rodar(const P& p = {}) {
        // The base is built anew on each call, so a value changed for one run does not linger in
        // the next; the provider itself does keep its earlier runs.
        P base = Ledger();
        for (const auto& [k, v] : p) base[k] = v;
        for (const auto& [k, v] : base) dp->Params()->Param(k)->SetValue(v);
        dp->Executar();
    }
    // "person name registration | opening | total paid fee interest fine discount"
    L Pessoas() const {
        L out;
        TnClientDataSet* t = dp->Tabela("nClientDataSetDuplicata");
        // Rows are taken in dataset order, so comparing the lists also checks the order by person.
        for (t->First(); !t->Eof(); t->Next()) {
            std::string s = t->FieldByName("CodigoPessoa")->AsString() + " " + t->FieldByName("NomePessoa")->AsString();
            const std::string i = t->FieldByName("InscrFederalPessoa")->AsString();
            s += (i.empty() ? "" : " " + i) + " | " + Num(t->FieldByName("SANSALDO")->AsFloat()) + " |";
            for (const char* c : {"MOVValorTotal", "MOVValorPago", "MOVValorTarifa", "MOVValorJuros", "MOVValorMulta",
                                  "MOVValorDesconto"})
                s += " " + Num(t->FieldByName(c)->AsFloat());
            out.push_back(s);
        }
        return out;
    }
    std::vector<std::string> Arquivos() const {
        std::vector<std::string> out;
        TnClientDataSet* r = dp->Tabela("cdsRangePessoa");
        for (r->First(); !r->Eof(); r->Next()) out.push_back(r->FieldByName("FilePath")->AsString());
        return out;
    }
    // Every row of the range files, as the ledger loads them: "person estab
    // number/serie TIPO value payment-date posting-date".
    L Linhas() const {
        L out;
        TnClientDataSet* faixa = dp->Tabela("cdsRangePessoa");
        TnClientDataSet* t = dp->Tabela("nClientDataSetParcela");
        // Uses the provider's own instalment table, which each run publishes empty, as the place
        // to load the files; afterwards it still holds loaded rows until the next run empties it.
        for (faixa->First(); !faixa->Eof(); faixa->Next()) {
            Nutildb::CarregarArquivoDoModulo(*dp, *t, faixa->FieldByName("FilePath")->AsString());
            for (t->First(); !t->Eof(); t->Next()) {
                // Null on the rows of TIPO 1, which are instalments and not payments; shown as
                // "-".
                const TField* pg = t->FieldByName("DATAPGTO");
                out.push_back(t->FieldByName("CODIGOPESSOA")->AsString() + " " + t->FieldByName("CODIGOESTAB")->AsString() +
                              " " + rtl::Trim(t->FieldByName("NUMERODUPLICATA")->AsString()) + "/" +
                              t->FieldByName("SERIEDUPLICATA")->AsString() + " " + t->FieldByName("TIPO")->AsString() +
                              " " + Num(t->FieldByName("VALOR")->AsFloat()) + " " +
                              (pg->IsNull() ? "-" : rtl::DateToStr(pg->AsDateTime())) + " " +
                              rtl::DateToStr(t->FieldByName("DATALCTOFIS")->AsDateTime()));
            }
        }
        return out;
    }
};

// Person 3's opening balance counts the two payments of one instalment once
// each (150 - 35 - 20), person 9 has only an opening balance.
TEST_F(GerarSaldoPessoaDuplicata, BalancesSumsAndRowsOfTheCustomers) {
    Rodar();
    // Ana's total is 40 + 60 + 10 = 110 and her paid sum 45 + 40 = 85. Interest and fine have
    // their own columns and stay out of the balance, which closes at 95 + 110 - 85 - 5 = 115.
    EXPECT_EQ(Pessoas(), (L{"3 Ana 11.111.111/0001-11 | 95 | 110 85 0 2 1 5", "9 Davi | 80 | 0 0 0 0 0 0",
                            "23 Bruno | 0 | 70 0 0 0 0 0"}));
    // Bill 5 comes before bill 12 because numbers are stored right-aligned, so that text order
    // follows numeric order. Bill 12/A shows only its January payment, split into a row for the 45
    // and one for the discount of 5, since its instalments were posted in December.
    EXPECT_EQ(Linhas(), (L{"3 1 5/A 1 40 - 10/01/2025", "3 1 5/A 1 60 - 10/01/2025", "3 1 5/A 2 40 20/01/2025 10/01/2025",
                           "3 1 12/A 2 45 15/01/2025 10/12/2024", "3 1 12/A 3 5 15/01/2025 10/12/2024",
                           "3 1 12/B 1 10 - 02/01/2025", "23 2 1/1 1 70 - 05/01/2025"}));
    TnClientDataSet* r = dp->Tabela("cdsRangePessoa");
    r->First();
    // The range runs from the first to the last person with rows in the file. Person 9 lies within
    // it but has none, having only an opening balance.
    EXPECT_EQ(r->FieldByName("CodigoPessoaIni")->AsInteger(), 3);
    EXPECT_EQ(r->FieldByName("CodigoPessoaFin")->AsInteger(), 23);
}

struct TCaso {
    // Becomes the suffix of the test's name, so it must be unique among the cases and made of
    // letters and digits only.
    const char* nome;
    P params;
    L pessoas;
};

class SaldoPessoaDuplicataFiltro : public GerarSaldoPessoaDuplicata, public ::testing::WithParamInterface<TCaso> {};

TEST_P(SaldoPessoaDuplicataFiltro, ListOnlyWhatIsAsked) {
    Rodar(GetParam().params);
    EXPECT_EQ(Pessoas(), GetParam().pessoas);
}

// Each case changes the January receivable run only where stated. "9;20-30" mixes a single person
// with an interval and so leaves out person 3. On both sides Ana's total is 110 + 200 = 310.
// February runs here on a new provider, so its openings come from the direct sums: for Ana,
// instalments of 260 less 145 paid or discounted give 115.
INSTANTIATE_TEST_SUITE_P(
    Casos, SaldoPessoaDuplicataFiltro,
    ::testing::Values(
        TCaso{"Estab1", {{"pCodigoEstab", "1"}}, {"3 Ana 11.111.111/0001-11 | 95 | 110 85 0 2 1 5", "9 Davi | 80 | 0 0 0 0 0 0"}},
        TCaso{"Estab2", {{"pCodigoEstab", "2"}, {"pTotalizarEstab", "1"}}, {"23 Bruno | 0 | 70 0 0 0 0 0"}},
        TCaso{"Pessoas", {{"pCodigoPessoa", "9;20-30"}}, {"9 Davi | 80 | 0 0 0 0 0 0", "23 Bruno | 0 | 70 0 0 0 0 0"}},
        TCaso{"Titulo", {{"pTituloCredito", "02"}}, {"23 Bruno | 0 | 70 0 0 0 0 0"}},
        TCaso{"Fornecedores", {{"pTipoMovimento", "1"}}, {"3 Ana 11.111.111/0001-11 | 0 | 200 0 0 0 0 0", "7 Carla | 400 | 200 150 0 0 0 10"}},
        TCaso{"OsDoisLados",
              {{"pTipoMovimento", "0"}},
              {"3 Ana 11.111.111/0001-11 | 95 | 310 85 0 2 1 5", "7 Carla | 400 | 200 150 0 0 0 10", "9 Davi | 80 | 0 0 0 0 0 0",
               "23 Bruno | 0 | 70 0 0 0 0 0"}},
        TCaso{"Fevereiro",
              {{"pDataInicial", "01/02/2025"}, {"pDataFinal", "28/02/2025"}},
              {"3 Ana 11.111.111/0001-11 | 115 | 0 0 0 0 0 0", "9 Davi | 80 | 0 0 0 0 0 0", "23 Bruno | 70 | 0 70 0 0 0 0"}},
        TCaso{"SemNinguem", {{"pDataInicial", "01/01/2024"}, {"pDataFinal", "31/01/2024"}}, {}}),
    [](const auto& i) { return std::string(i.param.nome); });

// The files have no column for the side, so the rows are told apart by bill. The side orders rows
// only after person, number and series: payable bill 77 follows receivable 12/B by its number.
TEST_F(GerarSaldoPessoaDuplicata, BothSidesKeepEachSidesRows) {
    Rodar({{"pTipoMovimento", "0"}, {"pCodigoPessoa", "3-7"}});
    EXPECT_EQ(Linhas(), (L{"3 1 5/A 1 40 - 10/01/2025", "3 1 5/A 1 60 - 10/01/2025", "3 1 5/A 2 40 20/01/2025 10/01/2025",
                           "3 1 12/A 2 45 15/01/2025 10/12/2024", "3 1 12/A 3 5 15/01/2025 10/12/2024",
                           "3 1 12/B 1 10 - 02/01/2025", "3 1 77/1 1 200 - 03/01/2025", "7 1 300/1 1 200 - 12/01/2025",
                           "7 1 300/1 2 150 25/01/2025 12/01/2025", "7 1 300/1 3 10 25/01/2025 12/01/2025"}));
}

// The next sub-period opens with the last one's closing balances, as the
// direct sums give them; a sub-period run before, also of another
// selection, gives the same rows from the same files.
TEST_F(GerarSaldoPessoaDuplicata, ReRunsCarryTheBalancesAndServeTheFiles) {
    Rodar();
    // Paths and rows are copied out here because the next run replaces the contents of the
    // provider's tables.
    const std::vector<std::string> janeiro = Arquivos();
    const L pessoasJaneiro = Pessoas(), linhasJaneiro = Linhas();
    const auto fevereiro = [&] {
        // 01/02 is the day after the last run's end and the selection is the same, so the openings
        // are January's closing balances. Davi's 80 is carried too, though he had no movement.
        Rodar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "28/02/2025"}});
        EXPECT_EQ(Pessoas(), (L{"3 Ana 11.111.111/0001-11 | 115 | 0 0 0 0 0 0", "9 Davi | 80 | 0 0 0 0 0 0",
                                "23 Bruno | 70 | 0 70 0 0 0 0"}));
        EXPECT_EQ(Linhas(), (L{"23 2 1/1 2 70 03/02/2025 05/01/2025"}));
        return Arquivos();
    };
    const std::vector<std::string> arquivosFevereiro = fevereiro();
    // A later run must not remove the files of an earlier one, or that one could not be served
    // again.
    for (const auto& a : janeiro) EXPECT_TRUE(fs::exists(a)) << a;
    Rodar();
    // Equal paths show the run was served and not made again: each generation takes a new number
    // in its file names, so a second one would have given other paths.
    EXPECT_EQ(Arquivos(), janeiro);
    EXPECT_EQ(Pessoas(), pessoasJaneiro);
    EXPECT_EQ(Linhas(), linhasJaneiro);
    EXPECT_EQ(fevereiro(), arquivosFevereiro);
    // The side is part of the selection's key, so this payable January is kept apart from the
    // receivable one and does not displace it.
    Rodar({{"pTipoMovimento", "1"}});
    Rodar();
    EXPECT_EQ(Arquivos(), janeiro);
    EXPECT_EQ(Linhas(), linhasJaneiro);
}

TEST_F(GerarSaldoPessoaDuplicata, RangeFilesLiveInItsOwnFolderAndGoWithIt) {
    Rodar();
    const std::vector<std::string> arquivos = Arquivos();
    // Stops the test here if there is no file, as the next line reads the first element.
    ASSERT_EQ(arquivos.size(), 1u);
    const fs::path pasta = fs::path(arquivos[0]).parent_path();
    // Paths are compared as text, so the temporary directory is resolved first in case it is
    // reached through a link.
    EXPECT_EQ(pasta.parent_path(), fs::canonical(fs::temp_directory_path()));
    EXPECT_TRUE(dp->ArquivoProprio(arquivos[0]));
    dp.reset();
    EXPECT_FALSE(fs::exists(pasta));
}

TEST_F(GerarSaldoPessoaDuplicata, AFailingRunLeavesNoFileAndTheFolderStillGoes) {
    // A good run comes first so that there is a file to lose: the failing run clears the whole
    // folder, the files of earlier runs included, and forgets those runs so that none is served
    // without its files.
    Rodar();
    const std::vector<std::string> arquivos = Arquivos();
    const fs::path pasta = fs::path(arquivos.at(0)).parent_path();
    EXPECT_THROW(Rodar({{"pTipoMovimento", "3"}}), rtl::Exception);
    EXPECT_FALSE(fs::exists(arquivos[0]));
    // The ranges are published empty as well, so the report is not left with paths to removed
    // files.
    EXPECT_TRUE(Arquivos().empty());
    dp.reset();
    EXPECT_FALSE(fs::exists(pasta));
}

// A file elsewhere, one of its own removed, a link out of its folder: the
// report's load ends naming the file.
TEST_F(GerarSaldoPessoaDuplicata, TheReportLoadsOnlyFilesTheProviderWrote) {
    Rodar();
    const std::string proprio = Arquivos().at(0);
    TnPastaDoModulo outra;
    const std::string fora = outra.Arquivo("faixa-1-1.json");
    // The content is a valid range file, so only its place can be the reason for the refusal.
    fs::copy_file(proprio, fora);
    // Starts in the provider's folder and climbs out with "..", reaching the same outside file;
    // this works because both folders share one parent. A check that only compared the start of
    // the path would let it through.
    const std::string vizinho = (fs::path(proprio).parent_path() / ".." / fs::path(fora).parent_path().filename() /
                                 "faixa-1-1.json").string();
    TnClientDataSet t;
    for (const std::string& caminho : {fora, vizinho}) {
        try {
            Nutildb::CarregarArquivoDoModulo(*dp, t, caminho);
            ADD_FAILURE() << caminho;
        } catch (const rtl::Exception& e) {
            // The message quotes the path as it was given, not a resolved form, hence the same
            // text with each path.
            EXPECT_EQ(e.Message(), "O arquivo \"" + caminho +
                                       "\" não foi gravado pelo provedor TnFisDPGerarSaldoPessoaDuplicata ou não existe mais.");
        }
    }
    // The link takes the very name the provider wrote, so the name alone must not be enough.
    fs::remove(proprio);
    fs::create_symlink(fora, proprio);
    EXPECT_THROW(Nutildb::CarregarArquivoDoModulo(*dp, t, proprio), rtl::Exception);
    // Removes the link and not the file it points to; what remains is a path once written with
    // nothing behind it.
    fs::remove(proprio);
    EXPECT_THROW(Nutildb::CarregarArquivoDoModulo(*dp, t, proprio), rtl::Exception);
}

TEST(PastaDoModulo, NamesOnlyFilesInsideIt) {
    TnPastaDoModulo p;
    // A name must be a plain file name: empty, dot names and names with a separator are refused
    // before any path is made.
    for (const char* nome : {"", "..", ".", "a/b", "../x"}) EXPECT_THROW(p.Arquivo(nome), rtl::Exception) << nome;
    const std::string a = p.Arquivo("a.json");
    EXPECT_FALSE(p.Escreveu(a));  // named, not written yet
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // next check.
    std::ofstream(a) << "{}";
    EXPECT_TRUE(p.Escreveu(a));
    // Being in the folder is not enough: this name was never asked of Arquivo, so the file does
    // not count as the module's.
    std::ofstream((p.Caminho() / "b.json").string()) << "{}";
    EXPECT_FALSE(p.Escreveu((p.Caminho() / "b.json").string()));
}

struct TRecusa {
    // Also names the test, so a parameter can appear in only one case.
    const char* parametro;
    const char* valor;
    // Without the class name, which the test puts in front.
    std::string mensagem;
};

class SaldoPessoaDuplicataRecusa : public GerarSaldoPessoaDuplicata, public ::testing::WithParamInterface<TRecusa> {};

TEST_P(SaldoPessoaDuplicataRecusa, NameTheParameter) {
    try {
        // Only one parameter departs from a run that is served, so the refusal must be due to it.
        Rodar({{GetParam().parametro, GetParam().valor}});
        ADD_FAILURE();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "TnFisDPGerarSaldoPessoaDuplicata: " + GetParam().mensagem);
    }
}

// pDataFinal 31/12/2024 is a valid date in itself and fails only against the default start of
// 01/01/2025. For the fixed parameters the message lists the accepted values, so serving a further
// form changes the texts expected here.
INSTANTIATE_TEST_SUITE_P(
    Casos, SaldoPessoaDuplicataRecusa,
    ::testing::Values(TRecusa{"pListarProvisao", "1", "pListarProvisao '1' não é servido (somente '0')"},
                      TRecusa{"pTotalizarEstab", "2", "pTotalizarEstab '2' não é servido (somente '0' ou '1')"},
                      TRecusa{"pTipoAgruparData", "", "pTipoAgruparData '' não é servido (somente '2')"},
                      TRecusa{"pTipoMovimento", "3",
                              "pTipoMovimento '3' deve ser 0 (os dois lados), 1 (a pagar) ou 2 (a receber)"},
                      TRecusa{"pCodigoEstab", "x", "pCodigoEstab inválido: 'x'"},
                      TRecusa{"pDataFinal", "31/12/2024", "pDataInicial posterior a pDataFinal"}),
    [](const auto& i) { return std::string(i.param.parametro); });

}  // namespace
