/*
 * Prints the RO movement from six provider datasets, three for entries and three for exits,
 * followed by the assessment in three code ranges and the ICMS to pay. GetDMs has to fill the
 * dataset pointers before anything else runs, as the other methods use them unchecked.
 * ImprimirMovimentoRO clears the totals for each side, ImprimirQuadroRO adds to them while it
 * prints one line per CFOP, and the totals print after their quadro. The assessment uses one
 * dataset, narrowed to each range in turn.
 */
#include "frIcmsLedgerRO.h"

#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {
// The order is part of the logic: 0 to 2 are the entries and 3 to 5 the exits, each as in the
// state, other states and abroad, to match kTotais.
const char* const kTabelas[6] = {"cdsEntEstado", "cdsEntOutEstado", "cdsEntExterior",
                                 "cdsSaiEstado", "cdsSaiOutEstado", "cdsSaiExterior"};
const char* const kTotais[3] = {"Total No Estado", "Total Outro Estado", "Total Exterior"};
}  // namespace

TfrIcmsLedgerRO::TfrIcmsLedgerRO(TnrwReport* _ARep) : TnLivroApuracaoICMS5BA(_ARep) {
    PerfilICMS2().ClasseApuracao = "TnFisDPGerarICMSRO";
    PerfilICMS().EstadoDosQuadros = "RO";
    // The movement is the provider's, fetched again for every period.
    PerfilICMS2().MovimentoDosTotais = false;
    PerfilICMS2().LimiteLinhaQuadro = 105;
    // The loop takes the array's own pointers by reference, as GetDMs assigns them only later.
    for (auto*& t : cdsMovimento) Passada().Emprestar(t);
    Passada().Emprestar(cdsApuracaoRO);
    Passada().Emprestar(cdsDebEstadual);
}

void TfrIcmsLedgerRO::GetDMs() {
    for (int i = 0; i < 6; ++i) cdsMovimento[i] = Nutildb::CDS(DMApuracao()->FindComponent(kTabelas[i]));
    cdsApuracaoRO = Nutildb::CDS(DMApuracao()->FindComponent("cdsApuracao"));
    cdsDebEstadual = Nutildb::CDS(DMApuracao()->FindComponent("cdsDebitosEst"));
}

bool TfrIcmsLedgerRO::ComMovimento(bool entradas) const {
    // For the exits i starts at 3 and fim is 6, so the datasets 3, 4 and 5 are tested.
    for (int i = entradas ? 0 : 3, fim = i + 3; i < fim; ++i)
        if (!cdsMovimento[i]->IsEmpty()) return true;
    return false;
}

// Header types other than 1 and 7 print no columns; the assessment relies on that with its types 0
// and 8.
void TfrIcmsLedgerRO::ImprimirCabecalhoColunas() {
    if (TipoCabecalhoFixo() == 1) {
        RepPrintSection(8);
        RepPrintSection(14);
    } else if (TipoCabecalhoFixo() == 7) {
        RepPrintSection(19);
    }
}

void TfrIcmsLedgerRO::ImprimirMovimento() {
    ImprimirEntradasSaidas(!ComMovimento(true) && !ComMovimento(false));
    ImprimirMovimentoRO(true);
    ImprimirMovimentoRO(false);
    QuebrarPagina();
}

void TfrIcmsLedgerRO::ImprimirMovimentoRO(bool entradas) {
    LimparParametros();
    // The totals are shared by both sides, so they start again from zero here; otherwise the exits
    // would include the entries.
    for (auto& t : FTotais) t = TRecTotalICMS{};
    FTotalGeral = TRecTotalICMS{};
    DefinirCabecalhoFixo(1);
    RepParam("pTipoOp", entradas ? "Crédito" : "Débito");
    RepParam("pTipoImposto", entradas ? "Creditado" : "Debitado");
    if (ImpMovimento() == 1) {
        RepParam("pTipoMovimento", entradas ? "E N T R A D A S" : "S A Í D A S");
        // With ImpMovimento 1 the exits start on a page of their own.
        if (!entradas) QuebrarPagina();
    } else if (!entradas) {
        // The exits follow the entries on their page when their header and a line fit.
        if (ComMovimento(false) && !Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(std::vector<int>{8, 1, 14, 1, 9, 1})) {
            QuebrarPagina();
        } else if (ComMovimento(false) && ComMovimento(true)) {
            // Entries are already on this page, so the column bands are repeated to show the new
            // parameters, Débito and Debitado.
            RepPrintSection(8);
            RepPrintSection(14);
        }
    }
    for (int g = 0; g < 3; ++g) {
        // For the exits, g = 1 gives index 4, the exits to other states.
        ImprimirQuadroRO(cdsMovimento[(entradas ? 0 : 3) + g]);
        if (FTotais[g].TemValor()) ImprimirQuebrando("***", kTotais[g], FTotais[g], 9, "", true);
    }
    if (FTotalGeral.TemValor())
        ImprimirQuebrando("***", entradas ? "Total Geral Entradas" : "Total Geral Saídas", FTotalGeral, 9, "", true);
    // Band 21 closes each side when they print apart, and only the exits when they print together.
    if (!entradas || ImpMovimento() == 1) RepPrintSection(21);
}

