/*
 * Prints a ledger of incoming and outgoing fiscal documents for each establishment, split into
 * sub-periods, with optional totals by CFOP and by state and any observations at the end of each
 * one. TnLivro supplies the run protocol: parameters are read first, since PrepararPassada builds
 * its period table and query from them. One query per establishment loads the full date range, and
 * each sub-period is then cut out of it with a filter. Bands show whatever the named report
 * parameters hold when printed, so each step sets or blanks them before printing. FTipoCabecalho
 * tells the column heading which table is running.
 */
#include "frEntryExitBook.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrEntryExitBook)

namespace {
// Bands of the layout.
enum : int {
    bCabecalhoRegistro = 9,
    bLinha = 10,
    bFechamentoRegistro = 11,
    bTexto = 13,
    bFechamentoObs = 15,
    // Serves only as a room probe: it is passed to DelphiCanPrintSection and is not printed by
    // this code. Its height in the layout therefore decides how early a table is closed at the
    // foot of a page.
    bTeste = 16,
    bCabecalhoResumo = 17,
    bLinhaResumo = 18,
    bFechamentoResumo = 19,
    bSeparador = 20,
};
}  // namespace

// Adds without rounding. Rounding is left to TemValores and to the formatting of the printed row,
// so long sums do not gather rounding differences.
void TfrEntryExitBook::TRecResumo::Somar(const TRecResumo& o) {
    ValorContabil += o.ValorContabil;
    BaseCalculo += o.BaseCalculo;
    ValorImposto += o.ValorImposto;
    Isentas += o.Isentas;
    Outras += o.Outras;
}

// The test is on the rounded sum of the five fields: a total of 0.004 counts as no values, while a
// negative total counts as having them.
bool TfrEntryExitBook::TRecResumo::TemValores() const {
    return Nutil::RoundValor(ValorContabil + BaseCalculo + ValorImposto + Isentas + Outras, 2) != 0;
}

TfrEntryExitBook::TfrEntryExitBook(TnrwReport* _ARep) : TnLivro(_ARep) {
    // The same number goes as text to pTipoLivro in PrepararPassada, which selects the
    // observations, so the two have to change together.
    Perfil().TipoLivro = 10;
    Perfil().TermoTexto = "rpOpeningClosingTerms";
    Perfil().TermoGrafico = "rpOpeningClosingTermsGrafico";
    Perfil().TermoTextoPaisagem = "rpOpeningClosingTermsPaisagem";
    Perfil().TermoGraficoPaisagem = "rpOpeningClosingTermsGraficoPaisagem";
    Perfil().EnviarDataEncExercSocial = true;
    Perfil().ValorCabecalho144 = false;
    Perfil().BandaTexto = bTexto;
    Perfil().BandaFechamento = bFechamentoObs;
    Perfil().BandaTesteFim = bFechamentoObs;
    Perfil().FechamentoEmTodosModelos = true;
    Perfil().EtiquetaTexto = "etiTexto";
    Perfil().VariavelTexto = "pTexto";
    Perfil().Diagonal = TnDiagonal{24, 3, 15, 24, 15, 4, 0};
    Perfil().FormasRetrato = {"LinhaVertical28", "LinhaVertical52"};
    Perfil().LimparQuebraNoPeriodo = true;
    // The host's form instance, which DepoisConfigurar hooks, goes before the
    // print instance runs: this one lays its own layout out.
    Ligar(Rep()->LayoutSetup, &TfrEntryExitBook::DoAjustarLayout);
    // These four are still empty here; PrepararPassada fills them during the first pass.
    Modulos().Possuir(FDMObs);
    Modulos().Possuir(FDMFisco);
    Modulos().Possuir(FLista);
    Modulos().Possuir(cdsPeriodo);
    // Only lent, because this dataset belongs to FDMFisco, where AntesEstabelecimento finds it by
    // component name. Registering it as owned would release it a second time.
    Modulos().Emprestar(cdsMovimentacao);
}

std::string TfrEntryExitBook::Versao() { return "[versao: 1.1.31.0]"; }

void TfrEntryExitBook::DepoisConfigurar(TWinControl* _AParent) {
    TnLivro::DepoisConfigurar(_AParent);
    Ligar(Rep()->LayoutSetup, &TfrEntryExitBook::DoAjustarLayout);
}

