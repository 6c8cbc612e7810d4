// Parte B: each company's accounts of future adjustments, their movements
// with the running balance, the book's observations and the closing term
// of the company's book.
#include "DateUtils.h"
#include "Nutil.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TStringList.h"
#include "frLalurPartA.h"

using namespace rtl;

namespace {
// Prints the Parte B book of one company after another over the typed range. ImprimirParteB sets
// the shared fields and passes ImprimirEmpresaParteB to PercorrerEmpresas. That method starts the
// numbering, lets GerarLivroParteB fill a new provider, and walks its accounts table with the
// movements table ranged to the current account. The two dataset pointers belong to FDMLivroLalur
// and hold only until it is replaced.
std::string Saldo(double v) {
    // The minus sign stays beside the letter: 700 gives "700,00 C" and -800 gives "-800,00 D".
    // Zero takes two spaces, the width of a letter suffix.
    return FormatFloat("#,##0.00", v) + (v < 0 ? " D" : v > 0 ? " C" : "  ");
}
}  // namespace

void TfrLalurPartA::ImprimirParteB() {
    FParteImp = 2;
    RepParam("pDescr", "PARTE B - CONTROLE DE VALORES QUE CONSTITUIRÃO AJUSTE DO LUCRO LÍQUIDO DE PERÍODOS FUTUROS");
    FCab = 2;
    // Parte B covers the typed range, not bounded by the activity.
    FDataInicial = DataInicial();
    FDataFinal = DataFinal();
    // The band whose room is tested before a movement or a wrapped observation line is printed.
    FDetVerifImp = ModeloImpressao() == 2 ? 14 : 15;
    PercorrerEmpresas([this] { ImprimirEmpresaParteB(); });
}

void TfrLalurPartA::GerarLivroParteB() {
    // The pointers are cleared before the provider that owns their tables is released, so none is
    // left dangling if creating the new one throws.
    cdsSaldoLalur = nullptr;
    cdsLalurMov = nullptr;
    FDMLivroLalur.reset();
    FDMLivroLalur = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDpGerarLivroLalur");
    TnpqPowerParam* p = FDMLivroLalur->Params();
    p->SetValues("pCodigoEmpresa", IntToStr(FCodigoEmpresa));
    p->SetValues("pDataInicial", DateToStr(FDataInicial));
    p->SetValues("pDataFinal", DateToStr(FDataFinal));
    p->SetValues("pTipoImposto", IntToStr(FTipoImposto));
    // Parte A runs the same provider class with pFicha instead of this parameter.
    p->SetValues("pTipoLivro", "2");
    FDMLivroLalur->Executar();
}

