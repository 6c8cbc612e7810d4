/*
 * Prints a ledger of bills receivable or payable, person by person, with an opening balance, dated
 * movements, a running balance and closing totals. PrepararPassada sets up the provider module,
 * AntesEstabelecimento and ImprimirPeriodo give it the company and the dates, and its tables are
 * then read. MontarMovimento folds the provider's instalment rows into cdsMovimento, which
 * ImprimirRazao prints. FTotal gathers amounts as lines print, so the totals must come after them.
 * FImpSemMov starts each period true and is cleared by printed persons; if it is still true at the
 * end, the text for a period without movement prints.
 */
#include "frPartyLedger.h"

#include <optional>
#include <tuple>

#include "Nutildb.h"
#include "Nutilform.h"
#include "Nrwutilapp.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrPartyLedger)

namespace {

const char* const kProvedor = "TnFisDPGerarSaldoPessoaDuplicata";

// The movement kinds of the provider's rows.
enum { kDuplicata = 1, kPagamento = 2, kDesconto = 3 };
// The totals' columns.
enum { cDuplicata, cParcial, cDesconto, cSaldoAnterior };

using F = TFieldType;
// MontarMovimento fills its rows by position, so the columns here and the positions in the enum
// below must keep the same order.
const std::vector<TFieldDef> kMovimento = {
    {"TIPO", F::ftInteger, 0},        {"DATA", F::ftDate, 0},
    {"VALOR", F::ftFMTBcd, 2},        {"CODIGOPESSOA", F::ftInteger, 0},
    {"NUMERODUPLICATA", F::ftString, 40}, {"ESTAB", F::ftInteger, 0},
};
enum { mTipo, mData, mValor, mPessoa, mNumero, mEstab };

}  // namespace

TfrPartyLedger::TfrPartyLedger(TnrwReport* _ARep) : TnLivro(_ARep) {
    TnPerfilLivro& p = Perfil();
    p.TipoLivro = 18;
    p.EnviarDataEncExercSocial = false;
    p.EnviarCodigoCont = false;
    p.ValorCabecalho144 = false;
    p.BandaTexto = 15;
    p.BandaFechamento = 15;
    p.BandaTesteFim = 15;
    p.EtiquetaTexto = "EtiSemMovimento";
    p.VariavelTexto = "pDescricao";
    p.LegendaEmBranco = "     E S P A Ç O     R E S E R V A D O     ";
    p.DiagonalSoAoDesenhar = true;
    // The ledger starts at the establishment's start of activity.
    p.LimiteAtividade = TnLimiteAtividade::SoInicio;
    // The provider and its tables serve both passes.
    Modulos().Possuir(ADM);
    // These three point to tables that ImprimirPeriodo fetches from ADM after each execution, so
    // they are lent here while ADM is owned.
    Modulos().Emprestar(cdsRangePessoa);
    Modulos().Emprestar(cdsDuplicata);
    Modulos().Emprestar(cdsParcela);
    // MontarMovimento creates the data set when there is none, and NovosTotais builds new totals
    // for each period, so neither has to outlive a pass.
    Passada().Possuir(cdsMovimento);
    Passada().Possuir(FTotal);
}

TfrPartyLedger::~TfrPartyLedger() = default;

void TfrPartyLedger::NomesDoLivro(TnrwNomesUsados& n) const {
    for (const char* p : {"pModelo", "pImprimirSemMovimento", "pTipoPessoa", "pTotalizacao", "pImpRelCadaFilial",
                          "pCodigoPessoa", "pTituloCredito", "pTipoLivro"})
        n.Parametros.push_back(p);
    for (const char* v : {"pNomeEstab", "pInscrFed", "pInscrEstad", "pDataPeriodoIni", "pDataPeriodoFim", "RPessoa",
                          "RInscrFederal", "RData", "RHistorico", "RFilial", "RDebito", "RCredito", "RSaldo", "R1", "R3",
                          "RTotal", "RQuebra"})
        n.Variaveis.push_back(v);
    for (int b : {8, 9, 10, 11, 12, 13, 14, 16}) n.Bandas.push_back(b);
    for (const char* o : {"etiTitulo", "etiFilial", "etiR1Debito", "etiR1Credito"}) n.Objetos.push_back(o);
}

