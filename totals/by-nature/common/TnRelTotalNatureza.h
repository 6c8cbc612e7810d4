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
// The run, the headers, breaks and totals are this class's; a report of the
// family gives its parameters, its provider options, the preparation of a
// company's tables and its document walk, and the few rules its own
// columns change.
#include <array>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnrwBaseDll.h"

class TnFisDPListarLctoFisTotal;

class TnRelTotalNatureza : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;
    ~TnRelTotalNatureza() override;
    std::string Versao() override { return "[versao: 1.1.22.0]"; }
    void ImprimirInterno() final;

protected:
    // Running totals.
    struct TRecTotal {
        double ValorContabil = 0, BaseImposto = 0, ValorImposto = 0, ValorSTDeduzido = 0, IsentasImposto = 0,
               OutrasImposto = 0, BaseCalculoSubTribut = 0, ValorExAdicional = 0, ValorSubTribut = 0,
               ValorIpiNaoCreditado = 0, ValorFCPST = 0;
    };
    struct TRecFilial {
        std::string ApelidoEstab, NomeEstab;
    };

    // ---- What a report gives.
    // Its parameters, read and checked (FModelo, FQuebra ... and its own).
    virtual void LerParametros() = 0;
    // Its provider options, set once.
    virtual void ParametrosFixos(TnpqPowerParam& p) = 0;
    // The provider's runs of the company (FCodigoEmpresa): cdsTotal filled.
    virtual void CarregarEmpresa() = 0;
    // The company's tables made ready for the walks.
    virtual void PrepararEmpresa() = 0;
    // What the company's tables leave behind.
    virtual void FinalizarEmpresa() {}
    // The documents of the current totals row (model 1).
    virtual void ImprimirDocumentos() = 0;
    // What the totals row adds into the totals before its documents.
    virtual void SomarAntesDosDocumentos() {}
    // The columns the regrouping by four-digit CFOP adds up (the others are
    // its key), upper case.
    virtual std::vector<std::string> ColunasSomadas() const = 0;
    // The values a line or a total line prints.
    virtual void EscreverValores(const TRecTotal& t);
    virtual void LimparValores();
    // The report's own columns, after the shared ones.
    virtual void AjustarColunasProprias() {}

    // ---- Shared steps.
    void RodarProvedor(rtl::TDateTime inicio, rtl::TDateTime fim);
    TnClientDataSet* TabelaProvedor(const std::string& nome);
    TnFisDPListarLctoFisTotal& Provedor() const;
    bool UsarSQLite() const;
    // A search, range or copy on a provider's table of either kind.
    bool LocalizarChave(TnClientDataSet* tabela, const rtl::TVariantArray& chave);
    // The document of a tax line in cdsDocFiscal (movement, establishment,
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
    // The index of cdsTotal by the breaks asked.
    std::string PegarIndiceTotal() const;
    void TomarCadastros();

    void CarregarIndices();
    void ImprimirSintetico();
    void ImprimirAnalitico();
    // The columns of the document and of its tax line that its line shows,
    // written from the current rows.
    void EscreverDocumento();
    void ImprimirCabecalhoMovimento();
    void ImprimirCabecalhoOperacao();
    void VerificarQuebra();
    void ImprimirSubQuebra();
    void ImprimirSubTotal();
    void ImprimirTotalClassificacao();
    void ImprimirTotalQuebra();
    void ImprimirTotalOperacao();
    void FinalizarMovimento();
    void ImprimirTotalPeriodo();
    void ImprimirTotaisOperacao(const std::string& movimento);
    void ImprimirDetalheEstado();
    void ImprimirTotal(TnClientDataSet* ds, TRecTotal t, const std::string& descricao, int nivel, bool comValores);
    void ImprimirTotalST(const TRecTotal& t, const std::string& descricao, int nivel);
    void LinhaEmBranco();
    int PosicaoNivel(int nivel) const;
    void PosicionarEtiqueta(const char* nome, int nivel);
    std::string PegarValorQuebra() const;
    // The current totals row has no CFOP (postings without one).
    bool SemCFOP() const;
    // The totals row's CFOP as its lines hold it: Null when it has none.
    rtl::Variant CFOPDoTotal() const;
    bool MudouMovimento() const;
    bool MudouOperacao() const;
    void ConsolidarNaturezas();
    void CompletarCFOP();

    // The values of the current row of ds (the totals, the tax lines or the
    // copy of them by operation) as they add into a total; added says
    // whether anything adds.
    TRecTotal ValoresDaLinha(TnClientDataSet* ds, bool comICMSProprio, bool& somada);
    void CalcularTotal(TRecTotal& r, TnClientDataSet* ds, bool comICMSProprio);
    static void IniciarTotal(TRecTotal& r) { r = TRecTotal(); }
    static void Somar(TRecTotal& r, const TRecTotal& v);
    static bool TotalNaoZerado(const TRecTotal& t);
    bool CFOPSemApuracaoIPI(TnClientDataSet* ds);
    // A group total row of the regrouping (its code ends in 999).
    bool LinhaDeGrupo(TnClientDataSet* ds);

    std::string GambiFormatarCFOP(const std::string& codigo);
    std::string DescricaoCFOP(const std::string& codigo);
    void DadosFilial(TRecFilial& f, const std::string& codigo);
    std::string DescricaoOperacao(const std::string& codigo);
    static std::string Valor(double v);
    TField* Tot(int ix) const { return cdsTotal->Fields(ix); }
    bool TemIsentasOutras() const { return FTipoImposto == 1 || FTipoImposto == 2 || FTipoImposto == 10; }
    // With the movement entries, exits or both (pTipoMovimento).
    int VerificarOpcao(const std::string& texto) const;

    // The positions of the columns a row adds, in one table (-1: absent).
    struct TColunas {
        const TnClientDataSet* Tabela = nullptr;
        int ValorContabil = -1, BaseImposto = -1, ValorImposto = -1, IsentasImposto = -1, OutrasImposto = -1,
            ValorSTDeduzido = -1, ValorFCPST = -1, ValorExAdicional = -1, ValorIpiNaoCreditado = -1, CodigoCFOP = -1;
    };
    const TColunas& ColunasDe(TnClientDataSet* ds);

    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    std::unique_ptr<TnDMPowerParam> ADM;
    bool FLinhaEmBranco = false;
    bool FImp = false;
    double FBaseICMS = 0, FValorICMS = 0;
    double FChaveLcto = 0, FAliqCFOP = 0;
    int FDetalharOrigem = 0;
    bool FEhIpiSP = false;
    bool FQuebraPorMovimento = false;
    bool FDetalharNoEstado = false;
    bool FDetalharNoMunicipio = false;
    bool FDetalharOperacao = false;
    bool FMultiplaSelecaoFilial = false;
    bool FQuebraInicialPorOperacao = false;
    bool FExisteExValorAdicionado = false;
    // The company's tables: the provider's, or the report's own (the
    // merged totals, the copies).
    TnClientDataSet* cdsNatureza = nullptr;
    TnClientDataSet* cdsFilial = nullptr;
    TnClientDataSet* cdsTotal = nullptr;
    TnClientDataSet* cdsOperacao = nullptr;
    TnClientDataSet* cdsPessoa = nullptr;
    TnClientDataSet* cdsImposto = nullptr;
    TnClientDataSet* cdsDocFiscal = nullptr;
    TnClientDataSetPtr FTotalProprio, FNaturezaPropria, cdsImpostoICMS, cdsTotalOperacao;
    TRecTotal FTotalQuebra, FTotalClassif, FTotalPeriodo, FTotalOperacao, FTotalizar, FTotalNulo;
    int ixFIL_APELIDOESTAB = -1, ixFIL_NOMEESTAB = -1, ixNAT_DESCRCFOP = -1, ixOPE_DESCROPERACAOFIS = -1;
    int ixTOT_ORIGEM = -1, ixTOT_CODIGOESTAB = -1, ixTOT_CODIGOCFOP = -1, ixTOT_CODIGOOPERACAOFIS = -1,
        ixTOT_VALORCONTABIL = -1, ixTOT_BASEIMPOSTO = -1, ixTOT_VALORIMPOSTO = -1, ixTOT_ISENTASIMPOSTO = -1,
        ixTOT_OUTRASIMPOSTO = -1, ixTOT_VALORSTDEDUZIDO = -1, ixTOT_VALORFCPST = -1, ixTOT_VALOREXADICIONAL = -1,
        ixTOT_SIGLAESTADOORIGEM = -1, ixTOT_ALIQIMPOSTO = -1, ixTOT_VALORIPINAOCREDITADO = -1;
    int ixDOC_DATALCTOFIS = -1, ixDOC_NUMERONF = -1, ixDOC_ESPECIENF = -1, ixDOC_SERIENF = -1,
        ixDOC_CODIGOPESSOA = -1;
    int ixIMP_CHAVELCTOFIS = -1, ixIMP_CODIGOCFOP = -1, ixIMP_ALIQIMPOSTO = -1, ixIMP_CODIGOOPERACAOFIS = -1,
        ixIMP_VALORCONTABIL = -1, ixIMP_BASEIMPOSTO = -1, ixIMP_VALORIMPOSTO = -1, ixIMP_TIPOIMPOSTO = -1,
        ixIMP_VALORADICIONAL = -1;
    int FCodigoEmpresa = 0;
    int FModelo = 0;
    int FQuebra = 0;
    int FOrdenar = 0;
    int FTipoImposto = 0;
    int FTipoTotal = 0;
    std::string FClassif;
    std::string FDescrQuebra, FDescrSubQuebra, FDescrTotal;
    std::string FTipo;
    std::string FOldValor;
    std::string FOldCodigoOperacaoFis, FOldDescricaoOperacaoFis;
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;

private:
    void DoAfterSection(rtl::TObject* Sender, int Section);
    void Passagem();
    void LiberarEmpresa();
    void AjustarColunas();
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
    // The position of each document in the order of cdsDocFiscal (a memory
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
