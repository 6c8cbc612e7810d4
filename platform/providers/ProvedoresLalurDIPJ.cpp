// Stand-in of the host's LALUR/DIPJ fichas provider (TnFisDPGerarLADIPJ), as
// the host's result tables hold the fichas of a company, a line a month and
// sub-column. What a run gives, by its pTipoImposto:
//   1  the IRPJ fichas cdsFicha04A, 05A, 06A, 09A, 11 and 12A;
//   2  the CSLL fichas cdsFicha16 and 17;
//   3  both sets (the LALUR statement's IRPJ and CSLL);
//   3 to 10  besides, the IPI fichas 21 and 22 kept under that kind, one
//      dataset an establishment and ficha, cdsFicha21<short name without
//      blanks> (Nutillalur_u::NomeFichaIPI); the demo keeps them under 4.
// The tables of a set the kind does not give stay empty; the IPI datasets of
// the run before go, so a kind finds only its own. pDetalhar and pOcultar
// are kept, never applied: the host's lines come as they were computed.
#include <memory>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Nfissfuncoes_u.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "Nutillalur_u.h"
#include "SysUtils.h"
#include "TnParamsProvedor.h"
#include "TnProvedorTabelas.h"
#include "TnTabelaMeses.h"
#include "TnTabelasResultado.h"

