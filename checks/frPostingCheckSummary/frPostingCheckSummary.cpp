/*
 * Prints an establishment's fiscal postings document by document, a line for each main tax row,
 * then totals by tax type and, on request, by CFOP or by day. Iniciar passes the parameters to the
 * provider ADM; IniciarPassagem runs it for one establishment, takes its tables and indexes and
 * filters them. ImprimirLinha receives the rows of cdsImposto in index order, and the break of a
 * document adds its PIS and COFINS lines and its closing details. FChaveAtual links these steps:
 * it holds the document whose main line printed last. FimDaPassagem prints what FTotaisTipo
 * gathered on the way.
 */
#include "frPostingCheckSummary.h"

#include <algorithm>
#include <cmath>

#include "Exception.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "TnDM.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrPostingCheckSummary)

namespace {

// The numbers are those of the bands in the report definition, so both must change together.
// kBandaTeste is only measured, as the room that must be left on a page before a line or a block
// of totals starts; no method here prints it.
constexpr int kBandaConferencia = 9, kBandaColunasTotal = 10, kBandaLinha = 11, kBandaTexto = 12,
              kBandaImposto = 13, kBandaTotal = 14, kBandaTeste = 15, kBandaOutras = 16, kBandaProduto = 17,
              kBandaNatureza = 18, kBandaEspaco = 19;
const char* const kMoeda = "#,##0.00";
// The taxes that print a line of their own from cdsImposto. Types 12 and 13 only add to the
// document's further values, and 15 and 16 come from the PIS and COFINS tables.
const int kPrincipais[] = {1, 2, 10, 11};

bool Principal(int tipo) { return std::find(std::begin(kPrincipais), std::end(kPrincipais), tipo) != std::end(kPrincipais); }

// The totals by tax type, in the order they print.
enum TGrupoTotal { gPrincipal, gComplementar, gSubstituicao, gPis, gCofins, gAdicional };

const char* const kVariaveisImposto[] = {"RDataLctoFis", "RDataEmissao", "RChaveLctoFis", "RNumeroNF", "RSerieNF",
                                         "REspecieNF",   "RPessoa",      "RModelo",       "RUF",       "RAliquota",
                                         "RCodigoCFOP",  "RTipo",        "RValorContabil", "RBaseCalculo", "RValor",
                                         "RIsentas",     "ROutras"};

}  // namespace

// Tells the base how to treat each member between runs. What this report creates (its own queries,
// the PIS and COFINS copies, the provider) is registered with Possuir, and the tables that belong
// to ADM with Emprestar. A new table member goes into the list that matches where it comes from.
TfrPostingCheckSummary::TfrPostingCheckSummary(TnrwReport* _ARep) : TnListagem(_ARep) {
    Passada().Possuir(FCabecalho);
    Passada().Possuir(ADM);
    for (auto* t : {&curProduto, &curOperacaoFis, &curTotalProduto, &curTotalFrete, &curMunicipio, &curLctoProduto,
                    &cdsPis, &cdsCofins})
        Passada().Possuir(*t);
    for (auto* t : {&cdsImposto, &cdsDocFiscal, &cdsPisCofins, &cdsNatureza, &cdsPessoa, &cdsTotal})
        Passada().Emprestar(*t);
    Passada().Possuir(FTotaisTipo);
    Passada().Restaurar(FOldCodigoEmpresa);
    Passada().Restaurar(FTipoCabecalho);
}

TnrwNomesUsados TfrPostingCheckSummary::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pTipoMovimento", "pTipoImposto", "pTotalizar", "pOrdenacao",
                    "ReportFor",    "pTipoPeriodo", "pHoraInicial", "pHoraFinal"};
    n.Bandas = {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    n.Variaveis = {"CTexto", "RTexto", "RTexto2", "RValor2", "RNatureza", "pSeq", "pProduto", "pVlrCofins"};
    n.Variaveis.insert(n.Variaveis.end(), std::begin(kVariaveisImposto), std::end(kVariaveisImposto));
    return n;
}

// ReportFor 2, also the value taken when the parameter is missing, has no stripes. The list leaves
// out the line column band (9) and the band used only for measuring (15).
rtl::TIntegerDynArray TfrPostingCheckSummary::CriarListaSectionsParaZebrar() {
    if (ParamInteiro("ReportFor", 2) == 2) return {};
    return {10, 11, 12, 13, 14, 16, 17, 18, 19};
}

rtl::TIntegerDynArray TfrPostingCheckSummary::CriarListaSectionsTrocaCor() { return {10, 11, 12, 13, 14, 16, 17, 18, 19}; }

// Values above one million lose the thousands separators: 1234567.8 prints as seven digits and two
// decimals, while exactly 1000000 still has them. The comparison is signed, so a large negative
// value keeps its separators too.
std::string TfrPostingCheckSummary::FormatValor(double valor) {
    return FormatFloat(valor > 1000000 ? "###0.00" : kMoeda, valor);
}

// -1 is not a tax type of the tables: ImprimirTotaisTipo passes it to label the additional value's
// total. An unknown type gives an empty label rather than an error.
std::string TfrPostingCheckSummary::GetDescricaoImposto(int tipo) {
    switch (tipo) {
        case 1: return "ICMS";
        case 2: return "ISS";
        case 10: return "IPI";
        case 11: return "FunRural";
        case 12: return "Complementar";
        case 13: return "Subst. Trib.";
        case 15: return "PIS/Outro";
        case 16: return "COFINS/Outro";
        case -1: return "Vr Adicional";
        default: return "";
    }
}

void TfrPostingCheckSummary::Etapa(const std::string& legenda) { GetDMPower()->GetProgresso()->IncProgressoTotal(legenda, 100); }

// ---- parameters

std::string TfrPostingCheckSummary::VerificarImposto(int tipo) const {
    // Searches with the semicolons on both sides, so type 1 is not found inside 10, 11 or 12. This
    // relies on the list having been wrapped by IniciarParametros: "1;10" becomes ";1;10;". The
    // answer is text because it goes straight into the provider's parameters.
    return FTiposImposto.find(";" + IntToStr(tipo) + ";") != std::string::npos ? "1" : "0";
}

bool TfrPostingCheckSummary::VerificarOpcao(int opcao) const {
    return RepParam("pTipoMovimento").find(IntToStr(opcao)) != std::string::npos;
}

