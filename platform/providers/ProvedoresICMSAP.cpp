// Stand-in of the host's AP assessment provider (TnFisDPGerarDIAP): for the
// company, establishment and the start of a period, the entries and exits by
// CFOP, the assessment lines and the ICMS to pay in the form of the DIAP,
// from the host's result tables; pExisteApuracao tells whether the state's
// assessment was run for the period.
#include "Exception.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "nDMConexao.h"

namespace {

struct TnTabelaDIAP {
    const char* nome;
    const char* sql;
    std::vector<std::pair<const char*, TFieldType>> campos;
};

const char* const kCFOP =
    "select CODIGOCFOP, DESCRCFOP, CODCONTABIL, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, "
    "OUTRASIMPOSTO from DP_FISDPGERARDIAP_CFOP where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :p and "
    "TABELA = ";

const std::vector<std::pair<const char*, TFieldType>> kCamposCFOP = {
    {"CODIGOCFOP", TFieldType::ftString},         {"DESCRCFOP", TFieldType::ftString},
    {"CODCONTABIL", TFieldType::ftInteger},       {"VALORCONTABILIMPOSTO", TFieldType::ftFloat},
    {"BASECALCULOIMPOSTO", TFieldType::ftFloat},  {"VALORIMPOSTO", TFieldType::ftFloat},
    {"ISENTASIMPOSTO", TFieldType::ftFloat},      {"OUTRASIMPOSTO", TFieldType::ftFloat}};

const std::vector<TnTabelaDIAP>& Tabelas() {
    static const std::vector<TnTabelaDIAP> t = {
        {"cdsEntradas", nullptr, kCamposCFOP},
        {"cdsSaidas", nullptr, kCamposCFOP},
        {"cdsApuracao",
         "select DESCR as Descr, TIPO as Tipo, VALOR as Valor from DP_FISDPGERARDIAP_APURACAO where CODIGOEMPRESA = :e "
         "and CODIGOESTAB = :s and DATAPERIODO = :p order by SEQ",
         {{"Descr", TFieldType::ftString}, {"Tipo", TFieldType::ftInteger}, {"Valor", TFieldType::ftFloat}}},
        {"cdsRecolhimento",
         "select DESCR as Descr, VALNORMAL as ValNormal, VALIMPORTACAO as ValImportacao, VALDIFALIQIMOB as "
         "ValDifAliqImob, VALDIFALIQMAT as ValDifAliqMat, VALSUBSTRIB as ValSubsTrib from DP_FISDPGERARDIAP_RECOLHIMENTO "
         "where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :p order by SEQ",
         {{"Descr", TFieldType::ftString},
          {"ValNormal", TFieldType::ftFloat},
          {"ValImportacao", TFieldType::ftFloat},
          {"ValDifAliqImob", TFieldType::ftFloat},
          {"ValDifAliqMat", TFieldType::ftFloat},
          {"ValSubsTrib", TFieldType::ftFloat}}}};
    return t;
}

class TnFisDPGerarDIAP : public TnDMPowerParam {
public:
    explicit TnFisDPGerarDIAP(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pExisteApuracao"}) FParams.Param(p);
        for (const auto& d : Tabelas()) {
            auto* t = new TnClientDataSet(this);
            t->SetName(d.nome);
            FTabelas.push_back(t);
        }
    }

    std::string ClassName() const override { return "TnFisDPGerarDIAP"; }

    void Executar() override {
        const int empresa = Inteiro("pCodigoEmpresa"), estab = Inteiro("pCodigoEstab");
        const rtl::Variant periodo = rtl::Variant::FromDate(Data());
        for (std::size_t i = 0; i < FTabelas.size(); ++i) {
            const TnTabelaDIAP& d = Tabelas()[i];
            TnClientDataSet* t = FTabelas[i];
            if (t->Active()) t->SetFiltered(false);
            t->Close();
            t->FieldDefs().Clear();
            for (const auto& [nome, tipo] : d.campos) t->FieldDefs().Add(nome, tipo, tipo == TFieldType::ftString ? 200 : 0);
            t->CreateDataSet();
            const std::string sql = d.sql ? d.sql : std::string(kCFOP) + (i == 0 ? "'E'" : "'S'") + " order by SEQ";
            ConexaoPadrao().Consultar(sql, {empresa, estab, periodo}, *t);
            t->First();
        }
        TnClientDataSet existe;
        existe.FieldDefs().Add("N", TFieldType::ftInteger, 0);
        existe.CreateDataSet();
        ConexaoPadrao().Consultar("select count(*) as N from DP_FISDPGERARDIAP_PERIODO where CODIGOEMPRESA = :e and "
                                  "CODIGOESTAB = :s and DATAPERIODO = :p",
                                  {empresa, estab, periodo}, existe);
        FParams.SetValues("pExisteApuracao", existe.Fields(0)->AsInteger() > 0 ? "1" : "0");
    }

private:
    int Inteiro(const char* nome) {
        const std::string t = rtl::Trim(FParams.GetValues(nome));
        int v = 0;
        if (!rtl::TryStrToInt(t, v)) throw rtl::Exception(std::string("TnFisDPGerarDIAP: ") + nome + " inválido: '" + t + "'");
        return v;
    }
    rtl::TDateTime Data() {
        const std::string t = rtl::Trim(FParams.GetValues("pDataInicial"));
        rtl::TDateTime d;
        if (rtl::TryStrToDateTime(t, d) || rtl::TryISOToDateTime(t, d)) return d;
        throw rtl::Exception("TnFisDPGerarDIAP: pDataInicial inválido: '" + t + "'");
    }

    std::vector<TnClientDataSet*> FTabelas;
};

const bool registrado = [] {
    Nutilform::RegistrarClasse("TnFisDPGerarDIAP",
                               [](rtl::TComponent* o) -> rtl::TComponent* { return new TnFisDPGerarDIAP(o); });
    return true;
}();

}  // namespace