namespace {

using T = TFieldType;

const char* const kClasse = "TnFisDPGerarLADIPJ";
const std::vector<std::string> kFiltros = {"pCodigoEmpresa", "pCompetenciaIni", "pCompetenciaFim"};
const std::vector<std::string> kDoisValores = {"VALORTOTAL1", "VALORTOTAL2"};
const std::vector<std::string> kTresValores = {"VALORTOTAL1", "VALORTOTAL2", "VALORTOTAL3"};

TnTabelaProvedor Ficha(const char* componente, std::vector<std::string> subcolunas) {
    TnTabelaProvedor t(componente, "DP_FISDPGERARLADIPJ", {{"DISCRIMINACAO", T::ftString, 200}, {"SEQUENCIA", T::ftString, 10}},
                       "", kFiltros);
    t.ColunaComponente = "TABELA";
    t.Periodos = {TnColunasPeriodo::Meses, "pCompetenciaIni", "pCompetenciaFim", std::move(subcolunas)};
    return t;
}

struct TConjunto {
    int Imposto;
    std::vector<const char*> Tabelas;
};
const TConjunto kConjuntos[] = {
    {1, {"cdsFicha04A", "cdsFicha05A", "cdsFicha06A", "cdsFicha09A", "cdsFicha11", "cdsFicha12A"}},
    {2, {"cdsFicha16", "cdsFicha17"}},
};

bool EhFichaIPI(const std::string& nome) {
    return rtl::StartsText("cdsFicha21", nome) || rtl::StartsText("cdsFicha22", nome);
}

// The IPI fichas of the kind, an establishment's dataset each.
void MontarFichasIPI(TnProvedorTabelas& p, int tipo) {
    TnpqPowerParam& params = *p.Params();
    const int empresa = provedores::InteiroParam(params, kClasse, "pCodigoEmpresa");
    const rtl::TDateTime ini = rtl::StartOfTheMonth(provedores::DataParam(params, kClasse, "pCompetenciaIni"));
    const rtl::TDateTime fim = rtl::LastDayOfMonth(provedores::DataParam(params, kClasse, "pCompetenciaFim"));
    const rtl::TVariantArray filtro = {empresa, tipo, rtl::Variant::FromDate(ini), rtl::Variant::FromDate(fim)};
    const TnClientDataSetPtr fichas = Nutildb::ExecutarSQL(
        "select distinct r.CODIGOESTAB, r.FICHA, e.APELIDOESTAB from DP_FISDPGERARLADIPJ_IPI r join ESTAB e on "
        "e.CODIGOEMPRESA = r.CODIGOEMPRESA and e.CODIGOESTAB = r.CODIGOESTAB where r.CODIGOEMPRESA = :e and "
        "r.TIPOIMPOSTO = :t and r.COMPETENCIA between :i and :f order by r.CODIGOESTAB, r.FICHA",
        filtro);
    const std::vector<TFieldDef> linha = {{"DISCRIMINACAO", T::ftString, 200}, {"SEQUENCIA", T::ftString, 10}};
    const std::vector<rtl::TDateTime> meses = provedores::MesesDoIntervalo(ini, fim);
    for (fichas->First(); !fichas->Eof(); fichas->Next()) {
        rtl::TVariantArray valores = filtro;
        valores.push_back(fichas->FieldByName("CODIGOESTAB")->Value());
        valores.push_back(fichas->FieldByName("FICHA")->Value());
        const TnClientDataSetPtr fonte = Nutildb::ExecutarSQL(
            "select ORDEM, DISCRIMINACAO, SEQUENCIA, COMPETENCIA, SUBCOLUNA, VALOR from DP_FISDPGERARLADIPJ_IPI where "
            "CODIGOEMPRESA = :e and TIPOIMPOSTO = :t and COMPETENCIA between :i and :f and CODIGOESTAB = :s and "
            "FICHA = :ficha order by ORDEM, COMPETENCIA",
            valores);
        TField* discr = fonte->FieldByName("DISCRIMINACAO");
        TField* seq = fonte->FieldByName("SEQUENCIA");
        const std::string nome = Nutillalur_u::NomeFichaIPI(static_cast<int>(fichas->FieldByName("FICHA")->AsInteger()),
                                                            fichas->FieldByName("APELIDOESTAB")->AsString());
        provedores::MontarTabelaMeses(
            *fonte, "ORDEM", linha, [&] { return std::vector<rtl::Variant>{discr->Value(), seq->Value()}; }, meses,
            Nfissfuncoes_u::NomeFieldMesAno, provedores::TabelaDoProvedor(p, nome), {kTresValores, true});
    }
}

void AposExecutar(TnProvedorTabelas& p) {
    const int tipo = provedores::InteiroParam(*p.Params(), kClasse, "pTipoImposto", 0);
    for (const TConjunto& c : kConjuntos)
        if (tipo != c.Imposto && tipo != 3)
            for (const char* t : c.Tabelas) p.Tabela(t)->EmptyDataSet();
    for (int i = p.ComponentCount() - 1; i >= 0; --i)
        if (EhFichaIPI(p.Components(i)->Name())) delete p.Components(i);
    if (tipo >= 3 && tipo <= 10) MontarFichasIPI(p, tipo);
}

const TnDeclaracaoProvedor kGerarLADIPJ{
    kClasse,
    {{"pTipoImposto", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum, true},
     {"pCompetenciaIni", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::DesdeOMes, true},
     {"pCompetenciaFim", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::AteOMes, true},
     {"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pDetalhar", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
     {"pOcultar", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum}},
    {Ficha("cdsFicha04A", kDoisValores), Ficha("cdsFicha05A", kDoisValores), Ficha("cdsFicha06A", kDoisValores),
     Ficha("cdsFicha09A", kDoisValores), Ficha("cdsFicha11", {}), Ficha("cdsFicha12A", {}), Ficha("cdsFicha16", {}),
     Ficha("cdsFicha17", kDoisValores)},
    false,
    &AposExecutar};
NRW_REGISTRAR_PROVEDOR(kGerarLADIPJ)

// The company's fichas (TABELA the dataset): a row a month and sub-column
// ('' the plain month column) of the line ORDEM. The IPI fichas of the
// establishments: FICHA 21 or 22 under a kind 3 to 10.
const TnResultadosProvedor kResultadosLalurDIPJ{
    "lalur-dipj",
    1,
    {{"DP_FISDPGERARLADIPJ",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"TABELA", "VARCHAR(30)", true},
       {"ORDEM", "INTEGER", true},
       {"DISCRIMINACAO", "VARCHAR(200)"},
       {"SEQUENCIA", "VARCHAR(10)"},
       {"COMPETENCIA", "DATE", true},
       {"SUBCOLUNA", "VARCHAR(20)", true, "''"},
       {"VALOR", "DOUBLE PRECISION"}}},
     {"DP_FISDPGERARLADIPJ_IPI",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"TIPOIMPOSTO", "INTEGER", true},
       {"FICHA", "INTEGER", true},
       {"ORDEM", "INTEGER", true},
       {"DISCRIMINACAO", "VARCHAR(200)"},
       {"SEQUENCIA", "VARCHAR(10)"},
       {"COMPETENCIA", "DATE", true},
       {"SUBCOLUNA", "VARCHAR(20)", true, "''"},
       {"VALOR", "DOUBLE PRECISION"}}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosLalurDIPJ)
