// The ledger of trade bills by person: how the provider's rows fold into
// movements (a bill told by number, serie and person), a file the provider
// did not write, the columns and captions of customers, suppliers and both
// sides, negative balances and their marks, the totals block of both
// models, the balance carried to the next page, the persons with only an
// opening balance, one ledger for each company, the start of activity, and
// the sheet limit inside the run with movement in its last sub-period.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DuplicatasTeste.h"
#include "LivroTeste.h"
#include "NrwTestHost.h"
#include "Nutilform.h"
#include "TnDMPowerParam.h"
#include "TnPastaDoModulo.h"

using nrwteste::TResultado;
using rtl::Variant;

namespace {

const char* const kProvedor = "TnFisDPGerarSaldoPessoaDuplicata";
const std::vector<std::string> kLinha = {"etiData", "etiHistorico", "etiDebito", "etiCredito", "etiSaldo"};

// The provider's rows as the test gives them: its persons and one file of
// instalment rows, written in its own folder unless told otherwise.
struct TDadosDuplo {
    std::vector<std::vector<Variant>> pessoas;  // CODIGOPESSOA, NOMEPESSOA, SANSALDO
    std::vector<std::vector<Variant>> parcelas;
    std::string arquivoAlheio;  // a path handed over in place of its own file
};
TDadosDuplo gDados;

class TProvedorDuplo : public TnDMPowerParam {
public:
    explicit TProvedorDuplo(rtl::TComponent* o) : TnDMPowerParam(o) {
        for (const char* n : {"cdsRangePessoa", "nClientDataSetDuplicata", "nClientDataSetParcela"})
            (new TnClientDataSet(this))->SetName(n);
    }
    bool ArquivoProprio(const std::string& caminho) const override { return FPasta.Escreveu(caminho); }
    void Executar() override {
        using F = TFieldType;
        std::vector<std::vector<Variant>> pessoas;
        for (const auto& p : gDados.pessoas) {
            std::vector<Variant> l = {p[0], p[1], Variant(std::string()), p[2]};
            for (int i = 0; i < 6; ++i) l.push_back(Variant(0.0));
            pessoas.push_back(l);
        }
        Tabela("nClientDataSetDuplicata")
            ->Carregar({{"CODIGOPESSOA", F::ftInteger, 0}, {"NOMEPESSOA", F::ftString, 100},
                        {"INSCRFEDERALPESSOA", F::ftString, 20}, {"SANSALDO", F::ftFloat, 0},
                        {"MOVValorTotal", F::ftFloat, 0}, {"MOVValorPago", F::ftFloat, 0},
                        {"MOVValorTarifa", F::ftFloat, 0}, {"MOVValorJuros", F::ftFloat, 0},
                        {"MOVValorMulta", F::ftFloat, 0}, {"MOVValorDesconto", F::ftFloat, 0}},
                       pessoas);
        TnClientDataSet arquivo;
        arquivo.Carregar({{"CODIGOPESSOA", F::ftInteger, 0}, {"CODIGOESTAB", F::ftInteger, 0},
                          {"NUMERODUPLICATA", F::ftString, 25}, {"SERIEDUPLICATA", F::ftString, 5},
                          {"TIPO", F::ftInteger, 0}, {"DATAPGTO", F::ftDate, 0}, {"DATALCTOFIS", F::ftDate, 0},
                          {"VALOR", F::ftFloat, 0}},
                         gDados.parcelas);
        std::string caminho = gDados.arquivoAlheio.empty() ? FPasta.Arquivo("faixa.json") : gDados.arquivoAlheio;
        arquivo.SaveToFile(caminho);
        Tabela("cdsRangePessoa")
            ->Carregar({{"CodigoPessoaIni", F::ftInteger, 0}, {"CodigoPessoaFin", F::ftInteger, 0},
                        {"FilePath", F::ftString, 1024}},
                       {{Variant(1LL), Variant(99LL), Variant(caminho)}});
    }

private:
    TnPastaDoModulo FPasta;
};

// While it lives the ledger gets the test's provider.
class TComDuplo {
public:
    TComDuplo() : FOriginal(Nutilform::FabricaRegistrada(kProvedor)) {
        Nutilform::RegistrarClasse(kProvedor, [](rtl::TComponent* o) { return new TProvedorDuplo(o); });
    }
    ~TComDuplo() {
        Nutilform::RegistrarClasse(kProvedor, FOriginal);
        gDados = {};
    }

private:
    Nutilform::TFabrica FOriginal;
};

std::vector<Variant> Linha(int pessoa, const std::string& numero, const std::string& serie, int tipo,
                           const std::string& pgto, const std::string& lcto, double valor) {
    auto data = [](const std::string& d) { return d.empty() ? Variant() : Variant::FromDate(rtl::StrToDate(d)); };
    return {Variant(static_cast<long long>(pessoa)), Variant(1LL), Variant(std::string(25 - numero.size(), ' ') + numero),
            Variant(serie), Variant(static_cast<long long>(tipo)), data(pgto), data(lcto), Variant(valor)};
}

class RazaoDuplicatas : public ::testing::Test {
protected:
    nrwteste::THostTeste host{"frPartyLedger"};
    nrwteste::TDuplicatasTeste f{host.Banco()};