// Appends to the lists in n without clearing them, so names put there earlier stay. The ranges of
// lines cover the larger layout of DoAjustarLayout, with 13 horizontal and 11 vertical lines; the
// smaller one uses the first 9 and 6 of them.
void TfrEntryExitBook::NomesDoLivro(TnrwNomesUsados& n) const {
    for (const char* p : {"pExibirLinhaHorizontal", "pExibirDadosEmitente", "pTotaisEstado", "pTotaisNatureza",
                          "pTotalizacao", "pOrientacao"})
        n.Parametros.push_back(p);
    for (int b : {bCabecalhoRegistro, bLinha, bFechamentoRegistro, bTeste, bCabecalhoResumo, bLinhaResumo,
                  bFechamentoResumo, bSeparador})
        n.Bandas.push_back(b);
    for (const char* o : {"EtqComplHist", "EtqComplHist2", "EtqTituloComplHist", "EtqLivroFolha", "EtqPeriodo",
                          "EtqTitulo", "LinhaVertical1", "LinhaVertical28", "LinhaVertical52"})
        n.Objetos.push_back(o);
    for (int i = 1; i <= 13; ++i) n.Objetos.push_back("LinhaHorizontal" + IntToStr(i));
    for (int i = 1; i <= 11; ++i) n.Objetos.push_back("ComplHistLinhaVer" + IntToStr(i));
    for (const char* v : {"pNomeEstab", "pInscrFed", "pInscrEstad", "pDataPeriodoIni", "pDataPeriodoFim", "pAno", "pData",
                          "pNumeroNF", "pSerieNF", "pUF", "pCodigoEmitente", "pBaseCredito", "pOutrasIsentasEnt",
                          "pAliquotaEnt", "pCreditoFiscal", "pBaseDebito", "pOutrasIsentasSai", "pAliquotaSai",
                          "pDebitoProprio", "pComplHist", "pCodigo", "pDescricao", "pImposto", "pValorContabil",
                          "pBaseCalculo", "pValorImposto", "pIsentas", "pOutras"})
        n.Variaveis.push_back(v);
}

// Landscape only when pOrientacao is 1; a missing value falls back to 0, which is portrait.
bool TfrEntryExitBook::EhPaisagem() const { return ParamInteiro("pOrientacao", 0) == 1; }

// ---- the run on the book protocol ----

void TfrEntryExitBook::LerParametros() {
    // A switch is on only when its parameter reads as exactly 1. Empty or non-numeric text becomes
    // 0 and leaves it off.
    auto um = [&](const char* nome) { return StrToIntDef(RepParam(nome), 0) == 1; };
    FExibirLinhaHorizontal = um("pExibirLinhaHorizontal");
    FExibirDadosCliente = um("pExibirDadosEmitente");
    FTotalEstado = um("pTotaisEstado");
    FTotalCFOP = um("pTotaisNatureza");
    FTotalizacao = ParamInteiro("pTotalizacao", 3);
}

void TfrEntryExitBook::PrepararPassada() {
    // The labels are looked up again on every pass, as they are the measure for wrapping text.
    // Everything after the second-pass test is built once and reused.
    FEtqTemp = Rep()->LabelByName("etiTexto");
    FEtqComplHist = Rep()->LabelByName("EtqComplHist");
    if (SegundaPassagem()) return;
    FLista = std::make_unique<TStringList>();
    cdsPeriodo = Vexfuncoes_u::GerarDataPeriodo(DataInicial(), DataFinal(), FTotalizacao);
    // Periodos walks this table from first to last, so the order by Seq is the order in which the
    // sub-periods are listed.
    cdsPeriodo->SetIndexFieldNames("Seq");
    FDMFisco = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisFisco");
    TnpqPowerParam* p = FDMFisco->Params();
    // Entries and exits come from the same query; the Origem field tells them apart later.
    p->SetValues("pSaida", "1");
    p->SetValues("pEntrada", "1");
    p->SetValues("pListarICMS", "1");
    p->SetValues("pListarDadosPessoa", "1");
    // The totals are requested only when their switch is on. ImprimirResumoCFOP and
    // ImprimirResumoEstado test the same switches before they look for the datasets, so request
    // and use must stay in step.
    p->SetValues("pTotalEstado", FTotalEstado ? "1" : "0");
    p->SetValues("pTotalCFOP", FTotalCFOP ? "1" : "0");
    FDMObs = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnOrnDPListarControleLivroObs");
    FDMObs->Params()->SetValues("pTipoLivro", "10");
}

std::vector<TnPeriodoLivro> TfrEntryExitBook::Periodos() {
    std::vector<TnPeriodoLivro> out;
    for (cdsPeriodo->First(); !cdsPeriodo->Eof(); cdsPeriodo->Next())
        out.push_back({cdsPeriodo->FieldByName("DataInicial")->AsDateTime(),
                       cdsPeriodo->FieldByName("DataFinal")->AsDateTime()});
    return out;
}

bool TfrEntryExitBook::CandidatoQuebraMes(TDateTime proximoFinal) const {
    return CandidatoPorRegra(TnQuebraMes::MesDiferente, proximoFinal);
}

