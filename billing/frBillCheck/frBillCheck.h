#pragma once
// The check of trade bills, payable (side "Ent") or receivable ("Sai"), open
// at the final date: analytic (each bill with its instalments and their
// payments), synthetic (one line a bill, by establishment) or
// super-synthetic (one line a person). The bills are the main cursor's,
// their instalments and payments the report's own query; a payment after
// the final date counts as not made.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "DateUtils.h"
#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnLadoDuplicata.h"
#include "TnListagem.h"

class TfrBillCheck : public TnListagem {
public:
    explicit TfrBillCheck(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.3.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DepoisConfigurar(rtl::TWinControl* _AParent) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

    void DoAfterSection(rtl::TObject* Sender, int Section);

    // The bill list as typed, made to match the stored numbers.
    std::string CarregarFiltroDuplicata() const;
    // The kind, number and series of the exit posting of a bill.
    std::string PegarDadosNota(const std::string& empresa, const std::string& chave);

protected:
    void ConferirAntesDoCursor() override;
    void Iniciar() override;
    TnClientDataSet* Linhas() override;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override;
    void Liberar() override;

private:
    // A bill: company, establishment, person, key.
    using TChave = std::tuple<int, int, int, long long>;
    struct TPagamento {
        rtl::TDateTime Data = 0;
        double Pago = 0, Desconto = 0;
    };
    struct TParcela {
        int Numero = 0;
        rtl::TDateTime Vencimento = 0;
        double Valor = 0;
        std::vector<TPagamento> Pagamentos;  // those up to the final date; none: open
        double Baixado() const;
    };
    struct TDuplicata {
        TChave Chave;
        std::string Numero, NomePessoa;
        std::vector<TParcela> Parcelas;
        double Valor = 0, Pago = 0, Desconto = 0;
        double Saldo() const { return Valor - Pago - Desconto; }
    };

    // The instalments and payments of the bills, read once for the three
    // models, folded into their bills; the bills with nothing open at the
    // final date go unless those are asked.
    void PegarParcela();
    std::string MontarConsulta(rtl::TVariantArray& valores) const;
    TChave ChaveDoCursor() const;
    const TDuplicata* DuplicataDoCursor() const;

    void ImprimirAnalitico(const TDuplicata& d);
    void ImprimirSintetico(const TDuplicata& d);
    void ImprimirSuperSintetico();
    void ImprimirTotalAnalitico();
    void ImprimirTotalPeriodo();
    void ImprimirPessoa();
    void Valores(const std::vector<const char*>& variaveis, const std::vector<double>& valores);
    // The document of the cursor's bill, or nothing (entries, or no posting).
    std::string DocumentoDoCursor();
    std::string NumeroDoCursor() const;
    std::string LegendaPeriodo() const;

    int FModelo = 1;
    int FOrdenar = 0;
    std::string FTipo;
    std::optional<TnLadoDuplicata> FLado;
    bool FFilialUnica = false;
    bool FListarSaldoZero = false;
    rtl::TDateTime FDataFinal = 0;

    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    TnClientDataSetPtr curNota, curPessoas;
    std::map<TChave, TDuplicata> FDuplicatas;
    int FValor = -1, FPago = -1, FDesconto = -1, FSaldo = -1;
    // The synthetic model: no establishment of the company printed yet.
    bool FPrimeiroEstab = true;
};
