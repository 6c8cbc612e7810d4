#pragma once
// The run that the registers of entries and of exits share on the book
// protocol: the postings provider and the observations provider, the
// sub-periods with their documents filtered, the page without movement, the
// column header repeated under every page header, the merge of each
// posting's tax-substitution rows, the monthly summaries by state and by
// CFOP, the observations of the book control. A register gives its document
// lines, its totals and the differences of its profile (TnPerfilRegistro).
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "TStringList.h"
#include "TnFisListarMovimentoIPI.h"
#include "TnLivro.h"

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

// The observations: heading and line bands by model. In the graphic model
// band 14 closes them (also before a page end) and band 22 is the fit test.
struct TnBandasObservacao {
    TnBandaModelo Cabecalho{23, 13};
    TnBandaModelo Linha{24, 14};
};

struct TnPerfilRegistro {
    std::string Titulo;
    // The title and book type are written before the date checks (else once
    // the run is confirmed).
    bool TituloAntesDeValidar = false;
    // The book types whose numbering the register records.
    std::vector<int> TiposProprios;
    // Provider switches set to "1", before the totals' switches.
    std::vector<std::string> OpcoesProvedor;
    // The person-data switch goes before pDetalharIPI.
    bool DadosPessoaAntesDeIPI = true;
    // pDetalharIPI is a fixed switch of the provider (else the register sets
    // it per run of the provider).
    bool DetalharIPIFixo = true;
    // The provider runs per sub-period (else once per establishment, for
    // the whole range).
    bool ProvedorPorPeriodo = false;
    // The documents listed, before the period's dates.
    std::string FiltroDocumentos;
    // Line variables LimparLinha clears: the register's, then the model's.
    std::vector<std::string> VariaveisLimpas;
    std::vector<std::string> VariaveisLinha;
    std::map<int, TnCabecalhoColunas> CabecalhosColunas;
    TnBandasObservacao Observacao;
    // The establishment's name in the page header.
    std::string ColunaNomeEstab = "NomeEmpresa";
    // Summaries: their title written, the caption of the ST rows, the period
    // total of the summary by state, the closing band.
    bool DescreveResumos = false;
    std::string LegendaSTResumo = "ST";
    bool TotalNoResumoEstado = false;
    TnBandaModelo FechamentoResumos;
};

class TnRegistroFiscal : public TnLivro {
public:
    explicit TnRegistroFiscal(TnrwReport* _ARep);
    ~TnRegistroFiscal() override;

protected:
    // ---- the variations of one book ----
    // The summary by state splits contributors from non-contributors.
    virtual bool ResumoPorContribuinte() const { return false; }
    // The first digit of the CFOPs of the subtotal in the state (the other
    // states and abroad follow it).
    virtual int DigitoSubtotal() const { return 1; }
    // Amounts up to this print with thousands separators.
    virtual double LimiteSeparadores() const { return 99999999.0; }
    // The summaries start on a new page even when the host suppresses page ends.
    virtual bool FimDePaginaForcado() const { return false; }

    // The register's names, then the model's.
    void NomesDoLivro(TnrwNomesUsados& n) const final;