void TfrPartyLedger::LerParametros() {
    FModelo = ParamInteiro("pModelo", 0);
    FImprimirSemMovimento = ParamLigado("pImprimirSemMovimento");
    FTipoPessoa = ParamInteiro("pTipoPessoa", 0);
    FTotalizacao = ParamInteiro("pTotalizacao", 3);
    FPorEstabelecimento = ParamLigado("pImpRelCadaFilial");
    // One establishment's code gives a number other than zero and turns this off. A blank, a zero
    // or a list such as "1,2", which is no integer, falls back to 0 and counts as several, so the
    // establishment column is shown.
    FMultiplaSelecaoFilial = StrToIntDef(Trim(RepParam("pCodigoEstab")), 0) == 0;
    Rep()->LabelByName("etiFilial")->Visible = FMultiplaSelecaoFilial;
    // The opening balance shows in the customer's debit, the supplier's credit.
    Rep()->LabelByName("etiR1Debito")->Visible = Clientes();
    Rep()->LabelByName("etiR1Credito")->Visible = !Clientes();
    Rep()->LabelByName("etiTitulo")->SetCaption(Clientes() ? "RAZÃO DE DUPLICATAS A RECEBER"
                                                           : "RAZÃO DE DUPLICATAS A PAGAR");
}

// The title of the book printed, whatever type numbers it.
std::string TfrPartyLedger::TituloDoLivro() const {
    return Clientes() ? "Razão Duplicatas a Receber" : "Razão Duplicatas a Pagar";
}

// Needs the values read by LerParametros. The provider is created and given its fixed parameters
// once; later calls keep it, and just the company, establishment and dates change between
// executions.
void TfrPartyLedger::PrepararPassada() {
    if (!ADM) {
        ADM = Nutilform::CriarDMNovoComo<TnDMPowerParam>(kProvedor);
        TnpqPowerParam* p = ADM->Params();
        p->Param("pCodigoPessoa")->SetAsString(RepParam("pCodigoPessoa"));
        p->Param("pTipoAgruparData")->SetAsString("2");
        p->Param("pTipoMovimento")->SetAsInteger(FTipoPessoa);
        p->Param("pDetalharParcela")->SetAsString("1");
        p->Param("pListarMovimento")->SetAsString("1");
        p->Param("pListarSaldoAnterior")->SetAsString("1");
        p->Param("pRelacionarEstab")->SetAsString("0");
        // Comes from the same parameter as FPorEstabelecimento, so the provider totals at the
        // level at which the ledgers are printed.
        p->Param("pTotalizarEstab")->SetAsString(RepParam("pImpRelCadaFilial"));
        p->Param("pListarProvisao")->SetAsString("0");
        p->Param("pListarSomenteParcelasPendente")->SetAsString("0");
        p->Param("pListarParcelaPorTipo")->SetAsString("1");
        p->Param("pLevarTotalParcela")->SetAsString("1");
        p->Param("pListarAcrescimosDescontoParcela")->SetAsString("1");
        p->Param("pTituloCredito")->SetAsString(RepParam("pTituloCredito"));
    }
    // With a ledger for each establishment the list stays whole; the rest of the method thins it
    // to one row a company.
    if (FPorEstabelecimento) return;
    // A ledger of each company: its first establishment stands for it.
    TnClientDataSet* estab = CdsEstab();
    estab->First();
    int anterior = 0;
    // A row deleted leaves the next one current (the one before, at the end).
    for (int i = 0; i < estab->RecordCount();) {
        const int empresa = estab->FieldByName("CodigoEmpresa")->AsInteger();
        if (i > 0 && empresa == anterior) {
            estab->Delete();
            continue;
        }
        anterior = empresa;
        estab->Next();
        ++i;
    }
    estab->First();
}

void TfrPartyLedger::AntesEstabelecimento() {
    TnClientDataSet* estab = CdsEstab();
    TnpqPowerParam* p = ADM->Params();
    p->Param("pCodigoEmpresa")->SetValue(estab->FieldByName("CodigoEmpresa")->AsString());
    // In a ledger of the whole company the establishment is not passed, although the cursor stands
    // on the company's first one.
    if (FPorEstabelecimento) p->Param("pCodigoEstab")->SetValue(estab->FieldByName("CodigoEstab")->AsString());
}

