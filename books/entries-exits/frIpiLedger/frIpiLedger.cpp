/*
 * Prints the IPI ledger of one establishment at a time, one assessed period after another. For a
 * period it runs the movement lister, prints the lines of origin A and then B with their CFOP
 * subtotals, then the assessment summary, then the observations. The hooks lean on shared state:
 * establishment codes are set first, then the period and the lister's datasets, and the printing
 * steps read them. FTipoCabecalho tells the column heading which section is open, so each section
 * sets it before a page can start. Print model 1 draws closing lines and handles page room itself,
 * which is why many steps test ModeloImpressao.
 */
#include "frIpiLedger.h"

#include <algorithm>

#include "DateUtils.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "Nutilipi_u.h"
#include "SysUtils.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIpiLedger)

namespace {

void IniciarTotal(TRecTotal& t) { t = TRecTotal{}; }

// Adds slot by slot, so both totals must hold the amounts in one order: accounting value, base,
// tax, exempt, others. ListarMovimento fills them and ImprimirBanda prints them in that order.
void CalcularTotal(TRecTotal& destino, const TRecTotal& origem) {
    for (int i = 0; i < 5; ++i) destino.Valores[i] += origem.Valores[i];
}

// A total is printed when its five amounts sum above zero.
bool ValidarTotal(const TRecTotal& t) {
    double s = 0;
    for (double v : t.Valores) s += v;
    // Rounding to two places comes before the test, so a floating-point residue such as 0.004
    // counts as zero and prints no total, while 0.01 does.
    return Nutil::RoundValor(s, 2) > 0;
}

// "(=) Saldo devedor" loses its sign: the book prints the words.
std::string RetirarSinais(const std::string& texto) {
    // A marker counts only at the very start, and its three characters are cut before trimming.
    // Text without one comes back unchanged, outer spaces included.
    for (const char* sinal : {"(=)", "(-)", "(+)"})
        if (texto.rfind(sinal, 0) == 0) return Trim(texto.substr(3));
    return texto;
}

}  // namespace

TfrIpiLedger::TfrIpiLedger(TnrwReport* _ARep) : TnLivro(_ARep) {
    // The same book type, 5, goes as text to the observation module in InicioPassada; the two must
    // stay equal.
    Perfil().TipoLivro = 5;
    Perfil().BandaTexto = 12;
    Perfil().BandaFechamento = 15;
    Perfil().BandaTesteFim = 17;
    // The IPI settings are shared by every report of the run: not ours to free.
    Modulos().Emprestar(FEtqObs);
    // Possuir is for what this class creates and Emprestar for what it only points at. cdsCFOP and
    // cdsDetalhe are borrowed because they are taken from the lister in ImprimirPeriodo.
    Modulos().Possuir(FStrObs);
    Modulos().Possuir(FDMObs);
    Modulos().Possuir(FGerarMovimentoIPI);
    Modulos().Emprestar(cdsCFOP);
    Modulos().Emprestar(cdsDetalhe);
    for (auto* c : {&curObsEstIPI, &curTotalIPI, &cdsPeriodo}) Modulos().Possuir(*c);
}

std::string TfrIpiLedger::Versao() { return "[versao: 1.1.31.0]"; }

// Puts the counters back at the start of each pass, so that a second pass numbers the observation
// lines from 1 again just as the first did.
void TfrIpiLedger::InicioPassada() {
    FQuebra = true;
    FSeq = 1;
    FTipoCabecalho = 1;
    // The observation module and the wrapping list are built in the first pass and reused in the
    // second. The list and its label are set for model 1 alone, and ImprimirObservacao uses them
    // under the same test.
    if (!SegundaPassagem()) {
        FDMObs = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnOrnDPListarControleLivroObs");
        FDMObs->Params()->Param("pTipoLivro")->SetValue("5");
        if (ModeloImpressao() == 1) {
            FStrObs = std::make_unique<TStringList>();
            FEtqObs = Rep()->LabelByName("etiTexto");
        }
    }
    // A lister left from the first pass goes; each pass has its own.
    FGerarMovimentoIPI = std::make_unique<TnFisListarMovimentoIPI>();
}