void TfrEntryExitBook::AntesEstabelecimento() {
    // Runs the movement query for the current establishment over the whole date range of the book,
    // not for one sub-period. ImprimirPeriodo narrows the result by filter, which saves a query
    // per sub-period.
    TnClientDataSet* estab = CdsEstab();
    TnpqPowerParam* p = FDMFisco->Params();
    p->SetValues("pCodigoEmpresa", estab->FieldByName("CodigoEmpresa")->AsString());
    p->SetValues("pCodigoEstab", estab->FieldByName("CodigoEstab")->AsString());
    p->SetValues("pDataInicial", DateToStr(DataInicial()));
    p->SetValues("pDataFinal", DateToStr(DataFinal()));
    FDMFisco->Executar();
    cdsMovimentacao = Nutildb::CDSM(FDMFisco->FindComponent("nClientDataSet"));
    // Within a day Origem sorts next, so entries, marked A, come before exits, marked B, and each
    // group then follows the document number.
    cdsMovimentacao->SetIndexFieldNames("DATALCTOFIS;ORIGEM;NUMERONF;SERIENF;SUBSERIENF");
    // Field positions are looked up once so that the row loop can read by index instead of by
    // name. They hold for the dataset just assigned and are therefore taken again after each
    // execution.
    auto ix = [&](const char* nome) { return cdsMovimentacao->FieldByName(nome)->Index(); };
    ixOrigem = ix("Origem");
    ixDataLctoFis = ix("DataLctoFis");
    ixNumeroNF = ix("NumeroNF");
    ixNumeroNFFinal = ix("NumeroNFFinal");
    ixSerieNF = ix("SerieNF");
    ixSiglaEstado = ix("SiglaEstado");
    ixBaseImposto = ix("BaseImposto");
    ixIsentasImposto = ix("IsentasImposto");
    ixOutrasImposto = ix("OutrasImposto");
    ixAliqImposto = ix("AliqImposto");
    ixValorImposto = ix("ValorImposto");
    ixComplHist = ix("ComplHist");
    ixCancelada = ix("Cancelada");
    ixEmitenteNF = ix("EmitenteNF");
    ixCodigoPessoa = ix("CodigoPessoa");
    ixNomePessoa = ix("NomePessoa");
    ixInscrFederal = ix("InscrFederal");
    ixSiglaEstadoPessoa = ix("SiglaEstadoPessoa");
}

// The summaries of the previous sub-period may have left FTipoCabecalho at 2, so it has to go back
// to 1 before document lines are printed again.
void TfrEntryExitBook::PrepararPeriodo() {
    FTipoCabecalho = 1;
    PreencherCabecalho();
}

void TfrEntryExitBook::PreencherCabecalho() {
    TnClientDataSet* estab = CdsEstab();
    TnpqPowerParam* p = GetParams();
    // A kind outside CPF, CNPJ and CEI prints as a CNPJ.
    const int tipo = estab->FieldByName("TipoInscr")->AsInteger();
    const TnTipoInscrFederal kind = tipo == 1 ? tifCPF : tipo == 3 ? tifCEI : tifCNPJ;
    p->SetValues("pNomeEstab", estab->FieldByName("NomeEstab")->AsString());
    p->SetValues("pInscrFed", Vexfuncoes_u::FormatarInscrFederal(kind, estab->FieldByName("InscrFederal")->AsString(),
                                                                  estab->FieldByName("CodigoEmpresa")->AsInteger(), true));
    p->SetValues("pInscrEstad", "Inscrição Estadual: " + Vexfuncoes_u::FormatarInscricaoEstadual(
                                                             estab->FieldByName("InscrEstad")->AsString()));
    p->SetValues("pDataPeriodoIni", DateToStr(PeriodoInicial()));
    p->SetValues("pDataPeriodoFim", DateToStr(PeriodoFinal()));
    // The year is that of the sub-period's first day: one that runs across New Year shows the year
    // in which it began.
    p->SetValues("pAno", IntToStr(YearOf(PeriodoDaLista().Inicial)));
}

// The sub-period's own dates, as the period table lists them.
std::string TfrEntryExitBook::FiltroPeriodo() const {
    // Both ends are included. The movement, CFOP and state datasets share this condition, so each
    // of them needs a DataLctoFis field.
    const TnPeriodoLivro& linha = PeriodoDaLista();
    return "DataLctoFis >= " + Nutil::ValorParaFiltro(Variant::FromDate(linha.Inicial), TFieldType::ftDate) +
           " and DataLctoFis <= " + Nutil::ValorParaFiltro(Variant::FromDate(linha.Final), TFieldType::ftDate);
}

// A sub-period without documents gets the no-movement text in place of the lines, but the
// summaries and observations are still tried. The summaries set the filter on their own datasets;
// the one set here covers the movement only.
void TfrEntryExitBook::ImprimirPeriodo() {
    cdsMovimentacao->SetFilter(FiltroPeriodo());
    cdsMovimentacao->SetFiltered(true);
    if (cdsMovimentacao->IsEmpty())
        ImprimirPeriodoSemMovimentacao(false);
    else
        ImprimirLancamentos();
    ImprimirResumoCFOP();
    ImprimirResumoEstado();
    ImprimirObservacao();
}

// Picks the heading from FTipoCabecalho: 1 for document lines, 2 for the summaries. Any other
// value prints no heading.
void TfrEntryExitBook::ImprimirCabecalhoColunas() {
    if (FTipoCabecalho == 1)
        RepPrintSection(bCabecalhoRegistro);
    else if (FTipoCabecalho == 2)
        RepPrintSection(bCabecalhoResumo);
}

// ---- small printing steps ----

void TfrEntryExitBook::ImprimirSeCouber(int banda) {
    TnImpressorBlocos::ImprimirSeCouber(*Rep(), banda);
}

