#pragma once
// The taxes each CFOP of an establishment gives under one regime: which tax
// and variation, to which fiscal operation, with which rule of the base
// (and, where the regime has them, of the revenue and the kind of line),
// grouped by CFOP, by tax or by operation. The regime is the layout's: told
// by the layout variables it shows (RTipo, RSSimples, RLalur,
// RContribPatronal, RSimples; none of them is the presumed profit).
#include "TnListagemCfop.h"

// A row of the regime's query; a column the query lacks stays unbound.
class TMapImposto : public TnMapa {
public:
    TField* CODIGOCFOP = nullptr;
    TField* DESCRCFOP = nullptr;
    TField* CODIGOOPERACAOFIS = nullptr;
    TField* DESCROPERACAOFIS = nullptr;
    TField* REGRABASECALCULO = nullptr;
    TField* REGRARECEITA = nullptr;
    TField* DESCRIMPOSTO = nullptr;
    TField* CODIGOIMPOSTO = nullptr;
    TField* TIPO = nullptr;
    TField* VARIACAOIMPOSTO = nullptr;
    TField* OPERACAO = nullptr;
    std::vector<TCampo> Campos() override;
};

class TfrCfopTaxes : public TnListagemCfop {
public:
    using TnListagemCfop::TnListagemCfop;
    std::string Versao() override { return "[versao: 1.1.27.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void IniciarListagem() override;
    std::string Consulta(rtl::TVariantArray& valores) override;
    int BandaColunas() const override { return FBandaDados == kBandaDados ? 8 : 12; }
    void OpcoesCabecalho(TnOpcoesCabecalho& opcoes) const override;
    rtl::Variant ChaveDoGrupo() const override;
    std::string TextoDoGrupo() const override;
    std::string Indice() const override;
    bool Agrupa() const override { return FQuebra >= 1 && FQuebra <= 3; }
    void AntesDaPrimeiraLinha() override { FLinha = LinhasDaPassagem()->PegarMapa<TMapImposto>(); }
    void ImprimirLinha() override;

private:
    // In the order the layout's variables are asked for.
    enum class TRegime { LucroReal, SuperSimples, Lalur, ContribPatronal, Simples, LucroPresumido };
    static constexpr int kBandaDados = 10, kBandaDadosSimples = 13;

    TRegime RegimeDoLeiaute() const;
    std::string Cfop() const;
    std::string Imposto() const;
    std::string Operacao() const;
    // The kind of line of the regime (none for the Simples and the presumed
    // profit): its variables written.
    void EscreverTipo();

    TRegime FRegime = TRegime::LucroPresumido;
    int FQuebra = 1;
    int FBandaDados = kBandaDados;
    const TMapImposto* FLinha = nullptr;
};
