/*
 * Prints what was paid in a period, either one line per instalment payment or one line per row of
 * the movement, with totals. Iniciar reads and checks the parameters, Linhas then picks the
 * provider's table for the chosen form, filters and sorts it and notes its column positions, and
 * DefinirTotais ties the totals to those columns. AntesDaLinha and ImprimirLinha handle the rows,
 * while TotalDoGrupo and FimDaPassagem print the sums. They share FTabela, the last person shown
 * and a pending blank line, which Linhas sets afresh, so it has to run before the others.
 */
#include "frBillPaymentMovement.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Nfissfuncoes_u.h"
#include "Nutildb.h"
#include "Nutilpessoa_u.h"
#include "SysUtils.h"
#include "TnFisFuncoes.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrBillPaymentMovement)

namespace {

// The total band has two uses: it prints the sums of both forms and also the ordinary rows of the
// movement, which has no row band of its own.
constexpr int kBandaCabecalho = 8, kBandaColunas = 9, kBandaBranco = 10, kBandaParcela = 11, kBandaTotal = 12;

// The prefix arrives with its own wildcard, such as "DR%", so the LIKE matches on the start of the
// key. The values are handed over in the order in which the parameters appear here.
const char* const kSqlLancamentos =
    "select CHAVEORIGEM from LCTOCTB where CODIGOEMPRESA = :CodigoEmpresa and DATALCTOCTB between :DataInicial and "
    ":DataFinal and CHAVEORIGEM like (:Prefixo) ";

}  // namespace

TfrBillPaymentMovement::TfrBillPaymentMovement(TnrwReport* _ARep) : TnListagemSaldoPessoa(_ARep) {
    Passada().Possuir(curLctoCtb);
}

TnrwNomesUsados TfrBillPaymentMovement::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial",        "pDataFinal",  "pModelo",     "pQuebra",      "pOrdenar",
                    "pIntegracaoContabil", "pTipoPessoa", "pCodigoEstab", "pCodigoPessoa", "pTituloCredito"};
    n.Bandas = {kBandaCabecalho, kBandaColunas, kBandaBranco, kBandaParcela, kBandaTotal};
    n.Objetos = {"etiContabilidade", "etiDocumento", "etiData", "etiDataVcto", "etiCtb", "etiTituloCred", "etiQuebra"};
    n.Variaveis = {"RPessoa",  "RDescricao", "RFilial", "RDocumento", "RData",      "RDataVcto",
                   "RTituloCredito", "RValor", "RJuros",  "RMulta",     "RDesconto", "RContabilidade"};
    return n;
}

// Reads the period, grouping and person type from members that Iniciar fills, so the options are
// right only after those assignments. The two lists of codes are passed on as typed.
std::vector<TnListagemSaldoPessoa::TOpcao> TfrBillPaymentMovement::OpcoesDoProvedor() const {
    return {{"pDataInicial", Variant::FromDate(FDataInicial)},
            {"pDataFinal", Variant::FromDate(FDataFinal)},
            {"pCodigoPessoa", Variant(RepParam("pCodigoPessoa"))},
            {"pTipoAgruparData", Variant(static_cast<long long>(FAgrupamento))},
            {"pTipoMovimento", Variant(static_cast<long long>(FTipoPessoa))},
            {"pDetalharParcela", Variant("1")},
            {"pListarMovimento", Variant("1")},
            {"pListarSaldoAnterior", Variant("0")},
            {"pRelacionarEstab", Variant("1")},
            {"pTotalizarEstab", Variant("0")},
            {"pListarProvisao", Variant("0")},
            {"pListarSomenteParcelasPendente", Variant("0")},
            {"pListarParcelaPorTipo", Variant("0")},
            {"pListarAcrescimosDescontoParcela", Variant("1")},
            {"pTituloCredito", Variant(RepParam("pTituloCredito"))}};
}

TnOpcoesCabecalho TfrBillPaymentMovement::OpcoesDoCabecalho() const {
    return {.Bandas = {kBandaCabecalho, kBandaCabecalho}, .BandaColunas = kBandaColunas, .Numero2 = 1, .Numero3 = 1,
            .Estabelecimentos = Trim(RepParam("pCodigoEstab"))};
}

