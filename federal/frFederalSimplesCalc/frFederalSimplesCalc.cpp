/*
 * Prints the calculation company by company from one provider table. Imprimir fixes the period and
 * the provider's common parameters once; ImprimirEmpresa then runs the provider for a company and
 * prints its item list, five summary items and the table of months. These steps share cdsDados,
 * its index order, the column positions and the report parameters, so the list has to run first
 * under its own order, and the SEQ order has to be set before the later steps look rows up with
 * FindKey. FListaImpressa tells the table of months whether any row of the company came before it.
 */
#include "frFederalSimplesCalc.h"

#include <climits>

#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrFederalSimplesCalc)

namespace {

constexpr int kBandaColunasLista = 9;
constexpr int kBandaLinha = 10;
constexpr int kBandaSubItem = 11;
constexpr int kBandaColunasMeses = 12;
constexpr int kBandaMes = 13;

// The rules of the federal Simples (group 1.91) on the company's CFOPs.
const char* const kSqlRegras =
    "select CI.CodigoEstab, CI.CodigoCFOP, CI.RegraBaseCalculo from CFOPImposto CI join Imposto I on "
    "I.CodigoImposto = CI.CodigoImposto and I.VariacaoImposto = CI.VariacaoImposto where "
    "I.CodigoGrupoImposto = '1.91' and CI.CodigoEmpresa = :CodigoEmpresa";

// Keeps at least one decimal and at most two, so 4 gives "4,0" and 5.4 gives "5,4".
std::string Aliquota(double v) { return FormatFloat("#0.0#", v); }

}  // namespace

TfrFederalSimplesCalc::TfrFederalSimplesCalc(TnrwReport* _ARep) : TnRelatorio(_ARep) {
    Passada().Possuir(curRegra);
    Passada().Emprestar(cdsDados);
    Passada().Restaurar(FTipoCabecalho);
}

TnrwNomesUsados TfrFederalSimplesCalc::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pCompetFinal", "pImprimirRegra"};
    n.Bandas = {1, 8, 9, 10, 11, 12, 13};
    n.Variaveis = {"pCompetFinal", "CValor", "RTexto", "RValor1", "RValor2", "RValor3", "RValor4",
                   "RValor5",      "RValor6", "RValor7", "RFilial", "RCFOP"};
    return n;
}

void TfrFederalSimplesCalc::Imprimir() {
    TnClientDataSet* empresas = CdsEstab();
    empresas->First();
    const int total = empresas->RecordCount();
    const TDateTime final = ParamData("pCompetFinal");
    // An empty text or one that is no date arrives as 0, and the run stops here before a band is
    // printed.
    if (final == 0) throw Exception("Competência inicial Inválida!");
    // Whatever day the parameter holds, the period runs from January to the end of its month:
    // 31/03/2025 gives 01/01/2025 to 31/03/2025.
    FDataIniAno = StartOfTheYear(final);
    FDataFinal = EndOfTheMonth(final);
    FImprimirRegras = ParamInteiro("pImprimirRegra", 0) == 1;
    RepParam("pCompetFinal", FormatDateTime("mm/yyyy", FDataFinal));
    FTipoCabecalho = kBandaColunasLista;
    CriarCabecalho({.Bandas = {8, 8},
                    .BandaColunas = -1,
                    .Numero2 = 1,
                    .Numero3 = 1,
                    .Estabelecimentos = "",
                    .Texto = "",
                    .OpcaoFinal = false});
    FProvedor.Param("pCompetenciaIni").SetAsDate(FDataIniAno);
    FProvedor.Param("pCompetenciaFim").SetAsDate(FDataFinal);
    FProvedor.Param("pDetalhar").SetAsInteger(1);
    FProvedor.Param("pOcultar").SetAsInteger(1);
    int feitas = 0;
    bool parar = false;
    TnrwBaseDll::PercorrerEstabelecimentos(
        [&] {
            // The answer is only stored here. The second callback passes it on to the traversal,
            // so the company in hand is still printed after a request to stop.
            parar = Rep()->CSLShowProgress(++feitas, total);
            // Each company on pages of its own, under its own header.
            // The new page's header is the list's, whatever the company
            // before printed last.
            if (feitas > 1 && !Rep()->SuppressPageEnd) {
                FTipoCabecalho = kBandaColunasLista;
                Rep()->SetCSLIsPageEnd(true);
            }
            ImprimirEmpresa(static_cast<int>(empresas->FieldByName("CODIGOEMPRESA")->AsInteger()));
        },
        [&](int, int) { return parar; });
}