    TResultado Rodar(const std::string& inicio, const std::string& fim, nrwteste::TParams extra = {},
                     const std::string& estabs = "1", const std::string& empresas = "1") {
        nrwteste::TParams p = {{"pDataInicial", inicio}, {"pDataFinal", fim}, {"pTipoPessoa", "2"}};
        p.insert(p.end(), extra.begin(), extra.end());
        auto r = host.Executar(p, empresas, estabs);
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        return r;
    }
    // A receivable bill of one instalment posted on the day, of person 1.
    long long Conta(const std::string& numero, const std::string& dia, double valor, int pessoa = 1,
                    const std::string& lado = "SAI", int estab = 1) {
        const long long k = f.Duplicata(lado, estab, pessoa, numero, dia);
        f.Parcela(k, 1, dia, valor);
        return k;
    }
    static std::vector<std::string> Totais(const TResultado& r) { return r.Textos(12, {"etiTotal", "etiSaldoTotal"}); }
};

// Consecutive rows of one bill and kind fold into one movement: its
// instalments at the posting date, its payments at the last one; a row of
// another kind between them splits it; each discount is its own; a bill is
// told by number, serie and person, so "12" of person 3 and "1" of person
// 23, or 5/A and 5/B, never merge; kinds other than 1 to 3 are left out.
TEST_F(RazaoDuplicatas, TheProvidersRowsFoldIntoMovements) {
    f.Estab(1);
    TComDuplo duplo;
    gDados.pessoas = {{Variant(3LL), Variant(std::string("Três")), Variant(0.0)},
                      {Variant(23LL), Variant(std::string("Vinte e Três")), Variant(0.0)},
                      {Variant(30LL), Variant(std::string("Trinta")), Variant(0.0)}};
    gDados.parcelas = {
        Linha(3, "5", "A", 1, "", "02/01/2025", 10),          Linha(3, "5", "A", 1, "", "02/01/2025", 20),
        Linha(3, "5", "A", 1, "", "02/01/2025", 30),          Linha(3, "5", "B", 1, "", "02/01/2025", 5),
        Linha(3, "5", "B", 2, "05/01/2025", "02/01/2025", 1), Linha(3, "5", "B", 2, "20/01/2025", "02/01/2025", 2),
        Linha(3, "5", "B", 3, "20/01/2025", "02/01/2025", 0.5), Linha(3, "5", "B", 4, "21/01/2025", "02/01/2025", 9),
        Linha(3, "12", "", 1, "", "03/01/2025", 7),           Linha(23, "1", "", 1, "", "03/01/2025", 8),
        Linha(30, "8", "", 1, "03/01/2025", "03/01/2025", 4), Linha(30, "8", "", 2, "04/01/2025", "03/01/2025", 1),
        Linha(30, "8", "", 1, "06/01/2025", "03/01/2025", 6),
    };
    const auto r = Rodar("01/01/2025", "31/01/2025");
    EXPECT_EQ(r.Textos(11, kLinha),
              (std::vector<std::string>{
                  "|Saldo Anterior em 31/12/2024|0,00||0,00",
                  "02/01/2025|Duplicata a Receber ref. 5/A|60,00||60,00",
                  "02/01/2025|Duplicata a Receber ref. 5/B|5,00||65,00",
                  "03/01/2025|Duplicata a Receber ref. 12|7,00||72,00",
                  "20/01/2025|Recebimento Duplicata ref. 5/B||3,00|69,00",
                  "20/01/2025|Desconto Concedido Duplicata ref. 5/B||0,50|68,50",
                  "|Saldo Anterior em 31/12/2024|0,00||0,00",
                  "03/01/2025|Duplicata a Receber ref. 1|8,00||8,00",
                  "|Saldo Anterior em 31/12/2024|0,00||0,00",
                  "03/01/2025|Duplicata a Receber ref. 8|4,00||4,00",
                  "03/01/2025|Duplicata a Receber ref. 8|6,00||10,00",
                  "04/01/2025|Recebimento Duplicata ref. 8||1,00|9,00",
              }));
    EXPECT_EQ(Totais(r)[2], "(+) Duplicatas a Receber|90,00");
}

// A path the provider did not write in its own folder is not read: the
// run ends naming it.
TEST_F(RazaoDuplicatas, AFileThatIsNotTheProvidersEndsTheRun) {
    f.Estab(1);
    TComDuplo duplo;
    const std::string alheio = (std::filesystem::temp_directory_path() / "nrw-razao-alheio.json").string();
    gDados.arquivoAlheio = alheio;
    const auto r = host.Executar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}}, "1", "1");
    std::filesystem::remove(alheio);
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "O arquivo \"" + alheio +
                            "\" não foi gravado pelo provedor TProvedorDuplo ou não existe mais.");
}

