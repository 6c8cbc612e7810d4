/*
 * Prints the PA assessment book from six datasets that GetDMs looks up by component name in the
 * provider's data module. ImprimirEntradasSaidas5 prints the movement and the notices for an empty
 * side; ImprimirApuracaoEstado then adds the manual operations to the provider's datasets and
 * prints quadros 18 to 20 and Anexo III. Text reaches the report through named parameters that
 * keep their value from band to band, so a method sets or blanks them before it calls
 * RepPrintSection. FQuebra remembers between quadros whether the assessment has already started
 * its page.
 */
#include "frIcmsLedgerPA.h"

#include "DateUtils.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TStringList.h"
#include "nrwBaseDllReg.h"

using namespace rtl;


// The loop runs over the addresses of the dataset fields, so Passada() is handed the fields
// themselves. They are still null at this point; GetDMs fills them later.
TfrIcmsLedgerPA::TfrIcmsLedgerPA(TnrwReport* _ARep) : TnLivroApuracaoICMS5(_ARep) {
    PerfilICMS2().ClasseApuracao = "TnFisDPGerarDIEF";
    PerfilICMS().EstadoDosQuadros = "PA";
    PerfilICMS5().ComExistenciaApuracao = true;
    for (auto* t : {&cdsQuadro11Ent, &cdsQuadro11Sai, &cdsQuadro18, &cdsQuadro19, &cdsQuadro20, &cdsAnexo3})
        Passada().Emprestar(*t);
}

// Appends to the lists in n and clears nothing, so names already there stay.
void TfrIcmsLedgerPA::NomesProprios(TnrwNomesUsados& n) const {
    for (int b : {16, 20, 21}) n.Bandas.push_back(b);
    n.Objetos.push_back("Memorando1");
    n.Variaveis.insert(n.Variaveis.end(), {"pAuxiliar", "pValor1", "pNumero", "pData"});
}

// A pass that found FQuebra still true from the one before could print its first assessment quadro
// without breaking the page.
void TfrIcmsLedgerPA::InicioPassada5() { FQuebra = false; }

void TfrIcmsLedgerPA::GetDMs() {
    auto cds = [this](const char* nome) { return Nutildb::CDS(DMApuracao()->FindComponent(nome)); };
    cdsQuadro11Ent = cds("cdsQ11Ent");
    cdsQuadro11Sai = cds("cdsQ11Sai");
    cdsQuadro18 = cds("cdsQ18");
    cdsQuadro19 = cds("cdsQ19");
    cdsQuadro20 = cds("cdsQ20");
    cdsAnexo3 = cds("cdsAnexoIII");
    // Only the CFOP rows; the DIEF's other rows of the quadro stay out.
    for (TnClientDataSet* q : {cdsQuadro11Ent, cdsQuadro11Sai}) {
        // Rows of another TIPO can be totals of the quadro itself. If they passed, they would
        // print as lines and be added a second time into the grand total.
        q->SetFilter("TIPO  = 0");
        q->SetFiltered(true);
    }
    DefinirMovimento(cdsQuadro11Ent, cdsQuadro11Sai);
}

// ---- quadro 11 ----

void TfrIcmsLedgerPA::ImprimirEntradasSaidas5() {
    // Both calls of ImprimirSemMovimento below can reach the combined notice when entries and
    // exits are empty. The flag lets the first call print it and stops the second.
    FImprimirSemMov = true;
    ImprimirSemMovimento(1);
    if (!cdsQuadro11Ent->IsEmpty()) ImprimirQuadro11(cdsQuadro11Ent, 'E');
    ImprimirSemMovimento(2);
    if (!cdsQuadro11Sai->IsEmpty())
        ImprimirQuadro11(cdsQuadro11Sai, 'S');
    else if (!Rep()->SuppressPageEnd)
        FQuebra = false;
}

// Mode 1 gives each empty side a notice of its own. Any other mode prints one combined notice, and
// only when both sides are empty. A single empty side in mode 2 is reported at the end of
// ImprimirQuadro11 instead, on the quadro of the side that has rows.
void TfrIcmsLedgerPA::ImprimirSemMovimento(int _ATipo) {
    const bool semEntradas = cdsQuadro11Ent->IsEmpty(), semSaidas = cdsQuadro11Sai->IsEmpty();
    if (!semEntradas && !semSaidas) return;
    if (ImpMovimento() == 1) {
        if (_ATipo == 1 && semEntradas) ImprimirSemMovimento5("E N T R A D A S");
        if (_ATipo == 2 && semSaidas) ImprimirSemMovimento5("S A Í D A S");
    } else if (semEntradas && semSaidas && FImprimirSemMov) {
        ImprimirSemMovimento5(kEntradasSaidas);
        FImprimirSemMov = false;
    }
}

