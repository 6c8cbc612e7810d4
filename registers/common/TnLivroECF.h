#pragma once
// The ECF exits book (book type 7, "Resumo de Cupons Fiscais") on the book
// protocol: for each establishment with readings in the range, under a
// heading with its registrations, every reading of its fiscal printers with
// its counters and values and its ICMS and ISS lines by rate, the totals of
// each printer, then the book's observations. This is the graphic model's
// run; the text model changes it through the hooks below.
#include <functional>
#include <memory>
#include <string>

#include "Nrwutilapp.h"
#include "TnDMPowerParam.h"
#include "TnLeiturasECF.h"
#include "TnLivro.h"

class TnTotalizador;

class TnLivroECF : public TnLivro {
public:
    explicit TnLivroECF(TnrwReport* _ARep);
    ~TnLivroECF() override;

    std::string Versao() override { return "[versao: 1.1.31.0]"; }

protected:
    // ---- the text model's differences (the graphic model's by default) ----
    // Month by month, each month from the Z readings when it has any, else
    // from the ECF exits, with a total at each change of printer and at the
    // month's end (false: one walk of the establishment from the table its
    // digital bookkeeping option chooses, and one total after it).
    virtual bool PorSubperiodo() const { return true; }
    // The page ends where band 18 no longer fits, after band 14 (false: the
    // writer ends the pages).
    virtual bool TestaQuebra() const { return true; }
    // The zero values a reading's lines leave empty.
    virtual TnLinhasAliquota::TnZeros Zeros() const { return {}; }
    // The caption of a total, after the last reading of the printer.
    virtual std::string LegendaTotal(const std::string& impressora, const std::string& data) const;
    // The reading's count of operation restarts as printed.
    virtual std::string ContadorReinicio(const std::string& contador) const;
    // After the establishment's readings and their totals, before the
    // observations (band 14 after the cursor's last establishment).
    virtual void DepoisLeituras();
    // The book control's observations, a row each (column Texto): wrapped to
    // their label, a blank line after each, band 14 after the last.
    virtual void ImprimirObservacoes(TnClientDataSet* obs);

    // When band 18 no longer fits: band 14 and the page ends.
    void VerificarQuebraPagina();
    // oStep_1: 1 names the totals by the date of their last reading.
    int Ordem() const { return FOrdem; }

    int ModeloFixo() const override { return 1; }

private:
    rtl::TDateTime LerData(const std::string& nome, bool) const final { return ParamDataExigida(nome); }
    void NomesDoLivro(TnrwNomesUsados& n) const final;
    void LerParametros() final;
    void InicioPassada() final;
    std::vector<TnPeriodoLivro> Periodos() final { return {{DataInicial(), DataFinal()}}; }
    void AntesEstabelecimento() final;
    void PrepararPeriodo() final;
    void ImprimirPeriodo() final;
    void ImprimirCabecalhoColunas() final { RepPrintSection(8); }
    bool PeriodoComConteudo() const final { return FTemLeituras; }
    bool AvisaNumeracao() const final { return FTemLeituras; }
    bool LegendaEmBrancoDestacada() const final { return false; }
    bool ProgressoPorEstabelecimento() const final { return false; }
    bool ConteudoReaproveitado() const final { return true; }
    int EstadoDoConteudo() const final { return FTemLeituras ? 1 : 0; }
    void RestaurarEstadoDoConteudo(int estado) final { FTemLeituras = estado != 0; }

    // The readings of the dataset, each with its lines, and their totals.
    void ImprimirLeituras(TnClientDataSet* leituras, TnOrigemLeitura origem, const std::function<void()>& aposLeitura);
    void ImprimirLeitura(TnClientDataSet* leituras, TnOrigemLeitura origem);
    void ImprimirTotal(TnTotalizador& totais, int nivel);
    void Progresso(int feitos, int total);

    int FOrdem = 0;
    TnTipoInscrFederal FTipoInscr = tifCPF;
    bool FTemLeituras = false;
    // The establishment's readings by origin (ECF, Z).
    TnClientDataSetPtr FLeituras[2];
    TnLinhasAliquota FLinhas;
    // The printer and date of the last reading printed.
    std::string FUltimaImpressora, FUltimaData;
    std::unique_ptr<TnDMPowerParam> FDMObs;
};
