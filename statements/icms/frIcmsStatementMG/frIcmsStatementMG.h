#pragma once
// The monthly ICMS statement of MG: for each establishment the entries
// (Quadro IV) and exits (Quadro V) by operation code in three groups each,
// the information quadros of the assessment and the state debits, as the MG
// provider computes them.
#include <string>
#include <vector>

#include "TnDeclaracaoICMS.h"

class TfrIcmsStatementMG : public TnDeclaracaoICMS {
public:
    using TnDeclaracaoICMS::TnDeclaracaoICMS;
    std::string Versao() override { return "[versao: 1.1.96.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSMG"; }
    void PegarDataSets() override;
    void ImprimirBlocos() override;

private:
    struct TGrupo {
        int codigo;
        const char* legenda;
    };
    struct TQuadro {
        TnClientDataSet* ds;
        std::vector<int> pares;
        bool entradas;
        const char* titulo;
        int colunas, linha;
        TGrupo grupos[3];
    };
    void Espaco() { Blocos().ImprimirSeCouber(16); }
    void Titulo(const std::string& texto) { Blocos().ImprimirTitulo(20, "pTexto", texto); }
    void Operacoes(const TQuadro& q);
    void Passada(const TQuadro& q, const TGrupo& g, bool total);
    void Informacoes(TnClientDataSet* ds, const std::string& titulo);
    void DebitosEstaduais();
    void LigarCampos(TnClientDataSet* ds, bool entradas);

    TnClientDataSet *cdsEntrada = nullptr, *cdsSaida = nullptr;
    TField *fldCodOperFis = nullptr, *fldCodOperFisTotal = nullptr, *fldSeq = nullptr, *fldDescrOperacaoFis = nullptr,
           *fldValorContabil = nullptr, *fldBaseCalculo = nullptr, *fldValorImposto = nullptr,
           *fldValorImpostoSemAprov = nullptr, *fldValorIsentas = nullptr, *fldValorNaoTributada = nullptr,
           *fldValorParcReduzida = nullptr, *fldValorSubsTrib = nullptr, *fldValorDiferida = nullptr,
           *fldValorSuspensa = nullptr, *fldValorOutras = nullptr;
    TnClientDataSet *cdsOutroCredDeb = nullptr, *cdsSubTribut = nullptr, *cdsApuracao = nullptr, *cdsObrigacoes = nullptr,
                    *cdsICMSRecolher = nullptr, *cdsInfoCompl = nullptr, *cdsInfoEconom = nullptr,
                    *cdsInfoSimplesNacional = nullptr;
};