void TfrPartyLedger::PrepararPeriodo() {
    FImpSemMov = true;
    // Comes before the test for drawing, so a pass that does not draw also starts the period with
    // zero totals.
    NovosTotais();
    if (!IsDrawNormal()) return;
    EscreverDadosEstabelecimento(TipoInscrDoCursor(tifCNPJ), "NomeEmpresa");
    TnpqPowerParam* p = GetParams();
    p->SetValues("pDataPeriodoIni", DateToStr(PeriodoInicial()));
    p->SetValues("pDataPeriodoFim", DateToStr(PeriodoFinal()));
}

void TfrPartyLedger::ImprimirPeriodo() {
    // The provider reads the whole sub-period, whatever the activity cuts.
    TnpqPowerParam* p = ADM->Params();
    p->Param("pDataInicial")->SetAsDate(PeriodoDaLista().Inicial);
    p->Param("pDataFinal")->SetAsDate(PeriodoDaLista().Final);
    ADM->Executar();
    // The tables are fetched again after each execution, and must be set before MontarMovimento
    // and the printing methods, which read them through these members.
    cdsRangePessoa = ADM->Tabela("cdsRangePessoa");
    cdsDuplicata = ADM->Tabela("nClientDataSetDuplicata");
    cdsParcela = ADM->Tabela("nClientDataSetParcela");
    MontarMovimento();
    // Runs before ImprimirRazao so that the opening balances printed here are already in FTotal
    // when the totals print. If there are no movements at all, these persons print without a
    // totals block.
    if (FImprimirSemMovimento) ImprimirSoComSaldo();
    if (!cdsMovimento->IsEmpty()) ImprimirRazao();
    if (FImpSemMov) ImprimirPeriodoSemMovimentacao(false);
}

