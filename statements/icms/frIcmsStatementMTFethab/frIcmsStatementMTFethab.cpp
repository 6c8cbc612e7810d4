#include "frIcmsStatementMTFethab.h"

#include <algorithm>

#include "AoSair.h"
#include "DateUtils.h"
#include "Exception.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilicmsmt.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementMTFethab)

namespace {

constexpr int kBandaLinhaTopo = 9;
constexpr int kBandaColunas = 10;
constexpr int kBandaLancamento = 11;
constexpr int kBandaEspaco = 12;
constexpr int kBandaFecho = 13;
constexpr int kBandaDescricao = 14;
constexpr int kBandaReserva = 15;
constexpr int kBandaSaidas = 17;
constexpr int kBandaSintetico = 18;
constexpr int kBandaEntradas = 19;

const char* const kMascaraQtd = "#,##0.000###";
const char* const kMascaraValor = "#,##0.00";

const char* const kSqlLancamentos =
    "select T.DATA, T.NUMERONF, P.DESCRPRODUTO, case when T.DESTINACAO in (1, 5) then 'Estadual' "
    "when T.DESTINACAO in (2, 6) then 'Interestadual' else '' end as DESTINACAO, T.QUANTIDADE, T.PERCENTUAL, "
    "T.VALORUPF, T.VALOR, T.PAGOATO from TOTALICMSFETHAB T join PRODUTO P on P.CODIGOEMPRESA = T.CODIGOEMPRESA and "
    "P.CODIGOPRODUTO = T.CODIGOPRODUTO where T.CODIGOEMPRESA = :pCodigoEmpresa and T.CODIGOESTAB = :pCodigoEstab and "
    "T.DATA between :pDataInicial and :pDataFinal order by T.DATA, T.NUMERONF, T.SEQ";

const char* const kSqlSintetico =
    "select case when T.DESTINACAO < 5 then 0 else 1 end as ORIGEM, T.PERCENTUAL, T.VALORUPF, "
    "sum(T.QUANTIDADE) as QUANTIDADE, sum(T.VALOR) as VALOR, "
    "sum(case when T.PAGOATO = 1 then T.QUANTIDADE else 0 end) as QUANTIDADEPAGO, "
    "sum(case when T.PAGOATO = 1 then T.VALOR else 0 end) as VALORPAGO from TOTALICMSFETHAB T "
    "where T.CODIGOEMPRESA = :pCodigoEmpresa and T.CODIGOESTAB = :pCodigoEstab and "
    "T.DATA between :pDataInicial and :pDataFinal "
    "group by case when T.DESTINACAO < 5 then 0 else 1 end, T.PERCENTUAL, T.VALORUPF";

// The FETHAB of a quantity in tonnes: the percentage of the UPF value.
double ValorFethab(double toneladas, double valorUPF, double percentual) {
    return toneladas * (valorUPF * (percentual / 100));
}

}  // namespace

std::vector<TnMapa::TCampo> TMapDado::Campos() {
    return {{"DATA", &DATA},           {"NUMERONF", &NUMERONF},     {"DESCRPRODUTO", &DESCRPRODUTO},
            {"DESTINACAO", &DESTINACAO}, {"QUANTIDADE", &QUANTIDADE}, {"PERCENTUAL", &PERCENTUAL},
            {"VALORUPF", &VALORUPF},   {"VALOR", &VALOR},           {"PAGOATO", &PAGOATO}};
}

std::vector<TnMapa::TCampo> TMapSint::Campos() {
    return {{"ORIGEM", &ORIGEM},       {"PERCENTUAL", &PERCENTUAL},         {"QUANTIDADE", &QUANTIDADE},
            {"VALOR", &VALOR},         {"QUANTIDADEPAGO", &QUANTIDADEPAGO}, {"VALORPAGO", &VALORPAGO},
            {"VALORUPF", &VALORUPF}};
}

void TfrIcmsStatementMTFethab::DoParamChange(TObject*, TnpqParamItem*) {}
void TfrIcmsStatementMTFethab::DoParamEnter(TObject*, TnpqParamItem*) {}
void TfrIcmsStatementMTFethab::DoParamExit(TObject*, TnpqParamItem*) {}