// Reads the parameters into members and throws on the first combination that cannot be listed. It
// runs before the provider is created, so a refused run computes nothing. FTiposImposto is filled
// near the end, and VerificarImposto gives a meaningful answer only after that.
void TfrPostingCheckSummary::IniciarParametros() {
    auto sim = [this](const char* nome) { return ParamInteiro(nome, 0) == 1; };
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    FListarTotalImposto = sim("pListarTotalImposto");
    // One parameter selects the summary, so at most one of the two flags is true: 4 for the CFOP,
    // 7 for the day. With another value neither summary prints, though the totals by tax type
    // still do.
    const int totalizar = ParamInteiro("pTotalizar", 0);
    FListarResumoCFOP = totalizar == 4;
    FListarResumoDia = totalizar == 7;
    FTipoMovimento = ParamInteiro("pTipoMovimento", 0);
    FListarOutrasInfo = sim("pListarOutrasInfo");
    FExibirDadosPessoa = sim("pExibirDadosPessoa");
    FExibirDadosProduto = sim("pExibirDadosProduto");
    FLinhaHorizontal = sim("pLinhaHorizontal");
    FOrdenacao = ParamInteiro("pOrdenacao", 2);
    FModeloImpressao = ParamInteiro("ReportFor", 2);
    FChaveInicial = ParamInteiro("pChaveInicial", 0);
    FChaveFinal = ParamInteiro("pChaveFinal", 0);
    FEspecie = UpperCase(Trim(RepParam("pEspecie")));
    FExibirDadosNatureza = sim("pExibirDadosNatureza");
    FArquivoMagOrdemProd = sim("pArquivoMagOrdemProd");
    FTipoPeriodo = ParamInteiro("pTipoPeriodo", 1);
    // The hours arrive as minutes since midnight and are kept as a fraction of a day, ready to be
    // added to a date: 90 / 1440 = 0.0625, which is 01:30. Text that is not a number counts as
    // midnight.
    FHoraInicial = StrToFloatDef(Trim(RepParam("pHoraInicial")), 0) / 1440.0;
    FHoraFinal = StrToFloatDef(Trim(RepParam("pHoraFinal")), 0) / 1440.0;

    if (FDataInicial > FDataFinal) throw Exception("Data inicial deve ser inferior a data final.");
    // The hours are compared only when both dates are equal. Over several days, from 22:00 of the
    // first to 06:00 of the last is a valid interval.
    if (FTipoPeriodo != 1 && FDataInicial == FDataFinal && FHoraInicial > FHoraFinal)
        throw Exception("Hora inicial deve ser menor que hora final.");
    // A final number of 0 means no upper limit, so an initial number of 500 with a final one of 0
    // passes.
    if (FChaveInicial > FChaveFinal && FChaveFinal > 0)
        throw Exception("Número de lançamento inicial deve ser inferior ao número de lançamento final.");
    if (FTipoMovimento == 0) throw Exception("Tipo do movimento não definido para este relatório.");
    std::string tipos = RepParam("pTipoImposto");
    // An empty list becomes ";" here, so the call to front() on the line after the next has a
    // character to read. Such a list then fails the check for ICMS, ISS or FunRural.
    if (tipos.empty() || tipos.back() != ';') tipos += ";";
    if (tipos.front() != ';') tipos = ";" + tipos;
    RepParam("pTipoImposto", tipos);
    FTiposImposto = tipos;
    // The other types hang on a document that a main line opened. ImprimirLinha takes types 12 and
    // 13 only after such a line, and the PIS and COFINS lines print at the break of a document
    // that counted one.
    if (VerificarImposto(1) == "0" && VerificarImposto(2) == "0" && VerificarImposto(11) == "0")
        throw Exception("Selecione ICMS, ISS ou FunRural para listar os demais tipos de impostos.");
    if (VerificarImposto(10) == "1" && VerificarImposto(1) == "0")
        throw Exception("Tipo de imposto ICMS deve ser selecionado junto com o tipo de imposto IPI");
}

// ---- the run

void TfrPostingCheckSummary::Iniciar() {
    TnDM* dm = GetDMPower();
    dm->SetProgressoVisivel(2);
    dm->GetProgresso()->SetEhCircular(true);
    Etapa("Iniciar Parametros");
    IniciarParametros();
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(
        Rep(), TnOpcoesCabecalho{.Bandas = {8, 8}, .BandaColunas = -1, .Numero2 = 1, .Numero3 = 1, .OpcaoFinal = true});
    // From here on each page header also prints the heading and the column bands, so FCabecalho
    // must already exist. Liberar removes the handler.
    Ligar(Rep()->AfterSection, &TfrPostingCheckSummary::DoAfterSection);
    Etapa("Preparar TnFisDPListarLctoFisTotal");
    ADM = Nutilform::CriarDMNovoComo<TnFisDPListarLctoFisTotal>("TnFisDPListarLctoFisTotal");
    TnpqPowerParam& p = *ADM->Params();
    p.Param("pDataInicial")->SetAsDate(FDataInicial);
    p.Param("pDataFinal")->SetAsDate(FDataFinal);
    p.Param("pTipoTotal")->SetValue(RepParam("pTotalizar"));
    const std::pair<const char*, int> listar[] = {{"pListarICMS", 1},     {"pListarISS", 2},
                                                  {"pListarIPI", 10},     {"pListarPISCOFINS", 15},
                                                  {"pListarFunRural", 11}, {"pListarComplementar", 12},
                                                  {"pListarSubTribut", 13}};
    for (const auto& [nome, tipo] : listar) p.Param(nome)->SetValue(VerificarImposto(tipo));
    p.Param("pSaida")->SetAsInteger(VerificarOpcao(2) ? 1 : 0);
    p.Param("pEntrada")->SetAsInteger(VerificarOpcao(1) ? 1 : 0);
    p.Param("pCodigoPessoa")->SetValue(RepParam("pCodigoPessoa"));
    p.Param("pCodigoCFOP")->SetValue(RepParam("pCodigoCFOP"));
    p.Param("pListarHistorico")->SetValue("1");
    p.Param("pListarDadosPessoa")->SetValue(RepParam("pExibirDadosPessoa"));
    p.Param("pNaoUsaFinalidadeNormal")->SetAsInteger(ParamInteiro("pArquivoMagOrdemProd", 0));
    p.Param("pEspecie")->SetValue(FEspecie);
    p.Param("pTipoPeriodo")->SetAsInteger(FTipoPeriodo);
    // The provider receives the hours as they were typed, in minutes, not as the day fractions
    // kept in FHoraInicial and FHoraFinal.
    p.Param("pHoraInicial")->SetValue(RepParam("pHoraInicial"));
    p.Param("pHoraFinal")->SetValue(RepParam("pHoraFinal"));
    p.Param("pCodigoUsuario")->SetValue(RepParam("pCodigoUsuario"));
    // Asks for the extra column that the chosen order sorts by in PrepararTabelas: orders 3 and 4
    // use NumeroNF and order 5 uses NomePessoa. A new order on a column outside the basic ones
    // needs its case in both places.
    p.Param("pCampoAdicional")->SetValue(FOrdenacao == 3 || FOrdenacao == 4 ? "1" : FOrdenacao == 5 ? "2" : "0");
    // No company has this number, so the first establishment always counts as a change of company.
    FOldCodigoEmpresa = -1;
    Etapa("Preparado TnFisDPListarLctoFisTotal");
}

void TfrPostingCheckSummary::Liberar() {
    GetDMPower()->SetProgressoVisivel(0);
    Desligar(Rep()->AfterSection);
}

void TfrPostingCheckSummary::Finalizar() {
    Etapa("Concluido");
    GetDMPower()->SetProgressoVisivel(0);
}

// Completes each page header with the column band that suits what is being printed: the tax lines
// while FTipoCabecalho is 1, a block of totals when it is 2. The mode must therefore be set before
// a page is ended, since the new page reads it.
void TfrPostingCheckSummary::DoAfterSection(TObject* Sender, int Section) {
    if (Section != TnrwReport::PageHeaderBand) return;
    FCabecalho->ImpressaoCabecalho(Sender);
    RepPrintSection(FTipoCabecalho == 1 ? kBandaConferencia : kBandaColunasTotal);
    RepPrintSection(kBandaLinha);
}

// Runs the provider for the establishment current in the main cursor. The tables are taken only
// after ADM->Executar, because they hold that execution's rows, and PrepararConferencia needs them
// already indexed and split.
void TfrPostingCheckSummary::IniciarPassagem() {
    TnClientDataSet* estab = CursorPrincipal();
    FCodigoEmpresa = estab->FieldByName("CODIGOEMPRESA")->AsInteger();
    FCodigoEstab = estab->FieldByName("CODIGOESTAB")->AsInteger();
    FCabecalho->SetCodigoEstab(IntToStr(FCodigoEstab));
    FCabecalho->Executar(FCodigoEmpresa);
    TnpqPowerParam& p = *ADM->Params();
    p.Param("pCodigoEmpresa")->SetValue(IntToStr(FCodigoEmpresa));
    p.Param("pCodigoEstab")->SetValue(IntToStr(FCodigoEstab));
    Etapa("Executar TnFisDPListarLctoFisTotal Empresa: " + IntToStr(FCodigoEmpresa) + " Filial: " +
          IntToStr(FCodigoEstab));
    ADM->Executar();
    Etapa("Processar dados");
    PrepararTabelas();
    Etapa("Imprimir Conferencia");
    PrepararConferencia();
}

