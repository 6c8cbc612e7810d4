/*
 * Prints the recorded periods of each establishment as detail lines under a heading per book type.
 * Iniciar hooks the section handler and reads the parameters once; ImprimirEstabelecimento then
 * opens or refreshes the rows and walks them. A heading can come from two places, the row loop
 * when the type changes and the handler when a page header has been printed, and FQuebra keeps
 * both from printing it for the same row. The FOld codes outlive an establishment, because page
 * breaks depend on the last one that printed.
 */
#include "frBookPeriodControl.h"

#include "DateUtils.h"
#include "Nutildb.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnDMControleLivro.h"
#include "TnImpressorBlocos.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrBookPeriodControl)

std::vector<TnMapa::TCampo> TMapControle::Campos() {
    // The names must match the columns selected in AbrirPeriodos.
    return {{"TIPOLIVRO", &TIPOLIVRO},
            {"DATAPERIODO", &DATAPERIODO},
            {"ANEXO", &ANEXO},
            {"NUMLIVROINICIAL", &NUMLIVROINICIAL},
            {"NUMPAGINAINICIAL", &NUMPAGINAINICIAL},
            {"NUMLIVROFINAL", &NUMLIVROFINAL},
            {"NUMPAGINAFINAL", &NUMPAGINAFINAL},
            {"DATAHORAIMPRESSAO", &DATAHORAIMPRESSAO},
            {"NOMEUSUARIO", &NOMEUSUARIO}};
}

std::string TfrBookPeriodControl::Versao() { return "[versao: 1.0.0.0]"; }

void TfrBookPeriodControl::DoParamChange(TObject*, TnpqParamItem*) {}
void TfrBookPeriodControl::DoParamEnter(TObject*, TnpqParamItem*) {}
void TfrBookPeriodControl::DoParamExit(TObject*, TnpqParamItem*) {}

void TfrBookPeriodControl::Iniciar() {
    // Zero stands for "nothing printed yet" and keeps the first establishment from asking for a
    // page break.
    FOldCodigoEmpesa = 0;
    FOldCodigoEstab = 0;
    Ligar(Rep()->AfterSection, &TfrBookPeriodControl::DoAfterSection);
    LerParametros();
}

void TfrBookPeriodControl::ImprimirEstabelecimento() {
    FCodigoEmpesa = afld_CodigoEmpresa->AsInteger();
    FCodigoEstab = afld_CodigoEstab->AsInteger();
    AbrirPeriodos();
    ImprimirPeriodos();
}

void TfrBookPeriodControl::LerParametros() {
    FDataInicial = ParamDataExigida("pDataInicial");
    FDataFinal = ParamDataExigida("pDataFinal");
    // The declared parameters (the period's order) before anything is read;
    // a date that is none has told its own conversion error above.
    ConferirParametros();
    FTipoLivro = Trim(RepParam("pTipoControleLivro"));
    // An empty or non-numeric text counts as 0, so establishments share pages unless the parameter
    // is 1.
    FQuebrarFilial = StrToIntDef(RepParam("pQuebraFilial"), 0) == 1;
    afld_CodigoEmpresa = CdsEstab()->FieldByName("CODIGOEMPRESA");
    afld_CodigoEstab = CdsEstab()->FieldByName("CODIGOESTAB");
    GetParams()->SetValues("pDataPeriodoIni", DateToStr(FDataInicial));
    GetParams()->SetValues("pDataPeriodoFim", DateToStr(FDataFinal));
}

void TfrBookPeriodControl::AbrirPeriodos() {
    std::string sql =
        "select C.CODIGOEMPRESA, C.CODIGOESTAB, C.TIPOLIVRO, C.DATAPERIODO, C.ANEXO, C.NUMLIVROINICIAL, "
        "C.NUMPAGINAINICIAL, C.NUMLIVROFINAL, C.NUMPAGINAFINAL, C.DATAHORAIMPRESSAO, U.NOMEUSUARIO from "
        "CONTROLELIVROPERIODO C join USUARIO U on C.CODIGOUSUARIO = U.CODIGOUSUARIO where C.CODIGOEMPRESA = "
        ":pCodigoEmpresa and C.CODIGOESTAB   = :pCodigoEstab and C.DATAPERIODO between :pDataIni and :pDataFin";
    // The filter becomes part of the query text, so it must be added before the order by. Lists
    // such as 1;5 and ranges such as 2..7 are accepted; an empty text leaves every type in.
    if (!FTipoLivro.empty()) sql += Nutilinclusao::FilterInterval("TIPOLIVRO", FTipoLivro, Nutilinclusao::tiNumero, true, 1);
    sql += " order by CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO ";
    const TVariantArray valores = {FCodigoEmpesa, FCodigoEstab, Variant::FromDate(FDataInicial),
                                   Variant::FromDate(FDataFinal)};
    // The type filter is the same for the whole run, so later establishments need just new values
    // for the query already open.
    if (!cdsDados)
        cdsDados = Nutildb::ExecutarSQL(sql, valores, true, false, -1, "", nullptr, true);
    else
        Nutildb::RefreshSQL(cdsDados, valores, true);
}

