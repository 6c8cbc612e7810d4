/*
 * Lists an establishment's exits with their DMED rows, grouped by payer, by exit or by exit within
 * the day, and compares each group's revenue with its DMED values. IniciarListagem reads the
 * parameters and picks the bands, Consulta builds the statement from them, and DefinirTotais maps
 * the row and sets up the groups, whose callbacks do much of the printing. Keys, callbacks and
 * print steps read the current row through FDados, so they depend on where the walk stands. In the
 * graphic model the writer's event also passes through DoBeforeSection, which may end the page
 * ahead of a band.
 */
#include "frDmedCheckSummary.h"

#include <cmath>
#include <iterator>

#include "DateUtils.h"
#include "Exception.h"
#include "Nrwutilapp.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "nDMConexao.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {

constexpr int kPorTomador = 1;
constexpr int kPorDia = 7;

constexpr int kBandaTituloLcto = 9, kBandaDetalheLcto = 10;
constexpr int kBandaTituloTomador = 15, kBandaDetalheTomador = 16;
constexpr int kBandaLinha = 11, kBandaTexto = 12, kBandaSemMov = 13, kBandaPreenchimento = 14;

constexpr const char* kMascara = "#,##0.00";
const char* const kSemMovimento = "P E R Í O D O    S E M    M O V I M E N T O";

// The order codes, their captions in the form and their lists (by day: the
// list of the day totals).
struct TOrdem {
    int Codigo;
    const char* Legenda;
    const char* Lista;
    // For codes 1, 2 and 5 this list begins with the date, which keeps a day's rows together for
    // the day group; code 2, for one, otherwise begins with the exit's key.
    const char* PorDia;
};
// The rows stand in the order in which the form offers them, not by code: DoParamChange goes by
// position, GetOrdenacao by Codigo.
const TOrdem kOrdens[] = {
    {1, "Data Lançamento", " L.DATALCTOFIS, L.NUMERONF, TOMADOR ", " L.DATALCTOFIS, L.NUMERONF, TOMADOR "},
    {2, "Número Lançamento", " L.CHAVELCTOFISSAI, L.DATALCTOFIS, TOMADOR ",
     " L.DATALCTOFIS, L.CHAVELCTOFISSAI, TOMADOR "},
    {5, "Nome Cliente", " TOMADOR, L.DATALCTOFIS, L.CHAVELCTOFISSAI ", " L.DATALCTOFIS, TOMADOR, L.CHAVELCTOFISSAI "},
    {6, "Inscrição Federal", "INSCRFEDTOMAD,TOMADOR", "INSCRFEDTOMAD,TOMADOR"},
    {3, "Nome Tomador", "TOMADOR,INSCRFEDTOMAD", "TOMADOR,INSCRFEDTOMAD"},
};
// The first three always offered; the payer's two only by payer.
constexpr int kOrdensDeLancamento = 3;

// Serves both the names given to the definition and the blanking in LimparParams. A variable that
// a line sets but this list lacks would keep its value into the following lines.
const char* const kVariaveisLinha[] = {"RChaveLctoFis", "RDataLctoFis", "RNumeroNF",      "REspecieNF", "RSerieNF",
                                       "RNomePessoa",   "RNomePessoaTom", "RNomePessoaBen", "RCPFToma",   "RCPF",
                                       "RCPFBen",       "RDataNasc",    "RValor"};

}  // namespace

// Each name must match a column or alias of the statement in Consulta; TOMADOR, for one, is there
// the alias of a CASE, not a plain column.
std::vector<TnMapa::TCampo> TfrDmedCheckSummary::TMapDados::Campos() {
    return {{"CHAVELCTOFISSAI", &CHAVELCTOFISSAI}, {"DATALCTOFIS", &DATALCTOFIS},     {"NUMERONF", &NUMERONF},
            {"NUMERONFFINAL", &NUMERONFFINAL},     {"ESPECIENF", &ESPECIENF},         {"SERIENF", &SERIENF},
            {"VALORCONTABIL", &VALORCONTABIL},     {"TOMADOR", &TOMADOR},             {"INSCRFEDTOMAD", &INSCRFEDTOMAD},
            {"BENEFICIARIO", &BENEFICIARIO},       {"INSCRFEDBENEF", &INSCRFEDBENEF}, {"VALORDMED", &VALORDMED},
            {"DATANASCBENEF", &DATANASCBENEF}};
}

