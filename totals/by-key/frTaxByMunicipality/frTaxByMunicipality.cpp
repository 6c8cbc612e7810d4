// The totals of one tax by municipality of origin: the family's run with the
// municipality as key, its caption optionally followed by one of the
// municipality's official codes, and a freight mode that lists only the
// freight postings, by default those of exits whose carriage starts in the
// establishment's own state.
#include <string>

#include "Exception.h"
#include "Nutil.h"
#include "SysUtils.h"
#include "TnRelTotalChave.h"
#include "nrwBaseDllReg.h"

class TfrTaxByMunicipality : public TnRelTotalChave {
public:
    using TnRelTotalChave::TnRelTotalChave;
    std::string Versao() override { return "[versao: 1.1.22.0]"; }

protected:
    std::string TipoTotal() const override { return "2"; }
    void IniciarParametrosProprios() override;
    void ParametrosProprios(TnpqPowerParam& p) override;
    void ParametrosDaEmpresa(TnpqPowerParam& p) override;
    void PrepararDados() override;
    std::string ValorChave() override { return Tot(ixTOT_CODIGOMUNICORIGEM)->AsString(); }
    std::string DescricaoChave() override {
        return PegarDescricaoMunicipio(Tot(ixTOT_CODIGOMUNICORIGEM)->AsInteger());
    }
    std::string PegarIndiceTotal() override {
        return std::string("Origem;") + (Quebra() == 2 ? "CodigoEstab;CodigoMunicOrigem" : "CodigoMunicOrigem;CodigoEstab");
    }
    std::string PegarIndiceImposto() override { return IndiceImpostoComAliquota(); }
    void CarregarIndicesProprios() override;
    std::string LegendaFornecedor() const override { return "Fornecedor"; }
    std::string LegendaChave() const override { return "Município"; }
    void ImprimirSubTotal() override;
    std::string FiltroDocumentos() override;
    std::string FiltroImpostos() override { return Nutil::ValorParaFiltro(Tot(Ix().TOT_ORIGEM), "=", true); }

private:
    std::string PegarDescricaoMunicipio(int codigo);
    // The freight of one state: the establishment's own.
    bool FreteDoEstado() const { return FSomenteFrete && !FFreteOutrosEstados; }
    std::string PegarEstadoFilial();

    bool FSomenteFrete = false;
    bool FFreteOutrosEstados = false;
    int FIncluirCodigoMunicipio = 0;
    int ixMUN_NOMEMUNIC = -1, ixMUN_CODIGOFEDERAL = -1, ixMUN_CODIGOESTAD = -1, ixMUN_CODIGORAIS = -1,
        ixMUN_CODIGOSECUND = -1;
    int ixTOT_CODIGOMUNICORIGEM = -1;
    TnClientDataSet* cdsMunicipio = nullptr;
};

void TfrTaxByMunicipality::IniciarParametrosProprios() {
    FIncluirCodigoMunicipio = ParamInteiro("pIncluirCodigoMunicipio", 0);
    FSomenteFrete = ParamInteiro("pSomenteFrete", 0) == 1;
    FFreteOutrosEstados = ParamInteiro("pFreteOutroEstado", 0) == 1;
    // Each establishment has a state of its own: a list, an interval or "0"
    // has no one state to take the freight of.
    if (FreteDoEstado() && rtl::StrToIntDef(RepParam("pCodigoEstab"), 0) == 0)
        throw rtl::Exception("Os fretes do estado da filial são totalizados para uma única filial, pois cada filial tem "
                             "o seu estado: informe uma só filial ou marque a opção de fretes de outros estados.");
}

void TfrTaxByMunicipality::ParametrosProprios(TnpqPowerParam& p) {
    // The freight of the establishment's state is that of its exits,
    // whatever movement was chosen.
    if (FreteDoEstado()) {
        p.Param("pSaida")->SetAsInteger(1);
        p.Param("pEntrada")->SetAsInteger(0);
    }
    p.Param("pCodigoMunic")->SetValue(GetParams()->GetValues("pCodigoMunic"));
    p.Param("pCampoAdicional")->SetAsString("1");
    if (FSomenteFrete) {
        p.Param("pUsaEstadoOrigemSaida")->SetAsInteger(1);
        p.Param("pSomenteFrete")->SetAsInteger(1);
    }
    p.Param("pListarAgropecuario")->SetAsInteger(ParamInteiro("pListarAgropecuario", 0));
}

