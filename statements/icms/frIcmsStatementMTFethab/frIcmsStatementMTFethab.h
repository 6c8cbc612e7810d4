#pragma once
// The FETHAB statement of an MT establishment for one assessment period: the
// postings of the FETHAB totals, then the summary by direction, percentage
// and UPF value (total, paid on the spot, to pay), from the report's own
// queries. Quantities go to tonnes when the unit conversion is on.
#include <memory>
#include <string>

#include "TnClientDataSet.h"
#include "TnRelatorio.h"

// A posting of the period.
class TMapDado : public TnMapa {
public:
    TField* DATA = nullptr;
    TField* NUMERONF = nullptr;
    TField* DESCRPRODUTO = nullptr;
    TField* DESTINACAO = nullptr;
    TField* QUANTIDADE = nullptr;
    TField* PERCENTUAL = nullptr;
    TField* VALORUPF = nullptr;
    TField* VALOR = nullptr;
    TField* PAGOATO = nullptr;
    std::vector<TCampo> Campos() override;
};

// A summary row: one direction (ORIGEM 0 entries, 1 exits), percentage and
// UPF value.
class TMapSint : public TnMapa {
public:
    TField* ORIGEM = nullptr;
    TField* PERCENTUAL = nullptr;
    TField* QUANTIDADE = nullptr;
    TField* VALOR = nullptr;
    TField* QUANTIDADEPAGO = nullptr;
    TField* VALORPAGO = nullptr;
    TField* VALORUPF = nullptr;
    std::vector<TCampo> Campos() override;
};

class TfrIcmsStatementMTFethab : public TnRelatorio {
public:
    explicit TfrIcmsStatementMTFethab(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.96.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

    void DoBeforeSection(rtl::TObject* Sender, int Section);

private:
    void Imprimir() override;
    // Under the page header the top line and, while the postings print,
    // their column header.
    void AposCabecalho() override;
    void Configurar(int empresa, int estab);
    void AvisarNaoImpressos();
    void ImprimirLancamentos();
    void ImprimirLinhaLancamento();
    void ImprimirSintetico(int empresa, int estab);
    void ImprimirGrupo(int origem);
    void ImprimirLinhaSintetico(const std::string& descricao, double quantidade, double valor);
    void FecharPagina();

    TField* ixCodigoEstab = nullptr;
    TField* ixCodigoEmpresa = nullptr;
    rtl::TDateTime FDataInicial = 0;
    rtl::TDateTime FDataFinal = 0;
    TMapDado* FMap = nullptr;
    TMapSint* FMapSint = nullptr;
    int FDecimaisUPF = 2;
    bool FImprimindoFETHAB = false;
    bool FConvUnidadeMedida = true;
    TnClientDataSetPtr cdsDadosFethab, cdsSintetico;
};
