// The ICMS totals by fiscal history: the family's run with the posting's
// fiscal history as key, each ICMS row read together with the substitution
// row of the same key, the excluded added value beside them, one line per
// document in the analytic model and every group one level deeper.
#include "Nutil.h"
#include "TnRelTotalChave.h"
#include "TnpqObjetos.h"
#include "nrwBaseDllReg.h"

namespace {

constexpr int kSubTribut = 13;

}  // namespace

class TfrIcmsByFiscalHistory : public TnRelTotalChave {
public:
    using TnRelTotalChave::TnRelTotalChave;
    std::string Versao() override { return "[versao: 1.1.22.0]"; }

protected:
    std::string TipoTotal() const override { return "6"; }
    bool EscolheImposto() const override { return false; }
    void ParametrosProprios(TnpqPowerParam& p) override;
    std::string ValorChave() override;
    std::string DescricaoChave() override { return "Histórico: " + DescricaoHistorico(); }
    std::string DescricaoSubChave() override;
    std::string PegarIndiceTotal() override;
    // The documents' order, whatever pOrdenar says (the documents print
    // by key): a document's lines come together, its ICMS lines first.
    std::string PegarIndiceImposto() override { return "CHAVELCTOFIS;TIPOIMPOSTO"; }
    void CarregarIndicesProprios() override;
    void PrepararDados() override;
    int NivelQuebra() const override { return 1; }
    void AjustarColunas() override;
    void ImprimirAnalitico() override;
    void ImprimirSintetico() override;
    void ImprimirCabecalhoMovimento() override;
    void ImprimirDetalhe() override;
    void ImprimirTotalPeriodo() override;
    void ImprimirTotal(TnClientDataSet* ds, TValores t, const std::string& descricao, int nivel) override;
    int PegarPosicao(int nivel) override;

private:
    void LerTotal(TnClientDataSet* ds, TValores& r);
    // The figures of the current row alone.
    static TValores LerLinha(TnClientDataSet* ds);
    std::string PegarHistorico(const std::string& codigo);
    // The current row's history code and description ("2  Vendas").
    std::string DescricaoHistorico();
    // What a totals row and the substitution row read with it share.
    rtl::TVariantArray ChavePar() const;
    void EscreverValores(const TValores& t);

    TnClientDataSet* cdsHistorico = nullptr;
    int ixHIS_DESCRHISTFIS = -1, ixTOT_CODIGOHISTFIS = -1, ixDOC_CHAVELCTOFIS = -1;
};

void TfrIcmsByFiscalHistory::ParametrosProprios(TnpqPowerParam& p) {
    p.Param("pListarICMS")->SetAsString("1");
    p.Param("pListarSubTribut")->SetAsString("1");
    p.Param("pListarHistorico")->SetAsString("1");
    p.Param("pCalcularVlrAdicional")->SetAsString("1");
}

std::string TfrIcmsByFiscalHistory::ValorChave() {
    // Postings without a history are a group of their own: an empty key
    // would read as no group open and print no header.
    TField* h = Tot(ixTOT_CODIGOHISTFIS);
    return h->IsNull() ? std::string("(sem histórico)") : h->AsString();
}

std::string TfrIcmsByFiscalHistory::DescricaoSubChave() {
    return Modelo() == 2 ? DescricaoHistorico() : DescricaoChave();
}

std::string TfrIcmsByFiscalHistory::DescricaoHistorico() {
    const std::string h = Tot(ixTOT_CODIGOHISTFIS)->AsString();
    return h + "  " + PegarHistorico(h);
}

std::string TfrIcmsByFiscalHistory::PegarHistorico(const std::string& codigo) {
    // No code is no history of the register (and no number to search by).
    if (!codigo.empty() && cdsHistorico->FindKey({codigo})) return cdsHistorico->Fields(ixHIS_DESCRHISTFIS)->AsString();
    return "Histórico desconhecido";
}

std::string TfrIcmsByFiscalHistory::PegarIndiceTotal() {
    // A key's ICMS row (1) before its substitution row (13).
    return std::string("Origem;") + (Quebra() == 2 ? "CodigoEstab;CodigoHistFis" : "CodigoHistFis;CodigoEstab") +
           ";TipoImposto";
}