// ---- establishments and periods ----

void TfrIpiLedger::AntesEstabelecimento() {
    TnClientDataSet* estab = CdsEstab();
    FCodigoEmpresa = estab->FieldByName("CodigoEmpresa")->AsInteger();
    FCodigoEstab = estab->FieldByName("CodigoEstab")->AsInteger();
    // Establishment settings go to the lister once here; the dates and the detail flag change with
    // each period and are set in ImprimirPeriodo. FCodigoEmpresa and FCodigoEstab also feed the
    // SQL of the summary and of the other operations.
    FGerarMovimentoIPI->FCodigoEmpresa = FCodigoEmpresa;
    FGerarMovimentoIPI->FCodigoEstab = FCodigoEstab;
    FGerarMovimentoIPI->FIPIOutras = RepParam("pDetalharIPI");
    FGerarMovimentoIPI->FEhLivroIPI = true;
}

// Turns the assessed periods into the list the book walks through, and gives notice of the days
// before the first one.
std::vector<TnPeriodoLivro> TfrIpiLedger::Periodos() {
    CursorPeriodosApurados(cdsPeriodo, 10);
    std::vector<TnPeriodoLivro> out;
    for (cdsPeriodo->First(); !cdsPeriodo->Eof(); cdsPeriodo->Next())
        out.push_back({cdsPeriodo->FieldByName("DATAINICIAL")->AsDateTime(), cdsPeriodo->FieldByName("DATAFINAL")->AsDateTime()});

    // With no assessed period the notice covers the whole requested range and the empty list is
    // returned before the establishment data is written.
    if (out.empty()) {
        AvisoPeriodoNaoApurado(DataInicial(), DataFinal());
        return out;
    }
    // TipoInscr counts from 1 and the index from 0, held to the range 0 to 2: 1 gives 0, 3 gives
    // 2, and both 0 and 9 stay inside the range.
    EscreverDadosEstabelecimento(std::clamp(CdsEstab()->FieldByName("TipoInscr")->AsInteger() - 1, 0, 2));
    // If the book is asked from 1 January and the first period starts on the 11th, the notice
    // covers 1 to 10 January.
    if (out.front().Inicial > DataInicial()) AvisoPeriodoNaoApurado(DataInicial(), IncDay(out.front().Inicial, -1));
    return out;
}

void TfrIpiLedger::DepoisEstabelecimento() {
    // Covers the tail that Periodos leaves: a last period ending on the 20th in a book asked to
    // the 31st gives a notice for the 21st to the 31st. DateOf drops the time of day, so hours
    // alone make no gap. Without periods, Periodos has already given its notice.
    if (TemPeriodos() && DateOf(PeriodoFinal()) < DateOf(DataFinal())) AvisoPeriodoNaoApurado(IncDay(PeriodoFinal(), 1), DataFinal());
}

// A month's end only keeps the blank back page out: the book goes on.
bool TfrIpiLedger::CandidatoQuebraMes(TDateTime proximoFinal) const {
    return CandidatoPorRegra(TnQuebraMes::FimDeMes, proximoFinal);
}

void TfrIpiLedger::AvisoPeriodoNaoApurado(TDateTime inicio, TDateTime fim) {
    TnLivro::AvisoPeriodoNaoApurado(inicio, fim, "do IPI");
}

bool TfrIpiLedger::VerificarDetalhamentoIPI() {
    // The control object is shared, so company, establishment and period start are set before the
    // assessment type is asked for. The answer depends on the current period and has to be asked
    // again for each one.
    TnUtilIPI* ipi = Nutilipi_u::ControleIPI();
    ipi->SetCodigoEmpresa(FCodigoEmpresa);
    ipi->SetCodigoEstab(FCodigoEstab);
    ipi->SetDataInicial(PeriodoInicial());
    return ipi->GetTipoApuracao() == 1;
}