void TfrPostingCheckSummary::PrepararTabelas() {
    cdsImposto = ADM->TabelaImposto;
    const char* const ordens[] = {"DATALCTOFIS;CHAVELCTOFIS;TIPOIMPOSTO", "CHAVELCTOFIS;TIPOIMPOSTO",
                                  "NumeroNF;CHAVELCTOFIS;TipoImposto", "DATALCTOFIS;NumeroNF;CHAVELCTOFIS;TipoImposto",
                                  "DATALCTOFIS;NomePessoa;CHAVELCTOFIS;TipoImposto"};
    // Orders 1 to 5 pick the index by position: order 3, for example, sorts by NumeroNF. Each
    // index has CHAVELCTOFIS followed by the tax type, which keeps a document's rows together and
    // puts its main types before 12 and 13. Any other order leaves the table's index alone.
    if (FOrdenacao >= 1 && FOrdenacao <= 5) TnFisDPListarLctoFisTotal::AtualizarIndice(cdsImposto, ordens[FOrdenacao - 1]);
    cdsDocFiscal = ADM->TabelaDocFiscal;
    TnFisDPListarLctoFisTotal::AtualizarIndice(cdsDocFiscal, "CHAVELCTOFIS");
    cdsPisCofins = ADM->TabelaPisCofins;
    TnFisDPListarLctoFisTotal::AtualizarIndice(cdsPisCofins, "CHAVELCTOFIS");
    AdicionarPISCOFINS();
    cdsPessoa = ADM->Tabela("cdsPessoa");
    cdsPessoa->SetIndexFieldNames("CODIGOPESSOA");
    // cdsNatureza is fetched only under these options, so code that reads it must test one of them
    // first, as ImprimirLinhaImposto does.
    if (FListarResumoCFOP || FExibirDadosNatureza || FListarResumoDia) {
        cdsNatureza = ADM->Tabela("cdsCFOP");
        cdsNatureza->SetIndexFieldNames("CODIGOCFOP");
    }
}

// Splits the provider's joint PIS and COFINS rows into two tables, so that each contribution can
// be grouped by its own rate. A row with base 100, a PIS rate of 1.65 and a COFINS rate of 0 goes
// to cdsPis alone; a row without a base goes to neither.
void TfrPostingCheckSummary::AdicionarPISCOFINS() {
    cdsPisCofins->SetFilter("(VALORPIS <> 0) or (VALORCOFINS <> 0) or (BASEPISCOFINS <> 0)");
    cdsPisCofins->SetFiltered(true);
    cdsPis = TnFisDPListarLctoFisTotal::ClonarTabela(cdsPisCofins, "Pis", true);
    cdsCofins = TnFisDPListarLctoFisTotal::ClonarTabela(cdsPisCofins, "Cofins", true);
    const TField* base = cdsPisCofins->FieldByName("BASEPISCOFINS");
    const TField* aliqPis = cdsPisCofins->FieldByName("ALIQPIS");
    const TField* aliqCofins = cdsPisCofins->FieldByName("ALIQCOFINS");
    const char* const comuns[] = {"ORIGEM", "CHAVELCTOFIS", "CODIGOPRODUTO", "CODIGOCFOP", "VALORCONTABIL", "BASEPISCOFINS"};
    auto copiar = [&](TnClientDataSet& destino, const char* valor, const char* aliq) {
        destino.Append();
        for (const char* c : comuns) destino.FieldByName(c)->SetValue(cdsPisCofins->FieldByName(c)->Value());
        destino.FieldByName(valor)->SetValue(cdsPisCofins->FieldByName(valor)->Value());
        destino.FieldByName(aliq)->SetValue(cdsPisCofins->FieldByName(aliq)->Value());
        destino.Post();
    };
    for (cdsPisCofins->First(); !cdsPisCofins->Eof(); cdsPisCofins->Next()) {
        if (base->AsFloat() == 0) continue;
        if (aliqPis->AsFloat() != 0) copiar(*cdsPis, "VALORPIS", "ALIQPIS");
        if (aliqCofins->AsFloat() != 0) copiar(*cdsCofins, "VALORCOFINS", "ALIQCOFINS");
    }
}

// A substitution row of operation 11407 repeats the document's row of 11403
// of the same CFOP and value: it goes. The rows of 11403 are read off the
// table itself, under an index of its own, rather than off a copy of it.
void TfrPostingCheckSummary::ControleOpFis() {
    const std::string indice = cdsImposto->IndexFieldNames();
    TnFisDPListarLctoFisTotal::AtualizarIndice(cdsImposto, "TIPOIMPOSTO;CODIGOOPERACAOFIS");
    std::vector<TVariantArray> repetidas;
    // The keys are gathered first and the rows deleted afterwards, because the deletion needs
    // another index and would disturb the walk over this range. If document 10 has an 11403 row of
    // CFOP 1403 and value 25, its 11407 row of CFOP 1403 and value 25 is removed, while one of
    // value 30 stays.
    PercorrerFaixa(*cdsImposto, {13, 11403}, [&] {
        repetidas.push_back({cdsImposto->FieldByName("CHAVELCTOFIS")->Value(), cdsImposto->FieldByName("CODIGOCFOP")->Value(),
                             13, cdsImposto->FieldByName("VALORIMPOSTO")->Value(), 11407});
    });
    if (!repetidas.empty()) {
        TnFisDPListarLctoFisTotal::AtualizarIndice(cdsImposto,
                                                   "CHAVELCTOFIS;CODIGOCFOP;TIPOIMPOSTO;VALORIMPOSTO;CODIGOOPERACAOFIS");
        for (const auto& chave : repetidas)
            if (cdsImposto->FindKey(chave)) cdsImposto->Delete();
    }
    // Gives back the index that the walk depends on. Without it the rows would no longer come
    // grouped by document and tax.
    TnFisDPListarLctoFisTotal::AtualizarIndice(cdsImposto, indice);
}

// ---- own queries

