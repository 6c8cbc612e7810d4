/*
 * Lists the payments received on exit bills over a period, with the IPI, tax substitution,
 * discount and PIS/COFINS base that fall to each payment, under up to five nested groupings inside
 * the company. The form handlers keep the grouping and page-break lists in step. In a run, Iniciar
 * reads the parameters into the members that MontarConsulta turns into conditions, and Linhas runs
 * the query and makes FMap over its result. DefinirQuebras then sets the breaks, totals and sort
 * from that map, and the printing methods read the current row through it. They share the R
 * variables of the definition, so each fills its own just before its band.
 */
#include "frBillReceiptDetail.h"

#include <cstdint>

#include "DateUtils.h"
#include "Nfissconsts.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnCondicaoSql.h"
#include "TnImpressorBlocos.h"
#include "TnLadoDuplicata.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrBillReceiptDetail)

namespace {

constexpr int kBandaTexto = 8, kBandaDetalhe = 9, kBandaTotal = 10, kBandaSeparador = 11, kBandaCabecalho = 12;
const char* const kMoeda = "#,##0.00";
// This caption is also the mark by which ImprimirTotal recognises the company's total, so the
// break and that test must go on using the same constant.
const char* const kTotalGeral = "Total Geral";

// The groupings of the form, in the order they nest (outer first) and in
// the order of the items of both check lists.
struct TAgrupamento {
    // The code by which the item stands in pAgrupar and pQuebrarPagina; it is not the item's
    // position.
    const char* Codigo;
    // A column of the query, used alike for the break, the page break and the sort.
    const char* Coluna;
    const char* Legenda;
};
// The position of an entry matters: the descriptions in DefinirQuebras run parallel to this table,
// and DoParamChange takes items 0 and 1 as the due date and the receipt date. The nesting follows
// the table and not the parameter, so "2;1" still puts the due date outside the CFOP.
const TAgrupamento kAgrupamentos[] = {{"1", "DATAVENCIMENTO", "Total do Vencimento"},
                                      {"4", "DATAPGTO", "Total do Recebimento"},
                                      {"2", "CODIGOCFOP", "Total da Natureza"},
                                      {"3", "CDSITUATRIBUT", "Total da Situação Tributária"},
                                      {"5", "INDTITULO", "Total do Título de Crédito"}};

// Compares whole items and not parts of the text, so code "1" is not found in a list that holds
// just "12". Blanks round an item are ignored.
bool Marcado(const std::string& lista, const std::string& codigo) {
    for (const std::string& item : Nutil::StrToStrArray(lista, ";"))
        if (SameText(Trim(item), codigo)) return true;
    return false;
}

std::string Zeros(const TField* f) { return Nutil::PreencherEsquerda(f->AsString(), 2, '0'); }

// A null date gives empty text and never reaches the date conversion.
std::string Data(const TField* f) { return f->IsNull() ? "" : DateToStr(f->AsDateTime()); }

// The description of a PIS/COFINS situation: the constant whose code it is.
std::string DescricaoSituacao(const TField* f) {
    const std::string codigo = Zeros(f);
    // The match is on the first two characters of each constant, which is why the code is padded
    // first: 1 is looked up as "01". A code without a constant gives empty text, and the heading
    // then shows its label alone.
    for (const std::string& texto : Nfissconsts::LstCSTCxPIS)
        if (texto.compare(0, 2, codigo) == 0) return texto;
    return "";
}

// Gives null when ParamUnCheck refuses the name or the control is not a check list, so callers
// must test the result before using it.
TnCheckListBox* Lista(TnpqPowerParam& p, const char* nome) {
    if (!p.ParamUnCheck(nome)) return nullptr;
    auto* c = dynamic_cast<TnFraCtrlNDCheckListBox*>(p.EdFindFieldControl(nome));
    return c ? c->CheckListBox() : nullptr;
}

// The share of the bill's total that a payment carries; a bill of no value
// carries none. The share is reckoned in floating point, where a half cent
// (160,25 x 10 %) lies a hair below or above itself and each database would
// round it its own way: rounded to six places first, it goes up on all.
std::string Parte(const std::string& valor, const std::string& recebido, const std::string& coluna) {
    // The divisor is the sum of the bill's instalments: IPI of 30 on a bill of two instalments of
    // 100, with 50 paid, gives 30 x 50 / 200 = 7,50. For a zero total nullif makes the quotient
    // null, sum skips it and coalesce gives 0. The brackets round the received amount are needed
    // because one caller passes an addition; without them just its last term would be divided.
    return "cast(cast(coalesce(sum(" + valor + " * ((" + recebido +
           ") / nullif(DP.VALORPARCELA, 0))), 0) as numeric(18,6)) as numeric(15,2)) " + coluna;
}

}  // namespace

