/*
 * Removes at most one counterpart for each retained tax line. Excluir walks the retained lines on
 * a copy with an index and range of its own, while LocalizarPar moves the cursor of the tax lines
 * themselves, so neither walk disturbs the other. The callback and the deletion then both work on
 * the row where LocalizarPar stopped.
 */
#include "TnParesSubTribut.h"

#include "Nutildb.h"
#include "TnClientDataSet.h"
#include "TnFDTableSQLite.h"

namespace TnParesSubTribut {

bool TemLinhaRetida(TnClientDataSet* impostos) {
    const TBookmark marca = impostos->GetBookmark();
    const int tipo = impostos->FieldByName("TIPOIMPOSTO")->Index();
    const int operacao = impostos->FieldByName("CODIGOOPERACAOFIS")->Index();
    bool tem = false;
    for (impostos->First(); !tem && !impostos->Eof(); impostos->Next())
        tem = impostos->Fields(tipo)->AsInteger() == kSubTribut &&
              impostos->Fields(operacao)->AsInteger() == kOperacaoRetido;
    // The search ends one row past the line it found, or at the end, so the caller's row has to be
    // restored.
    if (impostos->BookmarkValid(marca)) impostos->GotoBookmark(marca);
    return tem;
}

namespace {

// The counterpart of a retained line: the same posting, CFOP and tax (in
// cents), under the counterpart operation. The tax lines are on it when
// found.
bool LocalizarPar(TnClientDataSet* impostos, bool sqlite, double chave, int cfop, double valorImposto) {
    // Relies on the index set by Excluir: its first three fields are this key, so the candidates
    // lie together and the walk can stop at the first row of another key. The amount is compared
    // in cents: 10.004 and 10.00 both give 1000.
    const rtl::TVariantArray k = {chave, cfop, kSubTribut};
    if (!(sqlite ? Nutildb::FDTSQLite(impostos)->FindKey(k) : Nutildb::CDSM(impostos)->FindKey(k))) return false;
    TField* fChave = impostos->FieldByName("ChaveLctoFis");
    TField* fCfop = impostos->FieldByName("CodigoCFOP");
    TField* fTipo = impostos->FieldByName("TipoImposto");
    TField* fValor = impostos->FieldByName("ValorImposto");
    TField* fOperacao = impostos->FieldByName("CodigoOperacaoFis");
    for (; !impostos->Eof() && fChave->AsFloat() == chave && fCfop->AsInteger() == cfop &&
           fTipo->AsInteger() == kSubTribut;
         impostos->Next())
        if (Centavos(fValor->AsFloat()) == Centavos(valorImposto) && fOperacao->AsInteger() == kOperacaoDuplicado)
            return true;
    return false;
}

}  // namespace

void Excluir(TnClientDataSet* impostos, bool sqlite, const std::string& sufixo,
             const std::function<void(TnClientDataSet& retida)>& tirar) {
    // Without a retained line there is no pair: the copy would come out empty.
    if (!TemLinhaRetida(impostos)) return;
    TnClientDataSetPtr t = sqlite ? TnClientDataSetPtr(Nutildb::CopiarTabelaSQLite(*Nutildb::FDTSQLite(impostos), sufixo))
                                  : Nutildb::CloneCDS(Nutildb::CDSM(impostos));
    t->SetIndexFieldNames("TIPOIMPOSTO;CODIGOOPERACAOFIS");
    t->SetRange({kSubTribut, kOperacaoRetido}, {kSubTribut, kOperacaoRetido});
    if (t->IsEmpty()) return;
    const std::string indice = impostos->IndexFieldNames();
    impostos->SetIndexFieldNames("CHAVELCTOFIS;CODIGOCFOP;TIPOIMPOSTO;VALORIMPOSTO;CODIGOOPERACAOFIS");
    for (t->First(); !t->Eof(); t->Next()) {
        // Two retained lines of equal amount take two counterparts, since the first is already
        // deleted when the second searches; if there was just one, the second finds none and is
        // passed over.
        if (!LocalizarPar(impostos, sqlite, t->FieldByName("ChaveLctoFis")->AsFloat(),
                          t->FieldByName("CodigoCFOP")->AsInteger(), t->FieldByName("ValorImposto")->AsFloat()))
            continue;
        // The callback must leave the tax lines on this row, because Delete removes whichever row
        // is current.
        tirar(*t);
        impostos->Delete();
    }
    impostos->SetIndexFieldNames(indice);
}

}  // namespace TnParesSubTribut
