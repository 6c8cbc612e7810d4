/*
 * Prints the CFOP list one main-cursor row at a time, in a short or a complete layout. Iniciar
 * reads the options and keeps the cursor's fields, and ImprimirLinha filters each row, releases
 * any heading still due and prints the row. Opening an establishment's heading also loads its
 * supplements into FComplementos, which both row layouts then search, so the heading has to come
 * before the row. FInicioDaPagina is shared by the page-header handler, the headings and the rows,
 * and decides whether a heading needs a separator.
 */
#include "frCfopList.h"

#include "Nfissfuncoes_u.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrCfopList)

namespace {

constexpr int kBandaColunas = 8, kBandaResumida = 9, kBandaCompleta = 10, kBandaTexto = 11, kBandaImpostos = 12,
              kBandaEstab = 13, kBandaSeparador = 14, kBandaColunasEstab = 15;

// A CFOP has one row per supplementary operation; the short list only asks whether there is one,
// so 5102 with operations 501 and 507 comes back once.
const char* const kSqlComplementosResumida =
    "select distinct(CODIGOCFOP) from CFOPCOMPL where CODIGOEMPRESA = :pCodigoEmpresa  and CODIGOESTAB = "
    ":pCodigoEstab order by CODIGOCFOP";
const char* const kSqlComplementosCompleta =
    "select T0.CODIGOCFOP, T0.CODIGOOPERACAOFIS, T1.DESCROPERACAOFIS from CFOPCOMPL T0, OPERACAOFIS T1 where "
    "T0.CODIGOOPERACAOFIS = T1.CODIGOOPERACAOFIS and T0.CODIGOEMPRESA = :pCodigoEmpresa and T0.CODIGOESTAB = "
    ":pCodigoEstab order by T0.CODIGOCFOP, T0.CODIGOOPERACAOFIS";

// One place of a flag line. Several places may read the same flag: Apurapiscofinscsllret drives
// the PIS, COFINS and CSLL places, each with its own rate column.
struct TImposto {
    const char* flag;  // nullptr: the place stays empty
    const char* rotulo;
    // nullptr: the place shows no rate, even after a "Sim".
    const char* aliquota;
};

// The four flag lines, four places each.
const TImposto kImpostos[4][4] = {
    {{"ApuraICMS", "ICMS: ", nullptr},
     {"ApuraFunRural", "FunRural: ", nullptr},
     {"ApuraIRRFRet", "Ret. IRRF: ", "AliqIRRFRet"},
     {"ApuraISSQNRet", "Ret. ISSQN: ", "AliqISSQNRet"}},
    {{"ApuraISS", "ISS: ", nullptr},
     {"Apurasubtribut", "Sub. Tribut.: ", nullptr},
     {"ApuraIRPJRet", "Ret. IRPJ: ", "AliqIRPJRet"},
     {"Apurapiscofinscsllret", "Ret. PIS: ", "AliqPISRet"}},
    {{"ApuraIPI", "IPI: ", nullptr},
     {"Apurapiscofinsoutros", "PIS/COFINS/OUTROS: ", nullptr},
     {"ApuraINSSRet", "Ret. INSS: ", "AliqINSSRet"},
     {"Apurapiscofinscsllret", "Ret. COFINS: ", "AliqCOFINSRet"}},
    {{nullptr, "", nullptr},
     {nullptr, "", nullptr},
     {nullptr, "", nullptr},
     {"Apurapiscofinscsllret", "Ret. CSLL: ", "AliqCSLLRet"}},
};

std::string Coluna(int n) { return "pCol" + std::to_string(n); }

}  // namespace

TfrCfopList::TfrCfopList(TnrwReport* _ARep) : TnListagem(_ARep) { Passada().Possuir(FComplementos); }

