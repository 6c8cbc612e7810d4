#pragma once
// The fixtures' steps on the host's registers of states and cities: the
// host's fixture database has its states already (a bare schema none), and
// another fixture may have made the same cities.
#include <string>

#include "TnClientDataSet.h"
#include "testing/BancoTemporario.h"

namespace nrwteste {

// Whether a count gives more than zero.
inline bool Existe(TBancoTemporario& banco, const std::string& sql, const rtl::TVariantArray& valores) {
    TnClientDataSet ds;
    banco.Conexao().Consultar(sql, valores, ds);
    return ds.Fields(0)->AsInteger() > 0;
}

// The state, made where it is missing.
inline void Estado(TBancoTemporario& banco, const std::string& uf) {
    if (!Existe(banco, "SELECT COUNT(*) FROM ESTADO WHERE SIGLAESTADO = :u", {uf}))
        banco.Sql("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES (:u, :u)", {uf});
}

// The city of the state, made where it is missing.
inline void Municipio(TBancoTemporario& banco, const std::string& uf, int codigo, const std::string& nome) {
    if (!Existe(banco, "SELECT COUNT(*) FROM MUNICIPIO WHERE SIGLAESTADO = :u AND CODIGOMUNIC = :m", {uf, codigo}))
        banco.Sql("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES (:u, :m, :n)", {uf, codigo, nome});
}

}  // namespace nrwteste
