/*
 * Collects an asset's monthly credits in memory and prints its sheet when its group closes.
 * DefinirTotais hangs the work on the group breaks: opening an asset prints its header and empties
 * the month table, each cursor row is merged into that table through ImprimirLinha, and closing
 * the asset prints table, filler and page end. The month table changes index between the two
 * phases, by year and month while rows are merged and by cycle position while lines are printed.
 * Variables R1 to R12 serve both the sale band and the table lines, so they are blanked before
 * each use.
 */
#include "frAssetCreditSheetD.h"

#include "DateUtils.h"
#include "SysUtils.h"
#include "TnCiap.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrAssetCreditSheetD)

namespace {

constexpr int kBandaCabe = 8;  // never printed: the room of a table line
constexpr int kBandaFecho = 9;
constexpr int kBandaBem = 10;
constexpr int kBandaVenda = 11;
constexpr int kBandaLinha = 12;
constexpr int kBandaFiller = 13;
constexpr int kBandaDescricao = 14;
constexpr int kGrafico = 1;
constexpr int kVariaveis = 12;  // R1 to R12 are cleared before each use

const Ciap::TnNomesMeses kMeses = {"", "Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                   "Jul", "Ago", "Set", "Out", "Nov", "Dez"};

std::string R(int n) { return "R" + IntToStr(n); }

}  // namespace

std::vector<TnMapa::TCampo> TMapCreditoBem::Campos() {
    // Pairs each cursor column name with the member that receives its field. A member added to the
    // class needs its pair here too, or it keeps its null initial value.
    return {{"CodigoEmpresa", &CodigoEmpresa},     {"CodigoEstab", &CodigoEstab},
            {"ChaveLctoBem", &ChaveLctoBem},       {"Seq", &Seq},
            {"DescrBem", &DescrBem},               {"DataApuracao", &DataApuracao},
            {"FatorCalculo", &FatorCalculo},       {"ValorCredito", &ValorCredito},
            {"InscrEstad", &InscrEstad},           {"TipoVenda", &TipoVenda},
            {"NumeroNFVenda", &NumeroNFVenda},     {"SerieNFVenda", &SerieNFVenda},
            {"SubSerieNFVenda", &SubSerieNFVenda}, {"EspecieNFVenda", &EspecieNFVenda},
            {"ObservVenda", &ObservVenda},         {"DataVenda", &DataVenda}};
}

std::vector<TnMapa::TCampo> TMapApropriacaoMensal::Campos() {
    return {{"Seq", &Seq},       {"Mes", &Mes},     {"Ano", &Ano},          {"Descricao", &Descricao},
            {"Fator", &Fator},   {"Valor", &Valor}, {"QtdeAprop", &QtdeAprop}};
}

void TfrAssetCreditSheetD::DoParamChange(TObject*, TnpqParamItem*) {}
void TfrAssetCreditSheetD::DoParamEnter(TObject*, TnpqParamItem*) {}
void TfrAssetCreditSheetD::DoParamExit(TObject*, TnpqParamItem*) {}

TnrwNomesUsados TfrAssetCreditSheetD::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"ReportFor"};
    n.Bandas = {kBandaCabe, kBandaFecho, kBandaBem, kBandaVenda, kBandaLinha, kBandaFiller, kBandaDescricao};
    n.Variaveis = {"pInscrEstad", "pDescricaoBem"};
    for (int i = 1; i <= kVariaveis; ++i) n.Variaveis.push_back(R(i));
    n.Objetos = {"etiDescrBem"};
    return n;
}

TfrAssetCreditSheetD::TfrAssetCreditSheetD(TnrwReport* _ARep) : TnListagem(_ARep) {
    Passada().Possuir(FLinha);
    Passada().Possuir(FStr);
    // The label is a raw pointer obtained from the report, so it is registered as lent, unlike the
    // unique_ptr members around it.
    Passada().Emprestar(FEtqTemp);
    Passada().Possuir(cdsApropriacaoMensal);
    Passada().Possuir(FMes);
}