void TfrPartyLedger::MontarMovimento() {
    // Sorts the provider's two lists; the ledger prints its persons in the order of their codes.
    cdsRangePessoa->SetIndexFieldNames("CodigoPessoaIni");
    cdsDuplicata->SetIndexFieldNames("CODIGOPESSOA");
    std::vector<std::vector<Variant>> linhas;
    // A bill's consecutive rows of one kind fold into one movement: its
    // instalments at its posting, its payments at the last one. A bill is
    // told by number, serie and person.
    using TChave = std::tuple<std::string, std::string, int, int>;
    std::optional<TChave> anterior;
    bool primeiroPagamento = true;
    double soma = 0;
    for (cdsRangePessoa->First(); !cdsRangePessoa->Eof(); cdsRangePessoa->Next()) {
        Nutildb::CarregarArquivoDoModulo(*ADM, *cdsParcela, cdsRangePessoa->FieldByName("FilePath")->AsString());
        // Set again for each file loaded. SetRange below needs the person as first key, and the
        // folding needs a bill's rows side by side, by payment date and then kind.
        cdsParcela->SetIndexFieldNames("CODIGOPESSOA;NUMERODUPLICATA;DATAPGTO;TIPO");
        TField* fPessoa = cdsParcela->FieldByName("CODIGOPESSOA");
        TField* fEstab = cdsParcela->FieldByName("CODIGOESTAB");
        TField* fNumero = cdsParcela->FieldByName("NUMERODUPLICATA");
        TField* fSerie = cdsParcela->FieldByName("SERIEDUPLICATA");
        TField* fTipo = cdsParcela->FieldByName("TIPO");
        TField* fPgto = cdsParcela->FieldByName("DATAPGTO");
        TField* fLcto = cdsParcela->FieldByName("DATALCTOFIS");
        TField* fValor = cdsParcela->FieldByName("VALOR");
        for (cdsDuplicata->First(); !cdsDuplicata->Eof(); cdsDuplicata->Next()) {
            const Variant pessoa = cdsDuplicata->FieldByName("CODIGOPESSOA")->AsVariant();
            // The loop goes through all the persons for each file; one with no rows in the file
            // loaded gets an empty range and adds nothing.
            cdsParcela->SetRange({pessoa}, {pessoa});
            for (cdsParcela->First(); !cdsParcela->Eof(); cdsParcela->Next()) {
                const std::string numero = Trim(fNumero->AsString());
                const std::string serie = fSerie->AsString();
                const int tipo = fTipo->AsInteger();
                // The kind is part of the key, so a discount between two payments splits them.
                // Payments of 100 on the 10th and 50 on the 20th fold into 150 dated the 20th;
                // with a discount row between them they remain two movements.
                const TChave chave{numero, serie, fPessoa->AsInteger(), tipo};
                const bool continua = anterior && *anterior == chave && !linhas.empty();
                // Set before the kind is examined, so a row of a kind skipped below also ends the
                // run of the rows before it.
                anterior = chave;
                const double valor = fValor->AsFloat();
                std::vector<Variant>* l = nullptr;
                if (tipo == kDuplicata) {
                    if (continua) {
                        Variant& v = linhas.back()[mValor];
                        v = Variant(RoundTo(v.AsFloat() + valor, 2));
                        continue;
                    }
                    l = &linhas.emplace_back(kMovimento.size());
                    (*l)[mData] = fLcto->AsVariant();
                    (*l)[mValor] = Variant(RoundTo(valor, 2));
                } else if (tipo == kPagamento) {
                    // A new run gets its own row and restarts the sum; a continuing one falls
                    // through and overwrites the date and amount of the last row, which is how the
                    // latest payment's date wins.
                    if (primeiroPagamento || !continua) {
                        linhas.emplace_back(kMovimento.size());
                        soma = 0;
                    }
                    primeiroPagamento = false;
                    l = &linhas.back();
                    soma += valor;
                    (*l)[mData] = fPgto->AsVariant();
                    (*l)[mValor] = Variant(RoundTo(soma, 2));
                } else if (tipo == kDesconto) {
                    // Discounts are not folded: each row becomes a movement of its own.
                    l = &linhas.emplace_back(kMovimento.size());
                    (*l)[mData] = fPgto->AsVariant();
                    (*l)[mValor] = Variant(RoundTo(valor, 2));
                } else {
                    continue;
                }
                (*l)[mTipo] = Variant(static_cast<long long>(tipo));
                (*l)[mPessoa] = pessoa;
                (*l)[mNumero] = Variant(serie.empty() ? numero : numero + "/" + serie);
                (*l)[mEstab] = fEstab->AsVariant();
            }
            cdsParcela->CancelRange();
        }
    }
    if (!cdsMovimento) cdsMovimento = std::make_unique<TnClientDataSet>();
    // The index is dropped while the rows are loaded and set afterwards. ImprimirRazao relies on
    // it: the person for its range, the date for the order of the lines.
    cdsMovimento->SetIndexFieldNames("");
    cdsMovimento->Carregar(kMovimento, std::move(linhas));
    cdsMovimento->SetIndexFieldNames("CODIGOPESSOA;DATA");
}

// Splits a negative amount in two: the opening parenthesis and digits are returned, the closing
// one goes to the variable named by marca. So -12.5 returns "(12,50" and sets ")". A later call
// with the same marca replaces the mark, so the last call before printing decides it.
std::string TfrPartyLedger::Valor(double v, const std::string& marca) {
    // The sign of what prints: a sum a hair below zero shows "0,00".
    const double c = RoundTo(v, 2);
    RepParam(marca, c < 0 ? ")" : "");
    return c < 0 ? "(" + FormatFloat("#,##0.00", -c) : FormatFloat("#,##0.00", c);
}

void TfrPartyLedger::ImprimirCabecalhoPessoa() {
    RepParam("RPessoa", std::string(Clientes() ? "Cliente: " : "Fornecedor: ") +
                            cdsDuplicata->FieldByName("CODIGOPESSOA")->AsString() + " - " +
                            cdsDuplicata->FieldByName("NOMEPESSOA")->AsString());
    RepParam("RInscrFederal", "CNPJ: " + cdsDuplicata->FieldByName("INSCRFEDERALPESSOA")->AsString());
    RepPrintSection(10);
}

