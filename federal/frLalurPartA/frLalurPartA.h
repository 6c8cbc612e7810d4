#pragma once
// The LALUR, the book of assessment of the real profit (IRPJ book 19, CSLL
// book 20, always of establishment 1), as a statutory book on the book base:
// Parte A, each period of the company's regime ficha by ficha (the register of
// adjustments and the demonstration of the real profit), then Parte B, each
// company's accounts of future adjustments with their movements and the
// book's observations. Its books span the run: one opening term before Part
// A (or before Parte B alone), a closing term after Parte A alone or after
// each company of Parte B, and a break at the page limit between; the book
// and page counters start again at each ficha of each period.
#include <memory>
#include <string>
#include <vector>

#include "Nutillalur_u.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnLivro.h"
#include "TnTotalizador.h"
#include "Vexfuncoes_u.h"


class TfrLalurPartA : public TnLivro {
public:
    explicit TfrLalurPartA(TnrwReport* rep);
    ~TfrLalurPartA() override;
    std::string Versao() override { return "[versao: 1.1.38.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;

protected:
    // ---- the book on the base ----
    void NomesDoLivro(TnrwNomesUsados& n) const override;
    void LerParametros() override;
    void ValidarParametros() override;
    void PrepararPassada() override;
    void ImprimirLivros() override;
    std::vector<TnPeriodoLivro> Periodos() override { return {}; }
    void ImprimirPeriodo() override {}
    void ImprimirCabecalhoColunas() override;
    int TipoLivro() const override { return FTipoLivro == 1 ? 20 : 19; }
    void ConfigurarTermo(int termo, int livro, int folhas) override;
    void EscreverNumeracao(bool numerada, int livro, int folha) override;
    rtl::TDateTime DataDaFolha() const override;
    // One book per company, numbered under its establishment 1.
    int EstabelecimentoDoLivro() const override { return 1; }
    bool FalhaDaGravacaoNaLista() const override { return true; }
    int BandaSemMovimento() const override { return 11; }
    void ImprimirPeriodoSemMovimentacao(bool branco) override;

private:
    // ---- the run (frLalurPartA.cpp) ----
    void LimitarPelaAtividade(rtl::TDateTime& inicial, rtl::TDateTime& final) const;
    void AdicionarMensagemMesNaoGerado(rtl::TDateTime inicio, rtl::TDateTime fim);
    void MostrarMensagens();
    void LimparValores();
    void EscreverCabecalhoEmpresa();

    // ---- Parte A: periods and fichas (frLalurPartAPeriodos.cpp) ----
    void ImprimirParteA();
    int PegarRegimeApuracao();
    int PegarFormaDeterminacao(rtl::TDateTime data);
    std::vector<TnPeriodoLivro> GerarPeriodosTrimestrais() const;
    void GerarLivroParteA(int ficha);
    void ImprimirFicha(int i);

    // ---- Parte A: the demonstration (frLalurPartADemonstracao.cpp) ----
    void ImprimirDemonstracao(int ficha);
    void DefinirQuebra();
    void ImprimirLinhaDemonstracao();

    // ---- Parte A: the registers of adjustments (frLalurPartAAjustes.cpp) ----
    void ImprimirAjustes();
    void ImprimirAjustesCSLL();
    void ImprimirCabecalhoAtividade(const char* titulo);
    // A line of a register: its amount in the column (-1 none) and in the sum.
    void ImprimirLinhaAjuste(TnClientDataSet& ds, const char* campoValor, int coluna, TnTotalizador& soma);
    void ImprimirTotaisAjuste(bool rural, const TnTotalizador& soma);

    // ---- Parte B (frLalurPartAParteB.cpp) ----
    void ImprimirParteB();
    void ImprimirEmpresaParteB();
    void GerarLivroParteB();
    void ImprimirObservacoes();

    // ---- request and signatures (frLalurPartAAssinaturas.cpp) ----
    void ImprimirRequerimento();
    void ImprimirAssinaturas();
    std::string DataPorExtenso() const;

    // Parameters, as read.
    std::string ATipoReconhecimento;
    int FTodasPaginas = 0;
    int FImpAjustes = 0;
    int FTipoLivro = 0;
    int FImprimeCont = 0;
    int FParte = 0;
    int FTipoImposto = 0;
    bool FImpValorZero = false;
    // The run's range, bounded by the activity of the first establishment.
    rtl::TDateTime FDataInicial = 0;
    rtl::TDateTime FDataFinal = 0;
    std::string FVersaoValidador;
    rtl::TDateTime FCompetValidador = 0;

    int FDetVerifImp = 15;
    int FImprimeAssinaturas = 23;
    int FCab = 0;
    int FParteImp = 0;
    int FCodigoEmpresa = 0;
    int FRegimeApur = 0;
    int FQtdeImp = 0;
    int FFicha = 0;
    int FFormaDetermicao = 0;
    int FDeterminacao = 0;
    int FOldDeterminacao = 4;
    int FImpQuebra1 = 0;
    int AOLdImpQuebra = 0;
    bool FDate = false;
    bool FParte1 = false;
    bool FTrocouData = false;
    bool FImprimeAjuste = false;
    bool FAViso = false;
    bool AEhPrimeira = false;
    bool AImp = false;
    bool FImpQebra = false;
    bool FParteB = false;
    TnTipoInscrFederal ATipoInscr{};
    rtl::TDateTime FPeriodoInicial = 0;
    rtl::TDateTime FPeriodoFinal = 0;
    rtl::TDateTime FPeriodoTermoIni = 0;
    rtl::TDateTime FPeriodoTermoFim = 0;

    // Messages collected in the run, each once.
    std::vector<std::string> FListaMsg;

    // Made in each pass, gone at its end.
    std::unique_ptr<TnUtilLALUR> FUtilLalur;
    std::unique_ptr<TnDMPowerParam> FDMObserv;
    std::unique_ptr<TnDMPowerParam> FDMLivro;
    std::unique_ptr<TnDMPowerParam> FDMLivroLalur;
    TnClientDataSet* cdsTotalLalur = nullptr;
    TnClientDataSet* cdsSaldoLalur = nullptr;
    TnClientDataSet* cdsLalurMov = nullptr;
};