// Prints an empty document line as a spacer. Without room it returns before LimparLinha, so
// callers that need the parameters blank must clear them themselves.
void TfrEntryExitBook::LinhaVazia() {
    if (!Rep()->DelphiCanPrintSection(bLinha)) return;
    LimparLinha();
    RepPrintSection(bLinha);
}

void TfrEntryExitBook::LinhaTexto(const std::string& texto) {
    // With two arguments RepParam sets a parameter, while the one-argument form in LerParametros
    // reads it. The text stays in pTexto until something overwrites it.
    RepParam("pTexto", texto);
    RepPrintSection(bTexto);
}

// The closing band of a table on a page that has no room for the next row.
void TfrEntryExitBook::FecharAntesDaQuebra(int banda, int bandaTeste) {
    // Nothing is closed while page ends are suppressed. This must run before the row is printed,
    // as afterwards the closing band would no longer belong to the old page.
    if (!Rep()->DelphiCanPrintSection(bandaTeste) && !Rep()->SuppressPageEnd) ImprimirSeCouber(banda);
}

void TfrEntryExitBook::FimDePagina() {
    // Flags the page as ended ahead of a summary table, unless page ends are suppressed.
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
}

// Parameters keep their values between prints, and an entry fills only the entry columns, an exit
// only the exit columns. Without this reset an entry printed after an exit would still show the
// exit's amounts.
void TfrEntryExitBook::LimparLinha() {
    TnpqPowerParam* p = GetParams();
    for (const char* v : {"pData", "pNumeroNF", "pSerieNF", "pUF", "pCodigoEmitente", "pSiglaEstado", "pBaseCredito",
                          "pOutrasIsentasEnt", "pAliquotaEnt", "pCreditoFiscal", "pBaseDebito", "pOutrasIsentasSai",
                          "pAliquotaSai", "pDebitoProprio", "pTexto", "pComplHist"})
        p->SetValues(v, "");
}

// ---- the document lines ----

void TfrEntryExitBook::ImprimirLancamentos() {
    // The totals start from zero for each sub-period and are added up from the same records that
    // are printed, so a skipped document does not count.
    FTotalPeriodo = TRecTotal{};
    TStringList textos, historicos;
    TnClientDataSet* d = cdsMovimentacao;
    const bool paisagem = EhPaisagem();
    const std::string inscrEstab = CdsEstab()->FieldByName("InscrFederal")->AsString();
    auto campo = [&](int ix) { return d->Fields(ix); };
    for (d->First(); !d->Eof(); d->Next()) {
        TRecTotal rec;
        textos.Clear();
        historicos.Clear();
        LimparLinha();
        const std::string origem = campo(ixOrigem)->AsString();
        const bool entrada = origem == "A";
        const bool cancelada = campo(ixCancelada)->AsInteger() == 1;
        const double base = campo(ixBaseImposto)->AsFloat(), imposto = campo(ixValorImposto)->AsFloat();
        // The book has a single column for exempt and other amounts, so the two are joined here:
        // 100.00 other and 50.00 exempt print as 150.00.
        const double outras = campo(ixOutrasImposto)->AsFloat() + campo(ixIsentasImposto)->AsFloat();
        if (entrada) {
            rec.BaseCredito = base;
            rec.OutrasIsentasEnt = outras;
            rec.CreditoFiscal = imposto;
        } else if (origem == "B") {
            // A cancelled exit keeps its number and shows no values.
            if (cancelada) {
                // The amounts stay at zero, so the document adds nothing to the totals. The flag
                // makes ImprimirValores print 0.00 in the exit columns instead of leaving them
                // blank.
                rec.Cancelada = true;
            } else {
                rec.BaseDebito = base;
                rec.OutrasIsentasSai = outras;
                rec.DebitoProprio = imposto;
            }
        }
        const double soma = rec.BaseCredito + rec.OutrasIsentasEnt + rec.CreditoFiscal + rec.BaseDebito +
                            rec.OutrasIsentasSai + rec.DebitoProprio;
        // Documents whose amounts round to zero or less are left out, unless they are cancelled.
        // The test comes before any parameter is filled and before anything is printed.
        if (!(Nutil::RoundValor(soma, 2) > 0 || cancelada)) continue;

        RepParam("pData", FormatDateTime("dd/mm", campo(ixDataLctoFis)->AsDateTime()));
        const std::string numero = FormatFloat("000000000", campo(ixNumeroNF)->AsFloat());
        if (entrada) {
            // An entry has one number, repeated to fit the from-to form: 123 prints as
            // 000000123-000000123. An exit uses its own final number for the second half.
            RepParam("pNumeroNF", numero + "-" + numero);
            RepParam("pAliquotaEnt", FormatFloat("#0", campo(ixAliqImposto)->AsFloat()));
        } else {
            RepParam("pNumeroNF", numero + "-" + FormatFloat("000000000", campo(ixNumeroNFFinal)->AsFloat()));
            RepParam("pAliquotaSai", FormatFloat("#0", campo(ixAliqImposto)->AsFloat()));
        }
        // The person's registration is shown only when EmitenteNF is T; otherwise the
        // establishment counts as the issuer and its own registration is printed.
        RepParam("pCodigoEmitente", campo(ixEmitenteNF)->AsString() == "T" ? campo(ixInscrFederal)->AsString() : inscrEstab);
        RepParam("pSerieNF", campo(ixSerieNF)->AsString());
        RepParam("pUF", campo(ixSiglaEstado)->AsString());

        std::string texto;
        if (FExibirDadosCliente)
            texto = (entrada ? "Fornecedor: " : "Cliente: ") + campo(ixCodigoPessoa)->AsString() + " - " +
                    campo(ixNomePessoa)->AsString() + " - " + campo(ixSiglaEstadoPessoa)->AsString();
        const std::string historico = campo(ixComplHist)->AsString();
        if (!historico.empty()) {
            // In portrait the history shares the text line under the document, after the person's
            // data when those are shown. In landscape it has a column of its own and is wrapped to
            // that column's label.
            if (!paisagem) {
                if (!texto.empty()) texto += "      ";
                texto += "OBS: " + historico;
            } else {
                historicos.Add(historico);
                Rep()->WrapText(&historicos, FEtqComplHist, true, true);
                if (historicos.Count() > 0) {
                    // The first piece goes on the document line itself, so it is taken off the
                    // list and has to be set before ImprimirValores prints that line.
                    RepParam("pComplHist", historicos.Strings(0));
                    historicos.Delete(0);
                }
            }
        }
        if (!texto.empty()) {
            textos.Add(texto);
            Rep()->WrapText(&textos, FEtqTemp, true, true);
        }
        ImprimirValores(rec);
        // Prints the remaining text and history side by side until both lists are empty. With two
        // text lines and a history of three pieces, piece 1 is already on the document line; text
        // 1 then goes with piece 2 and text 2 with piece 3. The shorter list is padded with
        // blanks.
        while (textos.Count() > 0 || historicos.Count() > 0) {
            FecharAntesDaQuebra(bFechamentoRegistro, bTeste);
            std::string t, h;
            if (textos.Count() > 0) {
                t = textos.Strings(0);
                textos.Delete(0);
            }
            if (historicos.Count() > 0) {
                h = historicos.Strings(0);
                historicos.Delete(0);
            }
            RepParam("pTexto", t);
            RepParam("pComplHist", h);
            RepPrintSection(bTexto);
        }
        if (FExibirLinhaHorizontal) RepPrintSection(bSeparador);
        FTotalPeriodo.BaseCredito += rec.BaseCredito;
        FTotalPeriodo.OutrasIsentasEnt += rec.OutrasIsentasEnt;
        FTotalPeriodo.CreditoFiscal += rec.CreditoFiscal;
        FTotalPeriodo.BaseDebito += rec.BaseDebito;
        FTotalPeriodo.OutrasIsentasSai += rec.OutrasIsentasSai;
        FTotalPeriodo.DebitoProprio += rec.DebitoProprio;
    }
    // Needed although LinhaVazia clears too: that method does nothing on a full page, and the last
    // document's date and number would then show up on the total line.
    LimparLinha();
    LinhaVazia();
    RepParam("pCodigoEmitente", "*** Total");
    ImprimirValores(FTotalPeriodo);
    ImprimirSeCouber(bFechamentoRegistro);
}

