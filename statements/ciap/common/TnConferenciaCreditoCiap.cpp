/*
 * Drives a check from parameters to printed lines, calling the subclass at fixed points. Imprimir
 * reads the period once into FPeriodo; each establishment then reloads ADM and curLctoBem, so rows
 * of one establishment cannot be used once the next is loaded.
 */
#include "TnConferenciaCreditoCiap.h"

#include "Nutilciap.h"
#include "SysUtils.h"
#include "TnCiap.h"

using namespace rtl;

void TnConferenciaCreditoCiap::DoParamChange(TObject*, TnpqParamItem*) {}
void TnConferenciaCreditoCiap::DoParamEnter(TObject*, TnpqParamItem*) {}
void TnConferenciaCreditoCiap::DoParamExit(TObject*, TnpqParamItem*) {}

TnConferenciaCreditoCiap::TnConferenciaCreditoCiap(TnrwReport* _ARep) : TnRelatorio(_ARep) {
    Passada().Possuir(ADM);
    Passada().Emprestar(curLctoBem);
}

void TnConferenciaCreditoCiap::Imprimir() {
    // The declared parameters (the period's order) before anything is read.
    ConferirParametros();
    TnClientDataSet* estab = CdsEstab();
    if (estab->IsEmpty()) return;
    const std::string estabs = Trim(RepParam("pCodigoEstab"));
    // True for blank, zero or non-numeric text: "3" gives false, while "1,2" does not convert,
    // falls back to 0 and gives true.
    FMultiplaSelecaoFilial = StrToIntDef(estabs, 0) == 0;
    FPeriodo = LerParametros();

    const TField* ixApelidoEstab = estab->FieldByName("APELIDOESTAB");
    CriarCabecalho(OpcoesCabecalho(estabs));
    // A new company starts a new page.
    PercorrerEstabelecimentos({[&] { ImprimirEstabelecimento(ixApelidoEstab); }, [this](bool ultima) {
                                   if (!ultima && !Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
                               }});
}

void TnConferenciaCreditoCiap::ImprimirEstabelecimento(const TField* apelido) {
    Cabecalho().Executar(CodigoEmpresa());
    TnUtilCIAP* ciap = Nutilciap::ControleCIAP();
    ciap->SetCodigoEmpresa(CodigoEmpresa());
    ciap->SetCodigoEstab(CodigoEstab());
    ciap->SetDataInicial(FPeriodo.DataInicial);
    // Comes after the setters because the subclass takes the option for the company, establishment
    // and start date held by the helper.
    OpcaoCiap(*ciap);
    curLctoBem = Ciap::CarregarLctoBemCredito(ADM, CodigoEmpresa(), CodigoEstab(), FPeriodo.DataInicial,
                                              FPeriodo.DataFinal, FPeriodo.ChaveLctoBem);
    Ciap::OrdenarPorRegra(curLctoBem, FPeriodo.Ordenar);
    // Runs even when the provider returned no rows, so a subclass can replace what it kept from
    // the previous establishment.
    Carregar(*curLctoBem);
    if (!curLctoBem->IsEmpty()) {
        if (FMultiplaSelecaoFilial) Ciap::TituloFilial(*this, apelido->AsString(), kBandaTexto);
        ImprimirBens(*curLctoBem);
    }
}