void TfrIpiLedger::ImprimirPeriodo() {
    // Kept for the queries of the summary and of the other operations, which filter by these
    // dates.
    FPeriodoApurado = PeriodoDaLista();
    GetParams()->SetValues("pDataPeriodoIni", DateToStr(PeriodoInicial()));
    GetParams()->SetValues("pDataPeriodoFim", DateToStr(PeriodoFinal()));
    FGerarMovimentoIPI->FIPIDetalhamento = VerificarDetalhamentoIPI();
    FGerarMovimentoIPI->FDataInicial = PeriodoInicial();
    FGerarMovimentoIPI->FDataFinal = PeriodoFinal();
    // The lister must have its establishment, dates and detail flag before it runs, and its
    // datasets are picked up afterwards, for each period anew.
    FGerarMovimentoIPI->Executar();
    cdsDetalhe = FGerarMovimentoIPI->FCdsMovimentoIPI;
    // ListarMovimento breaks its subtotals by comparing neighbouring rows, so equal CFOPs must lie
    // together within an origin.
    cdsDetalhe->SetIndexFieldNames("ORIGEM;CODIGOCFOP");
    cdsCFOP = FGerarMovimentoIPI->FCdsCFOP;
    // FindKey in ListarMovimento searches through this index to get the CFOP description.
    cdsCFOP->SetIndexFieldNames("CODIGOCFOP");
    Nfissfuncoes_u::AjustarCFOPcom7para4(cdsCFOP);
    ListarMovimento("A");
    ListarMovimento("B");
    ListarResumo();
    ImprimirObservacao();
}

// The previous period's observations leave the heading type at 2; an empty period needs the
// movement columns again.
void TfrIpiLedger::AntesSemMovimentacao() { FTipoCabecalho = 1; }

// ---- movement by CFOP ----

void TfrIpiLedger::LimparParametros() {
    // With every column blank, the next print of band 10 is an empty spacer line.
    for (const char* n : {"pCodigoCFOP", "pDescrCFOP", "pValorContabil", "pBaseCalculo", "pValorImposto", "pIsentas", "pOutras"})
        RepParam(n, "");
}

// Before a movement line: in the graphic model a page that has no room left
// for band 18 gets its closing line and ends.
void TfrIpiLedger::ValidarBanda() {
    if (ModeloImpressao() == 1 && !Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(18)) {
        // pTexto may still hold the last text of an earlier section, which would otherwise show up
        // in the closing line.
        RepParam("pTexto", "");
        RepPrintSection(11);
        Rep()->SetCSLIsPageEnd(true);
    }
}

// The room check comes first, so the page ends before the line is printed and not in the middle of
// it. The names follow the slot order of TRecTotal.
void TfrIpiLedger::ImprimirBanda(const std::string& cfop, const std::string& descricao, const TRecTotal& t) {
    ValidarBanda();
    RepParam("pCodigoCFOP", cfop);
    RepParam("pDescrCFOP", descricao);
    const char* nomes[] = {"pValorContabil", "pBaseCalculo", "pValorImposto", "pIsentas", "pOutras"};
    for (int i = 0; i < 5; ++i) RepParam(nomes[i], FormatFloat("#,##0.00", t.Valores[i]));
    RepPrintSection(10);
}

