/*
 * Prints a month-by-month revenue figure for each company: the billing a data provider returns,
 * less the returned goods found by a query of its own, with an optional signature block at the
 * end. Iniciar reads and checks the parameters, IniciarPassagem builds the months of a new
 * company, and Linhas hands them over for ImprimirLinha to print one by one. The provider is
 * created for the first month and reused for the later ones, with only company and dates changed.
 * Liberar undoes it all, in an order that keeps pointers from outliving their datasets.
 */
#include "frRevenueTotalsByParty.h"

#include <algorithm>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "Nfissconsts.h"
#include "Nrwutilapp.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnCondicaoSql.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace frRevenueTotalsByParty {

namespace {

constexpr int kBandaColunas = 10;
constexpr int kBandaMes = 11;
constexpr int kBandaSocio = 12;
constexpr int kBandaContador = 13;
// Names the provider both when it is created and when it is destroyed, so the two calls must keep
// using the same text.
constexpr const char* kProvedor = "TnFisDPGerarFaturamentoPessoa";

// The host's return CFOPs the query takes: the first n of the list.
std::vector<Nutilinclusao::TIntervalo> Codigos(const std::vector<int>& lista, std::size_t n) {
    // The min keeps the end iterator inside the list: with n = 88 and a list of 60, all 60 are
    // taken.
    return Nutilinclusao::Codigos({lista.begin(), lista.begin() + static_cast<long>(std::min(n, lista.size()))});
}

}  // namespace

// The two CFOP lists can be filled, and must be, only while pConfigFaturamento is "1". Changes of
// other parameters are ignored.
void TfrFederalRevenue::DoParamChange(TObject*, TnpqParamItem* _AParam) {
    if (!_AParam || !SameText(_AParam->Name(), "pConfigFaturamento")) return;
    TnpqPowerParam* p = GetParams();
    const bool configurado = p->EdFindFieldControl("pConfigFaturamento")->GetAsString() == "1";
    for (const char* n : {"pFatCFOPReceita", "pFatCFOPDeducao"}) {
        p->EdEnabledField(n, configurado);
        p->EdRequiredField(n, configurado);
    }
}
void TfrFederalRevenue::DoParamEnter(TObject*, TnpqParamItem*) {}
void TfrFederalRevenue::DoParamExit(TObject*, TnpqParamItem*) {}

TnrwNomesUsados TfrFederalRevenue::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pCompetInicial", "pCompetFinal",       "pTipoPessoa",     "pAssinCont",
                    "pAssinSocio",    "pCodigoCont",        "pConfigFaturamento", "pFatCFOPReceita",
                    "pFatCFOPDeducao", "pTipoFaturamento"};
    n.Bandas = {kBandaColunas, kBandaMes, kBandaSocio, kBandaContador};
    n.Variaveis = {"RMes", "RAno", "R5"};
    return n;
}

void TfrFederalRevenue::DoAfterSection(TObject* Sender, int Section) {
    // The test on FCabecalho covers a section event that comes while no header object exists.
    if (Section == 1 && FCabecalho) FCabecalho->ImpressaoCabecalho(Sender);
}

void TfrFederalRevenue::Iniciar() {
    TnpqPowerParam* p = GetParams();
    // The period is widened to whole months: 15/03/2025 to 10/05/2025 becomes 01/03/2025 to
    // 31/05/2025. DateOf cuts the time that EndOfTheMonth leaves on the last day.
    FDataInicial = StartOfTheMonth(DateOf(ParamData("pCompetInicial")));
    FDataFinal = DateOf(EndOfTheMonth(ParamData("pCompetFinal")));
    // Provider, page header and query read the selection in this one form.
    FCodigoEstab = Trim(p->GetValues("pCodigoEstab"));
    FTipoPessoa = ParamInteiro("pTipoPessoa", 0);
    FAssContador = ParamInteiro("pAssinCont", 0) == 1;
    // Unlike pAssinCont, which must be 1, any positive number counts, because this parameter
    // carries the partner's code.
    FAssSocio = ParamInteiro("pAssinSocio", 0) > 0;
    FImprimirCont = true;
    FCodigoCont = Trim(p->GetValues("pCodigoCont"));
    FConfigFaturamento = ParamInteiro("pConfigFaturamento", 0) == 1;
    FFatCFOPReceita = Trim(p->GetValues("pFatCFOPReceita"));
    FFatCFOPDeducao = Trim(p->GetValues("pFatCFOPDeducao"));
    FTipoFaturamento = RepParam("pTipoFaturamento");
    // Compared after the widening, so two dates in the same month pass in either order; only a
    // final month before the initial one fails.
    if (FDataInicial > FDataFinal) throw Exception("A Data Inicial deve ser menor que a Data Final!");
    // The partner of the signature block, read before anything prints: a
    // text that names none fails the run here, not after the months.
    if (FAssContador || FAssSocio) FCodigoSocio = StrToInt(Trim(p->GetValues("pAssinSocio")));

    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(Rep(), TnOpcoesCabecalho{.Bandas = {9, 9, 8}, .BandaColunas = kBandaColunas, .Numero2 = 1, .Numero3 = 1});
    FCabecalho->SetCodigoEstab(FCodigoEstab);
    // Hooked up once the header object is ready; Liberar unhooks it before destroying that object.
    Ligar(Rep()->AfterSection, &TfrFederalRevenue::DoAfterSection);
}