void TfrFederalSimplesCalc::ImprimirEmpresa(int empresa) {
    Cabecalho().Executar(empresa);
    FListaImpressa = false;
    FProvedor.Param("pCodigoEmpresa").SetAsInteger(empresa);
    FProvedor.Executar();
    // The table stays with the provider; this borrowed pointer is taken again after each run, and
    // the printing steps below all read through it.
    cdsDados = &FProvedor.Tabela("cdsDados");
    cdsDados->SetIndexFieldNames("CLASSIF;CODIGO;DESCRICAO");
    ImprimirLista(empresa);
    // ImprimirItem and CarregarTotalMes search by SEQ alone, so the list's order must be replaced
    // before them and not earlier, as the list's end depends on it.
    cdsDados->SetIndexFieldNames("SEQ");
    ImprimirItem("09", true);
    ImprimirItem("46", true);
    ImprimirItem("47", false);
    ImprimirItem("48", false);
    ImprimirItem("49", false);
    ImprimirQuadroMensal();
}

// Chooses the column headings that go under a page header. A value other than kBandaColunasMeses
// falls back to the list's headings.
void TfrFederalSimplesCalc::AposCabecalho() {
    Rep()->RepPrintSection(FTipoCabecalho == kBandaColunasMeses ? kBandaColunasMeses : kBandaColunasLista);
}

// Overwrites RTexto and RValor1 when it prints, so callers fill those two for their own row after
// this call, not before.
void TfrFederalSimplesCalc::ImprimirLinhaEmBranco() {
    if (!Rep()->DelphiCanPrintSection(kBandaLinha)) return;
    RepParam("RTexto", "");
    RepParam("RValor1", "");
    Rep()->RepPrintSection(kBandaLinha);
}

void TfrFederalSimplesCalc::CarregarRegras(int empresa) {
    // The dataset is empty only on the first call. Later companies refresh the same one, so its
    // index and column positions are set up once.
    const bool primeira = !curRegra;
    Nutildb::ExecutarOuAtualizar(curRegra, kSqlRegras, {empresa});
    if (!primeira) return;
    curRegra->SetIndexFieldNames("CODIGOESTAB;CODIGOCFOP");
    ixCodigoCFOP = curRegra->FieldByName("CodigoCFOP")->Index();
    ixRegraBaseCalculo = curRegra->FieldByName("RegraBaseCalculo")->Index();
}

// Reads the value of the current row in the column that ImprimirLista chose, so it follows each
// cursor move and needs ixValor to be set first.
double TfrFederalSimplesCalc::Valor() const { return cdsDados->Fields(ixValor)->AsFloat(); }