TnClientDataSetPtr TfrPostingCheckSummary::ConsultarMovimento(const std::string& colunas, const std::string& tabela,
                                                              const std::string& doc, const std::string& agrupar,
                                                              bool porSeq) {
    // tabela: the lines of products or freight (P) of the documents of doc
    // (LF for the hours, L for the species), keyed by doc's key.
    const std::string chave = "P.CHAVE" + doc;
    // The text is built in two parts, the tables in sql and the conditions in onde, because the
    // species adds a join after conditions have already been collected. Each value goes into v in
    // the order in which its parameter appears in the conditions; a new condition must keep both
    // in step.
    std::string sql = "select " + colunas + " from " + tabela + " P";
    std::string onde;
    TVariantArray v;
    auto e = [&](const std::string& c) { onde += (onde.empty() ? " where " : " and ") + c; };
    // Period type 1 compares the line's own date. The other types need the hour, which is read
    // from the document, so they join it and compare DATAHORALCTOFIS with date plus day fraction:
    // 10 January with 0.5 starts at noon.
    if (FTipoPeriodo == 1) {
        e("P.CODIGOEMPRESA = :pCodigoEmpresa");
        e("P.CODIGOESTAB = :pCodigoEstab");
        if (porSeq) e("P.SEQ < 991");
        e("P.DATALCTOFIS between :pDataInicial and :pDataFinal");
        v = {FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal)};
    } else {
        sql += " join " + doc + " LF on LF.CODIGOEMPRESA = P.CODIGOEMPRESA and LF.CODIGOESTAB = P.CODIGOESTAB and "
               "LF.DATALCTOFIS = P.DATALCTOFIS and LF.CHAVE" + doc + " = " + chave;
        e("LF.CODIGOEMPRESA = :pCodigoEmpresa");
        e("LF.CODIGOESTAB = :pCodigoEstab");
        e("LF.DATAHORALCTOFIS between :pInicio and :pFim");
        if (porSeq) e("P.SEQ < 991");
        v = {FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FDataInicial + FHoraInicial),
             Variant::FromDate(FDataFinal + FHoraFinal)};
    }
    if (FChaveInicial > 0) {
        e(chave + " >= :pChaveInicial");
        v.push_back(FChaveInicial);
    }
    if (FChaveFinal > 0) {
        e(chave + " <= :pChaveFinal");
        v.push_back(FChaveFinal);
    }
    if (!FEspecie.empty()) {
        // FEspecie was trimmed and put in capitals by IniciarParametros, so only the column needs
        // Upper here.
        sql += " join " + doc + " L on L.CHAVE" + doc + " = " + chave + " and L.CODIGOEMPRESA = P.CODIGOEMPRESA";
        e("Upper(L.ESPECIENF) = :pEspecie");
        v.push_back(FEspecie);
    }
    return Nutildb::ExecutarSQL(sql + onde + agrupar, v);
}

void TfrPostingCheckSummary::CarregarCurProduto() {
    Nutildb::ExecutarOuAtualizar(curProduto,
                                 "select CODIGOPRODUTO, DESCRPRODUTO, CODIGONCM from PRODUTO where CODIGOEMPRESA = :CodigoEmpresa",
                                 {FCodigoEmpresa});
    curProduto->SetIndexFieldNames("CODIGOPRODUTO");
}

void TfrPostingCheckSummary::CarregarCurOperacaoFis() {
    // The operations do not depend on the company or establishment, so one reading serves later
    // passes while the cursor is held.
    if (curOperacaoFis) return;
    curOperacaoFis = Nutildb::ExecutarSQL("select CODIGOOPERACAOFIS, DESCROPERACAOFIS from OPERACAOFIS");
    curOperacaoFis->SetIndexFieldNames("CODIGOOPERACAOFIS");
}

// Type 1 reads the entries and any other type the exits. The table name is also a building block:
// adding PRODUTO gives the product lines and putting CHAVE in front gives the key column.
std::string TfrPostingCheckSummary::Documentos() const { return FTipoMovimento == 1 ? "LCTOFISENT" : "LCTOFISSAI"; }

// One row per document with its quantity and value, under the neutral name CHAVELCTOFIS, so
// FimDocumento finds it the same way for entries and exits. The index is what makes FindKey by
// document possible.
void TfrPostingCheckSummary::CarregarTotalProduto() {
    const std::string k = "P.CHAVE" + Documentos();
    curTotalProduto = ConsultarMovimento(k + " as CHAVELCTOFIS, cast(sum(P.QUANTIDADE) as numeric(15,6)) as QTDETOTAL, "
                                             "cast(sum(P.VALORTOTAL) as numeric(14,2)) as VALORTOTAL",
                                         Documentos() + "PRODUTO", Documentos(), " group by " + k, true);
    curTotalProduto->SetIndexFieldNames("CHAVELCTOFIS");
}

void TfrPostingCheckSummary::CarregarLctoProduto() {
    curLctoProduto = ConsultarMovimento("P.CHAVE" + Documentos() + " as CHAVELCTOFIS, P.CODIGOPRODUTO, P.QUANTIDADE, "
                                        "P.VALORUNITARIO, P.VALORTOTAL, P.SEQ",
                                        Documentos() + "PRODUTO", Documentos(), "", true);
    // The document's lines in their order, found by the document.
    curLctoProduto->SetIndexFieldNames("CHAVELCTOFIS;SEQ");
}

// Always the exits' freight.
void TfrPostingCheckSummary::CarregarTotalFrete() {
    curTotalFrete = ConsultarMovimento("P.CHAVELCTOFISSAI as CHAVELCTOFIS, count(P.SEQ) as QTDENOTAS, "
                                       "cast(sum(P.VALORTOTALNF) as numeric(14,2)) as VALORTOTAL",
                                       "LCTOFISSAICONFRETE", "LCTOFISSAI", " group by P.CHAVELCTOFISSAI", false);
    curTotalFrete->SetIndexFieldNames("CHAVELCTOFIS");
}

// Keeps only the last municipality read, which saves a query when consecutive documents share it.
// A code that is not found is remembered too, as an empty cursor, and gives an empty name.
// FimDaPassagem drops the cursor, so the next establishment reads again.
std::string TfrPostingCheckSummary::NomeMunicipio(int codigo, const std::string& estado) {
    if (!curMunicipio || FMunicipioChave != std::make_pair(codigo, estado)) {
        curMunicipio = Nutildb::PegarRegistroSQL(
            "select nomemunic, codigomunic, siglaestado from municipio where codigomunic = :codigo and siglaestado = "
            ":estado order by codigomunic, siglaestado",
            {codigo, estado});
        FMunicipioChave = {codigo, estado};
    }
    return curMunicipio->IsEmpty() ? "" : curMunicipio->FieldByName("NOMEMUNIC")->AsString();
}

// ---- the walk

void TfrPostingCheckSummary::PrepararConferencia() {
    RepParam("RNatureza", "");
    // Stays false if the method returns early for lack of rows, and FimDaPassagem then leaves out
    // the totals by tax type. It becomes true only as the last step, when everything the walk uses
    // is ready.
    FPercorrer = false;
    // Adds the CFOP and the rate to the chosen order, so the lines of one tax within a document
    // come out in a fixed sequence. ControleOpFis saves and restores this longer index.
    TnFisDPListarLctoFisTotal::AtualizarIndice(cdsImposto, cdsImposto->IndexFieldNames() + ";CodigoCFOP;AliqImposto");
    std::string filtro;
    if (FChaveInicial > 0) filtro = "CHAVELCTOFIS >= " + Nutil::ValorParaFiltro(Variant(FChaveInicial));
    // Each limit is optional. With 10 and 20 the filter reads "CHAVELCTOFIS >= 10 and CHAVELCTOFIS
    // <= 20"; with only the final one, Trim removes the leading blank.
    if (FChaveFinal > 0)
        filtro += std::string(FChaveInicial > 0 ? " and" : "") + " CHAVELCTOFIS <= " + Nutil::ValorParaFiltro(Variant(FChaveFinal));
    cdsImposto->SetFilter(Trim(filtro));
    cdsImposto->SetFiltered(true);
    if (!FEspecie.empty()) {
        // The species is filtered on the documents, not on the tax rows. A tax row of another
        // species is dropped later, when ImprimirLinha fails to find its document.
        cdsDocFiscal->SetFilter("Upper(ESPECIENF) = " + Nutil::ValorParaFiltro(Variant(FEspecie)));
        cdsDocFiscal->SetFiltered(true);
    }
    if (cdsImposto->IsEmpty() || cdsDocFiscal->IsEmpty()) return;
    if ((VerificarImposto(15) == "1" && FCodigoEmpresa != FOldCodigoEmpresa && !cdsPisCofins->IsEmpty()) ||
        FExibirDadosProduto)
        CarregarCurProduto();
    if (FListarOutrasInfo) {
        CarregarTotalFrete();
        CarregarTotalProduto();
    }
    if (FExibirDadosProduto) CarregarLctoProduto();
    // Read before any document's range is set on them.
    FTemProdutos = curLctoProduto && !curLctoProduto->IsEmpty();
    // The totals of the previous establishment left this at 2. It must return to 1 before a line
    // prints, or the page headers would bring the columns of the totals.
    FTipoCabecalho = 1;
    FTotaisTipo = std::make_unique<TnTotaisPorChave>(5);
    ControleOpFis();
    FLinha = {};
    // No document has printed yet. A value that matches no key makes the first line load its
    // document's columns.
    FChaveAtual = -1;
    FPessoa.clear();
    FNaturezas.clear();
    FOutrasInfo.clear();
    GetDMPower()->GetProgresso()->LimparExibirCountTotal();
    // Each index serves one search: document, product and sequence for the contributions of a
    // product line in ImprimirProdutos; document, CFOP and rate for the groups of
    // ImprimirPisCofins, which need equal pairs next to each other.
    TnFisDPListarLctoFisTotal::AtualizarIndice(cdsPisCofins, "CHAVELCTOFIS;CODIGOPRODUTO;SEQ");
    TnFisDPListarLctoFisTotal::AtualizarIndice(cdsPis.get(), "CHAVELCTOFIS;CODIGOCFOP;ALIQPIS");
    TnFisDPListarLctoFisTotal::AtualizarIndice(cdsCofins.get(), "CHAVELCTOFIS;CODIGOCFOP;ALIQCOFINS");
    Etapa("Imposto Total Reg: " + FormatFloat("#,##0", cdsImposto->RecordCount()));
    FPercorrer = true;
}