TnrwNomesUsados TfrIcmsStatementMTFethab::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pConvUnidadeMedida"};
    n.Bandas = {kBandaLinhaTopo, kBandaColunas, kBandaLancamento, kBandaEspaco, kBandaFecho, kBandaDescricao,
                kBandaReserva, kBandaSaidas, kBandaSintetico, kBandaEntradas};
    n.Variaveis = {"pNomeEstab",  "pInscrEstadual", "pDescricao",  "pData",
                   "pNumeroNF",   "pEspecie",       "pDestinacao",  "pQuantidade", "pPercentual",
                   "pValorFETHAB", "pPgNoAto",      "pValorUPF"};
    return n;
}

TfrIcmsStatementMTFethab::TfrIcmsStatementMTFethab(TnrwReport* _ARep) : TnRelatorio(_ARep) {
    Passada().Possuir(cdsDadosFethab);
    Passada().Emprestar(FMap);  // the dataset's own
    Passada().Possuir(cdsSintetico);
    Passada().Emprestar(FMapSint);
    Passada().Restaurar(FImprimindoFETHAB);
}

void TfrIcmsStatementMTFethab::AposCabecalho() {
    RepPrintSection(kBandaLinhaTopo);
    if (FImprimindoFETHAB) {
        RepPrintSection(kBandaEspaco);
        RepPrintSection(kBandaColunas);
        RepPrintSection(kBandaEspaco);
    }
}

void TfrIcmsStatementMTFethab::DoBeforeSection(TObject*, int Section) {
    if (Section != kBandaLancamento) return;
    // Room is kept for this row and the closing line: the row that leaves
    // none opens the next page, after this one is closed by band 13.
    if (!TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), {kBandaLancamento, 2}, TnFimPagina::Depois, false))
        RepPrintSection(kBandaFecho);
}

// The period the statement prints, from the MT option in force at the end of
// the month entered, and the decimals of the UPF value.
void TfrIcmsStatementMTFethab::Configurar(int empresa, int estab) {
    TnUtilICMSMT* mt = Nutilicmsmt::ControleICMSMT();
    mt->SetCodigoEmpresa(empresa);
    mt->SetCodigoEstab(estab);
    mt->SetDataFinal(DateOf(EndOfTheMonth(FDataInicial)));
    const int tipo = mt->GetPERIODOAPUICMSMT();
    FDataInicial = Vexfuncoes_u::PegarDataPeriodoInicial(FDataInicial, tipo);
    FDataFinal = Vexfuncoes_u::PegarDataPeriodoFinal(FDataInicial, DateOf(EndOfTheMonth(FDataInicial)), tipo);
    FDecimaisUPF = 2;
    if (mt->EhOptanteICMSMT() && mt->GetAPURAFETHAB() == "1") {
        const std::string moeda = mt->GetCODIGOMOEDAFETHAB();
        const Variant decimais =
            nDMSQLDataSet->PegarValorCampo("MOEDA", "NUMERODECIMAL", "CODIGOMOEDA = " + Nutil::ValorParaSQL(moeda));
        // Without the currency's decimals the UPF value cannot be shown.
        if (decimais.IsNull())
            throw Exception("A moeda do FETHAB (código " + (moeda.empty() ? std::string("não informado") : moeda) +
                            ") não está cadastrada com o número de casas decimais. Cadastre a moeda antes de gerar o "
                            "relatório.");
        // A negative count in the table shows no decimals rather than failing.
        FDecimaisUPF = std::max(0, static_cast<int>(decimais.AsInteger()));
    }
}

// The statement prints the cursor's first establishment only: the others
// chosen are named, so that none is left out unseen.
void TfrIcmsStatementMTFethab::AvisarNaoImpressos() {
    TnClientDataSet* estab = CdsEstab();
    if (estab->RecordCount() < 2) return;
    std::string outros;
    estab->Next();
    for (; !estab->Eof(); estab->Next())
        outros += (outros.empty() ? "" : "; ") + Vexfuncoes_u::CriarTextoItemEstab(estab, true);
    estab->First();
    Rep()->MsgConfigurar({"Mensagem"});
    Rep()->MsgMensagem(1, "O demonstrativo do FETHAB é de um estabelecimento só (" +
                              Vexfuncoes_u::CriarTextoItemEstab(estab, true) + "). Não foram impressos: " + outros +
                              ".");
}

