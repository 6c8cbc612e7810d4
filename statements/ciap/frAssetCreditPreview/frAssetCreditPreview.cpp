/*
 * Prints a preview of asset credits from rows that a data provider works out, with a total line
 * for the company. Imprimir checks the dates, creates the provider and gives it the values common
 * to the run; ImprimirEstab then sets the company and establishment, executes it and prints its
 * rows. A row with an asset key is a detail line, and one without a key sums up a period and is
 * what feeds the total. FTotais gathers those sums across establishments, and TotalEmpresa prints
 * them when the company's group closes.
 */
#include "frAssetCreditPreview.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Nutilciap.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrAssetCreditPreview)

namespace {

constexpr int kBandaColunas = 9;
constexpr int kBandaBem = 10;
constexpr int kBandaAposPeriodo = 11;
constexpr int kBandaFilial = 12;
constexpr int kBandaPeriodo = 13;
const char* const kMoeda = "#,##0.00";

// The field as the preview prints it: a number through the display format the
// provider gave it, nothing for a null.
std::string FormatarCampo(const TField* campo) {
    if (campo->IsNull()) return "";
    // A zero is still printed; only a null comes out blank, which is how a period row, having no
    // key, leaves RChaveLctoBem empty.
    if (IsNumericType(campo->DataType())) return campo->DisplayText();
    return campo->AsString();
}

}  // namespace

void TfrAssetCreditPreview::DoParamChange(TObject*, TnpqParamItem*) {}
void TfrAssetCreditPreview::DoParamEnter(TObject*, TnpqParamItem*) {}
void TfrAssetCreditPreview::DoParamExit(TObject*, TnpqParamItem*) {}

TnrwNomesUsados TfrAssetCreditPreview::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pPeriodoApuracao"};
    n.Bandas = {kBandaColunas, kBandaBem, kBandaAposPeriodo, kBandaFilial, kBandaPeriodo};
    n.Variaveis = {"RDescrBem",    "RDataInicial",  "RDataFinal",    "RValorTotalVendas",
                   "RValorTotalIsentas", "RChaveLctoBem", "RFixo",   "RFatorCalculo",
                   "RValorCredito", "RValorNCredito", "RFator"};
    return n;
}

TfrAssetCreditPreview::TfrAssetCreditPreview(TnrwReport* _ARep) : TnRelatorio(_ARep) {
    Passada().Possuir(FProvedor);
    // Lent and not owned: cdsDados points at a table of FProvedor, which is owned.
    Passada().Emprestar(cdsDados);
    Passada().Possuir(FTotais);
}

void TfrAssetCreditPreview::Imprimir() {
    TnClientDataSet* estab = CdsEstab();
    // With no establishment the run ends here, without a message and before the dates are looked
    // at.
    if (estab->IsEmpty()) return;
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    if (FDataInicial == 0) throw Exception("Data inicial inválida.");
    if (FDataFinal == 0) throw Exception("Data final inválida.");
    // Equal dates pass, so a period of a single day can be previewed.
    if (FDataFinal < FDataInicial) throw Exception("Data inicial deve ser inferior a data final.");

    estab->FieldByName("NomeEstab");
    estab->FieldByName("ApelidoEstab");
    CriarCabecalho({.Bandas = {8, 8}, .BandaColunas = kBandaColunas, .Numero2 = 1, .Numero3 = 1,
                    .Estabelecimentos = Trim(RepParam("pCodigoEstab"))});
    // The cast is unchecked, so the class created under this name must derive from TnDMPowerParam.
    FProvedor.reset(static_cast<TnDMPowerParam*>(Nutilform::CriarDMNovo("TnFisDPLctoBemCreditoPrevia", nullptr)));
    TnpqPowerParam* p = FProvedor->Params();
    // These three hold for the whole run and are set once; ImprimirEstab sets the company and the
    // establishment before each execution.
    p->Param("pDataInicial")->SetAsDate(FDataInicial);
    p->Param("pDataFinal")->SetAsDate(FDataFinal);
    p->Param("pPeriodoApuracao")->SetAsString(RepParam("pPeriodoApuracao"));

    // The company's group on the establishments' walk, each establishment's
    // rows summed into it.
    FTotais = std::make_unique<TnTotalizador>(estab);
    // The group has no opening action, only a closing one: TotalEmpresa prints the total line.
    FTotais->Grupo("Empresa", [this] { return Variant(CodigoEmpresa()); }, {}, [this] { TotalEmpresa(); });
    // The order must match the list passed to Somar in ImprimirEstab, which gives values by
    // position and not by name.
    for (const char* v : {"RValorTotalVendas", "RValorTotalIsentas", "RValorCredito", "RValorNCredito"})
        FTotais->Coluna(v, kMoeda);
    // The first function prints one establishment; the second calls Encerrar, which closes the
    // company's group and so brings out its total.
    PercorrerEstabelecimentos({[this] {
                                   Cabecalho().Executar(CodigoEmpresa());
                                   TnUtilCIAP* ciap = Nutilciap::ControleCIAP();
                                   // The control must hold this company, establishment and start
                                   // date before CreditarComponentes is asked, as the answer can
                                   // differ between establishments.
                                   ciap->SetCodigoEmpresa(CodigoEmpresa());
                                   ciap->SetCodigoEstab(CodigoEstab());
                                   ciap->SetDataInicial(FDataInicial);
                                   const bool componentes = ciap->CreditarComponentes();
                                   ImprimirEstab(CodigoEmpresa(), CodigoEstab(), componentes);
                               },
                               [this](bool) { FTotais->Encerrar(); }});
}