// Walks one origin's rows once, with two nested breaks: a line when the four-character CFOP
// changes, and a group total when its first digit changes. Both rely on the index set in
// ImprimirPeriodo.
void TfrIpiLedger::ListarMovimento(const std::string& origem) {
    FTipoCabecalho = 1;
    FiltrarOrigem(cdsDetalhe, origem);
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
    if (cdsDetalhe->IsEmpty()) {
        ImprimirPeriodoSemMovimentacao(false);
        return;
    }
    TRecTotal estado, outro, exterior, geral, cfop;
    // Entry and exit digits share a group: 1 and 5 in the state, 2 and 6 other states, 3 and 7
    // abroad. A CFOP with another first digit has no group and counts in the general total alone.
    auto grupo = [&](char d) -> TRecTotal* {
        switch (d) {
            case '1':
            case '5': return &estado;
            case '2':
            case '6': return &outro;
            case '3':
            case '7': return &exterior;
            default: return nullptr;
        }
    };
    // Longer codes are cut to four characters, so rows coded 5101001 and 5101002 add up in a
    // single 5101 line.
    auto cfop4 = [&] { return Copy(cdsDetalhe->FieldByName("CODIGOCFOP")->AsString(), 1, 4); };
    cdsDetalhe->First();
    while (!cdsDetalhe->Eof()) {
        const std::string c = cfop4();
        const char digito = c.empty() ? ' ' : c[0];
        TRecTotal linha;
        const char* campos[] = {"ValorContabil", "BaseImposto", "ValorImposto", "IsentasImposto", "OutrasImposto"};
        for (int i = 0; i < 5; ++i) linha.Valores[i] = cdsDetalhe->FieldByName(campos[i])->AsFloat();
        if (TRecTotal* g = grupo(digito)) CalcularTotal(*g, linha);
        CalcularTotal(geral, linha);
        CalcularTotal(cfop, linha);
        // Moves ahead before testing for a break: c, digito and linha still describe the row just
        // added, while the dataset stands on the next one.
        cdsDetalhe->Next();
        const bool fim = cdsDetalhe->Eof();
        const std::string proximo = fim ? "" : cfop4();
        // Rows 5101 with 100, 5101 with 50 and 5102 with 30 print 150.00 on reaching 5102, and
        // 30.00 at the end of the data.
        if (fim || proximo != c) {
            std::string descricao;
            // A code that is not a number is looked up as 0; when nothing is found the line prints
            // with an empty description.
            if (cdsCFOP->FindKey({StrToIntDef(c, 0)})) descricao = cdsCFOP->FieldByName("DESCRCFOP")->AsString();
            ImprimirBanda(Nfissfuncoes_u::FormatarCFOP(c), descricao, cfop);
            IniciarTotal(cfop);
        }
        // The group closes after its last CFOP line, so this test must follow the one above. A
        // group whose amounts sum to zero gets no total but still gets the blank line.
        if (fim || proximo.empty() || proximo[0] != digito) {
            if (TRecTotal* g = grupo(digito); g && ValidarTotal(*g)) {
                const char* rotulo = g == &estado ? "Total No Estado" : g == &outro ? "Total Outro Estado" : "Total Exterior";
                ImprimirBanda("***", rotulo, *g);
            }
            LimparParametros();
            ValidarBanda();
            RepPrintSection(10);
        }
    }
    if (ValidarTotal(geral)) ImprimirBanda("***", "Total Geral", geral);
    if (ModeloImpressao() == 1 && !Rep()->SuppressPageEnd) {
        RepParam("pTexto", "");  // band 11 is only the closing line here
        RepPrintSection(11);
    }
}

// ---- the assessment ----

void TfrIpiLedger::CriarCurTotalIPI() {
    // Listed in the order in which the placeholders appear in the statement.
    const TVariantArray valores = {FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FPeriodoApurado.Inicial)};
    // The first period opens the query and later ones refresh it with new values. The left join
    // keeps operations that have no total in the period, so the summary still shows their rows,
    // and the constant column ordem is there for ListarResumo to fill.
    if (!curTotalIPI) {
        curTotalIPI = Nutildb::ExecutarSQL(
            "select O.CODIGOOPERACAOFIS, O.DESCROPERACAOFIS, T.VALORTOTAL, 0 ordem from OPERACAOFIS O left join TOTALIPI T "
            "on T.CODIGOOPERACAOFIS = O.CODIGOOPERACAOFIS and T.CODIGOEMPRESA = :CodigoEmpresa and T.CODIGOESTAB = "
            ":CodigoEstab and T.DATATOTAL = :DataPeriodo where CODIGOGRUOPERACAOFIS = 7 order by O.CODIGOOPERACAOFIS ",
            valores);
    } else {
        Nutildb::RefreshSQL(curTotalIPI, valores, true);
    }
    // Set again each period, since ListarResumo leaves the dataset ordered by ORDEM and its
    // numbering needs ascending operation codes.
    curTotalIPI->SetIndexFieldNames("CODIGOOPERACAOFIS");
}

