#pragma once
// The revenue of the real-estate developments taxed under the special
// regime (RET): a line a row of the main cursor, which the host fills from
// the definition's query (received and financial revenue, their base, the
// rate and the unified tax), with a total after each group of the grouping
// field the run chooses (pAgrupar; one total for all lines without one) and
// the grand total. The report orders the rows (pAgrupar, pOrdenar), prints
// and sums; it runs no query of its own.
#include <memory>
#include <string>
#include <vector>

#include "TnClientDataSet.h"
#include "TnListagem.h"

// A row of the main cursor; the members from CNPJINCIMOB on are read.
class TMapDadosImob : public TnMapa {
public:
    TField* CODIGOEMPRESA = nullptr;
    TField* CODIGOESTAB = nullptr;
    TField* INSCRFEDERAL = nullptr;
    TField* NOMEESTAB = nullptr;
    TField* CNPJINCIMOB = nullptr;
    TField* INCIMOB = nullptr;
    TField* RECRECEBRET = nullptr;
    TField* RECFINRET = nullptr;
    TField* BCRET = nullptr;
    TField* ALIQRET = nullptr;
    TField* VLRECUNI = nullptr;
    TField* DATALCTOFIS = nullptr;
    TField* CODIGOIMPOSTO = nullptr;
    std::vector<TCampo> Campos() override;
};

class TfrRealEstateDevelopment : public TnListagem {
public:
    explicit TfrRealEstateDevelopment(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.2.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void Iniciar() override;
    void DefinirQuebras(TnQuebra& quebra, TnClientDataSet& linhas) override;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override;
    void FimDaPassagem() override;

private:
    void CarregarParametros();
    void LimparParams();
    // The total of the group that closes (its last line still current).
    void ImprimirTotais();
    void ImprimirTotaisGerais();

    std::unique_ptr<TMapDadosImob> FDadosImob;
    // The names of the grouping and ordering fields; empty for none.
    std::string FFieldAgrupar;
    std::string FOrdenar;
};
