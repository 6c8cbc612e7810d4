#include "frInterstateOpsStatementRN.h"

#include <vector>

#include "Nutildb.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrInterstateOpsStatementRN)

namespace {

// ISS rows are not interstate operations of goods.
constexpr int kTipoImpostoISS = 2;
// Operation codes of the tax substitution: entries on petroleum and energy
// (11401) and on other products; exits.
const std::vector<int> kOperacoesSTEntrada = {11401, 11446, 11447};
const std::vector<int> kOperacoesSTSaida = {11402, 11444, 11445, 11403};

// %0 the side (ENT, SAI), %1 the exits' kind of person, %3 the entries'
// sums for use and consumption and for fixed assets.
const char* const kSql =
    "select E.SIGLAESTADO, E.NOMEESTADO, %1"
    "cast(sum(LC.VALORCONTABILIMPOSTO) as numeric(16,2)) as VALORCONTABIL, "
    "cast(sum(LC.BASECALCULOIMPOSTO) as numeric(16,2)) as BASECALCULO, "
    "cast(sum(LC.OUTRASIMPOSTO) as numeric(16,2)) as OUTRAS%3 "
    "from LCTOFIS%0CFOP LC "
    "join LCTOFIS%0 L on L.CODIGOEMPRESA = LC.CODIGOEMPRESA and L.CODIGOESTAB = LC.CODIGOESTAB "
    "and L.CHAVELCTOFIS%0 = LC.CHAVELCTOFIS%0 "
    "join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA "
    "left join ESTADO E on E.SIGLAESTADO = P.SIGLAESTADO "
    "where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB = :pCodigoEstab "
    "and L.DATALCTOFIS between :pDataIni and :pDataFim "
    "and substring(cast(LC.CODIGOCFOP as varchar(7)) from 1 for 1) in ('2', '6') "
    "and LC.TIPOIMPOSTO <> :pTipoImposto "
    "group by %1E.SIGLAESTADO, E.NOMEESTADO";

const char* const kSomasEntrada =
    ", cast(sum(case when LC.CODIGOCFOP in (2556, 2407) then LC.VALORCONTABILIMPOSTO else 0 end) as numeric(16,2)) "
    "as VLRUSOCONSUMO, "
    "cast(sum(case when LC.CODIGOCFOP in (2551, 2406) then LC.VALORCONTABILIMPOSTO else 0 end) as numeric(16,2)) "
    "as VLRATIVOIMOB";

const char* const kSqlST =
    "select ST.SIGLAESTADO, ST.CODIGOOPERACAOFIS, P.SIGLAESTADO as SIGLAESTADOPESSOA, "
    "cast(sum(ST.VALORSUBTRIBUT) as numeric(16,2)) as VALORSUBTRIBUT "
    "from LCTOFIS%0 L "
    "join LCTOFIS%0SUBTRIBUT ST on ST.CODIGOEMPRESA = L.CODIGOEMPRESA and ST.CHAVELCTOFIS%0 = L.CHAVELCTOFIS%0 "
    "join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA "
    "where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB = :pCodigoEstab "
    "and L.DATALCTOFIS between :pDataIni and :pDataFim "
    "and substring(cast(ST.CODIGOCFOP as varchar(7)) from 1 for 1) in ('2', '6') "
    "and ST.CODIGOOPERACAOFIS in (%2) "
    "group by ST.SIGLAESTADO, ST.CODIGOOPERACAOFIS, P.SIGLAESTADO";

const std::vector<int>& OperacoesST(bool entrada) { return entrada ? kOperacoesSTEntrada : kOperacoesSTSaida; }

}  // namespace

TfrInterstateOpsStatementRN::TfrInterstateOpsStatementRN(TnrwReport* _ARep) : TnDemonstrativoInterestadual(_ARep) {
    for (TnClientDataSetPtr* ds : {&FLctoEnt, &FLctoSai, &FLctoEntST, &FLctoSaiST}) Passada().Possuir(*ds);
}

std::string TfrInterstateOpsStatementRN::GetSql(bool entrada) {
    std::string s = StringReplace(kSql, "%0", entrada ? "ENT" : "SAI");
    s = StringReplace(s, "%1", entrada ? "" : "L.CONTRIBUINTE, ");
    return StringReplace(s, "%3", entrada ? kSomasEntrada : "");
}

std::string TfrInterstateOpsStatementRN::GetSqlST(bool entrada) {
    // One marker a code: the codes go as values.
    std::string marcadores;
    for (std::size_t i = 0; i < OperacoesST(entrada).size(); ++i)
        marcadores += (i ? ", :pOperacao" : ":pOperacao") + std::to_string(i);
    return StringReplace(StringReplace(kSqlST, "%0", entrada ? "ENT" : "SAI"), "%2", marcadores);
}

TVariantArray TfrInterstateOpsStatementRN::Valores(bool entrada, bool st) const {
    // The markers in the order they first appear.
    std::vector<int> extras = st ? OperacoesST(entrada) : std::vector<int>{kTipoImpostoISS};
    TVariantArray v;
    v.reserve(4 + extras.size());
    v.emplace_back(CodigoEmpresa());
    v.emplace_back(CodigoEstab());
    v.push_back(Variant::FromDate(DataInicial()));
    v.push_back(Variant::FromDate(DataFinal()));
    for (int e : extras) v.emplace_back(e);
    return v;
}

