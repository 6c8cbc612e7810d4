#pragma once
// The totals of one tax by a grouping key (rate, date, state ...), from the
// host's totals provider: per company, the provider's totals table walked in
// the order of its movement (entries, then exits), a first-level group
// (the key or the establishment) and a second level (the other one), with
// the documents' tax lines under each totals row in the analytic model, or
// one line per totals row in the synthetic one; group totals, the period's
// total per movement and a page end after each company. The groups (the
// movement, a member's outer groups, the key) and their totals are the
// listing engine's (TnTotalizador): a member reads a group's totals from it
// and keeps none of its own. Where a member's period total splits by a class
// of its rows (in Brazil and abroad), the class is its hook (ClasseDaLinha)
// and the movement's totals by class are this class's (TotalClasse); what a
// member makes for a company's pass it gives to DaEmpresa() in its
// constructor.
//
// The run and its steps are this class's; a report of the family gives its
// key (the totals provider's pTipoTotal, the index of the totals table, the
// key's captions) and replaces the steps its own rules change. Layout:
// band 8 group header (RQuebra, etiQuebra), 9 detail line, 10 total line
// (RTotal, etiTotal); the page header on band 1 and the columns on band 12.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnEscopoPassada.h"
#include "TnTotaisPorChave.h"
#include "TnTotalizador.h"
#include "TnrwBaseDll.h"

class TnFisDPListarLctoFisTotal;

class TnRelTotalChave : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;
    ~TnRelTotalChave() override;
    void ImprimirInterno() final;

