#pragma once
// The ICMS assessment book of the states whose provider gives the movement
// by CFOP itself (AP, PA, GO, BA, MS, RO, PE, PB, RN, CE): per establishment
// and assessed ICMS period, the entries and exits by CFOP with subtotals by
// origin, the state's quadros, and the tax-substitution and DIFAL/FCP
// quadros per UF. It is the second-generation book with the movement read
// from the state's provider; a state's book gives its provider's parameters,
// its datasets and its quadros (ImprimirApuracaoEstado).
#include <array>
#include <string>
#include <vector>

#include "TnLivroApuracaoICMS2.h"

// What a state's book of this family sets.
struct TnPerfilICMS5 {
    // The provider says through pExisteApuracao whether the period was
    // assessed ("0": not).
    bool ComExistenciaApuracao = false;
    // The fields of the provider's datasets of entries and exits.
    std::string CampoCFOP = "CODIGOCFOP";
    std::string CampoConta = "CODCONTABIL";
    std::array<std::string, 5> CamposValores = {"VALORCONTABILIMPOSTO", "BASECALCULOIMPOSTO", "VALORIMPOSTO",
                                                "ISENTASIMPOSTO", "OUTRASIMPOSTO"};
    // The establishment's CFOP register is read (SQLCFOP), once per
    // establishment, for the descriptions of the CFOP lines.
    bool ComCadastroCFOP = false;
};

class TnLivroApuracaoICMS5 : public TnLivroApuracaoICMS2 {
public:
    explicit TnLivroApuracaoICMS5(TnrwReport* _ARep);
    ~TnLivroApuracaoICMS5() override;

protected:
    // ---- the variations of one book ----
    // The provider's field of a CFOP's description.
    virtual std::string CampoDescricao() const { return "DESCRCFOP"; }
    // The exits' tax amount, when its column is not the entries' (empty: the same).
    virtual std::string CampoImpostoSaidas() const { return ""; }
    // A subtotal is followed by an empty band; a long description wraps.
    virtual bool PularLinhaSubtotal() const { return true; }
    virtual bool QuebrarDescricao() const { return true; }
    // The tax-substitution and DIFAL/FCP quadros print after the state's.
    virtual bool ComQuadrosSTEDifal() const { return true; }
    // The page without movement ends its page.
    virtual bool QuebraAposSemMovimento() const { return true; }
    // The page without movement in its graphic form (the profile's band, 24
    // rows from the second); false: the text model's, band 24 with 20 rows
    // from the first.
    virtual bool SemMovimentoGrafico() const { return EhGrafico(); }
    int BandaSemMovimento() const override;
    TnDiagonal DiagonalSemMovimento() const override;

    void NomesDaGeracao(TnrwNomesUsados& n) const override;
    void InicioPassada2() final;
    void AbrirCursoresEstabelecimento() override;
    void CarregarPeriodo() override;
    void ImprimirPeriodo() override;
    // A period the provider found without assessment only warns.
    bool PeriodoComConteudo() const override { return ExisteApuracao(); }
    void ImprimirCabecalhoColunas() override;
    void ImprimirPeriodoSemMovimentacao(bool branco) override;
    void VerifNumeracaoLivro() override;
    void ImprimirLinhaQuadro(const std::string& texto, double valor, int tipo) override;
    std::string GetNomeQuadroSTOuDIFAL(const std::string& uf, int tipo) override;
    void ImprimirNomeQuadro(const std::string& titulo) override;