void TfrAssetCreditSheetD::Iniciar() {
    // The declared parameters (the period's order) before anything is read.
    ConferirParametros();
    // Only the value 1 fills the page in PreencherPagina; the default 2 leaves the sheet unfilled.
    FModoImpressao = ParamInteiro("ReportFor", 2);
    Ciap::Mapear(FLinha, CursorPrincipal());
    FStr = std::make_unique<TStringList>();
    FEtqTemp = Rep()->LabelByName("etiDescrBem");
    cdsApropriacaoMensal = std::make_unique<TnClientDataSet>();
    TFieldDefs& f = cdsApropriacaoMensal->FieldDefs();
    f.Add("Seq", TFieldType::ftInteger);
    f.Add("Mes", TFieldType::ftInteger);
    f.Add("Ano", TFieldType::ftInteger);
    f.Add("Descricao", TFieldType::ftString, 8);
    f.Add("Fator", TFieldType::ftFloat);
    f.Add("Valor", TFieldType::ftFloat);
    f.Add("QtdeAprop", TFieldType::ftInteger);
    cdsApropriacaoMensal->CreateDataSet();
    // Bound after CreateDataSet, since FMes points at the fields of that data set.
    Ciap::Mapear(FMes, cdsApropriacaoMensal.get());
}

// An asset is its company's, establishment's and key's; its sheet opens with
// its header and an empty table, and prints with the asset's last row still
// current, so that a table going on over a page repeats its own asset's
// header. A new month moves along the cycle.
void TfrAssetCreditSheetD::DefinirTotais(TnTotalizador& t, TnClientDataSet&) {
    const TMapCreditoBem& l = *FLinha;
    // Company and establishment have no actions of their own, but they are part of the break: key
    // 1 of establishment 1 followed by key 1 of establishment 2 makes two sheets.
    t.Grupo("Empresa", [&l] { return Variant(l.CodigoEmpresa->AsInteger()); });
    t.Grupo("Estab", [&l] { return Variant(l.CodigoEstab->AsInteger()); });
    FNivelBem = t.Grupo(
        "Bem", [&l] { return Variant(static_cast<long long>(Ciap::ChaveBem(l.ChaveLctoBem))); },
        [this] {
            ImprimirCabecalhoBem();
            // AdicionarMes searches by year and month, and the previous asset's ImprimirFicha left
            // the table on its printing index, so the index is set back here.
            cdsApropriacaoMensal->SetIndexFieldNames("Ano;Mes");
            cdsApropriacaoMensal->EmptyDataSet();
        },
        [this] { ImprimirFicha(); });
    // An unnamed column used as a counter: the month group below adds 1 each time it opens, and
    // AdicionarMes reads the total within the asset.
    FMesesDoBem = t.Coluna("");
    t.Grupo("Mes", [&l] { return Variant(MonthOf(l.DataApuracao->AsDateTime())); },
            [this, &t] { t.Somar(FMesesDoBem, 1); });
}

void TfrAssetCreditSheetD::ImprimirLinha() { AdicionarMes(); }

void TfrAssetCreditSheetD::ImprimirFicha() {
    // Brings the same cycle position of successive years together, for instance Nov/2024 and
    // Nov/2025, which ImprimirTabela joins in one line.
    cdsApropriacaoMensal->SetIndexFieldNames("Seq;Mes;Ano");
    ImprimirTabela();
    PreencherPagina();
    FimDePagina();
}

void TfrAssetCreditSheetD::FimDePagina() {
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
}

void TfrAssetCreditSheetD::LimparVariaveis() {
    for (int i = 1; i <= kVariaveis; ++i) RepParam(R(i), "");
}

void TfrAssetCreditSheetD::ImprimirCabecalhoBem() {
    // Reads the current cursor row, so it must run while a row of the asset being printed is
    // current. It leaves the sale's data in the R variables.
    const TMapCreditoBem& l = *FLinha;
    GetParams()->SetValues("pInscrEstad", Vexfuncoes_u::FormatarInscricaoEstadual(l.InscrEstad->AsString()));
    RepPrintSection(kBandaBem);
    FStr->Clear();
    FStr->SetText(l.DescrBem->AsString());
    // Replaces the text in FStr with its lines wrapped to the label, each then printed in a band
    // of its own.
    Rep()->WrapText(FStr.get(), FEtqTemp, true, true);
    for (int i = 0; i < FStr->Count(); ++i) {
        GetParams()->SetValues("pDescricaoBem", FStr->Strings(i));
        RepPrintSection(kBandaDescricao);
    }
    LimparVariaveis();
    // Type 1 fills R1 to R5 with the invoice, date and note; type 2 fills only R6 and R7 with date
    // and note. Other types leave the variables blank, and the band is printed all the same.
    switch (l.TipoVenda->AsInteger()) {
    case 1: {
        RepParam("R1", l.NumeroNFVenda->AsString());
        RepParam("R2", l.EspecieNFVenda->AsString());
        const std::string sub = l.SubSerieNFVenda->AsString();
        // Series "1" with sub-series "A" gives "1/A"; without a sub-series it gives "1".
        RepParam("R3", sub.empty() ? l.SerieNFVenda->AsString() : l.SerieNFVenda->AsString() + "/" + sub);
        RepParam("R4", l.DataVenda->AsString());
        RepParam("R5", l.ObservVenda->AsString());
        break;
    }
    case 2:
        RepParam("R6", l.DataVenda->AsString());
        RepParam("R7", l.ObservVenda->AsString());
        break;
    default:
        break;
    }
    RepPrintSection(kBandaVenda);
}

