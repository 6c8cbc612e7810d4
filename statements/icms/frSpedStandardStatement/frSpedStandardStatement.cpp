/*
 * Turns a block kind from 1 to 12 into a printed block, and runs those kinds in a fixed page order
 * for each establishment. ImprimirBlocos chooses the order, and Bloco looks up the title, dataset
 * and bands in kBlocos, builds the columns and hands them to the block printer. Kinds 1 to 8 read
 * the run's own provider; 9 to 12 read one created for each sub-assessment. FIndexInicial and
 * FImprimeTituloGeral act as hidden arguments of Bloco, so they must be set before it is called.
 */
#include "frSpedStandardStatement.h"

#include <memory>
#include <vector>

#include "AoSair.h"
#include "DateUtils.h"
#include "SysUtils.h"
#include "nDMConexao.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrSpedStandardStatement)

namespace {

// Colunas and Linha are band numbers, not counts: the band of the column headings and the band
// printed for each record.
struct TTipoBloco {
    const char* Titulo;
    const char* Componente;
    int Colunas, Linha;
};

// By kind, 1 to 12.
const TTipoBloco kBlocos[] = {
    {"RESUMO TOTAIS DOS DOCUMENTOS DE ENTRADA DE MERCADORIAS E AQUISIÇÃO DE SERVIÇOS", "nClientDataSetResumoICMSEnt", 9, 10},
    {"RESUMO TOTAIS DOS DOCUMENTOS DE SAÍDAS DE MERCADORIAS E PRESTAÇÃO DE SERVIÇOS", "nClientDataSetResumoICMSSai", 9, 10},
    {"RESUMO DOS AJUSTES DOS DOCUMENTOS DE ENTRADA DE MERCADORIAS E AQUISIÇÃO DE SERVIÇOS", "nClientDataSetResumoAjustesEnt",
     14, 15},
    {"RESUMO DOS AJUSTES DOS DOCUMENTOS DE SAÍDA DE MERCADORIAS E AQUISIÇÃO DE SERVIÇOS", "nClientDataSetResumoAjustesSai",
     14, 15},
    {"REGISTROS FISCAIS DA APURAÇÃO DO ICMS - OPERAÇÕES PRÓPRIAS - E110", "nClientDataSetE110", 17, 16},
    {"DEMONSTRATIVO DOS AJUSTES - E111", "nClientDataSetE111", 17, 16},
    {"DEMONSTRATIVO DOS VALORES DECLARATÓRIOS - E115", "nClientDataSetE115", 17, 16},
    {"OBRIGAÇÕES DO ICMS PRÓPRIO RECOLHIDO OU A RECOLHER - E116", "nClientDataSetE116", 17, 16},
    {"SUB-APURAÇÃO DO ICMS - 1920", "nClientDataSetReg1920", 17, 16},
    {"AJUSTE/BENEFÍCIO/INCENTIVO - 1921", "nClientDataSetReg1921", 17, 16},
    {"VALORES DECLARATÓRIOS - 1925", "nClientDataSetReg1925", 17, 16},
    {"OBRIGAÇÕES ICMS RECOLHIDO OU A RECEBER - 1926", "nClientDataSetReg1926", 17, 16},
};

// The column a field position prints in: 1925 puts its value last.
int Coluna(int tipo, int i) {
    // Kind 11 has its fields in the order code, value, description. Position 1 (value) goes to
    // column 2 and position 2 (description) to column 1, which prints SP99, Valor declaratório,
    // 12,50.
    if (tipo != 11) return i;
    return i == 0 ? 0 : i == 1 ? 2 : 1;
}

}  // namespace

// The four members are borrowed pointers: Bloco sets them to tables of a provider and nothing here
// deletes them.
TfrSpedStandardStatement::TfrSpedStandardStatement(TnrwReport* _ARep) : TnDeclaracaoRoteiroProprio(_ARep) {
    Passada().Emprestar(FcdsDadosResumoICMS);
    Passada().Emprestar(FcdsDadosResumoAjuste);
    Passada().Emprestar(FcdsDadosBlocoE);
    Passada().Emprestar(FcdsDadosBloco1900);
}

void TfrSpedStandardStatement::LerOpcoes() {
    // Any day of the month will do: 15/03/2025 sets the period from 01/03/2025 and the titles to
    // 03/2025.
    const TDateTime competencia = ParamData("pCompetInicial");
    DefinirMes(StartOfTheMonth(competencia));
    FMes = FormatDateTime("mm/yyyy", competencia);
    FIndSubApuracao = GetParams()->GetValues("pIndSubApuracao");
}

