/*
 * Prints the statement as thirteen blocks in a fixed order, each from its own dataset. Bloco
 * builds the frame they share: title bands, optional captions, column header, rows and closing
 * band. The block methods add the columns and, where a row needs more than a plain copy, a Linha
 * function that sets the remaining variables and returns the band to print. The layout variables
 * are shared by the blocks and keep their value until something writes them again, so a block that
 * reuses another's band has to set or blank what that band shows.
 */
#include "frIcmsStatementMT.h"

#include <utility>
#include <vector>

#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementMT)

namespace {

// The layout variables the statement writes, and the parameters it reads.
class TParamsMT : public TnReportParams {
public:
    // Each pointer starts null and is reachable from outside through the address that Params()
    // gives with its name. The code below uses some of them directly, such as pValor and pCodigo,
    // so the record must be bound before any block prints.
    TnpqParamItem *pOmitirValorZerado = nullptr, *pTitulo = nullptr, *pDescricao = nullptr, *pValor = nullptr,
                  *pDescrValor1 = nullptr, *pDescrValor2 = nullptr, *pDescrValor3 = nullptr, *pDescrValor4 = nullptr,
                  *pDescrValor5 = nullptr, *pDescrValor6 = nullptr, *pDescrValor7 = nullptr, *pValor1 = nullptr,
                  *pValor2 = nullptr, *pValor3 = nullptr, *pValor4 = nullptr, *pValor5 = nullptr, *pValor6 = nullptr,
                  *pValor7 = nullptr, *pCFOP = nullptr, *pValorContabil = nullptr, *pBaseCalculo = nullptr,
                  *pValorImposto = nullptr, *pIsentas = nullptr, *pOutras = nullptr, *pIPI = nullptr, *pRetido = nullptr,
                  *pMunicipio = nullptr, *pUF = nullptr, *pCodigo = nullptr, *pQuantidade = nullptr,
                  *pValorTotal = nullptr, *pInfAdicional = nullptr, *pVencimento = nullptr, *pQuebra = nullptr;
    // A new layout variable needs both a member above and a pair here; with the member alone, the
    // pointer would stay null.
    std::vector<TParam> Params() override {
        return {{"pOmitirValorZerado", &pOmitirValorZerado},
                {"pTitulo", &pTitulo},
                {"pDescricao", &pDescricao},
                {"pValor", &pValor},
                {"pDescrValor1", &pDescrValor1},
                {"pDescrValor2", &pDescrValor2},
                {"pDescrValor3", &pDescrValor3},
                {"pDescrValor4", &pDescrValor4},
                {"pDescrValor5", &pDescrValor5},
                {"pDescrValor6", &pDescrValor6},
                {"pDescrValor7", &pDescrValor7},
                {"pValor1", &pValor1},
                {"pValor2", &pValor2},
                {"pValor3", &pValor3},
                {"pValor4", &pValor4},
                {"pValor5", &pValor5},
                {"pValor6", &pValor6},
                {"pValor7", &pValor7},
                {"pCFOP", &pCFOP},
                {"pValorContabil", &pValorContabil},
                {"pBaseCalculo", &pBaseCalculo},
                {"pValorImposto", &pValorImposto},
                {"pIsentas", &pIsentas},
                {"pOutras", &pOutras},
                {"pIPI", &pIPI},
                {"pRetido", &pRetido},
                {"pMunicipio", &pMunicipio},
                {"pUF", &pUF},
                {"pCodigo", &pCodigo},
                {"pQuantidade", &pQuantidade},
                {"pValorTotal", &pValorTotal},
                {"pInfAdicional", &pInfAdicional},
                {"pVencimento", &pVencimento},
                {"pQuebra", &pQuebra}};
    }
    // The captions of a column header whose columns are the values 1 to n.
    void Legendas(std::initializer_list<const char*> textos) {
        // The position in the list picks the slot, so the order here must stay 1 to 7 and a call
        // may pass at most seven texts. Slots beyond the texts given keep their old captions:
        // three texts change slots 1 to 3 and leave 4 to 7.
        TnpqParamItem* const itens[] = {pDescrValor1, pDescrValor2, pDescrValor3, pDescrValor4,
                                        pDescrValor5, pDescrValor6, pDescrValor7};
        int i = 0;
        for (const char* t : textos) itens[i++]->SetAsString(t);
    }
};

}  // namespace