TnrwNomesUsados TfrCfopList::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pCompleto", "pDescrCFOP"};
    n.Bandas = {kBandaColunas, kBandaResumida, kBandaCompleta, kBandaTexto,
                kBandaImpostos, kBandaEstab, kBandaSeparador, kBandaColunasEstab};
    n.Variaveis = {"pCompl", "pRegraBase"};
    for (int i = 1; i <= 4; ++i) n.Variaveis.push_back(Coluna(i));
    return n;
}

// ---- the run

void TfrCfopList::ConferirAntesDoCursor() {
    // A model that is no number stops the run before anything prints.
    ConferirParametros();
}

void TfrCfopList::Iniciar() {
    // Only 2 selects the short list; every other integer prints complete rows. DoAdd tests for 1
    // on its own, so the separator under the page header depends on the exact number.
    FTipo = ParamInteiro("pCompleto", 1);
    FDescricao = Trim(RepParam("pDescrCFOP"));
    FInicioDaPagina = true;
    TnClientDataSet& c = *CursorPrincipal();
    FCodigoEmpresa = c.FieldByName("CodigoEmpresa");
    FCodigoEstab = c.FieldByName("CodigoEstab");
    FCodigoCfop = c.FieldByName("CodigoCFOP");
    FDescrCfop = c.FieldByName("DescrCFOP");
    // The tax and exclusion columns are looked up for the complete list only; in the short list
    // these pointers stay null and must not be read.
    if (!Resumida()) {
        FExValorAdicional = c.FieldByName("ExvalorAdicional");
        FRegraExValorAdicional = c.FieldByName("RegraBaseExvalorAdicional");
        for (int l = 0; l < 4; ++l)
            for (int p = 0; p < 4; ++p) {
                const TImposto& i = kImpostos[l][p];
                FLugares[l][p] = {i.flag ? c.FieldByName(i.flag) : nullptr,
                                  i.aliquota ? c.FieldByName(i.aliquota) : nullptr};
            }
    }
    // Linked last, since DoAdd depends on FTipo; Liberar undoes it.
    Ligar(Rep()->AfterSection, &TfrCfopList::DoAdd);
}

void TfrCfopList::Liberar() { Desligar(Rep()->AfterSection); }

void TfrCfopList::DoAdd(TObject* Sender, int Section) {
    if (Section != TnrwReport::PageHeaderBand) return;
    if (FTipo == 2) {
        RepPrintSection(kBandaColunas);
        RepPrintSection(kBandaSeparador);
    } else if (FTipo == 1) {
        RepPrintSection(kBandaSeparador);
    }
    // Set after the separator above, so the page's first heading does not print a second one.
    FInicioDaPagina = true;
}

// An establishment's heading waits for its first CFOP that prints.
void TfrCfopList::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    // The key joins company and establishment: establishment 1 of company 1 followed by
    // establishment 1 of company 2 is still a change of group.
    const int nivel = totais.Grupo(
        "estabelecimento", [this] { return Variant(FCodigoEmpresa->AsString() + "|" + FCodigoEstab->AsString()); },
        [this] { AbrirEstabelecimento(); });
    totais.Adiar(nivel);
}

// The comparison ignores case: "VeNdA" keeps both "Venda de mercadoria" and "VENDA interestadual".
bool TfrCfopList::Selecionada() const { return FDescricao.empty() || ContainsText(FDescrCfop->AsString(), FDescricao); }

void TfrCfopList::ImprimirLinha() {
    // Kept in a field because ContaNoProgresso reads it; a filtered row does not count as
    // progress.
    FImpressa = Selecionada();
    if (!FImpressa) return;
    Totais()->Cabecalhos();
    if (Resumida()) ImprimirResumida();
    else ImprimirCompleta();
    FInicioDaPagina = false;
}