    // ---- the state's hooks ----
    // At the start of each pass.
    virtual void InicioPassada5() {}
    // Before the page without movement and the blank back page.
    virtual void AntesSemMovimentacao5() {}
    // The state provider's parameters of the period, given just before it
    // runs (default: pDataInicial, pCodigoEmpresa, pCodigoEstab).
    virtual void ConfigurarProvedor(TnDMPowerParam* dm);
    // Runs the state's providers of the period (default: the one provider).
    virtual void ExecutarProvedores();
    // Fetches the datasets of the period once the providers ran (default:
    // the entries and exits of the profile's names).
    virtual void GetDMs();
    // The entries and exits of the period (default: the CFOP blocks of the
    // provider's datasets, or the page without movement).
    virtual void ImprimirMovimento() { ImprimirEntradasSaidas5(); }
    // The state's quadros, between the CFOP blocks and the tax substitution.
    virtual void ImprimirApuracaoEstado() {}
    // A CFOP row that is neither printed nor summed; the look-ahead of a
    // group skips it too, so a group still closes before its skipped rows.
    virtual bool PularLinhaCFOP(TnClientDataSet* /*cds*/) { return false; }
    // The key that groups a CFOP block's rows into one line (default: the
    // CFOP field as it stands), the code printed for it, and its
    // description and account (default: the row's fields).
    virtual std::string ChaveCFOP(TnClientDataSet* cds);
    virtual std::string CodigoImpresso(const std::string& chave) { return chave; }
    virtual std::string DescricaoCFOP(TnClientDataSet* cds, const std::string& chave);
    virtual std::string ContaCFOP(TnClientDataSet* cds, const std::string& chave);
    // The column header of a block repeated under a new page's header
    // (FTipoCabecalho set with DefinirCabecalho5; 0 prints nothing).
    virtual void RepetirCabecalho(int /*tipo*/) {}
    // The titles of a CFOP block.
    virtual void TitulosQuadro(bool entradas);
    // What a CFOP block prints before its first line (default: the column
    // header) and after its grand total (default: the closing band).
    virtual void AbrirQuadro(bool entradas);
    virtual void FecharQuadro(bool entradas);
    // The UF whose quadros are titled "in the state" (default: the home state).
    virtual std::string UFNoEstado() const { return PerfilICMS().EstadoDosQuadros; }

    // ---- what a state's steps use ----
    void DefinirCabecalho5(int tipo) { FTipoCabecalho5 = tipo; }
    int TipoCabecalho5() const { return FTipoCabecalho5; }
    // Prints a header in place (the exits' columns under the entries, a
    // quadro's title): a page that it opens repeats no header of its own
    // under the page header, so the header shows once.
    void ImprimirCabecalhoNoLugar(const std::vector<int>& bandas);
    bool EhGrafico() const { return ModeloImpressao() == 1; }
    // A state debit's columns (DataInicial, DataFinal, DataVencimento,
    // CodigoImposto, ValorDebito), and the row's layout variables: the
    // dates in pDataInicialImp, pDataFinalImp, pDataVencImp, the code and
    // the value in the state's own variables.
    struct TCamposDebito {
        TField *Inicial, *Final, *Vencimento, *Codigo, *Valor;
        explicit TCamposDebito(TnClientDataSet* ds);
    };
    void EscreverDebito(const TCamposDebito& c, const char* variavelCodigo, const char* variavelValor);
    // The model's band: graphic or text.
    int Banda(int grafico, int texto) const { return EhGrafico() ? grafico : texto; }
    TnClientDataSet* CdsEntradas() const { return cdsEntradas; }
    TnClientDataSet* CdsSaidas() const { return cdsSaidas; }
    void DefinirMovimento(TnClientDataSet* entradas, TnClientDataSet* saidas) {
        cdsEntradas = entradas;
        cdsSaidas = saidas;
    }
    // The period was assessed, as the provider tells (always true without
    // the provider's flag).
    bool ExisteApuracao() const;
    void QuebrarPagina();
    // The CFOP register's description and account of a key; both empty
    // when the register does not have it.
    bool CadastroCFOP(const std::string& chave, std::string& descricao, std::string& conta) const;
    TnClientDataSet* CurCadastroCFOP() const { return curCadastroCFOP.get(); }
    std::string SQLCFOP() const override;

    // ---- the steps ----
    // The entries and exits of the period, or its page without movement.
    virtual void ImprimirEntradasSaidas5();
    void ImprimirQuadro(TnClientDataSet* cds);
    // One CFOP or total line, its description wrapped over several bands;
    // the code on the first band, the amounts on the last.
    virtual void ImprimirQuebrando5(const std::string& codigo, const std::string& descricao, const std::string& conta,
                                    const TRecTotalICMS& t);
    // A total line, optionally followed by an empty band.
    virtual void ValidarBanda5(const std::string& codigo, const std::string& descricao, const TRecTotalICMS& t, bool pularLinha);
    // The fit test before a line (graphic model).
    void VerificarBanda();
    void ImprimirSemMovimento5(const std::string& titulo);

    // Filled in by the constructors; read-only once the book runs.
    TnPerfilICMS5& PerfilICMS5() { return FPerfilICMS5; }
    const TnPerfilICMS5& PerfilICMS5() const { return FPerfilICMS5; }

private:
    TnPerfilICMS5 FPerfilICMS5;
    TnClientDataSet* cdsEntradas = nullptr;  // the provider's
    TnClientDataSet* cdsSaidas = nullptr;
    TnClientDataSetPtr curCadastroCFOP;
    int FTipoCabecalho5 = 0;
    bool FCabecalhoNoLugar = false;
    bool FVerificarNumeracao = false;
    std::string FTituloSemMovimento;
};
