// Stand-in of the host's DF assessment provider (TnFisDPGerarICMSDF): for the
// company, establishment and the month that starts at pDataInicial, the four
// quadros (cdsDebito, cdsCredito, cdsApuracao, cdsObrigacao) of the host's
// result table, and the state debits that the DF assessment posted
// (cdsDebitoEst).
#include <string>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "nDMConexao.h"

namespace {

const char* const kQuadros[4] = {"cdsDebito", "cdsCredito", "cdsApuracao", "cdsObrigacao"};

class TnFisDPGerarICMSDF : public TnDMPowerParam {
public:
    explicit TnFisDPGerarICMSDF(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"}) FParams.Param(p);
        for (int q = 0; q < 4; ++q) {
            FQuadros[q] = new TnClientDataSet(this);
            FQuadros[q]->SetName(kQuadros[q]);
        }
        FDebitos = new TnClientDataSet(this);
        FDebitos->SetName("cdsDebitoEst");
    }

    std::string ClassName() const override { return "TnFisDPGerarICMSDF"; }

    void Executar() override {
        const int empresa = Inteiro("pCodigoEmpresa");
        const int estab = Inteiro("pCodigoEstab");
        const std::string t = rtl::Trim(FParams.GetValues("pDataInicial"));
        rtl::TDateTime ini;
        if (!rtl::TryStrToDateTime(t, ini) && !rtl::TryISOToDateTime(t, ini))
            throw rtl::Exception("TnFisDPGerarICMSDF: pDataInicial inválido: '" + t + "'");
        const rtl::Variant i = rtl::Variant::FromDate(ini), f = rtl::Variant::FromDate(rtl::EndOfTheMonth(ini));
        for (int q = 0; q < 4; ++q)
            ConexaoPadrao().Consultar(
                "select CODIGOOPERACAOFIS as CodigoOperacaoFis, DESCRICAO as Descricao, VALOR from DP_FISDPGERARICMSDF "
                "where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :i and QUADRO = :q order by SEQ",
                {empresa, estab, i, q + 1}, *FQuadros[q]);
        ConexaoPadrao().Consultar(
            "select DATAVENCIMENTO as DataVencimento, CODIGOIMPOSTO as CodigoImposto, VALORDEBITO as ValorDebito "
            "from DEBITOESTADUAL where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATALCTOCTR between :i and :f "
            "and CHAVEORIGEM = 'FI-ICMSDFFIEF' order by DATAVENCIMENTO, CODIGOIMPOSTO, VARIACAOIMPOSTO",
            {empresa, estab, i, f}, *FDebitos);
    }

private:
    int Inteiro(const char* nome) {
        const std::string t = rtl::Trim(FParams.GetValues(nome));
        int v = 0;
        if (!rtl::TryStrToInt(t, v)) throw rtl::Exception(std::string("TnFisDPGerarICMSDF: ") + nome + " inválido: '" + t + "'");
        return v;
    }

    TnClientDataSet* FQuadros[4] = {};
    TnClientDataSet* FDebitos = nullptr;
};

const bool kRegistrado = [] {
    Nutilform::RegistrarClasse("TnFisDPGerarICMSDF",
                               [](rtl::TComponent* o) -> rtl::TComponent* { return new TnFisDPGerarICMSDF(o); });
    return true;
}();

}  // namespace
