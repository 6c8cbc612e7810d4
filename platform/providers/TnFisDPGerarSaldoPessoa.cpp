// Stand-in of the host's provider of the balances of the trade bills by
// person (TnFisDPGerarSaldoPessoa) as the listings of pending bills and of
// the payments of bills read it, computed from the trade-bill tables.
//
// Parameters (text):
//   pCodigoEmpresa            the company
//   pCodigoEstab              a list or interval of establishments; empty or
//                             0: every one of the company
//   pDataInicial, pDataFinal  the period (dd/mm/yyyy or ISO)
//   pTipoMovimento            1 payable (DUPLICATAENT*), any other number
//                             receivable (DUPLICATASAI*)
//   pCodigoPessoa             a list or interval of persons; empty: all
//   pTituloCredito            a credit title (INDTITULO); empty: all
//   pListarParcelaPorTipo     "1" the pending form, "0" the payments form
// The other fixed options each form is sent with are the only ones served;
// any other value is refused, naming the option:
//   pending:  pListarMovimento "0", pListarSomentePagamentosNoPeriodo "1",
//             pTipoAgruparData "0", pListarSomenteParcelasPendente "0",
//             pDetalharParcela "1", pRelacionarEstab "1", pTotalizarEstab
//             "0", pListarSaldoAnterior "0", pListarProvisao "0",
//             pListarAcrescimosDescontoParcela "1";
//   payments: pListarMovimento "1", pTipoAgruparData "0" or "1",
//             pListarSomentePagamentosNoPeriodo unset, and the others as
//             the pending form.
//
// Results of each run:
//   nClientDataSetParcela  pending form: TIPO 1, a row per instalment due
//       in the period (of a bill of any posting date): DATA and
//       DATAVENCIMENTO the due date, VALOR the instalment, VALORPGTO,
//       VALORJUROS, VALORMULTA, VALORDESCONTO its payments dated up to
//       pDataFinal (one paid before the period still counts, one after it
//       does not), SALDO = VALOR - VALORPGTO - VALORDESCONTO in cents.
//       Payments form: TIPO 1 each instalment of a bill posted in the
//       period (DATA its due date, or the bill's posting date with
//       pTipoAgruparData 0; SALDO the instalment), TIPO 2 each payment dated
//       in the period (VALOR and VALORPGTO what it paid, its interest, fine
//       and discount, DATAPGTO its date, DATAVENCIMENTO its instalment's,
//       DATA the due date with pTipoAgruparData 1, else the payment date;
//       SALDO 0). SEQ the payment's (0 on an instalment); DATAPGTO null on
//       an instalment. Order: pending, establishment, (payable: person,)
//       bill key, instalment; payments, establishment, person, number (as
//       stored, right-aligned), series, bill, instalment, TIPO, payment
//       date, SEQ.
//   nClientDataSet  payments form: a row per establishment, person and day
//       on which a bill of the person was posted or paid in the period
//       (DATALCTOFIS the day), MOV* the day's payments (all 0 on a day of
//       postings only); by establishment, day and person. Empty in the
//       pending form.
// APELIDOESTAB is the establishment's short name, empty when it has none.
// The parameters are read by the run, which refuses them there; each table
// is made when it is first read, with what the run was given.
#include <cmath>
#include <string>
#include <vector>

#include "Nutilform.h"
#include "SysUtils.h"
#include "TnConsultaProvedor.h"
#include "TnDMPowerParam.h"
#include "TnDuplicatasProvedor.h"
#include "TnParamsProvedor.h"
#include "TnTabelaProvedor.h"

using rtl::Variant;