void TfrBookPeriodControl::ImprimirPeriodos() {
    TMapControle* c = cdsDados->PegarMapa<TMapControle>();
    std::string ultimoTipo;
    // With ultimoTipo empty, the first row of each establishment gets a heading even when its type
    // equals the last one printed.
    FQuebra = true;
    for (cdsDados->First(); !cdsDados->Eof(); cdsDados->Next()) {
        // Page breaks are requested before the heading, so that the heading goes to the new page.
        QuebrarEmpresa();
        QuebrarFilial();
        QuebrarTipoLivro(c->TIPOLIVRO->AsString(), ultimoTipo);
        LimparParametros();
        TnpqPowerParam* p = GetParams();
        p->SetValues("pPeriodo", c->DATAPERIODO->AsString());
        p->SetValues("pTipoAnexo", c->ANEXO->AsInteger() == 0 ? "Principal" : "Anexo I");
        p->SetValues("pLivroInic", c->NUMLIVROINICIAL->AsString());
        p->SetValues("pPagInicial", c->NUMPAGINAINICIAL->AsString());
        p->SetValues("pLivroFin", c->NUMLIVROFINAL->AsString());
        p->SetValues("pPagFinal", c->NUMPAGINAFINAL->AsString());
        p->SetValues("pDataImpressao", c->DATAHORAIMPRESSAO->AsString());
        p->SetValues("pUsuario", c->NOMEUSUARIO->AsString());
        RepPrintSection(10);
        ultimoTipo = c->TIPOLIVRO->AsString();
        // Set again after each detail line: if the next line opens a page, the handler finds the
        // flag on and repeats the heading there.
        FQuebra = true;
        // Recorded once a row has printed. An establishment without rows leaves them unchanged,
        // and from the second row on no further break is requested.
        FOldCodigoEmpesa = FCodigoEmpesa;
        FOldCodigoEstab = FCodigoEstab;
    }
}

void TfrBookPeriodControl::QuebrarEmpresa() {
    if (FCodigoEmpesa != FOldCodigoEmpesa && FOldCodigoEmpesa != 0) Rep()->SetCSLIsPageEnd(true);
}

void TfrBookPeriodControl::QuebrarFilial() {
    if (FCodigoEstab != FOldCodigoEstab && FOldCodigoEstab != 0 && FQuebrarFilial) Rep()->SetCSLIsPageEnd(true);
}

void TfrBookPeriodControl::QuebrarTipoLivro(const std::string& tipo, const std::string& ultimoTipo) {
    if (tipo != ultimoTipo && FQuebra && !Rep()->SuppressPageEnd) {
        // Cleared before printing, since band 8 may itself open a page; the handler would
        // otherwise print the heading a second time.
        FQuebra = false;
        ImprimirCabecalhoTipoLivro();
    }
}

void TfrBookPeriodControl::ImprimirCabecalhoTipoLivro() {
    // The type is read from the row under the cursor, which is also right when the handler calls
    // during the printing of that row.
    TMapControle* c = cdsDados->PegarMapa<TMapControle>();
    GetParams()->SetValues("pTipoLivro", DescricaoTipoLivro(c->TIPOLIVRO->AsInteger()));
    TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), {8, 2}, TnFimPagina::Depois, false);
    RepPrintSection(8);
    RepPrintSection(9);
}

void TfrBookPeriodControl::LimparParametros() {
    for (const char* n : {"pPeriodo", "pTipoAnexo", "pLivroInic", "pPagInicial", "pLivroFin", "pPagFinal",
                          "pDataImpressao", "pUsuario"})
        GetParams()->SetValues(n, "");
}

std::string TfrBookPeriodControl::DescricaoTipoLivro(int tipo) { return TituloTipoLivro(tipo); }

void TfrBookPeriodControl::DoAfterSection(TObject*, int Section) {
    if (Section == 1 && FQuebra) ImprimirCabecalhoTipoLivro();
}