// Prints one line per row, a subtotal when the first digit of the CFOP changes, and a grand total.
// Rows sharing a first digit must be adjacent: the group sums are not reset, so a digit that came
// back later would print its subtotal again with the earlier rows included.
void TfrIcmsLedgerPA::ImprimirQuadro11(TnClientDataSet* _Acds, char AOrigem) {
    const bool entradas = AOrigem == 'E';
    // In mode 1 the exits start a page of their own; in the other modes they follow the entries.
    if (!entradas && ImpMovimento() == 1) QuebrarPagina();
    TitulosQuadro(entradas);
    RepPrintSection(Banda(8, 9));
    RepPrintSection(Banda(12, 15));
    TField* fCFOP = _Acds->FieldByName("CodigoCFOP");
    TField* fDescr = _Acds->FieldByName("DesrCFOP");
    TField* fConta = _Acds->FieldByName("CodContabil");
    TField* fValores[5] = {_Acds->FieldByName("VlrContabil"), _Acds->FieldByName("OperacaoImposto.BaseCalculo"),
                           _Acds->FieldByName("OperacaoImposto.ValorImposto"),
                           _Acds->FieldByName("OperacaoSemImposto.Isentas"),
                           _Acds->FieldByName("OperacaoSemImposto.Outras")};
    // Indexed by the result of GrupoCFOP, as grupos is, so the order of the texts must match its
    // group numbers: 1102 and 5102 give 0, 2102 and 6102 give 1.
    static const char* const kTotais[3] = {"Total No Estado", "Total Outro Estado", "Total Exterior"};
    TRecTotalICMS grupos[3], geral;
    _Acds->First();
    while (!_Acds->Eof()) {
        const std::string cfop = fCFOP->AsString();
        const TRecTotalICMS linha{fValores[0]->AsFloat(), fValores[1]->AsFloat(), fValores[2]->AsFloat(),
                                  fValores[3]->AsFloat(), fValores[4]->AsFloat()};
        RepParam("pCodigoCFOP", cfop);
        RepParam("pDescrCFOP", fDescr->AsString());
        // Account 0 prints as a blank, not as a zero.
        RepParam("pContaCtb", fConta->AsInteger() == 0 ? "" : IntToStr(fConta->AsInteger()));
        EscreverValores(linha);
        const int g = GrupoCFOP(cfop);
        // A CFOP without a group gives a negative index. Its row still counts in the grand total
        // but in no subtotal.
        if (g >= 0) grupos[g].Somar(linha);
        geral.Somar(linha);
        RepPrintSection(Banda(9, 10));
        _Acds->Next();
        // After Next the field reads the following row while cfop keeps the printed one. With
        // 1102, 1102, 2102 the first comparison is 1 against 1 and goes on; the second is 2
        // against 1 and closes the group. The end of the dataset closes the last group.
        if (!_Acds->Eof() && Copy(fCFOP->AsString(), 1, 1) == Copy(cfop, 1, 1)) continue;
        if (g >= 0 && grupos[g].TemValor()) ImprimirLinhaTotal(kTotais[g], grupos[g], false);
    }
    if (geral.TemValor()) ImprimirLinhaTotal(entradas ? "Total Geral Entradas" : "Total Geral Saídas", geral, true);
    if (ImpMovimento() == 2) {
        // The quadro being printed has rows, so at most the other side is empty. With movement on
        // both sides the text stays null and nothing is added.
        const char* semMovimento = cdsQuadro11Ent->IsEmpty()   ? "Entradas Sem Movimento"
                                   : cdsQuadro11Sai->IsEmpty() ? "Saídas Sem Movimento"
                                                               : nullptr;
        if (semMovimento) {
            RepParam("pTexto", semMovimento);
            RepPrintSection(12);
            RepPrintSection(17);
        }
    }
    RepPrintSection(12);
    LimparParametros();
    if (entradas && ImpMovimento() == 2 && EhGrafico() && !cdsQuadro11Sai->IsEmpty()) RepPrintSection(13);
    if (!entradas && !Rep()->SuppressPageEnd) FQuebra = false;
}

