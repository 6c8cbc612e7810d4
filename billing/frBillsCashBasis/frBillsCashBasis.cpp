#include "frBillsCashBasis.h"

#include <algorithm>
#include <set>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutildb.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnLadoDuplicata.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrBillsCashBasis)

namespace {

constexpr int kBandaLinha = 8, kBandaFechamento = 9, kBandaRepetida = 10, kBandaSeparador = 12,
              kBandaCabe = 13, kBandaDemonstrativo = 14;
// As the layout was drawn: a blank after the comma.
const char* const kMascara = "#, ##0.00";

// The invoices with trade bills, each instalment with each of its payments;
// a bill's instalments and payments are told by its key.
const char* const kJuncoes =
    "from LCTOFISSAI LS "
    "join DUPLICATASAI DS on DS.CODIGOEMPRESA = LS.CODIGOEMPRESA and DS.CODIGOESTAB = LS.CODIGOESTAB and "
    "DS.CHAVELCTOFISSAI = LS.CHAVELCTOFISSAI "
    "join DUPLICATASAIPARCELA DP on DP.CODIGOEMPRESA = DS.CODIGOEMPRESA and DP.CODIGOESTAB = DS.CODIGOESTAB and "
    "DP.CHAVEDUPLICATASAI = DS.CHAVEDUPLICATASAI ";

const std::string kSqlParcelas =
    std::string("select LS.NUMERONF, LS.DATALCTOFIS, LS.VALORCONTABIL, DPG.VALORPAGO, DPG.DATAPGTO, "
                "DPG.DATAHORALCTOFIS, DP.NUMEROPARCELA, DP.VALORPARCELA, DP.DATAVENCIMENTO, DPG.VALORDESCONTO, "
                "(select count(*) from DUPLICATASAIPARCELA Q where Q.CODIGOEMPRESA = DP.CODIGOEMPRESA and "
                "Q.CODIGOESTAB = DP.CODIGOESTAB and Q.CHAVEDUPLICATASAI = DP.CHAVEDUPLICATASAI) QTDE, "
                "DP.CHAVEDUPLICATASAI ") +
    kJuncoes +
    "left join DUPLICATASAIPGTO DPG on DPG.CODIGOEMPRESA = DP.CODIGOEMPRESA and DPG.CODIGOESTAB = DP.CODIGOESTAB and "
    "DPG.CHAVEDUPLICATASAI = DP.CHAVEDUPLICATASAI and DPG.NUMEROPARCELA = DP.NUMEROPARCELA "
    "where (LS.DATALCTOFIS between :pDataIni and :pDataFin or DP.DATAVENCIMENTO between :pDataIni and :pDataFin or "
    "DPG.DATAPGTO between :pDataIni and :pDataFin) ";
const char* const kSqlParcelasFim =
    "and LS.CODIGOEMPRESA = :pCodigoEmpresa and LS.CODIGOESTAB = :pCodigoEstab "
    "order by LS.DATALCTOFIS, LS.NUMERONF, DP.CHAVEDUPLICATASAI, DP.NUMEROPARCELA, DPG.DATAPGTO, DPG.SEQ";

// What the instalments of the invoices issued before the start still held
// open then: each instalment once, less what was paid or discounted before.
const std::string kSqlSaldoInicial =
    std::string("select sum(DP.VALORPARCELA) - sum(DPG.VALORPAGO) SALDOINICIAL ") + kJuncoes +
    "join (select P.CHAVEDUPLICATASAI, P.NUMEROPARCELA, "
    "coalesce(sum(coalesce(G.VALORPAGO, 0) + coalesce(G.VALORDESCONTO, 0)), 0) VALORPAGO "
    "from DUPLICATASAIPARCELA P left join DUPLICATASAIPGTO G on G.CODIGOEMPRESA = P.CODIGOEMPRESA and "
    "G.CODIGOESTAB = P.CODIGOESTAB and G.CHAVEDUPLICATASAI = P.CHAVEDUPLICATASAI and "
    "G.NUMEROPARCELA = P.NUMEROPARCELA and G.DATAPGTO < :pDataFin "
    "where P.CODIGOEMPRESA = :pCodigoEmpresa and P.CODIGOESTAB = :pCodigoEstab "
    "group by P.CHAVEDUPLICATASAI, P.NUMEROPARCELA) DPG on DPG.CHAVEDUPLICATASAI = DP.CHAVEDUPLICATASAI and "
    "DPG.NUMEROPARCELA = DP.NUMEROPARCELA "
    "where LS.DATALCTOFIS < :pDataFin and LS.CODIGOEMPRESA = :pCodigoEmpresa and LS.CODIGOESTAB = :pCodigoEstab";

using F = TFieldType;
// The event months: the columns of the lines, the month (year and month)
// and the date that placed the row in it, and what the row adds to its
// month's statement.
const std::vector<TFieldDef> kMeses = {
    {"DATALCTOFIS", F::ftDateTime, 0},  {"DATAPGTO", F::ftDateTime, 0},    {"DATAVENCIMENTO", F::ftDateTime, 0},
    {"NUMERONF", F::ftInteger, 0},      {"NUMEROPARCELA", F::ftInteger, 0}, {"VALORCONTABIL", F::ftFMTBcd, 2},
    {"VALORPAGO", F::ftFMTBcd, 2},      {"VALORPARCELA", F::ftFMTBcd, 2},   {"QTDE", F::ftInteger, 0},
    {"CONT", F::ftInteger, 0},          {"DATADIFERENCA", F::ftDateTime, 0}, {"VALORDESCONTO", F::ftFMTBcd, 2},
    {"RECEBER", F::ftFMTBcd, 2},        {"RECEBIDO", F::ftFMTBcd, 2},       {"DESCONTADO", F::ftFMTBcd, 2},
};
enum { mLcto, mPgto, mVcto, mNF, mParcela, mContabil, mPago, mValorParcela, mQtde, mCont, mData, mDesconto,
       mReceber, mRecebido, mDescontado };

// A month as a number that keeps the years apart and in their order.
int Mes(TDateTime d) { return YearOf(d) * 100 + MonthOf(d); }

std::string Data(const TField* f) { return f->IsNull() ? std::string() : DateToStr(f->AsDateTime()); }

std::string Valor(double v) { return FormatFloat(kMascara, v); }

}  // namespace

