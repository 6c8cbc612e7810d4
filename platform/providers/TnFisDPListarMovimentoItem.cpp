// Stand-in of the host's provider of the stock movement of an establishment
// (TnFisDPListarMovimentoItem): its products with their opening balance and
// the product lines of its entries and exits in a range of posting dates,
// each with the product's balance after it. It lists and sums what the
// posting tables and the opening stock hold; it values nothing.
//
// Parameters (text):
//   pCodigoEmpresa, pCodigoEstab  the company and the one establishment
//   pDataInicial, pDataFinal      the posting dates (dd/mm/yyyy or ISO)
//   pFiltrarIndMov                "1" only the lines that move the stock
//                                 (INDMOV 0), "0" or "" every line
//
// Opening stock (DP_FISDPLISTARMOVITEM_SALDO): a product's quantity
// at the start of DATASALDO. A product's opening balance at pDataInicial is
// its latest row on or before that day (none: 0) plus its entries and minus
// its exits from that row's day to the day before pDataInicial; rows inside
// the range are for later runs. VALOR is kept for the host's valuation.
//
// Results of each run (memory tables found by name, made anew, with no
// filter, range or index left from a report):
//   nClientDataSet  a row per product with a movement in the range or an
//                   opening balance other than 0 (SaldoAnt), by CodigoProduto
//   cdsMovimento    a row per product line in the range: Origem "A" an entry,
//                   "B" an exit; Valor the line's goods value; ContaCtb the
//                   book account of its CFOP; Saldo the product's balance
//                   after the line (SaldoAnt, plus entries, minus exits, in
//                   the table's order). Order: DataLctoFis, entries before
//                   exits, NumeroNF, the document's key, the line's SEQ.
// Cancelled documents (CANCELADA 1) and lines without a product count
// nowhere. SaldoAnt, Saldo and Quantidade display with the establishment's
// decimal places of quantities ("QtdeCasaDecimal").
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "Nfisdmcontroleestab_u.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnCondicaoSql.h"
#include "TnConsultaProvedor.h"
#include "TnDMPowerParam.h"
#include "TnParamsProvedor.h"
#include "TnTabelaProvedor.h"
#include "TnTabelasResultado.h"

using provedores::TConsulta;
using rtl::Variant;

namespace {

const char* const kClasse = "TnFisDPListarMovimentoItem";
const char* const kSaldo = "DP_FISDPLISTARMOVITEM_SALDO";

const char* const kParametros[] = {"pDataInicial", "pDataFinal", "pFiltrarIndMov", "pCodigoEmpresa", "pCodigoEstab"};

using F = TFieldType;
using TLinhas = std::vector<std::vector<Variant>>;

// The register's statement gives the company where SaldoAnt goes.
enum { pCodigo, pEmpresa = 5, pSaldoAnt = 5 };
const std::vector<TFieldDef> kProduto = {
    {"CodigoProduto", F::ftInteger, 0}, {"ReferenProduto", F::ftString, 30}, {"DescrProduto", F::ftString, 120},
    {"UnidadeMedida", F::ftString, 6},  {"CodigoNCM", F::ftString, 10},      {"SaldoAnt", F::ftFloat, 0},
};
// In the order of the statement's columns.
enum { mCodigo, mOrigem = 8, mSaldo = 12, mQuantidade };
const std::vector<TFieldDef> kMovimento = {
    {"CodigoProduto", F::ftInteger, 0}, {"NumeroNF", F::ftInteger, 0},     {"EspecieNF", F::ftString, 20},
    {"SerieNF", F::ftString, 4},        {"SubSerieNF", F::ftString, 20},   {"DataLctoFis", F::ftDate, 0},
    {"ContaCtb", F::ftString, 20},      {"CodigoCFOP", F::ftInteger, 0},   {"Origem", F::ftString, 1},
    {"TipoEstoque", F::ftInteger, 0},   {"Valor", F::ftFloat, 0},          {"ValorIPI", F::ftFloat, 0},
    {"Saldo", F::ftFloat, 0},           {"Quantidade", F::ftFloat, 0},     {"ChaveLctoFis", F::ftLargeint, 0},
    {"Seq", F::ftInteger, 0},
};
const std::vector<TFieldDef> kSaldoLinha = {{"CodigoProduto", F::ftInteger, 0}, {"Quantidade", F::ftFloat, 0}};

// The entries and the exits: origin, suffix of the tables.
const std::pair<const char*, const char*> kOrigens[] = {{"A", "ENT"}, {"B", "SAI"}};

// A sum of quantities as the rows give it, without the last bits of the
// binary additions (which would display as "-0,000").
double Limpo(double v) {
    const double r = std::round(v * 1e9) / 1e9;
    return r == 0 ? 0.0 : r;
}

struct TSelecao {
    long long Empresa = 0, Estab = 0;
    Variant De, Ate;
    bool FiltrarIndMov = false;
};

// The product lines of the establishment that count: of a document not
// cancelled, with a product, and moving the stock when asked.
provedores::TCondicao Linhas(const TSelecao& s, const std::string& prefixo) {
    provedores::TCondicao c(prefixo);
    c.Adicionar("P.CODIGOEMPRESA = " + c.Marca(s.Empresa));
    c.Adicionar("P.CODIGOESTAB = " + c.Marca(s.Estab));
    c.Adicionar("P.CODIGOPRODUTO is not null");
    c.Adicionar("coalesce(L.CANCELADA, 0) <> 1");
    if (s.FiltrarIndMov) c.Adicionar("coalesce(P.INDMOV, 0) = 0");
    return c;
}

std::string Juncao(const std::string& es) {
    return " from LCTOFIS" + es + "PRODUTO P join LCTOFIS" + es + " L on L.CODIGOEMPRESA = P.CODIGOEMPRESA and " +
           "L.CHAVELCTOFIS" + es + " = P.CHAVELCTOFIS" + es;
}

// The opening stock rows (alias a) of the product of the row o on or before
// the day of the marker.
std::string DoProduto(const std::string& a, const std::string& o, const std::string& ate) {
    return std::string(" from ") + kSaldo + " " + a + " where " + a + ".CODIGOEMPRESA = " + o + ".CODIGOEMPRESA and " +
           a + ".CODIGOESTAB = " + o + ".CODIGOESTAB and " + a + ".CODIGOPRODUTO = " + o + ".CODIGOPRODUTO and " + a +
           ".DATASALDO <= " + ate;
}

class TnFisDPListarMovimentoItem : public TnDMPowerParam {
public:
    explicit TnFisDPListarMovimentoItem(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : kParametros) FParams.Param(p);
        provedores::RecarregarTabela(*this, "nClientDataSet", kProduto, {});
        provedores::RecarregarTabela(*this, "cdsMovimento", kMovimento, {});
    }

