#include "frIcmsLedgerAL.h"

#include "Nutildb.h"
#include "SysUtils.h"
#include "TStringList.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerAL)

TfrIcmsLedgerAL::TfrIcmsLedgerAL(TnrwReport* _ARep) : TnLivroApuracaoICMS(_ARep) {
    FPerfilICMS.EstadosRecusados.clear();
    FPerfilICMS.ClasseTotais = "TnFisDPListarTotalICMS";
    FPerfilICMS.TotaisDoEstado = true;
    FPerfilICMS.EstadoDosQuadros = "AL";
    FPerfilICMS.CodigoDebito = 1750;
    FPerfilICMS.CodigoCredito = 1754;
    FPerfilICMS.CodigosSaldos = {1760, 1760};
    FPerfilICMS.QuebraMes = TnQuebraMes::Diferente;
    FPerfilICMS.ComDetalhe = false;
    FPerfilICMS.EstabelecimentoSoComPeriodos = true;
    FPerfilICMS.FimAtividadeLimitaPeriodo = false;
    FPerfilICMS.ComComplementares = false;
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
    if (curFornecedor) return;
    curFornecedor = Nutildb::ExecutarSQL(
        "select CODIGOPESSOA ,NOMEPESSOA ,INSCRESTAD from PESSOA where TIPOINSCR > 1 or PRODUTRURAL = 1  order by CODIGOPESSOA ");
    curFornecedor->SetIndexFieldNames("CODIGOPESSOA");
}

// The AL summary: no balance row leaves, every detail row lists, and a row
// of a person prints the supplier's line under it.
void TfrIcmsLedgerAL::ListarResumo() {
    DefinirCabecalho(0);
    TnClientDataSet* resumo = Nutildb::CDS(DMTotalICMS()->FindComponent("cdsDados"));
    resumo->SetIndexFieldNames("CODIGOOPERACAOFIS;CLASSIF;SEQUENCIA");
    if (resumo->IsEmpty()) return;
    TField* fCodigo = resumo->FieldByName("CODIGOOPERACAOFIS");
    TField* fDescricao = resumo->FieldByName("DESCROPERACAOFIS");
    TField* fValor = resumo->FieldByName("VALORTOTAL");
    TField* fClassif = resumo->FieldByName("CLASSIF");
    TField* fSequencia = resumo->FieldByName("SEQUENCIA");
    TField* fPessoa = resumo->FieldByName("CODIGOPESSOA");
    TField* fData = resumo->FieldByName("DATALCTOFIS");
    TField* fNumero = resumo->FieldByName("NUMERONF");
    RepParam("pTipoMovimento", "");
    FimDePagina();
    auto abrir = [&](const std::string& titulo, bool primeira) {
        if (!primeira) RepPrintSection(15);
        RepParam("pTipoResumo", titulo);
        RepPrintSection(13);
    };
    bool primeira = true;
    for (resumo->First(); !resumo->Eof(); resumo->Next()) {
        const std::string descricao = RetirarSinais(fDescricao->AsString());
        const std::string valor = FormatFloat("#,##0.00", fValor->AsFloat());
        std::string memo;
        if (fClassif->AsInteger() == 0) {
            const int codigo = fCodigo->AsInteger();
            if (codigo == FPerfilICMS.CodigoDebito) abrir("D É B I T O   D O   I M P O S T O", primeira);
            else if (codigo == FPerfilICMS.CodigoCredito) abrir("C R É D I T O   D O  I M P O S T O", primeira);
            else if (codigo == FPerfilICMS.CodigosSaldos.front()) abrir("A P U R A Ç Ã O   D O S   S A L D O S", primeira);
            RepParam("pTexto", descricao);
            RepParam("pValor", valor);
            RepParam("pAuxiliar", "");
            memo = descricao;
        } else {
            RepParam("pTexto", "- " + descricao);
            RepParam("pValor", "");
            RepParam("pAuxiliar", valor);
            memo = fSequencia->AsString() == "1" ? "- " + descricao : descricao;
        }
        primeira = false;
        QuebraMemo(memo);
        TestarQuebraResumo();
        if (!fPessoa->IsNull() && fSequencia->AsInteger() > 0) {
            CriarCurFornecedor();
            if (curFornecedor->FindKey({fPessoa->AsInteger()})) {
                TestarQuebraResumo();
                const std::string texto = curFornecedor->FieldByName("NOMEPESSOA")->AsString() + "  " +
                                          curFornecedor->FieldByName("INSCRESTAD")->AsString() + " pela NF Nr. " +
                                          fNumero->AsString() + "  " + fData->AsString();
                RepParam("pTexto", texto);
                RepParam("pValor", "");
                RepParam("pAuxiliar", "");
                QuebraMemo(texto);
            }
        }
    }
    RepPrintSection(15);
}

void TfrIcmsLedgerAL::ImprimirLinhaQuadro(const std::string& texto, double valor, int tipo) {
    RepParam(tipo == 13 ? "pTexto" : "pTextoM", texto);
    RepParam("pValor", FormatFloat("#,##0.00", valor));
    QuebraMemo(texto);
}