// Ties each column of the query to the member that reads it. The names must be those the select
// gives: CDSITUATRIBUT and the four shared amounts exist there as aliases, and VALORDESCONTO is
// the share of the product lines' discount, not the discount of the payment.
std::vector<TnMapa::TCampo> TMapRecebimento::Campos() {
    return {{"CODIGOEMPRESA", &CodigoEmpresa},
            {"NOMEEMPRESA", &NomeEmpresa},
            {"DATALCTOFIS", &DataLctoFis},
            {"INDTITULO", &IndTitulo},
            {"DESCRICAO", &Descricao},
            {"DATAVENCIMENTO", &DataVencimento},
            {"CODIGOCFOP", &CodigoCfop},
            {"DESCRCFOP", &DescrCfop},
            {"NUMERODUPLICATASAI", &NumeroDuplicataSai},
            {"NUMEROPARCELA", &NumeroParcela},
            {"DATAPGTO", &DataPgto},
            {"CDSITUATRIBUT", &CdSituaTribut},
            {"VALORCONTABIL", &ValorContabil},
            {"VALORPAGO", &ValorPago},
            {"VALORPARCELA", &ValorParcela},
            {"VALORIPI", &ValorIpi},
            {"VALORSUBTRIBUT", &ValorSubtribut},
            {"VALORDESCONTO", &ValorDesconto},
            {"BASECALCULOPISCOFINS", &BaseCalculoPisCofins}};
}

// Both members are still empty here: Iniciar makes the header and Linhas the map.
TfrBillReceiptDetail::TfrBillReceiptDetail(TnrwReport* _ARep) : TnListagem(_ARep) {
    Passada().Possuir(FCabecalho);
    Passada().Possuir(FMap);
}

TnrwNomesUsados TfrBillReceiptDetail::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pDataFinal", "pNumeroDuplicata",
                    "pNumeroParcela", "pCfop",        "pCst",         "pAgrupar",   "pQuebrarPagina",
                    "pGerarPorDataReceb", "pTituloCredito"};
    n.Bandas = {kBandaTexto, kBandaDetalhe, kBandaTotal, kBandaSeparador, kBandaCabecalho};
    // R1 to R13 are mostly written under names put together at run time, "R" plus a number, so a
    // text search does not find each use. The detail line fills R1 to R13, a total R0 to R7.
    n.Variaveis = {"pCabVencReceb", "RTexto", "R0", "R1", "R2", "R3", "R4", "R5", "R6",
                   "R7",            "R8",     "R9", "R10", "R11", "R12", "R13"};
    return n;
}

// ---- the form

void TfrBillReceiptDetail::DoParamChange(TObject*, TnpqParamItem* _AParam) {
    if (!_AParam) return;
    TnpqPowerParam& p = *GetParams();
    const std::string& nome = _AParam->Name();
    if (SameText(nome, "pAgrupar")) {
        if (Lista(p, "pAgrupar")) SincronizarQuebraPagina();
    } else if (SameText(nome, "pGerarPorDataReceb")) {
        const bool recebimento = p.EdFindFieldControl("pGerarPorDataReceb")->GetAsString() == "1";
        if (TnCheckListBox* agrupar = Lista(p, "pAgrupar")) {
            // The due date and the receipt date are the two ways of dating a
            // line: the one the period is on is the grouping offered.
            agrupar->SetItemEnabled(0, !recebimento);
            agrupar->SetChecked(0, !recebimento);
            agrupar->SetItemEnabled(1, recebimento);
            agrupar->SetChecked(1, recebimento);
        }
        // The ticks of the grouping list have just been changed by code, so the page-break list
        // has to be brought along.
        SincronizarQuebraPagina();
    }
}

// Copies the state of each grouping to the item at the same position of the page-break list, which
// therefore needs the same order. A page break is offered just for a chosen grouping and is ticked
// along with it; a tick the user removed there comes back at the next change.
void TfrBillReceiptDetail::SincronizarQuebraPagina() {
    TnpqPowerParam& p = *GetParams();
    TnCheckListBox *agrupar = Lista(p, "pAgrupar"), *quebrar = Lista(p, "pQuebrarPagina");
    if (!agrupar || !quebrar) return;
    for (int i = 0; i < agrupar->Count(); ++i) {
        const bool marcado = agrupar->GetChecked(i);
        quebrar->SetItemEnabled(i, marcado);
        quebrar->SetChecked(i, marcado);
    }
}

