/*
 * Prints three bands for each establishment: the title, its registration and the month's figures
 * R1 to R7. Imprimir reads the parameters, sorts the establishments and prepares a work table. For
 * each establishment one query then gives the ISS figures R1 to R5, and two payroll providers give
 * R6 and R7 through that same work table. All seven must be set before the last band prints.
 */
#include "frGiaIssqnRS.h"

#include "AoSair.h"
#include "DateUtils.h"
#include "Exception.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "Nutilissqn_u.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "nDMConexao.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrGiaIssqnRS)

namespace {

constexpr int kTipoImpostoISS = 2;
constexpr int kInscrCNPJ = 2;
constexpr int kBandaTitulo = 8, kBandaEstab = 9, kBandaValores = 10;
const char* const kNumeroFuncionario = "TnFisDPApurarNumeroFuncionario";
const char* const kSalarioFuncionario = "TnFisDPApurarSalarioFuncionario";

// The month's ISS rows summed by posting first, so that the withheld
// amounts of a posting (one row of LCTOFISSAIRETIDO) count once however many
// ISS rows its CFOP table holds.
const char* const kSqlTotais =
    "select cast(coalesce(sum(T.VALORCONTABIL), 0) as numeric(16,2)) as VALORCONTABIL, "
    "cast(coalesce(sum(T.VALORBASECALCULO), 0) as numeric(16,2)) as VALORBASECALCULO, "
    "cast(coalesce(sum(T.VALORIMPOSTO), 0) as numeric(16,2)) as VALORIMPOSTO, "
    "cast(coalesce(sum(LR.BASECALCULOISSQN), 0) as numeric(16,2)) as VALORBASECALCULORETIDO, "
    "cast(coalesce(sum(LR.VALORISSQN), 0) as numeric(16,2)) as VALORIMPOSTORETIDO "
    "from (select LC.CHAVELCTOFISSAI, sum(LC.VALORCONTABILIMPOSTO) as VALORCONTABIL, "
    "sum(LC.BASECALCULOIMPOSTO) as VALORBASECALCULO, sum(LC.VALORIMPOSTO) as VALORIMPOSTO "
    "from LCTOFISSAI L join LCTOFISSAICFOP LC on LC.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI "
    "and LC.CODIGOEMPRESA = L.CODIGOEMPRESA and LC.CODIGOESTAB = L.CODIGOESTAB "
    "where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB = :pCodigoEstab "
    "and L.DATALCTOFIS between :pDataInicial and :pDataFinal and LC.TIPOIMPOSTO = :pTipoImposto "
    "group by LC.CHAVELCTOFISSAI) T "
    "left join LCTOFISSAIRETIDO LR on LR.CHAVELCTOFISSAI = T.CHAVELCTOFISSAI "
    "and LR.CODIGOEMPRESA = :pCodigoEmpresa and LR.CODIGOESTAB = :pCodigoEstab";

// The table the payroll providers write into.
const struct {
    const char* Nome;
    TFieldType Tipo;
    // Zero for the types that need no length; only the text column gives one.
    int Tamanho;
} kColunasTotalFunc[] = {{"CodigoEmpresa", TFieldType::ftInteger, 0}, {"CodigoEstab", TFieldType::ftInteger, 0},
                         {"CodigoOperacaoFis", TFieldType::ftFloat, 0}, {"DataTotal", TFieldType::ftDate, 0},
                         {"Seq", TFieldType::ftInteger, 0},           {"ValorTotal", TFieldType::ftFloat, 0},
                         {"ValorTexto", TFieldType::ftString, 25}};

std::string Valor(double v) { return FormatFloat("#,##0.00", v); }

// Raises a readable error instead of dereferencing a null connection.
TnDMConexao& Conexao() {
    if (!nDMConexao) throw Exception("Não há conexão com o banco de dados.");
    return *nDMConexao;
}

}  // namespace

// The names are the column aliases of kSqlTotais; an alias renamed there must be renamed here too.
std::vector<TnMapa::TCampo> TMapISSQN::Campos() {
    return {{"VALORCONTABIL", &ValorContabil},
            {"VALORBASECALCULO", &ValorBaseCalculo},
            {"VALORIMPOSTO", &ValorImposto},
            {"VALORBASECALCULORETIDO", &ValorBaseCalculoRetido},
            {"VALORIMPOSTORETIDO", &ValorImpostoRetido}};
}

TfrGiaIssqnRS::TfrGiaIssqnRS(TnrwReport* _ARep) : TnRelatorio(_ARep) { Passada().Possuir(FcdsTotalFunc); }

void TfrGiaIssqnRS::Imprimir() {
    // Any day of the month will do, since the queries widen it: 10/03/2025 covers 01/03 to 31/03
    // and prints as "03/2025".
    FData = ParamData("pMesAno");
    FOrdenacao = ParamInteiro("pOrdenacao", 0);
    RepParam("pMesAno", FormatDateTime("mm/yyyy", FData));
    TnClientDataSet* estab = CdsEstab();
    // Only 1 sorts by kind of registration; any other value falls back to the company's name.
    estab->SetIndexFieldNames(FOrdenacao == 1 ? "TIPOINSCR" : "NOMEEMPRESA");
    if (estab->IsEmpty()) return;
    // Looked up once, so that each establishment reads the field by position.
    ixTipoInscrContador = estab->FieldByName("TIPOINSCR")->Index();
    // Built on the first run and kept; later runs reuse the table, which ApurarFolha empties
    // before each use.
    if (!FcdsTotalFunc) {
        FcdsTotalFunc = std::make_unique<TnClientDataSet>();
        for (const auto& c : kColunasTotalFunc) FcdsTotalFunc->FieldDefs().Add(c.Nome, c.Tipo, c.Tamanho);
        FcdsTotalFunc->CreateDataSet();
    }
    PercorrerEstabelecimentos([this] { ImprimirEstabelecimento(); });
}