TfrDmedCheckSummary::TfrDmedCheckSummary(TnrwReport* _ARep) : TnListagemPorEstab(_ARep) {
    Passada().Restaurar(FCorZebra);
}

TnrwNomesUsados TfrDmedCheckSummary::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pTotalizar", "pLctoIni",      "pLctoFin",
                    "pEspecie",     "pOrdenacao", "ReportFor",  "pCodigoPessoa", "pCodigoEstab"};
    n.Bandas = {kBandaTituloLcto,    kBandaDetalheLcto, kBandaLinha,         kBandaTexto,
                kBandaSemMov,        kBandaPreenchimento, kBandaTituloTomador, kBandaDetalheTomador};
    n.Objetos = {"etiTexto"};
    n.Variaveis = {std::begin(kVariaveisLinha), std::end(kVariaveisLinha)};
    n.Variaveis.push_back("RTexto");
    return n;
}

// ---- the parameter form

void TfrDmedCheckSummary::DoParamChange(TObject*, TnpqParamItem* _AParam) {
    if (!_AParam || !SameText(_AParam->Name(), "pTotalizar")) return;
    TnpqPowerParam* p = GetParams();
    const std::string totalizar = Trim(p->EdFindFieldControl("pTotalizar")->GetAsString());
    // The cast gives null when the control is of another kind, which the next line turns into a
    // clear message.
    auto* combo = dynamic_cast<TnFraCtrlNDComboBox*>(p->EdFindFieldControl("pOrdenacao"));
    if (!combo) throw Exception("O campo pOrdenacao do formulário não é uma lista de opções.");
    // The list is rebuilt on each change of pTotalizar; without the clearing, the entries would
    // pile up and the payer's orders would stay on offer for the other groupings.
    combo->ClearItems();
    for (int i = 0; i < kOrdensDeLancamento; ++i) combo->AddValorNomes(IntToStr(kOrdens[i].Codigo), kOrdens[i].Legenda);
    // Selected while only the three common orders are in the list; the payer's two are added
    // behind them and leave the selection in place.
    combo->ComboBox()->SetItemIndex(1);
    if (totalizar == "1")
        for (int i = kOrdensDeLancamento; i < static_cast<int>(std::size(kOrdens)); ++i)
            combo->AddValorNomes(IntToStr(kOrdens[i].Codigo), kOrdens[i].Legenda);
}

// ---- the run

std::string TfrDmedCheckSummary::GetOrdenacao(int ordenacao, int totalizar) {
    for (const TOrdem& o : kOrdens)
        if (o.Codigo == ordenacao) return totalizar == kPorDia ? o.PorDia : o.Lista;
    // The empty text marks an unknown code. IniciarListagem refuses such a code, which is why
    // Consulta can append the list unchecked.
    return "";
}

bool TfrDmedCheckSummary::PorTomador() const { return FImpTotal == kPorTomador; }

void TfrDmedCheckSummary::IniciarListagem() {
    // 1 groups by payer and 7 adds the day totals; with another value, 0 included, the listing
    // goes by exit alone.
    FImpTotal = ParamInteiro("pTotalizar", 0);
    FLctoInicial = ParamInteiro("pLctoIni", 0);
    FLctoFinal = ParamInteiro("pLctoFin", 0);
    // In capitals because the statement compares it with UPPER(L.ESPECIENF).
    FEspecie = UpperCase(Trim(RepParam("pEspecie")));
    FOrdenacao = ParamInteiro("pOrdenacao", 1);
    FGrafico = ParamInteiro("ReportFor", 2) == 1;
    FCodigoPessoa = Trim(RepParam("pCodigoPessoa"));
    // A final number of 0 means no upper limit, so 500 to 0 passes and lists from 500 on; equal
    // numbers pass too and select one exit.
    if (FLctoFinal > 0 && FLctoInicial > FLctoFinal)
        throw Exception("Número de lançamento inicial deve ser inferior ao número de lançamento final.");
    // A code outside the list would leave the statement without its order.
    if (GetOrdenacao(FOrdenacao, FImpTotal).empty())
        throw Exception("Ordenação " + IntToStr(FOrdenacao) +
                        " inválida: escolha 1 (Data Lançamento), 2 (Número Lançamento), 3 (Nome Tomador), "
                        "5 (Nome Cliente) ou 6 (Inscrição Federal).");
    // Chosen once for the whole run: the title, the lines, the separator and the event handler
    // must all work with the same pair of bands.
    FBandaTitulo = PorTomador() ? kBandaTituloTomador : kBandaTituloLcto;
    FBandaDetalhe = PorTomador() ? kBandaDetalheTomador : kBandaDetalheLcto;
    if (FGrafico) Ligar(Rep()->BeforeSection, &TfrDmedCheckSummary::DoBeforeSection);
}