void TfrLalurPartA::ImprimirEmpresaParteB() {
    TnClientDataSet* estab = CdsEstab();
    FCodigoEmpresa = estab->FieldByName("CODIGOEMPRESA")->AsInteger();
    FPeriodoInicial = FDataInicial;
    FPeriodoFinal = FDataFinal;
    IniciarNumeracao(FCodigoEmpresa, 1, FPeriodoInicial, FPeriodoFinal, false);
    EscreverCabecalhoEmpresa();
    FPeriodoTermoIni = FPeriodoInicial;
    FPeriodoTermoFim = FPeriodoFinal;
    // Only the term dates are narrowed; numbering, provider and observations keep FPeriodoInicial
    // and FPeriodoFinal or the range they came from.
    LimitarPelaAtividade(FPeriodoTermoIni, FPeriodoTermoFim);
    GetParams()->SetValues("pDataPeriodoIni", DateToStr(FPeriodoTermoIni));
    GetParams()->SetValues("pDataPeriodoFim", DateToStr(FPeriodoTermoFim));

    GerarLivroParteB();
    // The field names run crosswise to the tables: cdsSaldoLalur holds the movements and
    // cdsLalurMov the accounts. The aliases mov and cab below follow the tables.
    cdsSaldoLalur = FDMLivroLalur->Tabela("cdsMov");
    cdsLalurMov = FDMLivroLalur->Tabela("cdsCab");
    FParteB = !cdsSaldoLalur->IsEmpty() || !cdsLalurMov->IsEmpty();
    TnClientDataSet* mov = cdsSaldoLalur;
    TnClientDataSet* cab = cdsLalurMov;
    // SetRange works on the leading index field, so CODIGOOUTRA must come first; date and sequence
    // then give the order in which the balance accumulates.
    mov->SetIndexFieldNames("CODIGOOUTRA;DATALCTOFIS;SEQ");
    cab->SetIndexFieldNames("CODIGOOUTRAOPELAPB");
    TnrwReport* rep = Rep();
    for (cab->First(); !cab->Eof(); cab->Next()) {
        const int conta = cab->FieldByName("CODIGOOUTRAOPELAPB")->AsInteger();
        // The running balance is credit-positive: a debit opening balance
        // starts below zero.
        const double saldoInicial = cab->FieldByName("SALDOIN")->AsFloat();
        // Accounts mark credit with -1, while movements mark debit with 1, so the two NATUREZA
        // columns must not be read alike.
        const bool credora = cab->FieldByName("NATUREZA")->AsInteger() == -1;
        double saldo = credora ? saldoInicial : -saldoInicial;
        // The account's movements (the detail of its code).
        mov->SetRange({conta}, {conta});
        const std::string descricao = cab->FieldByName("DESCRICAO")->AsString();
        RepParam("pDescricao", descricao);
        // The opening balance is printed unsigned, unlike the running one: a debit of 500 shows
        // "500,00 D" although saldo is -500.
        RepParam("pSaldo", FormatFloat("#,##0.00", saldoInicial) + (credora ? " C" : " D"));
        RepParam("pData", FormatDateTime("dd/mm/yyyy", cab->FieldByName("DATALCTO")->AsDateTime()));
        // Decided before the loop changes saldo, so the heading and the closing band depend on the
        // opening balance.
        const bool imprimiu = (saldo != 0 || !mov->IsEmpty()) && !descricao.empty();
        if (imprimiu) RepPrintSection(19);
        for (mov->First(); !mov->Eof(); mov->Next()) {
            LimparValores();
            rep->LabelByName("R2")->Alignment = 0;
            RepParam("R1", FormatDateTime("dd/mm/yyyy", mov->FieldByName("DATALCTOFIS")->AsDateTime()));
            const double valor = mov->FieldByName("VALORLCTOLAPB")->AsFloat();
            // A zero cell shows "0,00" like every other cell.
            if (mov->FieldByName("NATUREZA")->AsInteger() == 1) {
                RepParam("R6", FormatFloat("#,##0.00", valor));
                RepParam("R7", "0,00");
                // An opening credit of 1000 with a debit of 300 leaves 700, shown as "700,00 C".
                saldo -= valor;
            } else {
                RepParam("R7", FormatFloat("#,##0.00", valor));
                RepParam("R6", "0,00");
                saldo += valor;
            }
            RepParam("R2", mov->FieldByName("DESCRLCTO")->AsString());
            RepParam("R8", Saldo(saldo));
            // Without room, band 20 closes the page and the movement goes to the next one.
            if (!rep->DelphiCanPrintSection(FDetVerifImp)) {
                RepPrintSection(20);
                rep->SetCSLIsPageEnd(true);
            }
            RepPrintSection(18);
            LimparValores();
        }
        mov->CancelRange();
        if (imprimiu) {
            if (FTodasPaginas == 1) {
                ImprimirRequerimento();
                ImprimirAssinaturas();
            }
            RepPrintSection(10);
        }
        rep->SetCSLIsPageEnd(true);
    }
    if (!FParteB)
        ImprimirPeriodoSemMovimentacao(false);
    else
        ImprimirObservacoes();
    EncerrarLivro();
}

void TfrLalurPartA::ImprimirObservacoes() {
    TnpqPowerParam* p = FDMObserv->Params();
    p->SetValues("pCodigoEmpresa", CdsEstab()->FieldByName("CODIGOEMPRESA")->AsString());
    p->SetValues("pDataInicial", DateToStr(FPeriodoInicial));
    p->SetValues("pDataFinal", DateToStr(FPeriodoFinal));
    FDMObserv->Executar();
    TnClientDataSet* obs = FDMObserv->Tabela("nClientDataSet");
    if (obs->IsEmpty()) return;
    RepParam("pTipoResumo", "O B S E R V A Ç Õ E S");
    RepPrintSection(12);
    TnrwReport* rep = Rep();
    for (obs->First(); !obs->Eof(); obs->Next()) {
        const std::string texto = obs->FieldByName("Texto")->AsString();
        if (ModeloImpressao() == 2) {
            RepParam("pTexto", texto);
            RepPrintSection(11);
            continue;
        }
        // The text model wraps like the graphic one.
        TStringList linhas;
        // The text is first split at its own line breaks, then WrapText rewraps the list in place
        // to the width of etqTexto.
        for (const std::string& l : Nutil::StrToStrArray(texto, "\n")) linhas.Add(l);
        rep->WrapText(&linhas, rep->LabelByName("etqTexto"), true, true);
        for (int i = 0; i < linhas.Count(); ++i) {
            RepParam("pTexto", linhas[i]);
            if (!rep->DelphiCanPrintSection(FDetVerifImp)) {
                RepPrintSection(14);
                rep->SetCSLIsPageEnd(true);
            }
            RepPrintSection(11);
        }
        if (!rep->SuppressPageEnd) RepPrintSection(14);
    }
}