// The row's month in the table: a month with several rows holds their sum
// and the mean of their factors.
void TfrAssetCreditSheetD::AdicionarMes() {
    const TMapCreditoBem& l = *FLinha;
    const TMapApropriacaoMensal& m = *FMes;
    const TDateTime data = l.DataApuracao->AsDateTime();
    const int ano = YearOf(data), mes = MonthOf(data);
    // The key values follow the order of the index set when the asset opened, year before month.
    if (!cdsApropriacaoMensal->FindKey({ano, mes})) {
        cdsApropriacaoMensal->Append();
        // The month's place in the asset's twelve-month cycle.
        m.Seq->SetAsInteger((static_cast<int>(Totais()->Total(FNivelBem, FMesesDoBem)) - 1) % 12 + 1);
        m.Mes->SetAsInteger(mes);
        m.Ano->SetAsInteger(ano);
        m.Descricao->SetAsString(Ciap::NomeDoMes(kMeses, mes) + "/" + IntToStr(ano));
        m.Valor->SetAsFloat(l.ValorCredito->AsFloat());
        m.Fator->SetAsFloat(l.FatorCalculo->AsFloat());
        m.QtdeAprop->SetAsInteger(1);
    } else {
        cdsApropriacaoMensal->Edit();
        const int n = m.QtdeAprop->AsInteger();
        m.QtdeAprop->SetAsInteger(n + 1);
        m.Valor->SetAsFloat(m.Valor->AsFloat() + l.ValorCredito->AsFloat());
        // Running mean weighted by the n rows already merged: factors 0.5, 0.6 and 0.7 give 0.55,
        // then (0.55 * 2 + 0.7) / 3 = 0.6, while credits of 10, 20 and 30 add up to 60.
        m.Fator->SetAsFloat((m.Fator->AsFloat() * n + l.FatorCalculo->AsFloat()) / (n + 1));
    }
    cdsApropriacaoMensal->Post();
}

// A line a cycle position: the consecutive rows of one month, a triple a
// year, the earliest first.
void TfrAssetCreditSheetD::ImprimirTabela() {
    const TMapApropriacaoMensal& m = *FMes;
    TnClientDataSet& t = *cdsApropriacaoMensal;
    t.First();
    while (!t.Eof()) {
        // Asks for room before each line, so that the break closes the table and repeats the
        // header instead of letting a line open the new page.
        if (!Rep()->DelphiCanPrintSection(kBandaCabe)) {
            RepPrintSection(kBandaFecho);
            FimDePagina();
            ImprimirCabecalhoBem();
        }
        // Needed after the header too, whose sale data would otherwise show in the cells of years
        // this line lacks.
        LimparVariaveis();
        int n = 1;
        int mes;
        do {
            mes = m.Mes->AsInteger();
            RepParam(R(n), m.Descricao->AsString());
            RepParam(R(n + 1), FormatFloat("0.00000000", m.Fator->AsFloat()));
            RepParam(R(n + 2), FormatFloat("#,##0.00", m.Valor->AsFloat()));
            t.Next();
            // The first year takes R1 to R3, the second R4 to R6. Eof is tested before the month
            // is read again, so the loop stops cleanly at the last row.
            n += 3;
        } while (!t.Eof() && m.Mes->AsInteger() == mes);
        RepPrintSection(kBandaLinha);
    }
}

void TfrAssetCreditSheetD::PreencherPagina() {
    if (FModoImpressao != kGrafico) return;
    while (Rep()->DelphiCanPrintSection(kBandaFiller)) RepPrintSection(kBandaFiller);
    // Reached in mode 1 only; in the other modes this band appears just where ImprimirTabela
    // breaks a table.
    RepPrintSection(kBandaFecho);
}