void TfrDmedCheckSummary::LiberarListagem() { Desligar(Rep()->BeforeSection); }

std::string TfrDmedCheckSummary::Consulta(TVariantArray& valores) {
    // The length of a text in characters, in the connection's own words.
    const std::string tamanho = Ndmconexao_u::PegarTipoCon() == TIPOCON_FIREBIRD ? "CHAR_LENGTH" : "LENGTH";
    // A name of the DMED row, the person's own when it gives none; a number
    // of the DMED row when it holds a whole formatted CPF, else the person's.
    const auto nome = [](const std::string& coluna) {
        // A text of blanks counts as none. An exit without a DMED row has null here, by the left
        // join, and so shows the person's name.
        return "CASE WHEN LD." + coluna + " IS NULL OR TRIM(LD." + coluna + ") = '' THEN P.NOMEPESSOA ELSE LD." +
               coluna + " END AS " + coluna;
    };
    const auto inscricao = [&tamanho](const std::string& coluna) {
        // A number of 11 bare digits fails the test and gives way to the person's, as does a null
        // one.
        return "CASE WHEN " + tamanho + "(TRIM(LD." + coluna + ")) = 14 THEN LD." + coluna +
               " ELSE P.INSCRFEDERAL END AS " + coluna;
    };
    // The left join keeps exits that have no DMED row, so their revenue is still listed. The CFOP
    // condition is an EXISTS because a join would repeat the exit, and its DMED values, for each
    // CFOP line that matches.
    std::string sql =
        "SELECT L.CHAVELCTOFISSAI, L.DATALCTOFIS, L.NUMERONF, L.NUMERONFFINAL, L.ESPECIENF, L.SERIENF, "
        "L.VALORCONTABIL, " +
        nome("TOMADOR") + ", " + inscricao("INSCRFEDTOMAD") + ", " + nome("BENEFICIARIO") + ", " +
        inscricao("INSCRFEDBENEF") +
        ", LD.VALORDMED, LD.DATANASCBENEF "
        "FROM LCTOFISSAI L "
        "LEFT JOIN LCTOFISSAIDMED LD ON LD.CODIGOEMPRESA = L.CODIGOEMPRESA AND LD.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI "
        "JOIN CFGEMPRESAFIS C ON C.CODIGOEMPRESA = L.CODIGOEMPRESA AND C.DMED = '1' "
        "JOIN PESSOA P ON P.CODIGOPESSOA = L.CODIGOPESSOA AND P.TIPOINSCR = '1' "
        "WHERE L.CODIGOEMPRESA = :CODIGOEMPRESA AND L.CODIGOESTAB = :CODIGOESTAB "
        "AND L.DATALCTOFIS BETWEEN :DATAINICIAL AND :DATAFINAL "
        "AND EXISTS (SELECT 1 FROM LCTOFISSAICFOP LC "
        "JOIN CFOP CF ON CF.CODIGOEMPRESA = LC.CODIGOEMPRESA AND CF.CODIGOESTAB = LC.CODIGOESTAB "
        "AND CF.CODIGOCFOP = LC.CODIGOCFOP "
        "WHERE LC.CODIGOEMPRESA = L.CODIGOEMPRESA AND LC.CODIGOESTAB = L.CODIGOESTAB "
        "AND LC.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI AND LC.TIPOIMPOSTO = '2' AND CF.DETALHARDMED = '1')";
    // Each optional condition adds its placeholder and its value together, and in the same order;
    // a new condition must do the same. An empty filter adds neither.
    if (!FEspecie.empty()) {
        sql += " AND UPPER(L.ESPECIENF) = :ESPECIE";
        valores.push_back(FEspecie);
    }
    if (FLctoInicial > 0) {
        sql += " AND L.CHAVELCTOFISSAI >= :LCTOINICIAL";
        valores.push_back(FLctoInicial);
    }
    if (FLctoFinal > 0) {
        sql += " AND L.CHAVELCTOFISSAI <= :LCTOFINAL";
        valores.push_back(FLctoFinal);
    }
    sql += Nutilinclusao::FilterInterval("L.CODIGOPESSOA", FCodigoPessoa, Nutilinclusao::tiNumero, true, 2);
    // The exit and its DMED rows in their order where the list leaves a tie.
    return sql + " ORDER BY " + GetOrdenacao(FOrdenacao, FImpTotal) + ", L.CHAVELCTOFISSAI, LD.SEQ";
}

