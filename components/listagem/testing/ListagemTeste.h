#pragma once
// What a listing printed, as lines its tests compare: "band: texts |" for
// every band but the page header, "--" for a page end, "progresso n/total"
// and "> text" for a message.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "NrwTestHost.h"
#include "testing/BancoTemporario.h"

namespace nrwteste {

// A product line of a posting of company 1 (lado "ENT" or "SAI"), with its
// document (person 7, species NF, series 1; the first line of a document
// makes it).
struct TItemLancado {
    const char* lado;
    int estab, chave, nf;
    const char* data;
    int cancelada, seq, produto, cfop;
    double qtd, total, desconto, despesa, frete, seguro, abatimento;
};

inline void LancarItens(TBancoTemporario& b, const std::vector<TItemLancado>& itens) {
    std::set<std::pair<std::string, int>> notas;
    for (const auto& i : itens) {
        const std::string t = i.lado;
        if (notas.emplace(t, i.chave).second)
            b.Sql("INSERT INTO LCTOFIS" + t + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                      ", CODIGOPESSOA, DATALCTOFIS, NUMERONF, ESPECIENF, SERIENF, CANCELADA) "
                      "VALUES (1, :e, :c, 7, :d, :n, 'NF', '1', :x)",
                  {i.estab, i.chave, i.data, i.nf, i.cancelada});
        b.Sql("INSERT INTO LCTOFIS" + t + "PRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                  ", SEQ, DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE, VALORTOTAL, VALORDESCONTO, "
                  "VALORDESPESA, VLRFRETE, VLRSEGURO, ABATNAOTRIB) VALUES (1, :e, :c, :s, :d, :p, :f, :q, :t, "
                  ":ds, :dp, :fr, :sg, :ab)",
              {i.estab, i.chave, i.seq, i.data, i.produto, i.cfop, i.qtd, i.total, i.desconto, i.despesa, i.frete,
               i.seguro, i.abatimento});
    }
}

inline std::vector<std::string> Listado(const TResultado& r) {
    std::vector<std::string> out;
    for (const auto& it : r.Trace().Itens) {
        if (it.tipo == TnrwTraceItem::Tipo::FimPagina) out.push_back("--");
        if (it.tipo == TnrwTraceItem::Tipo::Progresso)
            out.push_back("progresso " + std::to_string(it.valor) + "/" + std::to_string(it.total));
        if (it.tipo == TnrwTraceItem::Tipo::Mensagem) out.push_back("> " + it.texto);
        if (it.tipo != TnrwTraceItem::Tipo::Banda || it.banda == 1) continue;
        std::string linha = std::to_string(it.banda) + ":";
        for (const auto& [objeto, texto] : it.textos) linha += " " + texto + " |";
        out.push_back(linha);
    }
    return out;
}

}  // namespace nrwteste
