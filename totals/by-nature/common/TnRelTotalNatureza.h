#pragma once
// The totals of the fiscal postings of a period by nature of operation
// (CFOP), from the host's totals provider: per company, the provider's
// totals walked by movement (entries, then exits), an optional outer break
// by operation code, a first-level group (the nature or the establishment)
// and a second level (the other one); the synthetic model prints one line
// per totals row (optionally regrouped by the four-digit CFOP or detailed by
// state and rate) with the totals in the state, other states and abroad,
// the analytic model the documents under each totals row (the report's own
// walk). Layout: band 8 headers and blank lines (RQuebra, etiQuebra), 9 the
// document lines, 10 totals and nature lines (RTotal, etiTotal); the page
// header on band 1 and the columns on band 12.
//
// The run, the headers, breaks and totals are this class's, declared on the
// listing engine (TnTotalizador): the movement, the operation code and the
// first level are its groups, the amounts of a line its summed columns, the
// totals in the state (and abroad) and the state detail engines of their
// own. A report of the family gives its parameters, its provider options,
// the preparation of a company's tables and its document walk (summing its
// lines into the groups), and the few rules its own columns change; what it
// makes it gives once, in its constructor, to Passada() (gone at the run's
// end, also when it fails) or DaEmpresa() (gone at each company's end too).
#include <array>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnEscopoPassada.h"
#include "TnTotalizador.h"
#include "TnrwBaseDll.h"

class TnFisDPListarLctoFisTotal;

class TnRelTotalNatureza : public TnrwBaseDll {
public:
    explicit TnRelTotalNatureza(TnrwReport* _ARep);
    ~TnRelTotalNatureza() override;
    std::string Versao() override { return "[versao: 1.1.22.0]"; }
    void ImprimirInterno() final;
    // The form set up, then what the report adds to it.
    void DepoisConfigurar(rtl::TWinControl* _AParent) final;

    // The options of a run, read by the report (LerParametros).
    struct TOpcoes {
        rtl::TDateTime DataInicial = 0, DataFinal = 0;
        int Modelo = 0, Quebra = 0, Ordenar = 0, TipoImposto = 0, TipoTotal = 0;
        bool EhIpiSP = false, QuebraPorMovimento = false, DetalharNoEstado = false, DetalharNoMunicipio = false,
             DetalharOperacao = false, QuebraInicialPorOperacao = false, ExisteExValorAdicionado = false;
    };
    // The amounts a line or a total shows: the engine's columns, in order.
    enum TValor {
        vValorContabil, vBaseImposto, vValorImposto, vIsentasImposto, vValorIpiNaoCreditado, vOutrasImposto,
        vBaseCalculoSubTribut, vValorSubTribut, vValorSTDeduzido, vValorFCPST, vValorExAdicional, kValores
    };

protected:
    // ---- What a report gives.
    // Its parameters, read and checked (and its own).
    virtual void LerParametros(TOpcoes& o) = 0;
    // Its provider options, set once.
    virtual void ParametrosFixos(TnpqPowerParam& p) = 0;
    // The provider's runs of the company (CodigoEmpresa()): the totals given
    // (DefinirTotal).
    virtual void CarregarEmpresa() = 0;
    // The company's tables made ready for the walks.
    virtual void PrepararEmpresa() = 0;
    // The documents of the current totals row (model 1), each counted line
    // summed into the groups (SomarNosGrupos).
    virtual void ImprimirDocumentos() = 0;
    // What the totals row adds into the groups before its documents.
    virtual void SomarAntesDosDocumentos() {}
    // The columns the regrouping by four-digit CFOP adds up (the others are
    // its key), upper case.
    virtual std::vector<std::string> ColunasSomadas() const = 0;
    // The amounts a line or a total line prints (kValores of them).
    virtual void EscreverValores(const TnDoubleArray& v);
    virtual void LimparValores();
    // The report's own columns, after the shared ones.
    virtual void AjustarColunasProprias() {}
    // What the report adds to the parameter form.
    virtual void ConfigurarFormulario() {}

    // ---- The run's state.
    // What goes at the run's end; what goes at each company's end.
    TnEscopoPassada& Passada() { return FPassada; }
    TnEscopoPassada& DaEmpresa() { return FDaEmpresa; }
    const TOpcoes& Opcoes() const { return FOpcoes; }
    int CodigoEmpresa() const { return FCodigoEmpresa; }
    // The company's tables: the provider's, or the report's own.
    TnClientDataSet* Total() const { return cdsTotal; }
    void DefinirTotal(TnClientDataSet* total) { cdsTotal = total; }
    void DefinirTotal(TnClientDataSetPtr proprio);
    TnClientDataSet* Natureza() const { return cdsNatureza; }
    void DefinirNatureza(TnClientDataSet* natureza) { cdsNatureza = natureza; }
    void DefinirNatureza(TnClientDataSetPtr propria);
    TnClientDataSet* Impostos() const { return cdsImposto; }
    void DefinirImpostos(TnClientDataSet* impostos) { cdsImposto = impostos; }
    TnClientDataSet* Documentos() const { return cdsDocFiscal; }
    void DefinirDocumentos(TnClientDataSet* documentos) { cdsDocFiscal = documentos; }
    // The copy of the tax lines the totals by operation code are read from.
    void DefinirTotalOperacao(TnClientDataSetPtr copia) { cdsTotalOperacao = std::move(copia); }

