/*
 * Lists, establishment by establishment, the exit documents that carried freight invoices, each
 * with its invoices and a footer of their count and value. Iniciar reads the parameters once and
 * creates the heading, the municipality table and the document provider. AntesDasPassagens then
 * runs the provider for the current establishment, and Linhas hands over its documents only when
 * carried invoices exist for the period. For each document ImprimirLinha walks the matching range
 * of curFrete, and the totals object decides when the document line and the footer print. Column
 * positions are held in members, so each dataset must be opened and its positions taken before a
 * row is read.
 */
#include "frExitFreightList.h"

#include <initializer_list>
#include <utility>

#include "Exception.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrExitFreightList)

namespace {

constexpr int kBandaSeparador = 10, kBandaDocumento = 11, kBandaTotal = 12, kBandaCabecalhoFrete = 13,
              kBandaFrete = 14, kBandaEspaco = 15, kBandaColunas = 9;
const char* const kMoeda = "#,##0.00";
const char* const kNaoIdentificado = "Não identificado";

// These names serve twice: NomesDaDefinicao declares them and ImprimirDocumento fills them, so a
// new variable goes in both places. RValor is also the name of a totals column, so the document's
// value and the footer's sum share one variable.
const char* const kVariaveisDocumento[] = {"RChaveLctoFis", "RDataEmissao", "RMunicipio", "RPessoa",
                                           "RUF",           "RInscrEstadual", "RInscrFederal", "RNumeroNF",
                                           "REspecie",      "RValor",       "RSerie"};
const char* const kVariaveisFrete[] = {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10"};

// The carried invoices of an establishment and period; each document's are
// read by its key, in the order of their numbers.
const char* const kSqlFrete =
    "select F.CHAVELCTOFISSAI as CHAVELCTOFIS, F.SIGLAESTADODEST, F.INSCRFEDERALDEST, F.INSCRESTADDEST, "
    "F.SIGLAESTADO, F.INSCRFEDERAL, F.INSCRESTAD, F.NUMERONF, F.ESPECIENF, F.SERIENF, F.SUBSERIENF, F.VALORTOTALNF "
    "from LCTOFISSAICONFRETE F where CODIGOEMPRESA = :CodigoEmpresa and CODIGOESTAB = :CodigoEstab and "
    "DATALCTOFIS between :DataInicial and :DataFinal";
// The key list of the documents' order, and the carried invoices' index.
const std::string kChaves = "CHAVELCTOFIS;NUMERONF;ESPECIENF;SERIENF;SUBSERIENF";

// The positions of the columns, each into its member.
void Posicoes(const TnClientDataSet& ds, std::initializer_list<std::pair<int*, const char*>> colunas) {
    // Rows are later read by position instead of by name. The positions hold for the dataset as it
    // stood here, which is why they are taken again for each establishment.
    for (const auto& [ix, campo] : colunas) *ix = ds.FieldByName(campo)->Index();
}

// A series with its sub-series after a slash, when it has one.
std::string Serie(const TField* serie, const TField* subSerie) {
    // Series "A" with sub-series "1" gives "A/1"; with an empty sub-series it gives "A", without a
    // trailing slash.
    const std::string sub = subSerie->AsString();
    return sub.empty() ? serie->AsString() : serie->AsString() + "/" + sub;
}

}  // namespace

TfrExitFreightList::TfrExitFreightList(TnrwReport* _ARep) : TnListagem(_ARep) {
    // The first four are created by this report and registered as owned. cdsDocFiscal and
    // cdsPessoa are tables of FProvedor, so they are only registered as lent.
    Passada().Possuir(FCabecalho);
    Passada().Possuir(FProvedor);
    Passada().Possuir(curMunicipio);
    Passada().Possuir(curFrete);
    Passada().Emprestar(cdsDocFiscal);
    Passada().Emprestar(cdsPessoa);
}

TnrwNomesUsados TfrExitFreightList::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pOrdenar", "pCodigoEstab"};
    n.Bandas = {kBandaColunas, kBandaSeparador, kBandaDocumento, kBandaTotal, kBandaCabecalhoFrete, kBandaFrete,
                kBandaEspaco};
    n.Variaveis = {"RQtdeItens", "RTexto"};
    n.Variaveis.insert(n.Variaveis.end(), std::begin(kVariaveisDocumento), std::end(kVariaveisDocumento));
    n.Variaveis.insert(n.Variaveis.end(), std::begin(kVariaveisFrete), std::end(kVariaveisFrete));
    return n;
}