namespace {

const char* const kClasse = "TnFisDPGerarSaldoPessoa";
const char* const kParametros[] = {"pCodigoEmpresa", "pCodigoEstab",  "pDataInicial",  "pDataFinal",
                                   "pTipoMovimento", "pCodigoPessoa", "pTituloCredito"};

// The option that chooses the form, then each form's own.
const provedores::TFixos kForma = {{"pListarParcelaPorTipo", {"1", "0"}}};
const provedores::TFixos kPendentes = {
    {"pListarMovimento", {"0"}},          {"pListarSomentePagamentosNoPeriodo", {"1"}},
    {"pTipoAgruparData", {"0"}},          {"pListarSomenteParcelasPendente", {"0"}},
    {"pDetalharParcela", {"1"}},          {"pRelacionarEstab", {"1"}},
    {"pTotalizarEstab", {"0"}},           {"pListarSaldoAnterior", {"0"}},
    {"pListarProvisao", {"0"}},           {"pListarAcrescimosDescontoParcela", {"1"}},
};
const provedores::TFixos kPagamentos = {
    {"pListarMovimento", {"1"}},          {"pListarSomentePagamentosNoPeriodo", {""}},
    {"pTipoAgruparData", {"0", "1"}},     {"pListarSomenteParcelasPendente", {"0"}},
    {"pDetalharParcela", {"1"}},          {"pRelacionarEstab", {"1"}},
    {"pTotalizarEstab", {"0"}},           {"pListarSaldoAnterior", {"0"}},
    {"pListarProvisao", {"0"}},           {"pListarAcrescimosDescontoParcela", {"1"}},
};

using F = TFieldType;
using TLinhas = std::vector<std::vector<Variant>>;

// The first six as provedores::Colunas gives them.
enum { pPessoa, pEstab, pNumero, pSerie, pChave, pParcela, pApelido, pTipo, pSeq, pTitulo, pData, pVencimento,
       pPagamento, pValor, pPago, pJuros, pMulta, pDesconto, pSaldo };
const std::vector<TFieldDef> kParcela = {
    {"CODIGOPESSOA", F::ftInteger, 0},     {"CODIGOESTAB", F::ftInteger, 0},   {"NUMERODUPLICATA", F::ftString, 25},
    {"SERIEDUPLICATA", F::ftString, 5},    {"CHAVEDUPLICATA", F::ftLargeint, 0}, {"NUMEROPARCELA", F::ftInteger, 0},
    {"APELIDOESTAB", F::ftString, 30},     {"TIPO", F::ftInteger, 0},          {"SEQ", F::ftInteger, 0},
    {"INDTITULO", F::ftString, 2},         {"DATA", F::ftDate, 0},             {"DATAVENCIMENTO", F::ftDate, 0},
    {"DATAPGTO", F::ftDate, 0},            {"VALOR", F::ftFloat, 0},           {"VALORPGTO", F::ftFloat, 0},
    {"VALORJUROS", F::ftFloat, 0},         {"VALORMULTA", F::ftFloat, 0},      {"VALORDESCONTO", F::ftFloat, 0},
    {"SALDO", F::ftFloat, 0},
};
const std::vector<TFieldDef> kMovimento = {
    {"CODIGOESTAB", F::ftInteger, 0},    {"APELIDOESTAB", F::ftString, 30},  {"DATALCTOFIS", F::ftDate, 0},
    {"CODIGOPESSOA", F::ftInteger, 0},   {"MOVVALORPAGO", F::ftFloat, 0},    {"MOVVALORJUROS", F::ftFloat, 0},
    {"MOVVALORMULTA", F::ftFloat, 0},    {"MOVVALORDESCONTO", F::ftFloat, 0},
};

const char* const kZero = "cast(0 as double precision)";

double Centavos(double v) {
    const double r = std::round(v * 100) / 100;
    return r == 0 ? 0.0 : r;
}

struct TSelecao : provedores::TFiltroDuplicatas {
    std::string Lado;
    bool Pendentes = true;
    bool PorVencimento = false;
};

// The establishment's short name beside the row of T.
std::string ComApelido() {
    return " left join ESTAB E on E.CODIGOEMPRESA = T.CODIGOEMPRESA and E.CODIGOESTAB = T.CODIGOESTAB";
}

// The row of the instalment (or payment) of T in the table's columns
// after the bill's: the short name, TIPO, SEQ and credit title.
std::string Cabeca(const std::string& lado, const std::string& tipo, const std::string& seq) {
    return provedores::Colunas(lado) + "coalesce(E.APELIDOESTAB, ''), " + tipo + ", " + seq + ", D.INDTITULO, ";
}

const std::string kOrdem = " order by 2, 1, 3, 4, 5, 6, 8, 13, 9";

// Each instalment due in the period with its payments up to its end.
provedores::TConsulta Pendentes(const TSelecao& s) {
    const std::string& l = s.Lado;
    provedores::TCondicao ate("pa");
    const std::string pgto = " left join DUPLICATA" + l + "PGTO G on G.CODIGOEMPRESA = T.CODIGOEMPRESA and " +
                             "G.CODIGOESTAB = T.CODIGOESTAB and G.CHAVEDUPLICATA" + l + " = T.CHAVEDUPLICATA" + l +
                             " and G.NUMEROPARCELA = T.NUMEROPARCELA" +
                             (l == "ENT" ? " and G.CODIGOPESSOA = T.CODIGOPESSOA" : "") +
                             " and G.DATAPGTO <= " + ate.Marca(Variant::FromDate(s.Ate));
    provedores::TCondicao c = provedores::Contam(s, "p");
    provedores::NoPeriodo(c, "T.DATAVENCIMENTO", s);
    provedores::TConsulta q;
    q.Juntar(Cabeca(l, "1", "0") + "T.DATAVENCIMENTO, T.DATAVENCIMENTO, cast(null as date), " +
                 "coalesce(T.VALORPARCELA, 0), coalesce(G.VALORPAGO, 0), coalesce(G.VALORJUROS, 0), " +
                 "coalesce(G.VALORMULTA, 0), coalesce(G.VALORDESCONTO, 0)" + provedores::Juncao(l, "PARCELA") +
                 ComApelido() + pgto,
             ate.Valores());
    // In the order of the instalments' key, so that a row per payment
    // follows its instalment's others and no group is sorted.
    q.Juntar(c.Sql() + " order by T.CODIGOESTAB, " + (l == "ENT" ? "T.CODIGOPESSOA, " : "") + "T.CHAVEDUPLICATA" +
                 l + ", T.NUMEROPARCELA",
             c.Valores());
    return q;
}

// The selection's instalments posted in the period (T the side's
// PARCELA) and its payments dated in it (T its PGTO).
struct TDoPeriodo {
    provedores::TCondicao Lancadas, Pagos;
};
TDoPeriodo DoPeriodo(const TSelecao& s, const std::string& prefixo) {
    TDoPeriodo p{provedores::Contam(s, prefixo + "l"), provedores::Contam(s, prefixo + "p")};
    provedores::NoPeriodo(p.Lancadas, "T.DATALCTOFIS", s);
    provedores::NoPeriodo(p.Pagos, "T.DATAPGTO", s);
    return p;
}

// The instalments of the bills posted in the period and the payments
// dated in it.
provedores::TConsulta Pagamentos(const TSelecao& s) {
    const std::string& l = s.Lado;
    const auto [c, g] = DoPeriodo(s, "i");
    provedores::TConsulta q;
    q.Juntar(Cabeca(l, "1", "0") + (s.PorVencimento ? "T.DATAVENCIMENTO" : "T.DATALCTOFIS") +
                 ", T.DATAVENCIMENTO, cast(null as date), coalesce(T.VALORPARCELA, 0), " + kZero + ", " + kZero +
                 ", " + kZero + ", " + kZero + provedores::Juncao(l, "PARCELA") + ComApelido() + c.Sql(),
             c.Valores());
    q.Juntar(" union all " + Cabeca(l, "2", "T.SEQ") + (s.PorVencimento ? "P.DATAVENCIMENTO" : "T.DATAPGTO") +
                 ", P.DATAVENCIMENTO, T.DATAPGTO, coalesce(T.VALORPAGO, 0), coalesce(T.VALORPAGO, 0), " +
                 "coalesce(T.VALORJUROS, 0), coalesce(T.VALORMULTA, 0), coalesce(T.VALORDESCONTO, 0)" +
                 provedores::Juncao(l, "PGTO") + " left join DUPLICATA" + l + "PARCELA P on P.CODIGOEMPRESA = " +
                 "T.CODIGOEMPRESA and P.CODIGOESTAB = T.CODIGOESTAB and P.CHAVEDUPLICATA" + l + " = T.CHAVEDUPLICATA" +
                 l + " and P.NUMEROPARCELA = T.NUMEROPARCELA" +
                 (l == "ENT" ? " and P.CODIGOPESSOA = T.CODIGOPESSOA" : "") + ComApelido() + g.Sql() + kOrdem,
             g.Valores());
    return q;
}

// The days of each person's postings and payments with the day's sums.
provedores::TConsulta Movimento(const TSelecao& s) {
    const auto [c, g] = DoPeriodo(s, "m");
    provedores::TConsulta q;
    q.Juntar(std::string("select X.CODIGOESTAB, coalesce(E.APELIDOESTAB, ''), X.DIA, X.CODIGOPESSOA, sum(X.PAGO), ") +
                 "sum(X.JUROS), sum(X.MULTA), sum(X.DESCONTO) from (select T.CODIGOEMPRESA, T.CODIGOESTAB, " +
                 "D.CODIGOPESSOA, T.DATALCTOFIS DIA, " + kZero + " PAGO, " + kZero + " JUROS, " + kZero + " MULTA, " +
                 kZero + " DESCONTO" + provedores::Juncao(s.Lado, "PARCELA") + c.Sql(),
             c.Valores());
    q.Juntar(" union all select T.CODIGOEMPRESA, T.CODIGOESTAB, D.CODIGOPESSOA, T.DATAPGTO, coalesce(T.VALORPAGO, 0), "
             "coalesce(T.VALORJUROS, 0), coalesce(T.VALORMULTA, 0), coalesce(T.VALORDESCONTO, 0)" +
                 provedores::Juncao(s.Lado, "PGTO") + g.Sql() +
                 ") X left join ESTAB E on E.CODIGOEMPRESA = X.CODIGOEMPRESA and E.CODIGOESTAB = X.CODIGOESTAB " +
                 "group by X.CODIGOESTAB, E.APELIDOESTAB, X.DIA, X.CODIGOPESSOA order by 1, 3, 4",
             g.Valores());
    return q;
}

// The statement's rows a stretch at a time, in the table's columns, each
// handed to juntar with the rows so far.
template <class Juntar>
TLinhas Ler(const provedores::TConsulta& q, std::size_t colunas, Juntar juntar) {
    TLinhas out;
    std::vector<TFieldDef> defs;
    ConexaoPadrao().ConsultarPorLotes(q.Sql, q.Valores, defs, [&](TLinhas& lote) {
        for (auto& l : lote) {
            l.resize(colunas);
            juntar(out, l);
        }
    });
    return out;
}

void Acrescentar(TLinhas& out, std::vector<Variant>& l) { out.push_back(std::move(l)); }

// An instalment's balance its value, a payment's 0.
void ComSaldo(TLinhas& out, std::vector<Variant>& l) {
    l[pSaldo] = Variant(l[pTipo].AsInteger() == 1 ? l[pValor].AsFloat() : 0.0);
    Acrescentar(out, l);
}

// A pending instalment's payments summed on its row, its balance in cents.
void SomarPagamento(TLinhas& out, std::vector<Variant>& l) {
    const auto mesma = [&](const std::vector<Variant>& a) {
        return a[pEstab] == l[pEstab] && a[pPessoa] == l[pPessoa] && a[pChave] == l[pChave] &&
               a[pParcela] == l[pParcela];
    };
    if (out.empty() || !mesma(out.back())) {
        out.push_back(std::move(l));
    } else {
        for (int c : {pPago, pJuros, pMulta, pDesconto})
            out.back()[c] = Variant(out.back()[c].AsFloat() + l[c].AsFloat());
    }
    std::vector<Variant>& r = out.back();
    r[pSaldo] = Variant(Centavos(r[pValor].AsFloat() - r[pPago].AsFloat() - r[pDesconto].AsFloat()));
}

class TnFisDPGerarSaldoPessoa : public TnDMPowerParam {
public:
    explicit TnFisDPGerarSaldoPessoa(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : kParametros) FParams.Param(p);
        for (const auto* fixos : {&kForma, &kPendentes, &kPagamentos})
            for (const auto& [p, valores] : *fixos) FParams.Param(p);
        Publicar({}, {});
    }