// A document's groups and each of its taxes', over the main lines counted
// and their values: a tax's subtotal, the document's end.
void TfrPostingCheckSummary::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    totais.Grupo("Documento", linhas.FieldByName("CHAVELCTOFIS"), {}, [this] {
        // A document whose rows were all skipped, for its species or for having no main tax,
        // counted no line and closes without printing. Otherwise the contributions come before the
        // closing details, as further lines of the same document.
        if (Totais()->Total(0, FColContador) == 0) return;
        ImprimirPisCofins(*cdsPis, 15);
        ImprimirPisCofins(*cdsCofins, 16);
        FimDocumento();
    });
    totais.Grupo("Imposto", linhas.FieldByName("TIPOIMPOSTO"), {}, [this] { QuebraImposto(); });
    FColContador = totais.Coluna("", "0");
    // The five value columns must be created one after the other, since only the first number is
    // kept and the rest are reached as FColValores + 1 to + 4. Their order is that of FLinha:
    // accounting value, base, tax, exempt and others.
    FColValores = totais.Coluna("");
    for (int i = 1; i < 5; ++i) totais.Coluna("");
}

void TfrPostingCheckSummary::ImprimirLinha() {
    const double chave = cdsImposto->FieldByName("CHAVELCTOFIS")->AsFloat();
    const int tipo = cdsImposto->FieldByName("TIPOIMPOSTO")->AsInteger();
    // The main types sort before 12 and 13, so by the time these rows arrive FChaveAtual already
    // names their document. If no main line of it printed, the test fails and the rows are dropped
    // below.
    if (chave == FChaveAtual && (tipo == 12 || tipo == 13)) {
        Complemento();
        return;
    }
    // FindKey is more than a test: it leaves cdsDocFiscal on the document, and the methods that
    // fill the line's columns read from there.
    if (!Principal(tipo) || !cdsDocFiscal->FindKey({cdsImposto->FieldByName("CHAVELCTOFIS")->Value()})) return;
    ImprimirLinhaImposto();
    FOutrasInfo.clear();
    const double adicional = cdsImposto->FieldByName("VALOREXVALORADICIONAL")->AsFloat();
    if (adicional > 0) {
        FTotaisTipo->Somar({gAdicional}, "", {FLinha.begin(), FLinha.end()});
        FOutrasInfo.push_back("Exclusão do Valor Adicional;0;" + FloatToStr(adicional) + ";");
    }
    // Set only after the line has printed, because ImprimirLinhaImposto compares the row with the
    // previous document to decide whether to show the document's columns.
    FChaveAtual = chave;
}

void TfrPostingCheckSummary::ImprimirLinhaImposto() {
    TnClientDataSet& t = *cdsImposto;
    const int tipo = t.FieldByName("TIPOIMPOSTO")->AsInteger();
    FLinha = {t.FieldByName("VALORCONTABIL")->AsFloat(), t.FieldByName("BASEIMPOSTO")->AsFloat(),
              t.FieldByName("VALORIMPOSTO")->AsFloat(), t.FieldByName("ISENTASIMPOSTO")->AsFloat(),
              t.FieldByName("OUTRASIMPOSTO")->AsFloat()};
    RepParam("RTipo", GetDescricaoImposto(tipo));
    TnTotalizador& totais = *Totais();
    // Counts the line in both group levels. The document's break reads the count to know whether
    // anything printed, and QuebraImposto reads it to decide on a subtotal.
    totais.Somar(FColContador, 1);
    for (int i = 0; i < 5; ++i) totais.Somar(FColValores + i, FLinha[static_cast<std::size_t>(i)]);
    FTotaisTipo->Somar({gPrincipal, tipo}, "", {FLinha.begin(), FLinha.end()});
    // The document's columns show on its first line only. A document with an ICMS line and an IPI
    // line has its number and date on the first and blanks on the second.
    if (t.FieldByName("CHAVELCTOFIS")->AsFloat() == FChaveAtual) LimparDadosDocumento();
    else CarregarDadosDocumento();
    // IPI lines carry no state or rate. The variables must be emptied, as they would otherwise
    // still show those of the line before.
    if (tipo == 10) {
        RepParam("RUF", "");
        RepParam("RAliquota", "");
    } else {
        RepParam("RUF", cdsDocFiscal->FieldByName("SIGLAESTADOORIGEM")->AsString());
        RepParam("RAliquota", FormatFloat("#0.##", t.FieldByName("ALIQIMPOSTO")->AsFloat()));
    }
    const std::string cfop = t.FieldByName("CODIGOCFOP")->AsString();
    RepParam("RCodigoCFOP", Nfissfuncoes_u::FormatarCFOP(cfop));
    ImprimirValores(FLinha);
    if (FExibirDadosNatureza && cdsNatureza->FindKey({t.FieldByName("CODIGOCFOP")->Value()})) {
        const std::string natureza =
            "Natureza: " + Nfissfuncoes_u::FormatarCFOP(cfop) + " - " + cdsNatureza->FieldByName("DescrCFOP")->AsString();
        // Several lines of a document may share a CFOP; its text is kept once, in order of
        // arrival, and prints in FimDocumento.
        if (std::find(FNaturezas.begin(), FNaturezas.end(), natureza) == FNaturezas.end()) FNaturezas.push_back(natureza);
    }
    // The check comes before the band, so the line goes whole to the next page. The variables are
    // already filled at this point and serve the new page.
    FimSeNaoCouber();
    RepPrintSection(kBandaImposto);
}

void TfrPostingCheckSummary::ImprimirValores(const TValores& v) {
    const char* const nomes[] = {"RValorContabil", "RBaseCalculo", "RValor", "RIsentas", "ROutras"};
    for (std::size_t i = 0; i < 5; ++i) RepParam(nomes[i], FormatValor(v[i]));
}

void TfrPostingCheckSummary::LimparDadosDocumento() {
    for (const char* v : {"RDataLctoFis", "RDataEmissao", "RChaveLctoFis", "RNumeroNF", "RSerieNF", "REspecieNF", "RPessoa"})
        RepParam(v, "");
}

