// Stand-in of the host's ES assessment provider (TnFisDPGerarICMSES): for the
// company, establishment and the start of an assessed period, the lines of
// the assessment (cdsApuracao) and the ICMS to pay (cdsICMSRecolher), from the
// host's result tables; for the month of that start, the other datasets of
// the monthly statement (one row a field of a line). pOcultarZerados is the
// statement's option, kept as given.
#include "Exception.h"
#include "Nutil.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnBlocosProvedor.h"
#include "TnDMPowerParam.h"
#include "DateUtils.h"
#include "nDMConexao.h"
#include "TnTabelasResultado.h"

namespace {

// One-letter names keep the block lists below readable. Being constexpr, they already hold their
// values when kBlocosES is built during static initialisation.
constexpr TFieldType S = TFieldType::ftString, N = TFieldType::ftFloat, I = TFieldType::ftInteger;

// Datasets with the same shape share one field list: seq serves four of them, quadroF three and
// servico three. A field added to a shared list therefore appears in every dataset that uses it.
// cdsCreditosAcumulados spells its fields out because it also carries TipoRegistro.
std::vector<TnBlocoProvedor> BlocosES() {
    const std::vector<TnCampoBloco> seq = {{"Seq", I}, {"Descricao", S}, {"Valor", N}};
    const std::vector<TnCampoBloco> quadroF = {{"Descricao", S},   {"TipoRegistro", S}, {"ValorContabil", N},
                                               {"BaseCalculo", N}, {"ValorImposto", N}, {"Isentas", N},
                                               {"Outros", N}};
    const std::vector<TnCampoBloco> servico = {{"Municipio", S}, {"Valor", N}};
    return {
        {"cdsDadosIniciais", {{"Descricao", S}, {"Valor", S}}},
        {"cdsEstoque", {{"Descricao", S}, {"Valor", N}}},
        {"cdsCustoseDespesas", seq},
        {"cdsQuadroFEntradas", quadroF},
        {"cdsQuadroFSaidas", quadroF},
        {"cdsQuadroFTotais", quadroF},
        {"cdsRecolhimento", seq},
        {"cdsOutrosDebitos", seq},
        {"cdsOutrosCreditos", seq},
        {"cdsCreditosAcumulados", {{"Seq", I}, {"Descricao", S}, {"TipoRegistro", S}, {"Valor", N}}},
        {"cdsCombustivelTotais",
         {{"TipoCombustivel", S}, {"UF", S}, {"Movimento", S}, {"Volume", N}, {"Unidade", S}}},
        {"cdsCombustivelEstoque", {{"TipoCombustivel", S}, {"Unidade", S}, {"VolumeInicial", N}, {"VolumeFinal", N}}},
        {"cdsServEnEletrica", servico},
        {"cdsServTransportes", servico},
        {"cdsServComunicacao", servico},
        {"cdsGIEntradas",
         {{"UF", S}, {"ValorContabil", N}, {"BaseCalculo", N}, {"Outras", N}, {"ValorPetroleo", N},
          {"ValorOutrosProdutos", N}}},
        {"cdsGISaidas",
         {{"UF", S}, {"ValorContabil", N}, {"ValorContabilNaoContrib", N}, {"BaseCalculo", N},
          {"BaseCalculoNaoContrib", N}, {"Outras", N}, {"ValorOutrasNaoContrib", N}, {"ValorST", N}}},
        {"cdsSubsTribut", {{"Descricao", S}, {"Valor", N}}},
    };
}

// The constructor creates the datasets from this list and Executar fills them from it, so the two
// cannot drift apart. It stands above registrado because objects of one source file are
// initialised in order, so the list exists before the class can be created by name.
const std::vector<TnBlocoProvedor> kBlocosES = BlocosES();

// Two datasets, cdsApuracao and cdsICMSRecolher, are rebuilt and queried here with one select
// each; the rest are blocks handed to CriarBloco and PreencherBlocos. The constructor gives them
// all their structure before any query, and Executar loads them from the current parameters.
class TnFisDPGerarICMSES : public TnDMPowerParam {
public:
    explicit TnFisDPGerarICMSES(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pOcultarZerados"}) FParams.Param(p);
        // Must stay the first call of Tabela: Consultar takes the columns of FApuracao from
        // FColunas[0] and those of FRecolher from FColunas[1].
        FApuracao = Tabela("cdsApuracao", {{"Seq", TFieldType::ftInteger, 0},
                                           {"CodigoOperacao", TFieldType::ftInteger, 0},
                                           {"Descricao", TFieldType::ftString, 200},
                                           {"Valor", TFieldType::ftFloat, 0}});
        FRecolher = Tabela("cdsICMSRecolher", {{"DataVencimento", TFieldType::ftDate, 0},
                                               {"CodigoImposto", TFieldType::ftString, 10},
                                               {"VariacaoImposto", TFieldType::ftString, 10},
                                               {"Descricao", TFieldType::ftString, 200},
                                               {"Valor", TFieldType::ftFloat, 0}});
        for (const auto& b : kBlocosES) CriarBloco(this, b);
    }

    std::string ClassName() const override { return "TnFisDPGerarICMSES"; }