void TfrBillPaymentMovement::Iniciar() {
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    FModelo = ParamInteiro("pModelo", 0);
    FQuebra = ParamInteiro("pQuebra", 0);
    FOrdenar = ParamInteiro("pOrdenar", 0);
    FIntegracaoContabil = ParamInteiro("pIntegracaoContabil", 0) == 1;
    FTipoPessoa = ParamInteiro("pTipoPessoa", 0);
    // The provider is asked to group by date just for the break by day; every other break sends 0.
    FAgrupamento = FQuebra == 1 ? 1 : 0;
    // Equal dates pass, so a period of a single day is accepted.
    if (FDataInicial > FDataFinal) throw Exception("Data inicial deve ser inferior a data final.");
    // Refuses an order that repeats the break: by date inside a day, or by person inside a person.
    // Indice would otherwise name the same field twice, as in
    // "CODIGOPESSOA;CODIGOPESSOA;CODIGOESTAB".
    if ((FQuebra == 1 && FOrdenar == 1) || (FQuebra == 2 && FOrdenar == 3))
        throw Exception("Opção de ordem inválida para a quebra em vigor.");
    RepParam("RPessoa", FTipoPessoa == 2 ? "Cliente" : "Fornecedor");
    Rep()->LabelByName("etiContabilidade")->Visible = FIntegracaoContabil;
    // Visibility is assigned in both directions, not just switched off, so labels hidden for the
    // movement come back when the instalments are printed.
    for (const char* nome : {"etiDocumento", "etiData", "etiDataVcto", "etiCtb", "etiTituloCred"})
        Rep()->LabelByName(nome)->Visible = FormaParcelas();
    // Comes after the checks, so a refused period or order throws before the base class begins its
    // own work.
    TnListagemSaldoPessoa::Iniciar();
}

// Builds the index from the break field followed by the chosen order. Break 2 with order 2 over
// the instalments gives "CODIGOPESSOA;VALOR;CODIGOESTAB".
std::string TfrBillPaymentMovement::Indice(const std::string& data, const std::string& valor) const {
    // The instalments of another break keep the provider's order first; the
    // movement goes by person.
    std::string i = FQuebra == 1 ? data : FQuebra == 2 || !FormaParcelas() ? "CODIGOPESSOA" : "";
    if (FOrdenar == 1) i += ";" + data + ";CODIGOESTAB";
    if (FOrdenar == 2) i += ";" + valor + ";CODIGOESTAB";
    if (FOrdenar == 3) i += ";CODIGOPESSOA;CODIGOESTAB";
    // Without a break field the text starts with a separator: order 3 alone gives
    // ";CODIGOPESSOA;CODIGOESTAB", and the first character is dropped. No break and no order give
    // an empty index.
    return !i.empty() && i[0] == ';' ? i.substr(1) : i;
}

// Loads the origin keys of the accounting entries dated inside the period, for Contabilidade to
// search. An entry dated outside it is therefore not found, and its payment shows "Não".
void TfrBillPaymentMovement::LerLancamentos() {
    const TVariantArray valores = {Variant(CodigoEmpresa()), Variant::FromDate(FDataInicial),
                                   Variant::FromDate(FDataFinal), Variant(FTipoPessoa == 2 ? "DR%" : "DP%")};
    Nutildb::ExecutarOuAtualizar(curLctoCtb, kSqlLancamentos, valores);
    // FindKey searches by the current index, so the lookup in Contabilidade depends on this one.
    curLctoCtb->SetIndexFieldNames("CHAVEORIGEM");
}