void TfrPostingCheckSummary::CarregarDadosDocumento() {
    TnClientDataSet& d = *cdsDocFiscal;
    RepParam("RChaveLctoFis", cdsImposto->FieldByName("CHAVELCTOFIS")->AsString());
    const std::string complemento = d.FieldByName("COMPLHIST")->AsString();
    // Kept for FimDocumento, since the observation prints below all the document's lines. It is
    // reassigned for each document, empty when there is none, so a text cannot pass to the next
    // one.
    FObservacao = complemento.empty() ? "" : "Observação: " + complemento;
    const std::string numero = d.FieldByName("NUMERONF")->AsString();
    RepParam("RNumeroNF", FTipoMovimento == 2 ? numero + "-" + d.FieldByName("NUMERONFFINAL")->AsString() : numero);
    const std::string serie = d.FieldByName("SERIENF")->AsString(), sub = d.FieldByName("SUBSERIENF")->AsString();
    // Series 1 with subseries 2 shows as 1/2; without a subseries the bar is left out.
    RepParam("RSerieNF", sub.empty() ? serie : serie + "/" + sub);
    RepParam("REspecieNF", d.FieldByName("ESPECIENF")->AsString());
    RepParam("RPessoa", d.FieldByName("CODIGOPESSOA")->AsString());
    // Emptied before the search, so a document whose person is not found does not repeat the
    // previous one's details.
    FPessoa.clear();
    if (cdsPessoa->FindKey({d.FieldByName("CODIGOPESSOA")->AsInteger()})) {
        TnClientDataSet& p = *cdsPessoa;
        // With the details off, model 1 adds the name to the code in the column. With them on, the
        // column keeps the code alone and the name goes into the text printed below the lines.
        if (!FExibirDadosPessoa && FModeloImpressao == 1)
            RepParam("RPessoa", p.FieldByName("CODIGOPESSOA")->AsString() + " " + p.FieldByName("NOMEPESSOA")->AsString());
        if (FExibirDadosPessoa) {
            const std::string estado = p.FieldByName("SIGLAESTADO")->AsString();
            const std::string municipio = NomeMunicipio(p.FieldByName("CODIGOMUNIC")->AsInteger(), estado);
            // A person marked as a rural producer shows the registration in INSCRPROD, and any
            // other the one in INSCRESTAD.
            const std::string inscricao = p.FieldByName("PRODUTRURAL")->AsInteger() == 1 ? p.FieldByName("INSCRPROD")->AsString()
                                                                                         : p.FieldByName("INSCRESTAD")->AsString();
            FPessoa = std::string(FTipoMovimento == 1 ? "Fornecedor: " : "Cliente: ") + p.FieldByName("NOMEPESSOA")->AsString() +
                      "  |  " + p.FieldByName("INSCRFEDERAL")->AsString() + "  |  " + estado + "  |  " + municipio +
                      "  |  " + inscricao;
        }
    }
    RepParam("RModelo", d.FieldByName("CODIGOTIPODCTOSINTEGRA")->AsString());
    RepParam("RDataLctoFis", FormatDateTime("dd/mm", d.FieldByName("DATALCTOFIS")->AsDateTime()));
    RepParam("RDataEmissao", d.FieldByName("DATAEMISSAO")->IsNull()
                                 ? ""
                                 : FormatDateTime("dd/mm", d.FieldByName("DATAEMISSAO")->AsDateTime()));
}

// Turns a row of type 12 or 13 into an entry of the document's further values and adds it to the
// totals. A row without a positive value, or whose operation is not in OPERACAOFIS, enters
// neither.
void TfrPostingCheckSummary::Complemento() {
    TnClientDataSet& t = *cdsImposto;
    const double valor = t.FieldByName("VALORIMPOSTO")->AsFloat();
    if (valor <= 0) return;
    CarregarCurOperacaoFis();
    const Variant operacao = t.FieldByName("CODIGOOPERACAOFIS")->Value();
    if (!curOperacaoFis->FindKey({operacao})) return;
    const std::string descricao = curOperacaoFis->FieldByName("DESCROPERACAOFIS")->AsString();
    // The entries of FOutrasInfo are text, percentage and value, each ended by a semicolon, and
    // ImprimirOutrasInfo splits them again. The digits in front only set the order, with 01 and 02
    // for the products and the freight, and are cut before printing.
    FOutrasInfo.push_back("05-" + descricao + ";" + t.FieldByName("ALIQIMPOSTO")->AsString() + ";" +
                          t.FieldByName("VALORIMPOSTO")->AsString() + ";");
    const TnDoubleArray linha{0, 0, valor, 0, 0};
    // Complementary values are totalled for each operation, with its description; substitution
    // values all fall into one total. Only the tax column is filled, as the others do not apply to
    // them.
    if (t.FieldByName("TIPOIMPOSTO")->AsInteger() == 12)
        FTotaisTipo->Somar({gComplementar, operacao}, [&] { return operacao.AsString() + "  " + descricao; }, linha);
    else
        FTotaisTipo->Somar({gSubstituicao}, "", linha);
}

void TfrPostingCheckSummary::QuebraImposto() {
    if (!FListarTotalImposto || !Principal(cdsImposto->FieldByName("TIPOIMPOSTO")->AsInteger())) return;
    // A subtotal of one line would only repeat it. Two ICMS lines with tax 18 and 7 give a "Total"
    // line of 25.
    if (Totais()->Total(1, FColContador) <= 1) return;
    TValores v;
    for (std::size_t i = 0; i < 5; ++i) v[i] = Totais()->Total(1, FColValores + static_cast<int>(i));
    ImprimirSubTotal(v);
}

void TfrPostingCheckSummary::ImprimirSubTotal(const TValores& v) {
    LimparDadosDocumento();
    for (const char* n : {"RUF", "RAliquota", "RModelo", "RTipo"}) RepParam(n, "");
    RepParam("RCodigoCFOP", "Total ");
    ImprimirValores(v);
    RepPrintSection(kBandaImposto);
}

// The document's PIS (15) or COFINS (16) lines, one a CFOP and rate.
void TfrPostingCheckSummary::ImprimirPisCofins(TnClientDataSet& tabela, int tipo) {
    const bool pis = tipo == 15;
    const char* const valor = pis ? "VALORPIS" : "VALORCOFINS";
    const char* const aliq = pis ? "ALIQPIS" : "ALIQCOFINS";
    const TVariantArray chave{FChaveAtual};
    // Restricts the table to the document that has just ended. FChaveAtual still names it, because
    // the break comes before another document's main line prints.
    tabela.SetRange(chave, chave);
    if (tabela.IsEmpty()) return;
    const TField* cfop = tabela.FieldByName("CODIGOCFOP");
    const TField* aliquota = tabela.FieldByName(aliq);
    TField* contabil = tabela.FieldByName("VALORCONTABIL");
    TField* base = tabela.FieldByName("BASEPISCOFINS");
    TField* imposto = tabela.FieldByName(valor);
    // The lines of one CFOP and rate come together in the index.
    TnTotalizador grupos(&tabela);
    int impressos = 0;
    // The group is the CFOP and the rate joined as text. Two rows of CFOP 5102 at rate 1.65 print
    // as one line with their sums, and a third at another rate gets its own.
    grupos.Grupo("CFOP", [&] { return Variant(cfop->AsString() + aliquota->AsString()); }, {}, [&] {
        LimparDadosDocumento();
        RepParam("RTipo", pis ? "PIS" : "COFINS");
        RepParam("RCodigoCFOP", Nfissfuncoes_u::FormatarCFOP(cfop->AsString()));
        RepParam("RAliquota", FormatValor(aliquota->AsFloat()));
        const double vc = grupos.Total(0, 0), b = grupos.Total(0, 1);
        // These tables have no exempt or others columns: exempt prints as zero and others is the
        // part of the accounting value outside the base, so 1000 with a base of 800 shows 200.
        ImprimirValores({vc, b, grupos.Total(0, 2), 0, vc - b});
        FimSeNaoCouber();
        RepPrintSection(kBandaImposto);
        ++impressos;
    });
    grupos.Coluna("", contabil);
    grupos.Coluna("", base);
    grupos.Coluna("", imposto);
    PercorrerNaFaixa(tabela, chave, [&] {
        grupos.IniciarLinha();
        // The report's totals take each row as it is read, independently of the grouped lines, so
        // they do not depend on how many bands are printed.
        FTotaisTipo->Somar({pis ? gPis : gCofins}, "",
                           {contabil->AsFloat(), base->AsFloat(), imposto->AsFloat(), 0, contabil->AsFloat() - base->AsFloat()});
        grupos.FinalizarLinha();
    });
    if (FListarTotalImposto && impressos > 1) {
        RepParam("RModelo", "");
        RepParam("RCodigoCFOP", "Total ");
        RepParam("RTipo", "");
        ImprimirValores({grupos.TotalGeral(0), grupos.TotalGeral(1), grupos.TotalGeral(2), 0, 0});
        RepPrintSection(kBandaImposto);
    }
}

