#pragma once
// The ICMS assessment book of the first generation (book type 6): per
// establishment and assessed ICMS period, the entries and the exits by CFOP
// with their subtotals, the assessment summary from the state's totals
// provider, the state debits, the observations and one page per state with
// the tax-substitution and DIFAL/FCP quadros, on the shared book protocol.
//
// The book of the other states is this design with its own values
// (TnPerfilICMS); a state's book changes the values and replaces the steps
// its form prints differently.
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "TStringList.h"
#include "TnClientDataSet.h"
#include "TnLivro.h"

// The assessed periods, read through their fields.
class TMapPeriodo : public TnMapa {
public:
    TField* DataInicial = nullptr;
    TField* DataFinal = nullptr;
    std::vector<TCampo> Campos() override { return {{"DataInicial", &DataInicial}, {"DataFinal", &DataFinal}}; }
};

// Valor contábil, base, imposto, isentas and outras of a CFOP line or total.
struct TRecTotalICMS {
    double ValorContabil = 0, BaseCalculo = 0, ValorImposto = 0, Isentas = 0, Outras = 0;
    void Somar(const TRecTotalICMS& o) {
        ValorContabil += o.ValorContabil;
        BaseCalculo += o.BaseCalculo;
        ValorImposto += o.ValorImposto;
        Isentas += o.Isentas;
        Outras += o.Outras;
    }
    // A total prints when its five amounts sum above zero.
    bool TemValor() const;
};

// What a state's book sets apart from the other states' book.
struct TnPerfilICMS {
    // States the book refuses (exact codes), with the message's head.
    std::vector<std::string> EstadosRecusados;
    // The summary's provider: a fixed class, or the one of the book's state.
    std::string ClasseTotais = "TnFisDPListarTotalICMSOutros";
    bool TotaisDoEstado = false;
    // The state ahead of the others in the quadros' pages (empty: the book's).
    std::string EstadoDosQuadros;
    // The operation codes that open the summary's blocks.
    int CodigoDebito = 1598;
    int CodigoCredito = 1604;
    std::vector<int> CodigosSaldos = {1608, 1609};
    // The month break: which next period may start a new book.
    TnQuebraMes QuebraMes = TnQuebraMes::FimDoMesFinal;
    // pDetalhe lists the summary's detail rows (and pContaCtb starts cleared).
    bool ComDetalhe = true;
    // The providers and the page header get the establishment only when it
    // has assessed periods.
    bool EstabelecimentoSoComPeriodos = false;
    // The end of activity shortens the last period.
    bool FimAtividadeLimitaPeriodo = true;
    // The complementary information (state debits) prints.
    bool ComComplementares = true;
    // The summary has a totals provider (false: the book prints quadros of
    // its own in its place).
    bool ComTotais = true;
    // Fixed parameters of the tax-substitution provider.
    std::vector<std::pair<std::string, std::string>> ParametrosSubstTrib;
    // The tax-substitution and DIFAL/FCP providers are created.
    bool ComSubstTribEDifal = true;
    // A CFOP line's account comes from the CFOP table (shown unless "0"),
    // not from its postings.
    bool ContaDoCadastroCFOP = false;
    // A CFOP description longer than this (with its line break) is wrapped.
    int LimiteDescricaoCFOP = 38;
    // An observation longer than this (with its line break) is wrapped in
    // the graphic model; 0: every observation.
    int LimiteObservacao = 115;
    // The quadros' pages: the closing band before a state only when it fits,
    // and the column header turned off by a tax-substitution quadro with rows
    // (else by every state's page).
    bool QuadrosFechamentoSeCouber = false;
    // The band of a quadro's closing line.
    int BandaFechamentoQuadro = 15;
    // The provider of the postings is created.
    bool ComFisco = true;
    // A stretch of the run before the first assessed period is warned of.
    bool AvisoAntesDoPrimeiro = true;
    // The layout label the CFOP descriptions wrap to.
    std::string EtiquetaDescrCFOP = "etiDescrCFOP";
};