void TfrFederalSimplesCalc::ImprimirLista(int empresa) {
    if (cdsDados->IsEmpty()) return;
    ixSeq = cdsDados->FieldByName("SEQ")->Index();
    ixDescricao = cdsDados->FieldByName("DESCRICAO")->Index();
    // The last column is the final month of the period, so a run for 03/2025 lists the values of
    // March.
    ixValor = cdsDados->FieldCount() - 1;
    ixCodigoEstab = cdsDados->FieldByName("CODIGOESTAB")->Index();
    if (FImprimirRegras) CarregarRegras(empresa);
    RepParam("CValor", cdsDados->Fields(ixValor)->DisplayLabel());
    TField* seq = cdsDados->Fields(ixSeq);
    TnBloco b;
    b.Dados = cdsDados;
    // The items 01 to 06 and their sub-items: the list ends at the first
    // item numbered above 06 after the first row.
    b.Fim = [this, seq] {
        // Only the first two characters count: "01.1" gives 1 and stays in the list, "07" gives 7
        // and ends it. A row without SEQ, such as a heading, never ends it.
        return cdsDados->RecNo() > 1 && !seq->IsNull() && StrToIntDef(Copy(seq->AsString(), 1, 2), 0) > 6;
    };
    // Zero and negative values are left out, and so are heading rows, whose missing value reads as
    // 0.
    b.Pular = [this] { return Valor() <= 0; };
    b.Linha = [this] { return ImprimirLinhaLista(); };
    b.AposLinha = [this] {
        // A dot in SEQ marks a CFOP sub-item. Its rule can only be looked up after its own line,
        // because ImprimirRegra reads the RCFOP left by that line.
        if (FImprimirRegras && Pos(".", cdsDados->Fields(ixSeq)->AsString()) > 0) ImprimirRegra();
    };
    FBlocos.Imprimir(b);
}

// Fills the parameters of the current row and returns the band to print; the printing itself is
// left to FBlocos. An item without a dot also gets a blank line above it.
int TfrFederalSimplesCalc::ImprimirLinhaLista() {
    FListaImpressa = true;
    const std::string descricao = cdsDados->Fields(ixDescricao)->AsString();
    if (Pos(".", cdsDados->Fields(ixSeq)->AsString()) == 0) {
        ImprimirLinhaEmBranco();
        RepParam("RTexto", descricao);
        RepParam("RValor1", FormatFloat("#,##0.00", Valor()));
        return kBandaLinha;
    }
    RepParam("RValor1", FormatFloat("#,##0.00", Valor()));
    // "<establishment> - <CFOP> <text>"
    RepParam("RFilial", Copy(descricao, 1, Pos(" -", descricao)));
    // For "0001 Matriz - 5.102 Venda de mercadoria" the hyphen is at 13, so the rest starts at 15.
    // Its first space, at 6, parts "5.102" from "Venda de mercadoria".
    const std::string resto = Copy(descricao, Pos("-", descricao) + 2, INT_MAX);
    const int branco = Pos(" ", resto);
    RepParam("RCFOP", Copy(resto, 1, branco - 1));
    RepParam("RTexto", Copy(resto, branco + 1, INT_MAX));
    return kBandaSubItem;
}

void TfrFederalSimplesCalc::ImprimirRegra() {
    // A CFOP text that is no number has no rule (a search would not convert it).
    int cfop = 0;
    // The dot is removed so that "5.102" becomes 5102, and the key follows the index order of
    // curRegra: establishment, then CFOP. The conversion is tested first, so a failed one skips
    // the search.
    const bool achou = TryStrToInt(StringReplace(RepParam("RCFOP"), ".", ""), cfop) &&
                       curRegra->FindKey({cdsDados->Fields(ixCodigoEstab)->Value(), cfop});
    // RValor1 still holds the amount of the sub-item just printed and would show again beside the
    // rule.
    RepParam("RValor1", "");
    RepParam("RTexto", achou ? "Regra: " + curRegra->Fields(ixRegraBaseCalculo)->AsString() : std::string());
    Rep()->RepPrintSection(kBandaLinha);
    ImprimirLinhaEmBranco();
}

void TfrFederalSimplesCalc::ImprimirItem(const std::string& seq, bool linhaEmBranco) {
    // The row must be found before Valor is read, since the search is what moves the cursor to it.
    // A missing item or one without a positive value prints nothing, not even its blank line.
    if (!cdsDados->FindKey({seq}) || Valor() <= 0) return;
    if (linhaEmBranco) ImprimirLinhaEmBranco();
    RepParam("RTexto", Nutil::Capitalize(cdsDados->Fields(ixDescricao)->AsString()));
    RepParam("RValor1", FormatFloat("#,##0.00", Valor()));
    Rep()->RepPrintSection(kBandaLinha);
    FListaImpressa = true;
}

