/*
 * Prints the GO statement, one block after another, through a single routine. PegarDataSets binds
 * the datasets, which must happen before ImprimirBlocos uses them. Each block method skips an
 * empty dataset, maps its columns to a typed object and gives ImprimirQuadro a callback that
 * writes one row; ImprimirQuadro wraps this in a TnBloco with the opening, an optional zero test
 * and the row's band, and the block printer drives it. The callbacks refer to locals of the block
 * method, so they are valid only during that call.
 */
#include "frIcmsStatementGO.h"

#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementGO)

std::vector<TnMapa::TCampo> TMapLcto::Campos() {
    // Each pair ties a dataset column to the member that receives its field. Entries and exits
    // share this list, but ImprimirLctos reads ICMSCreditado and ICMSSubs only for entries and
    // looks up the exits' tax fields by itself.
    return {{"CFOP", &CFOP},
            {"Natureza", &Natureza},
            {"ValorContabil", &ValorContabil},
            {"BaseCalculo", &BaseCalculo},
            {"ICMSCreditado", &ICMSCreditado},
            {"ICMSSubs", &ICMSSubs},
            {"ICMSSubsEstado", &ICMSSubsEstado},
            {"ICMSSubsOutrasUF", &ICMSSubsOutrasUF},
            {"Isentas", &Isentas},
            {"Outras", &Outras}};
}

std::vector<TnMapa::TCampo> TMapDescricaoValor::Campos() {
    // ImprimirDescricaoValor relies on Descricao and Valor alone; it does not print the operation
    // code.
    return {{"Descricao", &Descricao}, {"Valor", &Valor}, {"CodigoOperacao", &CodigoOperacao}};
}

std::vector<TnMapa::TCampo> TMapCreditosFiscais::Campos() {
    // The five amounts are printed in this same order, in the variables R1 to R5.
    return {{"CodigoOperacao", &CodigoOperacao},
            {"Descricao", &Descricao},
            {"CredPerAnt", &CredPerAnt},
            {"TotalCredAproPeriodo", &TotalCredAproPeriodo},
            {"TotalCredRecebTransf", &TotalCredRecebTransf},
            {"TotalCreditUtilizadoPer", &TotalCreditUtilizadoPer},
            {"SaldoCreditoFiscalTransp", &SaldoCreditoFiscalTransp}};
}

std::vector<TnMapa::TCampo> TMapICMSARecolher::Campos() {
    return {{"DataInicial", &DataInicial},
            {"DataFinal", &DataFinal},
            {"DataVencimento", &DataVencimento},
            {"CodigoImposto", &CodigoImposto},
            {"ValorDebito", &ValorDebito}};
}

namespace {

// Bands of the layout.
constexpr int kLctosColunas = 10, kLctosLinha = 11, kQuadroColunas = 12, kQuadroLinha = 13, kCreditosColunas = 19,
              kCreditosLinha = 20, kEspaco = 21, kAjuste = 22, kRecolherColunas = 23, kRecolherLinha = 24;

std::string Dinheiro(TField* f) { return FormatFloat("#,##0.00", f->AsFloat()); }

}  // namespace

void TfrIcmsStatementGO::PegarDataSets() {
    Buscar("cdsEntradas", curEntradas);
    Buscar("cdsSaidas", cdsSaidas);
    Buscar("cdsDebitos", curDebitos);
    Buscar("cdsCreditos", curCreditos);
    Buscar("cdsInformacoesAdicionais", curInformacoesAdicionais);
    Buscar("cdsAbatimentoDed", curAbatimentoDeducao);
    Buscar("cdsControleCred", curControleCreditoFiscais);
    Buscar("cdsApuracao", curApuracao);
    Buscar("cdsSubTributaria", curSubstituicaoTributaria);
    Buscar("cdsICMSRecolher", curICMSARecolher);
}

