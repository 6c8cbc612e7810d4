/*
 * Connects the three RJ lists to their datasets and resolves each row's description and value
 * columns under either source's names, so one row type serves both.
 */
#include "TnQuadrosICMSRJ.h"

void TnQuadrosICMSRJ::Buscar(TDados& d, const std::function<void(const char*, TnClientDataSet*&)>& buscar) {
    buscar("cdsOperacoesProprias", d.OperacoesProprias);
    buscar("cdsOperacoesST", d.OperacoesST);
    buscar("cdsApuracaoSaldos", d.ApuracaoSaldos);
}

namespace {

// The first name wins when the dataset has both columns; the second is asked for only when
// FindField returns null.
TField* Campo(TnClientDataSet* ds, const char* proprio, const char* total) {
    TField* f = ds->FindField(proprio);
    return f ? f : ds->FieldByName(total);
}

}  // namespace

TnQuadrosICMSRJ::TOperacao::TOperacao(TnClientDataSet* ds)
    : Descricao(Campo(ds, "Descricao", "DescrOperacaoFis")), Valor(Campo(ds, "Valor", "ValorTotal")) {}

TnClientDataSet* TnQuadrosICMSRJ::Dados(TQuadro q) const {
    switch (q) {
        case TQuadro::OperacoesProprias: return FDados.OperacoesProprias;
        case TQuadro::OperacoesST: return FDados.OperacoesST;
        case TQuadro::ApuracaoSaldos: break;
    }
    return FDados.ApuracaoSaldos;
}
