#pragma once
// The simplified ICMS book of RS for small companies (book type 8): per
// period under a Simples regime of RS, the register of entries and the
// register of exits printed in place on the book's own sheets, then, when
// asked, the RS Simples quadros; its own numbering, terms and breaks.
#include <memory>
#include <string>

#include "IcmsRS.h"
#include "TnDMPowerParam.h"
#include "TnLivro.h"

class TfrIcmsLedgerRSSimplified : public TnLivro {
public:
    explicit TfrIcmsLedgerRSSimplified(TnrwReport* _ARep);
    ~TfrIcmsLedgerRSSimplified() override;

    std::string Versao() override { return "[versao: 1.1.40.9]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* Item) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    bool GravarMesesInteiros() const override { return true; }
    bool QuebraComPaginasEncerradas() const override { return true; }
    bool EncerramentoNaUltimaFolha() const override { return true; }
    bool TermoDaFaixaPedida() const override { return true; }
    void LerParametros() override;
    void ValidarParametros() override;
    void InicioPassada() override;
    std::vector<TnPeriodoLivro> Periodos() override;
    void DepoisEstabelecimento() override;
    void PrepararPeriodo() override;
    void ImprimirPeriodo() override;
    bool CandidatoQuebraMes(rtl::TDateTime) const override { return true; }
    bool RenumeraEncerramento(int totalPaginas, bool todasPaginas) const override;
    TnPeriodoLivro LimitarPeriodo(const TnPeriodoLivro& p) const override;
    void LiberarModulos() override;
    void FimPassada() override;

private:
    // The register's parameters for the current period; origem "A" the
    // entries, "B" the exits.
    void ConfigurarParametroLivro(TnDMReport* modulo, const std::string& origem);
    void ListarApuracao();

    bool FImprimirApuracaoICMS = false;
    std::string FTitulo;
    std::string FEstado;
    std::unique_ptr<TnDMReport> FDMRepEntrada;
    std::unique_ptr<TnDMReport> FDMRepSaida;
    std::unique_ptr<TnDMPowerParam> FDMICMSRSSimples;
    TnOpcaoICMSEstado FOpcao;
    TnQuadrosSimplesRS FQuadros;
    rtl::TDateTime FUltimoFinal = 0;  // the end of the establishment's last assessed period
};