void TfrIcmsByFiscalHistory::CarregarIndicesProprios() {
    ixHIS_DESCRHISTFIS = cdsHistorico->FieldByName("DESCRHISTFIS")->Index();
    ixTOT_CODIGOHISTFIS = TabelaTotal()->FieldByName("CODIGOHISTFIS")->Index();
    if (TabelaDocFiscal()) ixDOC_CHAVELCTOFIS = TabelaDocFiscal()->FieldByName("CHAVELCTOFIS")->Index();
}

void TfrIcmsByFiscalHistory::PrepararDados() {
    // The rows by operation code repeat part of the main rows.
    TabelaTotal()->SetFilter("CodigoOperacaoFis is Null");
    TabelaTotal()->SetFiltered(true);
    cdsHistorico = TabelaProvedor("cdsHistoricoFis");
    cdsHistorico->SetIndexFieldNames("CODIGOHISTFIS");
    cdsHistorico->First();
}

void TfrIcmsByFiscalHistory::AjustarColunas() {
    if (Modelo() == 2 && Quebra() == 2) MostrarColunaChave(2, 0, "Histórico");
    else if (Modelo() == 1) MostrarColunaChave(0, 1, "Nr Lcto");
    else Rep()->LabelByName("etiNrLcto")->Visible = false;
    Rep()->LabelByName("etiData")->Visible = Modelo() == 1;
    RepParam("RDataLctoFis", "");
}

void TfrIcmsByFiscalHistory::ImprimirAnalitico() {
    if (TabelaTotal()->IsEmpty()) return;
    PercorrerTotais([this] {
        ImprimirSubQuebra();
        ImprimirDetalhe();
        // The totals row's own figures, under its establishment.
        TValores sub;
        LerTotal(TabelaTotal(), sub);
        if (MultiplaSelecaoFilial() || Quebra() == 2) ImprimirTotal(nullptr, sub, "Total " + DescrSubQuebra(), 2);
    });
}

void TfrIcmsByFiscalHistory::ImprimirSintetico() {
    if (TabelaTotal()->IsEmpty()) return;
    PercorrerTotais([this] {
        TValores r;
        LerTotal(TabelaTotal(), r);
        ImprimirTotal(nullptr, r, DescrSubQuebra(), 2);
        SomarNosGrupos(r);
    });
}

void TfrIcmsByFiscalHistory::ImprimirCabecalhoMovimento() {
    if (QuebraPorMovimento() || TabelaTotal()->Eof()) {
        RepParam("RTipo", Tipo() == "A" ? " - Entrada" : " - Saída");
        return;
    }
    RepParam("RTipo", "");
    PosicionarEtiqueta("etiQuebra", 0);
    RepParam("RQuebra", Tipo() == "A" ? "- Entradas" : "- Saídas");
    RepPrintSection(8);
    LinhaEmBranco();
}

rtl::TVariantArray TfrIcmsByFiscalHistory::ChavePar() const {
    return {Tot(Ix().TOT_ORIGEM)->Value(), Tot(Ix().TOT_CODIGOESTAB)->Value(), Tot(ixTOT_CODIGOHISTFIS)->Value()};
}

TnRelTotalChave::TValores TfrIcmsByFiscalHistory::LerLinha(TnClientDataSet* ds) {
    TValores r;
    TField* imposto = ds->FieldByName("VALORIMPOSTO");
    if (ds->FieldByName("TIPOIMPOSTO")->AsInteger() == kSubTribut) {
        r.ValorSubTribut = imposto->AsFloat();
        return r;
    }
    r.ValorContabil = ds->FieldByName("VALORCONTABIL")->AsFloat();
    r.BaseImposto = ds->FieldByName("BASEIMPOSTO")->AsFloat();
    r.ValorImposto = imposto->AsFloat();
    r.IsentasImposto = ds->FieldByName("ISENTASIMPOSTO")->AsFloat();
    r.OutrasImposto = ds->FieldByName("OUTRASIMPOSTO")->AsFloat();
    r.ValorExValorAdicional = ds->FieldByName("VALOREXVALORADICIONAL")->AsFloat();
    return r;
}

// The current row into r; an ICMS row takes with it the substitution row
// that follows it when that row is of the same key and a main
// row, and the table stays on it; else the table stays on the ICMS row. A
// substitution row of another key is that key's, read on its own.
void TfrIcmsByFiscalHistory::LerTotal(TnClientDataSet* ds, TValores& r) {
    TField* tipo = ds->FieldByName("TIPOIMPOSTO");
    TField* imposto = ds->FieldByName("VALORIMPOSTO");
    r = LerLinha(ds);
    if (tipo->AsInteger() == kSubTribut) return;
    const rtl::TVariantArray chave = ChavePar();
    ds->Next();
    if (ds->Eof()) return;
    if (tipo->AsInteger() == kSubTribut && ds->FieldByName("CODIGOOPERACAOFIS")->IsNull() && ChavePar() == chave) {
        r.ValorSubTribut = imposto->AsFloat();
        return;
    }
    ds->Prior();
}

