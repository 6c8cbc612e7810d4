#pragma once
// The federal taxes withheld on the entries (IRRF, PIS, COFINS, CSLL, IRPJ)
// of each establishment of the run, in four models: those no debit took yet
// (0) and those assessed (1), by tax code and variation, from the host's
// withheld-tax listing; those assessed, by the DARF that took them (2),
// from the debit links; one summary line per establishment and tax code (3).
// One walk per establishment (model 2: one per tax asked).
#include <memory>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnListagemFiliais.h"

class TfrWithheldTaxAssessed : public TnListagemFiliais {
public:
    explicit TfrWithheldTaxAssessed(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.24.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void Iniciar() override;
    bool UmaPassagemPorLinha() const override { return true; }
    void AntesDasPassagens() override;
    bool MaisUmaPassagem(int feitas) override;
    void IniciarPassagem() override;
    TnClientDataSet* Linhas() override;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void AntesDaPrimeiraLinha() override;
    void ImprimirLinha() override;
    void FimDaPassagem() override;
    void CabecalhoDaPagina(rtl::TObject* Sender) override;

private:
    // A tax of pImposto: its number, type, name, group and columns.
    struct TImposto;
    static const TImposto* Imposto(int numero);
    void LerParametros();
    void MostrarModelo();
    void CarregarImpostos();
    std::string DescricaoImposto(TnClientDataSet& ds) const;
    void LinhaEmBranco();
    // A total line (band 11): the document value and base only while the
    // IRRF's DARFs are listed.
    void ImprimirTotalGrupo(int nivel, const std::string& legenda);
    void ImprimirTotalGeral(const std::string& legenda);
    void MostrarTotal(const std::string& legenda, double contabil, double base, double valor);
    void ImprimirResumo(double valor);
    TnClientDataSet* CarregarDARF();
    TnClientDataSet& Pessoas();

    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    int FModelo = 0, FLctoFisRetido = 0, FOrdenar = 0, FImposto = 0;
    int FCodigoEmpresa = 0, FCodigoEstab = 0;
    std::vector<int> FTipoImposto;
    std::string FCodigoPessoa;
    // The provider of models 0, 1 and 3; its tables are re-read after every run.
    std::unique_ptr<TnDMPowerParam> FProvedor;
    TnClientDataSet *cdsDados = nullptr, *curPessoa = nullptr, *curImposto = nullptr;
    // The walk's rows: whether the establishment's table (before the
    // withheld amounts that add up to nothing go) held any.
    bool FTemDados = false;
    int FPassagem = 0, FGruposImpressos = 0;
    // The establishment's name and registration, shown on its first summary line.
    std::string FNomeResumo, FInscricaoResumo;
    int FColContabil = -1, FColBase = -1, FColValor = -1;
};
