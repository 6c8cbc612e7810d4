#include "TnConferenciaCreditoCiap.h"

#include "AoSair.h"
#include "Nutilciap.h"
#include "SysUtils.h"
#include "TnCiap.h"

using namespace rtl;

void TnConferenciaCreditoCiap::DoParamChange(TObject*, TnpqParamItem*) {}
void TnConferenciaCreditoCiap::DoParamEnter(TObject*, TnpqParamItem*) {}
void TnConferenciaCreditoCiap::DoParamExit(TObject*, TnpqParamItem*) {}

void TnConferenciaCreditoCiap::DoAfterSection(TObject* Sender, int Section) {
    if (Section == TnrwReport::PageHeaderBand) FCabecalho->ImpressaoCabecalho(Sender);
}

void TnConferenciaCreditoCiap::Liberar() {
    Desligar(Rep()->AfterSection);
    FCabecalho.reset();
    curLctoBem = nullptr;
    ADM.reset();
}

void TnConferenciaCreditoCiap::ImprimirInterno() {
    // The declared parameters (the period's order) before anything is read.
    ConferirParametros();
    TnClientDataSet* estab = CdsEstab();
    if (estab->IsEmpty()) return;
    const std::string estabs = Trim(RepParam("pCodigoEstab"));
    FMultiplaSelecaoFilial = StrToIntDef(estabs, 0) == 0;
    FPeriodo = LerParametros();

    auto fim = AoSair([this] { Liberar(); });
    const TField* ixCodigoEmpresa = estab->FieldByName("CODIGOEMPRESA");
    const TField* ixCodigoEstab = estab->FieldByName("CODIGOESTAB");
    const TField* ixApelidoEstab = estab->FieldByName("APELIDOESTAB");
    FCabecalho = CriarCabecalho(estabs);
    Ligar(Rep()->AfterSection, &TnConferenciaCreditoCiap::DoAfterSection);
    const int total = estab->RecordCount();
    int feitos = 0;
    for (estab->First(); !estab->Eof();) {
        FCodigoEmpresa = ixCodigoEmpresa->AsInteger();
        FCodigoEstab = ixCodigoEstab->AsInteger();
        FCabecalho->Executar(FCodigoEmpresa);
        TnUtilCIAP* ciap = Nutilciap::ControleCIAP();
        ciap->SetCodigoEmpresa(FCodigoEmpresa);
        ciap->SetCodigoEstab(FCodigoEstab);
        ciap->SetDataInicial(FPeriodo.DataInicial);
        OpcaoCiap(*ciap);
        curLctoBem = Ciap::CarregarLctoBemCredito(ADM, FCodigoEmpresa, FCodigoEstab, FPeriodo.DataInicial,
                                                  FPeriodo.DataFinal, FPeriodo.ChaveLctoBem);
        Ciap::OrdenarPorRegra(curLctoBem, FPeriodo.Ordenar);
        Carregar(*curLctoBem);
        if (!curLctoBem->IsEmpty()) {
            if (FMultiplaSelecaoFilial) Ciap::TituloFilial(*this, ixApelidoEstab->AsString(), kBandaTexto);
            ImprimirBens(*curLctoBem);
        }
        Rep()->CSLShowProgress(++feitos, total);
        estab->Next();
        if (!estab->Eof() && ixCodigoEmpresa->AsInteger() != FCodigoEmpresa && !Rep()->SuppressPageEnd)
            Rep()->SetCSLIsPageEnd(true);
    }
}