// The registrations of the establishment being printed.
void TfrSpedStandardStatement::AntesEstabelecimento(int) {
    TnClientDataSet* estab = CdsEstab();
    GetParams()->SetValues("pInscrFederal", "CNPJ: " + estab->FieldByName("INSCRFEDERAL")->AsString());
    GetParams()->SetValues("pInscrEstadual", "Inscrição Estadual: " + estab->FieldByName("INSCRESTAD")->AsString());
    GetParams()->SetValues("pNomeEmpresa", estab->FieldByName("NOMEESTAB")->AsString());
}

TnDeclaracaoICMS::TArgsCabecalho TfrSpedStandardStatement::ArgumentosCabecalho() const {
    TArgsCabecalho a;
    a.Opcao5 = false;
    a.BandaColunas = -1;
    a.Numero2 = a.Numero3 = 1;
    a.OpcaoFinal = true;
    return a;
}

// Shared by both kinds of provider: MaisParametros calls it with the indicator of the run,
// Carregar with that of one sub-assessment.
void TfrSpedStandardStatement::Indicar(TnDMPowerParam& dm, const std::string& indicador) {
    dm.Params()->Param("pTipoApuracao")->SetValue("5");
    dm.Params()->Param("pIndSubApuracao")->SetValue(indicador);
}

// Every parameter is set before Executar, because the provider is run once, here, and Bloco then
// only reads its tables.
void TfrSpedStandardStatement::Carregar(TnDMPowerParam* dm, const std::string& indicador) const {
    auto* p = dm->Params();
    p->Param("pCodigoEmpresa")->SetValue(IntToStr(CodigoEmpresa()));
    p->Param("pCodigoEstab")->SetValue(IntToStr(CodigoEstab()));
    Indicar(*dm, indicador);
    p->Param("pDataInicial")->SetValue(DateToStr(DataInicial()));
    dm->Executar();
}

void TfrSpedStandardStatement::Separador() {
    // The blank line is dropped when it does not fit, so that it never opens a page by itself.
    if (!Rep()->DelphiCanPrintSection(12)) return;
    EstiloLabels({"etiTitulo"}, false);
    RepParam("RTextoSub", "");
    RepPrintSection(12);
}

// tipo must lie in 1 to 12, since tipo - 1 indexes kBlocos directly.
void TfrSpedStandardStatement::Bloco(int tipo, TnDMPowerParam* dm) {
    // Report variables keep their values between blocks. Without this a register of three fields
    // printed after a summary of six would still show the summary's columns 3 to 5.
    for (int i = 0; i <= 5; ++i) {
        RepParam("CTexto" + IntToStr(i), "");
        RepParam("RValor" + IntToStr(i), "");
    }
    for (const char* v : {"RTexto", "RTitulo", "RTotal0", "RTotal1", "RTotal2", "RTextoTotal"}) RepParam(v, "");
    const TTipoBloco& b = kBlocos[tipo - 1];
    RepParam("RTextoSub", b.Titulo);
    // The table belongs to dm, so it must not be used after dm is gone. The member that also keeps
    // it depends on the kind: 1 and 2, 3 and 4, 5 to 8, or 9 to 12.
    TnClientDataSet* ds = dm->Tabela(b.Componente);
    (tipo <= 2 ? FcdsDadosResumoICMS : tipo <= 4 ? FcdsDadosResumoAjuste : tipo <= 8 ? FcdsDadosBlocoE : FcdsDadosBloco1900) =
        ds;
    TnBloco bloco;
    bloco.Dados = ds;
    // As many columns as the dataset has fields, headed by their display names.
    bloco.Abertura = [this, ds, tipo, &b] {
        if (FImprimeTituloGeral) {
            RepParam("RTexto", "DEMONSTRATIVO SPED PADRÃO - ICMS PRÓPRIO - PERÍODO: " + FMes);
            RepPrintSection(18);
        }
        RepPrintSection(13);
        EstiloLabels({"etiTitulo"}, true);
        RepPrintSection(12);
        for (int i = FIndexInicial; i < ds->FieldCount(); ++i)
            RepParam("CTexto" + IntToStr(Coluna(tipo, i)), ds->Fields(i)->DisplayName());
        RepPrintSection(b.Colunas);
    };
    for (int i = FIndexInicial; i < ds->FieldCount(); ++i) {
        using F = TnFormatoColuna;
        // The format follows the field's position, the target variable follows Coluna. For kind 8
        // the fields become text, amount and date, as in 000, 228,00, 10/04/2025; for kind 11
        // field 1 is formatted as an amount but lands in RValor2.
        const F formato = i == 0                    ? F::Texto
                          : tipo <= 2               ? (i == 1 ? F::CFOP : F::Valor)
                          : tipo == 8 || tipo == 12 ? (i == 1 ? F::Valor : F::DataOuVazia)
                          : tipo == 11              ? (i == 1 ? F::Valor : F::Texto)
                                                    : (i == 1 ? F::Texto : F::Valor);
        bloco.Colunas.push_back({"RValor" + IntToStr(Coluna(tipo, i)), ds->Fields(i)->FieldName(), formato});
    }
    bloco.BandaLinha = b.Linha;
    // The document summaries close with the sums of their three amounts.
    if (tipo <= 2 && !ds->IsEmpty()) {
        // Fields 3, 4 and 5 are summed, so a summary dataset needs at least six fields. The sums
        // reach Total in the order pushed here.
        for (int i = 0; i < 3; ++i) bloco.Soma.push_back(ds->Fields(3 + i)->FieldName());
        bloco.Total = [this](const std::vector<double>& soma) {
            Separador();
            RepParam("RTextoTotal", "Total");
            for (int i = 0; i < 3; ++i) RepParam("RTotal" + IntToStr(i), TnImpressorBlocos::Valor(soma[i]));
            RepPrintSection(11);
        };
    }
    Blocos().Imprimir(bloco);
    // The summaries and adjustments are emptied once printed; a second call for the same kind
    // finds no rows until the provider runs again.
    if (tipo <= 4) ds->EmptyDataSet();
}