// Prints a total on the same band as the CFOP rows, with *** in place of the code. If band 18 no
// longer fits in graphic mode, the page is closed first and the blank line asked for by linhaAntes
// is dropped.
void TfrIcmsLedgerPA::ImprimirLinhaTotal(const std::string& texto, const TRecTotalICMS& t, bool linhaAntes) {
    if (EhGrafico() && !Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(18)) {
        // The page's closing band carries no line of a quadro here.
        for (const char* n : {"pTexto", "pValor", "pValor1", "pAuxiliar"}) RepParam(n, "");
        RepPrintSection(11);
        // Makes the next printed band start a new page, so the total goes there.
        Rep()->SetCSLIsPageEnd(true);
    } else if (linhaAntes) {
        LimparParametros();
        RepPrintSection(Banda(9, 10));
    }
    RepParam("pDescrCFOP", texto);
    RepParam("pCodigoCFOP", "***");
    RepParam("pContaCtb", "");
    EscreverValores(t);
    RepPrintSection(Banda(9, 10));
}

// ---- quadros 18 to 20 and Anexo III ----

void TfrIcmsLedgerPA::ImprimirApuracaoEstado() {
    // Must come before the IsEmpty tests: a manual operation can be the only row of a quadro,
    // which would otherwise be skipped.
    CarregarOutrasOperacoes();
    if (!cdsQuadro18->IsEmpty()) ImprimirQuadroApuracao(cdsQuadro18, "DÉBITO DO IMPOSTO");
    if (!cdsQuadro19->IsEmpty()) ImprimirQuadroApuracao(cdsQuadro19, "CRÉDITO DO IMPOSTO");
    if (!cdsQuadro20->IsEmpty()) ImprimirQuadroApuracao(cdsQuadro20, "APURAÇÃO DOS SALDOS");
    if (!cdsAnexo3->IsEmpty()) ImprimirAnexoIII(cdsAnexo3);
    // The quadros of tax substitution share the line band: no manual amount
    // of the last line stays on theirs.
    RepParam("pValor1", "");
    RepParam("pAuxiliar", "");
}

// Sorts the manual operations of the period into the quadros by code. The rows are appended to the
// provider's own datasets, so a second call on the same datasets would print them twice.
void TfrIcmsLedgerPA::CarregarOutrasOperacoes() {
    TnClientDataSetPtr cur = Nutildb::ExecutarSQL(
        "select SEQ, VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS, CODIGOTABCTBFIS, CODIGOOPERACAOFIS from "
        "OutraOperacaoICMSPA where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB   = :pCodigoEstab and DATALCTOFIS "
        "between :pDataIni and :pDataFim",
        {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(PeriodoInicial()), Variant::FromDate(PeriodoFinal())});
    TField* fCodigo = cur->FieldByName("CODIGOOPERACAOFIS");
    TField* fValor = cur->FieldByName("VALOROUTRAOPERACAOFIS");
    TField* fObserv = cur->FieldByName("OBSERVOUTRAOPERACAOFIS");
    for (cur->First(); !cur->Eof(); cur->Next()) {
        const int codigo = fCodigo->AsInteger();
        // The ranges have gaps, and a code inside one is dropped: 4365 goes to quadro 18, 4370
        // nowhere, 4375 to quadro 19, 4460 to quadro 20.
        TnClientDataSet* destino = codigo >= 4325 && codigo <= 4365   ? cdsQuadro18
                                   : codigo >= 4375 && codigo <= 4455 ? cdsQuadro19
                                   : codigo >= 4460 && codigo <= 4490 ? cdsQuadro20
                                                                      : nullptr;
        if (!destino) continue;
        destino->Append();
        destino->FieldByName("Codigo")->SetAsInteger(codigo);
        destino->FieldByName("Valor")->SetAsFloat(fValor->AsFloat());
        destino->FieldByName("Descr")->SetAsString("    " + fObserv->AsString());
        // The number does two jobs: it places the row behind types 1 and 2 of the same code in the
        // index set below, and ImprimirQuadroApuracao recognises a manual row by it.
        destino->FieldByName("TIPO")->SetAsInteger(10);  // read as "10"
        destino->Post();
    }
    // Each manual row after the provider's rows of its code.
    for (TnClientDataSet* q : {cdsQuadro18, cdsQuadro19, cdsQuadro20}) q->SetIndexFieldNames("Codigo;TIPO;SEQ");
}