// Expects the parameters to have been cleared beforehand, because a side without amounts is not
// touched and so stays blank. For the total line this means that a sub-period with entries only
// shows empty exit columns, not 0.00.
void TfrEntryExitBook::ImprimirValores(const TRecTotal& rec) {
    // With separators switched on, no closing band is printed ahead of the line here.
    if (!FExibirLinhaHorizontal) FecharAntesDaQuebra(bFechamentoRegistro, bTeste);
    if (Nutil::RoundValor(rec.BaseCredito + rec.OutrasIsentasEnt + rec.CreditoFiscal, 2) > 0) {
        RepParam("pBaseCredito", FormatFloat("#,##0.00", rec.BaseCredito));
        RepParam("pOutrasIsentasEnt", FormatFloat("#,##0.00", rec.OutrasIsentasEnt));
        RepParam("pCreditoFiscal", FormatFloat("#,##0.00", rec.CreditoFiscal));
    }
    if (Nutil::RoundValor(rec.BaseDebito + rec.OutrasIsentasSai + rec.DebitoProprio, 2) > 0 || rec.Cancelada) {
        RepParam("pBaseDebito", FormatFloat("#,##0.00", rec.BaseDebito));
        RepParam("pOutrasIsentasSai", FormatFloat("#,##0.00", rec.OutrasIsentasSai));
        RepParam("pDebitoProprio", FormatFloat("#,##0.00", rec.DebitoProprio));
    }
    RepPrintSection(bLinha);
}

// ---- observations ----

