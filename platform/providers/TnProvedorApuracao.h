#pragma once
// A state's assessment provider stand-in: for the company, establishment and
// the month that starts at pDataInicial, each of its datasets is one query
// of the host's tables (markers: company, establishment, first and last day).
#include <string>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "TnParamsProvedor.h"
#include "nDMConexao.h"

namespace provedores {

struct TnTabela {
    std::string Nome, Sql;  // markers: company, establishment, first and last day
};

class TnProvedorApuracao : public TnDMPowerParam {
public:
    TnProvedorApuracao(rtl::TComponent* owner, std::string classe, std::vector<TnTabela> tabelas)
        : TnDMPowerParam(owner), FClasse(std::move(classe)), FTabelas(std::move(tabelas)) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"}) FParams.Param(p);
        for (const auto& t : FTabelas) (new TnClientDataSet(this))->SetName(t.Nome);
    }

    std::string ClassName() const override { return FClasse; }

    void Executar() override {
        const int empresa = Inteiro("pCodigoEmpresa");
        const int estab = Inteiro("pCodigoEstab");
        const rtl::TDateTime ini = DataParam(FParams, FClasse, "pDataInicial");
        const rtl::Variant i = rtl::Variant::FromDate(ini), f = rtl::Variant::FromDate(rtl::EndOfTheMonth(ini));
        // By name: a dataset freed by its reader is no longer filled.
        for (const auto& t : FTabelas)
            if (auto* cds = dynamic_cast<TnClientDataSet*>(FindComponent(t.Nome)))
                ConexaoPadrao().Consultar(t.Sql, {empresa, estab, i, f}, *cds);
    }

private:
    int Inteiro(const char* nome) { return InteiroParam(FParams, FClasse, nome); }

    std::string FClasse;
    std::vector<TnTabela> FTabelas;
};

inline std::string Debitos(const std::string& chave, const std::string& valor, const std::string& extra) {
    return "select DATAVENCIMENTO as DataVencimento, CODIGOIMPOSTO as CodigoImposto, " + extra + "VALORDEBITO as " + valor +
           " from DEBITOESTADUAL where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATALCTOCTR between :i and :f "
           "and CHAVEORIGEM = '" + chave + "' order by DATAVENCIMENTO, CODIGOIMPOSTO, VARIACAOIMPOSTO";
}

}  // namespace provedores