// ---- the run

void TfrBillReceiptDetail::Iniciar() {
    const std::string estab = Trim(RepParam("pCodigoEstab"));
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(
        Rep(), TnOpcoesCabecalho{.Bandas = {kBandaCabecalho, kBandaCabecalho}, .BandaColunas = -1, .Numero2 = 1,
                                 .Numero3 = 1, .Estabelecimentos = estab});
    // A list of companies such as "1;2" is no number and passes 0 here; AntesDaLinha later gives
    // the header the company of each row.
    FCabecalho->Executar(StrToIntDef(Trim(RepParam("pCodigoEmpresa")), 0));
    LerParametros();
    // Cleared so that the first heading of the run has neither separator nor blank line above it.
    FImprimirLinhaSeparador = FImprimirLinhaEmBranco = false;
    // The column title follows the same choice as the date in R4 and the date the period filters.
    RepParam("pCabVencReceb", FGerarPorDataReceb ? "Recebimento" : "Vencimento");
    Ligar(Rep()->AfterSection, &TfrBillReceiptDetail::DoAfterSection);
}

void TfrBillReceiptDetail::LerParametros() {
    // The final date before the initial one is refused by its declaration.
    ConferirParametros();
    FCodigoEmpresa = Trim(RepParam("pCodigoEmpresa"));
    FCodigoEstab = Trim(RepParam("pCodigoEstab"));
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    FNumeroDuplicata = NormalizarNumerosDuplicata(Trim(RepParam("pNumeroDuplicata")));
    FNumeroParcela = Trim(RepParam("pNumeroParcela"));
    FCfop = Trim(RepParam("pCfop"));
    FCst = Trim(RepParam("pCst"));
    FAgruparLcto = Trim(RepParam("pAgrupar"));
    FQuebraPag = Trim(RepParam("pQuebrarPagina"));
    FGerarPorDataReceb = Trim(RepParam("pGerarPorDataReceb")) == "1";
    FTituloCredito = Trim(RepParam("pTituloCredito"));
}

// Undoes the hook made by Iniciar, so the report no longer calls this object once the listing is
// released.
void TfrBillReceiptDetail::Liberar() { Desligar(Rep()->AfterSection); }

void TfrBillReceiptDetail::DoAfterSection(TObject* Sender, int Section) {
    if (Section == TnrwReport::PageHeaderBand && FCabecalho) FCabecalho->ImpressaoCabecalho(Sender);
}

