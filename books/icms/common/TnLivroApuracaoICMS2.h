#pragma once
// The ICMS assessment book of the second generation (book type 6): per
// establishment and assessed ICMS period, the entries and the exits from the
// totals by CFOP with their subtotals, the quadros of the state's assessment
// provider (with the manual operations under their lines), the state debits
// and the tax-substitution and DIFAL/FCP quadros. The numbering, terms, two
// passes and the quadros of the states are the first generation's; a state's
// book gives its provider, its checks and its manual operations.
#include <functional>
#include <string>

#include "TnLivroApuracaoICMS.h"

// A movement row of the totals by CFOP.
class TMapMovimento : public TnMapa {
public:
    TField* CODIGOCFOP = nullptr;
    TField* CODIGOOPERACAOFIS = nullptr;
    TField* VALORTOTAL = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"CODIGOCFOP", &CODIGOCFOP}, {"CODIGOOPERACAOFIS", &CODIGOOPERACAOFIS}, {"VALORTOTAL", &VALORTOTAL}};
    }
};

// A CFOP of the establishment's register.
class TMapCFOP : public TnMapa {
public:
    TField* CodigoCFOP = nullptr;
    TField* DescrCFOP = nullptr;
    TField* ContaCtbLivro = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"CodigoCFOP", &CodigoCFOP}, {"DescrCFOP", &DescrCFOP}, {"ContaCtbLivro", &ContaCtbLivro}};
    }
};

// The codes of the lines of the fixed block of subtotals.
struct TnCodigosBlocoFixo {
    std::string Branco;  // the "SUB TOTAIS" and "TOTAIS" lines
    std::string Entradas[3];
    std::string Saidas[3];
};

// What a state's second-generation book sets.
struct TnPerfilICMS2 {
    // The state's assessment provider and the origin key of its debits.
    std::string ClasseApuracao;
    std::string ChaveOrigemDebito;
    // A quadro line longer than this (with its line break) is wrapped.
    int LimiteLinhaQuadro = 60;
    // The state debits of the book's origin key are listed (a state whose
    // provider gives its ICMS to pay lists those instead).
    bool ComRecolhimento = true;
    // The provider's table of assessment lines (empty: it has none).
    std::string TabelaApuracao = "cdsApuracao";
    // The entries and the exits come from the totals by CFOP (false: from
    // the state's provider, which the book reads itself).
    bool MovimentoDosTotais = true;
    // A movement line closes the page when two quadro titles no longer fit
    // under it.
    bool ReservaNasLinhas = true;
    // A movement line sets its labels' style in every print model, not only
    // the graphic one (EstiloNasLinhas).
    bool EstiloEmTodosModelos = false;
};

class TnLivroApuracaoICMS2 : public TnLivroApuracaoICMS {
public:
    explicit TnLivroApuracaoICMS2(TnrwReport* _ARep);
    ~TnLivroApuracaoICMS2() override;

protected:
    // ---- the variations of one book ----
    // The CFOP register's code comes as text.
    virtual bool CFOPComoTexto() const { return false; }
    // The columns of an assessment line's operation code and value.
    virtual std::string CampoCodigoApuracao() const { return "CodigoOperacao"; }
    virtual std::string CampoValorApuracao() const { return "Valor"; }
    // A movement line sets its labels' style in the graphic model, and closes
    // the page when two quadro titles no longer fit under it.
    virtual bool EstiloNasLinhas() const { return true; }
    // The movement cursors are cut to the whole months of the period (false:
    // to the period's own dates).
    virtual bool FiltroEmMesesInteiros() const { return true; }
    // Rows of one CFOP and operation code in a period are added up (false:
    // the last one stands).
    virtual bool SomarLinhasDoCFOP() const { return false; }

    bool ComObservacoes() const override { return false; }
    int BandaNomeQuadro() const override { return 10; }
    // The numbering is looked at in each printed period: an establishment
    // that prints none is not warned of it.
    bool AvisoNumeracaoPorPeriodo() const override { return true; }
    void NomesDaGeracao(TnrwNomesUsados& n) const override { NomesICMS2(n); }
    // The names of this generation's definitions.
    void NomesICMS2(TnrwNomesUsados& n) const;
    void ValidarLivro() override;
    void InicioPassadaICMS() final;
    void ProvedoresCriados() override;
    void AbrirCursoresEstabelecimento() override;
    void CarregarPeriodo() override;
    void ImprimirPeriodo() override;
    void ImprimirCabecalhoColunas() override;
    void ImprimirPeriodoSemMovimentacao(bool branco) override;
    bool UsaEspacoReservado() const override { return false; }
    void ImprimirLinhaQuadro(const std::string& texto, double valor, int tipo) override;
    std::string GetNomeQuadroSTOuDIFAL(const std::string& uf, int tipo) override;

    // ---- the state's hooks ----
    // At the start of each pass, once the providers are made.
    virtual void InicioPassada2() {}
    // Before the page without movement and the blank back page.
    virtual void AntesSemMovimentacao2() {}
    // Every establishment of the run may be printed by this book (raise to stop).
    virtual void ValidarOpcaoEstabelecimentos() {}
    // The manual operations of the period, and of one operation code.
    virtual void CriarCurOutraOperacao() {}
    virtual void ImprimirOutrasOperacoes(double /*codigo*/) {}
    // The state's provider run for the period, and its tables taken.
    virtual void CarregarDM();
    // The texts of the CFOP register's cursor and of a movement cursor.
    virtual std::string SQLCFOP() const;
    virtual std::string SQLMovimento(const std::string& digitos) const;