void TfrCfopList::AbrirEstabelecimento() {
    // A page still to open starts under its own separator.
    if (!FInicioDaPagina && Rep()->PaginaAberta()) RepPrintSection(kBandaSeparador);
    RepPrintSection(kBandaEstab);
    if (Resumida()) RepPrintSection(kBandaColunasEstab);
    FInicioDaPagina = false;
    Nutildb::ExecutarOuAtualizar(FComplementos, Resumida() ? kSqlComplementosResumida : kSqlComplementosCompleta,
                                 {Variant(FCodigoEmpresa->AsInteger()), Variant(FCodigoEstab->AsInteger())});
    // FindKey and PercorrerFaixa search by this index, so CODIGOCFOP must come first; the second
    // column puts a CFOP's operations in order.
    FComplementos->SetIndexFieldNames(Resumida() ? "CODIGOCFOP" : "CODIGOCFOP;CODIGOOPERACAOFIS");
}

void TfrCfopList::ImprimirResumida() {
    RepParam("pCompl", FComplementos->FindKey({Variant(FCodigoCfop->AsInteger())}) ? "Sim" : "Não");
    RepPrintSection(kBandaResumida);
}

void TfrCfopList::ImprimirCompleta() {
    RepPrintSection(kBandaCompleta);
    for (int l = 0; l < 4; ++l) {
        for (int p = 0; p < 4; ++p) {
            const TLugarImposto& lugar = FLugares[l][p];
            // An empty place is blanked explicitly, or the fourth line, which has only Ret. CSLL,
            // would repeat the third line's texts in its first three places.
            if (lugar.Flag) ExibirImposto(lugar.Flag, kImpostos[l][p].rotulo, lugar.Aliquota, p + 1);
            else RepParam(Coluna(p + 1), "");
        }
        RepPrintSection(kBandaImpostos);
    }
    // The base rule is considered only under an exclusion that printed: with code "abc" and rule
    // "vlrContabil", neither line appears.
    if (ExisteValor(FExValorAdicional, "Exclusão do Valor Adicional: ")) {
        RepPrintSection(kBandaTexto);
        if (ExisteValor(FRegraExValorAdicional, "Regra Base Exclusão do Valor Adicional: "))
            RepPrintSection(kBandaTexto);
    }
    const TField* operacao = FComplementos->FieldByName("CODIGOOPERACAOFIS");
    std::string operacoes;
    // Walks the supplements of this CFOP alone; 507 and 501 stored for 5102 give "501, 507", and a
    // count of zero prints no line.
    const int complementos = PercorrerFaixa(*FComplementos, {Variant(FCodigoCfop->AsInteger())}, [&] {
        operacoes += (operacoes.empty() ? "" : ", ") + operacao->AsString();
    });
    if (complementos > 0) {
        RepParam("pRegraBase", "Complementar: Sim (" + operacoes + ")");
        RepPrintSection(kBandaTexto);
    }
}

void TfrCfopList::ExibirImposto(const TField* flag, const std::string& rotulo, const TField* aliquota, int n) {
    const bool sim = flag->AsInteger() != 0;
    std::string texto = rotulo + (sim ? "Sim" : "Não");
    // The mask's point stands for the locale's decimal separator: 1.5 gives "Ret. IRRF: Sim
    // (1,50)".
    if (aliquota && sim) texto += FormatFloat(" (0.00)", aliquota->AsFloat());
    RepParam(Coluna(n), texto);
}

bool TfrCfopList::ExisteValor(const TField* campo, const std::string& rotulo) {
    // Cleared before any return, so a column without a line cannot leave the previous text behind.
    RepParam("pRegraBase", "");
    if (campo->IsNull()) return false;
    std::string texto = campo->AsString();
    // The field pointer tells the two columns apart: the exclusion holds a code to translate, the
    // base rule is printed as stored.
    if (campo == FExValorAdicional) {
        int codigo;
        // A code that is no integer gives no line either; the run goes on.
        if (!TryStrToInt(Trim(texto), codigo) || codigo == 0) return false;
        // A code without a text prints as itself: 13 gives "Exclusão do Valor Adicional: 13".
        if (const char* t = Nfissfuncoes_u::TextoExclusaoValorAdicional(codigo)) texto = t;
    }
    RepParam("pRegraBase", rotulo + texto);
    return true;
}