void TfrPartyLedger::ImprimirSaldoAnterior(double saldo) {
    RepParam("RData", "");
    // The balance is dated the day before the sub-period: a start of 01/01/2025 prints 31/12/2024.
    RepParam("RHistorico", "Saldo Anterior em " + DateToStr(PeriodoDaLista().Inicial - 1));
    RepParam("RFilial", "");
    const std::string texto = Valor(saldo, "R1");
    RepParam("RDebito", Clientes() ? texto : "");
    RepParam("RCredito", Clientes() ? "" : texto);
    // The opening total grows here and nowhere else, so it covers the persons whose opening line
    // was printed, not those left out.
    FTotal->Somar(cSaldoAnterior, saldo);
    RepParam("RSaldo", Valor(saldo, "R3"));
    RepPrintSection(11);
    // The opening's mark stays with its line.
    RepParam("R1", "");
    for (const char* v : {"RDebito", "RCredito", "RSaldo"}) RepParam(v, "");
}

// The persons with an opening balance and nothing else in the sub-period.
void TfrPartyLedger::ImprimirSoComSaldo() {
    for (cdsDuplicata->First(); !cdsDuplicata->Eof(); cdsDuplicata->Next()) {
        const double saldo = cdsDuplicata->FieldByName("SANSALDO")->AsFloat();
        if (saldo == 0) continue;
        bool semMovimento = true;
        // A single amount other than zero in these columns is enough to leave the person out here.
        for (const char* c : {"MOVValorTotal", "MOVValorPago", "MOVValorTarifa", "MOVValorJuros", "MOVValorMulta",
                              "MOVValorDesconto"})
            semMovimento = semMovimento && cdsDuplicata->FieldByName(c)->AsFloat() == 0;
        if (!semMovimento) continue;
        ImprimirCabecalhoPessoa();
        ImprimirSaldoAnterior(saldo);
        RepPrintSection(16);
        FImpSemMov = false;
    }
}

void TfrPartyLedger::ImprimirRazao() {
    TField* fTipo = cdsMovimento->FieldByName("TIPO");
    TField* fData = cdsMovimento->FieldByName("DATA");
    TField* fValor = cdsMovimento->FieldByName("VALOR");
    TField* fNumero = cdsMovimento->FieldByName("NUMERODUPLICATA");
    TField* fEstab = cdsMovimento->FieldByName("ESTAB");
    const char* const historicos[2][3] = {
        {"Duplicata a Pagar ", "Pagamento Duplicata ", "Desconto Obtido Duplicata "},
        {"Duplicata a Receber ", "Recebimento Duplicata ", "Desconto Concedido Duplicata "}};
    bool imprimiu = false;
    for (cdsDuplicata->First(); !cdsDuplicata->Eof(); cdsDuplicata->Next()) {
        const Variant pessoa = cdsDuplicata->FieldByName("CODIGOPESSOA")->AsVariant();
        cdsMovimento->SetRange({pessoa}, {pessoa});
        const double abertura = cdsDuplicata->FieldByName("SANSALDO")->AsFloat();
        double saldo = abertura;
        bool temMovimento = false;
        for (cdsMovimento->First(); !cdsMovimento->Eof(); cdsMovimento->Next()) {
            // Heading and opening balance wait for the first movement, so a person without
            // movements prints nothing in this method.
            if (!temMovimento) {
                ImprimirCabecalhoPessoa();
                ImprimirSaldoAnterior(abertura);
                temMovimento = true;
            }
            // Asked before the current movement is added, so the line carries the balance up to
            // the previous one. It adds nothing to FTotal.
            if (!Rep()->DelphiCanPrintSection(11)) {
                // The next page opens with the balance carried over.
                RepParam("RData", "");
                RepParam("RHistorico", "Saldo Transportado");
                RepParam("RFilial", "");
                RepParam("RDebito", "");
                RepParam("RCredito", "");
                RepParam("RSaldo", Valor(saldo, "R3"));
                RepPrintSection(11);
                for (const char* v : {"RDebito", "RCredito", "RSaldo"}) RepParam(v, "");
            }
            const int tipo = fTipo->AsInteger();
            const double valor = fValor->AsFloat();
            const std::string texto = Valor(valor, "R3");
            // The bill goes to the customer's debit and the supplier's
            // credit, payments and discounts the other way; the balance
            // moves alike for both.
            const bool debito = (tipo == kDuplicata) == (FTipoPessoa != 1);
            RepParam("RDebito", debito ? texto : "");
            RepParam("RCredito", debito ? "" : texto);
            // An opening of 100, a bill of 50, a payment of 30 and a discount of 5 leave 115.
            saldo += tipo == kDuplicata ? valor : -valor;
            // Must follow the movement's own call to Valor, which writes R3 too: the mark printed
            // has to be the balance's.
            RepParam("RSaldo", Valor(saldo, "R3"));
            RepParam("RData", DateToStr(fData->AsDateTime()));
            // The index tipo - 1 stays within the three texts because MontarMovimento lets through
            // kinds 1 to 3 alone.
            RepParam("RHistorico", std::string(historicos[Clientes() ? 1 : 0][tipo - 1]) + "ref. " +
                                       Trim(fNumero->AsString()));
            RepParam("RFilial", FMultiplaSelecaoFilial ? fEstab->AsString() : "");
            FImpSemMov = false;
            RepPrintSection(11);
            for (const char* v : {"RDebito", "RCredito", "RSaldo"}) RepParam(v, "");
            FTotal->Somar(tipo == kDuplicata ? cDuplicata : tipo == kPagamento ? cParcial : cDesconto, valor);
        }
        cdsMovimento->CancelRange();
        if (temMovimento) {
            RepPrintSection(16);
            imprimiu = true;
        }
    }
    // Needs at least one person with movements.
    if (imprimiu) ImprimirTotais();
}

