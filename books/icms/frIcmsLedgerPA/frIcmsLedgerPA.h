#pragma once
// The ICMS assessment book of PA: the movement of the DIEF's quadro 11 row
// by row, the assessment of its quadros 18 to 20 completed with the
// company's manual operations, and its Anexo III.
#include "TnLivroApuracaoICMS5.h"

class TfrIcmsLedgerPA : public TnLivroApuracaoICMS5 {
public:
    explicit TfrIcmsLedgerPA(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    bool QuebraAposSemMovimento() const override { return false; }
    using TnLivroApuracaoICMS5::ImprimirLinhaQuadro;

    void InicioPassada() override;
    void GetDMs() override;
    void ImprimirEntradasSaidas5() override;
    void ImprimirApuracaoEstado() override;

private:
    // _ATipo: 1 entries, 2 exits.
    void ImprimirSemMovimento(int _ATipo);
    // AOrigem: 'E' entries, 'S' exits.
    void ImprimirQuadro11(TnClientDataSet* _Acds, char AOrigem);
    void ImprimirLinhaTotal(const std::string& texto, const TRecTotalICMS& t, bool linhaAntes);
    void CarregarOutrasOperacoes();
    void ImprimirQuadroApuracao(TnClientDataSet* _Acds, const std::string& ATitulo);
    void ImprimirLinhaQuadro(const std::string& _ATexto);
    void ImprimirAnexoIII(TnClientDataSet* _Acds);

    TnClientDataSet* cdsQuadro11Ent = nullptr;  // the provider's
    TnClientDataSet* cdsQuadro11Sai = nullptr;
    TnClientDataSet* cdsQuadro18 = nullptr;
    TnClientDataSet* cdsQuadro19 = nullptr;
    TnClientDataSet* cdsQuadro20 = nullptr;
    TnClientDataSet* cdsAnexo3 = nullptr;
    bool FQuebra = false;
    bool FImprimirSemMov = false;
};
