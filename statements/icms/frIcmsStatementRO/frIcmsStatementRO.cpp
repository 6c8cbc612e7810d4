/*
 * Prints the RO statement for an establishment: entries and exits by CFOP, then the assessment,
 * stock, complementary information, anticipated tax credit and state debits. PegarDataSets fills
 * the dataset pointers first, and ImprimirBlocos then prints the blocks in a fixed order. For the
 * middle quadros this code only builds a form, with bands, a zero test and a line writer, and
 * passes it to the quadro helper, which goes through the rows. Values reach the layout through
 * shared variables, so a line must write its own before its band prints.
 */
#include "frIcmsStatementRO.h"

#include <vector>

#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementRO)

namespace {

// The layout variables the statement writes, and the parameters it reads.
class TParamsRO : public TnRegistroEsqueleto {
public:
    TnpqParamItem *pOperacao = nullptr, *pDescricao = nullptr, *pDocumento = nullptr, *pParcela = nullptr, *R1 = nullptr,
                  *R2 = nullptr, *R3 = nullptr, *R4 = nullptr, *R5 = nullptr, *R6 = nullptr;
    // Ties each layout name to the pointer that will hold its item. pValor is not listed because
    // it is inherited, though ImprimirApuracao writes to it.
    std::vector<TParam> Params() override {
        return Com({{"pOperacao", &pOperacao},
                    {"pDescricao", &pDescricao},
                    {"pDocumento", &pDocumento},
                    {"pParcela", &pParcela},
                    {"R1", &R1},
                    {"R2", &R2},
                    {"R3", &R3},
                    {"R4", &R4},
                    {"R5", &R5},
                    {"R6", &R6}});
    }
};

}  // namespace

// The type created here must stay TParamsRO, since ImprimirApuracao asks for the registry as that
// type.
std::unique_ptr<TnReportParams> TfrIcmsStatementRO::CriarRegistro() { return std::make_unique<TParamsRO>(); }

void TfrIcmsStatementRO::PegarDataSets() {
    Buscar("cdsEntEstado", cdsEntEstado);
    Buscar("cdsEntOutEstado", cdsEntOutEstado);
    Buscar("cdsEntExterior", cdsEntExterior);
    Buscar("cdsSaiEstado", cdsSaiEstado);
    Buscar("cdsSaiOutEstado", cdsSaiOutEstado);
    Buscar("cdsSaiExterior", cdsSaiExterior);
    // The quadro helper chooses the names it needs and calls back for each one, filling FQuadros
    // through the reference.
    TnQuadrosICMSRO::Buscar(FQuadros, [this](const char* c, TnClientDataSet*& m) { Buscar(c, m); });
    // The provider's name and the member's differ here, so a search for one does not find the
    // other.
    Buscar("cdsDebitosEst", cdsDebEstadual);
}

void TfrIcmsStatementRO::ImprimirBlocos() {
    ImprimirEntradas();
    ImprimirSaidas();
    ImprimirApuracao("APURAÇÃO");
    ImprimirEstoque();
    ImprimirInfCompl();
    ImprimirCredFisAnt();
    ImprimirDebitosEst();
}

void TfrIcmsStatementRO::ImprimirEntradas() {
    // The group heading prints without looking at the three datasets, so it appears even when they
    // are all empty.
    ImprimirGrupo("ENTRADAS");
    ImprimirCFOP("Entradas do Estado", cdsEntEstado);
    ImprimirCFOP("Entradas de Outros Estados", cdsEntOutEstado);
    ImprimirCFOP("Entradas do Exterior", cdsEntExterior);
}

void TfrIcmsStatementRO::ImprimirSaidas() {
    ImprimirGrupo("SAÍDAS");
    ImprimirCFOP("Saídas para o Estado", cdsSaiEstado);
    ImprimirCFOP("Saídas para Outros Estados", cdsSaiOutEstado);
    ImprimirCFOP("Saídas para o Exterior", cdsSaiExterior);
}