void TfrDmedCheckSummary::IniciarPassagem() {
    Cabecalho().SetCodigoEstab(IntToStr(CodigoEstab()));
    Cabecalho().Executar(CodigoEmpresa());
}

// Number and name together identify the payer: one number under two spellings of the name makes
// two payers.
std::string TfrDmedCheckSummary::ChaveTomador() const {
    return FDados.INSCRFEDTOMAD->AsString() + FDados.TOMADOR->AsString();
}
std::string TfrDmedCheckSummary::ChaveBeneficiario() const {
    return FDados.INSCRFEDBENEF->AsString() + FDados.BENEFICIARIO->AsString();
}

void TfrDmedCheckSummary::DefinirTotais(TnTotalizador& t, TnClientDataSet& linhas) {
    // Must come first: the column and the groups below take the field pointers of FDados, and
    // SomarPorTomador reads through them.
    FieldMapper().MapearFields(&linhas, &FDados);
    FColDmed = t.Coluna("", FDados.VALORDMED);
    if (PorTomador()) {
        // The payer's line shows its revenue above its beneficiaries, before the listing has gone
        // through its rows, so the sums need a walk of their own beforehand.
        SomarPorTomador(linhas);
        // The payer's line with its revenue; after its beneficiaries, the
        // difference against all of its DMED values.
        FNivelGrupo = t.Grupo(
            "tomador", [this] { return Variant(ChaveTomador()); },
            [this] { ImprimirLcto(FPorTomador.Soma({ChaveTomador()})[0]); },
            [this] {
                // The first sum is the revenue, the second the DMED values. The key comes from the
                // current row, so this step counts on a row of the closing group still being
                // current.
                const TnDoubleArray soma = FPorTomador.Soma({ChaveTomador()});
                FimDoGrupo(soma[0] - soma[1]);
            });
        // Adjacent rows of one beneficiary make one line with their sum.
        FNivelBeneficiario = t.Grupo("beneficiario", [this] { return Variant(ChaveBeneficiario()); }, {},
                                     [this] { ImprimirDetalhe(Totais()->Total(FNivelBeneficiario, FColDmed)); });
        return;
    }
    // Defined before the exit's level and so outside it: a day's total comes after the last exit
    // of the day has closed.
    if (FImpTotal == kPorDia)
        FNivelDia = t.Grupo("dia", FDados.DATALCTOFIS, {},
                            [this] { ImprimirTotalDiario(Totais()->Total(FNivelDia, FColDmed)); });
    // The revenue repeats on each DMED row of the exit, so it is read from the row and not summed:
    // an exit of 100.00 with rows of 60.00 and 40.00 gives 100.00 - 100.00 = 0.
    FNivelGrupo = t.Grupo(
        "lancamento", FDados.CHAVELCTOFISSAI, [this] { ImprimirLcto(FDados.VALORCONTABIL->AsFloat()); },
        [this] { FimDoGrupo(FDados.VALORCONTABIL->AsFloat() - Totais()->Total(FNivelGrupo, FColDmed)); });
}

void TfrDmedCheckSummary::SomarPorTomador(TnClientDataSet& linhas) {
    // The sums belong to one establishment; left in place, they would add to a payer who appears
    // in the next one too.
    FPorTomador.Limpar();
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const TVariantArray chave{ChaveTomador(), FDados.CHAVELCTOFISSAI->AsLargeInt()};
        // The revenue counts only at the first row of a payer's exit. For an exit of 100.00 with
        // DMED rows of 60.00 and 40.00, the rows add (100, 60) and (0, 40), which makes 100
        // against 100.
        const double receita = FPorTomador.Linhas(chave).empty() ? FDados.VALORCONTABIL->AsFloat() : 0.0;
        // Stored by payer and exit, while DefinirTotais asks with the payer alone and gets the sum
        // over all of that payer's exits.
        FPorTomador.Somar(chave, "", {receita, FDados.VALORDMED->AsFloat()});
    }
}