void TfrEntryExitBook::ImprimirObservacao() {
    // The observations are queried anew for each sub-period, with its own dates from the period
    // list. If there are none, not even the heading is printed.
    const TnPeriodoLivro& linha = PeriodoDaLista();
    TnClientDataSet* estab = CdsEstab();
    TnpqPowerParam* p = FDMObs->Params();
    // Only the establishment's own observations.
    p->SetValues("pCodigoEmpresa", estab->FieldByName("CodigoEmpresa")->AsString());
    p->SetValues("pCodigoEstab", estab->FieldByName("CodigoEstab")->AsString());
    p->SetValues("pDataInicial", DateToStr(linha.Inicial));
    p->SetValues("pDataFinal", DateToStr(linha.Final));
    FDMObs->Executar();
    TnClientDataSet* obs = Nutildb::CDSM(FDMObs->FindComponent("nClientDataSet"));
    if (obs->IsEmpty()) return;
    const int ixTexto = obs->FieldByName("Texto")->Index();
    FEtqTemp->Alignment = 0;
    LinhaVazia();
    LinhaTexto("Observações");
    LinhaVazia();
    for (obs->First(); !obs->Eof(); obs->Next()) {
        // The list is reused for each observation. WrapText replaces its single entry with as many
        // lines as the label width calls for, so it must be emptied first.
        FLista->Clear();
        FLista->Add(obs->Fields(ixTexto)->AsString());
        Rep()->WrapText(FLista.get(), FEtqTemp, true, true);
        for (int i = 0; i < FLista->Count(); ++i) {
            // The room test uses the text band itself, as that is the row about to be printed, and
            // the table is closed with the observations' own band.
            FecharAntesDaQuebra(bFechamentoObs, bTexto);
            LinhaTexto(FLista->Strings(i));
        }
        LinhaVazia();
    }
    ImprimirSeCouber(bFechamentoObs);
}

// ---- summaries ----

namespace {
// Binds the five amount fields of a totals dataset once. The fields follow the dataset's cursor,
// so Ler returns the current row and must be called before Next.
struct TCamposResumo {
    TField *Contabil, *Base, *Imposto, *Isentas, *Outras;
    explicit TCamposResumo(TnClientDataSet* ds)
        : Contabil(ds->FieldByName("ValorContabil")), Base(ds->FieldByName("BaseImposto")),
          Imposto(ds->FieldByName("ValorImposto")), Isentas(ds->FieldByName("IsentasImposto")),
          Outras(ds->FieldByName("OutrasImposto")) {}
    TfrEntryExitBook::TRecResumo Ler() const {
        // The values are assigned by position, so their order has to match that of the members of
        // TRecResumo.
        return {Contabil->AsFloat(), Base->AsFloat(), Imposto->AsFloat(), Isentas->AsFloat(), Outras->AsFloat()};
    }
};

// Here and in TituloOrigem anything other than A counts as an exit.
std::string Lado(const std::string& origem) { return origem == "A" ? "Entradas" : "Saídas"; }
std::string TituloOrigem(const std::string& origem) { return origem == "A" ? "ENTRADAS" : "SAÍDAS"; }
}  // namespace

