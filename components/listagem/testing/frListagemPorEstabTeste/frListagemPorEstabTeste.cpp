// A small listing of each establishment's exits on the base of one walk per
// establishment, for its tests: pIndividual 1 has each page header name the
// establishment printed (the report's own option of the header).
#include "SysUtils.h"
#include "TnListagemPorEstab.h"
#include "nrwBaseDllReg.h"

class TfrListagemPorEstabTeste : public TnListagemPorEstab {
public:
    using TnListagemPorEstab::TnListagemPorEstab;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

protected:
    std::string Consulta(rtl::TVariantArray&) override {
        return "select NUMERONF from LCTOFISSAI where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab "
               "and DATALCTOFIS between :pDataInicial and :pDataFinal order by NUMERONF";
    }
    int BandaColunas() const override { return -1; }
    void OpcoesCabecalho(TnOpcoesCabecalho& opcoes) const override { opcoes.Individual = ParamLigado("pIndividual"); }
    void IniciarPassagem() override { Cabecalho().Executar(CodigoEmpresa()); }
    void ImprimirLinha() override {
        RepParam("RNumero", LinhasDaPassagem()->FieldByName("NUMERONF")->AsString());
        RepPrintSection(8);
    }
};

NRW_REGISTRAR_CLASSE(TfrListagemPorEstabTeste)