TfrBillsCashBasis::TfrBillsCashBasis(TnrwReport* _ARep) : TnListagem(_ARep) { Passada().Possuir(CdsDuplicatas); }

TnrwNomesUsados TfrBillsCashBasis::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pNumeroDuplicataSai"};
    n.Bandas = {kBandaLinha, kBandaFechamento, kBandaRepetida, kBandaSeparador, kBandaCabe, kBandaDemonstrativo};
    n.Variaveis = {"pControleCustoEmpresa", "pDataPrest",  "pNrDocFiscal",  "pValorTotal",     "pQtdeParc",
                   "pNumParc",              "pValorParc",  "pDataVcto",     "pDataRecebi",     "pValorPago",
                   "pSaldoReceber",         "pValorIncobravel", "pDescricao", "pSaldo"};
    return n;
}

void TfrBillsCashBasis::Iniciar() {
    CursorPrincipal()->FieldByName("CODIGOEMPRESA");
    CursorPrincipal()->FieldByName("CODIGOESTAB");
    // Neither date is checked: an empty one reads as date 0.
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    FNumeroDuplicata = NormalizarNumerosDuplicata(Trim(RepParam("pNumeroDuplicataSai")));
}

TnClientDataSet* TfrBillsCashBasis::Linhas() {
    TnClientDataSet* estab = CursorPrincipal();
    FCodigoEmpresa = estab->FieldByName("CODIGOEMPRESA")->AsInteger();
    FCodigoEstab = estab->FieldByName("CODIGOESTAB")->AsInteger();
    GetParams()->SetValues("pControleCustoEmpresa", IntToStr(FCodigoEmpresa));
    TVariantArray valores{Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal)};
    const std::string numeros =
        Nutilinclusao::FilterIntervalMarcado("DP.NUMERODUPLICATASAI", FNumeroDuplicata, "pNumero", valores, true);
    valores.push_back(Variant(FCodigoEmpresa));
    valores.push_back(Variant(FCodigoEstab));
    MontarMeses(kSqlParcelas + numeros + kSqlParcelasFim, valores);
    FSaldo = SaldoInicial();
    FPrimeiraLinha = true;
    TnClientDataSet& m = *CdsDuplicatas;
    fld_DataLcto = m.Fields(mLcto);
    fld_NumeroNF = m.Fields(mNF);
    fld_ValorContabil = m.Fields(mContabil);
    fld_ValorPago = m.Fields(mPago);
    fld_DataPGTO = m.Fields(mPgto);
    fld_NumeroParcela = m.Fields(mParcela);
    fld_ValorParcela = m.Fields(mValorParcela);
    fld_DataVencimento = m.Fields(mVcto);
    fld_QtdeParc = m.Fields(mQtde);
    return CdsDuplicatas.get();
}