// Band 15 closes the block before the new title; the first title has no block above it to close.
void TfrIpiLedger::ImprimirTituloResumo(const std::string& titulo, bool primeira) {
    if (!primeira) RepPrintSection(15);
    RepParam("pTipoResumo", titulo);
    RepPrintSection(13);
}

void TfrIpiLedger::ListarResumo() {
    FTipoCabecalho = 0;
    CriarCurTotalIPI();
    TnClientDataSet* t = curTotalIPI.get();
    // OrdenarTotalIPI: the totals take their place among the lines.
    int contador = 0;
    // Numbers the rows in code order, with jumps at four codes. If 420 to 423 follow each other
    // they get 0, 1, 2 and 5, and 8302 and 8303 then take the free places 3 and 4. In the same way
    // 427 jumps to 16, leaving 9 to 15 for the codes from 8202 on.
    for (t->First(); !t->Eof(); t->Next()) {
        switch (t->FieldByName("CODIGOOPERACAOFIS")->AsInteger()) {
            case 423: contador = 5; break;
            case 427: contador = 16; break;
            case 8202: contador = 9; break;
            case 8302: contador = 3; break;
            default: break;
        }
        t->Edit();
        t->FieldByName("ORDEM")->SetAsInteger(contador);
        t->Post();
        ++contador;
    }
    // The order changes only after the numbering walk, because sorting by the field being edited
    // would move rows under the loop.
    t->SetIndexFieldNames("ORDEM");
    // CalcularTotaisApuracao: the debit and credit sums, each complete by the
    // time the walk reaches its total's row.
    double debitos = 0, creditos = 0;
    for (t->First(); !t->Eof(); t->Next()) {
        const int ordem = t->FieldByName("ORDEM")->AsInteger();
        // Places 0 to 4 are debits and 6 to 15 credits; 5 and 16 are the total rows, left out of
        // the sums and overwritten with them. The edit does not touch ORDEM, so the walk keeps its
        // place.
        if (ordem < 5) debitos += t->FieldByName("VALORTOTAL")->AsFloat();
        if (ordem >= 6 && ordem <= 15) creditos += t->FieldByName("VALORTOTAL")->AsFloat();
        if (ordem == 5 || ordem == 16) {
            t->Edit();
            t->FieldByName("VALORTOTAL")->SetAsFloat(ordem == 5 ? debitos : creditos);
            t->Post();
        }
    }
    RepParam("pTipoMovimento", "");
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
    bool primeira = true;
    for (t->First(); !t->Eof(); t->Next()) {
        switch (t->FieldByName("CODIGOOPERACAOFIS")->AsInteger()) {
            // Codes 420, 424 and 428 open the three blocks, so the title goes out just before the
            // row itself.
            case 420: ImprimirTituloResumo("D É B I T O   D O   I M P O S T O", primeira); break;
            case 424: ImprimirTituloResumo("C R É D I T O   D O  I M P O S T O", primeira); break;
            case 428: ImprimirTituloResumo("A P U R A Ç Ã O   D O S   S A L D O S", primeira); break;
            default: break;
        }
        primeira = false;
        RepParam("pTexto", RetirarSinais(t->FieldByName("DESCROPERACAOFIS")->AsString()));
        const double v = t->FieldByName("VALORTOTAL")->AsFloat();
        // Zero and negative balances both print as 0,00.
        RepParam("pValor", v <= 0 ? std::string("0,00") : FormatFloat("#,##0.00", v));
        RepPrintSection(14);
    }
    RepPrintSection(15);
}

// ---- other operations and observations ----