protected:
    // The values of a line or of a group: the five of every member of the
    // family, the tax-substitution columns of the totals by state and by
    // fiscal history, and the excluded added value of the latter. A group's
    // are read from the engine (TotalChave, TotalPeriodo, TotalGrupo).
    struct TValores {
        double ValorContabil = 0, BaseImposto = 0, ValorImposto = 0, IsentasImposto = 0, OutrasImposto = 0;
        double BaseCalculoSubTribut = 0, ValorSubTribut = 0, ValorFCPST = 0, ValorSTDeduzido = 0;
        double ValorExValorAdicional = 0;
    };
    struct TRecFilial {
        std::string ApelidoEstab, NomeEstab;
    };

    // ---- What a member gives.
    // pTipoTotal of the provider.
    virtual std::string TipoTotal() const = 0;
    // Its parameters after the shared ones, and their checks.
    virtual void IniciarParametrosProprios() {}
    // Whether the user chooses the tax (pTipoImposto); a report of one tax
    // of its own has no such parameter.
    virtual bool EscolheImposto() const { return true; }
    // Its provider options after the shared ones (set once).
    virtual void ParametrosProprios(TnpqPowerParam& p) {}
    // The value of the key in the current totals row, as text, and the
    // caption of a group of it ("Alíquota 12%").
    virtual std::string ValorChave() = 0;
    virtual std::string DescricaoChave() = 0;
    // The key's caption as the second level, under an establishment.
    virtual std::string DescricaoSubChave() { return DescricaoChave(); }
    virtual std::string PegarIndiceTotal() = 0;
    // The positions of the member's own columns of cdsTotal.
    virtual void CarregarIndicesProprios() {}
    // The member's provider options of the pass's company (FCodigoEmpresa),
    // set before the company is given to the provider.
    virtual void ParametrosDaEmpresa(TnpqPowerParam& p) {}
    // Runs on each company's tables, after they were taken.
    virtual void PrepararDados() {}
    // The walk of one company's totals (cdsTotal not empty).
    virtual void Imprimir();

    // ---- The steps (a member replaces those its rules change).
    // Whether the dates, the model, the break, the order and the tax must
    // be given (each its own message), the tax read before the member's.
    virtual bool ParametrosObrigatorios() const { return false; }
    // The first level the run takes for the one chosen: with one
    // establishment the model fixes it.
    virtual int AjustarQuebra(int quebra) const;
    virtual void AjustarColunas();
    virtual std::string PegarIndiceImposto();
    // The tax lines by pOrdenar with the rate as option 3: 1 date, 2 key,
    // 3 rate, any other the document's number.
    std::string IndiceImpostoComAliquota() const;
    // The index of the tax lines with the keys that make their order total
    // appended.
    static std::string ComDesempate(const std::string& indice);
    // The caption of the current row's establishment as the second level.
    void DescricaoSubFilial(const std::string& codigo);
    virtual void CarregarIndices();
    // Whether the analytic lists (documents and tax lines) are taken.
    virtual bool ListaDocumentos() const { return FModelo == 1; }
    virtual void ImprimirAnalitico();
    virtual void ImprimirSintetico();
    // The movement's header (Tipo() already the movement's).
    // The movement's header, Tipo() already the movement's.
    virtual void ImprimirCabecalhoMovimento();
    // The person column's caption of an entries-only listing, and what a
    // member changes once a movement has opened.
    virtual std::string LegendaFornecedor() const { return "Fornec"; }
    virtual void DepoisCabecalhoMovimento() {}
    // The movement opens at the current row: its origin, then its header.
    void AbrirMovimento();
    // A row of the walk: the groups that open at it, and the captions of its
    // second level.
    void VerificarQuebra();
    // The key group's header: the first level's caption.
    void AbrirQuebra();
    // The captions of the first-level group that opens at the current row,
    // and the second level's of the row (codigo: its establishment, "0000").
    virtual void DescreverQuebra(const std::string& codigo);
    virtual void DescreverSubQuebra(const std::string& codigo);
    virtual void ImprimirSubQuebra();
    virtual void ImprimirDetalhe();
    virtual void ImprimirSubTotal();
    // The totals row's own line under the second level, where that level
    // shows (several establishments, or the establishment first).
    void ImprimirLinhaSubQuebra(const std::string& descricao, int nivel);
    // The key group's footer: its total, or the blank line of a group
    // without one.
    void ImprimirTotalQuebra();
    // A blank line after a row that closes no first-level group.
    virtual bool LinhaEmBrancoSemTotal() const { return FModelo == 1; }
    // The movement's footer: its period total and the page end or blank
    // line after it.
    void FinalizarMovimento();
    virtual void ImprimirTotalPeriodo();
    virtual void ImprimirTotal(TnClientDataSet* ds, TValores t, const std::string& descricao, int nivel);
    // The values a row of ds (the totals or the tax lines) adds.
    virtual TValores ValoresDe(TnClientDataSet* ds);
    virtual int PegarPosicao(int nivel);
    virtual std::string PegarValorQuebra();
    // The first level is the establishment (else the key).
    virtual bool QuebraPorFilial() const { return FQuebra == 2; }
    // The filters of the documents and tax lines under a totals row.
    virtual std::string FiltroDocumentos();
    virtual std::string FiltroImpostos();
    // Writes the detail line of the current tax line (its document found).
    virtual void EscreverDetalhe();
    // Whether the detail line names the document's person (not where the
    // person is the group already).
    virtual bool EscreveCodigoPessoa() const { return true; }
    // The level of the first-level group's header and total (the second
    // level one more): a member with an outer break of its own starts lower.
    virtual int NivelQuebra() const { return 0; }
    // The caption of the key column in the synthetic model by establishment.
    virtual std::string LegendaChave() const { return ""; }
    // Groups between the movement and the key (declared on the walk's
    // engine, with their hooks), in both walks.
    virtual void DefinirGruposExternos(TnTotalizador& grupos) {}
    // The synthetic line's figures into the groups.
    void SomarLinhaSintetica() { SomarLinha(cdsTotal); }
    // Lines that follow a synthetic line and break it down (the rows after it).
    virtual void ImprimirDetalhamentos() {}
    // The member's own columns, after the shared ones.
    virtual void AjustarColunasProprias() {}
    // A blank line before the period total.
    virtual bool LinhaAntesDoTotalPeriodo() const { return FModelo == 2 && !FMultiplaSelecaoFilial; }

    // The walk of a company's totals rows: each row's group, its lines, the
    // move to the next row (and what follows it there) and the groups and
    // movement that closes.
    void PercorrerTotais(const std::function<void()>& linha, const std::function<void()>& depois = {});
    // The engine of a company's walk over cdsTotal: the movement, the outer
    // groups and the key with the family's hooks (IniciarGrupos), or a new
    // one with the value columns only, where a member's own walk declares
    // its groups (the movement first, the key last: GrupoMovimento,
    // GrupoChave).
    TnTotalizador& IniciarGrupos();
    TnTotalizador& NovosGrupos();
    TnTotalizador& Grupos() const;
    int GrupoMovimento(TnTotalizador::TnGancho cabecalho, TnTotalizador::TnGancho rodape);
    int GrupoChave(TnTotalizador::TnGancho cabecalho, TnTotalizador::TnGancho rodape);
    // The key's level (a member's groups inside the key come after it).
    int NivelChave() const { return FNivelChave; }
    // The totals of a group of the walk: in its footer, of the group that
    // closes.
    TValores TotalGrupo(int nivel) const;
    TValores TotalChave() const { return TotalGrupo(NivelChave()); }
    TValores TotalPeriodo() const { return TotalGrupo(0); }
    // The engine's columns of the values, in their order.
    static void DeclararValores(TnTotalizador& t);
    // A line's values as the engine's columns, and back.
    static TnDoubleArray Vetor(const TValores& v);
    static TValores DeVetor(const TnDoubleArray& t);
    // Values into every open group of the walk (and into the movement's
    // total of the current row's class).
    void SomarNosGrupos(const TValores& v);
    // The class of the current totals row whose lines the movement totals
    // apart ("BR", "EX"); none where empty.
    virtual std::string ClasseDaLinha() { return {}; }
    // The totals of a class in the open movement (in its footer, in the one
    // that closes).
    TValores TotalClasse(const std::string& classe) const;
    // A company's pass: what a member gives it (in its constructor) goes at
    // the pass's end, also when it fails.
    TnEscopoPassada& DaEmpresa() { return FDaEmpresa; }
    void SomarLinha(TnClientDataSet* ds) { SomarNosGrupos(ValoresDe(ds)); }
    // "Total de Entradas do Período de 01/03/2025 a 31/03/2025".
    std::string DescricaoTotalPeriodo() const;
    void PegarFilial(TRecFilial& filial, const std::string& codigo);
    void LinhaEmBranco();
    bool LocalizarDocumento(double chave);
    // A new set of documents in view: the last one found is not kept.
    void EsquecerDocumento() { FDocumento.reset(); }
    // "1" when the tax code is the one chosen.
    std::string ListarImposto(int codigo) const { return codigo == FTipoImposto ? "1" : "0"; }
    // 1 when pTipoMovimento holds the text.
    int VerificarOpcao(const std::string& texto) const;
    // Captions of the establishment of the current row, as the first level.
    void DescricaoFilial(const std::string& codigo);
    // One of the provider's tables found by name, as a memory table.
    TnClientDataSet* TabelaProvedor(const std::string& nome);
    TnFisDPListarLctoFisTotal& Provedor() const;
    // A search on the current index of a provider's table of either kind.
    bool LocalizarChave(TnClientDataSet* tabela, const rtl::TVariantArray& chave);
    // The caption of a level's label and of the line it prints at.
    void PosicionarEtiqueta(const char* nome, int nivel);
    // The first column's caption (etiNrLcto) shown at a level's position.
    TnpqLabel* MostrarColunaChave(int nivel, int alinhamento, const std::string& legenda);
    static std::string Valor(double v);
    // A column of the current totals row by position.
    TField* Tot(int ix) const { return cdsTotal->Fields(ix); }
    bool TemIsentasOutras() const { return FTipoImposto == 1 || FTipoImposto == 2 || FTipoImposto == 10; }

    // ---- The run's values, as the parameters gave them.
    int CodigoEmpresa() const { return FCodigoEmpresa; }
    int Modelo() const { return FModelo; }
    int Quebra() const { return FQuebra; }
    int Ordenar() const { return FOrdenar; }
    int TipoImposto() const { return FTipoImposto; }
    bool QuebraPorMovimento() const { return FQuebraPorMovimento; }
    // A list, an interval, "0" or no establishment: several of them.
    bool MultiplaSelecaoFilial() const { return FMultiplaSelecaoFilial; }
    rtl::TDateTime DataInicial() const { return FDataInicial; }
    rtl::TDateTime DataFinal() const { return FDataFinal; }
    // The movement open: "A" entries, "B" exits.
    const std::string& Tipo() const { return FTipo; }

    // ---- The provider's tables of the company's pass (the tax lines and
    // documents where the lists are taken).
    TnClientDataSet* TabelaTotal() const { return cdsTotal; }
    TnClientDataSet* TabelaImposto() const { return cdsImposto; }
    TnClientDataSet* TabelaDocFiscal() const { return cdsDocFiscal; }
    // The tax lines of a walk that lists no documents.
    TnClientDataSet* TomarTabelaImposto();
    // The positions of the shared columns, loaded by CarregarIndices.
    struct TIndices {
        int FIL_APELIDOESTAB = -1, FIL_NOMEESTAB = -1;
        int TOT_ORIGEM = -1, TOT_CODIGOESTAB = -1, TOT_VALORCONTABIL = -1, TOT_BASEIMPOSTO = -1,
            TOT_VALORIMPOSTO = -1, TOT_ISENTASIMPOSTO = -1, TOT_OUTRASIMPOSTO = -1;
        int DOC_DATALCTOFIS = -1, DOC_NUMERONF = -1, DOC_ESPECIENF = -1, DOC_SERIENF = -1, DOC_CODIGOPESSOA = -1;
        int IMP_CHAVELCTOFIS = -1, IMP_CODIGOCFOP = -1, IMP_VALORCONTABIL = -1, IMP_BASEIMPOSTO = -1,
            IMP_VALORIMPOSTO = -1, IMP_ISENTASIMPOSTO = -1, IMP_OUTRASIMPOSTO = -1, IMP_ALIQIMPOSTO = -1;
    };
    const TIndices& Ix() const { return FIx; }

    // ---- The captions of the groups: the first level's header and total,
    // the second level's line and total.
    const std::string& DescrQuebra() const { return FDescrQuebra; }
    const std::string& DescrTotal() const { return FDescrTotal; }
    const std::string& DescrSubQuebra() const { return FDescrSubQuebra; }
    const std::string& DescrSubTotal() const { return FDescrSubTotal; }
    void DescrQuebra(std::string v) { FDescrQuebra = std::move(v); }
    void DescrTotal(std::string v) { FDescrTotal = std::move(v); }
    void DescrSubQuebra(std::string v) { FDescrSubQuebra = std::move(v); }
    void DescrSubTotal(std::string v) { FDescrSubTotal = std::move(v); }

private:
    std::optional<std::pair<double, bool>> FDocumento;  // the key last searched, and whether it was found
    void IniciarParametros();
    void LerTipoImposto();
    void DoAfterSection(rtl::TObject* Sender, int Section);
    void Passagem();

    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    bool FQuebraPorMovimento = false;
    bool FMultiplaSelecaoFilial = false;
    TIndices FIx;
    int FCodigoEmpresa = 0;
    int FModelo = 0;
    int FQuebra = 0;
    int FOrdenar = 0;
    int FTipoImposto = 0;
    std::string FDescrQuebra, FDescrSubQuebra, FDescrTotal, FDescrSubTotal;
    std::string FTipo;
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    TnClientDataSet* cdsFilial = nullptr;
    TnClientDataSet* cdsTotal = nullptr;
    TnClientDataSet* cdsImposto = nullptr;
    TnClientDataSet* cdsDocFiscal = nullptr;
    std::unique_ptr<TnDMPowerParam> ADM;
    std::unique_ptr<TnTotalizador> FGrupos;
    int FNivelChave = -1;
    TnTotaisPorChave FTotaisClasse{10};
    TnEscopoPassada FDaEmpresa;
};