void TfrPartyLedger::LinhaDeTotal(const std::string& titulo, double valor) {
    RepParam("RTotal", titulo);
    RepParam("RSaldo", Valor(valor, "R3"));
    RepPrintSection(12);
    if (FModelo == 1) RepPrintSection(16);
}

void TfrPartyLedger::ImprimirTotais() {
    RepParam("RQuebra", "");
    if (FModelo != 1 && Rep()->DelphiCanPrintSection(13)) RepPrintSection(13);
    // The block stays on one page.
    if (!Rep()->DelphiCanPrintSection(14)) RepEndOfPage(true);
    RepPrintSection(13);
    RepPrintSection(16);
    RepParam("RTotal", "Total do Período " + DateToStr(PeriodoDaLista().Inicial) + " a " +
                           DateToStr(PeriodoDaLista().Final));
    // The period's title shares band 12 with the amounts, so the last balance and its mark are
    // cleared first.
    RepParam("RSaldo", "");
    RepParam("R3", "");
    RepPrintSection(12);
    if (FModelo == 1) RepPrintSection(16);
    const double anterior = FTotal->TotalGeral(cSaldoAnterior), duplicatas = FTotal->TotalGeral(cDuplicata),
                 parcial = FTotal->TotalGeral(cParcial), desconto = FTotal->TotalGeral(cDesconto);
    LinhaDeTotal("(+) Saldo Anterior", anterior);
    LinhaDeTotal(Clientes() ? "(+) Duplicatas a Receber" : "(+) Duplicatas a Pagar", duplicatas);
    LinhaDeTotal(Clientes() ? "(-) Recebimentos" : "(-) Pagamentos ", parcial);
    LinhaDeTotal(Clientes() ? "(-) Descontos Concedidos" : "(-) Descontos Obtidos", desconto);
    // Payments and discounts were summed as positive amounts, so they are subtracted here,
    // matching the running balances: 100 + 50 - 30 - 5 = 115.
    LinhaDeTotal("(=) Saldo Devedor", anterior + duplicatas - parcial - desconto);
    NovosTotais();
}

void TfrPartyLedger::NovosTotais() {
    FTotal = std::make_unique<TnTotalizador>(nullptr);
    // One column for each total, in the order of the enum that Somar and TotalGeral are indexed
    // by. cSaldoAnterior is the bound, so it must stay the last.
    for (int c = 0; c <= cSaldoAnterior; ++c) FTotal->Coluna("");
}
