#include "TnFisDPListarLctoFisTotal.h"
struct TnFisDPListarLctoFisTotal::TDados {};
TnFisDPListarLctoFisTotal::TnFisDPListarLctoFisTotal(rtl::TComponent* o) : TnDMPowerParam(o) {}
TnFisDPListarLctoFisTotal::~TnFisDPListarLctoFisTotal() = default;
void TnFisDPListarLctoFisTotal::Preparar() {}
void TnFisDPListarLctoFisTotal::Executar() {}
void TnFisDPListarLctoFisTotal::AtualizarIndice(TnClientDataSet* t, const std::string& c) { t->SetIndexFieldNames(c); }
void TnFisDPListarLctoFisTotal::DefinirUsarSQLite(bool) {}
bool TnFisDPListarLctoFisTotal::UsarSQLite() { return false; }