// The block methods read this record back as Registro<TParamsMT>(), so the type made here and the
// type named there must stay the same.
std::unique_ptr<TnReportParams> TfrIcmsStatementMT::CriarRegistro() { return std::make_unique<TParamsMT>(); }

bool TfrIcmsStatementMT::OmissaoPedida() const {
    // Exactly the text "1" asks for the omission; "0" or an empty text does not.
    return Registro<TParamsMT>().pOmitirValorZerado->GetAsString() == "1";
}

void TfrIcmsStatementMT::PegarDataSets() {
    // These pointers must be in place before ImprimirBlocos, since ImprimirDadosIniciais calls
    // IsEmpty() on its dataset straight away and the other blocks pass theirs on.
    Buscar("cdsApuracao", cdsApuracao);
    Buscar("cdsEstoque", cdsEstoque);
    Buscar("cdsDadosIniciais", cdsDadosIniciais);
    Buscar("cdsAnexoI", cdsAnexoI);
    Buscar("cdsAnexoII", cdsAnexoII);
    Buscar("cdsEntradaSaida", cdsEntradaSaida);
    Buscar("cdsGI_ICMS_Ent", cdsGI_ICMS_Ent);
    Buscar("cdsGI_ICMS_SAI", cdsGI_ICMS_SAI);
    Buscar("cdsGiaST", cdsGiaST);
    Buscar("cdsIsencao", cdsIsencao);
    Buscar("cdsMeioProducao", cdsMeioProducao);
    Buscar("cdsICMRecolher", cdsICMRecolher);
    Buscar("cdsCredFiscais", cdsCredFiscais);
}

// The order of the calls is the order on paper. ImprimirApuracao and ImprimirAnexo each run twice,
// with another dataset and title, and keep nothing of their own between the runs.
void TfrIcmsStatementMT::ImprimirBlocos() {
    ImprimirDadosIniciais();
    ImprimirEstoque();
    ImprimirEntradaSaida();
    ImprimirApuracao(cdsApuracao, "Apuração / Recolhimento");
    ImprimirAnexo(cdsAnexoI, "Anexo I");
    ImprimirAnexo(cdsAnexoII, "Anexo II");
    ImprimirGIEntradas();
    ImprimirGISaidas();
    ImprimirApuracao(cdsGiaST, "Substituição Tributária - GIA - ST");
    ImprimirIsencao();
    ImprimirMeioProducao();
    ImprimirCredFiscais();
    ImprimirICMRecolher();
}

TnBloco TfrIcmsStatementMT::Bloco(TnClientDataSet* ds, const std::string& titulo, int bandaColunas,
                                                    int bandaLinha, std::function<void()> legendas) {
    TnBloco b;
    b.Dados = ds;
    // The opening runs after this method has returned, so it owns copies of the title and the band
    // and takes over the caption function.
    b.Abertura = [this, titulo, bandaColunas, legendas = std::move(legendas)] {
        RepParam("pTitulo", titulo);
        RepPrintSection(16);
        RepPrintSection(18);
        // Captions are set before the column header prints, or the header would show those of an
        // earlier block. Blocks that pass no function leave it empty, and calling an empty
        // std::function would throw, hence the test.
        if (legendas) legendas();
        RepPrintSection(bandaColunas);
    };
    b.BandaLinha = bandaLinha;
    // Band 17 closes the block after its rows; ImprimirDadosIniciais also prints it by hand when
    // there are none.
    b.BandaFim = 17;
    return b;
}

void TfrIcmsStatementMT::ImprimirDadosIniciais() {
    TnBloco b = Bloco(cdsDadosIniciais, "Dados Iniciais", 10, 11);
    b.Colunas = {{"pDescricao", "Descricao"}, {"pValor", "Valor"}};
    // The only block that prints without rows: its title and header alone.
    if (cdsDadosIniciais->IsEmpty()) {
        // With no rows the block is not handed to Blocos().Imprimir: the opening and the closing
        // band are run here directly, in the same order as for a full block.
        b.Abertura();
        RepPrintSection(b.BandaFim);
        return;
    }
    Blocos().Imprimir(b);
}

