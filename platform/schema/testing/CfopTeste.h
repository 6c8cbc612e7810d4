#pragma once
// The registers of the CFOP and register listings: a company's
// establishments and CFOPs with their assessment flags and withheld rates,
// the fiscal operations and taxes, how the CFOPs feed each regime's taxes,
// their supplementary operations, rules and fiscal-accounting tables; the
// persons, products and fiscal histories.
#include <optional>
#include <string>

#include "DocumentosFiscaisTeste.h"
#include "Variant.h"
#include "testing/BancoTemporario.h"

namespace nrwteste {

// A CFOP of an establishment: a flag 1 counts in that assessment. An
// ExValorAdicional of any value (Null; a text too on SQLite, as a bad row
// would hold it: Firebird refuses it in the SMALLINT column).
struct TCfopCadastroTeste {
    int Estab = 1;
    int Cfop = 0;
    std::string Descricao{};  // empty: the code
    int ApuraIcms = 1, ApuraIpi = 0, ApuraFunRural = 0, ApuraIrrfRet = 0, ApuraIssqnRet = 0, ApuraIss = 0,
        ApuraSubTribut = 0, ApuraIrpjRet = 0, ApuraPisCofinsCsllRet = 0, ApuraPisCofinsOutros = 0, ApuraInssRet = 0;
    double AliqIrrfRet = 0, AliqIssqnRet = 0, AliqIrpjRet = 0, AliqPisRet = 0, AliqInssRet = 0, AliqCofinsRet = 0,
           AliqCsllRet = 0;
    rtl::Variant ExValorAdicional = 0;
    std::string RegraExValorAdicional{};  // empty: Null
};

// The table a CFOP's taxes are configured in: CFOPIMPOSTO (the Simples and
// the presumed profit), the real profit's, the Super Simples', the
// employer contribution's.
enum class TTabelaCfopImposto { Impostos, LucroReal, SuperSimples, ContribPatronal };

// A tax of a CFOP going to a fiscal operation. Tipo: the kind of line of
// the real profit, Super Simples and contribution (CFOPIMPOSTO has none);
// RegraReceita of CFOPIMPOSTO and the contribution's.
struct TCfopImpostoTeste {
    int Estab = 1;
    int Cfop = 0;
    int Imposto = 0, Variacao = 0;
    int Operacao = 0;
    int Tipo = 1;
    std::string Regra{}, RegraReceita{};  // empty: Null
};

// An adjustment of the LALUR: Tipo 1-5, Operacao 0 subtract, 1 add.
struct TCfopLalurTeste {
    int Estab = 1;
    int Cfop = 0;
    int OperacaoFis = 0;
    int Tipo = 1, Operacao = 1;
    std::string Regra{};
};

struct TProdutoTeste {
    int Codigo = 0;
    std::string Descricao{}, Referencia{}, Ncm{}, Unidade = "UN";
    std::optional<double> AliqIcms{};
};

class TCfopTeste {
public:
    // The company, made where missing.
    explicit TCfopTeste(TBancoTemporario& banco, int empresa = 1);

    // The establishment in the state (both made where missing).
    TCfopTeste& Estab(int estab, const std::string& nome, const std::string& uf = "SP");
    TCfopTeste& Cfop(const TCfopCadastroTeste& cfop);
    // The operation and the tax, each made where missing.
    TCfopTeste& Operacao(int codigo, const std::string& descricao);
    TCfopTeste& Imposto(int codigo, int variacao, const std::string& descricao, const std::string& grupo = "");
    // The CFOP is made where missing (its code as description).
    TCfopTeste& Configuracao(TTabelaCfopImposto tabela, const TCfopImpostoTeste& linha);
    TCfopTeste& Lalur(const TCfopLalurTeste& linha);
    // A supplementary operation, with its fiscal-accounting table or none.
    TCfopTeste& Complemento(int estab, int cfop, int operacao, std::optional<int> tabela);
    TCfopTeste& Regra(int estab, int cfop, int operacao, const std::string& regra);
    TCfopTeste& TabelaContabil(int codigo, const std::string& descricao);
    TCfopTeste& Pessoa(const TPessoaTeste& pessoa);
    TCfopTeste& Produto(const TProdutoTeste& produto);
    TCfopTeste& Historico(int codigo, const std::string& descricao);

private:
    void CfopOndeFalta(int estab, int cfop);

    TBancoTemporario& FBanco;
    int FEmpresa;
};

}  // namespace nrwteste
