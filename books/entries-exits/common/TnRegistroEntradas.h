#pragma once
// The registers of entries (book type 1): the run shared by their models on
// the book protocol. Per establishment the postings provider lists the
// documents of the whole range; each sub-period filters them, prints the
// model's document lines and totals, or the page without movement; an
// issuers list may follow the last sub-period. A model gives its lines, its
// totals and the data of its differences (TnPerfilEntradas).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TStringList.h"
#include "TnFisListarMovimentoIPI.h"
#include "TnLivro.h"

// The bands of the issuers list: before the page end of a page break, after
// it, and the heading, line and closing bands.
struct TnBandasEmitentes {
    std::vector<int> Cabecalho;
    int Linha = 0;
    std::vector<int> QuebraAntes;
    std::vector<int> QuebraDepois;
    int Fechamento = 0;
};

// A column header kind: its band in the graphic model and in the others (0:
// none) and the shapes shown while it prints in the graphic model.
struct TnCabecalhoColunas {
    int BandaGrafico = 0;
    int BandaOutros = 0;
    std::vector<std::string> Formas;
};

// The sums of a group of the summaries: the provider's five values and the
// value-added exclusion.
struct TnSomaResumo {
    double ValorContabil = 0, BaseCalculo = 0, ValorImposto = 0, Isentas = 0, Outras = 0, ValorExcAdic = 0;
    void Somar(const TnSomaResumo& o) {
        ValorContabil += o.ValorContabil;
        BaseCalculo += o.BaseCalculo;
        ValorImposto += o.ValorImposto;
        Isentas += o.Isentas;
        Outras += o.Outras;
        ValorExcAdic += o.ValorExcAdic;
    }
};

// A band in the graphic model and in the others (0: none).
struct TnBandaModelo {
    int Grafico = 0;
    int Outros = 0;
};

struct TnPerfilEntradas {
    // The documents listed, before the period's dates.
    std::string FiltroDocumentos;
    // The provider's person-data parameter goes before pDetalharIPI.
    bool DadosPessoaAntesDeIPI = true;
    // Line variables cleared after the common ones.
    std::vector<std::string> VariaveisLinha;
    std::map<int, TnCabecalhoColunas> CabecalhosColunas;
    int CodigoEmitentes = 4;
    int CodigoOutrasOperacoes = 3;
    std::string TituloEmitentes;  // empty: not written
    TnBandasEmitentes BandasEmitentesGrafico;
    TnBandasEmitentes BandasEmitentesOutros;

    // Tax-substitution list: the band before a page break inside the list
    // (0: no fit test), a blank line after each operation total, the closing.
    int BandaQuebraSubstituicao = 0;
    bool BrancoAposTotalOperacao = false;
    TnBandaModelo FechamentoSubstituicao;
    // Annexes XIV and XV: the statement, the heading of annex XV, the band
    // before a page break ahead of an entry (graphic; 0: no fit test), blank
    // lines after the total of annex XIV, the closing band (graphic).
    std::string SqlAnexos;
    std::string LegendaAnexoXV;
    int BandaQuebraAnexo = 0;
    int BrancosAposTotalAnexo = 1;
    int FechamentoAnexos = 0;
    // Summaries: their title written, the caption of the ST rows, the period
    // total of the summary by state, the closing band.
    bool DescreveResumos = false;
    std::string LegendaSTResumo = "ST";
    bool TotalNoResumoEstado = false;
    TnBandaModelo FechamentoResumos;
    // Other operations of GO: heading and line bands.
    TnBandaModelo CabecalhoOutrasOperacoes;
    TnBandaModelo LinhaOutrasOperacoes;
};

class TnRegistroEntradas : public TnLivro {
public:
    explicit TnRegistroEntradas(TnrwReport* _ARep);
    ~TnRegistroEntradas() override;

    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    // ---- what a model gives ----
    virtual void LerParametrosProprios() {}
    virtual void TomarEtiquetas() {}
    virtual void CriarListas() {}
    virtual void InicioEstabelecimento() {}
    virtual void DadosDoEstabelecimento() {}
    virtual void AtribuirCamposProprios() {}
    // The sub-period's flags, totals and header, before its opening term.
    virtual void IniciarPeriodo() = 0;
    virtual void ImprimirLancamentos() = 0;
    virtual void ImprimirTotalPeriodo() = 0;
    virtual void LiberarProprios() {}
    virtual void FimPassadaPropria() {}
    // The document line of the tax-substitution list, from cdsEntrada's row.
    virtual void PreencherLinhaSubstituicao() = 0;
    virtual void DepoisLinhaSubstituicao() {}
    // The ST list's totals print a zero tax as empty.
    virtual bool ImpostoZeroEmBrancoST() const { return false; }
    // One row of a summary; chave is its state or CFOP.
    virtual void ImprimirLinhaTotal(const std::string& codigo, const std::string& descricao, const std::string& imposto,
                                    const TnSomaResumo& rec, const std::string& chave) = 0;
    // A total of the three taxes under a caption; false when nothing printed.
    virtual bool ImprimirTotaisImpostos(const TnSomaResumo& icms, const TnSomaResumo& ipi, const TnSomaResumo& st,
                                        const std::string& legenda, bool fechar) = 0;
    // The ICMS group of a state or CFOP before it prints.
    virtual void AjustarGrupoICMS(TnSomaResumo&, const std::string& /*chave*/) {}
    virtual bool ImprimeIPINoResumo() const { return true; }
    // After a CFOP's ICMS row: IPI the row collected into its subtotal (null
    // for a CFOP outside the three subtotals) and into the period total.
    virtual void ColherIPIDetalhe(TnSomaResumo* /*subtotal*/, TnSomaResumo& /*total*/) {}
    virtual void InicioResumoEstado() {}
    virtual void InicioResumoCFOP() {}
    virtual void FimResumoCFOP() {}