void TfrIcmsStatementMT::ImprimirEstoque() {
    TParamsMT& p = Registro<TParamsMT>();
    // Captions 1 to 3 stand over pValor1 to pValor3 below, so the two lists must change together.
    // The function keeps a reference to the record, not a copy, because it has to write the
    // variables that the layout reads.
    TnBloco b = Bloco(cdsEstoque, "Estoque", 12, 13,
                      [&p] { p.Legendas({"Tributação Normal", "Isentas e Não Trib.", "Outras"}); });
    // The provider's figures as it gives them, already in text.
    b.Colunas = {{"pDescricao", "Descricao"},
                 {"pValor1", "TributacaoNormal"},
                 {"pValor2", "IsentaNaoTributada"},
                 {"pValor3", "Outras"}};
    Blocos().Imprimir(b);
}

void TfrIcmsStatementMT::ImprimirEntradaSaida() {
    using F = TnFormatoColuna;
    TnBloco b = Bloco(cdsEntradaSaida, "Entradas e Saídas", 14, 15);
    // The operation code stays plain text, while the seven amounts after it get the money format.
    b.Colunas = {{"pCFOP", "CodigoCFOP"},
                 {"pValorContabil", "ValorContabil", F::Valor},
                 {"pBaseCalculo", "BaseCalculo", F::Valor},
                 {"pValorImposto", "ValorImposto", F::Valor},
                 {"pIsentas", "Isentas", F::Valor},
                 {"pOutras", "Outras", F::Valor},
                 {"pIPI", "IPI", F::Valor},
                 {"pRetido", "Retido", F::Valor}};
    Blocos().Imprimir(b);
}

void TfrIcmsStatementMT::ImprimirApuracao(TnClientDataSet* ds, const std::string& titulo) {
    TnBloco b = Bloco(ds, titulo, 19, 20);
    // pValor is left out of the columns because heading rows must show it empty; the Linha
    // function below writes it instead.
    b.Colunas = {{"pDescricao", "Descricao"}};
    TParamsMT& p = Registro<TParamsMT>();
    // A skipped row's variables are written all the same; only its band is not.
    b.Linha = [this, ds, &p] {
        // An operation code of 0 marks a heading row. Such a row gets an empty pValor even if its
        // Valor field holds a number.
        const bool cabecalho = ds->FieldByName("CodigoOperacao")->AsFloat() == 0;
        const double valor = ds->FieldByName("Valor")->AsFloat();
        p.pValor->SetAsString(cabecalho ? "" : TnImpressorBlocos::Valor(valor));
        // Returning 0 prints no band for the row, and 20 prints it. A heading with no amount
        // passes (true, true) and an ordinary zero line passes (true, false), so OmitirZerada can
        // tell the two apart.
        return OmitirZerada(valor == 0, cabecalho) ? 0 : 20;
    };
    Blocos().Imprimir(b);
}

void TfrIcmsStatementMT::ImprimirAnexo(TnClientDataSet* ds, const std::string& titulo) {
    // Both annexes have the same columns and bands 21 and 22; they differ in dataset and title
    // alone.
    TnBloco b = Bloco(ds, titulo, 21, 22);
    b.Colunas = {{"pDescricao", "Descricao"}, {"pMunicipio", "Municipio"}, {"pValor", "Valor", TnFormatoColuna::Valor}};
    Blocos().Imprimir(b);
}

void TfrIcmsStatementMT::ImprimirGIEntradas() {
    using F = TnFormatoColuna;
    TParamsMT& p = Registro<TParamsMT>();
    // Entries and exits share bands 23 and 24, and the entries leave slot 1 unused. The empty
    // first text clears its caption, which would otherwise still read "Tributação Normal" from the
    // stock block or "Valor Contr." from the exits of an earlier establishment.
    TnBloco b = Bloco(cdsGI_ICMS_Ent, "GI - ICMS - Entradas", 23, 24, [&p] {
        p.Legendas({"", "Valor Contábil", "Base de Cálculo", "Outras", "Demais Valores", "Petróleo/Energia",
                    "Outros Produtos"});
    });
    b.Colunas = {{"pUF", "SiglaEstado"},
                 {"pValor2", "ValorContabil", F::Valor},
                 {"pValor3", "BaseCalculo", F::Valor},
                 {"pValor4", "Outras", F::Valor},
                 {"pValor5", "DemaisValores", F::Valor},
                 {"pValor6", "PetroleEnergia", F::Valor},
                 {"pValor7", "OutrosProdutos", F::Valor}};
    // The entries have no first value column.
    b.Linha = [&p] {
        // The same slot has to be blanked on the rows: ImprimirEstoque and ImprimirGISaidas both
        // write pValor1, and their last figure would show in the entries.
        p.pValor1->SetAsString("");
        return 24;
    };
    Blocos().Imprimir(b);
}

