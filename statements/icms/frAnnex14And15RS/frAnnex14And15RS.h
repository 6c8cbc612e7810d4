#pragma once
// The annexes XIV and XV of RS, establishment by establishment and sub-period
// by sub-period: the entries that carry an annex XIV (other credits) or XV
// (other debits) record, one line an entry with its supplier, with a total a
// supplier when ordered by name and a total an annex.
#include <string>

#include "TnClientDataSet.h"
#include "TnDemonstrativoPeriodos.h"

class TfrAnnex14And15RS : public TnDemonstrativoPeriodos {
public:
    explicit TfrAnnex14And15RS(TnrwReport* _ARep) : TnDemonstrativoPeriodos(_ARep) { Passada().Possuir(curAnexos); }
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

protected:
    void LerParametros() override;
    int TipoPeriodo() const override { return FTotalizacao; }
    bool ComColunas() const override { return true; }
    int ColunasDaPagina() const override { return 8; }
    void AntesEstabelecimento() override;
    void ImprimirPeriodo() override;
    // The filter comes off; the sub-period's print has ended its page.
    void DepoisPeriodo() override;

private:
    void CarregarAnexos();
    void SetarFields();
    void SetTituloAnexo(int n);
    void LimparParametros();
    void IniciarParametros();
    void ImprimirLinhas();
    // The total line of a closing annex or supplier (fornecedor), named so.
    void ImprimirTotais(const std::string& rotulo, double total, bool fornecedor);

    TField *fld_Data = nullptr, *fld_NotaFiscal = nullptr, *fld_Nome = nullptr, *fld_Cnpj = nullptr,
           *fld_InscEstadual = nullptr, *fld_SiglaEstado = nullptr, *fld_ValorContabil = nullptr,
           *fld_DifAliquota = nullptr, *fld_TipoAnexo = nullptr, *fld_CodigoPessoa = nullptr;
    int FTotalizacao = 3, FTipoAnexo = 0, FOrdem = 0, FTipoQuebra = 0;
    // The annex condition of the sub-periods' filter.
    std::string FCondicaoAnexo;
    TnClientDataSetPtr curAnexos;
};