void TfrIpiLedger::CriarCurObsEstIPI(int codigo) {
    std::string sql =
        "select OU.CODIGOOPERACAOFIS, OP.DESCROPERACAOFIS, OU.DATALCTOFIS, OU.SEQ, OU.OBSERVOUTRAOPERACAOFIS, "
        "OU.VALOROUTRAOPERACAOFIS, OU.TIPODOCUMENTO, OU.NUMERODOCUMENTO from OUTRAOPERACAOFIS OU join OPERACAOFIS OP on "
        "OP.CODIGOOPERACAOFIS = OU.CODIGOOPERACAOFIS where OU.CODIGOEMPRESA = :pCodigoEmpresa and OU.CODIGOESTAB = "
        ":pCodigoEstab and OU.CODIGOOPERACAOFIS = :pCODIGOOPERACAOFIS and OU.DATALCTOFIS between :pDataInicial and "
        ":pDataFinal";
    // Code 421 also takes lines from the exit complements, 425 and 8219 from the entry
    // complements; the other codes read OUTRAOPERACAOFIS alone.
    const char* tabelaCompl = codigo == 421 ? "LCTOFISSAICOMPL" : (codigo == 425 || codigo == 8219) ? "LCTOFISENTCOMPL" : nullptr;
    if (tabelaCompl)
        sql += std::string(" union select L.CODIGOOPERACAOFIS, OP.DESCROPERACAOFIS, L.DATALCTOFIS, L.SEQ, null, "
                           "L.VALORCOMPL as VALOROUTRAOPERACAOFIS, null, null from ") +
               tabelaCompl +
               " L join OPERACAOFIS OP on OP.CODIGOOPERACAOFIS = L.CODIGOOPERACAOFIS where L.CODIGOEMPRESA = "
               ":pCodigoEmpresa and L.CODIGOESTAB = :pCodigoEstab and L.CODIGOOPERACAOFIS = :pCODIGOOPERACAOFIS and "
               "L.DATALCTOFIS between :pDataInicial and :pDataFinal";
    const TVariantArray valores = {FCodigoEmpresa, FCodigoEstab, codigo, Variant::FromDate(FPeriodoApurado.Inicial),
                                   Variant::FromDate(FPeriodoApurado.Final)};
    // A refresh is possible while the text stays the same, as from 8202 to 8210; going from 8213
    // to 8219 adds the union and needs a new cursor. The pointer is tested too, since the cursor
    // is dropped after each list while the text remains.
    if (curObsEstIPI && sql == FSqlObsEstIPI) {
        Nutildb::RefreshSQL(curObsEstIPI, valores, true);
    } else {
        // The statement of another table opens once this one is gone.
        curObsEstIPI.reset();
        curObsEstIPI = Nutildb::ExecutarSQL(sql, valores);
        FSqlObsEstIPI = sql;
    }
}