    void Executar() override {
        const TnpqPowerParam& p = FParams;
        TSelecao s;
        s.Empresa = provedores::InteiroParam(p, kClasse, "pCodigoEmpresa");
        s.Estab = provedores::InteiroParam(p, kClasse, "pCodigoEstab");
        s.De = Variant::FromDate(rtl::DateOf(provedores::DataParam(p, kClasse, "pDataInicial")));
        s.Ate = Variant::FromDate(rtl::DateOf(provedores::DataParam(p, kClasse, "pDataFinal")));
        const int filtrar = provedores::InteiroParam(p, kClasse, "pFiltrarIndMov", 0);
        if (filtrar != 0 && filtrar != 1)
            throw rtl::Exception(std::string(kClasse) + ": pFiltrarIndMov deve ser 0 ou 1.");
        s.FiltrarIndMov = filtrar == 1;

        std::map<long long, double> listados;
        for (const auto& [codigo, saldo] : SaldosAnteriores(s))
            if (saldo != 0) listados.emplace(codigo, saldo);
        TLinhas movimento = provedores::Consultar({Movimento(s)}, kMovimento);
        for (const auto& l : movimento) listados.emplace(l[mCodigo].AsInteger(), 0.0);
        std::map<long long, double> corrente = listados;
        for (auto& l : movimento) {
            double& saldo = corrente[l[mCodigo].AsInteger()];
            const double q = l[mQuantidade].AsFloat();
            saldo = Limpo(l[mOrigem].AsString() == "A" ? saldo + q : saldo - q);
            l[mSaldo] = Variant(saldo);
        }

        const std::string mascara = Mascara(s);
        provedores::RecarregarTabela(*this, "nClientDataSet", kProduto, Produtos(s.Empresa, listados))
            ->FieldByName("SaldoAnt")
            ->SetDisplayFormat(mascara);
        TnClientDataSet* mov = provedores::RecarregarTabela(*this, "cdsMovimento", kMovimento, std::move(movimento));
        for (const char* c : {"Quantidade", "Saldo"}) mov->FieldByName(c)->SetDisplayFormat(mascara);
    }

private:
    // The product lines of the range, entries and exits in one statement so
    // that the database gives them in the table's order.
    static TConsulta Movimento(const TSelecao& s) {
        TConsulta q;
        for (const auto& [origem, es] : kOrigens) {
            provedores::TCondicao c = Linhas(s, std::string("m") + es);
            const std::string de = c.Marca(s.De);
            c.Adicionar("P.DATALCTOFIS between " + de + " and " + c.Marca(s.Ate));
            q.Juntar(std::string(q.Sql.empty() ? "" : " union all ") + "select P.CODIGOPRODUTO, L.NUMERONF, " +
                         "coalesce(L.ESPECIENF, ''), coalesce(L.SERIENF, ''), coalesce(L.SUBSERIENF, ''), " +
                         "P.DATALCTOFIS, coalesce(nullif(C.CONTACTBLIVRO, '0'), ''), P.CODIGOCFOP, '" + origem +
                         "', coalesce(P.TIPOESTOQUE, 0), coalesce(P.VALORTOTAL, 0), coalesce(P.VALORIPI, 0), 0, " +
                         "coalesce(P.QUANTIDADE, 0), P.CHAVELCTOFIS" + es + ", P.SEQ" + Juncao(es) +
                         " left join CFOP C on C.CODIGOEMPRESA = P.CODIGOEMPRESA and C.CODIGOESTAB = " +
                         "P.CODIGOESTAB and C.CODIGOCFOP = P.CODIGOCFOP" + c.Sql(),
                     c.Valores());
        }
        q.Sql += " order by 6, 9, 2, 15, 16";
        return q;
    }