// The key list closes each order, so documents of one date or one person still follow their key.
// Order 1 gives "DATALCTOFIS;CHAVELCTOFIS;NUMERONF;ESPECIENF;SERIENF;SUBSERIENF"; a value other
// than 1 or 2 gives the key list alone. Zero does not get here, as LerParametros refuses it.
std::string TfrExitFreightList::MontarIndice(int ordenar) {
    if (ordenar == 1) return "DATALCTOFIS;" + kChaves;
    if (ordenar == 2) return "CODIGOPESSOA;" + kChaves;
    return kChaves;
}

// ---- the run

void TfrExitFreightList::LerParametros() {
    // The dates' messages and order are the definition's.
    ConferirParametros();
    // The same two dates go to the provider and to kSqlFrete, so documents and carried invoices
    // cover one period.
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    FOrdenar = ParamInteiro("pOrdenar", 0);
    if (FOrdenar == 0) throw Exception("Nenhuma ordem foi definida.");
}

// The parameters come first, so a refusal is raised before anything is created or hooked to the
// writer. What is set on the provider here stays for the whole run; company and establishment are
// set later, for each establishment.
void TfrExitFreightList::Iniciar() {
    LerParametros();
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(
        Rep(), TnOpcoesCabecalho{.Bandas = {8, 8}, .BandaColunas = kBandaColunas, .Numero2 = 1, .Numero3 = 1,
                                 .Estabelecimentos = Trim(RepParam("pCodigoEstab"))});
    Ligar(Rep()->AfterSection, &TfrExitFreightList::DoAfterSection);
    // The results are dropped: this looks up, before the first establishment, the two fields that
    // AntesDasPassagens will read.
    CursorPrincipal()->FieldByName("CODIGOEMPRESA");
    CursorPrincipal()->FieldByName("CODIGOESTAB");
    CarregarMunicipio();
    FProvedor = Nutilform::CriarDMNovoComo<TnFisDPListarLctoFisTotal>("TnFisDPListarLctoFisTotal");
    TnpqPowerParam& p = *FProvedor->Params();
    p.Param("pDataInicial")->SetAsDate(FDataInicial);
    p.Param("pDataFinal")->SetAsDate(FDataFinal);
    p.Param("pTipoTotal")->SetValue("0");
    p.Param("pListarICMS")->SetValue("1");
    p.Param("pSaida")->SetValue("1");
    p.Param("pListarDadosPessoa")->SetValue("1");
    // Only the exits that list carried invoices: the others print nothing,
    // and a year of an establishment's exits would all be held for them.
    p.Param("pSomenteFrete")->SetValue("1");
}

void TfrExitFreightList::CarregarMunicipio() {
    // The whole table is read once, so that each document finds its municipality by key without a
    // query of its own. The index needs the state as well as the code, in the order
    // ImprimirDocumento passes them.
    curMunicipio = Nutildb::ExecutarSQL("select SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC from MUNICIPIO", {});
    curMunicipio->SetIndexFieldNames("SIGLAESTADO;CODIGOMUNIC");
    Posicoes(*curMunicipio, {{&ixMUN_NomeMunic, "NOMEMUNIC"}});
}

void TfrExitFreightList::DoAfterSection(TObject* Sender, int Section) {
    // The handler is called for other sections too; only the page header's band brings the
    // heading.
    if (Section == TnrwReport::PageHeaderBand && FCabecalho) FCabecalho->ImpressaoCabecalho(Sender);
}