// Prints the lines of a list of operations and, when the list is a complement one, the total of
// its half. The FTem flags set by ImprimirObservacao say which list this is; FDebito and FCredito
// remember that the half had lines, even if they came from its first list.
void TfrIpiLedger::ImprimirOutrasOperacoes(const std::vector<int>& codigos) {
    for (int codigo : codigos) {
        CriarCurObsEstIPI(codigo);
        TnClientDataSet* c = curObsEstIPI.get();
        // An operation without lines leaves the flags alone, so the heading passes to the next one
        // that has some.
        if (c->IsEmpty()) continue;
        // The title goes out once per period, and the flag later tells ImprimirObservacao that the
        // block is already open.
        if (!FImprimiuEstorno) {
            RepParam("pTipoResumo", "O B S E R V A Ç Õ E S");
            RepPrintSection(13);
            FImprimiuEstorno = true;
        } else if (ModeloImpressao() == 2) {
            RepParam("pTexto", "");
            RepPrintSection(12);
        }
        c->First();
        // True until the first line of the list is printed, so one heading serves the list. The
        // label's alignment is put back at once because the ordinary texts use the same label.
        if (FTemCreditos || FTemDebitos) {
            TnpqLabel* etiqueta = Rep()->LabelByName("etiTexto");
            etiqueta->Alignment = 2;
            RepParam("pTexto", "IPI - " + c->FieldByName("DESCROPERACAOFIS")->AsString());
            RepPrintSection(12);
            etiqueta->Alignment = 0;
            if (ModeloImpressao() == 1) RepPrintSection(15);
        }
        for (; !c->Eof(); c->Next()) {
            std::string t = c->FieldByName("OBSERVOUTRAOPERACAOFIS")->AsString();
            // Type 0 is a real document type, so an empty field has to be ruled out before it is
            // read as a number.
            if (!c->FieldByName("TIPODOCUMENTO")->IsNull() && !Trim(c->FieldByName("TIPODOCUMENTO")->AsString()).empty()) {
                const char* nomes[] = {"Processo Judicial", "Processo Administrativo", "PER/DCOMP"};
                const int tipo = c->FieldByName("TIPODOCUMENTO")->AsInteger();
                // Types 0 to 2 and 9 have a name; any other value adds nothing to the text.
                const char* nome = tipo >= 0 && tipo <= 2 ? nomes[tipo] : tipo == 9 ? "Outros" : nullptr;
                if (nome) t += (t.empty() ? std::string(" ") : std::string(" - ")) + nome + " ";
            }
            const std::string numero = c->FieldByName("NUMERODOCUMENTO")->AsString();
            // The dash appears only between two parts: the observation "Ajuste" with number 123
            // and no type gives "Ajuste - 123", and the number alone stands without a dash.
            if (!Trim(numero).empty()) t += (t.empty() ? "" : " - ") + numero;
            // A line reads date, four-digit sequence, text, with 7 shown as 0007. Complement rows
            // come with null observation and document fields, so they fall back on the operation's
            // description.
            RepParam("pTexto", c->FieldByName("DATALCTOFIS")->AsString() + " - " + FormatFloat("0000", FSeq) + " - " +
                                   (t.empty() ? c->FieldByName("DESCROPERACAOFIS")->AsString() : t));
            ++FSeq;
            const double valor = c->FieldByName("VALOROUTRAOPERACAOFIS")->AsFloat();
            RepParam("pValor", FormatFloat("##,###,##0.00", valor));
            RepPrintSection(14);
            // A complement line counts for its half as much as the half's
            // own lines: the half then prints its total.
            if (FTemCreditos || FTemCreditosCompl) FCredito = true;
            if (FTemDebitos || FTemDebitosCompl) FDebito = true;
            // Runs on through both lists of a half: 100 in 421 and 50 in 8302 give a debit total
            // of 150.
            FTotal += valor;
            FTemCreditos = false;
            FTemDebitos = false;
        }
    }
    // Each half totals only its own lines: debits alone must not give the
    // credits a total of nothing.
    if ((FTemDebitosCompl && FDebito) || (FTemCreditosCompl && FCredito)) {
        RepParam("pTexto", "Total");
        RepParam("pValor", FormatFloat("##,###,##0.00", FTotal));
        // Without room for band 20 the page is closed first and the total goes after the page end.
        // Clearing FQuebra then lets ImprimirObservacao end pages itself when its texts run out of
        // room.
        if (!Rep()->DelphiCanPrintSection(20)) {
            if (ModeloImpressao() == 1) RepPrintSection(15);
            Rep()->SetCSLIsPageEnd(true);
            RepPrintSection(14);
            if (ModeloImpressao() == 1) RepPrintSection(15);
            FQuebra = false;
        } else {
            RepPrintSection(14);
            // FCredito is still false at the debit total, so a line closes that half; after the
            // credit total the closing line is left to ImprimirObservacao.
            if (ModeloImpressao() == 1 && !FCredito) RepPrintSection(15);
        }
    }
    // Cleared so that the next call sees just the flag its caller sets. FDebito, FCredito and
    // FTotal stay, as the second list of the half needs them.
    FTemCreditos = FTemDebitos = FTemCreditosCompl = FTemDebitosCompl = false;
    // Each list of other operations reads the observations of its own.
    curObsEstIPI.reset();
}