TnClientDataSet* TfrBillPaymentMovement::Linhas() {
    // -1 stands for no person shown yet, so the first row prints its person.
    FPessoaMostrada = -1;
    FBrancoPendente = false;
    if (FormaParcelas()) {
        FTabela = TabelaDoProvedor("nClientDataSetParcela");
        // Filtered before the emptiness test, so a table holding just other types counts as having
        // no rows. The accounting entries are then not read either, as no row will ask for them.
        FTabela->SetFilter("TIPO = 2");
        FTabela->SetFiltered(true);
        FComLinhas = !FTabela->IsEmpty();
        if (FComLinhas) {
            LerLancamentos();
            FTabela->SetIndexFieldNames(Indice("DATA", "VALOR"));
        }
    } else {
        FTabela = TabelaDoProvedor("nClientDataSet");
        FTabela->SetFiltered(false);
        // Tested with the filter off and before the paid-only filter goes on: rows with nothing
        // paid still count here, which is what lets FimDaPassagem print a period of zeros.
        FComLinhas = !FTabela->IsEmpty();
        FTabela->SetIndexFieldNames(Indice("DATALCTOFIS", "MOVVALORPAGO"));
        FTabela->SetFilter("MOVVALORPAGO > 0");
        FTabela->SetFiltered(true);
    }
    TnClientDataSet& t = *FTabela;
    // Positions are looked up once per pass instead of by name on each row. They belong to the
    // table chosen above and must be taken again whenever it changes.
    auto ix = [&t](const char* nome) { return t.FieldByName(nome)->Index(); };
    ixCODIGOESTAB = ix("CODIGOESTAB");
    ixAPELIDOESTAB = ix("APELIDOESTAB");
    ixCODIGOPESSOA = ix("CODIGOPESSOA");
    if (FormaParcelas()) {
        ixPAR_DATA = ix("DATAVENCIMENTO");
        ixDATAPGTO = ix("DATAPGTO");
        ixCHAVEDUPLICATA = ix("CHAVEDUPLICATA");
        ixNUMERODUPLICATA = ix("NUMERODUPLICATA");
        ixSERIEDUPLICATA = ix("SERIEDUPLICATA");
        ixNUMEROPARCELA = ix("NUMEROPARCELA");
        ixSEQ = ix("SEQ");
        ixINDTITULO = ix("INDTITULO");
        ixVALOR = ix("VALOR");
        ixJUROS = ix("VALORJUROS");
        ixMULTA = ix("VALORMULTA");
        ixDESCONTO = ix("VALORDESCONTO");
    } else {
        // The same index holds the due date for instalments and this date for the movement. The
        // columns found just among the instalments are not set here, so code for the movement must
        // not read them.
        ixPAR_DATA = ix("DATALCTOFIS");
        ixVALOR = ix("MOVVALORPAGO");
        ixJUROS = ix("MOVVALORJUROS");
        ixMULTA = ix("MOVVALORMULTA");
        ixDESCONTO = ix("MOVVALORDESCONTO");
    }
    return FTabela;
}

void TfrBillPaymentMovement::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    // The movement is grouped by day only; the payments by day or by person.
    if (FormaParcelas() || FQuebra == 1) {
        TField* chave = linhas.Fields(FQuebra == 1 ? ixPAR_DATA : ixCODIGOPESSOA);
        // Forgetting the person as a group opens makes its first row name the person even if the
        // previous group ended with the same one.
        totais.Grupo("grupo", chave, [this] { FPessoaMostrada = -1; }, [this] { TotalDoGrupo(); });
    }
    totais.Coluna("RValor", linhas.Fields(ixVALOR));
    totais.Coluna("RJuros", linhas.Fields(ixJUROS));
    totais.Coluna("RMulta", linhas.Fields(ixMULTA));
    totais.Coluna("RDesconto", linhas.Fields(ixDESCONTO));
}

// A group that goes on on the next page carries its sum so far as the last
// line of this one; the next page shows the person again. Every line of a
// group leaves room for that line under it: a group's first line that
// would leave none starts the next page.
void TfrBillPaymentMovement::AntesDaLinha() {
    // Printed before the room is measured, so the space it takes is already counted.
    if (FBrancoPendente) LinhaEmBranco(kBandaBranco, "RDescricao");
    FBrancoPendente = false;
    if (Totais()->Grupos() == 0) return;
    // The movement's row and the total under it use the same band, hence two of that band; an
    // instalment needs its own band plus the total's.
    const bool cabe = FormaParcelas() ? Rep()->DelphiCanPrintSection(std::vector<int>{kBandaParcela, 1, kBandaTotal})
                                      : Rep()->DelphiCanPrintSection(std::vector<int>{kBandaTotal, 2});
    if (cabe) return;
    // No group is open yet, so there is no sum to carry and ending the page is enough.
    if (!Totais()->Aberto(0)) {
        Rep()->SetCSLIsPageEnd(true);
        return;
    }
    ImprimirLinhaTotal(kBandaTotal, "RDescricao", "*** Total Transportado", 0, {"RFilial"});
    FPessoaMostrada = -1;
}

// Returns nothing for a person already shown: rows of persons 5, 5 and 8 name them on the first
// and third. An unknown code reads "Desconhecido" among the instalments and stays blank in the
// movement.
std::string TfrBillPaymentMovement::TextoPessoa(int codigo) const {
    if (codigo == FPessoaMostrada) return "";
    TnUtilPessoa& registro = *Nutilpessoa_u::ControlePessoa();
    const bool achou = registro.EncontrarPessoaPorCodigo(codigo);
    if (FormaParcelas())
        return TnListagemSaldoPessoa::TextoPessoa(Variant(codigo),
                                                  achou ? registro.GetValorCampo("NOMEPESSOA").AsString() : "Desconhecido");
    if (!achou) return "";
    return registro.GetValorCampo("CODIGOPESSOA").AsString() + "  " + registro.GetValorCampo("NOMEPESSOA").AsString();
}