void TfrGiaIssqnRS::ImprimirEstabelecimento() {
    RepPrintSection(kBandaTitulo);
    // Kind 2 prints as CNPJ and every other value as CPF, kind 3 included.
    const bool cnpj = CdsEstab()->Fields(ixTipoInscrContador)->AsInteger() == kInscrCNPJ;
    RepParam("pTipoContIncrFederal", cnpj ? "CNPJ" : "CPF");
    RepPrintSection(kBandaEstab);
    CarregarTotais();
    // The head count goes through the money format as well, so 10 employees print as "10,00".
    RepParam("R6", Valor(ApurarFolha(TFiguraFolha::Quantidade)));
    RepParam("R7", Valor(ApurarFolha(TFiguraFolha::Salario)));
    RepPrintSection(kBandaValores);
}

void TfrGiaIssqnRS::CarregarTotais() {
    // The values follow the order in which the parameter names first appear in the SQL. The outer
    // sums have no grouping, so one row comes back even for a month without exits, and coalesce
    // makes its figures 0,00. A withheld row counts only if its posting has an ISS row in the
    // month, because the join starts from those postings.
    TnClientDataSetPtr totais =
        Conexao().ExecuteQuery(kSqlTotais, {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(StartOfTheMonth(FData)),
                                            Variant::FromDate(LastDayOfMonth(FData)), kTipoImpostoISS});
    // The mapped fields belong to the query's data set, which has to stay alive while they are
    // read.
    const auto m = FieldMapper().MapearFields<TMapISSQN>(totais.get());
    RepParam("R1", Valor(m->ValorContabil->AsFloat()));
    RepParam("R2", Valor(m->ValorBaseCalculo->AsFloat()));
    RepParam("R3", Valor(m->ValorImposto->AsFloat()));
    RepParam("R4", Valor(m->ValorBaseCalculoRetido->AsFloat()));
    RepParam("R5", Valor(m->ValorImpostoRetido->AsFloat()));
}

// Runs one provider for one figure: it clears the work table, finds the rule in the
// establishment's ISS option, hands both to the provider and sums the rows it wrote.
double TfrGiaIssqnRS::ApurarFolha(TFiguraFolha figura) {
    const bool quantidade = figura == TFiguraFolha::Quantidade;
    const std::string classe = quantidade ? kNumeroFuncionario : kSalarioFuncionario;
    // Both figures share the table. Without this the payroll would include the head count: 10 and
    // 25.000,75 would print as 25.010,75.
    FcdsTotalFunc->EmptyDataSet();
    TnUtilISSQN& issqn = Nutilissqn_u::ControleISSQN();
    // The option's date and rules are looked up for the company and establishment set here, so
    // this must come first.
    issqn.SetCodigoEmpresa(CodigoEmpresa());
    issqn.SetCodigoEstab(CodigoEstab());
    const TDateTime inicio = StartOfTheMonth(FData), fim = LastDayOfMonth(FData);
    // The option is the one in force on the month's last day: with options dated 01/01/2024,
    // 15/03/2025 and 01/04/2025, March 2025 takes that of 15/03.
    const TDateTime dataOpcao = issqn.ProcurarDataOpcao(fim);
    // The host's factory gives no module for a class it lacks; ours raises.
    if (!Nutilform::ClasseRegistrada(classe)) return 0;
    // Freed for good after its run, so that the next establishment gets a
    // module of its own.
    TComponent* modulo = Nutilform::CriarDM(classe, nullptr, "");
    // Set up before the type check and the run, so the module is also freed when either of them
    // raises.
    auto liberar = AoSair([modulo] { Nutilform::DestruirDMDefinitivo(modulo); });
    auto* dm = dynamic_cast<TnDMPowerParam*>(modulo);
    if (!dm) throw Exception("O módulo '" + classe + "' não é um provedor de dados");
    TnpqPowerParam* p = dm->Params();
    p->Param("pCodigoEmpresa")->SetValue(IntToStr(CodigoEmpresa()));
    p->Param("pCodigoEstab")->SetValue(IntToStr(CodigoEstab()));
    p->Param("pDataInicial")->SetAsDate(inicio);
    p->Param("pDataFinal")->SetAsDate(fim);
    // The rule must match the provider's class, so both are chosen by the same flag.
    p->Param("pRegra")->SetValue(quantidade ? issqn.GetRegraQtdeFunc(dataOpcao) : issqn.GetRegraTotalFolhaFunc(dataOpcao));
    p->Param("pCodigoOperacaoFis")->SetAsFloat(1);
    // The table goes by the run-time's handle: its address may not fit.
    p->Param("pCdsTotalRef")->SetAsInteger(FcdsTotalFunc->Handle());
    dm->Executar();
    // Money, cents kept: the payroll's amounts are not whole numbers.
    double soma = 0;
    // The field follows the cursor, so it is fetched once, ahead of the loop. If the provider
    // wrote no rows, the sum stays 0.
    TField* valor = FcdsTotalFunc->FieldByName("ValorTotal");
    for (FcdsTotalFunc->First(); !FcdsTotalFunc->Eof(); FcdsTotalFunc->Next()) soma += valor->AsFloat();
    return soma;
}
