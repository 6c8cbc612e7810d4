// A small listing of each establishment's exits as they stand, of no period,
// for the tests of the base of one walk per establishment: pNumeroMinimo is
// the report's own marker, after the company and the establishment.
#include "TnListagemPorEstab.h"
#include "nrwBaseDllReg.h"

class TfrListagemSemPeriodoTeste : public TnListagemPorEstab {
public:
    using TnListagemPorEstab::TnListagemPorEstab;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

protected:
    bool PorPeriodo() const override { return false; }
    std::string Consulta(rtl::TVariantArray& valores) override {
        valores.push_back(ParamInteiro("pNumeroMinimo", 0));
        return "select NUMERONF from LCTOFISSAI where CODIGOEMPRESA = :CodigoEmpresa and CODIGOESTAB = :CodigoEstab "
               "and NUMERONF >= :pNumeroMinimo order by NUMERONF";
    }
    int BandaColunas() const override { return -1; }
    void IniciarPassagem() override { Cabecalho().Executar(CodigoEmpresa()); }
    void ImprimirLinha() override {
        RepParam("RNumero", LinhasDaPassagem()->FieldByName("NUMERONF")->AsString());
        RepPrintSection(8);
    }
};

NRW_REGISTRAR_CLASSE(TfrListagemSemPeriodoTeste)
