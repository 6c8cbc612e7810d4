// Stand-in of the host's ES assessment provider (TnFisDPGerarICMSES): for the
// company, establishment and the start of an assessed period, the lines of
// the assessment (cdsApuracao) and the ICMS to pay (cdsICMSRecolher), from the
// host's result tables.
#include "Exception.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "nDMConexao.h"

namespace {

class TnFisDPGerarICMSES : public TnDMPowerParam {
public:
    explicit TnFisDPGerarICMSES(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"}) FParams.Param(p);
        FApuracao = Tabela("cdsApuracao", {{"CodigoOperacao", TFieldType::ftInteger, 0},
                                           {"Descricao", TFieldType::ftString, 200},
                                           {"Valor", TFieldType::ftFloat, 0}});
        FRecolher = Tabela("cdsICMSRecolher", {{"DataVencimento", TFieldType::ftDate, 0},
                                               {"CodigoImposto", TFieldType::ftString, 10},
                                               {"Valor", TFieldType::ftFloat, 0}});
    }

    std::string ClassName() const override { return "TnFisDPGerarICMSES"; }

    void Executar() override {
        const rtl::TVariantArray v = {Inteiro("pCodigoEmpresa"), Inteiro("pCodigoEstab"), rtl::Variant::FromDate(Data())};
        Consultar(FApuracao,
                  "select CODIGOOPERACAO as CodigoOperacao, DESCRICAO as Descricao, VALOR as Valor from DP_FISDPGERARICMS "
                  "where CLASSE = 'TnFisDPGerarICMSES' and CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :p "
                  "order by SEQ",
                  v);
        Consultar(FRecolher,
                  "select DATAVENCIMENTO as DataVencimento, CODIGOIMPOSTO as CodigoImposto, VALOR as Valor from "
                  "DP_FISDPGERARICMSES_RECOLHER where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :p "
                  "order by SEQ",
                  v);
    }

private:
    struct Coluna {
        const char* Nome;
        TFieldType Tipo;
        int Tamanho;
    };
    TnClientDataSet* Tabela(const char* nome, std::vector<Coluna> colunas) {
        auto* t = new TnClientDataSet(this);
        t->SetName(nome);
        FColunas.push_back(std::move(colunas));
        Definir(t, FColunas.back());
        return t;
    }
    static void Definir(TnClientDataSet* t, const std::vector<Coluna>& colunas) {
        if (t->Active()) {
            t->CancelRange();
            t->SetFiltered(false);
        }
        t->Close();
        t->FieldDefs().Clear();
        for (const auto& c : colunas) t->FieldDefs().Add(c.Nome, c.Tipo, c.Tamanho);
        t->CreateDataSet();
    }
    void Consultar(TnClientDataSet* t, const std::string& sql, const rtl::TVariantArray& v) {
        Definir(t, FColunas[t == FApuracao ? 0 : 1]);
        ConexaoPadrao().Consultar(sql, v, *t);
        t->First();
    }
    int Inteiro(const char* nome) {
        const std::string t = rtl::Trim(FParams.GetValues(nome));
        int v = 0;
        if (!rtl::TryStrToInt(t, v)) throw rtl::Exception(std::string("TnFisDPGerarICMSES: ") + nome + " inválido: '" + t + "'");
        return v;
    }
    rtl::TDateTime Data() {
        const std::string t = rtl::Trim(FParams.GetValues("pDataInicial"));
        rtl::TDateTime d;
        if (rtl::TryStrToDateTime(t, d) || rtl::TryISOToDateTime(t, d)) return d;
        throw rtl::Exception("TnFisDPGerarICMSES: pDataInicial inválido: '" + t + "'");
    }

    std::vector<std::vector<Coluna>> FColunas;
    TnClientDataSet* FApuracao = nullptr;
    TnClientDataSet* FRecolher = nullptr;
};

const bool registrado = [] {
    Nutilform::RegistrarClasse("TnFisDPGerarICMSES",
                               [](rtl::TComponent* o) -> rtl::TComponent* { return new TnFisDPGerarICMSES(o); });
    return true;
}();

}  // namespace