    // ---- what a state's own steps read ----
    TnClientDataSet* CurEntrada() const { return cdsEntrada.get(); }
    TnClientDataSet* CurSaida() const { return cdsSaida.get(); }
    TnClientDataSet* CurCFOP() const { return curCFOP.get(); }
    TnClientDataSet* CdsApuracao() const { return cdsApuracao; }
    TnDMPowerParam* DMApuracao() const { return FDM.get(); }
    // A book whose provider depends on the establishment: the previous one
    // goes, a new one of the class comes (empty: none).
    void TrocarDMApuracao(const std::string& classe);
    int ImpMovimento() const { return FImpMovimento; }
    // The movement cursors limited to the months of the period.
    void FiltrarMovimentoPeriodo() {
        FiltrarMovimento(cdsEntrada.get());
        FiltrarMovimento(cdsSaida.get());
    }

    // ---- the steps ----
    // The establishment's CFOP register and, from the totals by CFOP, its
    // movement cursors.
    void AbrirCFOPEMovimento();
    void ImprimirEntradasSaidas();
    // The page (or pages) of a period without movement, then the joined title.
    void ImprimirEntradasSaidas(bool semMovimento, const std::function<void(const std::string&)>& pagina = nullptr);
    // The pages of a period with neither entries nor exits: one for each
    // when they print apart (pImprimirMovimento 1), one for both when joined,
    // printed by `pagina` (empty: ImprimirSemMovimento).
    void ImprimirSemEntradasSaidas(const std::function<void(const std::string&)>& pagina = nullptr);
    void ImprimirEntradas();
    void ImprimirSaidas();
    // The assessment lines of the book's provider, or of a state's table.
    void ImprimirApuracao(TnClientDataSet* tabela = nullptr);
    void ImprimirTituloApuracao(const std::string& titulo);
    void ImprimirInfoCompl();
    void ImprimirQuebrando(const std::string& codigo, const std::string& descricao, const TRecTotalICMS& t, int banda,
                           const std::string& conta, bool negrito, bool comValores = true);
    void ImprimirSemMovimento(const std::string& titulo);
    // The manual operations of a cursor whose codes lie in a range, under
    // the line just printed, indented by the given text.
    void ListarOutrasOperacoes(TnClientDataSet* cur, double de, double ate, const std::string& recuo);
    // The state's manual operations of the period, by operation code: the
    // statement is run for the first period and refreshed for the next ones
    // (company, establishment, period start and end, in that order); the
    // lines search the cursor by ranges of the code. Freed with the pass.
    void AbrirOutraOperacao(const std::string& sql);
    TnClientDataSet* OutraOperacao() const { return curOutraOper.get(); }

    // ---- the fixed block of subtotals (the header: 1 the block, 7 the ICMS to pay) ----
    // The codes of its lines (default: none).
    virtual TnCodigosBlocoFixo CodigosBloco() const { return {}; }
    void DefinirCabecalhoFixo(int tipo) { FTipoCabecalhoFixo = tipo; }
    int TipoCabecalhoFixo() const { return FTipoCabecalhoFixo; }
    // The column header of the fixed block's kind under a new page's header.
    void ImprimirCabecalhoFixo();
    // The entries or the exits with the block of subtotals after them.
    void ImprimirMovimentoFixo(bool entradas);
    // The title block of a quadro (pSeq too when the book numbers its lines).
    void ImprimirTituloApuracaoFixo(const std::string& titulo, bool comSeq);
    // The ICMS to pay of a table: band 19 once, then band 20 by row.
    void ImprimirRecolherFixo(TnClientDataSet* cds, TField* fCodigo, TField* fData, TField* fValor,
                              const std::function<std::string(TField*)>& codigo, bool limparValor);

    // Filled in by the constructors; read-only once the book runs.
    TnPerfilICMS2& PerfilICMS2() { return FPerfilICMS2; }
    const TnPerfilICMS2& PerfilICMS2() const { return FPerfilICMS2; }

private:
    TnPerfilICMS2 FPerfilICMS2;

    // The movement rows of one listing with their group totals.
    void ListarMovimento2(TnClientDataSet* cds, const std::string& totalGeral);
    void CriarCurMovimento(TnClientDataSetPtr& cds, const std::string& digitos);
    void FiltrarMovimento(TnClientDataSet* cds);
    void CriarCurRecolhimento();

    std::unique_ptr<TnDMPowerParam> FDM;
    TnClientDataSet* cdsApuracao = nullptr;  // FDM's
    TnClientDataSetPtr curCFOP, cdsEntrada, cdsSaida, cdsRecolhimento;
    TnClientDataSetPtr curOutraOper;
    int FImpMovimento = 0;
    int FTipoCabecalho2 = 0;
    int FTipoCabecalhoFixo = 0;
    std::string FTituloSemMovimento;
};
