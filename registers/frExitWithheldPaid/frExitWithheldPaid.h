#pragma once
// The taxes customers withheld on exits, received and pending: per
// establishment of the run and per tax asked (IRRF, IRPJ, INSS, ISSQN, PIS,
// COFINS, CSLL), the exit postings with the tax withheld, what was received
// of it and the balance, each followed by its receipts with the running
// balance; a total per tax and one for the establishment's period. The
// received mode lists the postings with receipts in the period, the pending
// mode those expected in the period that still hold a balance. One walk per
// establishment and tax, over the report's own query.
#include <memory>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnListagem.h"
#include "Variant.h"

// A posting of the walk, bound by name to the postings' columns.
class TLctoMapper : public TnMapa {
public:
    TField *CODIGOEMPRESA = nullptr, *CHAVELCTOFISSAI = nullptr, *CODIGOPESSOA = nullptr, *DATALCTOFIS = nullptr,
           *NUMERONF = nullptr, *ESPECIENF = nullptr, *SERIENF = nullptr, *SUBSERIENF = nullptr,
           *VALORCONTABIL = nullptr, *VALORIMPOSTO = nullptr, *PREVISAOIMPOSTO = nullptr, *NOMEPESSOA = nullptr,
           *BASECALCULO = nullptr, *VALOR = nullptr;
    std::vector<TCampo> Campos() override;
};

// A receipt of a posting's withheld tax.
class TPgtoMapper : public TnMapa {
public:
    TField *CODIGOEMPRESA = nullptr, *CHAVELCTOFISSAI = nullptr, *TIPOIMPOSTO = nullptr, *SEQ = nullptr,
           *DATAPAGAMENTO = nullptr, *BASECALCULO = nullptr, *VALOR = nullptr;
    std::vector<TCampo> Campos() override;
};

class TfrExitWithheldPaid : public TnListagem {
public:
    explicit TfrExitWithheldPaid(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.19.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

    void DoAfterSection(rtl::TObject* Sender, int Section);

protected:
    void Iniciar() override;
    bool UmaPassagemPorLinha() const override { return true; }
    // A company starts a page of its own, numbered from 1, before its first tax.
    bool PaginaPorEmpresa() const override { return true; }
    bool NumeracaoPorEmpresa() const override { return true; }
    void AntesDasPassagens() override;
    // One walk for each tax asked.
    bool MaisUmaPassagem(int feitas) override;
    void DepoisDasPassagens() override;
    void DefinirTotaisDoCursor(TnTotalizador& totais, TnClientDataSet& cursor) override;
    void IniciarPassagem() override;
    TnClientDataSet* Linhas() override;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void AntesDaPrimeiraLinha() override;
    void ImprimirLinha() override;
    void FimDaPassagem() override;
    void Liberar() override;

private:
    void LerParametros();
    void MoverEtiquetas();
    bool Recebidos() const { return FTipoSituacao == 1; }
    std::string MontarSqlLancamentos(rtl::TVariantArray& valores) const;
    std::string MontarSqlRecebimentos(rtl::TVariantArray& valores) const;
    bool LerControleIssqn() const;
    void LimparLinha();
    void ImprimirRecebimento(double saldo);
    void ImprimirCabecalhoEstab();
    void ImprimirLinhaTotal(const std::string& legenda, const TnTotalizador& totais, int nivel);
    // The establishment whose walks are printing is not the last one finished.
    bool EstabNovo() const;

    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    std::string FCodigoPessoa;
    std::vector<int> FTipoImposto;
    int FTipoSituacao = 1, FOrdenar = 1;
    bool FImpressaoIndividual = true, FQuebrarPagPorImposto = false, FImpCabecalhoEstab = false;
    std::string FOldCodEmpresa, FOldCodEstab;
    int FCodigoEmpresa = 0, FCodigoEstab = 0;
    bool FControla = false;
    int FImposto = 0;
    // A posting line printed in the establishment's walks.
    bool FImpresso = false;
    bool FComLinhas = false;
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    TnClientDataSet* cdsPgto = nullptr;
    TLctoMapper* FLcto = nullptr;
    TPgtoMapper* FPgto = nullptr;
    int FColImposto = -1, FColRecebido = -1, FColSaldo = -1;
};
