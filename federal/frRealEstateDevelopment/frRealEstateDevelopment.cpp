/*
 * Lists the rows of the main cursor, sorted by a chosen field, with sums at each change of group
 * and at the end. Iniciar must come first: it fills the two field names and the row mapping that
 * the other steps share. DefinirQuebras then sorts the rows so that equal group keys are adjacent,
 * and DefinirTotais ties the summed columns and the group key to the mapped fields. ImprimirLinha
 * prints the current row, and the totals and the closing band follow through the callback and
 * FimDaPassagem.
 */
#include "frRealEstateDevelopment.h"

#include "SysUtils.h"
#include "TnpqPowerParam.h"
#include "TnrwReport.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {

constexpr int kBandaLinha = 8;
constexpr int kBandaTotal = 9;
constexpr int kBandaFechamento = 10;

// The comma and point are placeholders that the output replaces with the locale's separators: 1000
// prints as 1.000,00 and a rate of 0.375 as 0,38.
constexpr const char* kMascara = "#,##0.00";

// The members before CNPJINCIMOB are not read.
constexpr int kPrimeiroLido = 4;

// The fields a run may group or order by, by the parameters' codes.
std::string CampoAgrupar(int codigo) {
    // Any code outside 1 to 4, such as 5 or 9, yields an empty name, which the callers take as no
    // grouping.
    switch (codigo) {
        case 1: return "CNPJINCIMOB";
        case 2: return "INCIMOB";
        case 3: return "CODIGOIMPOSTO";
        case 4: return "DATALCTOFIS";
        default: return "";
    }
}

std::string CampoOrdenar(int codigo) {
    switch (codigo) {
        case 1: return "CNPJINCIMOB";
        case 2: return "INCIMOB";
        default: return "";
    }
}

std::string Valor(const TField* f) { return FormatFloat(kMascara, f->AsFloat()); }

}  // namespace

std::vector<TnMapa::TCampo> TMapDadosImob::Campos() {
    return {{"CODIGOEMPRESA", &CODIGOEMPRESA}, {"CODIGOESTAB", &CODIGOESTAB}, {"INSCRFEDERAL", &INSCRFEDERAL},
            {"NOMEESTAB", &NOMEESTAB},         {"CNPJINCIMOB", &CNPJINCIMOB}, {"INCIMOB", &INCIMOB},
            {"RECRECEBRET", &RECRECEBRET},     {"RECFINRET", &RECFINRET},     {"BCRET", &BCRET},
            {"ALIQRET", &ALIQRET},             {"VLRECUNI", &VLRECUNI},       {"DATALCTOFIS", &DATALCTOFIS},
            {"CODIGOIMPOSTO", &CODIGOIMPOSTO}};
}

TfrRealEstateDevelopment::TfrRealEstateDevelopment(TnrwReport* _ARep) : TnListagem(_ARep) {
    Passada().Possuir(FDadosImob);
}

void TfrRealEstateDevelopment::DoParamChange(TObject*, TnpqParamItem*) {}
void TfrRealEstateDevelopment::DoParamEnter(TObject*, TnpqParamItem*) {}
void TfrRealEstateDevelopment::DoParamExit(TObject*, TnpqParamItem*) {}

TnrwNomesUsados TfrRealEstateDevelopment::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pAgrupar", "pOrdenar"};
    n.Bandas = {kBandaLinha, kBandaTotal, kBandaFechamento};
    // These names must match, letter for letter, those set in ImprimirLinha and the columns named
    // in DefinirTotais.
    n.Variaveis = {"pCnpj",          "pDescricao",      "pRecRecebidas",      "pRecFinanceiras",
                   "pBsCalculo",     "pAliq",           "pValorImposto",      "pCodigoImposto",
                   "pCompetencia",   "pTotalRecebidas", "pTotalFinanceiras",  "pTotalBsCalculo",
                   "pTotalValorImposto"};
    return n;
}

void TfrRealEstateDevelopment::Iniciar() {
    CarregarParametros();
    FDadosImob = FieldMapper().MapearFields<TMapDadosImob>(CursorPrincipal());
    // A field the report reads that the rows lack fails at its lookup.
    const auto campos = FDadosImob->Campos();
    // The start is a position in the list from Campos, so a member added or moved ahead of
    // CNPJINCIMOB there shifts what is checked. Failing here, before any band prints, keeps
    // ImprimirLinha from dereferencing a null field.
    for (auto c = campos.begin() + kPrimeiroLido; c != campos.end(); ++c)
        if (!*c->Membro) CursorPrincipal()->FieldByName(c->Nome);
}