void TfrFederalRevenue::IniciarPassagem() {
    // The figures cover the selected establishments of a company together, so a further pass for
    // the same company has nothing to prepare or print.
    if (!EmpresaNova()) return;
    TnClientDataSet* estab = CursorPrincipal();
    FCodigoEmpresa = estab->FieldByName("CODIGOEMPRESA")->AsInteger();
    FNomeEmpresa = estab->FieldByName("NOMEEMPRESA")->AsString();
    FCabecalho->Executar(FCodigoEmpresa);
    // The old map points into the fields of the old cdsPeriodo, so it goes before that dataset is
    // replaced.
    FMapPeriodo.reset();
    cdsPeriodo = Vexfuncoes_u::GerarDataPeriodo(FDataInicial, FDataFinal, 3);
    FMapPeriodo = FieldMapper().MapearFields<TMapPeriodo>(cdsPeriodo.get());
}

// A null dataset means no lines for this pass, which keeps the months from printing again for the
// same company.
TnClientDataSet* TfrFederalRevenue::Linhas() { return EmpresaNova() ? cdsPeriodo.get() : nullptr; }

void TfrFederalRevenue::ImprimirLinha() {
    // Must run first: SomarFaturamento reads the table it loads for the current month. Billing of
    // 10000 with returns of 1500 leaves 8500 in R5, and larger returns give a negative figure.
    CarregarValorReceita();
    const double receita = SomarFaturamento();
    const double deducao = ValorDeducao(FCodigoEmpresa);
    const TDateTime inicio = FMapPeriodo->DataInicial->AsDateTime();
    RepParam("RMes", Vexfuncoes_u::DescricaoMes(MonthOf(inicio)));
    RepParam("RAno", IntToStr(static_cast<std::int64_t>(YearOf(inicio))));
    RepParam("R5", FormatFloat("#,##0.00", receita - deducao));
    RepPrintSection(kBandaMes);
}

void TfrFederalRevenue::FimDaPassagem() {
    // Tests EmpresaNova() as Linhas does, so the signatures follow only a pass that had months to
    // print.
    if (EmpresaNova() && (FAssContador || FAssSocio)) ImprimirAssinaturas();
}

void TfrFederalRevenue::ImprimirAssinaturas() {
    const std::string msg = Nrwutilapp::ImprimeAssinaturas(Rep(), kBandaSocio, kBandaContador, FCodigoSocio,
                                                           FCodigoEmpresa, FAssContador, DateToStr(FDataFinal),
                                                           FImprimirCont, FCodigoCont, false, false);
    // A problem with the signatures is reported under the company's name, its code padded to four
    // digits (7 becomes 0007), and the run goes on.
    if (!msg.empty())
        Rep()->MsgMensagem(1, "Empresa: " + FormatFloat("0000", FCodigoEmpresa) + " " + FNomeEmpresa + " - " + msg);
}

void TfrFederalRevenue::CarregarValorReceita() {
    if (!FDM) {
        TComponent* modulo = Nutilform::CriarDM(kProvedor, nullptr, "");
        FDM = dynamic_cast<TnDMPowerParam*>(modulo);
        if (!FDM) {
            // FDM is null after the failed cast, so Liberar would skip this module; it has to be
            // destroyed here before the exception leaves.
            Vexfuncoes_u::DestruirDM(kProvedor, "");
            throw Exception("O módulo '" + std::string(kProvedor) + "' não é um provedor de dados");
        }
        TnpqPowerParam& p = *FDM->Params();
        // These four hold for the whole run and are set only on creation. Company and dates below
        // change from call to call.
        p.Param("pTipoFaturamento")->SetAsString(FTipoFaturamento);
        p.Param("pCodigoEstab")->SetAsString(FCodigoEstab);
        p.Param("pTipoPessoa")->SetAsString(IntToStr(static_cast<std::int64_t>(FTipoPessoa)));
        p.Param("pCFOP")->SetAsString(FConfigFaturamento ? FFatCFOPReceita : "");
    }
    TnpqPowerParam& p = *FDM->Params();
    p.Param("pCodigoEmpresa")->SetAsString(IntToStr(static_cast<std::int64_t>(FCodigoEmpresa)));
    p.Param("pDataInicial")->SetAsDate(FMapPeriodo->DataInicial->AsDateTime());
    p.Param("pDataFinal")->SetAsDate(FMapPeriodo->DataFinal->AsDateTime());
    FDM->Executar();
    // The table belongs to the provider and is fetched after each run, with a new map so that
    // ValorFat refers to the current rows.
    cdsDados = FDM->Tabela("cdsFaturamento");
    cdsDados->SetIndexFieldNames("CODIGOPESSOA");
    FMapDados = FieldMapper().MapearFields<TMapDados>(cdsDados);
}

