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

std::unique_ptr<TnReportParams> TfrIcmsStatementRO::CriarRegistro() { return std::make_unique<TParamsRO>(); }

void TfrIcmsStatementRO::PegarDataSets() {
    Buscar("cdsEntEstado", cdsEntEstado);
    Buscar("cdsEntOutEstado", cdsEntOutEstado);
    Buscar("cdsEntExterior", cdsEntExterior);
    Buscar("cdsSaiEstado", cdsSaiEstado);
    Buscar("cdsSaiOutEstado", cdsSaiOutEstado);
    Buscar("cdsSaiExterior", cdsSaiExterior);
    Buscar("cdsCredFisAnt", cdsCredFisAnt);
    Buscar("cdsApuracao", cdsApuracao);
    Buscar("cdsInfCompl", cdsInfCompl);
    Buscar("cdsEstoque", cdsEstoqueInv);
    Buscar("cdsDebitosEst", cdsDebEstadual);
}

void TfrIcmsStatementRO::ImprimirBlocos() {
    ImprimirEntradas();
    ImprimirSaidas();
    ImprimirApuracao("APURAÇÃO", cdsApuracao);
    ImprimirEstoque();
    ImprimirInfCompl();
    ImprimirCredFisAnt();
    ImprimirDebitosEst();
}

void TfrIcmsStatementRO::ImprimirEntradas() {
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

void TfrIcmsStatementRO::ImprimirApuracao(const std::string& titulo, TnClientDataSet* ds) {
    TnBloco b = BlocoAjustado(ds, titulo, {17, 12, 13}, {17, 12});
    b.Colunas = {{"pDescricao", "Descricao"}};
    TParamsRO& p = Registro<TParamsRO>();
    b.Zerada = [this, ds] {
        return OmitirZerada(ds->FieldByName("Valor")->AsFloat() == 0, ds->FieldByName("OPERACAO")->AsFloat() == 0);
    };
    // A heading row of the provider shows no value, in bold.
    b.Linha = [this, ds, &p] {
        if (ds->FieldByName("TIPOREG")->AsInteger() == 1) {
            p.pValor->SetAsString("");
            ImprimirNegrito(13);
        } else {
            p.pValor->SetAsString(TnImpressorBlocos::Valor(ds->FieldByName("Valor")->AsFloat()));
            RepPrintSection(13);
        }
        return 0;
    };
    Blocos().Imprimir(b);
}

void TfrIcmsStatementRO::ImprimirEstoque() {
    using F = TnFormatoColuna;
    TnBloco b = BlocoAjustado(cdsEstoqueInv, "ESTOQUE/INVENTÁRIO", {17, 18, 16, 21, 22}, {17, 18, 16, 21});
    b.Colunas = {{"R1", "DATAINVINICIAL"},
                 {"R2", "VLRINICIALTRIBUTAR", F::Valor},
                 {"R3", "VLRINICIALOUTRASISENTAS", F::Valor},
                 {"R4", "DATAINVFINAL"},
                 {"R5", "VLRFINALTRIBUTAR", F::Valor},
                 {"R6", "VLRFINALOUTRASISENTAS", F::Valor}};
    b.BandaLinha = 22;
    Blocos().Imprimir(b);
}

void TfrIcmsStatementRO::ImprimirInfCompl() {
    using F = TnFormatoColuna;
    TnClientDataSet* ds = cdsInfCompl;
    TnBloco b = BlocoAjustado(ds, "INFORMAÇÕES COMPLEMENTARES", {17, 18, 16, 19, 20}, {17, 18, 16, 19});
    b.Colunas = {{"pOperacao", "Operacao"},
                 {"pDescricao", "Descricao"},
                 {"R1", "VALOR", F::Valor},
                 {"R2", "INCENTFIS", F::Valor},
                 {"R3", "DEBITOICMS", F::Valor},
                 {"R4", "RECEITA"}};
    b.Zerada = [this, ds] {
        return OmitirZerada(ds->FieldByName("VALOR")->AsFloat() == 0 && ds->FieldByName("INCENTFIS")->AsFloat() == 0 &&
                            ds->FieldByName("DEBITOICMS")->AsFloat() == 0);
    };
    b.BandaLinha = 20;
    Blocos().Imprimir(b);
}

void TfrIcmsStatementRO::ImprimirCredFisAnt() {
    using F = TnFormatoColuna;
    TnClientDataSet* ds = cdsCredFisAnt;
    TnBloco b = BlocoAjustado(ds, "CRÉDITO FISCAL ANTECIPADO", {17, 14, 15}, {17, 14});
    b.Colunas = {{"pOperacao", "Operacao"},
                 {"pDescricao", "Descricao"},
                 {"pDocumento", "Documento"},
                 {"pParcela", "Parcela"},
                 {"pValor", "Valor", F::Valor}};
    b.Zerada = [this, ds] {
        return OmitirZerada(ds->FieldByName("Valor")->AsFloat() == 0, ds->FieldByName("Operacao")->AsFloat() == 0);
    };
    b.BandaLinha = 15;
    Blocos().Imprimir(b);
}

void TfrIcmsStatementRO::ImprimirDebitosEst() {
    using F = TnFormatoColuna;
    TnClientDataSet* ds = cdsDebEstadual;
    if (ds->IsEmpty()) return;
    // The space before the block comes before its fit test.
    Blocos().DefinirDetalheTitulo(0);
    RepPrintSection(17);
    TnBloco b = BlocoAjustado(ds, "DÉBITOS ESTADUAIS", {18, 16, 23, 24}, {18, 16});
    b.BandaColunas = 23;
    b.RepetirColunas = true;
    // A debit without its assessed period prints the period empty.
    b.Colunas = {{"R1", "DataInicial", F::DataOuVazia},
                 {"R2", "DataFinal", F::DataOuVazia},
                 {"R3", "DataVencimento", F::DataOuVazia},
                 {"R4", "CodigoImposto"},
                 {"R5", "ValorDebito", F::Valor}};
    b.BandaLinha = 24;
    b.BandaFim = 0;
    Blocos().Imprimir(b);
}
