/*
 * Runs the person-balance provider once for each company and gives its tables to the listing.
 * Iniciar makes the page header and the provider and sets the fixed options; IniciarPassagem then
 * adds the company and establishments and runs it, so TabelaDoProvedor is of use only after that.
 */
#include "TnListagemSaldoPessoa.h"

#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnpqPowerParam.h"

using namespace rtl;

TnListagemSaldoPessoa::TnListagemSaldoPessoa(TnrwReport* rep) : TnListagem(rep) {
    Passada().Possuir(FCabecalho);
    Passada().Possuir(FProvedor);
}

void TnListagemSaldoPessoa::Iniciar() {
    FTerminarPagina = false;
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(Rep(), OpcoesDoCabecalho());
    Ligar(Rep()->AfterSection, &TnListagemSaldoPessoa::DoAfterSection);
    FProvedor = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarSaldoPessoa");
    TnpqPowerParam& p = *FProvedor->Params();
    for (const TOpcao& o : OpcoesDoProvedor()) {
        TnpqParamItem* item = p.Param(o.Nome);
        // The value's own type picks the setter; whatever is neither a date nor an integer goes as
        // text.
        switch (o.Valor.Type()) {
            case TVarType::Date: item->SetAsDate(o.Valor.AsDate()); break;
            case TVarType::Integer: item->SetAsInteger(static_cast<int>(o.Valor.AsInteger())); break;
            default: item->SetAsString(o.Valor.AsString());
        }
    }
}

void TnListagemSaldoPessoa::IniciarPassagem() {
    // The page end asked for during one walk is carried out here, at the start of the next, so the
    // last company leaves none behind it.
    if (FTerminarPagina) Rep()->SetCSLIsPageEnd(true);
    FTerminarPagina = false;
    FCodigoEmpresa = CursorPrincipal()->FieldByName("CODIGOEMPRESA")->AsInteger();
    FCabecalho->Executar(FCodigoEmpresa);
    TnpqPowerParam& p = *FProvedor->Params();
    p.Param("pCodigoEmpresa")->SetValue(IntToStr(FCodigoEmpresa));
    p.Param("pCodigoEstab")->SetValue(RepParam("pCodigoEstab"));
    FProvedor->Executar();
}

void TnListagemSaldoPessoa::Liberar() { Desligar(Rep()->AfterSection); }

void TnListagemSaldoPessoa::DoAfterSection(TObject* Sender, int Section) {
    if (Section == TnrwReport::PageHeaderBand && FCabecalho) FCabecalho->ImpressaoCabecalho(Sender);
}

TnClientDataSet* TnListagemSaldoPessoa::TabelaDoProvedor(const std::string& nome) const {
    return Nutildb::CDS(FProvedor->FindComponent(nome));
}

std::string TnListagemSaldoPessoa::TextoPessoa(const Variant& codigo, const std::string& nome) {
    return codigo.AsString() + "  " + nome;
}

std::string TnListagemSaldoPessoa::Valor(double v) { return FormatFloat("#,##0.00", v); }

// The variables are emptied before the sums are written, so one that is both in vazias and a total
// column keeps its sum. A nivel of -1 shows the whole walk, 0 or more a group level.
void TnListagemSaldoPessoa::ImprimirLinhaTotal(int banda, const std::string& variavel, const std::string& legenda,
                                               int nivel, const std::vector<std::string>& vazias) {
    RepParam(variavel, legenda);
    for (const std::string& v : vazias) RepParam(v, "");
    if (nivel < 0)
        Totais()->MostrarGeral(*GetParams());
    else
        Totais()->Mostrar(*GetParams(), nivel);
    RepPrintSection(banda);
}