// Adds all rows of the loaded month; an empty table gives 0.
double TfrFederalRevenue::SomarFaturamento() {
    double total = 0;
    for (cdsDados->First(); !cdsDados->Eof(); cdsDados->Next()) total += FMapDados->ValorFat->AsFloat();
    return total;
}

// The returns of the month: the accounting value of the entries' ICMS rows
// (one a CFOP and rate; the other taxes' rows repeat it) with return CFOPs,
// of entries not cancelled. Every value is bound; the lists reach the text
// only as markers of their validated numbers.
double TfrFederalRevenue::ValorDeducao(int codigoEmpresa) {
    // The values carry no names, so they are pushed in the order in which their markers appear in
    // the text.
    TVariantArray valores;
    provedores::TCondicao listas("pLista");
    std::string sql =
        "select cast(SUM(C.VALORCONTABILIMPOSTO)as numeric(14,2)) VALORCONTABILIMPOSTO from LCTOFISENTCFOP C "
        "join LCTOFISENT L on C.CODIGOEMPRESA = L.CODIGOEMPRESA and C.CHAVELCTOFISENT = L.CHAVELCTOFISENT "
        "join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA";
    // Other person types, such as the default 0, add no filter. The condition sits in the join,
    // ahead of the where clause, so its value is pushed before the company's.
    if (FTipoPessoa == 1 || FTipoPessoa == 2) {
        sql += " and P.TIPOINSCR = :pTipoPessoa";
        valores.push_back(FTipoPessoa);
    }
    // The coalesce lets an entry whose CANCELADA is null count as not cancelled.
    sql += " where C.CODIGOEMPRESA =:pCodigoEmpresa and C.DATALCTOFIS between :pDataInicial and :pDataFinal"
           " and C.TIPOIMPOSTO = :pTipoImposto and coalesce(L.CANCELADA, 0) = 0";
    valores.push_back(codigoEmpresa);
    valores.push_back(Variant::FromDate(FMapPeriodo->DataInicial->AsDateTime()));
    valores.push_back(Variant::FromDate(FMapPeriodo->DataFinal->AsDateTime()));
    valores.push_back(1);
    auto condicao = [&](const std::string& coluna, const std::vector<Nutilinclusao::TIntervalo>& lista) {
        const std::string c = listas.Trecho(coluna, lista);
        if (!c.empty()) sql += " and " + c;
    };
    if (!FCodigoEstab.empty()) condicao("C.CODIGOESTAB", Nutilinclusao::LerLista(FCodigoEstab));
    if (FConfigFaturamento) {
        condicao("C.CODIGOCFOP", Nutilinclusao::LerLista(FFatCFOPDeducao));
    } else {
        // One list after the other: the markers are numbered as the text reads.
        const std::string devolucao = listas.Trecho("C.CODIGOCFOP", Codigos(Nfissconsts::LstCFOPDevolucao, 88));
        const std::string st = listas.Trecho("C.CODIGOCFOP", Codigos(Nfissconsts::LstCFOPDevolucaoSubTribut, 14));
        // The outer parentheses hold the "or" together. Without them the second list would match
        // entries of any company and month.
        sql += " and  (( " + devolucao + " ) or ( " + st + ")) ";
    }
    // The list markers all stand after the fixed ones in the text, so their values are appended
    // last.
    valores.insert(valores.end(), listas.Valores().begin(), listas.Valores().end());
    TnClientDataSetPtr cdsDevolucao = Nutildb::ExecutarSQL(sql, valores);
    double deducao = 0;
    for (cdsDevolucao->First(); !cdsDevolucao->Eof(); cdsDevolucao->Next())
        deducao += cdsDevolucao->FieldByName("VALORCONTABILIMPOSTO")->AsFloat();
    return deducao;
}

void TfrFederalRevenue::Liberar() {
    Desligar(Rep()->AfterSection);
    // The map goes before the provider whose table it points into, and cdsDados is cleared because
    // that table is destroyed with the provider.
    FMapDados.reset();
    cdsDados = nullptr;
    if (FDM) {
        // Clearing the pointer keeps a second call from destroying the module again.
        FDM = nullptr;
        Vexfuncoes_u::DestruirDM(kProvedor, "");
    }
    FCabecalho.reset();
    FMapPeriodo.reset();
    cdsPeriodo.reset();
}

}  // namespace frRevenueTotalsByParty

using frRevenueTotalsByParty::TfrFederalRevenue;
NRW_REGISTRAR_CLASSE(TfrFederalRevenue)