void TfrDmedCheckSummary::ImprimirLinha() {
    // By payer nothing prints here, since the beneficiary's level prints one line for its adjacent
    // rows when it closes.
    if (!PorTomador()) ImprimirDetalhe(FDados.VALORDMED->AsFloat());
}

void TfrDmedCheckSummary::FimDaPassagem() {
    // An establishment without rows gets the notice instead of a total of zero; the page ends
    // after either.
    if (LinhasDaPassagem()->IsEmpty())
        ImprimirPeriodoSemMov();
    else
        ImprimirTotalPeriodo(Totais()->TotalGeral(FColDmed));
    QuebrarPagina();
}

// ---- print steps

void TfrDmedCheckSummary::LimparParams() {
    for (const char* v : kVariaveisLinha) RepParam(v, "");
}

// The amount comes from the caller: the exit's own revenue, or the payer's sum over its exits.
// RNomePessoa and RCPF are shared with the beneficiary's line, while RNomePessoaTom and RCPFToma
// are filled for the payer alone.
void TfrDmedCheckSummary::ImprimirLcto(double valor) {
    const TMapDados& d = FDados;
    RepParam("RChaveLctoFis", static_cast<std::int64_t>(d.CHAVELCTOFISSAI->AsLargeInt()));
    RepParam("RDataLctoFis", FormatDateTime("dd/mm", d.DATALCTOFIS->AsDateTime()));
    RepParam("RNumeroNF", d.NUMERONF->AsString() + " - " + d.NUMERONFFINAL->AsString());
    RepParam("REspecieNF", d.ESPECIENF->AsString());
    RepParam("RSerieNF", d.SERIENF->AsString());
    RepParam("RNomePessoa", d.TOMADOR->AsString());
    RepParam("RNomePessoaTom", d.TOMADOR->AsString());
    RepParam("RCPFToma", d.INSCRFEDTOMAD->AsString());
    RepParam("RCPF", d.INSCRFEDTOMAD->AsString());
    RepParam("RValor", FormatFloat(kMascara, valor));
    RepPrintSection(FBandaDetalhe);
    // The beneficiary's line goes out on the same band; without this it would repeat the exit's
    // number, date and payer.
    LimparParams();
}

void TfrDmedCheckSummary::ImprimirDetalhe(double valor) {
    const TMapDados& d = FDados;
    RepParam("RNomePessoa", d.BENEFICIARIO->AsString());
    RepParam("RNomePessoaBen", d.BENEFICIARIO->AsString());
    RepParam("RCPFBen", d.INSCRFEDBENEF->AsString());
    RepParam("RCPF", d.INSCRFEDBENEF->AsString());
    // A missing birth date reads as 0. The variable is then left alone and prints blank, as
    // LimparParams emptied it after the line before.
    if (const TDateTime nascimento = d.DATANASCBENEF->AsDateTime(); nascimento != 0)
        RepParam("RDataNasc", FormatDateTime("dd/mm/yyyy", nascimento));
    RepParam("RValor", FormatFloat(kMascara, valor));
    RepPrintSection(FBandaDetalhe);
    LimparParams();
}

// A group's end: the difference, when there is one to the cent, and the
// separator.
void TfrDmedCheckSummary::FimDoGrupo(double diferenca) {
    // The amount, when printed, has no sign: the line does not tell whether the revenue or the
    // DMED side is the larger.
    if (RoundTo(diferenca, 2) != 0) ImprimirTexto("Lançamento com Diferença", std::fabs(diferenca));
    ImprimirSeparador();
}

void TfrDmedCheckSummary::ImprimirTexto(const std::string& texto, double valor) {
    RepParam("RTexto", texto);
    RepParam("RValor", FormatFloat(kMascara, valor));
    RepPrintSection(kBandaTexto);
}

void TfrDmedCheckSummary::ImprimirTotalDiario(double valor) {
    // The date is that of the current row, so this must run while a row of the closing day is
    // still current.
    ImprimirTexto("Total da DMED dia " + FormatDateTime("dd/mm/yyyy", FDados.DATALCTOFIS->AsDateTime()), valor);
    ImprimirSeparador();
}

void TfrDmedCheckSummary::ImprimirTotalPeriodo(double valor) {
    ImprimirTexto("Total da DMED no período", valor);
    ImprimirSeparador();
}