// The order matters: the provider gets its establishment before it runs, and its tables are taken
// only after, since the pointers of the run before may no longer hold.
void TfrExitFreightList::AntesDasPassagens() {
    TnClientDataSet* estab = CursorPrincipal();
    FCodigoEmpresa = estab->FieldByName("CODIGOEMPRESA")->AsInteger();
    FCodigoEstab = estab->FieldByName("CODIGOESTAB")->AsInteger();
    FCabecalho->Executar(FCodigoEmpresa);
    TnpqPowerParam& p = *FProvedor->Params();
    p.Param("pCodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
    p.Param("pCodigoEstab")->SetAsInteger(FCodigoEstab);
    FProvedor->Executar();
    // Its tax lines are not read here: they go at once (its next run makes
    // them anew), so that a year of documents does not keep them too.
    delete FProvedor->TabelaImposto;
    // Cleared so that the provider is not left with a pointer to the deleted table.
    FProvedor->TabelaImposto = nullptr;
    cdsDocFiscal = FProvedor->TabelaDocFiscal;
    TnFisDPListarLctoFisTotal::AtualizarIndice(cdsDocFiscal, MontarIndice(FOrdenar));
    cdsPessoa = FProvedor->Tabela("cdsPessoa");
    cdsPessoa->SetIndexFieldNames("CODIGOPESSOA");
    Posicoes(*cdsPessoa, {{&ixPES_NomePessoa, "NomePessoa"}, {&ixPES_InscrEstad, "InscrEstad"},
                          {&ixPES_InscrFederal, "InscrFederal"}});
}

TnClientDataSet* TfrExitFreightList::Linhas() {
    // The carried invoices are queried only when the establishment has documents. The result is
    // kept because FimDaPassagem needs it to decide on the page end.
    FComFrete = !cdsDocFiscal->IsEmpty() && CarregarFrete();
    if (!FComFrete) return nullptr;
    Posicoes(*cdsDocFiscal, {{&ixDOC_ChaveLctoFis, "ChaveLctoFis"}, {&ixDOC_DataLctoFis, "DataLctoFis"},
                             {&ixDOC_CodigoPessoa, "CodigoPessoa"}, {&ixDOC_SiglaEstado, "SiglaEstadoOrigem"},
                             {&ixDOC_CodigoMunic, "CodigoMunicOrigem"}, {&ixDOC_NumeroNF, "NumeroNF"},
                             {&ixDOC_NumeroNFFinal, "NumeroNFFinal"}, {&ixDOC_EspecieNF, "EspecieNF"},
                             {&ixDOC_ValorContabil, "ValorContabil"}, {&ixDOC_SerieNF, "SerieNF"},
                             {&ixDOC_SubSerieNF, "SubSerieNF"}});
    return cdsDocFiscal;
}

bool TfrExitFreightList::CarregarFrete() {
    // The values stand in the order in which kSqlFrete names its placeholders: company,
    // establishment, first date, last date.
    Nutildb::ExecutarOuAtualizar(curFrete, kSqlFrete,
                                 {FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FDataInicial),
                                  Variant::FromDate(FDataFinal)});
    // A refresh keeps the range the last document of the establishment
    // before left: this establishment's carried invoices are all read.
    curFrete->CancelRange();
    // The document key must stay the first field of this index, as ImprimirLinha sets its range by
    // that key alone. The query renames CHAVELCTOFISSAI to CHAVELCTOFIS so that the one key list
    // fits both datasets.
    curFrete->SetIndexFieldNames(kChaves);
    if (curFrete->IsEmpty()) return false;
    Posicoes(*curFrete, {{&ixFRE_SiglaEstado, "SIGLAESTADO"}, {&ixFRE_InscrEstad, "INSCRESTAD"},
                         {&ixFRE_InscrFederal, "INSCRFEDERAL"}, {&ixFRE_SiglaEstadoDest, "SIGLAESTADODEST"},
                         {&ixFRE_InscrEstadDest, "INSCRESTADDEST"}, {&ixFRE_InscrFederalDest, "INSCRFEDERALDEST"},
                         {&ixFRE_NumeroNF, "NUMERONF"}, {&ixFRE_EspecieNF, "ESPECIENF"}, {&ixFRE_SerieNF, "SERIENF"},
                         {&ixFRE_SubSerieNF, "SUBSERIENF"}, {&ixFRE_ValorTotalNF, "VALORTOTALNF"}});
    return true;
}

// Each document is a group whose lines are its carried invoices: its line
// and the invoices' heading wait for the first of them (a document that
// carried none prints nothing), its footer gives their count and value.
void TfrExitFreightList::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    const int documento = totais.Grupo("documento", linhas.Fields(ixDOC_ChaveLctoFis), [this] { ImprimirDocumento(); },
                                       [this] { ImprimirTotalFrete(); });
    totais.Adiar(documento);
    FColQtde = totais.Coluna("RQtdeItens", "#0");
    FColValor = totais.Coluna("RValor", kMoeda);
}

// A document with three carried invoices prints its line and their heading before the first, then
// three invoice lines. For one without any the range is empty, the callback does not run and its
// heading stays pending.
void TfrExitFreightList::ImprimirLinha() {
    const TVariantArray chave{cdsDocFiscal->Fields(ixDOC_ChaveLctoFis)->Value()};
    PercorrerNaFaixa(*curFrete, chave, [this] {
        Totais()->Cabecalhos();
        ImprimirFrete();
    });
}

bool TfrExitFreightList::PodeTerminarPagina() const { return Rep()->SuppressPageEnd == 0; }

