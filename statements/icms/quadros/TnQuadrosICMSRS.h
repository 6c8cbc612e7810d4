#pragma once
// The RS quadros that the RS statements and the closing map both print: of
// the normal regime (provider TnFisDPGerarICMSRS) the quadros of sequence,
// description and value (the map quadros B and C) and annex X, the ICMS paid
// with the accumulated balance due; of the Simples (provider
// TnFisDPGerarICMSRSSimples) the ICMS to pay by due date.
#include <string>

#include "TnQuadroEstadual.h"

class TnQuadrosICMSRS {
public:
    // The provider's components: "cdsQuadro" and the quadro's letter, and annex X.
    static std::string Componente(const std::string& quadro) { return "cdsQuadro" + quadro; }
    static constexpr const char* kAnexoX = "cdsAnexoX";

    // A quadro's row; Seq null a heading.
    using TQuadro = TnLinhaQuadro;
    // Annex X.
    struct TAnexoX {
        explicit TAnexoX(TnClientDataSet* ds);
        TField *DataInicial, *DataFinal, *DataVencimento, *ICMSProprio, *ICMSSubTribut, *InscrEstad;
    };

    explicit TnQuadrosICMSRS(TnImpressorBlocos& blocos) : FBlocos(blocos) {}

    // A quadro of the normal regime, its dataset the provider's Componente.
    void ImprimirQuadro(TnClientDataSet* ds, TnFormaQuadro<TQuadro> f) const {
        ImprimirQuadroEstadual(FBlocos, ds, std::move(f));
    }
    void ImprimirAnexoX(TnClientDataSet* ds, TnFormaQuadro<TAnexoX> f) const {
        ImprimirQuadroEstadual(FBlocos, ds, std::move(f));
    }
    // The state form shows no line without a positive value.
    static bool Zerada(const TQuadro& r) { return !(r.Valor->AsFloat() > 0); }

private:
    TnImpressorBlocos& FBlocos;
};

// The Simples' ICMS to pay ("cdsICMS"), one row a due date.
class TnQuadrosICMSRSSimples {
public:
    struct TICMS {
        explicit TICMS(TnClientDataSet* ds);
        TField *Ordem, *DataVencimento, *ValorProprio, *ValorST;
    };
    static constexpr const char* kICMS = "cdsICMS";

    TnQuadrosICMSRSSimples(TnImpressorBlocos& blocos, TnClientDataSet* icms) : FBlocos(blocos), FICMS(icms) {}
    void ImprimirICMS(TnFormaQuadro<TICMS> f) const { ImprimirQuadroEstadual(FBlocos, FICMS, std::move(f)); }

private:
    TnImpressorBlocos& FBlocos;
    TnClientDataSet* FICMS;
};