void TfrAssetCreditPreview::ImprimirEstab(int empresa, int estab, bool componentes) {
    TnpqPowerParam* p = FProvedor->Params();
    p->Param("pCodigoEmpresa")->SetAsString(IntToStr(empresa));
    p->Param("pCodigoEstab")->SetAsString(IntToStr(estab));
    FProvedor->Executar();
    // Fetched again after each execution, and the field pointers below are looked up from this
    // table for the same reason.
    cdsDados = FProvedor->Tabela("nClientDataSet");
    if (cdsDados->IsEmpty()) return;
    // Comes after the empty test, so an establishment without rows does not open the company's
    // group.
    FTotais->Abrir();
    TnClientDataSet* estabs = CdsEstab();
    // Counts the establishments selected, not those with rows. The title borrows RDescrBem, which
    // the first row printed afterwards overwrites.
    if (estabs->RecordCount() > 1) {
        RepParam("RDescrBem", "Filial: " + FormatFloat("0000", estab) + " " +
                                  estabs->FieldByName("NomeEstab")->AsString() + " - " +
                                  estabs->FieldByName("ApelidoEstab")->AsString());
        RepPrintSection(kBandaFilial);
    }
    const TField* chave = cdsDados->FieldByName("ChaveLctoBem");
    const TField* descr = cdsDados->FieldByName("DescrBem");
    const TField* inicio = cdsDados->FieldByName("DataInicial");
    const TField* final = cdsDados->FieldByName("DataFinal");
    const TField* vendas = cdsDados->FieldByName("ValorTotalVendas");
    const TField* isentas = cdsDados->FieldByName("ValorTotalIsentas");
    const TField* fatorCalculo = cdsDados->FieldByName("FatorCalculo");
    const TField* credito = cdsDados->FieldByName("ValorCredito");
    const TField* nCredito = cdsDados->FieldByName("ValorNCredito");
    const TField* fixo = cdsDados->FieldByName("Fixo");
    const TField* fator = cdsDados->FieldByName("Fator");
    const TField* ident = cdsDados->FieldByName("IdentificacaoMercadoria");
    for (cdsDados->First(); !cdsDados->Eof(); cdsDados->Next()) {
        // Skipping a component's asset row changes no total, since the sums come from the period
        // rows.
        if (!componentes && ident->AsInteger() == TnUtilCIAP::kComponente) continue;
        const bool periodo = chave->IsNull();
        if (periodo) {
            // Only period rows are summed; adding the asset rows too would count credit twice.
            // With asset rows of 100,00 and 50,00 and a period row of 150,00, the company's credit
            // grows by 150,00.
            FTotais->Somar({vendas->AsFloat(), isentas->AsFloat(), credito->AsFloat(), nCredito->AsFloat()});
            // Set on period rows alone: while asset rows print, these four parameters keep the
            // values last given to them.
            RepParam("RDataInicial", FormatarCampo(inicio));
            RepParam("RDataFinal", FormatarCampo(final));
            RepParam("RValorTotalVendas", FormatarCampo(vendas));
            RepParam("RValorTotalIsentas", FormatarCampo(isentas));
        }
        RepParam("RChaveLctoBem", FormatarCampo(chave));
        RepParam("RDescrBem", FormatarCampo(descr));
        RepParam("RFixo", FormatarCampo(fixo));
        RepParam("RFatorCalculo", FormatarCampo(fatorCalculo));
        RepParam("RValorCredito", FormatarCampo(credito));
        RepParam("RValorNCredito", FormatarCampo(nCredito));
        RepParam("RFator", FormatarCampo(fator));
        if (periodo) {
            RepPrintSection(kBandaPeriodo);
            RepPrintSection(kBandaAposPeriodo);
        } else {
            RepPrintSection(kBandaBem);
        }
    }
}

void TfrAssetCreditPreview::TotalEmpresa() {
    // The total reuses the asset band, so the parameters that have no total are blanked; otherwise
    // the last row's key and factors would show beside it.
    for (const char* v : {"RFator", "RChaveLctoBem", "RFixo", "RFatorCalculo"}) RepParam(v, "");
    RepParam("RDescrBem", "*** Total da Empresa");
    // The dates are those of the whole run, replacing the ones left by the last period row.
    RepParam("RDataInicial", DateToStr(FDataInicial));
    RepParam("RDataFinal", DateToStr(FDataFinal));
    // Fills the four value parameters from the sums of the group being closed, so it must come
    // before the band is printed.
    FTotais->Mostrar(*GetParams(), FTotais->Nivel());
    RepPrintSection(kBandaBem);
}