void TfrExitFreightList::ImprimirDocumento() {
    // The spacing band is not printed, only asked whether it still fits: if not, the page ends
    // before the document's line.
    if (PodeTerminarPagina() && !Rep()->DelphiCanPrintSection(kBandaEspaco)) Rep()->SetCSLIsPageEnd(true);
    const TnClientDataSet& d = *cdsDocFiscal;
    const TField* pessoa = d.Fields(ixDOC_CodigoPessoa);
    const TField* sigla = d.Fields(ixDOC_SiglaEstado);
    // The search also places cdsPessoa on the person, and the name and both registrations below
    // are read from that row. A person not found shows as the code with "Não identificado" and
    // blank registrations.
    const bool temPessoa = cdsPessoa->FindKey({pessoa->Value()});
    const std::string municipio = curMunicipio->FindKey({sigla->Value(), d.Fields(ixDOC_CodigoMunic)->Value()})
                                      ? curMunicipio->Fields(ixMUN_NomeMunic)->AsString()
                                      : kNaoIdentificado;
    RepParam("RChaveLctoFis", d.Fields(ixDOC_ChaveLctoFis)->AsString());
    RepParam("RDataEmissao", FormatDateTime("dd/mm", d.Fields(ixDOC_DataLctoFis)->AsDateTime()));
    RepParam("RMunicipio", municipio);
    RepParam("RPessoa", pessoa->AsString() + " " +
                            (temPessoa ? cdsPessoa->Fields(ixPES_NomePessoa)->AsString() : kNaoIdentificado));
    RepParam("RUF", sigla->AsString());
    RepParam("RInscrEstadual",
             temPessoa ? Vexfuncoes_u::FormatarInscricaoEstadual(cdsPessoa->Fields(ixPES_InscrEstad)->AsString()) : "");
    RepParam("RInscrFederal", temPessoa ? cdsPessoa->Fields(ixPES_InscrFederal)->AsString() : "");
    // First and last number, padded to six digits: 100 and 105 give "000100-000105".
    RepParam("RNumeroNF", FormatFloat("000000", d.Fields(ixDOC_NumeroNF)->AsFloat()) + "-" +
                              FormatFloat("000000", d.Fields(ixDOC_NumeroNFFinal)->AsFloat()));
    RepParam("REspecie", d.Fields(ixDOC_EspecieNF)->AsString());
    RepParam("RValor", FormatFloat(kMoeda, d.Fields(ixDOC_ValorContabil)->AsFloat()));
    RepParam("RSerie", Serie(d.Fields(ixDOC_SerieNF), d.Fields(ixDOC_SubSerieNF)));
    RepPrintSection(kBandaDocumento);
    // Emptied once the document's band is out, so that a later band showing them does not repeat
    // the document.
    for (const char* v : {"RChaveLctoFis", "RDataEmissao", "RMunicipio", "RPessoa"}) RepParam(v, "");
    RepPrintSection(kBandaCabecalhoFrete);
}

void TfrExitFreightList::ImprimirFrete() {
    const TnClientDataSet& f = *curFrete;
    auto inscricao = [&f](int ix) { return Vexfuncoes_u::FormatarInscricaoEstadual(f.Fields(ix)->AsString()); };
    RepParam("R1", f.Fields(ixFRE_SiglaEstado)->AsString());
    RepParam("R2", inscricao(ixFRE_InscrEstad));
    RepParam("R3", f.Fields(ixFRE_InscrFederal)->AsString());
    RepParam("R4", f.Fields(ixFRE_SiglaEstadoDest)->AsString());
    RepParam("R5", inscricao(ixFRE_InscrEstadDest));
    RepParam("R6", f.Fields(ixFRE_InscrFederalDest)->AsString());
    RepParam("R7", FormatFloat("000000", f.Fields(ixFRE_NumeroNF)->AsFloat()));
    RepParam("R8", f.Fields(ixFRE_EspecieNF)->AsString());
    RepParam("R9", Serie(f.Fields(ixFRE_SerieNF), f.Fields(ixFRE_SubSerieNF)));
    const double valor = f.Fields(ixFRE_ValorTotalNF)->AsFloat();
    RepParam("R10", FormatFloat(kMoeda, valor));
    RepPrintSection(kBandaFrete);
    // Invoices of 100,50 and 200,00 bring the footer to a count of 2 and a value of 300,50.
    Totais()->Somar(FColValor, valor);
    Totais()->Somar(FColQtde, 1);
}

void TfrExitFreightList::ImprimirTotalFrete() {
    TnTotalizador& totais = *Totais();
    // A count of zero means that the document's line was not printed, so its footer is left out
    // too. The count is tested and not the value: an invoice of value zero still gets its total.
    if (totais.Total(totais.Nivel(), FColQtde) == 0) return;
    totais.Mostrar(*GetParams(), totais.Nivel());
    RepPrintSection(kBandaTotal);
    LinhaEmBranco(kBandaSeparador, "RTexto");
}

void TfrExitFreightList::FimDaPassagem() {
    // Each establishment with carried invoices ends its page.
    if (FComFrete && PodeTerminarPagina()) Rep()->SetCSLIsPageEnd(true);
}

// Undoes the hook made in Iniciar: the handler is a method of this instance and must not stay on
// the writer after it is gone.
void TfrExitFreightList::Liberar() { Desligar(Rep()->AfterSection); }