// Adds up the sorted rows by CFOP and tax kind, prints a row at each change of that key, a
// subtotal at each change of the CFOP's first digit, and the period total at the end.
void TfrEntryExitBook::ImprimirResumoCFOP() {
    if (!FTotalCFOP) return;
    TnClientDataSet* total = Nutildb::CDSM(FDMFisco->FindComponent("cdsTotalCFOP"));
    TnClientDataSet* cfops = Nutildb::CDSM(FDMFisco->FindComponent("cdsCFOP"));
    total->SetFilter(FiltroPeriodo());
    total->SetFiltered(true);
    if (total->IsEmpty()) return;
    cfops->SetIndexFieldNames("CodigoCFOP");
    FTipoCabecalho = 2;
    FimDePagina();
    // The places of the CFOP's first digit: in the state, other states, abroad.
    TRecResumo linha, icmsLocal[3], ipiLocal[3], icmsTotal, ipiTotal;
    const TCamposResumo valores(total);
    TField* fCFOP = total->FieldByName("CodigoCFOP");
    TField* fTipo = total->FieldByName("TipoImposto");
    TField* fOrigem = total->FieldByName("Origem");
    TField* fDescricao = cfops->FieldByName("DescrCFOP");
    FControle = false;
    // The grouping below only compares neighbouring rows, so this order is what keeps equal keys
    // together. It also brings all CFOPs with the same first digit into one run, as the subtotals
    // require.
    total->SetIndexFieldNames("CodigoCFOP;TipoImposto");
    total->First();
    while (!total->Eof()) {
        // The key is copied before Next because the field objects show the following row
        // afterwards.
        const int tipo = fTipo->AsInteger();
        const std::string cfop = fCFOP->AsString();
        const std::string chave = cfop + "-" + IntToStr(tipo);
        const std::string origem = fOrigem->AsString();
        linha.Somar(valores.Ler());
        total->Next();
        // Testing for the end first avoids reading past the last row. Two rows of 1102 with kind 1
        // followed by one with kind 10 give an ICMS row with the sum of the first two, then an IPI
        // row.
        if (total->Eof() || fCFOP->AsString() + "-" + IntToStr(fTipo->AsInteger()) != chave) {
            // A CFOP that does not begin with a digit ends the run with the conversion error.
            const int digito = StrToInt(cfop.substr(0, 1));
            // CFOP 6102 has the digit 6 and gets place 1, other states. A digit outside these
            // groups gives -1: the row still prints and enters the period total, but no place
            // subtotal.
            const int lugar = digito == 1 || digito == 5 ? 0 : digito == 2 || digito == 6 ? 1 : digito == 3 || digito == 7 ? 2 : -1;
            const std::string codigo = Nfissfuncoes_u::FormatarCFOP(cfop);
            if (tipo == 1) {
                std::string descricao = " ";
                // The lookup relies on the CodigoCFOP index set above. A CFOP that is not a number
                // searches for 0, and when nothing is found the description stays blank.
                if (cfops->FindKey({StrToIntDef(cfop, 0)})) descricao = fDescricao->AsString();
                ImprimirLinhaResumo(codigo, descricao, "ICMS", linha);
                if (lugar >= 0) icmsLocal[lugar].Somar(linha);
                icmsTotal.Somar(linha);
            } else if (tipo == 10) {
                ImprimirLinhaResumo(codigo, " ", "IPI", linha);
                if (lugar >= 0) ipiLocal[lugar].Somar(linha);
                ipiTotal.Somar(linha);
            }
            const std::string lado = Lado(origem);
            // With 1102, 1202 and 2102 in turn, the subtotal for place 0 appears after the last
            // row of 1202, when the first digit goes from 1 to 2, and the one for place 1 after
            // 2102, at the end.
            if (lugar >= 0 && (total->Eof() || fCFOP->AsString().substr(0, 1) != cfop.substr(0, 1))) {
                static const char* const kLugares[3] = {" no Estado", " nos Outros Estados", " no Exterior"};
                ImprimirSubtotal(icmsLocal[lugar], ipiLocal[lugar], "*** Subtotal de " + lado + kLugares[lugar], true);
            }
            // Cleared for every finished key, including tax kinds that print nothing, so their
            // amounts cannot run into the next row.
            linha = TRecResumo{};
        }
        // The entries' place subtotals never carry into the exits'.
        if (!total->Eof() && fOrigem->AsString() != origem)
            for (int i = 0; i < 3; ++i) icmsLocal[i] = ipiLocal[i] = TRecResumo{};
    }
    if (!FControle) {
        ImprimirSubtotal(icmsLocal[0], ipiLocal[0], "*** Subtotal no Estado", false);
        ImprimirSubtotal(icmsLocal[1], ipiLocal[1], "*** Subtotal nos Outros Estados", false);
        ImprimirSubtotal(icmsLocal[2], ipiLocal[2], "*** Subtotal Exterior", false);
    }
    ImprimirSubtotal(icmsTotal, ipiTotal, "Total do Período de Entradas e Saídas", false);
    ImprimirSeCouber(bFechamentoResumo);
}

// Both rows hang on the ICMS amounts: without them nothing is printed, the IPI row included.
// FControle is set in either case, so it records that a subtotal was reached, not that one was
// printed.
void TfrEntryExitBook::ImprimirSubtotal(const TRecResumo& icms, const TRecResumo& ipi, const std::string& legenda,
                                        bool brancoDepois) {
    if (icms.TemValores()) {
        ImprimirTituloResumo("");
        ImprimirLinhaResumo(" ", legenda, "ICMS", icms);
        if (ipi.TemValores()) ImprimirLinhaResumo(" ", " ", "IPI", ipi);
        if (brancoDepois) ImprimirTituloResumo("");
    }
    FControle = true;
}

// Like the CFOP summary, but grouped by origin, state and tax kind, with a title above each origin
// and no subtotals.
void TfrEntryExitBook::ImprimirResumoEstado() {
    if (!FTotalEstado) return;
    TnClientDataSet* total = Nutildb::CDSM(FDMFisco->FindComponent("cdsTotalEstado"));
    TnClientDataSet* estados = Nutildb::CDSM(FDMFisco->FindComponent("cdsEstado"));
    total->SetFilter(FiltroPeriodo());
    total->SetFiltered(true);
    if (total->IsEmpty()) return;
    estados->SetIndexFieldNames("SiglaEstado");
    FimDePagina();
    FTipoCabecalho = 2;
    TRecResumo soma;
    const TCamposResumo valores(total);
    TField* fEstado = total->FieldByName("SiglaEstado");
    TField* fTipo = total->FieldByName("TipoImposto");
    TField* fOrigem = total->FieldByName("Origem");
    TField* fNome = estados->FieldByName("NomeEstado");
    // Origem comes first so that all entries stand before all exits and each title is needed only
    // once.
    total->SetIndexFieldNames("Origem;SiglaEstado;TipoImposto");
    total->First();
    ImprimirTituloResumo(TituloOrigem(fOrigem->AsString()));
    while (!total->Eof()) {
        const int tipo = fTipo->AsInteger();
        const std::string uf = fEstado->AsString();
        const std::string chave = uf + "-" + IntToStr(tipo);
        const std::string origem = fOrigem->AsString();
        soma.Somar(valores.Ler());
        total->Next();
        // The origin is compared as well as the key: if the last entry and the first exit are both
        // SP with kind 1, the key alone would add them into one row.
        if (!total->Eof() && fOrigem->AsString() == origem && fEstado->AsString() + "-" + IntToStr(fTipo->AsInteger()) == chave)
            continue;
        // FindKey depends on the SiglaEstado index set above; a state that is not in the table
        // prints with a blank name.
        const std::string nome = estados->FindKey({uf}) ? fNome->AsString() : " ";
        if (tipo == 1)
            ImprimirLinhaResumo(uf, nome, "ICMS", soma);
        else if (tipo == 10)
            ImprimirLinhaResumo(" ", " ", "IPI", soma);
        // The cursor is already on the first row of the next origin, so the title is taken from
        // the field and not from the saved value.
        if (!total->Eof() && fOrigem->AsString() != origem) {
            ImprimirTituloResumo("");
            ImprimirTituloResumo(TituloOrigem(fOrigem->AsString()));
        }
        soma = TRecResumo{};
    }
    ImprimirSeCouber(bFechamentoResumo);
}

