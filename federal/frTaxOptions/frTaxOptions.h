#pragma once
// The tax options of one option kind (pTipoImposto) of the companies of the
// run: the ICMS, ISSQN or IPI options of each establishment, or one of the
// company's federal options, a line an option row under a header line of
// the establishment or company. One walk a row of the main cursor, over the
// company's option rows as the host's options repository gives them.
#include <memory>
#include <string>

#include "TnClientDataSet.h"
#include "TnFisRepositorioImpOptante.h"
#include "TnListagem.h"

class TfrTaxOptions : public TnListagem {
public:
    explicit TfrTaxOptions(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.28.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void Iniciar() override;
    bool UmaPassagemPorLinha() const override { return true; }
    void IniciarPassagem() override;
    TnClientDataSet* Linhas() override;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override;

private:
    bool PorEstabelecimento() const;
    // The option rows of the kind for the company; false for a kind the
    // report does not list.
    bool CarregarOpcoes();
    void CarregarCurEstab();
    void CriarCurImposto();
    void CriarCurMunicipio();

    void ImprimirCabecalhoEstab();
    void ImprimirEmpresaInscricao();
    void ImprimirTexto(const std::string& texto);
    std::string GetMunicipio(const std::string& estado, int codigo);
    std::string GetDescricaoICMSPE(int estab);

    // The option line.
    void ImprimeDescricoes();
    void LimparParametros();
    std::string GetDescrImposto(const std::string& codigo, const std::string& variacao);
    std::string GetEnquadramento(int v1, int v2);

    TnClientDataSetPtr curEstab;
    TnClientDataSetPtr curMunicipio;
    TnClientDataSetPtr curImposto;
    TnClientDataSetPtr curOpcaoImposto;
    std::unique_ptr<TMapEstab> FMapEstab;
    TMapOpcaoImpostoPtr FMapOpcaoImposto;

    // The parameters, read once for the run: the option line writes layout
    // variables of the names of two of them.
    int FTipoImposto = 0;
    int FModelo = 1;
    rtl::TDateTime FDataBase = 0;
    std::string FEstado;
    int FFormaTributacao = 0;
    int FIncidenciaTributaria = 0;

    int FCodigoEmpresa = 0;
    bool FCarregou = false;
    TField* fldDescrImposto = nullptr;
    TField* fldCodigoEmpresa = nullptr;
    TField* fldNomeEmpresa = nullptr;
    TField* fldInscrFederal = nullptr;
    TField* fldTipoInscr = nullptr;
    TField* fldNomeMunic = nullptr;
};