void TfrIcmsLedgerPA::ImprimirQuadroApuracao(TnClientDataSet* _Acds, const std::string& ATitulo) {
    // The first quadro with rows breaks the page and sets the flag, so the quadros after it
    // continue on the same page.
    if (!FQuebra) {
        QuebrarPagina();
        FQuebra = true;
    }
    RepParam("pTipoMovimento", "");
    RepParam("pTipoResumo", ATitulo);
    RepPrintSection(Banda(10, 13));
    if (EhGrafico()) RepPrintSection(12);
    TField* fDescr = _Acds->FieldByName("Descr");
    TField* fTipo = _Acds->FieldByName("TIPO");
    TField* fValor = _Acds->FieldByName("Valor");
    const int fechamento = Banda(12, 15);
    for (_Acds->First(); !_Acds->Eof(); _Acds->Next()) {
        // The line and the closing band: the closing band stays on this page.
        if (!Rep()->DelphiCanPrintSection(std::vector<int>{Banda(11, 14), fechamento})) {
            // The band is printed twice on purpose: once to close the quadro on the full page and,
            // after the page end, once more as the top of its continuation.
            RepPrintSection(fechamento);
            Rep()->SetCSLIsPageEnd(true);
            RepPrintSection(fechamento);
        }
        const std::string tipo = fTipo->AsString();
        const double valor = fValor->AsFloat();
        // Zero rows are dropped for type 2 alone; a type 1 row of 0 still prints. The for
        // statement still moves to the next row.
        if (tipo == "2" && valor == 0) continue;
        RepParam("pTexto", fDescr->AsString());
        RepParam("pAuxiliar", tipo);
        // A manual operation's amount stands in its own column.
        const bool manual = tipo == "10";
        RepParam("pValor", manual ? "" : Valor(valor));
        RepParam("pValor1", manual ? Valor(valor) : "");
        ImprimirLinhaQuadro(fDescr->AsString());
    }
    RepPrintSection(12);
    if (!EhGrafico()) RepPrintSection(15);
}

// Prints a text over as many bands as it has lines, with the amounts set by the caller on the
// first one.
void TfrIcmsLedgerPA::ImprimirLinhaQuadro(const std::string& _ATexto) {
    TStringList linhas;
    // Text() returns each line with a break of two characters, so a single line of 23 characters
    // counts 25 and stays whole, while one of 24 counts 26 and is wrapped.
    linhas.SetText(_ATexto);
    // Counted with the line breaks, as the list holds it.
    if (Length(linhas.Text()) > 25) Rep()->WrapText(&linhas, Rep()->LabelByName("Memorando1"), true, false);
    // An empty text leaves the list without lines; the loop would then print no band and the
    // amount would be lost.
    if (linhas.Count() == 0) linhas.Add("");
    for (int i = 0; i < linhas.Count(); ++i) {
        RepParam("pTexto", linhas.Strings(i));
        // The parameters still hold the amounts of the first band and would repeat them on every
        // continuation line.
        if (i > 0)
            for (const char* n : {"pValor", "pAuxiliar", "pValor1"}) RepParam(n, "");
        RepPrintSection(Banda(11, 14));
    }
}

void TfrIcmsLedgerPA::ImprimirAnexoIII(TnClientDataSet* _Acds) {
    RepPrintSection(Banda(15, 20));
    TField* fCodigo = _Acds->FieldByName("CodigoImposto");
    TField* fDescr = _Acds->FieldByName("DescrImposto");
    TField* fValor = _Acds->FieldByName("ValorICMS");
    // The due date comes from the start of the period and is the same for all rows: a period from
    // 01/01/2025 gives 31/01/2025.
    const std::string vencimento = DateToStr(LastDayOfMonth(PeriodoInicial()));
    for (_Acds->First(); !_Acds->Eof(); _Acds->Next()) {
        RepParam("pNumero", fCodigo->AsString() + " - " + fDescr->AsString());
        RepParam("pData", vencimento);
        RepParam("pValor", Valor(fValor->AsFloat()));
        RepPrintSection(Banda(16, 21));
    }
}

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerPA)