// Copies one row of the table into the matching field of every month, where column primeira + i
// belongs to entry i. A missing row leaves the zeros set by ImprimirQuadroMensal.
void TfrFederalSimplesCalc::CarregarTotalMes(int codigo, int primeira) {
    if (!cdsDados->FindKey({FormatFloat("00", codigo)})) return;
    for (std::size_t i = 0; i < FTotalMes.size(); ++i) {
        TField* f = cdsDados->Fields(primeira + static_cast<int>(i));
        TTotalMes& t = FTotalMes[i];
        const double v = f->AsFloat();
        switch (codigo) {
            case 9:
                t.BaseCalculoMes = v;
                // Only row 09 brings the month's label; without it the months print with an empty
                // name.
                t.Mes = f->DisplayLabel();
                break;
            case 15: t.Aliquota15 = v; break;
            case 18: t.Aliquota18 = v; break;
            case 23: t.Aliquota23 = v; break;
            case 26: t.Aliquota26 = v; break;
            case 31: t.Aliquota31 = v; break;
            case 34: t.Aliquota34 = v; break;
            case 39: t.Aliquota39 = v; break;
            case 42: t.Aliquota42 = v; break;
            case 50: t.ValorImposto50 = v; break;
            case 51: t.ValorImposto51 = v; break;
            case 10: t.BaseCalculoAno = v; break;
            case 11: t.BaseServicoAno = v; break;
            case 12: t.PercFatServico = v; break;
            case 52: t.CreditoProximoMes = v; break;
        }
    }
}

void TfrFederalSimplesCalc::ImprimirQuadroMensal() {
    if (cdsDados->IsEmpty()) return;
    const std::string ano = IntToStr(YearOf(FDataFinal));
    int primeira = 0;
    // The month columns carry the year in their name, so the first match is January and the others
    // follow it.
    for (int i = 0; i < cdsDados->FieldCount(); ++i)
        if (Pos(ano, cdsDados->Fields(i)->DisplayName()) > 0) {
            primeira = i;
            break;
        }
    // One entry per month up to the final one, three for March. Assigning afresh also clears the
    // values of the company before.
    FTotalMes.assign(static_cast<std::size_t>(MonthOf(FDataFinal)), TTotalMes{});
    for (int codigo : {9, 15, 18, 23, 26, 31, 34, 39, 42, 50, 51, 10, 11, 12, 52}) CarregarTotalMes(codigo, primeira);
    // With no row printed yet, the headings are left to AposCabecalho, which puts them under the
    // page header; otherwise they are printed here, below the rows.
    if (!FListaImpressa)
        FTipoCabecalho = kBandaColunasMeses;
    else
        Rep()->RepPrintSection(kBandaColunasMeses);
    const auto valor = [](double v) { return FormatFloat("#,##0.00", v); };
    for (const TTotalMes& t : FTotalMes) {
        std::string aliquotas = t.Aliquota15 > 0 ? Aliquota(t.Aliquota15) : "";
        for (double a : {t.Aliquota18, t.Aliquota23, t.Aliquota26, t.Aliquota31, t.Aliquota34, t.Aliquota39,
                         t.Aliquota42})
            if (a > 0) aliquotas += "/" + Aliquota(a);
        RepParam("RTexto", t.Mes);
        RepParam("RValor1", valor(t.BaseCalculoMes));
        RepParam("RValor2", aliquotas);
        // The tax is the sum of rows 50 and 51: 12 and 3.2 print as 15,20.
        RepParam("RValor3", valor(t.ValorImposto50 + t.ValorImposto51));
        RepParam("RValor4", valor(t.BaseCalculoAno));
        RepParam("RValor5", valor(t.BaseServicoAno));
        RepParam("RValor6", valor(t.PercFatServico));
        RepParam("RValor7", valor(t.CreditoProximoMes));
        Rep()->RepPrintSection(kBandaMes);
    }
}
