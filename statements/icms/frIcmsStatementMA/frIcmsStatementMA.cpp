/*
 * Prints the MA statement by turning each provider dataset into a TnBloco and handing it to the
 * shared block printer. PegarDataSets binds the datasets, and ImprimirBlocos then runs the blocks
 * in their printed order. BlocoMA builds the common part, that is the opening bands and the row
 * band. The block methods add the columns and, for the assessment and the payments, a rule that
 * leaves out zero rows.
 */
#include "frIcmsStatementMA.h"

#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementMA)

namespace {

// The layout variables the statement writes, and the parameters it reads.
class TParamsMA : public TnRegistroEsqueleto {
public:
    // Only the variables peculiar to MA are declared here; pTitulo and pValor, also written
    // through this record below, come from the base record.
    TnpqParamItem *pDescricao = nullptr, *pModelo = nullptr, *pSerie = nullptr, *pNumero = nullptr;
    std::vector<TParam> Params() override {
        return Com({{"pDescricao", &pDescricao}, {"pModelo", &pModelo}, {"pSerie", &pSerie}, {"pNumero", &pNumero}});
    }
};

}  // namespace

std::unique_ptr<TnReportParams> TfrIcmsStatementMA::CriarRegistro() { return std::make_unique<TParamsMA>(); }

void TfrIcmsStatementMA::PegarDataSets() {
    Buscar("MemEntrada", MemEntrada);
    Buscar("MemSaida", MemSaida);
    Buscar("MemConFreteEnt", MemConFreteEnt);
    Buscar("MemConFreteSai", MemConFreteSai);
    Buscar("cdsApuracao", cdsApuracao);
    Buscar("cdsRecolhimento", cdsRecolhimento);
    Buscar("cdsTalao", cdsTalao);
}

void TfrIcmsStatementMA::ImprimirBlocos() {
    ImprimirMovimento("Entradas", MemEntrada);
    ImprimirMovimento("Saídas", MemSaida);
    ImprimirMovimento("Conhecimento de Transportes(CTRC) - Entradas", MemConFreteEnt);
    ImprimirMovimento("Conhecimento de Transportes(CTRC) - Saídas", MemConFreteSai);
    ImprimirTalao();
    ImprimirApuracao();
    ImprimirRecolhimento();
}

TnBloco TfrIcmsStatementMA::BlocoMA(TnClientDataSet* ds, const std::string& titulo,
                                    int bandaCabecalho, int bandaLinha) {
    // The opening runs later, inside Imprimir, so it holds its own copy of the title and the
    // header band; a reference to either would dangle once this method returns.
    TnBloco b;
    b.Dados = ds;
    // The title goes in after the space band, before the header.
    b.Abertura = [this, titulo, bandaCabecalho] {
        RepPrintSection(17);
        Registro<TParamsMA>().pTitulo->SetAsString(titulo);
        RepPrintSection(bandaCabecalho);
        RepPrintSection(16);
    };
    b.BandaLinha = bandaLinha;
    return b;
}

void TfrIcmsStatementMA::ImprimirMovimento(const std::string& titulo, TnClientDataSet* ds) {
    TnBloco b = BlocoMA(ds, titulo, 10, 11);
    b.Colunas = {{"pCFOP", "CodigoCFOP"}};
    for (TnColunaBloco& c : ColunasValores()) b.Colunas.push_back(std::move(c));
    Blocos().Imprimir(b);
}

void TfrIcmsStatementMA::ImprimirTalao() {
    TnBloco b = BlocoMA(cdsTalao, "Saídas Talão", 14, 15);
    b.Colunas = {{"pModelo", "Modelo"}, {"pSerie", "Serie"}, {"pNumero", "Numero"}};
    // The pad table calls its tax column Imposto, so the shared value columns need that name here,
    // while the movement blocks take the default.
    for (TnColunaBloco& c : ColunasValores("Imposto")) b.Colunas.push_back(std::move(c));
    Blocos().Imprimir(b);
}

void TfrIcmsStatementMA::ImprimirApuracao() {
    TnClientDataSet* ds = cdsApuracao;
    TnBloco b = BlocoMA(ds, "Apuração do Imposto", 12, 13);
    b.Colunas = {{"pDescricao", "Descricao"}};
    // The second argument marks a heading (operation code 0), which stays under omission: a zero
    // "Outros créditos" with code 27005 goes, a zero "CRÉDITOS" with code 0 prints.
    b.Zerada = [this, ds] {
        return OmitirZerada(ds->FieldByName("Valor")->AsFloat() == 0, ds->FieldByName("CodigoOperacao")->AsInteger() == 0);
    };
    // A heading row of the provider shows no value.
    b.Linha = [this, ds] {
        const bool cabecalho = ds->FieldByName("CodigoOperacao")->AsInteger() == 0;
        Registro<TParamsMA>().pValor->SetAsString(
            cabecalho ? std::string() : TnImpressorBlocos::Valor(ds->FieldByName("Valor")->AsFloat()));
        return 13;
    };
    Blocos().Imprimir(b);
}

void TfrIcmsStatementMA::ImprimirRecolhimento() {
    TnClientDataSet* ds = cdsRecolhimento;
    TnBloco b = BlocoMA(ds, "Recolhimentos", 12, 13);
    b.Colunas = {{"pDescricao", "Descricao"}, {"pValor", "Valor", TnFormatoColuna::Valor}};
    // Payments have no heading rows, so under omission the value alone decides.
    b.Zerada = [this, ds] { return OmitirZerada(ds->FieldByName("Valor")->AsFloat() == 0); };
    Blocos().Imprimir(b);
}