void TfrInterstateOpsStatementRN::CarregarTotaisEntrada() {
    FLctoEnt = Nutildb::ExecutarSQL(GetSql(true), Valores(true, false));
    CarregarTotaisSTEntrada();
}

void TfrInterstateOpsStatementRN::CarregarTotaisSaida() {
    FLctoSai = Nutildb::ExecutarSQL(GetSql(false), Valores(false, false));
    CarregarTotaisSTSaida();
}

void TfrInterstateOpsStatementRN::CarregarTotaisSTEntrada() {
    FLctoEntST = Nutildb::ExecutarSQL(GetSqlST(true), Valores(true, true));
}

void TfrInterstateOpsStatementRN::CarregarTotaisSTSaida() {
    FLctoSaiST = Nutildb::ExecutarSQL(GetSqlST(false), Valores(false, true));
}

void TfrInterstateOpsStatementRN::CarregarTotais() {
    CarregarTotaisEntrada();
    CarregarTotaisSaida();
    DefinirTotais(FLctoEnt.get(), FLctoEntST.get(), FLctoSai.get(), FLctoSaiST.get());
}

void TfrInterstateOpsStatementRN::CompletarLinhaEntrada() {
    const TMapLcto& l = LctoFisEnt();
    const double usoConsumo = Ler(l.VLRUSOCONSUMO), ativo = Ler(l.VLRATIVOIMOB);
    EscreverValor("pUsoConsumo", usoConsumo);
    EscreverValor("pAtivoImobilizado", ativo);
    FRecTotal.VALORCONTABIL += Ler(l.VALORCONTABIL);
    FRecTotal.BASECALCULO += Ler(l.BASECALCULO);
    FRecTotal.OUTRAS += Ler(l.OUTRAS);
    FRecTotal.VLRUSOCONSUMO += usoConsumo;
    FRecTotal.VLRATIVOIMOB += ativo;
    FRecTotal.PETROLEOENERG += ValorSTPetroEnergia();
    FRecTotal.OUTROSPRODUTOS += ValorSTOutros();
}

void TfrInterstateOpsStatementRN::FecharEntradas() {
    EscreverLinhaEntrada("TOTAIS", {FRecTotal.VALORCONTABIL, FRecTotal.BASECALCULO, FRecTotal.OUTRAS,
                                    FRecTotal.PETROLEOENERG, FRecTotal.OUTROSPRODUTOS});
    EscreverValor("pUsoConsumo", FRecTotal.VLRUSOCONSUMO);
    EscreverValor("pAtivoImobilizado", FRecTotal.VLRATIVOIMOB);
    RepPrintSection(10);
}

void TfrInterstateOpsStatementRN::ListarSaida() {
    IniciarSaidas();
    RepPrintSection(11);
    TRecTotal estado;
    InicializarRecord(FRecTotal);
    TnClientDataSet* estados = Estados();
    TnClientDataSet* saidas = LctoSai();
    const TMapLcto& l = LctoFisSai();
    estados->CancelRange();
    for (estados->First(); !estados->Eof(); estados->Next()) {
        const std::string uf = Texto(Estado().SIGLAESTADO);
        PosicionarCursor(saidas, uf);
        const bool comST = BuscarValoresSTSaida(uf);
        bool comSaidas = false;
        for (saidas->First(); !saidas->Eof(); saidas->Next()) {
            comSaidas = true;
            const bool contribuinte = Texto(l.CONTRIBUINTE) == "1";
            for (TRecTotal* r : {&estado, &FRecTotal}) {
                (contribuinte ? r->VALORCONTABIL : r->VALORCONTABILNCONT) += Ler(l.VALORCONTABIL);
                (contribuinte ? r->BASECALCULO : r->BASECALCULONCONT) += Ler(l.BASECALCULO);
                r->OUTRAS += Ler(l.OUTRAS);
            }
        }
        // The state's substitution counts once, also for a state without
        // exit rows of its own, and its line then shows it.
        estado.OUTROSPRODUTOS += ValorSTOutrosProd();
        FRecTotal.OUTROSPRODUTOS += ValorSTOutrosProd();
        if (ListarEstado() || comSaidas || comST)
            ImprimirLinhaSaida(Texto(Estado().NOMEESTADO),
                               {estado.VALORCONTABIL, estado.BASECALCULO, estado.VALORCONTABILNCONT,
                                estado.BASECALCULONCONT, estado.OUTRAS, estado.OUTROSPRODUTOS});
        InicializarRecord(estado);
    }
    ImprimirLinhaSaida("TOTAIS", {FRecTotal.VALORCONTABIL, FRecTotal.BASECALCULO, FRecTotal.VALORCONTABILNCONT,
                                  FRecTotal.BASECALCULONCONT, FRecTotal.OUTRAS, FRecTotal.OUTROSPRODUTOS});
    RepPrintSection(13);
}