void TfrIcmsStatementRO::ImprimirApuracao(const std::string& titulo) {
    using Q = TnQuadrosICMSRO;
    TnFormaQuadro<Q::TApuracao> f;
    // The first band list runs down to line band 13 and the second stops before it; the other
    // quadros follow the same pattern. The dataset is null because the rows come from the quadro
    // helper.
    f.Bloco = BlocoAjustado(nullptr, titulo, {17, 12, 13}, {17, 12});
    f.Zerada = [](const Q::TApuracao& r) { return Q::Zerada(r); };
    TParamsRO& p = Registro<TParamsRO>();
    // A heading row of the provider shows no value, in bold.
    f.Linha = [this, &p](const Q::TApuracao& r) {
        RepParam("pDescricao", r.Descricao->AsString());
        if (r.Cabecalho()) {
            // Emptied explicitly, so that a heading does not show the amount left by the row
            // before it.
            p.pValor->SetAsString("");
            ImprimirNegrito(13);
        } else {
            p.pValor->SetAsString(TnImpressorBlocos::Valor(r.Valor->AsFloat()));
            RepPrintSection(13);
        }
        // Both branches have already printed band 13, so no band number is returned; the other
        // quadros fill their variables and return theirs, such as 20 or 15.
        return 0;
    };
    Quadros().ImprimirApuracao(std::move(f));
}

void TfrIcmsStatementRO::ImprimirEstoque() {
    TnBloco b = BlocoAjustado(nullptr, "ESTOQUE/INVENTÁRIO", {17, 18, 16, 21, 22}, {17, 18, 16, 21});
    b.BandaLinha = 22;
    Quadros().ImprimirEstoque(std::move(b));
}

void TfrIcmsStatementRO::ImprimirInfCompl() {
    using Q = TnQuadrosICMSRO;
    TnFormaQuadro<Q::TInfCompl> f;
    f.Bloco = BlocoAjustado(nullptr, "INFORMAÇÕES COMPLEMENTARES", {17, 18, 16, 19, 20}, {17, 18, 16, 19});
    f.Zerada = [](const Q::TInfCompl& r) { return Q::Zerada(r); };
    f.Linha = [this](const Q::TInfCompl& r) {
        RepParam("pOperacao", r.Operacao->AsString());
        RepParam("pDescricao", r.Descricao->AsString());
        // R1 to R4 are general-purpose columns: here R1 is an amount, while in the state debits it
        // is a start date.
        RepParam("R1", TnImpressorBlocos::Valor(r.Valor->AsFloat()));
        RepParam("R2", TnImpressorBlocos::Valor(r.IncentFis->AsFloat()));
        RepParam("R3", TnImpressorBlocos::Valor(r.DebitoICMS->AsFloat()));
        RepParam("R4", r.Receita->AsString());
        return 20;
    };
    Quadros().ImprimirInfCompl(std::move(f));
}

void TfrIcmsStatementRO::ImprimirCredFisAnt() {
    using Q = TnQuadrosICMSRO;
    TnFormaQuadro<Q::TCredFisAnt> f;
    f.Bloco = BlocoAjustado(nullptr, "CRÉDITO FISCAL ANTECIPADO", {17, 14, 15}, {17, 14});
    f.Zerada = [](const Q::TCredFisAnt& r) { return Q::Zerada(r); };
    f.Linha = [this](const Q::TCredFisAnt& r) {
        RepParam("pOperacao", r.Operacao->AsString());
        RepParam("pDescricao", r.Descricao->AsString());
        RepParam("pDocumento", r.Documento->AsString());
        RepParam("pParcela", r.Parcela->AsString());
        RepParam("pValor", TnImpressorBlocos::Valor(r.Valor->AsFloat()));
        return 15;
    };
    Quadros().ImprimirCredFisAnt(std::move(f));
}

void TfrIcmsStatementRO::ImprimirDebitosEst() {
    using F = TnFormatoColuna;
    TnClientDataSet* ds = cdsDebEstadual;
    // Leaving before the spacer keeps an empty block from adding a stray gap.
    if (ds->IsEmpty()) return;
    // The space before the block comes before its fit test.
    Blocos().DefinirDetalheTitulo(0);
    RepPrintSection(17);
    // Band 17 is missing from these lists, unlike in the other blocks, because it was printed just
    // above.
    TnBloco b = BlocoAjustado(ds, "DÉBITOS ESTADUAIS", {18, 16, 23, 24}, {18, 16});
    b.BandaColunas = 23;
    // Column band 23 is printed again when the debits run on to another page.
    b.RepetirColunas = true;
    // A debit without its assessed period prints the period empty.
    b.Colunas = {{"R1", "DataInicial", F::DataOuVazia},
                 {"R2", "DataFinal", F::DataOuVazia},
                 {"R3", "DataVencimento", F::DataOuVazia},
                 {"R4", "CodigoImposto"},
                 {"R5", "ValorDebito", F::Valor}};
    b.BandaLinha = 24;
    // This is the establishment's last block, and it closes without a band of its own.
    b.BandaFim = 0;
    Blocos().Imprimir(b);
}
