/*
 * Turns the parameters of a bills provider into a selection, and the selection into pieces of SQL
 * with their values. A provider first has its fixed options checked, then reads the filter, and
 * builds its statement from Colunas, Juncao and the condition of Contam, which NoPeriodo narrows
 * by date. The pieces fit together through the aliases they share: T for the table read and D for
 * the bill's header.
 */
#include "TnDuplicatasProvedor.h"

#include <algorithm>

#include "Citacao.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TnParamsProvedor.h"

namespace provedores {

void RecusarNaoServidos(const TnpqPowerParam& params, const std::string& provedor, const TFixos& fixos,
                        const std::string& com) {
    for (const auto& [nome, valores] : fixos) {
        const std::string t = rtl::Trim(params.GetValues(nome));
        // The option is compared trimmed, as exact text: " 1 " passes where "1" is served, "01"
        // does not.
        if (std::any_of(valores.begin(), valores.end(), [&](const char* v) { return t == v; })) continue;
        std::string aceitos;
        for (const char* v : valores) aceitos += std::string(aceitos.empty() ? "" : " ou ") + rtl::CitarValor(v);
        throw rtl::Exception(provedor + ": " + nome + " " + rtl::CitarValor(t) + " não é servido" +
                             (com.empty() ? "" : " " + com) + " (somente " + aceitos + ")");
    }
}

TFiltroDuplicatas LerFiltroDuplicatas(const TnpqPowerParam& params, const std::string& provedor) {
    TFiltroDuplicatas f;
    f.Empresa = InteiroParam(params, provedor, "pCodigoEmpresa");
    f.Pessoas = ListaParam(params, provedor, "pCodigoPessoa");
    f.Titulo = rtl::Trim(params.GetValues("pTituloCredito"));
    f.De = rtl::DateOf(DataParam(params, provedor, "pDataInicial"));
    f.Ate = rtl::DateOf(DataParam(params, provedor, "pDataFinal"));
    // Both dates have lost their time of day by now, so a period of one day, with equal ends, is
    // accepted.
    if (f.De > f.Ate) throw rtl::Exception(provedor + ": pDataInicial posterior a pDataFinal");
    return f;
}

TCondicao Contam(const TFiltroDuplicatas& f, const std::string& prefixo) {
    TCondicao c(prefixo);
    c.Adicionar("T.CODIGOEMPRESA = " + c.Marca(f.Empresa));
    c.Lista("T.CODIGOESTAB", f.Estabs);
    c.Lista("D.CODIGOPESSOA", f.Pessoas);
    if (!f.Titulo.empty()) c.Adicionar("D.INDTITULO = " + c.Marca(f.Titulo));
    return c;
}

void NoPeriodo(TCondicao& c, const std::string& coluna, const TFiltroDuplicatas& f) {
    // The start's marker is taken in a statement of its own, before the end's: inside one
    // expression C++ would not fix which call runs first, and the values could be swapped.
    const std::string de = c.Marca(rtl::Variant::FromDate(f.De));
    c.Adicionar(coluna + " between " + de + " and " + c.Marca(rtl::Variant::FromDate(f.Ate)));
}

// Juncao("ENT", "PARCELA") reads DUPLICATAENTPARCELA as T and DUPLICATAENT as D, joined on
// CHAVEDUPLICATAENT. Both names go into the text as given, so they must be constants of the
// calling code.
std::string Juncao(const std::string& lado, const std::string& tabela) {
    std::string j = " from DUPLICATA" + lado + tabela + " T join DUPLICATA" + lado +
                    " D on D.CODIGOEMPRESA = T.CODIGOEMPRESA and D.CODIGOESTAB = T.CODIGOESTAB and D.CHAVEDUPLICATA" +
                    lado + " = T.CHAVEDUPLICATA" + lado;
    return lado == "ENT" ? j + " and D.CODIGOPESSOA = T.CODIGOPESSOA" : j;
}

std::string Colunas(const std::string& lado) {
    // The list ends in a comma, so the caller must add at least one column of its own before the
    // join. Readers by position depend on this order.
    return "select D.CODIGOPESSOA, D.CODIGOESTAB, D.NUMERODUPLICATA" + lado + ", coalesce(D.SERIEDUPLICATA" + lado +
           ", ''), D.CHAVEDUPLICATA" + lado + ", T.NUMEROPARCELA, ";
}

}  // namespace provedores