void TfrDmedCheckSummary::ImprimirSeparador() {
    // A separator that no longer fits is dropped, not carried over to the next page.
    if (!Rep()->DelphiCanPrintSection(kBandaLinha)) return;
    RepPrintSection(kBandaLinha);
    // With no room left for detail under the line, the page is marked as ended here, so that the
    // next group starts on a new page; SuppressPageEnd holds this back.
    if (!Rep()->DelphiCanPrintSection({FBandaDetalhe, 2}) && !Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
}

void TfrDmedCheckSummary::AposCabecalho() { ImprimirTitulo(); }

void TfrDmedCheckSummary::ImprimirTitulo() {
    // The graphic model has a line above the title as well as the one below it.
    if (FGrafico) ImprimirSeparador();
    RepPrintSection(FBandaTitulo);
    ImprimirSeparador();
}

// The page ends in any case; in the graphic model its rest is first filled
// with empty rows and closed by a line. A page already ended gets no page
// of filler rows.
void TfrDmedCheckSummary::QuebrarPagina() {
    if (!Rep()->PaginaAberta()) return;
    if (FGrafico) {
        // Each row printed takes up room, so the loop ends once the writer reports that a filler
        // no longer fits.
        while (Rep()->DelphiCanPrintSection({kBandaPreenchimento, 2})) {
            // Set again before each filler, so that each starts from the same colour and not from
            // what the shading of the row before may have left.
            FCorZebra = Nrwutilapp::kCorZebra;
            RepPrintSection(kBandaPreenchimento);
        }
        if (Rep()->DelphiCanPrintSection(kBandaLinha)) RepPrintSection(kBandaLinha);
    }
    RepEndOfPage(true);
}

void TfrDmedCheckSummary::VerificarQuebra(int banda) {
    // Under SuppressPageEnd the band prints without a page end, whatever room is left.
    if (!Rep()->DelphiCanPrintSection({banda, 2}) && !Rep()->SuppressPageEnd) QuebrarPagina();
}

void TfrDmedCheckSummary::ImprimirPeriodoSemMov() {
    TnrwReport* rep = Rep();
    RepParam("RTexto", "");
    for (int i = 1; i <= 24; ++i) {
        // The indent grows by three spaces a row, from 3 to 72, which draws a diagonal of
        // asterisks down to the message.
        RepParam("RTexto", std::string(3 * i, ' ') + "**");
        rep->RepPrintSection(kBandaSemMov);
    }
    TnpqLabel* texto = rep->LabelByName("etiTexto");
    texto->Alignment = 2;
    RepParam("RTexto", kSemMovimento);
    rep->RepPrintSection(kBandaSemMov);
    // The alignment was changed for the message alone; the asterisks below are placed by their
    // leading spaces and need it back at 0.
    texto->Alignment = 0;
    texto->Font.Bold = texto->Font.Italic = texto->Font.Underline = false;
    texto->Font.Size = 8;
    // Moves the second diagonal to the right by the message's length and a margin: its first row
    // has 3 * (1 + n) spaces where the first diagonal's had 3.
    const int n = Length(kSemMovimento) + 15;
    for (int i = 1; i <= 24; ++i) {
        RepParam("RTexto", std::string(3 * (i + n), ' ') + "**");
        // Rows of the lower diagonal that no longer fit are left out; the upper one prints without
        // asking.
        if (rep->DelphiCanPrintSection(kBandaSemMov)) rep->RepPrintSection(kBandaSemMov);
    }
    // Fills and ends the page at once in the graphic model; the call at the end of FimDaPassagem
    // then finds no open page and returns.
    if (FGrafico && rep->DelphiCanPrintSection(kBandaLinha)) QuebrarPagina();
}

// ---- the writer's events

void TfrDmedCheckSummary::DoBeforeSection(TObject*, int Section) {
    // The line and the filler are exempt because QuebrarPagina prints both itself: checking them
    // here would call it again from within its own loop.
    if (Section != kBandaLinha && Section != kBandaPreenchimento) VerificarQuebra(Section);
    // Comes after the page check, which may fill the old page and set the colour anew, so the band
    // is shaded with the colour in force on the page where it prints. Titles and lines are not
    // shaded.
    if (Section == kBandaTexto || Section == kBandaPreenchimento || Section == FBandaDetalhe)
        Nrwutilapp::ZebrarSection(Rep(), Section, FCorZebra, true);
}

NRW_REGISTRAR_CLASSE(TfrDmedCheckSummary)