    void Executar() override {
        // The parameters are converted before any dataset is touched, so an invalid one throws
        // while the rows of the previous run are still in place.
        const rtl::TVariantArray v = {Inteiro("pCodigoEmpresa"), Inteiro("pCodigoEstab"), rtl::Variant::FromDate(Data())};
        // Matches DATAPERIODO to the exact date given, unlike the blocks further down. The aliases
        // repeat the field names defined in the constructor.
        Consultar(FApuracao,
                  "select SEQ as Seq, CODIGOOPERACAO as CodigoOperacao, DESCRICAO as Descricao, VALOR as Valor from DP_FISDPGERARICMS "
                  "where CLASSE = 'TnFisDPGerarICMSES' and CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :p "
                  "order by SEQ",
                  v);
        Consultar(FRecolher,
                  "select DATAVENCIMENTO as DataVencimento, CODIGOIMPOSTO as CodigoImposto, VARIACAOIMPOSTO as "
                  "VariacaoImposto, DESCRICAO as Descricao, VALOR as Valor from "
                  "DP_FISDPGERARICMSES_RECOLHER where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :p "
                  "order by SEQ",
                  v);
        // The blocks are asked for the whole month around the date. With pDataInicial at 10 March,
        // the two selects above look for DATAPERIODO = 10 March, while the blocks get 1 March to
        // the end of 31 March.
        const rtl::TDateTime ini = Data();
        PreencherBlocos(this, "TnFisDPGerarICMSES", "DP_FISDPGERARICMSES_BLOCO", kBlocosES, v[0], v[1],
                        rtl::Variant::FromDate(rtl::StartOfTheMonth(ini)), rtl::Variant::FromDate(rtl::EndOfTheMonth(ini)));
    }

private:
    // Nome is a bare pointer kept in FColunas as long as the object lives, so it must point to
    // text that lasts, such as the literals used in the constructor.
    struct Coluna {
        const char* Nome;
        TFieldType Tipo;
        int Tamanho;
    };
    // The columns are stored because each run defines the dataset again from them. After the move
    // the parameter is spent, so Definir reads the stored copy.
    TnClientDataSet* Tabela(const char* nome, std::vector<Coluna> colunas) {
        auto* t = new TnClientDataSet(this);
        t->SetName(nome);
        FColunas.push_back(std::move(colunas));
        Definir(t, FColunas.back());
        return t;
    }
    // Leaves the dataset open and empty with exactly these columns. A range or filter set by a
    // reader is dropped first, so it cannot hide rows of the next load.
    static void Definir(TnClientDataSet* t, const std::vector<Coluna>& colunas) {
        if (t->Active()) {
            t->CancelRange();
            t->SetFiltered(false);
        }
        t->Close();
        t->FieldDefs().Clear();
        for (const auto& c : colunas) t->FieldDefs().Add(c.Nome, c.Tipo, c.Tamanho);
        t->CreateDataSet();
    }
    // Rebuilds the dataset, loads it and returns to the first row, so a reader starts at the top.
    // Any dataset other than FApuracao gets the columns at index 1.
    void Consultar(TnClientDataSet* t, const std::string& sql, const rtl::TVariantArray& v) {
        Definir(t, FColunas[t == FApuracao ? 0 : 1]);
        ConexaoPadrao().Consultar(sql, v, *t);
        t->First();
    }
    int Inteiro(const char* nome) {
        const std::string t = rtl::Trim(FParams.GetValues(nome));
        int v = 0;
        if (!rtl::TryStrToInt(t, v)) throw rtl::Exception(std::string("TnFisDPGerarICMSES: ") + nome + " inválido: " + Nutil::CitarValor(t));
        return v;
    }
    // The date format of the settings is tried first and ISO, such as 2024-03-01, only when that
    // fails. Text that fits neither raises an exception naming the parameter.
    rtl::TDateTime Data() {
        const std::string t = rtl::Trim(FParams.GetValues("pDataInicial"));
        rtl::TDateTime d;
        if (rtl::TryStrToDateTime(t, d) || rtl::TryISOToDateTime(t, d)) return d;
        throw rtl::Exception("TnFisDPGerarICMSES: pDataInicial inválido: " + Nutil::CitarValor(t));
    }

    std::vector<std::vector<Coluna>> FColunas;
    TnClientDataSet* FApuracao = nullptr;
    TnClientDataSet* FRecolher = nullptr;
};

// The constant exists for its initialiser, which registers the class at program start.
const bool registrado = [] {
    Nutilform::RegistrarClasse("TnFisDPGerarICMSES",
                               [](rtl::TComponent* o) -> rtl::TComponent* { return new TnFisDPGerarICMSES(o); });
    return true;
}();

}  // namespace

// The result tables of the host database these providers read.
namespace {

// The select on FRecolher reads these columns by name, so a rename has to be made in both places.
// It also filters on CODIGOEMPRESA, CODIGOESTAB and DATAPERIODO, which are not listed here and
// have to come from TabelaDoPeriodo.
const TnResultadosProvedor kResultadosIcmsEs{
    "icms-es",
    1,
     // The ICMS to pay of the ES assessment, by the start of the assessed period.
     // What the ES statement reads beyond the assessment: the variation and the
     // description of each ICMS to pay, and the provider's other datasets, one
     // row a field of a line, for the month that starts at DATAPERIODO.
    {Providers::TabelaDoPeriodo("DP_FISDPGERARICMSES_RECOLHER",
      {{"SEQ", "INTEGER", true},
       {"DATAVENCIMENTO", "DATE"},
       {"CODIGOIMPOSTO", "VARCHAR(10)"},
       {"VALOR", "DOUBLE PRECISION"},
       {"VARIACAOIMPOSTO", "VARCHAR(10)"},
       {"DESCRICAO", "VARCHAR(200)"}},
      {"SEQ"})}};

// The table name must equal the one Executar passes to PreencherBlocos.
const TnResultadosProvedor kResultadosStatementsEs{
    "statements-es",
    1,
    {Providers::TabelaDeBlocos("DP_FISDPGERARICMSES_BLOCO")}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsEs)
NRW_REGISTRAR_RESULTADOS(kResultadosStatementsEs)