// The calls are in print order. The last argument says whether rows with a zero value may be left
// out: yes for debits, credits, assessment and substitution, no for additional information and
// deductions.
void TfrIcmsStatementGO::ImprimirBlocos() {
    ImprimirEntradas();
    ImprimirSaidas();
    ImprimirDescricaoValor<TMapDebitoCredito>(curDebitos, "Débito de Imposto", true);
    ImprimirDescricaoValor<TMapDebitoCredito>(curCreditos, "Crédito de Imposto", true);
    ImprimirDescricaoValor<TMapInformacoesAdic>(curInformacoesAdicionais, "Informações Adicionais", false);
    ImprimirDescricaoValor<TMapDeducaoAbatimento>(curAbatimentoDeducao, "Abatimento / Deduções", false);
    ImprimirCreditosFiscais();
    ImprimirDescricaoValor<TMapApuracao>(curApuracao, "Apuração", true);
    ImprimirDescricaoValor<TMapSubstTrib>(curSubstituicaoTributaria, "Substituição Tributária", true);
    ImprimirICMSARecolher();
}

// Band 22 serves here as a measure of the room a block needs to start on the current page; no
// block prints it.
void TfrIcmsStatementGO::AjustarPagina() { Blocos().IniciarNaPagina({kAjuste, 1}); }

// The bands share these variables, so a value set for one block could show in the next. pValor and
// pOperacao are not in the list: the row writers that use them set them on every row.
void TfrIcmsStatementGO::LimparLinha() {
    for (const char* v : {"pCFOP", "pDescricao", "pValorContabil", "pBaseCalculo", "pImposto", "pImpostoST", "pIsentas",
                          "pOutras", "R1", "R2", "R3", "R4", "R5"})
        RepParam(v, "");
}

void TfrIcmsStatementGO::ImprimirQuadro(TnClientDataSet* ds, const std::string& titulo, int bandaColunas,
                                        int bandaLinha, std::function<bool()> zerada, std::function<void()> escrever) {
    TnBloco b;
    b.Dados = ds;
    // The spacer comes first, so the page test measures the room left beneath it, and a page
    // change falls between the spacer and the column headers. The title is captured by value and
    // set before the column band prints.
    b.Abertura = [this, titulo, bandaColunas] {
        RepPrintSection(kEspaco);
        RepParam("pTitulo", titulo);
        AjustarPagina();
        RepPrintSection(bandaColunas);
    };
    // Left unset when the caller gives no test, since calling an empty std::function throws.
    // Otherwise OmitirZerada turns the row's own result into the final answer.
    if (zerada) b.Zerada = [this, zerada] { return OmitirZerada(zerada()); };
    // Clearing has to precede the writer, which sets only the variables of its own block. The
    // returned number tells the block printer which band to print for the row.
    b.Linha = [this, escrever, bandaLinha] {
        LimparLinha();
        escrever();
        return bandaLinha;
    };
    Blocos().Imprimir(b);
}

void TfrIcmsStatementGO::ImprimirEntradas() { ImprimirLctos(curEntradas, "Entradas", false); }

void TfrIcmsStatementGO::ImprimirSaidas() { ImprimirLctos(cdsSaidas, "Saídas", true); }

void TfrIcmsStatementGO::ImprimirLctos(TnClientDataSet* ds, const std::string& titulo, bool saidas) {
    if (ds->IsEmpty()) return;
    // Holds the mapped fields for the whole call: m and the row callback refer to this object, so
    // it must outlive ImprimirQuadro.
    const auto mapa = FieldMapper().MapearFields<TMapLcto>(ds);
    TMapLcto& m = *mapa;
    // The exits' tax and their substitution within and outside the state,
    // by the provider's own column names.
    TField* debitado = saidas ? ds->FieldByName("ICMSDebitado") : nullptr;
    // These column names contain a dot and are looked up only for exits; for entries the pointers
    // stay null and the callback does not touch them.
    TField* stEstado = saidas ? ds->FieldByName("ICMSSubs.Estado") : nullptr;
    TField* stOutrasUF = saidas ? ds->FieldByName("ICMSSubs.OutrasUF") : nullptr;
    // The nullptr means no zero test, so a CFOP row with all amounts at zero is not singled out
    // for omission.
    ImprimirQuadro(ds, titulo, kLctosColunas, kLctosLinha, nullptr, [&, this] {
        RepParam("pCFOP", m.CFOP->AsString());
        RepParam("pDescricao", m.Natureza->AsString());
        RepParam("pValorContabil", Dinheiro(m.ValorContabil));
        RepParam("pBaseCalculo", Dinheiro(m.BaseCalculo));
        if (saidas) {
            RepParam("pImposto", Dinheiro(debitado));
            // Exits show both substitution amounts as one sum, so 10 within the state and 5.5
            // outside print as "15,50"; entries have a single field for it.
            RepParam("pImpostoST", TnImpressorBlocos::Valor(stEstado->AsFloat() + stOutrasUF->AsFloat()));
        } else {
            RepParam("pImposto", Dinheiro(m.ICMSCreditado));
            RepParam("pImpostoST", Dinheiro(m.ICMSSubs));
        }
        RepParam("pIsentas", Dinheiro(m.Isentas));
        RepParam("pOutras", Dinheiro(m.Outras));
    });
}