// One line per document of the totals row's movement, establishment and
// history, with the sums of its tax lines. Every tax line stands once in the
// provider's table, under its own operation code where it has one, and the
// main totals row holds them all: none is left out here. A document's lines
// add up member by member, so reading an ICMS line together with its
// substitution line or each on its own gives the same sums. Every document
// has a line, so walking the lines in the documents' order (a lot at a time)
// and reading each one's document alone prints every document.
void TfrIcmsByFiscalHistory::ImprimirDetalhe() {
    TnClientDataSet* docs = TabelaDocFiscal();
    docs->SetFilter(Nutil::ValorParaFiltro(Tot(Ix().TOT_ORIGEM), "=", true) + " and " +
                    Nutil::ValorParaFiltro(Tot(Ix().TOT_CODIGOESTAB), "=", true) + " and " +
                    Nutil::ValorParaFiltro(Tot(ixTOT_CODIGOHISTFIS), "=", true));
    docs->SetFiltered(true);
    EsquecerDocumento();
    TnClientDataSet* linhas = TabelaImposto();
    linhas->SetFilter(Nutil::ValorParaFiltro(Tot(Ix().TOT_ORIGEM), "=", true));
    linhas->SetFiltered(true);
    linhas->RestringirLeitura(docs->IgualdadesDoFiltro());
    TField* chave = docs->Fields(ixDOC_CHAVELCTOFIS);
    TField* chaveLinha = linhas->Fields(Ix().IMP_CHAVELCTOFIS);
    // The document's line closes its group after the move to the next
    // line, the document still current.
    TnTotalizador documento(linhas);
    DeclararValores(documento);
    documento.Grupo("documento", chaveLinha, nullptr, [&] {
        RepParam("RDataLctoFis", docs->Fields(Ix().DOC_DATALCTOFIS)->AsString());
        RepParam("RChaveLctoFis", chave->AsString());
        EscreverValores(DeVetor(documento.Totais(documento.Nivel())));
        RepPrintSection(9);
    });
    for (linhas->First(); !linhas->Eof();) {
        // A line of a document not among these (another establishment or
        // history) is neither printed nor added.
        if (LocalizarDocumento(chaveLinha->AsFloat())) {
            documento.Abrir();
            const TValores r = LerLinha(linhas);
            documento.Somar(Vetor(r));
            SomarNosGrupos(r);
        }
        linhas->Next();
        documento.Fechar();
    }
}

void TfrIcmsByFiscalHistory::ImprimirTotalPeriodo() {
    std::string d = "Total";
    if (!QuebraPorMovimento()) d += std::string(" de ") + (Tipo() == "A" ? "Entradas" : "Saídas");
    ImprimirTotal(nullptr, TotalPeriodo(), d + " do Período", 0);
}

// Every total line takes its figures from the record.
void TfrIcmsByFiscalHistory::ImprimirTotal(TnClientDataSet*, TValores t, const std::string& descricao, int nivel) {
    PosicionarEtiqueta("etiTotal", nivel);
    RepParam("RTotal", descricao);
    EscreverValores(t);
    RepPrintSection(10);
}

void TfrIcmsByFiscalHistory::EscreverValores(const TValores& t) {
    RepParam("RValorContabil", Valor(t.ValorContabil));
    RepParam("RBaseImposto", Valor(t.BaseImposto));
    RepParam("RValorImposto", Valor(t.ValorImposto));
    RepParam("RIsentasImposto", Valor(t.IsentasImposto));
    RepParam("ROutrasImposto", Valor(t.OutrasImposto));
    RepParam("RValorSubTribut", Valor(t.ValorSubTribut));
    RepParam("RExValorAdicional", Valor(t.ValorExValorAdicional));
}

// One level more than the family's: with one establishment only the levels
// below the first step back.
int TfrIcmsByFiscalHistory::PegarPosicao(int nivel) {
    const int n = nivel > 1 && !MultiplaSelecaoFilial() ? nivel - 1 : nivel;
    return 30 + 18 * n;
}

NRW_REGISTRAR_CLASSE(TfrIcmsByFiscalHistory)