void TfrTaxByMunicipality::ParametrosDaEmpresa(TnpqPowerParam& p) {
    p.Param("pSiglaEstado")->SetValue(FreteDoEstado() ? PegarEstadoFilial() : GetParams()->GetValues("pSiglaEstado"));
}

// With no state the provider would list the freight of every state as if it
// were the establishment's, so the run stops and says why.
std::string TfrTaxByMunicipality::PegarEstadoFilial() {
    const char* const motivo = ": os fretes do estado da filial não podem ser totalizados.";
    const int estab = rtl::StrToIntDef(RepParam("pCodigoEstab"), 0);
    const std::string filial = "A filial " + rtl::FormatFloat("0000", estab);
    const rtl::TVariantArray v = nDMSQLDataSet->PegarValoresCampos(
        "ESTAB", "CODIGOESTAB, SIGLAESTADO",
        "CODIGOEMPRESA = " + std::to_string(CodigoEmpresa()) + " and CODIGOESTAB = " + std::to_string(estab));
    if (v.empty() || v[0].IsNull())
        throw rtl::Exception(filial + " não foi encontrada na empresa " + std::to_string(CodigoEmpresa()) + motivo);
    const std::string estado = rtl::Trim(v[1].AsString());
    if (estado.empty())
        throw rtl::Exception(filial + " da empresa " + std::to_string(CodigoEmpresa()) + " não tem estado cadastrado" +
                             motivo);
    return estado;
}

void TfrTaxByMunicipality::PrepararDados() {
    cdsMunicipio = TabelaProvedor("cdsMunicipio");
    cdsMunicipio->SetIndexFieldNames("CODIGOMUNIC");
}

void TfrTaxByMunicipality::CarregarIndicesProprios() {
    ixTOT_CODIGOMUNICORIGEM = TabelaTotal()->FieldByName("CODIGOMUNICORIGEM")->Index();
    ixMUN_NOMEMUNIC = cdsMunicipio->FieldByName("NOMEMUNIC")->Index();
    ixMUN_CODIGOESTAD = cdsMunicipio->FieldByName("CODIGOESTAD")->Index();
    ixMUN_CODIGOFEDERAL = cdsMunicipio->FieldByName("CODIGOFEDERAL")->Index();
    ixMUN_CODIGORAIS = cdsMunicipio->FieldByName("CODIGORAIS")->Index();
    ixMUN_CODIGOSECUND = cdsMunicipio->FieldByName("CODIGOSECUND")->Index();
}

std::string TfrTaxByMunicipality::PegarDescricaoMunicipio(int codigo) {
    if (!cdsMunicipio->FindKey({codigo})) return "Município Não Identificado";
    std::string descricao = cdsMunicipio->Fields(ixMUN_NOMEMUNIC)->AsString();
    int ix = -1;
    switch (FIncluirCodigoMunicipio) {
        case 1: ix = ixMUN_CODIGOFEDERAL; break;
        case 2: ix = ixMUN_CODIGOESTAD; break;
        case 4: ix = ixMUN_CODIGORAIS; break;
        case 5: ix = ixMUN_CODIGOSECUND; break;
        default: break;
    }
    if (ix >= 0) descricao += " (" + cdsMunicipio->Fields(ix)->AsString() + ")";
    return descricao;
}

// The totals row's line is captioned under an establishment too.
void TfrTaxByMunicipality::ImprimirSubTotal() {
    ImprimirLinhaSubQuebra("Total " + DescrSubQuebra(), NivelQuebra() + 1);
}

std::string TfrTaxByMunicipality::FiltroDocumentos() {
    return Nutil::ValorParaFiltro(Tot(Ix().TOT_ORIGEM), "=", true) + " and " +
           Nutil::ValorParaFiltro(Tot(ixTOT_CODIGOMUNICORIGEM), "=", true) + " and " +
           Nutil::ValorParaFiltro(Tot(Ix().TOT_CODIGOESTAB), "=", true);
}

NRW_REGISTRAR_CLASSE(TfrTaxByMunicipality)