// An IPI row leaves the code and the accounting value blank, whatever the caller passes, since it
// reads as the second line of the ICMS row above it.
void TfrEntryExitBook::ImprimirLinhaResumo(const std::string& codigo, const std::string& descricao,
                                           const std::string& imposto, const TRecResumo& rec) {
    TnpqPowerParam* p = GetParams();
    if (imposto == "IPI") {
        p->SetValues("pCodigo", " ");
        p->SetValues("pValorContabil", " ");
    } else {
        p->SetValues("pCodigo", codigo);
        p->SetValues("pValorContabil", FormatarValor(rec.ValorContabil, true));
    }
    p->SetValues("pDescricao", descricao);
    p->SetValues("pImposto", imposto);
    p->SetValues("pBaseCalculo", FormatarValor(rec.BaseCalculo, true));
    p->SetValues("pValorImposto", FormatarValor(rec.ValorImposto, true));
    p->SetValues("pIsentas", FormatarValor(rec.Isentas, true));
    p->SetValues("pOutras", FormatarValor(rec.Outras, true));
    // The closing band has to come before the row, while the table is still on the page that is
    // running out of room.
    if (!Rep()->DelphiCanPrintSection(bTeste) && !Rep()->SuppressPageEnd) RepPrintSection(bFechamentoResumo);
    RepPrintSection(bLinhaResumo);
}

// Uses the normal summary band with all amounts blank. An empty legend makes a spacer, which is
// dropped when the page is full or page ends are suppressed; a real title is printed regardless.
void TfrEntryExitBook::ImprimirTituloResumo(const std::string& legenda) {
    if (Trim(legenda).empty() && (!Rep()->DelphiCanPrintSection(bTeste) || Rep()->SuppressPageEnd)) return;
    TnpqPowerParam* p = GetParams();
    p->SetValues("pCodigo", " ");
    p->SetValues("pDescricao", legenda);
    for (const char* v : {"pImposto", "pValorContabil", "pBaseCalculo", "pValorImposto", "pIsentas", "pOutras"})
        p->SetValues(v, " ");
    RepPrintSection(bLinhaResumo);
}

// ---- page orientation ----

void TfrEntryExitBook::DoAjustarLayout(TObject*) {
    const bool paisagem = EhPaisagem();
    TnrwReport* r = Rep();
    r->SetOrientation(paisagem ? 1 : 0);
    // Portrait resets the paper only when it still has the exact landscape size set here, 11 by
    // 8.5. Any other size is left as it is.
    if (paisagem) {
        r->SetPaperWidth(11);
        r->SetPaperHeight(8.5);
    } else if (r->PaperWidth() == 11 && r->PaperHeight() == 8.5) {
        // Back from landscape: the definition's portrait paper.
        r->SetPaperWidth(r->Definicao().Page.PaperWidth);
        r->SetPaperHeight(r->Definicao().Page.PaperHeight);
    }
    const TnPosicoesLayout pos(r, paisagem);
    const bool modelo2 = ParamInteiro("ReportFor", 0) == 2;
    // In every pair of figures passed to pos in this method the two stand 240 apart, as in 780 and
    // 540 or 996 and 756. Moving one without the other would break the alignment in one
    // orientation.
    for (const char* n : {"EtqLivroFolha", "EtqPeriodo"}) pos.Esquerda(n, modelo2 ? 780 : 786, modelo2 ? 540 : 546);
    for (const char* n : {"EtqTituloComplHist", "EtqComplHist", "EtqComplHist2"}) pos.Mostrar(n);
    if (modelo2) {
        for (const char* n : {"EtqTitulo", "etiTexto"}) pos.Largura(n, 996, 756);
        for (int i = 1; i <= 9; ++i) pos.Largura("LinhaHorizontal" + IntToStr(i), 996, 756);
        for (int i = 1; i <= 6; ++i) pos.Mostrar("ComplHistLinhaVer" + IntToStr(i));
    } else {
        pos.Esquerda("LinhaVertical1", 1026, 786);
        pos.Largura("EtqTitulo", 990, 750);
        pos.Largura("etiTexto", 988, 748);
        for (int i = 1; i <= 13; ++i) pos.Largura("LinhaHorizontal" + IntToStr(i), 996, 756);
        for (int i = 1; i <= 11; ++i) pos.Mostrar("ComplHistLinhaVer" + IntToStr(i));
    }
}