void TfrIcmsStatementMTFethab::Imprimir() {
    TnClientDataSet* estab = CdsEstab();
    if (estab->IsEmpty()) return;

    FDataInicial = ParamData("pDataInicial");
    ixCodigoEstab = estab->FieldByName("CODIGOESTAB");
    ixCodigoEmpresa = estab->FieldByName("CODIGOEMPRESA");
    RepParam("pNomeEstab", estab->FieldByName("NOMEESTAB")->AsString());
    RepParam("pInscrEstadual", "Inscrição Estadual: " + estab->FieldByName("INSCRESTAD")->AsString());
    estab->First();
    FConvUnidadeMedida = ParamInteiro("pConvUnidadeMedida", 1) == 1;
    const int empresa = static_cast<int>(ixCodigoEmpresa->AsInteger());
    const int codEstab = static_cast<int>(ixCodigoEstab->AsInteger());

    Configurar(empresa, codEstab);
    // The check is on the period printed, not on the day entered.
    if (!Nfissfuncoes_u::ExisteApuracaoPeriodo(empresa, codEstab, 1, FDataInicial))
        throw Exception(
            "Não há apuração para o período informado! Execute a apuração no período antes de gerar o relatório.");
    AvisarNaoImpressos();

    auto antes = LigarNoEscopo(Rep()->BeforeSection, &TfrIcmsStatementMTFethab::DoBeforeSection);
    CriarCabecalho({.Opcao5 = true, .Bandas = {8, 8}, .Estabelecimentos = Trim(RepParam("pCodigoEstab"))})
        .Executar(empresa);

    cdsDadosFethab = Nutildb::ExecutarSQL(
        kSqlLancamentos, {empresa, codEstab, Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal)});
    if (cdsDadosFethab->IsEmpty()) return;
    FMap = cdsDadosFethab->PegarMapa<TMapDado>();

    ImprimirLancamentos();
    ImprimirSintetico(empresa, codEstab);
    FecharPagina();
}

void TfrIcmsStatementMTFethab::ImprimirLancamentos() {
    RepParam("pDescricao", "DEMONSTRATIVO DE APURAÇÃO E RECOLHIMENTO");
    RepPrintSection(kBandaDescricao);
    RepPrintSection(kBandaEspaco);
    RepPrintSection(kBandaColunas);
    RepPrintSection(kBandaEspaco);
    FImprimindoFETHAB = true;
    const int total = cdsDadosFethab->RecordCount();
    int linha = 0;
    for (cdsDadosFethab->First(); !cdsDadosFethab->Eof(); cdsDadosFethab->Next()) {
        ImprimirLinhaLancamento();
        Rep()->CSLShowProgress(++linha, total);
    }
    if (!Rep()->SuppressPageEnd) RepPrintSection(kBandaEspaco);
    FImprimindoFETHAB = false;
}

void TfrIcmsStatementMTFethab::ImprimirLinhaLancamento() {
    const TMapDado& m = *FMap;
    const double quantidade = m.QUANTIDADE->AsFloat(), percentual = m.PERCENTUAL->AsFloat();
    const double valorUPF = m.VALORUPF->AsFloat(), valor = m.VALOR->AsFloat();
    RepParam("pData", FormatDateTime("dd/mm/yyyy", m.DATA->AsDateTime()));
    RepParam("pNumeroNF", m.NUMERONF->AsInteger());
    RepParam("pEspecie", m.DESCRPRODUTO->AsString());
    RepParam("pDestinacao", m.DESTINACAO->AsString());
    RepParam("pPercentual", FormatFloat("#0.00000", percentual));
    if (FConvUnidadeMedida) {
        RepParam("pQuantidade", FormatFloat(kMascaraQtd, quantidade / 1000));
        RepParam("pValorFETHAB", FormatFloat(kMascaraValor, ValorFethab(quantidade / 1000, valorUPF, percentual)));
    } else {
        RepParam("pQuantidade", FormatFloat(kMascaraQtd, quantidade));
        RepParam("pValorFETHAB", FormatFloat(kMascaraValor, valor));
    }
    RepParam("pPgNoAto", FormatFloat(kMascaraValor, m.PAGOATO->AsString() == "1" ? valor : 0.0));
    RepParam("pValorUPF", FormatFloat("#,###." + std::string(FDecimaisUPF, '0'), valorUPF));
    RepPrintSection(kBandaLancamento);
}

