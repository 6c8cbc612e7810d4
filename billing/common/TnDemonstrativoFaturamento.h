#pragma once
// TnDemonstrativoFaturamento: the monthly revenue statements of each company
// of the run (the revenue of one kind, the purchases, their split by payment
// form or indexed by a currency): the parameters' checks, one walk a company
// over a table of the months of the range, one line a month from the
// layout's columns and the TOTAL of the printed columns, then the
// signatures. A statement gives the month table's figure columns, how a
// month is filled, its layout and how it signs; the EFD documents that carry
// a revenue-form text are read here for all of them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnListagem.h"
#include "Variant.h"

class TnDemonstrativoFaturamento : public TnListagem {
public:
    explicit TnDemonstrativoFaturamento(TnrwReport* rep);
    // The month's name in capitals ("" for a number that is no month).
    static std::string DescricaoMes(int mes);
    void DoAfterSection(rtl::TObject* Sender, int Section);

protected:
    // A value column of the layout: the variable of its value (and of its
    // caption, where the statement writes one), the row's figure, its text
    // (the mask by default), the TOTAL's text of the summed figures.
    struct TColuna {
        std::string Variavel, VariavelLegenda, Legenda;
        std::function<double(const TnClientDataSet&)> Valor;
        std::string Mascara = "#,##0.00";
        std::function<std::string(double)> Texto = {};
        std::function<std::string(const std::vector<double>&)> TextoTotal = {};
    };
    struct TLayout {
        std::string Titulo;
        std::vector<TColuna> Colunas;
    };

    // ---- What a statement gives.
    // Its own parameters, after the common ones are read and checked.
    virtual void IniciarDemonstrativo() {}
    // The month table's figure columns (after Data, the month's first day).
    virtual std::vector<TFieldDef> CamposDoMes() const = 0;
    // The month's figures into its row (every figure null at first).
    virtual void CarregarMes(std::vector<rtl::Variant>& linha) = 0;
    // The layout of the company's lines (nullptr: none printed); its
    // labels set (visibility, positions).
    virtual const TLayout* Layout() = 0;
    // The company's signatures, after its TOTAL.
    virtual void ImprimirAssinaturas() = 0;

    // ---- Steps.
    // The month's rows of the EFD documents whose revenue form names one of
    // the codes (and, with the totals by CFOP, those of TOTALCFOP): start,
    // end, operation code, sum.
    TnClientDataSetPtr LerFontes(const std::vector<int>& codigos, bool totalCfop) const;
    // R1 to R8 emptied.
    void LimparParams();
    // The signature message of the company, as a message of the run.
    void MensagemAssinatura(const std::string& texto);
    static double Numero(const rtl::Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }

    rtl::TDateTime FDataInicial = 0, FDataFinal = 0, FPeriodoIni = 0, FPeriodoFin = 0;
    int FModelo = 1, FTipoFaturamento = 0, FCodigoEmpresa = 0;
    bool FIncluirLogo = false, FAssContador = false, FAssSocio = false;
    std::string FCodigoCont, FNomeEmpresa;

    // ---- TnListagem
    void Iniciar() final;
    bool UmaPassagemPorLinha() const final { return true; }
    bool UmaPassagemPorEmpresa() const final { return true; }
    void IniciarPassagem() final;
    TnClientDataSet* Linhas() final;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) final;
    void ImprimirLinha() final;
    void FimDaPassagem() final;
    void Liberar() override;

private:
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    TnClientDataSetPtr cdsDados;
    const TLayout* FLayout = nullptr;
    std::vector<int> FColunasTotal;
};
