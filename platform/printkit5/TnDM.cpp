/*
 * Passes progress captions, counts and visibility on to the report object, keeping the latest of
 * each so that it can be read back.
 */
#include "TnDM.h"

#include "TnrwReport.h"

void TnFraProgresso::IncProgressoTotal(const std::string& caption, int n) {
    FCaption = caption;
    FCountTotal += n;
    FRep.MostrarEtapa(caption, n, FCountTotal);
}

TnDM::TnDM(TnrwReport& rep) : FRep(rep), FProgresso(std::make_unique<TnFraProgresso>(rep)) { SetName("DMPower"); }

TnDM::~TnDM() = default;

void TnDM::SetProgressoVisivel(int v) {
    FVisivel = v;
    FRep.MostrarProgressoModulo(v);
}
