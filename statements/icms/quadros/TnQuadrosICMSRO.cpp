/*
 * Hands the four RO datasets to their members, resolves the columns of three row types and prints
 * the stock block directly. The stock has no row type, since its columns go by name into a
 * TnBloco. The Zerada overloads decide from a row's amounts whether it counts as empty.
 */
#include "TnQuadrosICMSRO.h"

void TnQuadrosICMSRO::Buscar(TDados& d, const std::function<void(const char*, TnClientDataSet*&)>& buscar) {
    buscar("cdsApuracao", d.Apuracao);
    buscar("cdsEstoque", d.Estoque);
    buscar("cdsInfCompl", d.InfCompl);
    buscar("cdsCredFisAnt", d.CredFisAnt);
}

TnQuadrosICMSRO::TApuracao::TApuracao(TnClientDataSet* ds)
    : Descricao(ds->FieldByName("Descricao")),
      Valor(ds->FieldByName("Valor")),
      Operacao(ds->FieldByName("OPERACAO")),
      TipoReg(ds->FieldByName("TIPOREG")) {}

bool TnQuadrosICMSRO::TApuracao::Cabecalho() const { return TipoReg->AsInteger() == 1; }

TnQuadrosICMSRO::TInfCompl::TInfCompl(TnClientDataSet* ds)
    : Operacao(ds->FieldByName("OPERACAO")),
      Descricao(ds->FieldByName("DESCRICAO")),
      Receita(ds->FieldByName("RECEITA")),
      Valor(ds->FieldByName("VALOR")),
      IncentFis(ds->FieldByName("INCENTFIS")),
      DebitoICMS(ds->FieldByName("DEBITOICMS")) {}

TnQuadrosICMSRO::TCredFisAnt::TCredFisAnt(TnClientDataSet* ds)
    : Operacao(ds->FieldByName("Operacao")),
      Descricao(ds->FieldByName("Descricao")),
      Documento(ds->FieldByName("Documento")),
      Parcela(ds->FieldByName("Parcela")),
      Valor(ds->FieldByName("Valor")) {}

void TnQuadrosICMSRO::ImprimirEstoque(TnBloco forma) const {
    using F = TnFormatoColuna;
    // The form arrives by value, so replacing its dataset and columns leaves the caller's copy
    // alone; its other settings are kept as given.
    forma.Dados = FDados.Estoque;
    forma.Colunas = {{"R1", "DATAINVINICIAL"},
                     {"R2", "VLRINICIALTRIBUTAR", F::Valor},
                     {"R3", "VLRINICIALOUTRASISENTAS", F::Valor},
                     {"R4", "DATAINVFINAL"},
                     {"R5", "VLRFINALTRIBUTAR", F::Valor},
                     {"R6", "VLRFINALOUTRASISENTAS", F::Valor}};
    FBlocos.Imprimir(forma);
}

// Valor 0 with Operacao 5 is a zero line, but Valor 0 with Operacao 0 is not.
bool TnQuadrosICMSRO::Zerada(const TApuracao& r) { return r.Valor->AsFloat() == 0 && r.Operacao->AsFloat() != 0; }

// One amount is enough to keep the row: Valor 0 and IncentFis 0 with DebitoICMS 10 gives false.
bool TnQuadrosICMSRO::Zerada(const TInfCompl& r) {
    return r.Valor->AsFloat() == 0 && r.IncentFis->AsFloat() == 0 && r.DebitoICMS->AsFloat() == 0;
}

bool TnQuadrosICMSRO::Zerada(const TCredFisAnt& r) { return r.Valor->AsFloat() == 0 && r.Operacao->AsFloat() != 0; }