    // ---- the run on the book protocol ----
    void LerParametros() override;
    bool ValidaEConfirma() const override { return !FRelatorioComposto; }
    void PrepararPassada() override;
    std::vector<TnPeriodoLivro> Periodos() override;
    void AntesEstabelecimento() override;
    void PrepararPeriodo() override;
    void ImprimirPeriodo() override;
    void DepoisUltimoPeriodo() override;
    void FimPassada() override;
    void LiberarModulos() override;
    void ImprimirCabecalhoColunas() override;
    void ImprimirPeriodoSemMovimentacao(bool branco) override;
    bool CandidatoQuebraMes(rtl::TDateTime proximoFinal) const override;
    int TipoLivro() const override;
    std::string TextoTipoLivro() const override;
    // Only the register's own book type is recorded; a container printing it
    // under another type keeps the numbering to itself.
    bool GravaControleLivro() const override { return TipoLivro() == 1; }

    // ---- shared operations ----
    static std::string FormatarValor(double valor, bool zeroComoTexto);
    void LimparLinha();
    // The person's registration line of a document (empty: none).
    std::string LinhaInscricao(int tipo, const std::string& federal, const std::string& estadual,
                               const std::string& uf) const;
    void PreencherCabecalhoComum();
    void ImprimirListaEmitentes();
    void ImprimirLinhaSeparadora();
    // The period's other-value details of the postings (cdsCFOPICMSSP), by the
    // model's statement and index.
    void CarregarOutrasCFOPDet(const std::string& sql, const std::string& indice);
    // The period's IPI movement by product (cdsMovimentoIPI), split by rate or not.
    void CarregarMovimentoIPI(bool porAliquota);
    // Each posting's tax-substitution rows of cdsEntrada become its last row,
    // carrying their sums; then the index given (empty: the one before).
    void AgruparSubstituicao(const std::string& indiceDepois);
    // The closing blocks of a period.
    void ImprimirOperacoesSubstituicao();
    void ImprimirAnexos();
    void ImprimirResumoEstado();
    void ImprimirResumoCFOP();
    void ImprimirObservacao();
    void ImprimirOutrasOperacoes();
    static std::string MontarListaOperacoes(const std::vector<double>& codigos);
    // Strict lookups of the layout: a name the definition lacks ends the run
    // naming it, in every mode.
    TnpqLabel* Rotulo(const std::string& nome) const;
    TnpqShape* Forma(const std::string& nome) const;
    // A field of a provider table, named in the failure.
    static TField* Campo(TnClientDataSet* ds, const std::string& nome);

    void DefinirCabecalho(int tipo) { FTipoCabecalho = tipo; }
    int TipoCabecalho() const { return FTipoCabecalho; }
    int TipoImposto() const { return FTipoImposto; }

    bool RelatorioComposto() const { return FRelatorioComposto; }
    bool ListarEmitente() const { return FListarEmitente; }
    bool ListarEmitentes() const { return FListarEmitentes; }
    bool EmitirLinhaHorizontal() const { return FEmitirLinhaHorizontal; }
    bool TotalEstado() const { return FTotalEstado; }
    bool TotalCFOP() const { return FTotalCFOP; }
    bool ImprimirComplementar() const { return FImprimirComplementar; }
    int Ordem() const { return FOrdem; }
    bool TemIPI() const { return FTemIPI; }
    bool Grafico() const { return ModeloImpressao() == 1; }
    int CodigoEmpresa() const;
    int CodigoEstab() const;
    std::string SiglaEstadoFilial() const;

    TnDMPowerParam* DMFisco() const { return FDMFisco.get(); }
    TnDMPowerParam* DMObs() const { return FDMObs.get(); }
    TnClientDataSet* cdsEntrada = nullptr;  // the provider's tables
    TnClientDataSet* cdsCFOP = nullptr;
    TnClientDataSet* cdsOperacaoFis = nullptr;
    TnClientDataSet* cdsPISCOFINS = nullptr;
    TnClientDataSetPtr cdsCFOPICMSSP;
    TnClientDataSetMem* cdsMovimentoIPI = nullptr;  // the lister's
    rtl::TStringList* StrTemp() const { return FStrTemp.get(); }
    TnpqLabel* EtqTemp() const { return FEtqTemp; }
    TnpqLabel* EtqObs() const { return FEtqObs; }

    TnPerfilEntradas FPerfilEntradas;

private:
    // A page end after the current band, unless the host suppresses it.
    void FimDePagina();
    std::string FiltroPeriodo() const;
    bool FRelatorioComposto = false;
    bool FListarEmitente = false;
    bool FListarEmitentes = false;
    bool FEmitirLinhaHorizontal = false;
    bool FTotalEstado = false;
    bool FTotalCFOP = false;
    bool FImprimirComplementar = false;
    bool FTemIPI = false;
    int FTotalizacao = 3;
    int FOrdem = 1;
    int FTipoCabecalho = 1;
    int FTipoImposto = 0;
    // Provider tables of the summaries and the observations (never freed here).
    TnClientDataSet* cdsTotal = nullptr;
    TnClientDataSet* cdsEstado = nullptr;
    TnClientDataSet* cdsObs = nullptr;
    int ixOBS_Texto = -1;
    std::unique_ptr<TnDMPowerParam> FDMFisco;
    std::unique_ptr<TnDMPowerParam> FDMObs;
    TnClientDataSetPtr cdsPeriodo;
    std::unique_ptr<TnFisListarMovimentoIPI> FGerarMovimentoIPI;
    std::unique_ptr<rtl::TStringList> FStrTemp;
    TnpqLabel* FEtqTemp = nullptr;
    TnpqLabel* FEtqObs = nullptr;
};