    // ---- Shared steps.
    void RodarProvedor(rtl::TDateTime inicio, rtl::TDateTime fim);
    TnClientDataSet* TabelaProvedor(const std::string& nome);
    TnFisDPListarLctoFisTotal& Provedor() const;
    bool UsarSQLite() const;
    // A search, range or copy on a provider's table of either kind.
    bool LocalizarChave(TnClientDataSet* tabela, const rtl::TVariantArray& chave);
    // The document of a tax line in the documents (movement, establishment,
    // key), as LocalizarChave finds it.
    bool LocalizarDocumento(const rtl::Variant& origem, const rtl::Variant& estab, double chave);
    void DefinirFaixa(TnClientDataSet* tabela, const rtl::TVariantArray& de, const rtl::TVariantArray& ate);
    void CancelarFaixa(TnClientDataSet* tabela);
    TnClientDataSetPtr CopiarTabela(TnClientDataSet* tabela, const std::string& nome);
    static void AtualizarIndiceTabela(TnClientDataSet* tabela, const std::string& campos);
    // The provider totals the lines of a key in one row and, apart, those
    // posted under each operation code. By operation, the totals become one
    // row per operation code (0: the lines posted under none), none left
    // empty; otherwise one row per key.
    void SepararOperacoes(bool porOperacao);
    // The index of the totals by the breaks asked.
    std::string PegarIndiceTotal() const;
    void TomarCadastros();
    // The columns of the document and of its tax line that its line shows,
    // written from the current rows.
    void EscreverDocumento();
    // The totals row's CFOP as its lines hold it: Null when it has none.
    rtl::Variant CFOPDoTotal() const;
    // The amounts of the current row of ds (the totals, the tax lines or the
    // copy of them by operation) as they add into a total, without the
    // document's own ICMS; somada says whether anything adds.
    TnDoubleArray ValoresDaLinha(TnClientDataSet* ds, bool& somada);
    // The amounts of a line summed into the open groups of the walk.
    void SomarNosGrupos(const TnDoubleArray& v);
    // The amount columns declared on an engine (a report's line of several
    // tax lines sums on one).
    static void DeclararValores(TnTotalizador& t);
    bool CFOPSemApuracaoIPI(TnClientDataSet* ds);
    std::string GambiFormatarCFOP(const std::string& codigo);
    std::string DescricaoOperacao(const std::string& codigo);
    static std::string Valor(double v);
    // With the movement entries, exits or both (pTipoMovimento).
    int VerificarOpcao(const std::string& texto) const;

private:
    struct TRecFilial {
        std::string ApelidoEstab, NomeEstab;
    };
    // The positions of the columns a row adds, in one table (-1: absent).
    struct TColunas {
        const TnClientDataSet* Tabela = nullptr;
        int ValorContabil = -1, BaseImposto = -1, ValorImposto = -1, IsentasImposto = -1, OutrasImposto = -1,
            ValorSTDeduzido = -1, ValorFCPST = -1, ValorExAdicional = -1, ValorIpiNaoCreditado = -1, CodigoCFOP = -1;
    };
    const TColunas& ColunasDe(TnClientDataSet* ds);

    void DoAfterSection(rtl::TObject* Sender, int Section);
    void Passagem();
    void LiberarEmpresa();
    void AjustarColunas();
    void CarregarIndices();
    void ImprimirSintetico();
    void ImprimirAnalitico();
    // The groups of a walk of the totals: the movement, the operation code
    // (a first break by operation) and the first level; the amounts.
    void DeclararGrupos(TnTotalizador& t);
    void ImprimirCabecalhoMovimento();
    void ImprimirCabecalhoOperacao();
    void ImprimirCabecalhoQuebra();
    void ImprimirTotalQuebra();
    void ImprimirTotalOperacao();
    void FinalizarMovimento();
    // The blank line of model 1 after a totals row whose break goes on.
    void ContinuarQuebra();
    // The caption of the first level's header or total, from its value.
    std::string DescricaoQuebra(const std::string& valor, bool total);
    std::string DescricaoSubQuebra();
    void ImprimirSubQuebra(const std::string& descricao);
    void ImprimirSubTotal(const std::string& descricao);
    // The totals in the state, other states and abroad (model 2): their own
    // engine, as they close before the first level's total.
    std::unique_ptr<TnTotalizador> TotaisClassificacao();
    void ImprimirTotalClassificacao(TnTotalizador& t);
    // The nature's rows by state and rate, and their total.
    std::unique_ptr<TnTotalizador> TotaisDetalheEstado();
    void ImprimirDetalheEstado(TnTotalizador& detalhe);
    void ImprimirTotalPeriodo(const std::string& movimento);
    void ImprimirTotaisOperacao(const std::string& movimento);
    // The current totals row as a line (its values as the provider totalled
    // them), or a total.
    void ImprimirLinhaTotal(const std::string& descricao, int nivel, bool comValores);
    void ImprimirTotal(const TnDoubleArray& t, const std::string& descricao, int nivel);
    void ImprimirTotalST(const TnDoubleArray& t, const std::string& descricao, int nivel);
    void LinhaEmBranco();
    int PosicaoNivel(int nivel) const;
    void PosicionarEtiqueta(const char* nome, int nivel);
    std::string PegarValorQuebra() const;
    // The current totals row has no CFOP (postings without one).
    bool SemCFOP() const;
    void ConsolidarNaturezas();
    void CompletarCFOP();
    static bool TotalNaoZerado(const TnDoubleArray& t);
    // A group total row of the regrouping (its code ends in 999).
    bool LinhaDeGrupo(TnClientDataSet* ds);
    std::string DescricaoCFOP(const std::string& codigo);
    void DadosFilial(TRecFilial& f, const std::string& codigo);
    TField* Tot(int ix) const { return cdsTotal->Fields(ix); }
    bool TemIsentasOutras() const {
        return FOpcoes.TipoImposto == 1 || FOpcoes.TipoImposto == 2 || FOpcoes.TipoImposto == 10;
    }