std::string TfrBillReceiptDetail::MontarConsulta(TVariantArray& valores) const {
    // Only the conditions that say something are joined, each value bound.
    provedores::TCondicao c("c");
    c.Lista("L.CODIGOEMPRESA", Nutilinclusao::LerLista(FCodigoEmpresa));
    c.Lista("L.CODIGOESTAB", Nutilinclusao::LerLista(FCodigoEstab));
    c.Lista("CF.CODIGOCFOP", Nutilinclusao::LerLista(FCfop));
    c.ListaTexto("DPP.NUMERODUPLICATASAI", Nutilinclusao::LerListaTexto(FNumeroDuplicata));
    c.Lista("DPP.NUMEROPARCELA", Nutilinclusao::LerLista(FNumeroParcela));
    if (!FTituloCredito.empty()) c.Adicionar("D.INDTITULO = " + c.Marca(FTituloCredito));
    // The markers are made in the order they stand in the text, which is
    // the order their values are bound in.
    const auto cst = Nutilinclusao::LerLista(FCst);
    // A line passes when either of its situations is in the list, yet it is shown under the PIS
    // one when there is one: with PIS 01 and COFINS 02, a filter on 02 keeps the line and prints
    // it as 01.
    if (!cst.empty()) {
        // Made in a statement of its own because C++ does not fix the order in which the operands
        // of + are evaluated; with both calls in one expression the COFINS markers could be made
        // first.
        const std::string pis = c.Trecho("PC.CDSITUATRIBUTPIS", cst);
        c.Adicionar("(" + pis + " or " + c.Trecho("PC.CDSITUATRIBUTCOFINS", cst) + ")");
    }
    const std::string data = FGerarPorDataReceb ? "DPP.DATAPGTO" : "DU.DATAVENCIMENTO";
    // Kept apart from the final date for the same reason as the PIS piece: the initial date must
    // get its marker first. Both ends of the period are included.
    const std::string inicio = c.Marca(Variant::FromDate(FDataInicial));
    c.Adicionar(data + " between " + inicio + " and " + c.Marca(Variant::FromDate(FDataFinal)));
    // Taken after the last condition; one added below this point would have a marker in the text
    // but no value here.
    valores = c.Valores();
    // One row a payment of an instalment, CFOP and PIS/COFINS situation of
    // the posting. A line's PIS/COFINS row is its own (same sequence), so
    // its base is shared out like its IPI: a situation split over two CFOPs
    // keeps each CFOP's base, and a line whose PIS and COFINS situations
    // differ counts once.
    const std::string situacao = "coalesce(PC.CDSITUATRIBUTPIS, PC.CDSITUATRIBUTCOFINS)";
    // SQL wants every selected column that is not a sum in the group by, so a column added to the
    // select goes here too. The situation is repeated as an expression and not by its alias.
    const std::string colunas =
        "L.CODIGOEMPRESA, E.NOMEEMPRESA, L.DATALCTOFIS, D.INDTITULO, DI.DESCRICAO, DU.DATAVENCIMENTO, CF.CODIGOCFOP, "
        "CF.DESCRCFOP, DPP.NUMERODUPLICATASAI, DPP.NUMEROPARCELA, DPP.DATAPGTO, " +
        situacao + ", L.VALORCONTABIL, DPP.VALORPAGO, DU.VALORPARCELA";
    // DU is the instalment paid, while DP is the bill's total, summed in a subquery so that the
    // joined product lines and payments cannot multiply it. The PIS/COFINS base counts the
    // payment's discount as received: on a bill of 200, a payment of 95 with 5 of discount carries
    // 100/200 of the base, but 95/200 of the IPI. The joins are inner, so a bill without payment,
    // or a product line without its PIS/COFINS row, gives no row.
    return "select L.CODIGOEMPRESA, E.NOMEEMPRESA, L.DATALCTOFIS, D.INDTITULO, DI.DESCRICAO, DU.DATAVENCIMENTO, "
           "CF.CODIGOCFOP, CF.DESCRCFOP, DPP.NUMERODUPLICATASAI, DPP.NUMEROPARCELA, DPP.DATAPGTO, " +
           situacao + " CDSITUATRIBUT, L.VALORCONTABIL, DPP.VALORPAGO, DU.VALORPARCELA, " +
           Parte("LP.VALORIPI", "DPP.VALORPAGO", "VALORIPI") + ", " +
           Parte("LP.VALORSUBTRIBUT", "DPP.VALORPAGO", "VALORSUBTRIBUT") + ", " +
           Parte("LP.VALORDESCONTO", "DPP.VALORPAGO", "VALORDESCONTO") + ", " +
           Parte("PC.BASECALCULOPISCOFINS", "DPP.VALORPAGO + DPP.VALORDESCONTO", "BASECALCULOPISCOFINS") +
           " from LCTOFISSAI L "
           "join LCTOFISSAIPRODUTO LP on LP.CODIGOEMPRESA = L.CODIGOEMPRESA and LP.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI "
           "join LCTOFISSAIPISCOFINS PC on PC.CODIGOEMPRESA = L.CODIGOEMPRESA and PC.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI "
           "and PC.CODIGOESTAB = L.CODIGOESTAB and PC.SEQ = LP.SEQ "
           "join DUPLICATASAI D on D.CODIGOEMPRESA = L.CODIGOEMPRESA and D.CODIGOESTAB = L.CODIGOESTAB "
           "and D.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI "
           "join DUPLICATASAIPARCELA DU on DU.CODIGOEMPRESA = D.CODIGOEMPRESA and DU.CODIGOESTAB = D.CODIGOESTAB "
           "and DU.CHAVEDUPLICATASAI = D.CHAVEDUPLICATASAI "
           "join DUPLICATASAIPGTO DPP on DPP.CODIGOEMPRESA = DU.CODIGOEMPRESA and DPP.CODIGOESTAB = DU.CODIGOESTAB "
           "and DPP.CHAVEDUPLICATASAI = DU.CHAVEDUPLICATASAI and DPP.NUMEROPARCELA = DU.NUMEROPARCELA "
           "join DUPLICATAINDTITULO DI on DI.INDTITULO = D.INDTITULO "
           "join (select CODIGOEMPRESA, CODIGOESTAB, CHAVEDUPLICATASAI, "
           "sum(cast(VALORPARCELA as numeric(18,7))) VALORPARCELA from DUPLICATASAIPARCELA "
           "group by CODIGOEMPRESA, CODIGOESTAB, CHAVEDUPLICATASAI) DP on DP.CODIGOEMPRESA = D.CODIGOEMPRESA "
           "and DP.CODIGOESTAB = D.CODIGOESTAB and DP.CHAVEDUPLICATASAI = D.CHAVEDUPLICATASAI "
           "join EMPRESA E on E.CODIGOEMPRESA = L.CODIGOEMPRESA "
           "join CFOP CF on CF.CODIGOCFOP = LP.CODIGOCFOP and CF.CODIGOEMPRESA = L.CODIGOEMPRESA "
           "and CF.CODIGOESTAB = L.CODIGOESTAB" +
           c.Sql() + " group by " + colunas +
           // Lines of one key of the report's sort come in the order of their
           // bill, instalment and payment, then of the rest of the grouping,
           // so that two documents of one bill number print in one order on
           // every database.
           " order by L.CODIGOEMPRESA, DU.DATAVENCIMENTO, CF.CODIGOCFOP, " + situacao + ", DPP.NUMERODUPLICATASAI, "
           "DPP.NUMEROPARCELA, DPP.DATAPGTO, L.DATALCTOFIS, D.INDTITULO, L.VALORCONTABIL, DPP.VALORPAGO, "
           "DU.VALORPARCELA";
}

