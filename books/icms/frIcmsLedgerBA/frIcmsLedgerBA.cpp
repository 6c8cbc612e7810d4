/*
 * Builds the movement by running the provider once for each sub-period and merging the results,
 * then prints quadro 14 and the ICMS to pay. The merged sets belong to this class, and the base
 * receives plain pointers to them. Quadro 14 is one dataset cut into three ranges of operation
 * codes, each printed as a titled group. Under each of its lines come the manual operations of the
 * same code, read from a separate query whose range spans all three groups.
 */
#include "frIcmsLedgerBA.h"

#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {

std::string Literal(int n) { return Nutil::ValorParaSQL(Variant(static_cast<double>(n)), TFieldType::ftFloat); }

// The sub-periods the listing runs over: the toolbox's kind 7.
constexpr int kTipoSubperiodo = 7;

// An account of 0 (or none) never replaces a known one.
bool ContaInformada(TField* f) {
    // Empty text and "0" count as no account, and "3110" as one; text that is not a number is
    // accepted as it stands.
    const std::string t = Trim(f->AsString());
    double n = 0;
    if (t.empty()) return false;
    return !TryStrToFloat(t, n) || n > 0;
}

// The manual operations of the codes of quadro 14.
std::string SQLOutraOperacaoBA() {
    // Codes 30050 to 30120 cover the debit, credit and balance groups together, and operations
    // without a note are left out.
    return "SELECT CODIGOOPERACAOFIS, VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS FROM OUTRAOPERACAOICMSBA WHERE "
           "CODIGOEMPRESA = :CODIGEMPRESA AND CODIGOESTAB = :CODIGOESTAB AND DATALCTOFIS BETWEEN :DATAINICIAL AND "
           ":DATAFINAL AND CODIGOOPERACAOFIS BETWEEN " +
           Literal(30050) + " and " + Literal(30120) + " AND OBSERVOUTRAOPERACAOFIS IS NOT NULL ORDER BY CODIGOOPERACAOFIS";
}

}  // namespace

TfrIcmsLedgerBA::TfrIcmsLedgerBA(TnrwReport* _ARep) : TnLivroApuracaoICMSFisco(_ARep) {
    PerfilICMS().EstadoDosQuadros = "BA";
    PerfilFisco().LinhaPorQuatroDigitos = true;
    Passada().Possuir(cdsCFOPRel);
    Passada().Possuir(cdsTotalCFOPRel);
}

void TfrIcmsLedgerBA::CriarCurOutraOperacao() { AbrirOutraOperacao(SQLOutraOperacaoBA()); }

// ---- the movement: the listing of each sub-period, merged ----

void TfrIcmsLedgerBA::CarregarTotaisCFOP(TnClientDataSet*& totais, TnClientDataSet*& cfops) {
    TnDMPowerParam* dm = DMFisco();
    const TDateTime ini = MapPeriodo()->DataInicial->AsDateTime(), fim = MapPeriodo()->DataFinal->AsDateTime();
    TnClientDataSetPtr subperiodos = Vexfuncoes_u::GerarDataPeriodo(ini, fim, kTipoSubperiodo);
    // A period the split does not cover is listed as it stands.
    if (subperiodos->IsEmpty()) subperiodos->AppendRecord({1, Variant::FromDate(ini), Variant::FromDate(fim)});
    // Emptied first, because a null set is how the loop recognises the first sub-period. Pointers
    // handed out by an earlier call end here.
    cdsCFOPRel.reset();
    cdsTotalCFOPRel.reset();
    totais = cfops = nullptr;
    TField* fIni = subperiodos->FieldByName("DataInicial");
    TField* fFim = subperiodos->FieldByName("DataFinal");
    for (subperiodos->First(); !subperiodos->Eof(); subperiodos->Next()) {
        dm->Params()->SetValues("pDataInicial", fIni->AsString());
        dm->Params()->SetValues("pDataFinal", fFim->AsString());
        dm->Executar();
        // Cloned because the same module is executed again for the next sub-period, while these
        // rows must last until the merge is done.
        TnClientDataSetPtr cfop = Nutildb::CloneCDS(Nutildb::CDSM(dm->FindComponent("cdsCFOP")));
        TnClientDataSetPtr total = Nutildb::CloneCDS(Nutildb::CDSM(dm->FindComponent("cdsTotalCFOP")));
        // The first sub-period's copies become the result, and later ones are added to them. The
        // indexes set here are the keys that both merge methods search by.
        if (!cdsCFOPRel) {
            cdsCFOPRel = std::move(cfop);
            cdsTotalCFOPRel = std::move(total);
            cdsCFOPRel->SetIndexFieldNames("CodigoCFOP");
            cdsTotalCFOPRel->SetIndexFieldNames("Origem;CodigoCFOP");
            continue;
        }
        SomarCFOP(cfop.get());
        SomarTotalCFOP(total.get());
    }
    totais = cdsTotalCFOPRel.get();
    cfops = cdsCFOPRel.get();
}