class TnMovimentoICMS;

class TnLivroApuracaoICMS : public TnLivro {
    // The layouts of entries and exits list through the book's steps.
    friend class TnMovimentoICMS;

public:
    explicit TnLivroApuracaoICMS(TnrwReport* _ARep);
    ~TnLivroApuracaoICMS() override;

    std::string Versao() override { return "[versao: 1.1.31.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* Item) override;

protected:
    // ---- the variations of one book ----
    // The fixed parameters of the postings provider, in the order they are set.
    virtual std::vector<std::pair<std::string, std::string>> ParametrosFisco() const {
        return {{"pListarICMS", "1"}, {"pListarIPI", "0"}, {"pListarSubTribut", "0"}, {"pListarPISCOFINS", "0"},
                {"pListarCompl", "0"}, {"pTotalEstado", "0"}, {"pTotalCFOP", "1"}, {"pListarDadosPessoa", "0"},
                {"pEntrada", "1"}, {"pSaida", "1"}, {"pEntradaRet", "0"}, {"pSaidaRet", "0"}, {"pListarISS", "0"}};
    }
    // The document situations the postings leave out, set for each period (empty: not set).
    virtual std::string SituacoesIgnorarFisco() const { return ""; }
    // The postings' seven-digit CFOPs are read as their four-digit codes.
    virtual bool AjustarCFOPcom7para4() const { return true; }
    // The first CFOP line of a list never closes the page it does not fit.
    virtual bool PrimeiraLinhaSemQuebra() const { return false; }
    // The tax-substitution and DIFAL/FCP providers get the printed period
    // (bounded by the activity) in place of the assessed one.
    virtual bool QuadrosNoPeriodoImpresso() const { return false; }
    // The observations' provider is created.
    virtual bool ComObservacoes() const { return true; }
    // The band of a quadro's title.
    virtual int BandaNomeQuadro() const { return 13; }

    // An amount as every ICMS book prints it ("1.234,56").
    static std::string Valor(double v);
    // The title of the entries and exits printed together.
    static constexpr const char* kEntradasSaidas = "E N T R A D A S / S A Í D A S";

    // ---- the book protocol ----
    void LerParametros() final;
    void ValidarParametros() final;
    void InicioPassada() final;
    void AntesEstabelecimento() final;
    std::vector<TnPeriodoLivro> Periodos() final;
    void DepoisEstabelecimento() override;
    // Before, the generation's load and after, in this order.
    void PrepararPeriodo() final;
    void ImprimirPeriodo() override;
    void ImprimirCabecalhoColunas() override;
    void AntesSemMovimentacao() override;
    bool CandidatoQuebraMes(rtl::TDateTime proximoFinal) const override;

    // ---- what a generation or a state's book adds to the protocol ----
    // The names of the definition: the generation's (default: this book's),
    // then the state's book's own.
    void NomesDoLivro(TnrwNomesUsados& n) const final;
    virtual void NomesDaGeracao(TnrwNomesUsados& n) const { NomesICMS(n); }
    virtual void NomesProprios(TnrwNomesUsados& n) const {}
    void NomesICMS(TnrwNomesUsados& n) const;
    // After the book's parameters are read.
    virtual void LerParametrosICMS() {}
    // The generation's checks (default: the book's state), then a book's own.
    virtual void ValidarLivro();
    virtual void ValidarParametrosICMS() {}
    // Once the pass's providers are made.
    virtual void InicioPassadaICMS() {}
    // The generation's cursors of the establishment (default: none), once
    // its providers have it, then a book's own steps.
    virtual void AbrirCursoresEstabelecimento() {}
    virtual void AntesEstabelecimentoICMS() {}
    // The establishment has a book (false: the book warns and prints none of
    // it; its assessed periods are not looked up), and the periods it prints
    // of those assessed (default: all).
    virtual bool ImprimeEstabelecimento() { return true; }
    virtual std::vector<TnPeriodoLivro> PeriodosDoLivro(std::vector<TnPeriodoLivro> apurados) { return apurados; }
    // A book's own steps before the period's load, the load (default: the
    // postings and the summary), and the steps after it.
    virtual void AntesDoPeriodo() {}
    virtual void CarregarPeriodo();
    virtual void DepoisDoPeriodo() {}
    void CarregarTotaisDoPeriodo();

    // ---- the steps ----
    // The providers' establishment and the page header's values.
    void ConfigurarEstabelecimento();
    TnPeriodoLivro LimitarPeriodo(const TnPeriodoLivro& p) const override;
    void AvisoPeriodoNaoApurado(rtl::TDateTime inicio, rtl::TDateTime fim);
    virtual void ListarMovimento(const std::string& origem);
    // The CFOP lines of the filtered origin with their group totals and the
    // grand total under its caption; antesDaLinha runs before each row.
    void ListarCFOPs(const std::string& totalGeral, const std::function<void()>& antesDaLinha = {});
    // The closing band of a list by the print model.
    void FecharMovimento();
    // A CFOP line or total: the closing band at a full page in the graphic
    // model, then the line.
    void ValidarBanda(const std::string& codigo, const std::string& descricao, const TRecTotalICMS& t, int banda);
    // One line, its description wrapped over as many bands as it needs.
    void ImprimirBanda(const std::string& codigo, const std::string& descricao, const TRecTotalICMS& t, int banda);
    void LimparParametros();
    // The five amounts of a line or total in their layout variables.
    void EscreverValores(const TRecTotalICMS& t);
    // The group of a CFOP's first digit: 0 in the state, 1 other states, 2
    // abroad, -1 none.
    static int GrupoCFOP(const std::string& cfop);
    void FecharLista();
    virtual void ListarResumo();
    // The summary's block of a main row's code (empty: none), and its title.
    void AbrirBlocoResumo(const std::string& titulo, bool debito, bool primeira);
    // A summary line: the closing band and a new page when it does not fit.
    void TestarQuebraResumo();
    // The summary of the state's totals that lists every detail row under
    // its hyphen and leaves no balance row out, with the book's steps:
    // before its lines (the book may edit its rows), a row's line, and after it.
    void ListarResumoDetalhado();
    virtual void PrepararResumo(TnClientDataSet* resumo) {}
    virtual void ImprimirLinhaResumo(TnClientDataSet* resumo);
    virtual void DepoisDaLinhaResumo(TnClientDataSet* resumo) {}
    static std::string RetirarSinais(const std::string& texto);
    virtual void CriarCurComplementares();
    virtual void ImprimirObservacao();
    virtual void ImprimirSubTributEDifalFCP();
    // Before a state's quadros: the closing band under what the page holds
    // (seCouber: only when it fits), then the page end.
    void FecharAntesDaUF(int banda, bool seCouber);
    // A band that closes what the page holds: with no page open there is
    // nothing to close, and it would open a sheet holding its page header
    // alone.
    void ImprimirFechamento(int banda);
    void ImprimirSubstituicaoTributaria(const std::string& uf);
    void ImprimirApuracaoDIFALFCP(const std::string& uf);
    // A quadro's line, and the page end when no further line fits with the
    // closing band.
    // tipo: 13 tax substitution, 77 DIFAL/FCP.
    virtual void ImprimirLinhaQuadro(const std::string& texto, double valor, int tipo);
    virtual std::string GetNomeQuadroSTOuDIFAL(const std::string& uf, int tipo);
    // The name of a state of the register (empty: none).
    std::string NomeEstado(const std::string& uf);
    virtual void ImprimirNomeQuadro(const std::string& titulo);
    // The tax-substitution quadro of each state prints (the DIFAL/FCP one always).
    virtual bool ImprimeSubstituicaoTributaria() const { return true; }
    void CriarCurEstado();
    void FimDePagina();

    // The layout label the CFOP descriptions wrap to, and the observations'.
    TnpqLabel* EtqDescrCFOP() const { return FEtqDescrCFOP; }
    rtl::TStringList* StrLista() const { return FStrLista.get(); }
    int CodigoEmpresa() const { return FCodigoEmpresa; }
    int CodigoEstab() const { return FCodigoEstab; }
    const std::string& Estado() const { return FEstado; }
    TMapPeriodo* MapPeriodo() const { return FMapPeriodo; }
    TnDMPowerParam* DMTotalICMS() const { return FDMTotalICMS.get(); }
    TnClientDataSet* Detalhe() const { return cdsDetalhe; }
    TnClientDataSet* CFOPs() const { return cdsCFOP; }
    void DefinirCabecalho(int tipo) { FTipoCabecalho = tipo; }
    int TipoCabecalho() const { return FTipoCabecalho; }
    TnDMPowerParam* DMFisco() const { return FDMFisco.get(); }
    TnDMPowerParam* DMObs() const { return FDMObs.get(); }
    TnDMPowerParam* DMSubstTrib() const { return FDMSubstTrib.get(); }
    TnDMPowerParam* DMDifalFCP() const { return FDMDifalFCP.get(); }
    TnClientDataSet* CursorPeriodo() const { return cdsPeriodo.get(); }
    // Once the providers are made (first pass): a book's own fixed
    // parameters and providers.
    virtual void ProvedoresCriados() {}
    // The five amounts of a posting row as read, before they are summed.
    virtual void AjustarValoresLinha(TRecTotalICMS&) {}
    // The period's totals by CFOP and its CFOPs (default: the postings
    // provider run once over the assessed period, and its own tables).
    virtual void CarregarTotaisCFOP(TnClientDataSet*& totais, TnClientDataSet*& cfops);

    // Filled in by the constructors; read-only once the book runs.
    TnPerfilICMS& PerfilICMS() { return FPerfilICMS; }
    const TnPerfilICMS& PerfilICMS() const { return FPerfilICMS; }
    // The profile of the books fed by the state's totals provider (AL, SC,
    // PR): their codes of debit, credit and balances, a break at each month;
    // for their constructors.
    void PerfilTotaisDoEstado(const std::string& uf);

private:
    TnPerfilICMS FPerfilICMS;

    void CriarProvedores();
    std::string ClasseDosTotais() const;
    std::vector<TnPeriodoLivro> PeriodosApurados();

    std::unique_ptr<rtl::TStringList> FStrLista;
    TnpqLabel* FEtqDescrCFOP = nullptr;
    TnpqLabel* FEtqObs = nullptr;
    bool FImpDetalhe = false;
    std::string FEstado;
    std::unique_ptr<TnDMPowerParam> FDMTotalICMS;
    std::unique_ptr<TnDMPowerParam> FDMObs;
    std::unique_ptr<TnDMPowerParam> FDMSubstTrib;
    std::unique_ptr<TnDMPowerParam> FDMDifalFCP;
    std::unique_ptr<TnDMPowerParam> FDMFisco;
    int FTipoCabecalho = 1;
    int FCodigoEmpresa = 0;
    int FCodigoEstab = 0;
    int FTipoInscr = 0;
    TnClientDataSetPtr curEstado;
    TnClientDataSetPtr cdsPeriodo;
    TnClientDataSetPtr curInfoCompl;
    TnClientDataSet* cdsResumo = nullptr;  // the providers' tables
    TnClientDataSet* cdsObs = nullptr;
    TnClientDataSet* cdsSubstTrib = nullptr;
    TnClientDataSet* cdsDetalhe = nullptr;
    TnClientDataSet* cdsCFOP = nullptr;
    TMapPeriodo* FMapPeriodo = nullptr;  // cdsPeriodo's
    bool FControleBorda = true;  // a CFOP line of the list has printed
};