TnClientDataSet* TfrBillReceiptDetail::Linhas() {
    TVariantArray valores;
    const std::string sql = MontarConsulta(valores);
    TnClientDataSet* linhas = Consultar(sql, valores);
    // The map belongs to this data set and has to exist before the breaks are defined, since they
    // take their fields from it.
    FMap = FieldMapper().MapearFields<TMapRecebimento>(linhas);
    return linhas;
}

void TfrBillReceiptDetail::DefinirQuebras(TnQuebra& q, TnClientDataSet& linhas) {
    const TMapRecebimento& m = *FMap;
    // The totals are printed in this order as R1 to R7, which is also the order of the amounts in
    // ImprimirLinha; a change in one place must be made in the others.
    for (TField* f : {m.ValorContabil, m.ValorIpi, m.ValorSubtribut, m.ValorDesconto, m.ValorParcela,
                      m.BaseCalculoPisCofins, m.ValorPago})
        q.AddTotalizador(f);
    // The sort has to name the break columns in the order the breaks are added, or the rows of one
    // group would lie apart and its total would come out in pieces. With due date and CFOP chosen
    // it becomes "CODIGOEMPRESA;DATAVENCIMENTO;CODIGOCFOP".
    std::string indice = "CODIGOEMPRESA";
    q.AddQuebra(kTotalGeral, m.CodigoEmpresa, nullptr, nullptr, 0, false);
    // Without a grouping the lines are only sorted; the company's total is all.
    if (FAgruparLcto.empty()) indice += ";DATAVENCIMENTO;CODIGOCFOP;CDSITUATRIBUT";
    // The descriptions capture this pointer and read the fields when they are called, so they show
    // the row current at that moment; the map must outlive them.
    const TMapRecebimento* r = &m;
    const TnDescricaoQuebra descricoes[] = {
        [r] { return "Vencimento: " + Data(r->DataVencimento); },
        [r] { return "Recebimento: " + Data(r->DataPgto); },
        [r] {
            return "Natureza: " + Nfissfuncoes_u::FormatarCFOP(r->CodigoCfop->AsInteger()) + " - " +
                   r->DescrCfop->AsString();
        },
        [r] { return "Situação Tributária: " + DescricaoSituacao(r->CdSituaTribut); },
        [r] { return "Título de Crédito: " + Zeros(r->IndTitulo) + " - " + r->Descricao->AsString(); }};
    for (std::size_t i = 0; i < std::size(kAgrupamentos); ++i) {
        const TAgrupamento& a = kAgrupamentos[i];
        if (!Marcado(FAgruparLcto, a.Codigo)) continue;
        indice += std::string(";") + a.Coluna;
        // The index serves both tables, so a grouping added to one needs its description at the
        // same place in the other.
        q.AddQuebra(a.Legenda, linhas.FieldByName(a.Coluna), descricoes[i], nullptr, 0, false);
    }
    for (const TAgrupamento& a : kAgrupamentos)
        if (Marcado(FQuebraPag, a.Codigo)) q.SetFieldQuebraPagina(linhas.FieldByName(a.Coluna));
    // Set last, when the loop has added the column of each chosen grouping.
    linhas.SetIndexFieldNames(indice);
}

