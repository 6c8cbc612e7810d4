/*
 * Lists the fiscal documents of one establishment and period by CFOP, with their values added up,
 * in a table the provider owns. Executar reads the parameters, gathers the establishment's CFOPs
 * from the configuration and turns them into a condition. TextoMovimento writes one select for
 * each movement asked, and the selects are joined by union all into a single statement. The
 * configuration must be set before Executar and still be alive then, since only its pointer is
 * kept.
 */
#include "TnFisDPGerarBaseCalculoContrPrevid.h"

#include <set>
#include <string>
#include <vector>

#include "Nfissfuncoes_u.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnParamsProvedor.h"

namespace {

const char* const kClasse = "TnFisDPGerarBaseCalculoContrPrevid";

// One movement's documents by CFOP; %s the table suffix (ENT, SAI), the
// origin letter and the CFOP condition (validated numbers).
std::string TextoMovimento(const std::string& sufixo, const std::string& origem, const std::string& cfops) {
    // The product values come from subselects rather than a further join: with three product lines
    // under a CFOP, a join would repeat each tax row three times and triple the sums beside them.
    const std::string produtos = "from LCTOFIS" + sufixo + "PRODUTO P where P.CODIGOEMPRESA = L.CODIGOEMPRESA and "
                                 "P.CHAVELCTOFIS" + sufixo + " = L.CHAVELCTOFIS" + sufixo +
                                 " and P.CODIGOCFOP = C.CODIGOCFOP";
    // One document can have several tax rows for a CFOP, so each sum picks its own kind by
    // TIPOIMPOSTO and counts the others as 0. The company is grouped by, though not selected,
    // because the subselects refer to it. Both movements must keep the same columns in the same
    // order for the union.
    return "select '" + origem + "' ORIGEM, L.CODIGOESTAB, C.CODIGOCFOP, L.CODIGOPESSOA, L.CHAVELCTOFIS" + sufixo +
           " CHAVELCTOFIS, L.DATALCTOFIS, L.NUMERONF, "
           "sum(case when C.TIPOIMPOSTO = 1 then C.VALORCONTABILIMPOSTO else 0 end) vlrContabil, "
           "sum(case when C.TIPOIMPOSTO = 1 then C.BASECALCULOIMPOSTO else 0 end) vlrBaseCalculo, "
           "sum(case when C.TIPOIMPOSTO = 1 then C.VALORIMPOSTO else 0 end) vlrICMS, "
           "sum(case when C.TIPOIMPOSTO = 1 then C.ISENTASIMPOSTO else 0 end) vlrIsentas, "
           "sum(case when C.TIPOIMPOSTO = 1 then C.OUTRASIMPOSTO else 0 end) vlrOutras, "
           "sum(case when C.TIPOIMPOSTO = 2 then C.VALORCONTABILIMPOSTO else 0 end) vlrISS, "
           "(select coalesce(sum(P.VALORIPI), 0) " + produtos + ") vlrIPI, "
           "(select coalesce(sum(P.VALORSUBTRIBUT), 0) " + produtos + ") vlrSubTribut "
           "from LCTOFIS" + sufixo + " L join LCTOFIS" + sufixo + "CFOP C on C.CODIGOEMPRESA = L.CODIGOEMPRESA and "
           "C.CHAVELCTOFIS" + sufixo + " = L.CHAVELCTOFIS" + sufixo +
           " where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB = :pCodigoEstab "
           "and L.DATALCTOFIS between :pDataInicial and :pDataFinal and L.CANCELADA = 0 and " + cfops +
           " group by L.CODIGOEMPRESA, L.CODIGOESTAB, C.CODIGOCFOP, L.CODIGOPESSOA, L.CHAVELCTOFIS" + sufixo +
           ", L.DATALCTOFIS, L.NUMERONF";
}

}  // namespace

TnFisDPGerarBaseCalculoContrPrevid::TnFisDPGerarBaseCalculoContrPrevid(rtl::TComponent* owner)
    : TnFisDPGerarBaseCalculoPrincipal(owner) {
    for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pDataFinal", "pEntrada", "pSaida",
                          "pCarregarPISCOFINSOutros"})
        FParams.Param(p);
}

// A run replaces the previous table, so a caller must take cdsBaseCalculo again after each one and
// not keep the old pointer.
void TnFisDPGerarBaseCalculoContrPrevid::Executar() {
    const int empresa = provedores::InteiroParam(FParams, kClasse, "pCodigoEmpresa");
    const int estab = provedores::InteiroParam(FParams, kClasse, "pCodigoEstab");
    const rtl::TDateTime inicio = provedores::DataParam(FParams, kClasse, "pDataInicial");
    const rtl::TDateTime fim = provedores::DataParam(FParams, kClasse, "pDataFinal");
    // The set drops repeated CFOPs, so a code configured in several rows enters the condition
    // once.
    std::set<int> cfops;
    if (FConfig)
        for (FConfig->First(); !FConfig->Eof(); FConfig->Next())
            if (FConfig->FieldByName("CODIGOESTAB")->AsInteger() == estab)
                cfops.insert(static_cast<int>(FConfig->FieldByName("CODIGOCFOP")->AsInteger()));
    // The loop left the caller's dataset at its end; it goes back to the first row, not to the row
    // where the caller had it.
    if (FConfig) FConfig->First();
    const std::string filtro = Nfissfuncoes_u::MontarFiltroCFOP({cfops.begin(), cfops.end()}, "C.CODIGOCFOP");
    std::vector<std::string> partes;
    if (rtl::Trim(FParams.GetValues("pEntrada")) == "1") partes.push_back(TextoMovimento("ENT", "A", filtro));
    if (rtl::Trim(FParams.GetValues("pSaida")) == "1") partes.push_back(TextoMovimento("SAI", "B", filtro));
    // With neither movement asked, a select that matches nothing still runs, so the result exists
    // with all its columns and no rows.
    if (partes.empty()) partes.push_back(TextoMovimento("ENT", "A", "1 = 0"));
    std::string sql;
    for (const auto& p : partes) sql += (sql.empty() ? "" : " union all ") + p;
    // Positions name the result columns of the union: origin, establishment, CFOP and document
    // key. Entries ("A") therefore come before exits ("B").
    sql += " order by 1, 2, 3, 5";
    delete cdsBaseCalculo;
    // Four values, in the order their markers appear in one select; the second select repeats the
    // same names and adds no value.
    cdsBaseCalculo = Nutildb::ExecutarSQL(sql, {empresa, estab, rtl::Variant::FromDate(inicio),
                                                rtl::Variant::FromDate(fim)}).release();
    // release() gave up the smart pointer's ownership, so from here the provider has to own the
    // table.
    InsertComponent(cdsBaseCalculo);
    cdsBaseCalculo->SetName("cdsBaseCalculo");
}

NRW_REGISTRAR_MODULO(TnFisDPGerarBaseCalculoContrPrevid)
