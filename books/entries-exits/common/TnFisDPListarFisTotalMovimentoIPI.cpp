/*
 * Gets IPI totals per CFOP by running a data module of the host, with no query of its own. Each
 * run sets the parameters again, executes the module and then looks up two of its tables by
 * component name. The module stays alive between runs and owns those tables, so the public
 * pointers must not be used after this object is gone.
 */
#include "TnFisDPListarFisTotalMovimentoIPI.h"

#include "DateUtils.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"

TnFisDPListarFisTotalMovimentoIPI::~TnFisDPListarFisTotalMovimentoIPI() = default;

void TnFisDPListarFisTotalMovimentoIPI::ConfigurarDMFisco() {
    // Created on the first run only; Preparar is called on each run, before the parameters are
    // filled in.
    if (!FDMFisco) FDMFisco = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisFisco");
    FDMFisco->Preparar();
    TnpqPowerParam* p = FDMFisco->Params();
    const std::pair<const char*, std::string> valores[] = {
        {"pListarICMS", "0"},        {"pListarIPI", "1"},  {"pListarSubTribut", "0"}, {"pListarPISCOFINS", "0"},
        {"pListarCompl", "0"},       {"pTotalEstado", "0"}, {"pTotalCFOP", "1"},      {"pListarDadosPessoa", "0"},
        {"pEntrada", "1"},           {"pSaida", "1"},      {"pEntradaRet", "0"},      {"pSaidaRet", "0"},
        {"pListarISS", "0"},         {"pDetalharIPI", FIPIOutras},
        {"pCodigoEmpresa", rtl::IntToStr(FCodigoEmpresa)}, {"pCodigoEstab", rtl::IntToStr(FCodigoEstab)},
        {"pDataInicial", rtl::DateToStr(FDataInicial)},    {"pDataFinal", rtl::DateToStr(FDataFinal)},
    };
    for (const auto& [nome, valor] : valores) p->Param(nome)->SetValue(valor);
}

void TnFisDPListarFisTotalMovimentoIPI::Executar() {
    ConfigurarDMFisco();
    FDMFisco->Executar();
    // Looked up only after the module has run, and again on each run.
    FCdsCFOP = Nutildb::CDSM(FDMFisco->FindComponent("cdsCFOP"));
    FCdsMovimentoIPI = Nutildb::CDSM(FDMFisco->FindComponent("cdsTotalCFOP"));
}
