// The totals of one tax by state of origin: the family's run with the state
// as key, an outer break by operation code, each state line broken down by
// operation or by kind of customer, the totals of Brazil and abroad, and the
// tax-substitution columns (with the document's own ICMS beside them).
#include <cmath>
#include <tuple>
#include <utility>

#include "Exception.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnFDTableSQLite.h"
#include "TnFisDPListarLctoFisTotal.h"
#include "TnOperacoesTotal.h"
#include "TnParesSubTribut.h"
#include "TnRelTotalChave.h"
#include "TnpqObjetos.h"
#include "nrwBaseDllReg.h"

namespace {

using TnParesSubTribut::Centavos;
using TnParesSubTribut::kOperacaoDuplicado;
using TnParesSubTribut::kSubTribut;

}  // namespace

class TfrTaxByState : public TnRelTotalChave {
public:
    explicit TfrTaxByState(TnrwReport* _ARep) : TnRelTotalChave(_ARep) {
        DaEmpresa().Emprestar(cdsEstado);
        DaEmpresa().Emprestar(cdsOperacao);
        DaEmpresa().Possuir(cdsImpostoICMS);
    }
    std::string Versao() override { return "[versao: 1.1.27.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* item) override;

protected:
    std::string TipoTotal() const override { return "1"; }
    bool ParametrosObrigatorios() const override { return true; }
    void IniciarParametrosProprios() override;
    void AjustarColunasProprias() override;
    void ParametrosProprios(TnpqPowerParam& p) override;
    std::string ValorChave() override { return Tot(ixTOT_SIGLAESTADOORIGEM)->AsString(); }
    std::string DescricaoChave() override { return PegarNomeEstado(ValorChave()); }
    std::string PegarIndiceTotal() override;
    std::string PegarIndiceImposto() override;
    void CarregarIndicesProprios() override;
    void PrepararDados() override;
    void Imprimir() override;
    int NivelQuebra() const override { return 1; }
    std::string LegendaFornecedor() const override { return "Fornecedor"; }
    std::string LegendaChave() const override { return "Estado"; }
    bool LinhaAntesDoTotalPeriodo() const override {
        return Modelo() == 2 && !FQuebraInicialPorOperacao && !MultiplaSelecaoFilial() && !FDetalharOperacao;
    }
    // The operation code's groups, under the initial break by operation.
    void DefinirGruposExternos(TnTotalizador& grupos) override {
        if (FQuebraInicialPorOperacao)
            grupos.Grupo("operacao", TabelaTotal()->Fields(ixTOT_CODIGOOPERACAOFIS), [this] { ImprimirCabecalhoOperacao(); },
                         [this] { ImprimirTotalOperacao(); });
    }
    void ImprimirDetalhamentos() override {
        ImprimirDetalheOperacao();
        ImprimirContribuintes();
    }
    void ImprimirDetalhe() override;
    void ImprimirSubTotal() override;
    void ImprimirTotalPeriodo() override;
    void ImprimirTotal(TnClientDataSet* ds, TValores t, const std::string& descricao, int nivel) override;
    // The values of the current row of ds (the totals or the tax lines) as
    // they add into a total; the substitution's own ICMS is the document's,
    // added apart (ICMSProprio).
    TValores ValoresDe(TnClientDataSet* ds) override;
    // The movement's totals in Brazil and abroad.
    std::string ClasseDaLinha() override { return Tot(ixTOT_SIGLAESTADOORIGEM)->AsString() == "EX" ? "EX" : "BR"; }
    int PegarPosicao(int nivel) override;

private:
    std::string ListarICMS() const { return TipoImposto() == 1 || TipoImposto() == kSubTribut ? "1" : "0"; }
    int PegarDetalharOrigem() const { return FListarTotalContribuinte ? 3 : 0; }
    // The walks read the operation rows of a key only where a break or a
    // breakdown shows them, and its rows by kind of customer only where the
    // breakdown does: the main row of a key already totals them all.
    bool PercorreOperacoes() const { return FQuebraInicialPorOperacao || (FDetalharOperacao && Modelo() != 1); }
    bool PercorreContribuintes() const { return FListarTotalContribuinte && Modelo() != 1; }
    // Under the operation break each line goes to the group of its
    // operation: a key's main row keeps only the lines posted under none.
    // Not so where only the main rows are walked (the substitution's
    // document lines): each lists every line of its key.
    bool SeparaOperacoes() const { return FQuebraInicialPorOperacao && !(TipoImposto() == kSubTribut && Modelo() == 1); }
    void ZerarOperacaoNula();
    std::string FiltroTotal() const;
    void ExcluirParesSubTribut();
    void AjustarTotalSubTribut(const std::string& estado);
    TnClientDataSetPtr CopiarTabela(TnClientDataSet* tabela, const std::string& sufixo);
    void AtualizarIndiceTabela(TnClientDataSet* tabela, const std::string& campos) {
        TnFisDPListarLctoFisTotal::AtualizarIndice(tabela, campos);
    }
    static std::string PegarIndiceTabela(TnClientDataSet* tabela) { return tabela->IndexFieldNames(); }
    std::string PegarNomeEstado(const std::string& sigla);
    std::string PegarDescricaoOperacao(const std::string& codigo);
    void ImprimirCabecalhoOperacao();
    void ImprimirTotalOperacao();
    void ImprimirDetalheOperacao();
    void ImprimirContribuintes();
    // The document's own ICMS of its line's CFOP and rate (base, value).
    std::pair<double, double> ICMSProprio(double chave, int cfop, double aliquota);
    // The positions of the values a row adds, in the totals or the tax lines.
    struct TColunasValor {
        int ValorContabil, BaseImposto, ValorImposto, IsentasImposto, OutrasImposto, ValorFCPST, ValorSTDeduzido;
        static TColunasValor De(const TnClientDataSet* ds);
    };
    bool TemTotalExterior() const;
    void EscreverValores(const TValores& t);

    bool FListarTotalContribuinte = false;
    bool FDetalharOperacao = false;
    bool FListarComplementar = false;
    bool FQuebraInicialPorOperacao = false;
    TnClientDataSet* cdsOperacao = nullptr;
    TnClientDataSet* cdsEstado = nullptr;
    // The own ICMS lines of the substitution's documents, of the company.
    TnClientDataSetPtr cdsImpostoICMS;
    TColunasValor FColunasTotal{}, FColunasImposto{};
    int ixEST_NOMEESTADO = -1, ixOPE_DESCROPERACAOFIS = -1;
    int ixTOT_SIGLAESTADOORIGEM = -1, ixTOT_CODIGOOPERACAOFIS = -1, ixTOT_TIPOREGISTRO = -1, ixTOT_VALORFCPST = -1,
        ixTOT_VALORSTDEDUZIDO = -1;
};

void TfrTaxByState::DoParamChange(rtl::TObject*, TnpqParamItem* item) {
    if (!item || rtl::UpperCase(item->Name()) != "PMODELO") return;
    TnpqPowerParam* p = GetParams();
    const TnpqParamItem* contribuinte = p->FindParam("pListarTotalContribuinte");
    if (!contribuinte || !contribuinte->Declared()) return;
    // The breakdown by kind of customer is one of the synthetic model's.
    if (p->EdFindFieldControl("pModelo")->GetAsString() == "2") {
        p->EdEnabledField("pListarTotalContribuinte", true);
    } else {
        p->EdFindFieldControl("pListarTotalContribuinte")->SetAsInteger(0);
        p->EdEnabledField("pListarTotalContribuinte", false);
    }
}

void TfrTaxByState::IniciarParametrosProprios() {
    FDetalharOperacao = ParamInteiro("pDetalharOperacao", 0) == 1;
    FQuebraInicialPorOperacao = ParamInteiro("pQuebraInicialPorOperacao", 0) == 1;
    FListarTotalContribuinte = ParamInteiro("pListarTotalContribuinte", 0) == 1 && VerificarOpcao("2") == 1;
    if (FQuebraInicialPorOperacao && FDetalharOperacao)
        throw rtl::Exception(
            "Opções de inválidas. Não é possível Quebra Inicial Por Operação e Detalhar Operação, simultaneamente.");
    FListarComplementar = ListarImposto(12) == "1";
}

void TfrTaxByState::AjustarColunasProprias() {
    const bool analitico = Modelo() == 1;
    if (FListarComplementar) Rep()->LabelByName("etiAliqImposto")->Visible = analitico;
    // The own ICMS beside the substitution: only the document lines have it.
    if (TipoImposto() == kSubTribut)
        for (const char* n : {"etiBaseICMS", "etiValorICMS", "etqTotalBaseImposto", "etqTotalValorImposto"})
            if (auto* l = dynamic_cast<TnpqLabel*>(Rep()->ObjectByName(n))) l->Visible = analitico;
}

void TfrTaxByState::ParametrosProprios(TnpqPowerParam& p) {
    // The substitution is listed with the own ICMS of its documents.
    p.Param("pListarICMS")->SetAsString(ListarICMS());
    p.Param("pSiglaEstado")->SetAsString(RepParam("pSiglaEstado"));
    p.Param("pListarAgropecuario")->SetAsInteger(ParamInteiro("pListarAgropecuario", 0));
    p.Param("pDetalharOrigem")->SetAsInteger(PegarDetalharOrigem());
}

std::string TfrTaxByState::PegarIndiceTotal() {
    std::string s = "Origem;";
    if (FQuebraInicialPorOperacao) s += "CodigoOperacaoFis;";
    s += Quebra() == 2 ? "CodigoEstab;SiglaEstadoOrigem" : "SiglaEstadoOrigem;CodigoEstab";
    // A key's main row, then its operation rows, then its rows by kind of
    // customer: each breakdown takes the rows that follow the main one.
    if (FListarTotalContribuinte) s += ";TipoRegistro";
    if (FDetalharOperacao) s += ";CodigoOperacaoFis";
    return s;
}

std::string TfrTaxByState::PegarIndiceImposto() {
    if (TipoImposto() == kSubTribut) {
        if (Ordenar() == 1) return "DATALCTOFIS;CHAVELCTOFIS;CODIGOCFOP;ALIQIMPOSTO";
        if (Ordenar() == 2) return "CHAVELCTOFIS;CODIGOCFOP;ALIQIMPOSTO";
        return PegarIndiceTabela(TabelaImposto());
    }
    return IndiceImpostoComAliquota();
}

void TfrTaxByState::CarregarIndicesProprios() {
    ixEST_NOMEESTADO = cdsEstado->FieldByName("NOMEESTADO")->Index();
    ixTOT_SIGLAESTADOORIGEM = TabelaTotal()->FieldByName("SIGLAESTADOORIGEM")->Index();
    ixTOT_VALORFCPST = TabelaTotal()->FieldByName("VALORFCPST")->Index();
    ixTOT_VALORSTDEDUZIDO = TabelaTotal()->FieldByName("VALORSTDEDUZIDO")->Index();
    ixTOT_CODIGOOPERACAOFIS = TabelaTotal()->FieldByName("CODIGOOPERACAOFIS")->Index();
    if (FListarTotalContribuinte) ixTOT_TIPOREGISTRO = TabelaTotal()->FieldByName("TIPOREGISTRO")->Index();
    if (cdsOperacao) ixOPE_DESCROPERACAOFIS = cdsOperacao->FieldByName("DESCROPERACAOFIS")->Index();
    FColunasTotal = TColunasValor::De(TabelaTotal());
    if (TabelaImposto()) FColunasImposto = TColunasValor::De(TabelaImposto());
}

void TfrTaxByState::ZerarOperacaoNula() {
    // The rows leave the filter's view as they are set.
    TabelaTotal()->SetFilter("CODIGOOPERACAOFIS is null");
    TabelaTotal()->SetFiltered(true);
    while (!TabelaTotal()->IsEmpty()) {
        TabelaTotal()->First();
        TabelaTotal()->Edit();
        TabelaTotal()->FieldByName("CODIGOOPERACAOFIS")->SetAsInteger(0);
        TabelaTotal()->Post();
    }
    TabelaTotal()->SetFiltered(false);
    TabelaTotal()->SetFilter("");
}

std::string TfrTaxByState::FiltroTotal() const {
    std::string f;
    auto e = [&f](const std::string& c) { f += (f.empty() ? "" : " and ") + c; };
    if (TipoImposto() == kSubTribut) e("(TipoImposto = " + Nutil::ValorParaFiltro(rtl::Variant(kSubTribut)) + ")");
    if ((TipoImposto() == kSubTribut && Modelo() == 1) || !PercorreOperacoes()) e("(CodigoOperacaoFis = 0)");
    if (FListarTotalContribuinte && !PercorreContribuintes()) e("(TipoRegistro = 0)");
    return f;
}

void TfrTaxByState::PrepararDados() {
    if (SeparaOperacoes()) TnOperacoesTotal::Separar(TabelaTotal());
    ZerarOperacaoNula();
    const std::string filtro = FiltroTotal();
    if (!filtro.empty()) {
        TabelaTotal()->SetFilter(filtro);
        TabelaTotal()->SetFiltered(true);
    }
    cdsEstado = TabelaProvedor("cdsEstado");
    cdsEstado->SetIndexFieldNames("SIGLAESTADO");
    if (FQuebraInicialPorOperacao || FDetalharOperacao) {
        cdsOperacao = TabelaProvedor("cdsOperacaoFis");
        cdsOperacao->SetIndexFieldNames("CODIGOOPERACAOFIS");
    }
}

void TfrTaxByState::Imprimir() {
    if (Modelo() != 1) {
        // The substitution's duplicate pairs leave the totals rows in both
        // models: the provider lists its tax lines and their documents in
        // every model.
        if (TipoImposto() == kSubTribut) {
            TomarTabelaImposto();
            ExcluirParesSubTribut();
        }
        ImprimirSintetico();
        return;
    }
    ExcluirParesSubTribut();
    if (TipoImposto() == kSubTribut) {
        cdsImpostoICMS = CopiarTabela(TabelaImposto(), "Imp");
        AtualizarIndiceTabela(cdsImpostoICMS.get(), "Origem;TipoImposto;CodigoCFOP;ChaveLctoFis;AliqImposto;");
    }
    ImprimirAnalitico();
}

// A copy of the report's own of a provider's table: an SQLite table goes to
// a file of its own in the temporary folder, deleted with the copy.
TnClientDataSetPtr TfrTaxByState::CopiarTabela(TnClientDataSet* tabela, const std::string& sufixo) {
    if (Provedor().UsarFDTableSQLite) return Nutildb::CopiarTabelaSQLite(*Nutildb::FDTSQLite(tabela), sufixo);
    return Nutildb::CloneCDS(Nutildb::CDSM(tabela));
}

void TfrTaxByState::ExcluirParesSubTribut() {
    // The provider lists the substitution's lines only when it is the tax
    // listed.
    if (TipoImposto() != kSubTribut) return;
    TnParesSubTribut::Excluir(TabelaImposto(), Provedor().UsarFDTableSQLite, "OpFis", [this](TnClientDataSet& retida) {
        AjustarTotalSubTribut(retida.FieldByName("SiglaEstadoSubst")->AsString());
    });
}

// The duplicate line (the tax lines' current row) leaves the totals rows
// that hold it: the main row of its movement, establishment, state and tax
// type, where it holds every line of the key, keeps the rest; its row of
// operation 11407 goes when it held only this line (in cents), else keeps
// the rest. They are searched whatever the listing's filter shows, by the
// document's establishment and state (the key of the totals); entries and
// exits number their documents apart.
void TfrTaxByState::AjustarTotalSubTribut(const std::string& estado) {
    const std::string origem = TabelaImposto()->FieldByName("ORIGEM")->AsString();
    TnClientDataSet* docs = Provedor().TabelaDocFiscal;
    const std::string indiceDocs = PegarIndiceTabela(docs);
    AtualizarIndiceTabela(docs, "ORIGEM;CHAVELCTOFIS");
    const bool achou = LocalizarChave(docs, {origem, TabelaImposto()->FieldByName("ChaveLctoFis")->AsFloat()});
    const rtl::Variant estab = achou ? docs->FieldByName("CODIGOESTAB")->Value() : rtl::Variant();
    AtualizarIndiceTabela(docs, indiceDocs);
    if (!achou) return;
    TField* uf = TabelaImposto()->FindField("SIGLAESTADOORIGEM");
    const rtl::Variant sigla = uf ? uf->Value() : rtl::Variant(estado);
    const std::string indice = TabelaTotal()->IndexFieldNames();
    const bool filtrado = TabelaTotal()->Filtered();
    TabelaTotal()->SetFiltered(false);
    TabelaTotal()->SetIndexFieldNames("Origem;CodigoEstab;SiglaEstadoOrigem;TipoImposto;CodigoOperacaoFis;TipoRegistro");
    auto ajustar = [&](int operacao, bool apagarSeIgual) {
        if (!TabelaTotal()->FindKey({origem, estab, sigla, kSubTribut, operacao, 0})) return;
        if (apagarSeIgual && Centavos(TabelaTotal()->FieldByName("ValorImposto")->AsFloat()) ==
                                 Centavos(TabelaImposto()->FieldByName("ValorImposto")->AsFloat())) {
            TabelaTotal()->Delete();
            return;
        }
        TabelaTotal()->Edit();
        for (const char* c : {"ValorContabil", "BaseImposto", "ValorImposto", "IsentasImposto", "OutrasImposto",
                              "ValorFCPST", "ValorSTDeduzido", "ValorExValorAdicional"}) {
            TField* f = TabelaTotal()->FieldByName(c);
            f->SetAsFloat(f->AsFloat() - TabelaImposto()->FieldByName(c)->AsFloat());
        }
        TabelaTotal()->Post();
    };
    if (!SeparaOperacoes()) ajustar(0, false);
    ajustar(kOperacaoDuplicado, true);
    TabelaTotal()->SetIndexFieldNames(indice);
    TabelaTotal()->SetFiltered(filtrado);
}

std::string TfrTaxByState::PegarNomeEstado(const std::string& sigla) {
    return cdsEstado->FindKey({sigla}) ? cdsEstado->Fields(ixEST_NOMEESTADO)->AsString() : std::string();
}

std::string TfrTaxByState::PegarDescricaoOperacao(const std::string& codigo) {
    return cdsOperacao && cdsOperacao->FindKey({codigo}) ? cdsOperacao->Fields(ixOPE_DESCROPERACAOFIS)->AsString()
                                                         : std::string();
}

int TfrTaxByState::PegarPosicao(int nivel) {
    if (nivel <= 0) return 30;
    int n = FQuebraInicialPorOperacao ? nivel : nivel - 1;
    if (!MultiplaSelecaoFilial() && nivel > 1) --n;
    return 30 + 18 * n;
}

void TfrTaxByState::ImprimirCabecalhoOperacao() {
    const std::string codigo = Tot(ixTOT_CODIGOOPERACAOFIS)->AsString();
    DescrQuebra(codigo + "  " + PegarDescricaoOperacao(codigo));
    PosicionarEtiqueta("etiQuebra", 0);
    RepParam("RQuebra", DescrQuebra());
    RepPrintSection(8);
    if (!(Modelo() != 1 && !MultiplaSelecaoFilial())) LinhaEmBranco();
}

void TfrTaxByState::ImprimirSubTotal() {
    ImprimirLinhaSubQuebra("Total " + DescrSubQuebra(), 2);
}

// After the move: the group is named by its key as it opened.
void TfrTaxByState::ImprimirTotalOperacao() {
    const int nivel = Grupos().Nivel();
    ImprimirTotal(nullptr, TotalGrupo(nivel), "Total " + PegarDescricaoOperacao(Grupos().Chave(nivel).AsString()), 0);
    LinhaEmBranco();
}

bool TfrTaxByState::TemTotalExterior() const {
    const TValores t = TotalClasse("EX");
    return t.ValorContabil + t.BaseImposto + t.ValorImposto + t.IsentasImposto + t.OutrasImposto +
               t.BaseCalculoSubTribut + t.ValorSubTribut + t.ValorFCPST >
           0;
}

void TfrTaxByState::ImprimirTotalPeriodo() {
    if (TemTotalExterior()) {
        ImprimirTotal(nullptr, TotalClasse("BR"), "Total no Brasil", 0);
        ImprimirTotal(nullptr, TotalClasse("EX"), "Total no Exterior", 0);
    }
    ImprimirTotal(nullptr, TotalPeriodo(), DescricaoTotalPeriodo(), 0);
}

void TfrTaxByState::EscreverValores(const TValores& t) {
    RepParam("RValorContabil", Valor(t.ValorContabil));
    RepParam("RBaseImposto", Valor(t.BaseImposto));
    RepParam("RValorImposto", Valor(t.ValorImposto));
    RepParam("RIsentasImposto", Valor(t.IsentasImposto));
    RepParam("ROutrasImposto", Valor(t.OutrasImposto));
    RepParam("RBaseCalculoSubTribut", Valor(t.BaseCalculoSubTribut));
    RepParam("RValorSubTribut", Valor(t.ValorSubTribut));
    RepParam("RValorFCPST", Valor(t.ValorFCPST));
    RepParam("RValorSTDeduzido", Valor(t.ValorSTDeduzido));
}

void TfrTaxByState::ImprimirTotal(TnClientDataSet* ds, TValores t, const std::string& descricao, int nivel) {
    if (ds) {
        t.ValorContabil = ds->Fields(Ix().TOT_VALORCONTABIL)->AsFloat();
        if (TipoImposto() == kSubTribut) {
            t.BaseCalculoSubTribut = ds->Fields(Ix().TOT_BASEIMPOSTO)->AsFloat();
            t.ValorSubTribut = ds->Fields(Ix().TOT_VALORIMPOSTO)->AsFloat();
            t.ValorFCPST = ds->Fields(ixTOT_VALORFCPST)->AsFloat();
            t.ValorSTDeduzido = ds->Fields(ixTOT_VALORSTDEDUZIDO)->AsFloat();
        } else {
            t.BaseImposto = ds->Fields(Ix().TOT_BASEIMPOSTO)->AsFloat();
            t.ValorImposto = ds->Fields(Ix().TOT_VALORIMPOSTO)->AsFloat();
        }
        if (TemIsentasOutras()) {
            t.IsentasImposto = ds->Fields(Ix().TOT_ISENTASIMPOSTO)->AsFloat();
            t.OutrasImposto = ds->Fields(Ix().TOT_OUTRASIMPOSTO)->AsFloat();
        }
    }
    PosicionarEtiqueta("etiTotal", nivel);
    RepParam("RTotal", descricao);
    EscreverValores(t);
    RepPrintSection(10);
}

TfrTaxByState::TColunasValor TfrTaxByState::TColunasValor::De(const TnClientDataSet* ds) {
    return {ds->FieldByName("VALORCONTABIL")->Index(),  ds->FieldByName("BASEIMPOSTO")->Index(),
            ds->FieldByName("VALORIMPOSTO")->Index(),   ds->FieldByName("ISENTASIMPOSTO")->Index(),
            ds->FieldByName("OUTRASIMPOSTO")->Index(),  ds->FieldByName("VALORFCPST")->Index(),
            ds->FieldByName("VALORSTDEDUZIDO")->Index()};
}

TfrTaxByState::TValores TfrTaxByState::ValoresDe(TnClientDataSet* ds) {
    const TColunasValor& c = ds == TabelaTotal() ? FColunasTotal : FColunasImposto;
    auto v = [ds](int coluna) { return ds->Fields(coluna)->AsFloat(); };
    TValores r;
    r.ValorContabil = v(c.ValorContabil);
    if (TipoImposto() == kSubTribut) {
        r.BaseCalculoSubTribut = v(c.BaseImposto);
        r.ValorSubTribut = v(c.ValorImposto);
        r.ValorFCPST = v(c.ValorFCPST);
        r.ValorSTDeduzido = v(c.ValorSTDeduzido);
    } else {
        r.BaseImposto = v(c.BaseImposto);
        r.ValorImposto = v(c.ValorImposto);
    }
    if (TemIsentasOutras()) {
        r.IsentasImposto = v(c.IsentasImposto);
        r.OutrasImposto = v(c.OutrasImposto);
    }
    return r;
}

void TfrTaxByState::ImprimirDetalhe() {
    TabelaDocFiscal()->SetFilter(Nutil::ValorParaFiltro(Tot(Ix().TOT_ORIGEM), "=", true) + " and " +
                            Nutil::ValorParaFiltro(Tot(ixTOT_SIGLAESTADOORIGEM), "=", true) + " and " +
                            Nutil::ValorParaFiltro(Tot(Ix().TOT_CODIGOESTAB), "=", true));
    TabelaDocFiscal()->SetFiltered(true);
    EsquecerDocumento();
    const std::string indice = PegarIndiceTabela(TabelaImposto());
    AtualizarIndiceTabela(TabelaImposto(), "ORIGEM;TIPOIMPOSTO;CODIGOCFOP;CHAVELCTOFIS;ALIQIMPOSTO");
    std::string filtro = Nutil::ValorParaFiltro(Tot(Ix().TOT_ORIGEM), "=", true);
    // A tax line carries its document's state: the row's lines are read
    // among the lines of its state, not the movement's.
    if (TabelaImposto()->FindField("SIGLAESTADOORIGEM"))
        filtro += " and " + Nutil::ValorParaFiltro(Tot(ixTOT_SIGLAESTADOORIGEM), "=", true);
    // Where the operations have groups of their own, the group of operation 0
    // lists the lines posted under none.
    if (SeparaOperacoes())
        filtro += Tot(ixTOT_CODIGOOPERACAOFIS)->AsInteger() == 0
                       ? " and CodigoOperacaoFis is null"
                       : " and " + Nutil::ValorParaFiltro(Tot(ixTOT_CODIGOOPERACAOFIS), "=", true);
    if (TipoImposto() == kSubTribut) filtro += " and TipoImposto = " + Nutil::ValorParaFiltro(rtl::Variant(kSubTribut));
    TabelaImposto()->SetFilter(filtro);
    TabelaImposto()->SetFiltered(true);
    TabelaImposto()->RestringirLeitura(TabelaDocFiscal()->IgualdadesDoFiltro());
    if (TipoImposto() == kSubTribut) {
        cdsImpostoICMS->SetFilter(Nutil::ValorParaFiltro(Tot(Ix().TOT_ORIGEM), "=", true) +
                                  " and TipoImposto = " + Nutil::ValorParaFiltro(rtl::Variant(1)));
        cdsImpostoICMS->SetFiltered(true);
    }
    // One line per document, CFOP and rate, with the sums of its tax lines
    // (a document not found prints and adds nothing) and their count.
    TnTotalizador linhas(TabelaImposto());
    TField* fChave = TabelaImposto()->Fields(Ix().IMP_CHAVELCTOFIS);
    TField* fCfop = TabelaImposto()->Fields(Ix().IMP_CODIGOCFOP);
    TField* fAliquota = TabelaImposto()->Fields(Ix().IMP_ALIQIMPOSTO);
    bool achou = false;
    linhas.Grupo("documento", [fChave] { return rtl::Variant(fChave->AsFloat()); });
    linhas.Grupo("cfop", [fCfop] { return rtl::Variant(fCfop->AsInteger()); });
    const int nivelLinha =
        linhas.Grupo("aliquota", [fAliquota] { return rtl::Variant(fAliquota->AsFloat()); }, nullptr, [&] {
            if (!achou) return;
            EscreverValores(DeVetor(linhas.Totais(linhas.Nivel())));
            RepPrintSection(9);
        });
    DeclararValores(linhas);
    const int somadas = linhas.Coluna("");
    TabelaImposto()->First();
    while (!TabelaImposto()->Eof()) {
        linhas.Abrir();
        const double chave = fChave->AsFloat();
        const double aliquota = fAliquota->AsFloat();
        achou = LocalizarDocumento(chave);
        if (achou) {
            RepParam("RDataLctoFis", TabelaDocFiscal()->Fields(Ix().DOC_DATALCTOFIS)->AsString());
            RepParam("RNumeroNF", TabelaDocFiscal()->Fields(Ix().DOC_NUMERONF)->AsString());
            RepParam("REspecieNF", TabelaDocFiscal()->Fields(Ix().DOC_ESPECIENF)->AsString());
            RepParam("RSerieNF", TabelaDocFiscal()->Fields(Ix().DOC_SERIENF)->AsString());
            RepParam("RCodigoPessoa", TabelaDocFiscal()->Fields(Ix().DOC_CODIGOPESSOA)->AsString());
            RepParam("RChaveLctoFis", TabelaImposto()->Fields(Ix().IMP_CHAVELCTOFIS)->AsString());
            RepParam("RCodigoCFOP", Nfissfuncoes_u::FormatarCFOP(TabelaImposto()->Fields(Ix().IMP_CODIGOCFOP)->AsString()));
            RepParam("RAliqImposto", Valor(aliquota));
            TValores valores = ValoresDe(TabelaImposto());
            // Only the substitution adds its document's own ICMS, once a
            // document, CFOP and rate: with the line's first tax line.
            if (TipoImposto() == kSubTribut && linhas.Total(nivelLinha, somadas) == 0)
                std::tie(valores.BaseImposto, valores.ValorImposto) = ICMSProprio(chave, fCfop->AsInteger(), aliquota);
            SomarNosGrupos(valores);
            TnDoubleArray soma = Vetor(valores);
            soma.push_back(1);
            linhas.Somar(soma);
        }
        TabelaImposto()->Next();
        linhas.Fechar();
    }
    AtualizarIndiceTabela(TabelaImposto(), indice);
}

std::pair<double, double> TfrTaxByState::ICMSProprio(double chave, int cfop, double aliquota) {
    if (!LocalizarChave(cdsImpostoICMS.get(), {Tot(Ix().TOT_ORIGEM)->AsString(), 1, cfop, chave, aliquota}))
        return {0, 0};
    return {cdsImpostoICMS->FieldByName("BASEIMPOSTO")->AsFloat(), cdsImpostoICMS->FieldByName("VALORIMPOSTO")->AsFloat()};
}

void TfrTaxByState::ImprimirDetalheOperacao() {
    if (!FDetalharOperacao) return;
    while (!TabelaTotal()->Eof() && Tot(ixTOT_CODIGOOPERACAOFIS)->AsInteger() != 0) {
        const std::string codigo = Tot(ixTOT_CODIGOOPERACAOFIS)->AsString();
        PosicionarEtiqueta("etiTotal", 3);
        RepParam("RTotal", codigo + "  " + PegarDescricaoOperacao(codigo));
        RepParam("RValorContabil", Valor(Tot(Ix().TOT_VALORCONTABIL)->AsFloat()));
        // Every value of a total line is this line's: none is left from the
        // line above.
        for (const char* v : {"RBaseImposto", "RValorImposto", "RIsentasImposto", "ROutrasImposto"}) RepParam(v, "");
        RepParam("RBaseCalculoSubTribut", Valor(Tot(Ix().TOT_BASEIMPOSTO)->AsFloat()));
        RepParam("RValorSubTribut", Valor(Tot(Ix().TOT_VALORIMPOSTO)->AsFloat()));
        RepParam("RValorFCPST", Valor(Tot(ixTOT_VALORFCPST)->AsFloat()));
        RepParam("RValorSTDeduzido", Valor(Tot(ixTOT_VALORSTDEDUZIDO)->AsFloat()));
        RepPrintSection(10);
        TabelaTotal()->Next();
    }
    LinhaEmBranco();
}

void TfrTaxByState::ImprimirContribuintes() {
    if (!FListarTotalContribuinte) return;
    const bool saidas = Tipo() == "B";
    while (!TabelaTotal()->Eof() && Tot(ixTOT_TIPOREGISTRO)->AsInteger() >= 1) {
        if (!saidas) {
            TabelaTotal()->Next();
            continue;
        }
        const std::string descricao =
            Tot(ixTOT_TIPOREGISTRO)->AsInteger() == 1 ? "Contribuintes " : "Não Contribuintes ";
        TValores t;
        t.ValorContabil = Tot(Ix().TOT_VALORCONTABIL)->AsFloat();
        t.BaseImposto = Tot(Ix().TOT_BASEIMPOSTO)->AsFloat();
        t.ValorImposto = Tot(Ix().TOT_VALORIMPOSTO)->AsFloat();
        t.IsentasImposto = TabelaTotal()->FieldByName("ISENTASIMPOSTO")->AsFloat();
        t.OutrasImposto = TabelaTotal()->FieldByName("OUTRASIMPOSTO")->AsFloat();
        TabelaTotal()->Next();
        ImprimirTotal(nullptr, t, descricao, 3);
    }
    if (saidas) LinhaEmBranco();
}

NRW_REGISTRAR_CLASSE(TfrTaxByState)