// Prints what belongs below the document's lines, in a fixed order: natures, person, observation,
// products and further values, then a rule or a spacer. It reads members filled while the lines
// printed, so it must run before the next document replaces them.
void TfrPostingCheckSummary::FimDocumento() {
    if (FExibirDadosNatureza) {
        for (const std::string& n : FNaturezas) {
            RepParam("RNatureza", n);
            RepPrintSection(kBandaNatureza);
        }
        // Emptied after printing so that the next document starts its own list.
        FNaturezas.clear();
    }
    for (const std::string* t : {&FPessoa, &FObservacao})
        if (!t->empty()) {
            RepParam("RTexto", *t);
            RepPrintSection(kBandaTexto);
        }
    if (FExibirDadosProduto && FTemProdutos) ImprimirProdutos();
    if (FListarOutrasInfo) {
        const TVariantArray chave{FChaveAtual};
        // Both cursors were loaded under the same option, so they exist here. A document without
        // products or freight simply adds no entry.
        if (curTotalProduto->FindKey(chave))
            FOutrasInfo.push_back("01-Valor Total Produtos/Serviços (Qdte " + curTotalProduto->FieldByName("QTDETOTAL")->AsString() +
                                  ");0;" + curTotalProduto->FieldByName("VALORTOTAL")->AsString() + ";");
        if (curTotalFrete->FindKey(chave))
            FOutrasInfo.push_back("02-Valor Total Conhecimento Frete (Qdte NFs " +
                                  curTotalFrete->FieldByName("QTDENOTAS")->AsString() + ");0;" +
                                  curTotalFrete->FieldByName("VALORTOTAL")->AsString() + ";");
    }
    ImprimirOutrasInfo();
    // If the rule is asked for but does not fit, the spacer is tried in its place; when neither
    // fits, nothing prints and the page change does the separating.
    if (FLinhaHorizontal && Couber(kBandaLinha)) RepPrintSection(kBandaLinha);
    else if (Couber(kBandaEspaco)) RepPrintSection(kBandaEspaco);
}

void TfrPostingCheckSummary::ImprimirProdutos() {
    TnClientDataSet& l = *curLctoProduto;
    RepParam("pSeq", "Seq");
    RepParam("pProduto", "Produto");
    RepParam("pClassificacao", "Classificação Fiscal");
    RepParam("pQtde", "Qtde");
    RepParam("pValUnit", "Valor Unit.");
    RepParam("pValTotal", "Valor Total");
    RepParam("pVlrPis", "Valor PIS");
    RepParam("pVlrCofins", "Valor COFINS");
    // The same band serves as heading and as line: it prints here with the titles in its
    // variables, and again below for each product with the values in them.
    RepPrintSection(kBandaProduto);
    const TField* produto = l.FieldByName("CODIGOPRODUTO");
    const TField* seq = l.FieldByName("SEQ");
    const TField* vPis = cdsPisCofins->FieldByName("VALORPIS");
    const TField* vCofins = cdsPisCofins->FieldByName("VALORCOFINS");
    const int linhas = PercorrerNaFaixa(l, {FChaveAtual}, [&] {
        RepParam("pClassificacao", "");
        RepParam("pSeq", seq->AsString());
        if (curProduto->FindKey({produto->Value()})) {
            RepParam("pProduto", curProduto->FieldByName("DESCRPRODUTO")->AsString());
            const TField* ncm = curProduto->FieldByName("CODIGONCM");
            // A classification made only of zeros counts as none, and the column stays blank as
            // emptied above.
            if (!ncm->IsNull() && ncm->AsString() != "0000.00.00") RepParam("pClassificacao", ncm->AsString());
        }
        RepParam("pQtde", FormatValor(l.FieldByName("QUANTIDADE")->AsFloat()));
        RepParam("pValUnit", FormatValor(l.FieldByName("VALORUNITARIO")->AsFloat()));
        RepParam("pValTotal", FormatValor(l.FieldByName("VALORTOTAL")->AsFloat()));
        double pis = 0, cofins = 0;
        // Adds up the contributions of exactly this line, found by document, product and sequence.
        // The same product on two lines therefore keeps its values apart, and a line without
        // contributions shows zero.
        PercorrerNaFaixa(*cdsPisCofins, {FChaveAtual, produto->Value(), seq->Value()}, [&] {
            pis += vPis->AsFloat();
            cofins += vCofins->AsFloat();
        });
        RepParam("pVlrPis", FormatValor(pis));
        RepParam("pVlrCofins", FormatValor(cofins));
        RepPrintSection(kBandaProduto);
    });
    // A document without product lines prints a spacer under the titles.
    if (linhas == 0) RepPrintSection(kBandaEspaco);
    if (cdsPisCofins->Filtered()) cdsPisCofins->SetFiltered(false);
}