void TfrIcmsLedgerBA::SomarCFOP(TnClientDataSet* aux) {
    for (aux->First(); !aux->Eof(); aux->Next()) {
        // Nothing is summed in this set: a CFOP already present keeps the description and account
        // of its first appearance.
        if (cdsCFOPRel->FindKey({aux->FieldByName("CodigoCFOP")->AsVariant()})) continue;
        cdsCFOPRel->Append();
        for (const char* c : {"CodigoEstab", "CodigoCFOP", "DescrCFOP", "ContaCtbLivro"})
            cdsCFOPRel->FieldByName(c)->SetValue(aux->FieldByName(c)->AsVariant());
        cdsCFOPRel->Post();
    }
}

void TfrIcmsLedgerBA::SomarTotalCFOP(TnClientDataSet* aux) {
    static const char* const kValores[] = {"ValorContabil", "BaseImposto", "ValorImposto", "IsentasImposto", "OutrasImposto",
                                           "VlrExAdicional"};
    TField* fConta = aux->FieldByName("ContaCtbLivro");
    for (aux->First(); !aux->Eof(); aux->Next()) {
        // Origin is part of the key, so the same CFOP under two origins stays in two rows. With
        // equal keys, values of 100 and 50 become a single row of 150.
        const bool existe =
            cdsTotalCFOPRel->FindKey({aux->FieldByName("Origem")->AsVariant(), aux->FieldByName("CodigoCFOP")->AsVariant()});
        if (existe) {
            cdsTotalCFOPRel->Edit();
            for (const char* c : kValores)
                cdsTotalCFOPRel->FieldByName(c)->SetAsFloat(cdsTotalCFOPRel->FieldByName(c)->AsFloat() +
                                                            aux->FieldByName(c)->AsFloat());
        } else {
            cdsTotalCFOPRel->Append();
            for (const char* c : {"CodigoEstab", "CodigoCFOP", "Origem"})
                cdsTotalCFOPRel->FieldByName(c)->SetValue(aux->FieldByName(c)->AsVariant());
            for (const char* c : kValores) cdsTotalCFOPRel->FieldByName(c)->SetAsFloat(aux->FieldByName(c)->AsFloat());
        }
        // Runs for new and existing rows alike: a later sub-period with an account of 0 keeps the
        // one already found, while another valid account replaces it.
        if (ContaInformada(fConta)) cdsTotalCFOPRel->FieldByName("ContaCtbLivro")->SetValue(fConta->AsVariant());
        cdsTotalCFOPRel->Post();
    }
}

// ---- quadro 14 and the ICMS to pay ----

void TfrIcmsLedgerBA::DadosEstado() {
    cdsQuadro14 = Nutildb::CDS(DMEstado()->FindComponent("cdsQuadro14"));
    cdsICMSRecolher = Nutildb::CDS(DMEstado()->FindComponent("cdsICMSRecolher"));
}

void TfrIcmsLedgerBA::ImprimirQuadrosEstado() {
    // SetRange works on the current index, so the operation code has to be the key before any
    // group is printed.
    cdsQuadro14->SetIndexFieldNames("operacao");
    RepParam("pTipoMovimento", "");
    // Credits are printed ahead of debits although their codes are higher, so the order of these
    // calls sets the order on the page.
    ImprimirGrupoApuracao("Crédito do Imposto", 30075, 30100);
    ImprimirGrupoApuracao("Débito do Imposto", 30050, 30070);
    ImprimirGrupoApuracao("Saldos Apurados", 30105, 30120);
    cdsQuadro14->CancelRange();
}

void TfrIcmsLedgerBA::ImprimirGrupoApuracao(const std::string& titulo, int de, int ate) {
    // Drops the previous group's range before setting the new one; both limits are inclusive.
    cdsQuadro14->CancelRange();
    cdsQuadro14->SetRange({de}, {ate});
    // A group without rows prints neither its title nor its closing band.
    if (cdsQuadro14->IsEmpty()) return;
    TField* fOrdem = cdsQuadro14->FieldByName("Ordem");
    TField* fOperacao = cdsQuadro14->FieldByName("operacao");
    TField* fDescricao = cdsQuadro14->FieldByName("Descricao");
    TField* fValor = cdsQuadro14->FieldByName("VALOR");
    ImprimirTituloApuracao(titulo);
    for (cdsQuadro14->First(); !cdsQuadro14->Eof(); cdsQuadro14->Next()) {
        // The order number is padded to three digits, so 7 prints as "007 - " before the
        // description.
        RepParam("pTexto", FormatFloat("000", fOrdem->AsFloat()) + " - " + fDescricao->AsString());
        RepParam("pValor", Valor(fValor->AsFloat()));
        RepParam("pAuxiliar", "");
        RepPrintSection(11);
        ImprimirOutrasOperacoes(fOperacao->AsFloat());
    }
    RepPrintSection(12);
}

// The code is passed as both limits, which narrows the listing to the operations of that one line.
void TfrIcmsLedgerBA::ImprimirOutrasOperacoes(double codigo) { ListarOutrasOperacoes(OutraOperacao(), codigo, codigo, "    "); }

void TfrIcmsLedgerBA::ImprimirInfoComplEstado() { ImprimirDebitos(cdsICMSRecolher, "Valor", "VariacaoImposto"); }

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerBA)