// Adds up consecutive rows whose CFOP agrees in its first five characters and prints them as one
// line. The rows must arrive ordered by CFOP, since a key that comes back later starts a second
// line.
void TfrIcmsLedgerRO::ImprimirQuadroRO(TnClientDataSet* cds) {
    TField* fCFOP = cds->FieldByName("CFOP");
    TField* fValores[5] = {cds->FieldByName("VALORCONTABIL"), cds->FieldByName("BASECALCULO"),
                           cds->FieldByName("VALORIMPOSTO"), cds->FieldByName("ISENTAS"), cds->FieldByName("OUTRAS")};
    TnClientDataSet* cadastro = CurCFOP();
    TRecTotalICMS grupo;
    cds->First();
    while (!cds->Eof()) {
        const std::string cfop = fCFOP->AsString();
        const std::string chave = Copy(cfop, 1, 5);
        // A CFOP missing from the register shows no description or account.
        const bool achou = cadastro->FindKey({StrToIntDef(Nutil::LimparStrToInteger(cfop, "0"), 0)});
        const std::string descricao = achou ? cadastro->FieldByName("DESCRCFOP")->AsString() : "";
        const std::string conta = achou ? cadastro->FieldByName("ContaCtbLivro")->AsString() : "";
        const TRecTotalICMS detalhe{fValores[0]->AsFloat(), fValores[1]->AsFloat(), fValores[2]->AsFloat(),
                                    fValores[3]->AsFloat(), fValores[4]->AsFloat()};
        const int g = GrupoCFOP(cfop);
        // A negative group leaves the row out of the three partial totals, but it still counts in
        // the general total.
        if (g >= 0) FTotais[g].Somar(detalhe);
        FTotalGeral.Somar(detalhe);
        grupo.Somar(detalhe);
        cds->Next();
        // The end is tested first, so the field is not read past the last row. The line carries
        // the description and account found for the last row of its group.
        if (cds->Eof() || Copy(fCFOP->AsString(), 1, 5) != chave) {
            ImprimirQuebrando(chave, descricao, grupo, 9, conta, false);
            grupo = TRecTotalICMS{};
        }
    }
}

void TfrIcmsLedgerRO::ImprimirApuracaoEstado() {
    // SetRange works on the fields of the current index, so the ranges below depend on this one.
    cdsApuracaoRO->SetIndexFieldNames("operacao");
    RepParam("pTipoMovimento", "");
    ImprimirGrupoApuracao("Débito do Imposto", 27030, 27045);
    ImprimirGrupoApuracao("Crédito do Imposto", 27000, 27025);
    ImprimirGrupoApuracao("Saldos Apurados", 27050, 27070);
    ImprimirICMSRecolher(cdsDebEstadual);
}

// Prints the lines with codes from de to ate, both included, under one title. An empty range
// prints neither title nor closing band.
void TfrIcmsLedgerRO::ImprimirGrupoApuracao(const std::string& titulo, double de, double ate) {
    TnClientDataSet* q = cdsApuracaoRO;
    // Drops the range left by the previous group before setting the new one.
    q->CancelRange();
    q->SetRange({de}, {ate});
    if (q->IsEmpty()) return;
    TField* fSeq = q->FieldByName("SEQ");
    TField* fCodigo = q->FieldByName("operacao");
    TField* fDescricao = q->FieldByName("Descricao");
    TField* fValor = q->FieldByName("VALOR");
    DefinirCabecalhoFixo(0);
    ImprimirTituloApuracao(titulo);
    DefinirCabecalhoFixo(8);
    for (q->First(); !q->Eof(); q->Next()) {
        // The sequence is padded to three digits: 7 becomes "007 - " before the description.
        RepParam("pTexto", FormatFloat("000", fSeq->AsFloat()) + " - " + fDescricao->AsString());
        RepParam("pValor", Valor(fValor->AsFloat()));
        RepParam("pAuxiliar", "");
        RepPrintSection(11);
        ImprimirOutrasOperacoes(fCodigo->AsFloat());
    }
    RepPrintSection(12);
}

// Two lines gather operations from other codes: 27005 lists 27095 to 27105 and 27035 lists 27110
// to 27120. Any other line, such as 27040, lists the operations of its own code.
void TfrIcmsLedgerRO::ImprimirOutrasOperacoes(double c) {
    if (c == 27005)
        ListarOutrasOperacoes(OutraOperacao(), 27095, 27105, "    ");
    else if (c == 27035)
        ListarOutrasOperacoes(OutraOperacao(), 27110, 27120, "    ");
    else
        ListarOutrasOperacoes(OutraOperacao(), c, c, "    ");
}

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerRO)
