#pragma once
// TnListagemPorEstab: a listing of the establishments of the main cursor one
// at a time, each walk over the report's own query of that establishment's
// postings of the period, with the page header on every page and each
// company on pages of its own. The query is built once for the run; its
// first markers are the company, the establishment, the first and the last
// day (a listing of no period: the company and the establishment only), in
// that order, and the report's own values follow them.
#include <memory>
#include <string>

#include "DateUtils.h"
#include "TnCabecalhoRelatorio.h"
#include "TnListagem.h"

class TnListagemPorEstab : public TnListagem {
public:
    using TnListagem::TnListagem;
    void DoAfterSection(rtl::TObject* Sender, int Section);

protected:
    // A listing of a period (pDataInicial, pDataFinal); a register's listing
    // (of no period) reads no dates and binds none.
    virtual bool PorPeriodo() const { return true; }
    // The report's own parameters and labels, after the dates are checked.
    virtual void IniciarListagem() {}
    // The text of the query; valores gets the values of the report's own
    // markers (after the first ones).
    virtual std::string Consulta(rtl::TVariantArray& valores) = 0;
    // The column-header band the page header prints under it (-1: none).
    virtual int BandaColunas() const = 0;
    // The report's own options of the page header (the establishment named
    // on each page, its band pair), after IniciarListagem; the column band
    // and the establishments of the run are set already.
    virtual void OpcoesCabecalho(TnOpcoesCabecalho& opcoes) const {}
    // After the page header and its column band, on every page (a report's
    // own heading lines).
    virtual void AposCabecalho() {}
    virtual void LiberarListagem() {}

    TnCabecalhoRelatorio& Cabecalho() const { return *FCabecalho; }
    // The establishment of the walk in course.
    int CodigoEmpresa() const;
    int CodigoEstab() const;
    rtl::TDateTime DataInicial() const { return FDataInicial; }
    rtl::TDateTime DataFinal() const { return FDataFinal; }
    // A further query of the walk's establishment (rows that hang from the
    // walk's rows): its first markers are the walk's own, then valores. Its
    // rows go at the end of the walk.
    TnClientDataSet* ConsultarDoEstab(const std::string& sql, const rtl::TVariantArray& valores = {});

private:
    void Iniciar() final;
    bool UmaPassagemPorLinha() const final { return true; }
    // A report may let its companies share pages (under SuppressPageEnd).
    bool PaginaPorEmpresa() const override { return true; }
    TnClientDataSet* Linhas() final;
    void Liberar() final;

    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    std::string FSql;
    rtl::TVariantArray FValores;
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
};