void TfrIcmsStatementMT::ImprimirGISaidas() {
    using F = TnFormatoColuna;
    TParamsMT& p = Registro<TParamsMT>();
    // The exits fill all seven slots, and the same field may sit elsewhere than in the entries:
    // ValorContabil is slot 1 here and slot 2 there. Captions and columns pair up by slot number,
    // so moving one means moving the other.
    TnBloco b = Bloco(cdsGI_ICMS_SAI, "GI - ICMS - Saídas", 23, 24, [&p] {
        p.Legendas({"Valor Contr.", "Valor Não Contr.", "Base Contr.", "Base Não Contr.", "Outras", "Demais Valores",
                    "ICMS Cobrado Substituição"});
    });
    b.Colunas = {{"pUF", "SiglaEstado"},
                 {"pValor1", "ValorContabil", F::Valor},
                 {"pValor2", "ValorContabilNaoContr", F::Valor},
                 {"pValor3", "BaseCalculo", F::Valor},
                 {"pValor4", "BaseCalculoNaoContr", F::Valor},
                 {"pValor5", "Outras", F::Valor},
                 {"pValor6", "DemaisValores", F::Valor},
                 {"pValor7", "ICMSST", F::Valor}};
    Blocos().Imprimir(b);
}

void TfrIcmsStatementMT::ImprimirIsencao() {
    // Uses bands 19 and 20 like ImprimirApuracao, but pValor is an ordinary column here: no row is
    // treated as a heading, and this method asks for no row to be skipped.
    TnBloco b = Bloco(cdsIsencao, "Detalhamento do Valor das Isentas ou Não Tributadas", 19, 20);
    b.Colunas = {{"pDescricao", "Descricao"}, {"pValor", "Valor", TnFormatoColuna::Valor}};
    Blocos().Imprimir(b);
}

void TfrIcmsStatementMT::ImprimirMeioProducao() {
    TnBloco b = Bloco(cdsMeioProducao, "Meios de Produção", 25, 26);
    // None of these columns has the money format, so quantity and total cost appear as the
    // dataset's own text.
    b.Colunas = {{"pDescricao", "Descricao"},
                 {"pCodigo", "CodigoMeio"},
                 {"pQuantidade", "Quantidade"},
                 {"pValorTotal", "ValorTotalCusto"},
                 {"pInfAdicional", "InformacaoAdicional"}};
    Blocos().Imprimir(b);
}

void TfrIcmsStatementMT::ImprimirCredFiscais() {
    using F = TnFormatoColuna;
    TnBloco b = Bloco(cdsCredFiscais, "Controle de Créditos Fiscais", 29, 30);
    // The description travels in pValor1 and the amounts start at pValor2, so slot 1 holds text
    // after this block. No captions are set here, and those of the last block that set them stay
    // in place.
    b.Colunas = {{"pValor1", "Descricao"},
                 {"pValor2", "CredPeriodoAnt", F::Valor},
                 {"pValor3", "CredAproPeriodo", F::Valor},
                 {"pValor4", "CredRecebTranf", F::Valor},
                 {"pValor5", "CredUtilizadoPer", F::Valor},
                 {"pValor6", "CredFiscalTransp", F::Valor}};
    Blocos().Imprimir(b);
}

void TfrIcmsStatementMT::ImprimirICMRecolher() {
    TnClientDataSet* ds = cdsICMRecolher;
    TnBloco b = Bloco(ds, "ICMS a Recolher", 27, 28);
    b.Colunas = {{"pDescricao", "Descricao"},
                 {"pVencimento", "DataVencimento"},
                 {"pValor", "Valor", TnFormatoColuna::Valor}};
    TParamsMT& p = Registro<TParamsMT>();
    // The columns cannot join two fields, so the code is put together here: tax code 1112 with
    // variation 01 gives "1112 - 01". An empty variation still leaves the dash. pCodigo is also a
    // column of ImprimirMeioProducao, and writing it on each row replaces what that block left.
    b.Linha = [ds, &p] {
        p.pCodigo->SetAsString(ds->FieldByName("CodigoImposto")->AsString() + " - " +
                               ds->FieldByName("VariacaoImposto")->AsString());
        return 28;
    };
    Blocos().Imprimir(b);
}
