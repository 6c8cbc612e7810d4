/*
 * Prints beside each operation its fiscal-accounting code and, where the company's table has that
 * code, its description. AntesDaPrimeiraLinha loads the table that EscreverColuna searches, so the
 * load has to come first.
 */
#include "frCfopSupplement.h"

#include "Nutildb.h"
#include "nrwBaseDllReg.h"

NRW_REGISTRAR_CLASSE(TfrCfopSupplement)

TfrCfopSupplement::TfrCfopSupplement(TnrwReport* _ARep) : TnListagemOperacoesCfop(_ARep) {
    Passada().Possuir(curTabelaCtbFis);
    Passada().Restaurar(FOldCodigoEmpresa);
}

// The table is read for an establishment with lines, once a company.
void TfrCfopSupplement::AntesDaPrimeiraLinha() {
    if (CodigoEmpresa() == FOldCodigoEmpresa) return;
    Nutildb::ExecutarOuAtualizar(curTabelaCtbFis,
                                 "select CODIGOTABCTBFIS ,DESCRTABCTBFIS from TABELACTBFIS  where CODIGOEMPRESA = "
                                 ":CodigoEmpresa ",
                                 {CodigoEmpresa()});
    // FindKey searches by the index fields, so the code must be the index before a line is
    // written.
    curTabelaCtbFis->SetIndexFieldNames("CODIGOTABCTBFIS");
    ixTAB_DescrTabCtbFis = curTabelaCtbFis->FieldByName("DESCRTABCTBFIS")->Index();
    FOldCodigoEmpresa = CodigoEmpresa();
}

void TfrCfopSupplement::EscreverColuna(const TField& coluna) {
    std::string texto;
    if (!coluna.IsNull() && !coluna.AsString().empty()) {
        texto = coluna.AsString();
        // Code 10 gives "10  Vendas à vista"; 99, not in the table, stays "99".
        if (curTabelaCtbFis->FindKey({rtl::Variant(coluna.AsInteger())}))
            texto += "  " + curTabelaCtbFis->Fields(ixTAB_DescrTabCtbFis)->AsString();
    }
    RepParam("RTabelaContabil", texto);
}