    // ---- what a register gives ----
    virtual void NomesDoRegistro(TnrwNomesUsados& n) const {}
    // The family's and the model's own parameters, after the shared ones.
    virtual void LerParametrosRegistro() {}
    virtual void LerParametrosProprios() {}
    // pTipoLivro as the register writes it outside composite prints.
    virtual std::string TipoLivroProprio() const = 0;
    virtual void TomarEtiquetas() {}
    virtual void CriarListas() {}
    virtual void InicioEstabelecimento() {}
    // After the establishment's run of the provider.
    virtual void DadosDoEstabelecimento() {}
    virtual void AtribuirCamposProprios() {}
    // Parameters of each run of the provider beyond the company, the
    // establishment and the dates.
    virtual void ParametrosDaExecucao(TnpqPowerParam*) {}
    // The sub-period's flags, totals and header, before its opening term.
    virtual void IniciarPeriodo() = 0;
    // The order of the document lines.
    virtual std::string IndiceLancamentos() const = 0;
    virtual void ImprimirLancamentos() = 0;
    virtual void ImprimirTotalPeriodo() = 0;
    virtual void ImprimirOperacoesSubstituicao() = 0;
    virtual void ImprimirAnexos() {}
    virtual void DepoisObservacao() {}
    // The amounts of a tax-substitution row that its posting's merged row
    // sums (base, tax, exempt, other).
    virtual void ValoresSubstituicao(TField* const campos[4], double valores[4]) const;
    // One row of a summary; chave is its state or CFOP.
    virtual void ImprimirLinhaTotal(const std::string& codigo, const std::string& descricao, const std::string& imposto,
                                    const TnSomaResumo& rec, const std::string& chave) = 0;
    // A total of the three taxes under a caption, nothing without ICMS; false
    // when nothing printed.
    virtual bool ImprimirTotaisImpostos(const TnSomaResumo& icms, const TnSomaResumo& ipi, const TnSomaResumo& st,
                                        const std::string& legenda, bool fechar);
    // The ICMS group of a state or CFOP before it prints: less the IPI not
    // credited of its lines. The IPI group likewise. chave: the group's CFOP,
    // or its state after its contributor kind and "|" where the summary by
    // state splits them.
    virtual void AjustarGrupoICMS(TnSomaResumo& grupo, const std::string& chave) { DeduzirIPINaoCreditado(grupo, chave); }
    virtual void AjustarGrupoIPI(TnSomaResumo&, const std::string& /*chave*/) {}
    virtual bool ImprimeIPINoResumo() const { return true; }
    // The tax type a posting row counts as in the lines' totals and in the
    // summaries.
    virtual int TipoNoTotal(int tipo) const { return tipo; }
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
    void FimPassada() final;
    void ImprimirCabecalhoColunas() override;
    void AntesSemMovimentacao() override;
    bool CandidatoQuebraMes(rtl::TDateTime proximoFinal) const override;
    // A period's lines, totals, summaries and observations print alike in
    // both passes; the column header kind is what the page events read.
    bool ConteudoReaproveitado() const override { return !FRelatorioComposto; }
    int EstadoDoConteudo() const override { return FTipoCabecalho; }
    void RestaurarEstadoDoConteudo(int tipo) override { FTipoCabecalho = tipo; }
    int TipoLivro() const override;
    std::string TextoTipoLivro() const override;
    // Only the register's own book types are recorded; a container printing
    // it under another type keeps the numbering to itself.
    bool GravaControleLivro() const override;

    // ---- shared operations ----
    // The five amounts and the exclusion, to two decimals, are not zero.
    static bool TemValor(const TnSomaResumo& t);
    // The SP option in force deducts ST and IPI (the IPI detailed by product).
    bool VerificarDetalheProduto() const;
    // The products' IPI and ST of a posting, CFOP and rate (rate -1: every
    // rate) in the IPI movement.
    double SomarIPIMovimento(double chave, int cfop, double aliquota) const;
    // The products' IPI and ST v of a row: taken from its other amounts first
    // (o), the rest from its exempt amounts (i) when it has any.
    static void DividirIPINaoCreditado(double v, double outras, double isentas, double& o, double& i);
    // The IPI not credited of the sub-period's lines by CFOP and by state:
    // emptied at each sub-period (made when the IPI is detailed).
    void IniciarIPINaoCreditado(bool detalhe);
    void SomarIPINaoCreditado(const std::string& chave, double outras, double isentas);
    void PegarIPINaoCreditado(const std::string& chave, double& outras, double& isentas) const;
    // A summary group less the parts kept under chave.
    void DeduzirIPINaoCreditado(TnSomaResumo& grupo, const std::string& chave) const;
    // Zero gives "0,00" or nothing; up to limite with thousands separators.
    static std::string FormatarValorAte(double valor, bool zeroComoTexto, double limite);
    // An amount of the register, up to LimiteSeparadores with separators.
    std::string FormatarValor(double valor, bool zeroComoTexto) const {
        return FormatarValorAte(valor, zeroComoTexto, LimiteSeparadores());
    }
    void LimparLinha();
    // The person's registration line of a document (empty: none).
    std::string LinhaInscricao(int tipo, const std::string& federal, const std::string& estadual,
                               const std::string& uf) const;
    // The establishment's name, registrations and the sub-period's dates;
    // whether the provider's run has IPI.
    void PreencherCabecalhoComum();
    void ImprimirLinhaSeparadora();
    // The total variables of the three taxes; a tax without value clears its
    // own. comExclusao: with the value-added exclusion; zeroST: the ST
    // amounts show zero as "0,00".
    void PreencherTotaisImpostos(const TnSomaResumo& icms, const TnSomaResumo& ipi, const TnSomaResumo& st,
                                 bool comExclusao, bool zeroST);
    // The page turned for the orientation: landscape on 11 x 8.5 inches; a
    // portrait run turns that paper back, other papers stay.
    void AjustarPapel(bool paisagem);
    // Graphic model: the closing band of a full page, unless the host
    // suppresses page ends; whether it printed.
    bool FecharPaginaCheia(int banda);
    // Runs the postings provider for the establishment and the dates, and
    // takes its documents, CFOPs, operation codes and states.
    void ExecutarFisco(rtl::TDateTime inicial, rtl::TDateTime final);
    // The period's IPI movement by product (cdsMovimentoIPI), split by rate or
    // not, of the entries or of the exits.
    void CarregarMovimentoIPI(bool porAliquota, bool saida = false);
    // Each posting's tax-substitution rows of the documents become its last
    // row, carrying their sums; then the index given (empty: the one before).
    void AgruparSubstituicao(const std::string& indiceDepois);
    // The closing blocks of a period.
    void ImprimirResumoEstado();
    void ImprimirResumoCFOP();
    void ImprimirObservacao();
    // Strict lookups of the layout: a name the definition lacks ends the run
    // naming it, in every mode.
    TnpqLabel* Rotulo(const std::string& nome) const;
    TnpqShape* Forma(const std::string& nome) const;
    // A field of a provider table, named in the failure.
    static TField* Campo(TnClientDataSet* ds, const std::string& nome);
    // A page end after the current band, unless the host suppresses it.
    void FimDePagina();
    // The period's own dates, as the period table lists them.
    std::string FiltroPeriodo() const;