// Two entries a band, in the order of their texts.
void TfrPostingCheckSummary::ImprimirOutrasInfo() {
    // Puts the product total (01) first, then the freight (02), the complements (05) by
    // description and, last, the entry that starts with a letter. Entries with equal texts keep
    // their order of arrival.
    std::stable_sort(FOutrasInfo.begin(), FOutrasInfo.end(),
                     [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    int coluna = 0;
    for (std::size_t i = 0; i < FOutrasInfo.size(); ++i) {
        std::string sufixo;
        // When the band no longer fits, the left half repeats the posting number with a
        // continuation mark and the entry goes to the right half, which prints at once. The extra
        // step of coluna keeps left and right in turn: from 2 it goes to 3 here and to 4 at the
        // end, so the next entry starts on the left.
        if (!Couber(kBandaOutras)) {
            RepParam("RTexto", FormatFloat("0", FChaveAtual) + "  Continuação...");
            RepParam("RValor", "");
            sufixo = "2";
            ++coluna;
        } else {
            sufixo = coluna % 2 == 0 ? "" : "2";
        }
        // Cleared on each turn, so a last entry that is alone on the left does not show the right
        // half of the band before.
        RepParam("RTexto2", "");
        RepParam("RValor2", "");
        const auto partes = Nutil::StrToStrArray(FOutrasInfo[i], ";");
        auto parte = [&](std::size_t n) { return n < partes.size() ? partes[n] : std::string(); };
        auto numero = [](const std::string& s) { return StrToFloatDef(s, 0); };
        std::string texto = parte(0);
        // Removes the ordering digits: "05-Diferencial" prints as "Diferencial". A text that does
        // not start with two digits and a dash stays whole.
        if (texto.size() >= 3 && std::isdigit(static_cast<unsigned char>(texto[0])) &&
            std::isdigit(static_cast<unsigned char>(texto[1])) && texto[2] == '-')
            texto = texto.substr(3);
        const double percentual = numero(parte(1));
        if (percentual != 0) texto = Copy(texto, 1, 40) + " (" + FormatFloat("#0.##", percentual) + "%)";
        RepParam("RTexto" + sufixo, texto);
        RepParam("RValor" + sufixo, FormatValor(numero(parte(2))));
        // A left entry waits for its pair and prints only if it is the last one.
        if (sufixo == "2" || i + 1 == FOutrasInfo.size()) RepPrintSection(kBandaOutras);
        ++coluna;
    }
}

// Closes the establishment. The totals by tax type need a completed preparation, while the summary
// by CFOP or day depends only on its option and prints from the provider's own table even when no
// line was walked.
void TfrPostingCheckSummary::FimDaPassagem() {
    if (FPercorrer) {
        curMunicipio.reset();
        FOutrasInfo.clear();
        cdsPis.reset();
        cdsCofins.reset();
        ImprimirTotaisTipo();
    }
    if (FListarResumoCFOP || FListarResumoDia) {
        cdsTotal = ADM->Tabela("cdsTotal");
        Etapa("Imprimir Totalizacao");
        ImprimirTotalizacao();
    }
    // A page of documents none of which the species lets through ends too.
    const bool semDocumentos = !cdsImposto->IsEmpty() && cdsDocFiscal->IsEmpty();
    if (!Rep()->SuppressPageEnd || semDocumentos) Rep()->SetCSLIsPageEnd(true);
    // Remembered so that the next pass can tell whether the company changed.
    FOldCodigoEmpresa = FCodigoEmpresa;
    FPercorrer = false;
}

// Only asks whether the band fits in what is left of the page; it prints nothing and does not end
// the page.
bool TfrPostingCheckSummary::Couber(int banda) const { return Rep()->DelphiCanPrintSection(banda); }

// Does nothing while page ends are held back. Otherwise it ends the page as soon as the measuring
// band no longer fits, whatever band is about to print.
void TfrPostingCheckSummary::FimSeNaoCouber() {
    if (!Rep()->SuppressPageEnd && !Couber(kBandaTeste)) RepEndOfPage(true);
}

void TfrPostingCheckSummary::ImprimirLinhaTotal(const std::string& descricao, int tipo, const TValores& v,
                                          bool somenteValorImposto) {
    // Left out only when there is nothing in it.
    if (std::all_of(v.begin(), v.end(), [](double x) { return x == 0; })) return;
    RepParam("RTexto", descricao);
    RepParam("RTipo", GetDescricaoImposto(tipo));
    const char* const nomes[] = {"RValorContabil", "RBaseCalculo", "RValor", "RIsentas", "ROutras"};
    // Totals always use the format with thousands separators, unlike the lines. For complements
    // and substitution only the tax value shows and the other columns are left blank.
    for (std::size_t i = 0; i < 5; ++i)
        RepParam(nomes[i], i == 2 || !somenteValorImposto ? FormatFloat(kMoeda, v[i]) : "");
    RepPrintSection(kBandaTotal);
}

// A block of totals under its column band: on a new page (whose header
// brings the band) when the fit band no longer fits, else after a spacer;
// neither when page ends are held back.
void TfrPostingCheckSummary::AbrirBlocoDeTotais(const std::string& titulo, bool comLinha) {
    // The mode and the title come first, because ending the page below prints a header that
    // already uses both.
    FTipoCabecalho = 2;
    RepParam("CTexto", titulo);
    if (Rep()->SuppressPageEnd) return;
    if (!Couber(kBandaTeste)) {
        RepEndOfPage(true);
        return;
    }
    RepPrintSection(kBandaEspaco);
    RepPrintSection(kBandaColunasTotal);
    if (comLinha) RepPrintSection(kBandaLinha);
}

void TfrPostingCheckSummary::ImprimirTotaisTipo() {
    AbrirBlocoDeTotais("Total Tipo", false);
    auto valores = [](const TnTotaisPorChave::TLinha* l) {
        TValores v{};
        if (l) std::copy_n(l->Valores.begin(), 5, v.begin());
        return v;
    };
    // A key that received no value gives five zeros, and ImprimirLinhaTotal then leaves the line
    // out. Taxes that did not occur need no test of their own.
    auto um = [&](const TVariantArray& chave) {
        const auto linhas = FTotaisTipo->Linhas(chave);
        return valores(linhas.empty() ? nullptr : linhas.front());
    };
    for (int tipo : kPrincipais) ImprimirLinhaTotal("", tipo, um({gPrincipal, tipo}), false);
    for (const auto* l : FTotaisTipo->LinhasPorChegada({gComplementar})) ImprimirLinhaTotal(l->Descricao, 12, valores(l), true);
    ImprimirLinhaTotal("", 13, um({gSubstituicao}), true);
    ImprimirLinhaTotal("", 15, um({gPis}), false);
    ImprimirLinhaTotal("", 16, um({gCofins}), false);
    ImprimirLinhaTotal("", -1, um({gAdicional}), false);
}

void TfrPostingCheckSummary::ImprimirTotalizacao() {
    // Returns before the block is opened, so an empty table leaves no title without lines.
    if (cdsTotal->IsEmpty()) return;
    AbrirBlocoDeTotais(FListarResumoCFOP ? "Total Natureza" : "Total Diário", true);
    // Orders the rows by CFOP or by day and, within it, by tax type. The key is repeated on each
    // line, one line for each tax.
    cdsTotal->SetIndexFieldNames(FListarResumoCFOP ? "CODIGOCFOP;TIPOIMPOSTO" : "DATALCTOFIS;TIPOIMPOSTO");
    const TField* cfop = cdsTotal->FieldByName("CodigoCFOP");
    const TField* data = cdsTotal->FieldByName("DataLctoFis");
    const TField* tipo = cdsTotal->FieldByName("TipoImposto");
    const TField* operacao = cdsTotal->FieldByName("CODIGOOPERACAOFIS");
    const TField* registro = cdsTotal->FieldByName("TIPOREGISTRO");
    const TField* campos[] = {cdsTotal->FieldByName("ValorContabil"), cdsTotal->FieldByName("BaseImposto"),
                              cdsTotal->FieldByName("ValorImposto"), cdsTotal->FieldByName("IsentasImposto"),
                              cdsTotal->FieldByName("OutrasImposto")};
    for (cdsTotal->First(); !cdsTotal->Eof(); cdsTotal->Next()) {
        // The provider's rows by operation or by kind of contributor divide
        // their key's row: the key's own row is its total.
        if (!operacao->IsNull() || registro->AsInteger() != 0) continue;
        std::string texto;
        if (FListarResumoCFOP) {
            texto = Nfissfuncoes_u::FormatarCFOP(cfop->AsString());
            // cdsNatureza is available here because this same option made PrepararTabelas fetch
            // it. A CFOP that is not in it prints its code alone.
            if (cdsNatureza->FindKey({cfop->Value()})) texto += "  " + cdsNatureza->FieldByName("DescrCFOP")->AsString();
        } else {
            texto = data->AsString();
        }
        TValores v;
        for (std::size_t i = 0; i < 5; ++i) v[i] = campos[i]->AsFloat();
        ImprimirLinhaTotal(texto, tipo->AsInteger(), v, false);
    }
}
