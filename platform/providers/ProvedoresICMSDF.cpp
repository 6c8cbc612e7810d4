// Stand-ins of the host's DF and RJ assessment providers, for the company,
// establishment and the month that starts at pDataInicial: DF's
// (TnFisDPGerarICMSDF) serves the four quadros (cdsDebito, cdsCredito,
// cdsApuracao, cdsObrigacao) of the host's result table and the state debits
// that the DF assessment posted (cdsDebitoEst); RJ's (TnFisDPGerarICMSRJ) the
// assessment with its title rows (cdsOperacoesProprias) and the ICMS to pay
// (cdsICMRecolher).
#include <string>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "nDMConexao.h"

namespace {

struct TnTabela {
    std::string Nome, Sql;  // markers: company, establishment, first and last day
};

class TnProvedorApuracao : public TnDMPowerParam {
public:
    TnProvedorApuracao(rtl::TComponent* owner, std::string classe, std::vector<TnTabela> tabelas)
        : TnDMPowerParam(owner), FClasse(std::move(classe)), FTabelas(std::move(tabelas)) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"}) FParams.Param(p);
        for (const auto& t : FTabelas) {
            auto* cds = new TnClientDataSet(this);
            cds->SetName(t.Nome);
            FDados.push_back(cds);
        }
    }

    std::string ClassName() const override { return FClasse; }

    void Executar() override {
        const int empresa = Inteiro("pCodigoEmpresa");
        const int estab = Inteiro("pCodigoEstab");
        const std::string t = rtl::Trim(FParams.GetValues("pDataInicial"));
        rtl::TDateTime ini;
        if (!rtl::TryStrToDateTime(t, ini) && !rtl::TryISOToDateTime(t, ini))
            throw rtl::Exception(FClasse + ": pDataInicial inválido: '" + t + "'");
        const rtl::Variant i = rtl::Variant::FromDate(ini), f = rtl::Variant::FromDate(rtl::EndOfTheMonth(ini));
        for (std::size_t k = 0; k < FTabelas.size(); ++k) ConexaoPadrao().Consultar(FTabelas[k].Sql, {empresa, estab, i, f}, *FDados[k]);
    }

private:
    int Inteiro(const char* nome) {
        const std::string t = rtl::Trim(FParams.GetValues(nome));
        int v = 0;
        if (!rtl::TryStrToInt(t, v)) throw rtl::Exception(FClasse + ": " + nome + " inválido: '" + t + "'");
        return v;
    }

    std::string FClasse;
    std::vector<TnTabela> FTabelas;
    std::vector<TnClientDataSet*> FDados;
};

std::string Debitos(const std::string& chave, const std::string& valor, const std::string& extra) {
    return "select DATAVENCIMENTO as DataVencimento, CODIGOIMPOSTO as CodigoImposto, " + extra + "VALORDEBITO as " + valor +
           " from DEBITOESTADUAL where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATALCTOCTR between :i and :f "
           "and CHAVEORIGEM = '" + chave + "' order by DATAVENCIMENTO, CODIGOIMPOSTO, VARIACAOIMPOSTO";
}

const bool kRegistrado = [] {
    Nutilform::RegistrarClasse("TnFisDPGerarICMSDF", [](rtl::TComponent* o) -> rtl::TComponent* {
        std::vector<TnTabela> t;
        const char* const quadros[4] = {"cdsDebito", "cdsCredito", "cdsApuracao", "cdsObrigacao"};
        for (int q = 0; q < 4; ++q)
            t.push_back({quadros[q],
                         "select CODIGOOPERACAOFIS as CodigoOperacaoFis, DESCRICAO as Descricao, VALOR from DP_FISDPGERARICMSDF "
                         "where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :i and DATAPERIODO <= :f and QUADRO = " +
                             std::to_string(q + 1) + " order by SEQ"});
        t.push_back({"cdsDebitoEst", Debitos("FI-ICMSDFFIEF", "ValorDebito", "")});
        return new TnProvedorApuracao(o, "TnFisDPGerarICMSDF", std::move(t));
    });
    Nutilform::RegistrarClasse("TnFisDPGerarICMSRJ", [](rtl::TComponent* o) -> rtl::TComponent* {
        return new TnProvedorApuracao(
            o, "TnFisDPGerarICMSRJ",
            {{"cdsOperacoesProprias",
              "select TIPOREGISTRO as TipoRegistro, CODIGOOPERACAOFIS as CodigoOperacaoFis, DESCRICAO as Descricao, VALOR "
              "from DP_FISDPGERARICMSRJ where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :i and DATAPERIODO <= :f "
              "order by SEQ"},
             {"cdsICMRecolher", Debitos("FI-ICMSRJFIEF", "Valor", "VARIACAOIMPOSTO as VariacaoImposto, ")}});
    });
    return true;
}();

}  // namespace