    void DefinirCabecalho(int tipo) { FTipoCabecalho = tipo; }
    int TipoCabecalho() const { return FTipoCabecalho; }
    int TipoImposto() const { return FTipoImposto; }
    void DefinirTipoImposto(int tipo) { FTipoImposto = tipo; }

    bool RelatorioComposto() const { return FRelatorioComposto; }
    bool DadosPessoa() const { return FDadosPessoa; }
    bool EmitirLinhaHorizontal() const { return FEmitirLinhaHorizontal; }
    bool TotalEstado() const { return FTotalEstado; }
    bool TotalCFOP() const { return FTotalCFOP; }
    bool ImprimirComplementar() const { return FImprimirComplementar; }
    bool TemIPI() const { return FTemIPI; }
    bool Grafico() const { return ModeloImpressao() == 1; }
    int CodigoEmpresa() const;
    int CodigoEstab() const;
    std::string SiglaEstadoFilial() const;

    TnDMPowerParam* DMFisco() const { return FDMFisco.get(); }
    TnDMPowerParam* DMObs() const { return FDMObs.get(); }
    // The provider's tables of the establishment (the postings may be the
    // register's copy), and the lister's IPI movement.
    TnClientDataSet* Lancamentos() const { return cdsLancamentos; }
    void DefinirLancamentos(TnClientDataSet* lancamentos) {
        cdsLancamentos = lancamentos;
        FCamposLancamento.clear();
    }
    // A column of the postings (named by a literal), looked up once while
    // the same table stands: the lines read a dozen columns a row.
    TField* CampoLancamento(const char* nome) const;
    TnClientDataSet* TabelaCFOP() const { return cdsCFOP; }
    TnClientDataSet* TabelaOperacoes() const { return cdsOperacaoFis; }
    TnClientDataSet* TabelaEstados() const { return cdsEstado; }
    TnClientDataSetMem* MovimentoIPI() const { return cdsMovimentoIPI; }
    rtl::TStringList* StrTemp() const { return FStrTemp.get(); }
    TnpqLabel* EtqTemp() const { return FEtqTemp; }
    TnpqLabel* EtqObs() const { return FEtqObs; }

    // Filled in by the constructors; read-only once the book runs.
    TnPerfilRegistro& PerfilRegistro() { return FPerfilRegistro; }
    const TnPerfilRegistro& PerfilRegistro() const { return FPerfilRegistro; }

private:
    TnPerfilRegistro FPerfilRegistro;
    TnClientDataSet* cdsLancamentos = nullptr;
    mutable std::unordered_map<const char*, TField*> FCamposLancamento;
    TnClientDataSet* cdsCFOP = nullptr;
    TnClientDataSet* cdsOperacaoFis = nullptr;
    TnClientDataSet* cdsEstado = nullptr;
    TnClientDataSet* cdsPISCOFINS = nullptr;
    TnClientDataSetMem* cdsMovimentoIPI = nullptr;
    void EscreverTitulo();
    std::unique_ptr<std::map<std::string, TnSomaResumo>> FLstTotalEstadoCFOP;
    bool FRelatorioComposto = false;
    bool FDadosPessoa = false;
    bool FEmitirLinhaHorizontal = false;
    bool FTotalEstado = false;
    bool FTotalCFOP = false;
    bool FImprimirComplementar = false;
    bool FTemIPI = false;
    int FTotalizacao = 3;
    int FTipoCabecalho = 1;
    int FTipoImposto = 0;
    // Provider tables of the summaries and the observations (never freed here).
    TnClientDataSet* cdsTotal = nullptr;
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