void TfrBillReceiptDetail::AntesDaLinha() { FCabecalho->Executar(FMap->CodigoEmpresa->AsInteger()); }

// ---- the lines

void TfrBillReceiptDetail::LinhaSeparador() { TnImpressorBlocos::ImprimirSeCouber(*Rep(), kBandaSeparador); }

// To be called before a band is printed: when the band together with band 2 no longer fits, the
// page gets its separator and is marked as ended.
void TfrBillReceiptDetail::FecharPaginaSeNaoCouber(int banda) {
    if (Rep()->DelphiCanPrintSection(std::vector<int>{banda, 2})) return;
    LinhaSeparador();
    Rep()->SetCSLIsPageEnd(true);
}

// The separator and the blank line go above a heading of level 1, except the first heading of the
// run, which finds both flags cleared and sets them for those that follow. Deeper headings follow
// their parent directly.
void TfrBillReceiptDetail::ImprimirCabecalho(const std::string& texto) {
    const int nivel = Quebra()->NivelAtual();
    if (FImprimirLinhaSeparador && nivel == 1) LinhaSeparador();
    if (FImprimirLinhaEmBranco && nivel == 1) LinhaEmBranco(kBandaTexto, "RTexto");
    FImprimirLinhaSeparador = FImprimirLinhaEmBranco = true;
    // One space of indent for each level. The level is held at 0 or more because a negative one,
    // cast to an unsigned size, would ask for an enormous string.
    RepParam("RTexto", std::string(static_cast<std::size_t>(std::max(nivel, 0)), ' ') + texto);
    FecharPaginaSeNaoCouber(kBandaTexto);
    RepPrintSection(kBandaTexto);
}

void TfrBillReceiptDetail::ImprimirLinha() {
    const TMapRecebimento& m = *FMap;
    RepParam("R1", Data(m.DataLctoFis));
    RepParam("R2", Nfissfuncoes_u::FormatarCFOP(m.CodigoCfop->AsInteger()));
    RepParam("R3", Trim(m.NumeroDuplicataSai->AsString()) + " \\ " + m.NumeroParcela->AsString());
    RepParam("R4", Data(FGerarPorDataReceb ? m.DataPgto : m.DataVencimento));
    RepParam("R5", Zeros(m.CdSituaTribut));
    const TField* valores[] = {m.ValorContabil, m.ValorIpi,  m.ValorSubtribut, m.ValorDesconto,
                               m.ValorParcela,  m.BaseCalculoPisCofins, m.ValorPago};
    // The seven amounts go to R6 up to R12, the first at 0 + 6 and the last at 6 + 6; R13 is left
    // for the credit title.
    for (std::size_t i = 0; i < std::size(valores); ++i)
        RepParam("R" + IntToStr(static_cast<std::int64_t>(i + 6)), FormatFloat(kMoeda, valores[i]->AsFloat()));
    RepParam("R13", Zeros(m.IndTitulo));
    FecharPaginaSeNaoCouber(kBandaDetalhe);
    RepPrintSection(kBandaDetalhe);
}

// Reuses R1 to R7, which held the date, CFOP and other texts of the last detail line, so all seven
// are written each time; a total that is not supplied prints as zero.
void TfrBillReceiptDetail::ImprimirTotal(const std::string& legenda, bool fimDePagina, const TnDoubleArray& totais) {
    RepParam("R0", legenda);
    for (std::size_t i = 0; i < 7; ++i)
        RepParam("R" + IntToStr(static_cast<std::int64_t>(i + 1)), FormatFloat(kMoeda, i < totais.size() ? totais[i] : 0));
    FecharPaginaSeNaoCouber(kBandaTotal);
    // The company's total is set off from the group totals by a blank line.
    if (legenda == kTotalGeral) LinhaEmBranco(kBandaTexto, "RTexto");
    RepPrintSection(kBandaTotal);
    // The separator comes before the page is ended, so that it closes the page the total stands
    // on.
    if (fimDePagina) {
        LinhaSeparador();
        RepEndOfPage(true);
    }
}

// Closes the listing with a separator, which is left out when it does not fit on the page.
void TfrBillReceiptDetail::FimDaPassagem() { LinhaSeparador(); }