// Prints debits, then credits, each as a main list followed by its complement list, and then the
// free observations of the period. The order matters: the total comes out at the end of the
// complement list and sums both.
void TfrIpiLedger::ImprimirObservacao() {
    FTemCreditos = FTemDebitos = FTemCreditosCompl = FTemDebitosCompl = false;
    FCredito = FDebito = FImprimiuEstorno = false;
    FTipoCabecalho = 2;
    if (ModeloImpressao() == 1) {
        Rep()->LabelByName("etiTexto")->Alignment = 0;
        // Hidden while the observations print and shown again at the end, or it would stay hidden
        // for the periods that follow.
        Rep()->ShapeByName("etiLinhaVerticalResumo")->Visible = false;
    }
    FTotal = 0;
    FTemDebitos = true;
    ImprimirOutrasOperacoes({421, 426});
    FTemDebitosCompl = true;
    ImprimirOutrasOperacoes({8302, 8303});
    FTemCreditos = true;
    // The credits start from zero, after the debit total has been printed.
    FTotal = 0;
    ImprimirOutrasOperacoes({425, 422});
    FTemCreditosCompl = true;
    ImprimirOutrasOperacoes({8202, 8210, 8211, 8212, 8213, 8219, 8298});

    // The book type was set when the module was created; establishment and period change and must
    // be in place before Executar.
    TnpqPowerParam* p = FDMObs->Params();
    p->Param("pCodigoEmpresa")->SetValue(CdsEstab()->FieldByName("CodigoEmpresa")->AsString());
    p->Param("pCodigoEstab")->SetValue(CdsEstab()->FieldByName("CodigoEstab")->AsString());
    p->Param("pDataInicial")->SetValue(DateToStr(FPeriodoApurado.Inicial));
    p->Param("pDataFinal")->SetValue(DateToStr(FPeriodoApurado.Final));
    FDMObs->Executar();
    TnClientDataSet* cdsObs = FDMObs->Tabela("nClientDataSet");
    if (!cdsObs->IsEmpty()) {
        // The title is needed here only if no other operation has printed it already.
        if (!FImprimiuEstorno) {
            RepParam("pTipoResumo", "O B S E R V A Ç Õ E S");
            RepPrintSection(13);
        } else if (ModeloImpressao() == 2) {
            RepPrintSection(15);
        }
        for (cdsObs->First(); !cdsObs->Eof(); cdsObs->Next()) {
            const std::string texto = cdsObs->FieldByName("Texto")->AsString();
            if (ModeloImpressao() == 1) {
                FStrObs->SetText(texto);
                // Splits the text to the label's width, so each piece prints as its own band 12
                // and a page can end between two pieces.
                Rep()->WrapText(FStrObs.get(), FEtqObs, true, true);
                for (int i = 0; i < FStrObs->Count(); ++i) {
                    // The closing line has to be printed before the page ends. FQuebra is false
                    // once a total has been moved past a page end.
                    if (!Rep()->DelphiCanPrintSection(13) && !FQuebra) {
                        RepPrintSection(15);
                        RepEndOfPage(true);
                    }
                    RepParam("pTexto", (*FStrObs)[i]);
                    RepPrintSection(12);
                }
                // The blank line between observations is dropped when it would not fit on the
                // page.
                if (Rep()->DelphiCanPrintSection(12)) {
                    RepParam("pTexto", "");
                    RepPrintSection(12);
                }
            } else {
                RepParam("pTexto", texto);
                RepPrintSection(11);
            }
        }
    }
    if (ModeloImpressao() == 1) {
        // Closes the block if either the other operations or the observations printed something;
        // with neither there is nothing to close.
        if (FImprimiuEstorno || !cdsObs->IsEmpty()) RepPrintSection(15);
        Rep()->ShapeByName("etiLinhaVerticalResumo")->Visible = true;
    }
}

void TfrIpiLedger::ImprimirCabecalhoColunas() {
    // Type 1 heads the movement columns and type 2 the observations, the latter in model 1 alone.
    // ListarResumo sets 0, so summary pages get no column heading.
    if (FTipoCabecalho == 1) RepPrintSection(9);
    else if (FTipoCabecalho == 2 && ModeloImpressao() == 1) RepPrintSection(19);
}
