#pragma once
// The numbered books of services on the book protocol: the assessed ISS
// periods of each establishment, the warnings of the stretches without one,
// the page header's establishment data, the fiscal listing provider's
// documents of the period, the ISS withheld at source (exits and services
// taken), the ISSQN assessment block and the book's observations. A book
// gives the content of its period and its departures as hooks.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TStringList.h"
#include "TnLivro.h"

class TnTotalizador;

// The five amounts of a document line: accounting value, ISS base, ISS,
// exempt, other.
struct TnValoresServico {
    double Valores[5] = {0, 0, 0, 0, 0};
};

class TnLivroServico : public TnLivro {
public:
    explicit TnLivroServico(TnrwReport* _ARep);
    ~TnLivroServico() override;

protected:
    // ---- what each book gives ----
    // The period's content, once the provider's documents are loaded.
    virtual void ImprimirConteudoPeriodo() = 0;
    // The person columns are asked of the fiscal listing provider.
    virtual bool ListaDadosPessoa() const = 0;
    // The names of its definition beyond the family's.
    virtual void NomesDoServico(TnrwNomesUsados&) const {}
    // The withheld exits are read with a zero ISS too (false: only those
    // with ISS withheld), and carry their posting date.
    virtual bool SaidasRetidasSemValor() const { return false; }
    // The assessment block: before each of its headings (primeira: the
    // block's first row).
    virtual void AntesTituloApuracao(bool /*primeira*/) {}
    // The observations of the period have rows: before the first one.
    virtual void CabecalhoObservacoes() {}
    // A document line: the graphic model's variables in every model (the
    // total's caption in pNumeroNF, pBs and pValorRet always).
    virtual bool LinhaComoNoGrafico() const { return ModeloImpressao() == 1; }
    // The line band prints (false: the line only adds up).
    virtual bool ImprimeLinha() const { return true; }
    // Before a line in the other models: band 23 must fit or band 18 closes
    // the page.
    virtual bool QuebraNosOutrosModelos() const { return true; }
    // The period's exits come from the fiscal listing provider (false: the
    // book reads its own).
    virtual bool UsaListagemFisco() const { return true; }
    // The document lines are the family's (bands 9 to 14, the description
    // and document labels); false: the book lays out its own.
    virtual bool LinhasDaFamilia() const { return UsaListagemFisco(); }
    // The book has the parameters pListarRetidos and pListarApuracaoISSQN.
    virtual bool TemListarRetidos() const { return true; }
    virtual bool TemApuracaoISSQN() const { return true; }
    // The book prints the observations of its book type.
    virtual bool UsaObservacoes() const { return true; }
    // The book's own switches of the fiscal listing provider, set once
    // after the family's.
    virtual void ParametrosListagemFisco(TnpqPowerParam* /*p*/) {}
    // The observations: the column header the pages they open print, their
    // texts wrapped to etiTexto in every model (false: in the graphic one),
    // the lines of one observation, and the end of the list.
    virtual int CabecalhoDasObservacoes() const { return 2; }
    virtual bool ObservacoesQuebradas() const { return ModeloImpressao() == 1; }
    // The band of an observation printed whole (not wrapped).
    virtual int BandaObservacaoInteira() const { return 11; }
    virtual void ImprimirLinhasDaObservacao(const rtl::TStringList& linhas) { ImprimirLinhasObservacao(linhas); }
    virtual void FimObservacoes();
    // The end of the period the page header shows.
    virtual rtl::TDateTime FimNoCabecalho() const { return PeriodoFinal(); }

    // ---- the run on the book protocol ----
    void NomesDoLivro(TnrwNomesUsados& n) const final;
    void LerParametros() override;
    void InicioPassada() override;
    std::vector<TnPeriodoLivro> Periodos() override;
    void DepoisEstabelecimento() override;
    void ImprimirPeriodo() final;
    bool CandidatoQuebraMes(rtl::TDateTime proximoFinal) const override;
    // A period's last page ends inside it (before its withheld entries): the
    // month break closes the book before the next period's first page.
    bool QuebraComPaginasEncerradas() const override { return true; }
    void AntesSemMovimentacao() override;

