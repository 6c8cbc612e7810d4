/*
 * Finds persons by code and serves the columns of the last one found. EncontrarPessoaPorCodigo
 * copies the row given by Ler into FAtual, and GetValorCampo picks a value from it by position in
 * Colunas, the list that also builds the select. Ler keeps rows in FLidas while the print, the
 * connection and its file stay the same.
 */
#include "Nutilpessoa_u.h"

#include <algorithm>

#include "Exception.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnrwReport.h"
#include "nDMConexao.h"

namespace {
// A print that names many persons keeps at most this many.
constexpr std::size_t kLidasMaximo = 20000;

// The select follows the order of Colunas, on which the positions used by GetValorCampo depend.
const std::string& Selecao() {
    static const std::string sql = [] {
        std::string s;
        for (const auto& c : TnUtilPessoa::Colunas()) s += (s.empty() ? "" : ", ") + c;
        return "select " + s + " from PESSOA where CODIGOPESSOA = :CODIGOPESSOA";
    }();
    return sql;
}
}  // namespace

const std::vector<std::string>& TnUtilPessoa::Colunas() {
    static const std::vector<std::string> colunas = {
        "CODIGOPESSOA",   "NOMEPESSOA",     "TIPOINSCR",        "INSCRFEDERAL",      "INSCRESTAD",
        "INSCRPROD",      "PRODUTRURAL",    "SIGLAESTADO",      "CODIGOMUNIC",       "CODIGOPAIS",
        "LOGRADPESSOA",   "ENDERECOPESSOA", "NUMENDERPESSOA",   "COMPLENDERPESSOA",  "BAIRROENDERPESSOA",
        "CEPENDERPESSOA", "DDDFONE",        "NUMEROFONE",       "EMAIL"};
    return colunas;
}

const TnUtilPessoa::TLinha& TnUtilPessoa::Ler(long long codigo) {
    const std::uint64_t impressao = TnrwReport::ImpressaoAtual();
    const TnConexao* conexao = &ConexaoPadrao();
    // Outside a print the number is 0 and the map is emptied at each search. The file is compared
    // too, since the same connection address can come to stand for another database.
    if (impressao == 0 || impressao != FImpressao || conexao != FConexao || conexao->Arquivo() != FArquivo ||
        FLidas.size() >= kLidasMaximo) {
        FLidas.clear();
        FImpressao = impressao;
        FConexao = conexao;
        FArquivo = conexao->Arquivo();
    }
    auto i = FLidas.find(codigo);
    if (i != FLidas.end()) return i->second;
    TLinha linha;
    auto ds = Nutildb::ExecutarSQL(Selecao(), {codigo});
    // An unknown code is kept as an empty row, so a print does not query it again.
    if (!ds->IsEmpty())
        for (int c = 0; c < ds->FieldCount(); ++c) linha.push_back(ds->Fields(c)->AsVariant());
    return FLidas.emplace(codigo, std::move(linha)).first->second;
}

bool TnUtilPessoa::EncontrarPessoaPorCodigo(long long codigo) {
    // Copied, because a later Ler may clear the map that the reference points into.
    FAtual = Ler(codigo);
    return !FAtual.empty();
}

rtl::Variant TnUtilPessoa::GetValorCampo(const std::string& coluna) const {
    const auto& c = Colunas();
    const auto i = std::find_if(c.begin(), c.end(), [&](const std::string& n) { return rtl::SameText(n, coluna); });
    // Tested before the current person, so a wrong name fails even when nobody was found.
    if (i == c.end()) throw rtl::Exception("Campo '" + coluna + "' não existe no cadastro de pessoas");
    if (FAtual.empty()) return rtl::Variant();
    return FAtual[static_cast<std::size_t>(i - c.begin())];
}

namespace Nutilpessoa_u {
TnUtilPessoa* ControlePessoa() {
    static TnUtilPessoa controle;
    return &controle;
}
}  // namespace Nutilpessoa_u
