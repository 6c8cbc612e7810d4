// Stand-in of the host's SE assessment provider (TnFisDPGerarICMSSE): for the
// company, establishment and the start of an assessed period, the summary and
// detail rows of the three quadros, from the host's result table.
#include "Exception.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "nDMConexao.h"
#include "TnTabelasResultado.h"

namespace {

const char* const kTabelas[] = {"cdsCreditosImposto", "cdsCreditosImpostoDet", "cdsDebitosImposto",
                                "cdsDebitosImpostoDet", "cdsSaldo", "cdsSaldoDet"};

class TnFisDPGerarICMSSE : public TnDMPowerParam {
public:
    explicit TnFisDPGerarICMSSE(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"}) FParams.Param(p);
        for (const char* nome : kTabelas) {
            auto* t = new TnClientDataSet(this);
            t->SetName(nome);
            FTabelas.push_back(t);
        }
    }

    std::string ClassName() const override { return "TnFisDPGerarICMSSE"; }

    void Executar() override {
        const int empresa = Inteiro("pCodigoEmpresa"), estab = Inteiro("pCodigoEstab");
        const rtl::TDateTime data = Data();
        for (TnClientDataSet* t : FTabelas) {
            if (t->Active()) t->SetFiltered(false);
            t->Close();
            t->FieldDefs().Clear();
            t->FieldDefs().Add("SEQ", TFieldType::ftString, 10);
            t->FieldDefs().Add("CODIGOOPERACAOFIS", TFieldType::ftInteger, 0);
            t->FieldDefs().Add("DESCROPERACAOFIS", TFieldType::ftString, 200);
            t->FieldDefs().Add("VALOR", TFieldType::ftFloat, 0);
            t->CreateDataSet();
            ConexaoPadrao().Consultar(
                "select SEQ, CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALOR from DP_FISDPGERARICMSSE where CODIGOEMPRESA = :e "
                "and CODIGOESTAB = :s and DATAPERIODO = :p and TABELA = :t order by ORDEM",
                {empresa, estab, rtl::Variant::FromDate(data), t->Name()}, *t);
            t->First();
        }
    }

private:
    int Inteiro(const char* nome) {
        const std::string t = rtl::Trim(FParams.GetValues(nome));
        int v = 0;
        if (!rtl::TryStrToInt(t, v)) throw rtl::Exception(std::string("TnFisDPGerarICMSSE: ") + nome + " inválido: '" + t + "'");
        return v;
    }
    rtl::TDateTime Data() {
        const std::string t = rtl::Trim(FParams.GetValues("pDataInicial"));
        rtl::TDateTime d;
        if (rtl::TryStrToDateTime(t, d) || rtl::TryISOToDateTime(t, d)) return d;
        throw rtl::Exception("TnFisDPGerarICMSSE: pDataInicial inválido: '" + t + "'");
    }

    std::vector<TnClientDataSet*> FTabelas;
};

const bool registrado = [] {
    Nutilform::RegistrarClasse("TnFisDPGerarICMSSE",
                               [](rtl::TComponent* o) -> rtl::TComponent* { return new TnFisDPGerarICMSSE(o); });
    return true;
}();

}  // namespace

// The result tables of the host database these providers read.
namespace {

const TnResultadosProvedor kResultadosIcmsEs{
    "icms-es",
    2,
     // The quadros of the SE assessment, by the start of the assessed period:
     // TABELA names the provider's table (cdsDebitosImposto, cdsDebitosImpostoDet,
     // cdsCreditosImposto, ..., cdsSaldoDet), ORDEM the order of its rows.
    {Providers::TabelaDoPeriodo("DP_FISDPGERARICMSSE",
      {{"TABELA", "VARCHAR(30)", true},
       {"ORDEM", "INTEGER", true},
       {"SEQ", "VARCHAR(10)"},
       {"CODIGOOPERACAOFIS", "INTEGER"},
       {"DESCROPERACAOFIS", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION"}},
      {"TABELA", "ORDEM"})}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsEs)
