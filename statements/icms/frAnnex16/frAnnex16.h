#pragma once
// The annex XVI of RS, month by month and establishment by establishment:
// the services of water, transport, electric energy and communication and
// the sales made outside the establishment, by document with the
// municipality of origin, grouped by kind with totals; then the operations
// under a special regime.
#include <memory>
#include <string>

#include "TnClientDataSet.h"
#include "TnDemonstrativoPeriodos.h"

class TfrAnnex16 : public TnDemonstrativoPeriodos {
public:
    explicit TfrAnnex16(TnrwReport* _ARep) : TnDemonstrativoPeriodos(_ARep) {
        Passada().Possuir(cdsDadosImp);
        Passada().Possuir(cdsRegimeEspecial);
    }
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

protected:
    void LerParametros() override;
    bool ComColunas() const override { return true; }
    // The services' column headers, or the special regime's.
    int ColunasDaPagina() const override { return FCabecalhoPagina == 0 ? 8 : 11; }
    void ImprimirPeriodo() override;

private:
    void LimparParametros();
    void CarregarServicos();
    void CarregarVendasForaEstabelecimento();
    void CarregarRegimeEspecial();
    void ImprimirServicos();
    void ImprimirRegimeEspecial();
    // A row of the print dataset.
    void Acrescentar(const std::string& data, const std::string& uf, double nota, int codigoMunic,
                     const std::string& nomeMunic, int natureza, double valor, int movimento);

    int FOrdem = 0, FTipoQuebra = 0, FTipoServico = 0, FCabecalhoPagina = 0;
    bool FListarRegimeEspecial = false, FListarVendas = false;
    std::string FOrdemField;
    TnClientDataSetPtr cdsRegimeEspecial;
    std::unique_ptr<TnClientDataSet> cdsDadosImp;
};
