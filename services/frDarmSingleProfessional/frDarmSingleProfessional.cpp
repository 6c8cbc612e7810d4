/*
 * Prints the form band once for each establishment, by way of two functions handed to
 * PercorrerEstabelecimentos: one prints, the other decides on the page end. Before that, Imprimir
 * binds the document's parameters and hooks the page event, which stays on only while Imprimir
 * runs.
 */
#include "frDarmSingleProfessional.h"

#include "Nutilissqn_u.h"
#include "nrwBaseDllReg.h"

NRW_REGISTRAR_CLASSE(TfrDarmSingleProfessional)

namespace {
// The layout's form.
constexpr int kBandaDarm = 2;
}  // namespace

std::vector<TnReportParams::TParam> TMapParam::Params() {
    return {{"pCodigoEmpresa", &pCodigoEmpresa},     {"pCodigoEstab", &pCodigoEstab},
            {"pImprimirIndividual", &pImprimirIndividual}, {"pCompetInicial", &pCompetInicial},
            {"pCompetFinal", &pCompetFinal},         {"pReceita", &pReceita},
            {"pDataVencimento", &pDataVencimento},   {"pCompetencia", &pCompetencia},
            {"pInfoComplementar", &pInfoComplementar}, {"pValorTributo", &pValorTributo},
            {"pValorMora", &pValorMora},             {"pValorMulta", &pValorMulta},
            {"pValorTotal", &pValorTotal}};
}

TfrDarmSingleProfessional::TfrDarmSingleProfessional(TnrwReport* _ARep) : TnRelatorio(_ARep) {
    Passada().Possuir(FParams);
}

TnrwNomesUsados TfrDarmSingleProfessional::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pImprimirIndividual"};
    n.Bandas = {kBandaDarm};
    return n;
}

void TfrDarmSingleProfessional::DoAfterPage(rtl::TObject*) {}

void TfrDarmSingleProfessional::ValidarDado() {}

void TfrDarmSingleProfessional::Imprimir() {
    if (CdsEstab()->IsEmpty()) return;
    ValidarDado();
    // Off at the run's end: the report object outlives this instance.
    auto pagina = LigarNoEscopo(Rep()->AfterPage, &TfrDarmSingleProfessional::DoAfterPage);
    FParams = std::make_unique<TMapParam>();
    // The map's pointers are null until this call, so it must come before pImprimirIndividual is
    // read below.
    ParamMapper().MapearParams(GetParams(), FParams.get());
    const bool individual = FParams->pImprimirIndividual->GetAsInteger() == 1;
    TnUtilISSQN& issqn = Nutilissqn_u::ControleISSQN();
    PercorrerEstabelecimentos(TnPercurso{
        [&] {
            // The option object is shared and keeps its last setting, so company and establishment
            // are set before the band prints.
            issqn.SetCodigoEmpresa(CodigoEmpresa());
            issqn.SetCodigoEstab(CodigoEstab());
            RepPrintSection(kBandaDarm);
        },
        [&](bool ultima) {
            // No page end is asked for after the last company: with two companies and
            // pImprimirIndividual at 1, this line ends one page, between them.
            if (!ultima && individual && !Rep()->SuppressPageEnd) RepEndOfPage(true);
        }});
}