void TfrIcmsStatementMTFethab::ImprimirSintetico(int empresa, int estab) {
    cdsSintetico = Nutildb::ExecutarSQL(
        kSqlSintetico, {empresa, estab, Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal)});
    cdsSintetico->SetIndexFieldNames("ORIGEM;PERCENTUAL;VALORUPF");
    FMapSint = cdsSintetico->PegarMapa<TMapSint>();

    if (Rep()->DelphiCanPrintSection({kBandaLinhaTopo, 2})) {
        RepParam("pDescricao", "");
        RepPrintSection(kBandaDescricao);
    } else {
        Rep()->SetCSLIsPageEnd(true);
    }
    RepParam("pDescricao", "DEMONSTRATIVO SINTÉTICO");
    RepPrintSection(kBandaDescricao);
    RepPrintSection(kBandaEspaco);
    ImprimirGrupo(0);
    ImprimirGrupo(1);
}

void TfrIcmsStatementMTFethab::ImprimirGrupo(int origem) {
    cdsSintetico->SetRange({origem}, {origem});
    auto semFaixa = AoSair([this] { cdsSintetico->CancelRange(); });
    cdsSintetico->First();
    if (cdsSintetico->Eof()) return;
    const bool saidas = origem == 1;
    RepPrintSection(saidas ? kBandaSaidas : kBandaEntradas);
    RepPrintSection(kBandaEspaco);
    const TMapSint& m = *FMapSint;
    for (; !cdsSintetico->Eof(); cdsSintetico->Next()) {
        const double percentual = m.PERCENTUAL->AsFloat();
        RepParam("pPercentual", FormatFloat("#0.00", percentual));
        double quantidade = m.QUANTIDADE->AsFloat(), valor = m.VALOR->AsFloat();
        double qtdPago = m.QUANTIDADEPAGO->AsFloat();
        const double valorPago = m.VALORPAGO->AsFloat();
        if (FConvUnidadeMedida) {
            // Tonnes on every line, so that the amount to pay is the total
            // less what was paid on the spot, as printed.
            quantidade /= 1000;
            qtdPago /= 1000;
            valor = ValorFethab(quantidade, m.VALORUPF->AsFloat(), percentual);
        }
        valor = RoundTo(valor, 2);
        ImprimirLinhaSintetico(saidas ? "Saída Total" : "Entrada Total", quantidade, valor);
        if (saidas) ImprimirLinhaSintetico("Saída/FETHAB Pago no Ato", qtdPago, valorPago);
        ImprimirLinhaSintetico(saidas ? "Saída/FETHAB à Recolher" : "Entrada/FACS à Recolher", quantidade - qtdPago,
                               valor - RoundTo(valorPago, 2));
        RepPrintSection(kBandaEspaco);
    }
}

void TfrIcmsStatementMTFethab::ImprimirLinhaSintetico(const std::string& descricao, double quantidade, double valor) {
    RepParam("pDescricao", descricao);
    RepParam("pQuantidade", FormatFloat(kMascaraQtd, quantidade));
    RepParam("pValorFETHAB", FormatFloat(kMascaraValor, valor));
    RepPrintSection(kBandaSintetico);
}

// The last page is filled with blank lines down to the closing line.
void TfrIcmsStatementMTFethab::FecharPagina() {
    RepParam("pDescricao", "");
    while (Rep()->DelphiCanPrintSection(kBandaReserva)) RepPrintSection(kBandaDescricao);
    RepPrintSection(kBandaFecho);
}