void TfrRealEstateDevelopment::CarregarParametros() {
    // Left out, pAgrupar falls back to 4 and groups by DATALCTOFIS, while pOrdenar falls back to
    // 3, which names no field and so adds no order.
    FFieldAgrupar = CampoAgrupar(ParamInteiro("pAgrupar", 4));
    FOrdenar = CampoOrdenar(ParamInteiro("pOrdenar", 3));
}

// The grouping field first, so that each group's rows follow one another;
// a field the rows lack fails here, with the data layer's message.
void TfrRealEstateDevelopment::DefinirQuebras(TnQuebra&, TnClientDataSet& linhas) {
    const std::string agrupar = Trim(FFieldAgrupar), ordenar = Trim(FOrdenar);
    if (!agrupar.empty()) linhas.SetIndexFieldNames(agrupar);
    // This replaces the index set just above, so the grouping field has to be repeated in front:
    // codes 4 and 2 give "DATALCTOFIS;INCIMOB". With both names empty no index is set and the rows
    // keep the order they came in.
    if (!ordenar.empty()) linhas.SetIndexFieldNames(agrupar.empty() ? ordenar : agrupar + ";" + ordenar);
}

// Without a grouping field all the lines make one group, whose total
// precedes the grand total.
void TfrRealEstateDevelopment::DefinirTotais(TnTotalizador& t, TnClientDataSet& linhas) {
    const TMapDadosImob& d = *FDadosImob;
    t.Coluna("pTotalRecebidas", d.RECRECEBRET, kMascara);
    t.Coluna("pTotalFinanceiras", d.RECFINRET, kMascara);
    t.Coluna("pTotalBsCalculo", d.BCRET, kMascara);
    t.Coluna("pTotalValorImposto", d.VLRECUNI, kMascara);
    // A constant key never changes between rows, so the group closes only after the last one.
    TnChaveQuebra chave = [] { return Variant(0); };
    if (!Trim(FFieldAgrupar).empty()) {
        // Compared as text, as the value is shown.
        const TField* campo = linhas.FieldByName(Trim(FFieldAgrupar));
        // The lambda holds the field, not its value, so each call reads the row then current.
        chave = [campo] { return Variant(campo->AsString()); };
    }
    t.Grupo("grupo", std::move(chave), nullptr, [this] { ImprimirTotais(); });
}

void TfrRealEstateDevelopment::ImprimirLinha() {
    const TMapDadosImob& d = *FDadosImob;
    TnpqPowerParam& p = *GetParams();
    p.SetValues("pCnpj", d.CNPJINCIMOB->AsString());
    p.SetValues("pDescricao", d.INCIMOB->AsString());
    p.SetValues("pRecRecebidas", Valor(d.RECRECEBRET));
    p.SetValues("pRecFinanceiras", Valor(d.RECFINRET));
    p.SetValues("pBsCalculo", Valor(d.BCRET));
    p.SetValues("pAliq", Valor(d.ALIQRET));
    p.SetValues("pValorImposto", Valor(d.VLRECUNI));
    p.SetValues("pCodigoImposto", d.CODIGOIMPOSTO->AsString());
    p.SetValues("pCompetencia", d.DATALCTOFIS->AsString());
    if (!Rep()->DelphiCanPrintSection({kBandaFechamento, kBandaFechamento, kBandaFechamento})) {
        RepPrintSection(kBandaFechamento);
        Rep()->SetCSLIsPageEnd(true);
    }
    RepPrintSection(kBandaLinha);
    // Clearing must wait until the line's band has printed; the total and closing bands that
    // follow then find these variables empty.
    LimparParams();
}

// pCompetencia keeps the line's value.
void TfrRealEstateDevelopment::LimparParams() {
    for (const char* v : {"pCnpj", "pDescricao", "pRecRecebidas", "pRecFinanceiras", "pBsCalculo", "pAliq",
                          "pValorImposto", "pCodigoImposto"})
        RepParam(v, "");
}

void TfrRealEstateDevelopment::ImprimirTotais() {
    // The group's sums go into the same variables and band that the grand total uses later, so
    // they must be set right before printing.
    Totais()->Mostrar(*GetParams(), Totais()->Nivel());
    RepPrintSection(kBandaTotal);
}

void TfrRealEstateDevelopment::ImprimirTotaisGerais() {
    Totais()->MostrarGeral(*GetParams());
    RepPrintSection(kBandaTotal);
}

void TfrRealEstateDevelopment::FimDaPassagem() {
    // The last group's total is already out by now, so the grand total comes after it and the
    // closing band ends the report.
    ImprimirTotaisGerais();
    RepPrintSection(kBandaFechamento);
}

NRW_REGISTRAR_CLASSE(TfrRealEstateDevelopment)
