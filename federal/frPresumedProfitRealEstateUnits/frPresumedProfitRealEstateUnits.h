#pragma once
// The presumed-profit statement of real-estate units: unit by unit, the PIS
// and COFINS of the EFD Contribuições registers F200 (the revenue received
// in each month of a unit sold), F205 (its incurred cost) and F210 (its
// budgeted cost), with the totals of each unit and of each establishment.
// Companies, establishments and units come from the report's own
// parameters and four queries, not from the establishments cursor.
//
// On the listing engine: the walk's rows are the units; company,
// establishment and unit are its groups, whose headers wait for the unit's
// first line (a unit without F200 rows in the period prints nothing) and
// whose footers print the totals. A unit's months are its F200 rows, and
// each month's costs the F205 and F210 rows of that month, both walked as
// ranges of their tables.
#include <memory>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnListagem.h"

class TfrPresumedProfitRealEstateUnits : public TnListagem {
public:
    explicit TfrPresumedProfitRealEstateUnits(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.103.0]"; }
    void DoParamChange(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    bool LeCursorPrincipal() const override { return false; }
    void Iniciar() override;
    TnClientDataSet* Linhas() override { return FDSUnidImob; }
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override { ImprimirUnidade(); }
    void Liberar() override;

private:
    // A register's table and the columns of its line, by position.
    struct TRegistro {
        TnClientDataSet* Tabela = nullptr;
        // R6, R7, R8 (CST), R9, R10 (CST), R11.
        std::vector<TField*> Valores;
        TField* Competencia = nullptr;
        TField* Mes = nullptr;  // the month the rows are kept under
        const char* Descricao = "";
        const char* Total = "";
        const char* TotalGeral = "";
        int Coluna = 0;  // the first of its four summed columns
    };

    void CarregarParametros();
    void AbrirConsultas();
    void MapearIndices();
    void PrepararImpressao();
    void ImprimirUnidade();
    void ImprimirMes();
    void ImprimirCusto(TRegistro& registro);
    void ImprimirLinhaRegistro(const TRegistro& registro);
    // The header block of a month whose F200 line is not listed.
    void ImprimirCabecalhoUnidade();
    void CabecalhoEstabelecimento();
    void CabecalhoUnidade();
    void LinhaUnidade();
    void ImprimirTotalUnidade();
    void ImprimirTotalGeral();
    // The company, establishment and unit conditions, without connective.
    std::vector<std::string> CondicoesEmpresa() const;
    TField* Unidade(const char* coluna) const { return FDSUnidImob->FieldByName(coluna); }

    std::vector<std::string> FListaInfo;
    bool FImprimeF200 = false, FImprimeF205 = false, FImprimeF210 = false;
    // A line was printed since the start of the current month of the unit.
    bool FTeveImpressao = false;
    // Whether the last month processed printed a line.
    bool FMesAnteriorImprimiu = false;
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    std::string FCodigoEmpresa, FCodigoEstab, FIndOper, FIndUnidImob, FNumCadImob;
    // The unit-type column shows (bands 13 and 14) or not (15 and 16).
    bool FMostraTipo = true;

    TnClientDataSet* FDSUnidImob = nullptr;  // the run's queries
    TRegistro FF200, FF205, FF210;
    int FNivelEstab = 0, FNivelUnidade = 0;
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
};