    // Each product's balance at the start of the range: its latest opening
    // stock on or before it, then the lines from that day on.
    static std::map<long long, double> SaldosAnteriores(const TSelecao& s) {
        std::map<long long, double> saldos;
        provedores::TCondicao c("s");
        c.Adicionar("S.CODIGOEMPRESA = " + c.Marca(s.Empresa));
        c.Adicionar("S.CODIGOESTAB = " + c.Marca(s.Estab));
        c.Adicionar("S.DATASALDO = (select max(M.DATASALDO)" + DoProduto("M", "S", c.Marca(s.De)) + ")");
        TConsulta q;
        q.Juntar(std::string("select S.CODIGOPRODUTO, coalesce(S.QUANTIDADE, 0) from ") + kSaldo + " S" + c.Sql(),
                 c.Valores());
        for (const auto& l : provedores::Consultar({q}, kSaldoLinha)) saldos[l[0].AsInteger()] = l[1].AsFloat();
        for (const auto& [origem, es] : kOrigens) {
            provedores::TCondicao a = Linhas(s, std::string("a") + es);
            a.Adicionar("P.DATALCTOFIS < " + a.Marca(s.De));
            a.Adicionar("not exists (select 1" + DoProduto("S", "P", a.Marca(s.De)) + " and S.DATASALDO > P.DATALCTOFIS)");
            TConsulta antes;
            antes.Juntar("select P.CODIGOPRODUTO, sum(coalesce(P.QUANTIDADE, 0))" + Juncao(es) + a.Sql() +
                             " group by P.CODIGOPRODUTO",
                         a.Valores());
            const double sinal = std::string(origem) == "A" ? 1 : -1;
            for (const auto& l : provedores::Consultar({antes}, kSaldoLinha))
                saldos[l[0].AsInteger()] += sinal * l[1].AsFloat();
        }
        for (auto& [codigo, saldo] : saldos) saldo = Limpo(saldo);
        return saldos;
    }

    // The products' register columns, by code; a code the register lacks
    // keeps its row with empty texts.
    static TLinhas Produtos(long long empresa, const std::map<long long, double>& listados) {
        std::vector<long long> codigos;
        for (const auto& [codigo, saldo] : listados) codigos.push_back(codigo);
        std::map<long long, std::vector<Variant>> cadastro;
        for (auto& l : provedores::Consultar(
                 provedores::ConsultasPorCodigos("select CODIGOPRODUTO, coalesce(REFERENPRODUTO, ''), DESCRPRODUTO, "
                                                 "coalesce(UNIDADEMEDIDA, ''), coalesce(CODIGONCM, ''), CODIGOEMPRESA "
                                                 "from PRODUTO",
                                                 "CODIGOPRODUTO", codigos),
                 {kProduto.begin(), kProduto.end()}))
            if (l[pEmpresa].AsInteger() == empresa) cadastro[l[pCodigo].AsInteger()] = std::move(l);
        TLinhas out;
        for (const auto& [codigo, saldo] : listados) {
            auto it = cadastro.find(codigo);
            std::vector<Variant> l = it != cadastro.end()
                                         ? std::move(it->second)
                                         : std::vector<Variant>{Variant(codigo), Variant(std::string()),
                                                                Variant(std::string()), Variant(std::string()),
                                                                Variant(std::string()), Variant()};
            l[pSaldoAnt] = Variant(saldo);
            out.push_back(std::move(l));
        }
        return out;
    }

    // "#,##0.000" for 3 places, "#,##0" for none.
    static std::string Mascara(const TSelecao& s) {
        int casas = Nfisdmcontroleestab_u::ControleEstab()->AsInteger(static_cast<int>(s.Empresa),
                                                                        static_cast<int>(s.Estab), "QtdeCasaDecimal");
        casas = casas < 0 ? 0 : casas > 10 ? 10 : casas;
        return casas ? "#,##0." + std::string(static_cast<std::size_t>(casas), '0') : "#,##0";
    }
};

// The opening stock of each product of an establishment, by day.
const TnResultadosProvedor kResultadosMovimentoItem{
    "lancamentos",
    1,
    {{kSaldo,
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"CODIGOPRODUTO", "INTEGER", true},
       {"DATASALDO", "DATE", true},
       {"QUANTIDADE", "DOUBLE PRECISION", false, "0"},
       {"VALOR", "DOUBLE PRECISION", false, "0"}},
      {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOPRODUTO", "DATASALDO"}}}};

}  // namespace

NRW_REGISTRAR_MODULO(TnFisDPListarMovimentoItem)
NRW_REGISTRAR_RESULTADOS(kResultadosMovimentoItem)