std::string TfrBillPaymentMovement::Contabilidade() const {
    if (!FIntegracaoContabil) return "";
    TnClientDataSet& t = *FTabela;
    const bool pagar = FTipoPessoa == 1;
    // Rebuilds the origin key from the payment's own fields, and it must equal the stored key
    // exactly to be found. Payables pass the person's code, receivables -1.
    const std::string chave = TnFisFuncoes::PegarChaveOrigemDup(
        pagar ? "E" : "F", static_cast<long long>(t.Fields(ixCHAVEDUPLICATA)->AsFloat()),
        t.Fields(ixNUMEROPARCELA)->AsString(), t.Fields(ixSEQ)->AsInteger(), t.Fields(ixCODIGOESTAB)->AsInteger(),
        pagar ? t.Fields(ixCODIGOPESSOA)->AsInteger() : -1);
    return curLctoCtb->FindKey({Variant(chave)}) ? "Sim" : "Não";
}

void TfrBillPaymentMovement::ImprimirLinha() {
    TnClientDataSet& t = *FTabela;
    const int pessoa = t.Fields(ixCODIGOPESSOA)->AsInteger();
    RepParam("RDescricao", TextoPessoa(pessoa));
    // Updated after TextoPessoa has compared it; set earlier, every row would look like a repeat
    // and lose its person.
    FPessoaMostrada = pessoa;
    RepParam("RFilial", t.Fields(ixAPELIDOESTAB)->AsString());
    RepParam("RValor", Valor(t.Fields(ixVALOR)->AsFloat()));
    RepParam("RJuros", Valor(t.Fields(ixJUROS)->AsFloat()));
    RepParam("RMulta", Valor(t.Fields(ixMULTA)->AsFloat()));
    RepParam("RDesconto", Valor(t.Fields(ixDESCONTO)->AsFloat()));
    // The movement ends here, before the fields that exist just for instalments are read.
    if (!FormaParcelas()) {
        RepPrintSection(kBandaTotal);
        return;
    }
    const std::string serie = t.Fields(ixSERIEDUPLICATA)->AsString();
    const std::string numero = t.Fields(ixNUMERODUPLICATA)->AsString(), parcela = t.Fields(ixNUMEROPARCELA)->AsString();
    // With a series the text is put together here: number 13, series A and instalment 2 give
    // "13/A-2".
    RepParam("RDocumento", serie.empty() ? Nfissfuncoes_u::FormatarDuplicataParcela(numero, parcela)
                                         : Trim(numero) + "/" + serie + "-" + parcela);
    RepParam("RData", t.Fields(ixDATAPGTO)->AsString());
    RepParam("RDataVcto", t.Fields(ixPAR_DATA)->AsString());
    RepParam("RTituloCredito", t.Fields(ixINDTITULO)->AsString());
    RepParam("RContabilidade", Contabilidade());
    RepPrintSection(kBandaParcela);
}

// The blank line left pending for the movement is printed by AntesDaLinha when another row comes;
// otherwise it is dropped and Linhas clears the flag on the next pass.
void TfrBillPaymentMovement::TotalDoGrupo() {
    TnClientDataSet& t = *FTabela;
    const std::string legenda = FQuebra == 1 ? "*** Total do Dia " + t.Fields(ixPAR_DATA)->AsString() : "*** Total";
    ImprimirLinhaTotal(kBandaTotal, "RDescricao", legenda, 0, {"RFilial"});
    // The movement's day is followed by the blank line only when another
    // day follows: the period's end has its own.
    if (FormaParcelas())
        LinhaEmBranco(kBandaBranco, "RDescricao");
    else
        FBrancoPendente = true;
}

void TfrBillPaymentMovement::FimDaPassagem() {
    // A company without payments prints nothing; a movement without any
    // paid, a period of zeros.
    if (!FComLinhas) return;
    // The instalments already have a blank line from their last group's total, so just the
    // movement adds one here.
    if (!FormaParcelas()) LinhaEmBranco(kBandaBranco, "RDescricao");
    // Level -1 takes the sums of the whole pass, where 0 takes those of the group.
    ImprimirLinhaTotal(kBandaTotal, "RDescricao",
                       "Total do Período  de " + DateToStr(FDataInicial) + " a " + DateToStr(FDataFinal), -1,
                       {"RFilial"});
}