double TfrBillsCashBasis::SaldoInicial() {
    TnClientDataSet* s =
        Consultar(kSqlSaldoInicial, {Variant::FromDate(FDataInicial), Variant(FCodigoEmpresa), Variant(FCodigoEstab)});
    return s->IsEmpty() ? 0 : s->FieldByName("SALDOINICIAL")->AsFloat();
}

// One row for each month of an event of the period: the invoice posted, the
// payment and the due date of each of the instalment's payment rows, in that
// order, the events of one month in one row (an instalment paid twice is
// listed with each payment in its posting and due months). The posting adds
// the instalment to the statement once, with its first row.
void TfrBillsCashBasis::MontarMeses(const std::string& sql, const TVariantArray& valores) {
    // The query's rows are read a stretch at a time: only the event months
    // are kept.
    enum { cLcto, cPgto, cVcto, cNF, cParcela, cContabil, cPago, cValorParcela, cQtde, cDesconto, cChave };
    const char* const nomes[] = {"DATALCTOFIS",  "DATAPGTO",     "DATAVENCIMENTO", "NUMERONF",
                                 "NUMEROPARCELA", "VALORCONTABIL", "VALORPAGO",      "VALORPARCELA",
                                 "QTDE",          "VALORDESCONTO", "CHAVEDUPLICATASAI"};
    auto noPeriodo = [this](const Variant& v) {
        return !v.IsNull() && v.AsDate() >= FDataInicial && v.AsDate() <= FDataFinal;
    };
    std::vector<std::vector<Variant>> linhas;
    std::set<std::pair<long long, int>> vistas;
    std::vector<std::size_t> col;
    Nutildb::LerSQLPorLotes(sql, valores, [&](const std::vector<TFieldDef>& defs, std::vector<std::vector<Variant>>& lote) {
        if (col.empty())
            for (const char* n : nomes) {
                auto f = std::find_if(defs.begin(), defs.end(), [&](const TFieldDef& d) { return SameText(d.Name, n); });
                if (f == defs.end()) throw Exception(std::string("Campo ") + n + " não encontrado");
                col.push_back(static_cast<std::size_t>(f - defs.begin()));
            }
        for (const std::vector<Variant>& r : lote) {
            auto v = [&](int c) -> const Variant& { return r[col[c]]; };
            const bool primeira =
                vistas.insert({static_cast<long long>(v(cChave).AsFloat()), static_cast<int>(v(cParcela).AsInteger())})
                    .second;
            const bool emissao = noPeriodo(v(cLcto)), pago = noPeriodo(v(cPgto)), vencimento = noPeriodo(v(cVcto));
            std::vector<std::pair<int, TDateTime>> meses;
            for (auto [evento, c] : {std::pair{emissao, cLcto}, {pago, cPgto}, {vencimento, cVcto}}) {
                if (!evento) continue;
                const int mes = Mes(v(c).AsDate());
                bool visto = false;
                for (const auto& m : meses) visto = visto || m.first == mes;
                if (!visto) meses.emplace_back(mes, v(c).AsDate());
            }
            for (const auto& [mes, data] : meses) {
                std::vector<Variant> l(kMeses.size());
                l[mLcto] = v(cLcto);
                l[mPgto] = v(cPgto);
                l[mVcto] = v(cVcto);
                l[mNF] = v(cNF);
                l[mParcela] = v(cParcela);
                l[mContabil] = Variant(v(cContabil).AsFloat());
                l[mPago] = Variant(v(cPago).AsFloat());
                l[mValorParcela] = Variant(v(cValorParcela).AsFloat());
                l[mQtde] = v(cQtde);
                l[mCont] = Variant(mes);
                l[mData] = Variant::FromDate(data);
                l[mDesconto] = Variant(v(cDesconto).AsFloat());
                // The statement's figures: the posting month's, once for the
                // instalment; the payment month's.
                const bool emite = primeira && emissao && Mes(v(cLcto).AsDate()) == mes;
                const bool paga = pago && Mes(v(cPgto).AsDate()) == mes;
                l[mReceber] = Variant(emite ? v(cValorParcela).AsFloat() : 0.0);
                l[mRecebido] = Variant(paga ? v(cPago).AsFloat() : 0.0);
                l[mDescontado] = Variant(paga ? v(cDesconto).AsFloat() : 0.0);
                linhas.push_back(std::move(l));
            }
        }
    });
    if (!CdsDuplicatas) CdsDuplicatas = std::make_unique<TnClientDataSet>();
    CdsDuplicatas->SetIndexFieldNames("");
    CdsDuplicatas->Carregar(kMeses, std::move(linhas));
    CdsDuplicatas->SetIndexFieldNames("CONT;DATALCTOFIS;NUMERONF;NUMEROPARCELA");
}

