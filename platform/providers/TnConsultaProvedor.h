#pragma once
// A provider's statements and their rows: a statement with its values in
// the order of its markers, and the rows of several statements read into
// one list in a table's columns.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "TnClientDataSet.h"
#include "TnCondicaoSql.h"
#include "Variant.h"
#include "nDMConexao.h"

namespace provedores {

struct TConsulta {
    std::string Sql;
    rtl::TVariantArray Valores;
    void Juntar(const std::string& sql, const rtl::TVariantArray& valores) {
        Sql += sql;
        Valores.insert(Valores.end(), valores.begin(), valores.end());
    }
};

// The statements that read the rows whose column holds one of the codes:
// select + " where " + coluna + " in (...)" + fim, a bounded number of
// markers a statement. No code: no statement.
inline std::vector<TConsulta> ConsultasPorCodigos(const std::string& select, const std::string& coluna,
                                                  const std::vector<long long>& codigos, const std::string& fim = "") {
    constexpr std::size_t kPorConsulta = 500;
    std::vector<TConsulta> qs;
    for (std::size_t de = 0; de < codigos.size(); de += kPorConsulta) {
        TCondicao c("cd");
        std::string marcas;
        for (std::size_t i = de; i < std::min(codigos.size(), de + kPorConsulta); ++i)
            marcas += (marcas.empty() ? "" : ", ") + c.Marca(codigos[i]);
        c.Adicionar(coluna + " in (" + marcas + ")");
        TConsulta q;
        q.Juntar(select + c.Sql() + fim, c.Valores());
        qs.push_back(std::move(q));
    }
    return qs;
}

// The rows of the statements, in the order given, moved into one list; a
// statement left empty (nothing asked) gives none. The rows come in the
// table's columns, by position.
inline std::vector<std::vector<rtl::Variant>> Consultar(const std::vector<TConsulta>& consultas,
                                                        const std::vector<TFieldDef>& defs) {
    std::vector<std::vector<rtl::Variant>> out;
    for (const auto& q : consultas) {
        if (q.Sql.empty()) continue;
        std::vector<TFieldDef> d;
        std::vector<std::vector<rtl::Variant>> rows;
        ConexaoPadrao().ConsultarLinhas(q.Sql, q.Valores, d, rows);
        if (out.empty()) out = std::move(rows);
        else {
            out.reserve(out.size() + rows.size());
            for (auto& r : rows) out.push_back(std::move(r));
        }
    }
    for (auto& r : out) r.resize(defs.size());
    return out;
}

}  // namespace provedores