template <class M>
void TfrIcmsStatementGO::ImprimirDescricaoValor(TnClientDataSet* ds, const std::string& titulo, bool omitir) {
    if (ds->IsEmpty()) return;
    const auto mapa = FieldMapper().MapearFields<M>(ds);
    M& m = *mapa;
    // Stays empty when omitir is false, which is how ImprimirQuadro knows to install no test.
    std::function<bool()> zerada;
    // Compares the stored value and not the printed one: 0.004 prints as "0,00" but does not count
    // as zero.
    if (omitir) zerada = [&m] { return m.Valor->AsFloat() == 0; };
    ImprimirQuadro(ds, titulo, kQuadroColunas, kQuadroLinha, zerada, [&m, this] {
        RepParam("pDescricao", m.Descricao->AsString());
        RepParam("pValor", Dinheiro(m.Valor));
    });
}

void TfrIcmsStatementGO::ImprimirCreditosFiscais() {
    TnClientDataSet* ds = curControleCreditoFiscais;
    if (ds->IsEmpty()) return;
    const auto mapa = FieldMapper().MapearFields<TMapCreditosFiscais>(ds);
    TMapCreditosFiscais& m = *mapa;
    // Rows are printed without a zero test, because a row carries five amounts and no single one
    // decides whether it is empty.
    ImprimirQuadro(ds, "Controle de Créditos Fiscais", kCreditosColunas, kCreditosLinha, nullptr, [&m, this] {
        RepParam("pOperacao", m.CodigoOperacao->AsString());
        RepParam("pDescricao", m.Descricao->AsString());
        RepParam("R1", Dinheiro(m.CredPerAnt));
        RepParam("R2", Dinheiro(m.TotalCredAproPeriodo));
        RepParam("R3", Dinheiro(m.TotalCredRecebTransf));
        RepParam("R4", Dinheiro(m.TotalCreditUtilizadoPer));
        RepParam("R5", Dinheiro(m.SaldoCreditoFiscalTransp));
    });
}

void TfrIcmsStatementGO::ImprimirICMSARecolher() {
    // The last block may end the page even when it has nothing to print.
    AjustarPagina();
    TnClientDataSet* ds = curICMSARecolher;
    // Returns only after the page check above. With rows, the block's opening makes the same check
    // again, after its spacer.
    if (ds->IsEmpty()) return;
    const auto mapa = FieldMapper().MapearFields<TMapICMSARecolher>(ds);
    TMapICMSARecolher& m = *mapa;
    // R1 to R5 hold dates, a code and an amount here, unlike in the tax credit block; the column
    // band differs too, so a change to these variables concerns both blocks.
    ImprimirQuadro(ds, "ICMS a Recolher", kRecolherColunas, kRecolherLinha, nullptr, [&m, this] {
        RepParam("R1", m.DataInicial->AsString());
        RepParam("R2", m.DataFinal->AsString());
        RepParam("R3", m.DataVencimento->AsString());
        RepParam("R4", m.CodigoImposto->AsString());
        RepParam("R5", Dinheiro(m.ValorDebito));
    });
}