// The month closes with its statement; the document's first line in the
// month shows it.
void TfrBillsCashBasis::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    totais.Grupo("mes", linhas.Fields(mCont), {}, [this] { ImprimirDemonstrativo(); });
    totais.Grupo(
        "documento", [this] { return Variant(Data(fld_DataLcto) + fld_NumeroNF->AsString()); },
        [this] { ImprimirDocumento(); });
    FColReceber = totais.Coluna("", linhas.Fields(mReceber));
    FColRecebido = totais.Coluna("", linhas.Fields(mRecebido));
    FColDesconto = totais.Coluna("", linhas.Fields(mDescontado));
}

void TfrBillsCashBasis::AntesDaLinha() {
    // A month whose lines fill the page closes there with the figures so
    // far; the rest of it goes on on the next page.
    if (Totais()->Aberto(0) && PodeTerminarPagina() && !Rep()->DelphiCanPrintSection(kBandaCabe)) Totais()->Fechar(0);
}

void TfrBillsCashBasis::ImprimirDocumento() {
    FPrimeiraDoDocumento = true;
    if (!FPrimeiraLinha && PodeTerminarPagina()) RepPrintSection(kBandaSeparador);
}

void TfrBillsCashBasis::ImprimirLinha() {
    const double parcela = fld_ValorParcela->AsFloat(), pago = fld_ValorPago->AsFloat();
    TnpqPowerParam& p = *GetParams();
    p.SetValues("pDataPrest", Data(fld_DataLcto));
    p.SetValues("pNrDocFiscal", fld_NumeroNF->AsString());
    p.SetValues("pValorTotal", Valor(fld_ValorContabil->AsFloat()));
    p.SetValues("pQtdeParc", fld_QtdeParc->AsString());
    p.SetValues("pNumParc", fld_NumeroParcela->AsString());
    p.SetValues("pValorParc", Valor(parcela));
    p.SetValues("pDataVcto", Data(fld_DataVencimento));
    p.SetValues("pDataRecebi", Data(fld_DataPGTO));
    p.SetValues("pValorPago", Valor(pago));
    p.SetValues("pSaldoReceber", Valor(parcela - pago));
    p.SetValues("pValorIncobravel", Valor(0));
    // The document's other lines show only the instalment.
    if (!FPrimeiraDoDocumento && PodeTerminarPagina()) {
        RepPrintSection(kBandaRepetida);
        p.SetValues("pDataPrest", "  ");
        for (const char* v : {"pNrDocFiscal", "pValorTotal", "pQtdeParc"}) p.SetValues(v, "");
    }
    RepPrintSection(kBandaLinha);
    FPrimeiraLinha = false;
    FPrimeiraDoDocumento = false;
}

void TfrBillsCashBasis::LinhaDemonstrativo(const std::string& descricao, double valor) {
    GetParams()->SetValues("pDescricao", descricao);
    GetParams()->SetValues("pSaldo", Valor(valor));
    RepPrintSection(kBandaDemonstrativo);
}

void TfrBillsCashBasis::ImprimirDemonstrativo() {
    const TnTotalizador& t = *Totais();
    const double anterior = FSaldo, receber = t.Total(0, FColReceber), recebido = t.Total(0, FColRecebido),
                 desconto = t.Total(0, FColDesconto);
    FSaldo = anterior + receber - recebido - desconto;
    RepPrintSection(kBandaSeparador);
    RepPrintSection(kBandaFechamento);
    LinhaDemonstrativo("(+) Saldo Anterior ", anterior);
    LinhaDemonstrativo("(+) Duplicatas a Receber ", receber);
    LinhaDemonstrativo("(-) Recebimentos ", recebido);
    LinhaDemonstrativo("(-) Descontos Concedidos ", desconto);
    LinhaDemonstrativo("(=) Saldo Devedor ", FSaldo);
    // Each statement ends its page, page ends suppressed or not.
    Rep()->SetCSLIsPageEnd(true);
}

void TfrBillsCashBasis::FimDaPassagem() { Rep()->SetCSLIsPageEnd(true); }