// Exits come first (2, 4), then entries (1, 3), then the E registers (5 to 8). The general title
// is switched on only for the first block of each group.
void TfrSpedStandardStatement::ImprimirBlocos() {
    FIndexInicial = 0;
    FImprimeTituloGeral = true;
    Bloco(2, DM());
    FImprimeTituloGeral = false;
    Bloco(4, DM());
    RepEndOfPage(true);
    FImprimeTituloGeral = true;
    Bloco(1, DM());
    FImprimeTituloGeral = false;
    Bloco(3, DM());
    RepEndOfPage(true);
    FImprimeTituloGeral = true;
    Bloco(5, DM());
    FImprimeTituloGeral = false;
    for (int tipo : {6, 7, 8}) Bloco(tipo, DM());
    RepEndOfPage(true);

    TnClientDataSet subApuracoes;
    ConexaoPadrao().Consultar(
        "select CODIGOEMPRESA, CODIGOESTAB, INDICADOR, DESCRICAOCOMPLEMENTAR from INDSUBAPURACAOEMPRESA "
        "where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab order by INDICADOR",
        {CodigoEmpresa(), CodigoEstab()}, subApuracoes);
    // An establishment without sub-assessments skips the loop and ends with its E registers.
    for (subApuracoes.First(); !subApuracoes.Eof(); subApuracoes.Next()) {
        const std::string indicador = subApuracoes.FieldByName("INDICADOR")->AsString();
        // FImprimeTituloGeral is still false here, so Bloco adds no own-operations title. These
        // two lines head the page instead, and print even when all four registers are empty.
        RepParam("RTextoSub", "DEMONSTRATIVO SPED PADRÃO - SUB-APURAÇÃO (" + indicador + ")" + " - PERÍODO: " + FMes);
        RepPrintSection(12);
        RepParam("RTextoSub", subApuracoes.FieldByName("DESCRICAOCOMPLEMENTAR")->AsString());
        RepPrintSection(12);
        // A new provider is needed for each indicator, as the run's own was loaded with
        // FIndSubApuracao. It is destroyed at the end of the iteration, after its blocks have
        // printed.
        std::unique_ptr<TnDMPowerParam> dm = CriarProvedor();
        Carregar(dm.get(), indicador);
        for (int tipo : {9, 10, 11, 12}) Bloco(tipo, dm.get());
        // Its provider goes with the sub-assessment.
        FcdsDadosBloco1900 = nullptr;
        RepEndOfPage(true);
    }
}