    // ---- shared steps ----
    // The run's withheld exits of the establishment (pListarRetidos not 0).
    void CarregarSaidasRetidas();
    // The run's withheld entries (services taken) of the establishment,
    // filtered to the current period.
    TnClientDataSet* CarregarEntradasRetidas();
    // The exit whose provider line is the current one of cdsSaidas has ISS
    // withheld: curSaidasRet stands on its row.
    bool SaidaRetida();
    // NOMEMUNIC of the municipality (empty when unknown).
    std::string NomeMunicipio(const std::string& uf, const std::string& codigo);
    // The ISSQN assessment of the period (pListarApuracaoISSQN).
    void ImprimirApuracao();
    // The book's observations of the period.
    void ImprimirObservacao();
    // A document line (or a total: "***" and its caption) in band 10.
    void ImprimirQuebrando(const std::string& data, const std::string& texto, const TnValoresServico& v, bool nova);
    void ImprimirDescricao();
    // The closing line of a list (band 11 in the graphic model), where it fits.
    void FecharQuadro(int banda = 11);
    void ExibirColunasDocumento(bool documento);
    void LimparParametros();
    // The current line of Saidas(): its document columns, its description
    // lines and, with pListarRetidos 2, 3, 5 or 6, its withheld ISS: the
    // "* ISS retido " line under it (2, 6), the withheld exits' heading and,
    // while FImpSaida holds, the document's row in the withheld list, once
    // for each document however many lines it has; the lines re-wrapped to
    // the description's width.
    void ColunasSaida(std::string& data, std::string& numero);
    // The lines' document group on the listing engine (a document is its
    // number, series and species; its first line sets FNovaNota) and the
    // five summed amounts of TnValoresServico.
    void GrupoDocumento(TnTotalizador& t, TnClientDataSet* linhas);
    // A row of the withheld list from the current line of t.
    void AdicionarRetido(TnClientDataSet* t, double base, double valor, const rtl::Variant& data,
                         const std::string& uf, const std::string& municipio);
    bool TemRetidos() const { return cdsRetidos && !cdsRetidos->IsEmpty(); }
    TnClientDataSet* Retidos() const { return cdsRetidos.get(); }
    void LiberarRetidos() {
        cdsRetidos.reset();
        FRetidosListados.clear();
    }
    // The variables of the withheld row current in Retidos() (CPessoa by
    // FOrigem).
    void MostrarRetido();
    std::string LegendaPessoa() const;
    // The sum of the five amounts is above zero.
    static bool ValidarTotal(const TnValoresServico& t);
    // The line amounts of t's current row (accounting value from its own
    // column).
    static TnValoresServico ValoresDaLinha(TnClientDataSet* t, const std::string& contabil);
    // The order of the exits of a period.
    virtual std::string IndiceSaidas() const { return "DATALCTOFIS;NUMERONF;ESPECIENF;SERIENF;SUBSERIENF"; }

    // ---- what the books read ----
    int ListarRetidos() const { return FListarRetidos; }
    // pListarRetidos is one of these values.
    bool RetidosEm(std::initializer_list<int> valores) const {
        return std::find(valores.begin(), valores.end(), FListarRetidos) != valores.end();
    }
    bool ListarApuracaoISSQN() const { return FListarApuracaoISSQN; }
    TnClientDataSet* Saidas() const { return cdsSaidas; }
    TnClientDataSet* SaidasRetidas() const { return curSaidasRet.get(); }
    TnClientDataSet* CFOPs() const { return cdsCFOP; }
    bool SuprimeFimDePagina() const;
    void FimDePagina();

    // The state the page events and the lines read.
    int FTipoCabecalho = 1;
    std::string FOrigem = "B";
    bool FNovaNota = false;
    bool FNova = false;
    bool FTemSaidaRet = false;
    bool FImprimeDesc = false;
    bool FImpRet = false;
    bool FImpSaida = false;
    std::unique_ptr<rtl::TStringList> FListaDescricao;
    TnpqLabel* FEtqDescricao = nullptr;

private:
    void CarregarDados();

    std::unique_ptr<TnDMPowerParam> FDMFisco;
    std::unique_ptr<TnDMPowerParam> FDMObs;
    std::unique_ptr<rtl::TStringList> FStrObs;
    TnpqLabel* FEtqObs = nullptr;
    TnClientDataSetPtr cdsPeriodo, curSaidasRet, curEntradasRet, curTotalISSQN, curMunicipio;
    std::unique_ptr<TnClientDataSet> cdsRetidos;
    // The withheld exits already in the list, by posting.
    std::set<std::int64_t> FRetidosListados;
    TnClientDataSet* cdsSaidas = nullptr;
    TnClientDataSet* cdsSeq = nullptr;
    TnClientDataSet* cdsCFOP = nullptr;
    int FListarRetidos = 0;
    bool FListarApuracaoISSQN = false;
    int FCodigoEmpresa = 0, FCodigoEstab = 0;
};