    TnEscopoPassada FPassada, FDaEmpresa;
    TOpcoes FOpcoes;
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    std::unique_ptr<TnDMPowerParam> ADM;
    // The walk of the totals in hand and its levels (-1: no such group).
    TnTotalizador* FTotais = nullptr;
    int FNivelMovimento = -1, FNivelOperacao = -1, FNivelQuebra = -1;
    bool FLinhaEmBranco = false;
    int FDetalharOrigem = 0;
    bool FMultiplaSelecaoFilial = false;
    int FCodigoEmpresa = 0;
    TnClientDataSet* cdsNatureza = nullptr;
    TnClientDataSet* cdsFilial = nullptr;
    TnClientDataSet* cdsTotal = nullptr;
    TnClientDataSet* cdsOperacao = nullptr;
    TnClientDataSet* cdsImposto = nullptr;
    TnClientDataSet* cdsDocFiscal = nullptr;
    TnClientDataSetPtr FTotalProprio, FNaturezaPropria, cdsTotalOperacao;
    int ixFIL_APELIDOESTAB = -1, ixFIL_NOMEESTAB = -1, ixNAT_DESCRCFOP = -1, ixOPE_DESCROPERACAOFIS = -1;
    int ixTOT_ORIGEM = -1, ixTOT_CODIGOESTAB = -1, ixTOT_CODIGOCFOP = -1, ixTOT_CODIGOOPERACAOFIS = -1,
        ixTOT_VALORCONTABIL = -1, ixTOT_BASEIMPOSTO = -1, ixTOT_VALORIMPOSTO = -1, ixTOT_ISENTASIMPOSTO = -1,
        ixTOT_OUTRASIMPOSTO = -1, ixTOT_VALORSTDEDUZIDO = -1, ixTOT_VALORFCPST = -1, ixTOT_VALOREXADICIONAL = -1,
        ixTOT_SIGLAESTADOORIGEM = -1, ixTOT_ALIQIMPOSTO = -1, ixTOT_VALORIPINAOCREDITADO = -1;
    int ixDOC_DATALCTOFIS = -1, ixDOC_NUMERONF = -1, ixDOC_ESPECIENF = -1, ixDOC_SERIENF = -1,
        ixDOC_CODIGOPESSOA = -1;
    int ixIMP_CHAVELCTOFIS = -1, ixIMP_CODIGOCFOP = -1, ixIMP_ALIQIMPOSTO = -1;
    std::set<int> FEmpresas;  // companies already printed in this run
    // The last code formatted, of the register it was found in.
    std::pair<std::string, std::string> FCFOPFormatado;
    const TnClientDataSet* FNaturezaFormatada = nullptr;
    std::vector<TColunas> FColunas;
    mutable std::pair<const TnDMPowerParam*, TnFisDPListarLctoFisTotal*> FProvedor{nullptr, nullptr};
    // The amounts of the line and total bands as written last: one that has
    // not changed is neither formatted nor written again. Anything else that
    // writes those variables forgets them.
    struct TValorEscrito {
        double Valor = 0;
        bool Escrito = false;
    };
    std::array<TValorEscrito, 10> FValoresEscritos{};
    void EscreverValor(std::size_t i, double v);
    void EsquecerValores() { FValoresEscritos.fill(TValorEscrito()); }
    // The position of each document in the order of the documents (a memory
    // table searched once per tax line): made at the first search of a
    // company's walk.
    // One flat table (a run lists about a document per line, and a node per
    // key would cost more than the key): open addressing, 0 an empty slot.
    struct TPosicaoDocumento {
        long long Estab = 0, Chave = 0;
        int Posicao = 0;
        char Origem = 0;
    };
    std::vector<TPosicaoDocumento> FPosicaoDocumento;
    static std::size_t Vaga(long long estab, long long chave, char origem, std::size_t mascara);
    const TnClientDataSet* FDocumentosPosicionados = nullptr;
    bool FPosicoesValidas = false;
    void PosicionarDocumentos();
};