    // The tables are made when first read: a listing reads one of them.
    void Executar() override {
        Publicar({}, {});
        const TSelecao s = Selecao();
        Tabela("nClientDataSetParcela")->PreencherAoUsar([this, s] {
            TLinhas linhas = s.Pendentes ? Ler(Pendentes(s), kParcela.size(), SomarPagamento)
                                         : Ler(Pagamentos(s), kParcela.size(), ComSaldo);
            provedores::RecarregarTabela(*this, "nClientDataSetParcela", kParcela, std::move(linhas));
        });
        if (s.Pendentes) return;
        Tabela("nClientDataSet")->PreencherAoUsar([this, s] {
            provedores::RecarregarTabela(*this, "nClientDataSet", kMovimento,
                                         Ler(Movimento(s), kMovimento.size(), Acrescentar));
        });
    }

private:
    TSelecao Selecao() const {
        const TnpqPowerParam& p = FParams;
        provedores::RecusarNaoServidos(p, kClasse, kForma);
        const std::string forma = rtl::Trim(p.GetValues("pListarParcelaPorTipo"));
        TSelecao s;
        s.Pendentes = forma == "1";
        provedores::RecusarNaoServidos(p, kClasse, s.Pendentes ? kPendentes : kPagamentos,
                                       "com pListarParcelaPorTipo " + rtl::CitarValor(forma));
        static_cast<provedores::TFiltroDuplicatas&>(s) = provedores::LerFiltroDuplicatas(p, kClasse);
        s.Estabs = provedores::ListaParam(p, kClasse, "pCodigoEstab");
        s.Lado = provedores::InteiroParam(p, kClasse, "pTipoMovimento", 0) == 1 ? "ENT" : "SAI";
        s.PorVencimento = rtl::Trim(p.GetValues("pTipoAgruparData")) == "1";
        return s;
    }

    void Publicar(TLinhas parcelas, TLinhas movimento) {
        provedores::RecarregarTabela(*this, "nClientDataSetParcela", kParcela, std::move(parcelas));
        provedores::RecarregarTabela(*this, "nClientDataSet", kMovimento, std::move(movimento));
    }
};

}  // namespace

NRW_REGISTRAR_MODULO(TnFisDPGerarSaldoPessoa)