// Customers: the bill in the debit, receipts and discounts in the credit;
// suppliers: the columns swapped, the balance moving the same way; both
// sides (0): the customers' columns with the suppliers' words.
TEST_F(RazaoDuplicatas, ColumnsAndCaptionsOfEachKindOfPerson) {
    f.Estab(1).Pessoa(1, "Pessoa Um");
    f.Pagamento(Conta("10", "2025-01-05", 100), 1, "2025-01-10", 40, 5);
    f.Pagamento(Conta("20", "2025-01-06", 70, 1, "ENT"), 1, "2025-01-12", 30);
    struct TCaso {
        std::string tipo, pessoa;
        std::vector<std::string> linhas, totais;
    };
    const std::vector<TCaso> casos = {
        {"2", "Cliente: 1 - Pessoa Um",
         {"|Saldo Anterior em 31/12/2024|0,00||0,00", "05/01/2025|Duplicata a Receber ref. 10/1|100,00||100,00",
          "10/01/2025|Recebimento Duplicata ref. 10/1||40,00|60,00",
          "10/01/2025|Desconto Concedido Duplicata ref. 10/1||5,00|55,00"},
         {"Total do Período 01/01/2025 a 31/01/2025|", "(+) Saldo Anterior|0,00", "(+) Duplicatas a Receber|100,00",
          "(-) Recebimentos|40,00", "(-) Descontos Concedidos|5,00", "(=) Saldo Devedor|55,00"}},
        {"1", "Fornecedor: 1 - Pessoa Um",
         {"|Saldo Anterior em 31/12/2024||0,00|0,00", "06/01/2025|Duplicata a Pagar ref. 20/1||70,00|70,00",
          "12/01/2025|Pagamento Duplicata ref. 20/1|30,00||40,00"},
         {"Total do Período 01/01/2025 a 31/01/2025|", "(+) Saldo Anterior|0,00", "(+) Duplicatas a Pagar|70,00",
          "(-) Pagamentos |30,00", "(-) Descontos Obtidos|0,00", "(=) Saldo Devedor|40,00"}},
        {"0", "Fornecedor: 1 - Pessoa Um",
         {"|Saldo Anterior em 31/12/2024||0,00|0,00", "05/01/2025|Duplicata a Pagar ref. 10/1|100,00||100,00",
          "06/01/2025|Duplicata a Pagar ref. 20/1|70,00||170,00", "10/01/2025|Pagamento Duplicata ref. 10/1||40,00|130,00",
          "10/01/2025|Desconto Obtido Duplicata ref. 10/1||5,00|125,00",
          "12/01/2025|Pagamento Duplicata ref. 20/1||30,00|95,00"},
         {"Total do Período 01/01/2025 a 31/01/2025|", "(+) Saldo Anterior|0,00", "(+) Duplicatas a Pagar|170,00",
          "(-) Pagamentos |70,00", "(-) Descontos Obtidos|5,00", "(=) Saldo Devedor|95,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const auto r = Rodar("01/01/2025", "31/01/2025", {{"pTipoPessoa", c.tipo}});
        EXPECT_EQ(r.Textos(10, {"etiPessoa", "etiInscrFederal"}),
                  std::vector<std::string>{c.pessoa + "|CNPJ: "});
        EXPECT_EQ(r.Textos(11, kLinha), c.linhas);
        EXPECT_EQ(Totais(r), c.totais);
        // One establishment chosen: no establishment column.
        const auto filiais = r.Textos(11, {"etiNumFilial"});
        EXPECT_EQ(std::count(filiais.begin(), filiais.end(), ""), static_cast<long>(filiais.size()));
        EXPECT_FALSE(r.Rep().LabelByName("etiFilial")->Visible);
    }
}

// A negative balance in parentheses with its closing mark; the opening's
// mark stays on its own line; the totals block of each model: the rule
// (model 0 twice) and the separator after every total line in model 1.
TEST_F(RazaoDuplicatas, NegativeBalancesAndTheTotalsBlockOfEachModel) {
    f.Estab(1).Pessoa(1, "Cliente Um");
    f.Pagamento(Conta("1", "2024-12-05", 100), 1, "2024-12-10", 150);
    Conta("2", "2025-01-05", 20);
    Conta("3", "2025-01-06", 40);
    for (const char* modelo : {"0", "1"}) {
        SCOPED_TRACE(modelo);
        const auto r = Rodar("01/01/2025", "31/01/2025", {{"pModelo", modelo}});
        EXPECT_EQ(r.Textos(11, {"etiDebito", "etiR1Debito", "etiSaldo", "etiR3"}),
                  (std::vector<std::string>{"(50,00|)|(50,00|)", "20,00||(30,00|)", "40,00||10,00|"}));
        EXPECT_EQ(r.Textos(12, {"etiSaldoTotal", "etiR3Total"})[1], "(50,00|)");
        EXPECT_EQ(Totais(r).back(), "(=) Saldo Devedor|10,00");
        auto bandas = r.NumerosDasBandas();
        bandas.erase(bandas.begin(), std::find(bandas.rbegin(), bandas.rend(), 11).base());
        bandas.erase(std::find(bandas.begin(), bandas.end(), 15), bandas.end());
        const std::vector<int> modelo0 = {16, 13, 13, 16, 12, 12, 12, 12, 12, 12};
        const std::vector<int> modelo1 = {16, 13, 16, 12, 16, 12, 16, 12, 16, 12, 16, 12, 16, 12, 16};
        EXPECT_EQ(bandas, std::string(modelo) == "0" ? modelo0 : modelo1);
    }
}

// A line that no longer fits opens the next page with the balance carried
// over, the balance before that line.
TEST_F(RazaoDuplicatas, TheBalanceCarriedToTheNextPage) {
    f.Estab(1);
    f.Duplicatas("SAI", 1, 90);
    const auto r = Rodar("01/01/2025", "31/01/2025");
    const auto linhas = r.Textos(11, {"etiHistorico", "etiSaldo"});
    const auto it = std::find_if(linhas.begin(), linhas.end(),
                                 [](const std::string& l) { return l.rfind("Saldo Transportado|", 0) == 0; });
    ASSERT_NE(it, linhas.end());
    ASSERT_NE(it, linhas.begin());
    EXPECT_EQ(it->substr(it->find('|')), (it - 1)->substr((it - 1)->find('|')));
    EXPECT_EQ(std::count_if(linhas.begin(), linhas.end(),
                            [](const std::string& l) { return l.rfind("Saldo Transportado|", 0) == 0; }),
              r.Textos(1, {"etiNumFolha"}).size() - 1);
    // It is the first line under the next page's column header.
    const auto bandas = r.NumerosDasBandas();
    const auto b = std::find(bandas.begin() + 1, bandas.end(), 1);
    ASSERT_NE(b, bandas.end());
    EXPECT_EQ(std::vector<int>(b, b + 4), (std::vector<int>{1, 8, 9, 11}));
}

// With pImprimirSemMovimento the persons with only an opening balance come
// first (header, opening, separator) and count in the opening of the
// totals; a person whose only movement is interest is never listed.
TEST_F(RazaoDuplicatas, ThePersonsWithOnlyAnOpeningBalance) {
    f.Estab(1).Pessoa(1, "Só Saldo").Pessoa(2, "Só Juros").Pessoa(3, "Com Movimento");
    Conta("1", "2024-12-05", 100, 1);
    f.Pagamento(Conta("2", "2024-12-06", 50, 2), 1, "2025-01-10", 0, 0, 3);
    Conta("3", "2025-01-07", 10, 3);
    for (const auto& [semMovimento, pessoas, anterior] :
         std::vector<std::tuple<std::string, std::vector<std::string>, std::string>>{
             {"0", {"Cliente: 3 - Com Movimento"}, "(+) Saldo Anterior|0,00"},
             {"1", {"Cliente: 1 - Só Saldo", "Cliente: 3 - Com Movimento"}, "(+) Saldo Anterior|100,00"}}) {
        SCOPED_TRACE(semMovimento);
        const auto r = Rodar("01/01/2025", "31/01/2025", {{"pImprimirSemMovimento", semMovimento}});
        EXPECT_EQ(r.Textos(10, {"etiPessoa"}), pessoas);
        EXPECT_EQ(Totais(r)[1], anterior);
    }
    // The persons asked for only.
    EXPECT_EQ(Rodar("01/01/2025", "31/01/2025", {{"pImprimirSemMovimento", "1"}, {"pCodigoPessoa", "1"}})
                  .Textos(10, {"etiPessoa"}),
              std::vector<std::string>{"Cliente: 1 - Só Saldo"});
    // Only balances in the sub-period: listed, no totals, no page without movement.
    const auto r = Rodar("01/02/2025", "28/02/2025", {{"pImprimirSemMovimento", "1"}});
    EXPECT_EQ(r.Textos(10, {"etiPessoa"}).size(), 3u);
    EXPECT_TRUE(Totais(r).empty());
    EXPECT_TRUE(r.Textos(15, {"EtiSemMovimento"}).empty());
}

// One ledger for each company: its first establishment's header, every
// establishment's bills (the provider asked for no establishment), the
// repeated company's rows out of the walk, the last company's too.
TEST_F(RazaoDuplicatas, OneLedgerForEachCompany) {
    nrwteste::TDuplicatasTeste g(host.Banco(), 20);
    f.Estab(1).Estab(2).Pessoa(1, "Cliente Um");
    g.Estab(1).Estab(2);
    host.Banco().Sql("UPDATE ESTAB SET INSCRFEDERAL = :i WHERE CODIGOEMPRESA = :e AND CODIGOESTAB = :s",
                     {std::string("11111111000111"), 1, 1});
    host.Banco().Sql("UPDATE ESTAB SET INSCRFEDERAL = :i WHERE CODIGOEMPRESA = :e AND CODIGOESTAB = :s",
                     {std::string("22222222000122"), 1, 2});
    host.Banco().Sql("UPDATE ESTAB SET INSCRFEDERAL = :i WHERE CODIGOEMPRESA = :e AND CODIGOESTAB = :s",
                     {std::string("33333333000133"), 20, 1});
    Conta("5", "2025-01-05", 10, 1, "SAI", 1);
    Conta("7", "2025-01-06", 20, 1, "SAI", 2);
    g.Parcela(g.Duplicata("SAI", 1, 1, "9", "2025-01-07"), 1, "2025-01-07", 30);
    g.Parcela(g.Duplicata("SAI", 2, 1, "11", "2025-01-08"), 1, "2025-01-08", 4);
    const auto r = Rodar("01/01/2025", "31/01/2025", {{"pImpRelCadaFilial", "0"}}, "1;2", "1;20");
    EXPECT_EQ(r.Textos(11, {"etiHistorico", "etiNumFilial"}),
              (std::vector<std::string>{"Saldo Anterior em 31/12/2024|", "Duplicata a Receber ref. 5/1|1",
                                        "Duplicata a Receber ref. 7/1|2", "Saldo Anterior em 31/12/2024|",
                                        "Duplicata a Receber ref. 9/1|1", "Duplicata a Receber ref. 11/1|2"}));
    EXPECT_EQ(r.Textos(1, {"etiInscrFed"}),
              (std::vector<std::string>{"11.111.111/0001-11", "33.333.333/0001-33"}));
    EXPECT_EQ(r.Textos(12, {"etiTotal", "etiSaldoTotal"})[11], "(=) Saldo Devedor|34,00");
}

// An establishment opened inside the range: its ledger starts at the
// opening (the sub-periods before it left out, the header cut), the
// provider still reads the whole sub-period, the terms keep the range.
TEST_F(RazaoDuplicatas, TheStartOfActivity) {
    f.Estab(1).Pessoa(1, "Cliente Um");
    host.Banco().Sql("UPDATE ESTAB SET DATAINICIOATIV = :d", {Variant::FromDate(rtl::StrToDate("10/02/2025"))});
    Conta("1", "2025-02-03", 10);
    const auto r = Rodar("01/01/2025", "31/03/2025", {{"pImprimirTermos", "1"}});
    auto cabecalhos = r.Textos(1, {"etiPeriodoIni", "etiPeriodoFim"});
    std::erase(cabecalhos, "|");  // the terms' pages
    EXPECT_EQ(cabecalhos, (std::vector<std::string>{"10/02/2025|28/02/2025", "01/03/2025|31/03/2025"}));
    EXPECT_EQ(r.Textos(11, kLinha)[1], "03/02/2025|Duplicata a Receber ref. 1/1|10,00||10,00");
    for (const auto& i : r.Trace().Itens) {
        if (i.passada != 2 || i.tipo != TnrwTraceItem::Tipo::Modulo) continue;
        EXPECT_EQ(i.Var("pDataInicial") + "-" + i.Var("pDataFinal"), "01/01/2025-31/03/2025");
        EXPECT_EQ(i.Var("pTituloLivro"), "Razão Duplicatas a Receber");
    }
}

// The sheet limit reached inside the run and movement in the last
// sub-period: the second book closes at the end, once, in both models;
// the page without movement of February lies between.
TEST_F(RazaoDuplicatas, TheSheetLimitInsideTheRunAndTheLastBookClosed) {
    f.Estab(1).Pessoa(1, "Cliente Um");
    f.Numeracao(1, 18, 2);
    Conta("1", "2025-01-05", 10);
    Conta("3", "2025-03-05", 30);
    Conta("4", "2025-04-05", 40);
    for (const char* modelo : {"0", "1"}) {
        SCOPED_TRACE(modelo);
        const auto r = Rodar("01/01/2025", "30/04/2025", {{"pImprimirTermos", "1"}, {"ReportFor", modelo}});
        const auto paginas = nrwteste::PaginasDoLivro(r);
        EXPECT_EQ(paginas, (std::vector<std::string>{"A1/3", "1/1", "1/2", "E1/3", "A2/3", "2/1", "2/2", "E2/3"}));
        EXPECT_EQ(nrwteste::ConferirLivros(paginas, 2), "2/3");
        EXPECT_EQ(r.Textos(15, {"EtiSemMovimento"}).size(), std::string(modelo) == "1" ? 50u : 49u);
    }
}

}  // namespace
