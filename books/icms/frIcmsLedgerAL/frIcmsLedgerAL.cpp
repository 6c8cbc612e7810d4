/*
 * Prints the assessment book with both sides of the movement in one listing and with long texts
 * broken over several lines. One movement object lasts through a period: its blocks are started
 * before the base class prints, and each side is then listed through it. Summary rows, supplier
 * lines and quadro lines all end in QuebraMemo, which prints whatever pValor and pAuxiliar hold at
 * that moment. Callers must therefore set or blank those two parameters first.
 */
#include "frIcmsLedgerAL.h"

#include "Nutildb.h"
#include "SysUtils.h"
#include "TStringList.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerAL)

TfrIcmsLedgerAL::TfrIcmsLedgerAL(TnrwReport* _ARep) : TnLivroApuracaoICMS(_ARep) {
    PerfilTotaisDoEstado("AL");
    PerfilICMS().FimAtividadeLimitaPeriodo = false;
    PerfilICMS().ComComplementares = false;
    Modulos().Possuir(curFornecedor);
}

void TfrIcmsLedgerAL::NomesProprios(TnrwNomesUsados& n) const {
    n.Bandas.push_back(23);
    n.Objetos.push_back("pTextoMemo");
    n.Variaveis.insert(n.Variaveis.end(), {"pSemMov", "pTextoM"});
}

void TfrIcmsLedgerAL::AntesDoPeriodo() { FMovimento.IniciarPeriodo(); }

void TfrIcmsLedgerAL::ImprimirPeriodo() {
    FMovimento.IniciarBlocos();
    TnLivroApuracaoICMS::ImprimirPeriodo();
}

// Entries and exits follow each other on the same pages.
void TfrIcmsLedgerAL::ListarMovimento(const std::string& origem) { FMovimento.Listar(origem, 2); }

void TfrIcmsLedgerAL::QuebraMemo(const std::string& texto) {
    TStringList linhas;
    linhas.SetText(texto);
    Rep()->WrapText(&linhas, Rep()->LabelByName("pTextoMemo"), true, true);
    for (int i = 0; i < linhas.Count(); ++i) {
        RepParam("pTextoM", linhas.Strings(i));
        if (i > 0) {
            RepParam("pValor", "");
            RepParam("pAuxiliar", "");
        }
        // When the check on these bands fails, the line is still printed here, and then the page
        // is closed with 15 and 17; the page-end flag has to be set before 17.
        if (Rep()->SuppressPageEnd || Rep()->DelphiCanPrintSection(std::vector<int>{14, 2, 15, 1})) {
            RepPrintSection(14);
        } else {
            RepPrintSection(14);
            RepPrintSection(15);
            Rep()->SetCSLIsPageEnd(true);
            RepPrintSection(17);
        }
    }
}

void TfrIcmsLedgerAL::CriarCurFornecedor() {
    // The query runs once, at the first row that needs a supplier; the index set below is what
    // FindKey searches.
    if (curFornecedor) return;
    curFornecedor = Nutildb::ExecutarSQL(
        "select CODIGOPESSOA ,NOMEPESSOA ,INSCRESTAD from PESSOA where TIPOINSCR > 1 or PRODUTRURAL = 1  order by CODIGOPESSOA ");
    curFornecedor->SetIndexFieldNames("CODIGOPESSOA");
}

// The summary of SC and PR, its lines wrapped, and a row of a person printing
// the supplier's line under it.
void TfrIcmsLedgerAL::ListarResumo() { ListarResumoDetalhado(); }

void TfrIcmsLedgerAL::ImprimirLinhaResumo(TnClientDataSet* resumo) {
    const std::string descricao = RetirarSinais(resumo->FieldByName("DESCROPERACAOFIS")->AsString());
    const bool detalhe = resumo->FieldByName("CLASSIF")->AsInteger() != 0;
    // CLASSIF 1 with SEQUENCIA 1 gets the hyphen; SEQUENCIA 2 of the same operation prints its
    // description bare.
    QuebraMemo(detalhe && resumo->FieldByName("SEQUENCIA")->AsString() == "1" ? "- " + descricao : descricao);
    TestarQuebraResumo();
}

void TfrIcmsLedgerAL::DepoisDaLinhaResumo(TnClientDataSet* resumo) {
    TField* fPessoa = resumo->FieldByName("CODIGOPESSOA");
    // A null person or a sequence of 0 means no supplier line, and so does a person the query did
    // not return.
    if (fPessoa->IsNull() || resumo->FieldByName("SEQUENCIA")->AsInteger() <= 0) return;
    CriarCurFornecedor();
    if (!curFornecedor->FindKey({fPessoa->AsInteger()})) return;
    TestarQuebraResumo();
    const std::string texto = curFornecedor->FieldByName("NOMEPESSOA")->AsString() + "  " +
                              curFornecedor->FieldByName("INSCRESTAD")->AsString() + " pela NF Nr. " +
                              resumo->FieldByName("NUMERONF")->AsString() + "  " +
                              resumo->FieldByName("DATALCTOFIS")->AsString();
    RepParam("pTexto", texto);
    // Blanked so that the amount of the row above is not repeated beside the supplier.
    RepParam("pValor", "");
    RepParam("pAuxiliar", "");
    QuebraMemo(texto);
}

void TfrIcmsLedgerAL::ImprimirLinhaQuadro(const std::string& texto, double valor, int tipo) {
    RepParam(tipo == 13 ? "pTexto" : "pTextoM", texto);
    RepParam("pValor", Valor(valor));
    QuebraMemo(texto);
}
