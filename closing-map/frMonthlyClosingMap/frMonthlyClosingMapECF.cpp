// The ECF sections: the blocks of the company's form of taxation of the
// profit, each a list of coded lines with the value of the month, or of the
// quarter at its last month, read from the form's provider.
#include "frMonthlyClosingMap.h"

#include "DateUtils.h"
#include "Nfissfuncoes_u.h"
#include "Nutilopcaoecf_u.h"

using namespace rtl;

namespace {

constexpr int kBandaColunasECF = 12;
constexpr int kBandaLinhaECF = 13;
constexpr std::uint8_t kMensal = 1, kTrimestral = 2;

// The blocks are printed in the order of the list, and each name must be that of a table of the
// provider that receives the list.
const TnBlocoECF kBlocosLucroReal[] = {
    {"cdsM300", "ECF Lucro Real - Lançamentos da Parte A do e-Lalur"},
    {"cdsM350", "ECF Lucro Real - Lançamentos da Parte A do e-Lacs"},
    {"cdsN620", "ECF Lucro Real - Cálculo do IRPJ Mensal por Estimativa"},
    {"cdsN630", "ECF Lucro Real - Cálculo do IRPJ com Base no Lucro Real"},
    {"cdsN660", "ECF Lucro Real - Cálculo da CSLL Mensal por Estimativa"},
    {"cdsN670", "ECF Lucro Real - Cálculo da CSLL com Base no Lucro Real"},
};
const TnBlocoECF kBlocosLucroPresumido[] = {
    {"cdsP200", "ECF Lucro Presumido - Apuração da Base de Cálculo"},
    {"cdsP300", "ECF Lucro Presumido - Cálculo do IRPJ"},
    {"cdsP400", "ECF Lucro Presumido - Apuração da Base de Cálculo CSLL"},
    {"cdsP500", "ECF Lucro Presumido - Cálculo da CSLL"},
};
const TnBlocoECF kBlocosImunesIsentas[] = {
    {"cdsU180", "ECF Imunes e Isentas - IRPJ"},
    {"cdsU182", "ECF Imunes e Isentas - CSLL"},
};

}  // namespace

// The company and date are set on the option object before any question is put to it.
// DataInicialECF and CampoValorECF later ask the same control without setting them, so they depend
// on this having run first.
void TfrMonthlyClosingMap::ImprimirECF() {
    TnUtilOpcaoECF& ecf = Nutilopcaoecf_u::ControleOpcaoECF();
    ecf.CodigoEmpresa = FCodigoEmpresa;
    ecf.Data = FDataInicial;
    if (!ecf.EhOptanteECF()) return;
    // A quarterly company prints its quarter at the quarter's last month.
    if (ecf.GetPeriodoApuracao() == kTrimestral && MonthOf(FDataFinal) % 3 != 0) return;
    switch (ecf.GetFormaTribLucro()) {
        case TnUtilOpcaoECF::kLucroReal: ImprimirECFLucroReal(); break;
        case TnUtilOpcaoECF::kLucroPresumido: ImprimirECFLucroPresumido(); break;
        case TnUtilOpcaoECF::kImunesIsentas: ImprimirECFImunesIsentas(); break;
        default: break;
    }
}

void TfrMonthlyClosingMap::ImprimirECFLucroReal() { ImprimirFormaECF(FDMECFLucroReal, kBlocosLucroReal); }

void TfrMonthlyClosingMap::ImprimirECFLucroPresumido() { ImprimirFormaECF(FDMECFLucroPres, kBlocosLucroPresumido); }

void TfrMonthlyClosingMap::ImprimirECFImunesIsentas() { ImprimirFormaECF(FDMECFImuneIsent, kBlocosImunesIsentas); }

// The three forms of taxation share these parameters and differ only in provider and block list.
// The provider runs once, and the blocks then read its tables.
void TfrMonthlyClosingMap::ImprimirFormaECF(Nfederal::TnProvedor& provedor, std::span<const TnBlocoECF> blocos) {
    provedor.Param("pTipoImposto").SetAsInteger(0);
    provedor.Param("pCompetenciaInicial").SetAsDate(DataInicialECF());
    provedor.Param("pCompetenciaFinal").SetAsDate(FDataFinal);
    provedor.Param("pCodigoEmpresa").SetAsInteger(FCodigoEmpresa);
    // The text is empty unless the establishment is marked as SCP. The lookup moves curEstab.
    provedor.Param("pCodigoEstabSCP").SetAsString(PegarEstabSCP(FCodigoEstab));
    provedor.Param("pDetalhar").SetAsInteger(FImprimirDetalhamento);
    provedor.Param("pOcultar").SetAsInteger(1);
    provedor.Param("pSituacaoEspecial").SetAsInteger(0);
    provedor.Executar();
    for (const TnBlocoECF& b : blocos) ImprimirBlocoECF(provedor.Tabela(b.Tabela), b.Titulo);
}

// The start of the range given to the provider: the month itself, or the whole quarter for a
// quarterly company.
TDateTime TfrMonthlyClosingMap::DataInicialECF() const {
    const TnUtilOpcaoECF& ecf = Nutilopcaoecf_u::ControleOpcaoECF();
    if (ecf.GetPeriodoApuracao() != kTrimestral) return FDataInicial;
    // The quarter's first day, or the option's when it began inside it.
    const TDateTime inicio = IncMonth(FDataInicial, -2);
    const TDateTime opcao = ecf.GetDataECF();
    // For the quarter of April to June, an option dated 10 May moves the start to 10 May, while
    // one dated in February leaves it at 1 April.
    return opcao > inicio && FDataInicial > opcao ? opcao : inicio;
}

void TfrMonthlyClosingMap::ImprimirBlocoECF(TnClientDataSet& dados, const std::string& titulo) {
    // Tested before the head, so an empty block leaves no title without lines.
    if (dados.IsEmpty()) return;
    ImprimirCabecalhoBlocoECF(titulo);
    const TField* codigo = dados.FieldByName("CODIGOLANCAMENTO");
    const TField* descricao = dados.FieldByName("DESCRICAO");
    dados.FieldByName("TipoReg");  // every block carries it
    // The value column's name depends on the month or quarter of the run, so it is looked up for
    // each block; the field is then read again at each row.
    const TField* valor = CampoValorECF(dados);
    for (dados.First(); !dados.Eof(); dados.Next()) {
        RepParam("R1", codigo->AsString() + " - " + descricao->AsString());
        RepParam("R2", TnImpressorBlocos::Valor(valor->AsFloat()));
        RepPrintSection(kBandaLinhaECF);
    }
    FecharSecao();
}

void TfrMonthlyClosingMap::ImprimirCabecalhoBlocoECF(const std::string& titulo) {
    // The blocks follow one another in the same section run, and each needs its own title, so the
    // mark of a printed head is cleared every time.
    FCabecalhoImpresso = false;
    DefinirDetalheCabecalho(kBandaColunasECF);
    RepParam("RSubTitulo", titulo);
    RepParam("RTexto", "Descrição");
    ImprimirCabecalhoSecao();
}

// A monthly company reads the column named after the month, the others the one named after the
// quarter. The quarter is taken from the run's first day, not from the start date sent to the
// provider.
TField* TfrMonthlyClosingMap::CampoValorECF(const TnClientDataSet& dados) const {
    const bool mensal = Nutilopcaoecf_u::ControleOpcaoECF().GetPeriodoApuracao() == kMensal;
    return dados.FieldByName(mensal ? Nfissfuncoes_u::NomeFieldMesAno(FDataInicial)
                                    : Nfissfuncoes_u::NomeFieldTrimestreAno(FDataInicial));
}
