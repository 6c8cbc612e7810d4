// The production and stock register (book type 4) of January to June 2025:
// the SP furniture factory (establishment 30) buys, gets back from the
// workshop that makes its furniture, sells and sends out the company's 20
// products, 40 to 60 product lines a month of several stock kinds, a few of
// them a customer's goods received for repair that do not move the stock;
// quantities with three decimals. The head office (1) keeps the product
// lines the other sections gave it; both get opening stock on 01/01/2025
// large enough that no balance goes below zero. The SC branch (3) has no
// movement, the RS branch (2) starts its stock control in July. The
// factory's book closes at six sheets and is printed front and back.
//
// Keys: entries 230001 and on, exits 235001 and on (no other document's key
// is a multiple of the bench's copy offset away).
#include <algorithm>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstab = 30;
constexpr long long kChaveEntrada = 230001;
constexpr long long kChaveSaida = 235001;

// The stock kinds of the lines (the host's codes).
enum { kRevenda = 0, kMateriaPrima = 1, kAcabado = 4, kUsoConsumo = 7 };

struct TProduto {
    int codigo;
    int tipo;
    double quantidade;  // of a purchase
    double custo;       // unit cost
    double ipi;         // rate on the purchase
    bool fracionado;    // kilograms, cubic metres: quantities with decimals
};

const TProduto kProdutos[] = {
    {1, kRevenda, 120, 38.90, 0, false},         {2, kRevenda, 60, 74.50, 0, false},
    {3, kRevenda, 90, 42.30, 0, false},          {4, kRevenda, 150, 12.80, 0, false},
    {5, kRevenda, 40, 96.00, 0, false},          {6, kUsoConsumo, 25, 58.40, 0, false},
    {7, kRevenda, 300, 9.85, 0, false},          {31, kAcabado, 18, 520.00, 0, false},
    {32, kAcabado, 72, 98.00, 0, false},         {33, kAcabado, 10, 1380.00, 0, false},
    {34, kMateriaPrima, 14.5, 890.00, 0, true},  {801, kMateriaPrima, 1800, 2.35, 0, true},
    {802, kMateriaPrima, 2400, 1.18, 0, true},   {803, kMateriaPrima, 950, 9.70, 0, true},
    {804, kMateriaPrima, 620, 3.40, 0, true},    {2901, kRevenda, 480, 1.45, 0, false},
    {6801, kMateriaPrima, 200, 27.60, 9.75, false}, {6802, kMateriaPrima, 800, 4.15, 9.75, false},
    {6803, kMateriaPrima, 30, 189.00, 5, false}, {6804, kMateriaPrima, 45, 36.20, 5, false},
};

// Suppliers and customers, with their state.
struct TPessoa {
    int codigo;
    const char* uf;
};
const TPessoa kFornecedores[] = {{1, "SP"}, {681, "PR"}, {2, "SP"}, {680, "MG"}, {5, "SC"}, {3, "RS"}};
const TPessoa kClientes[] = {{2, "SP"}, {7, "MG"}, {9, "SP"}, {8, "BA"}, {12, "SP"}, {5, "SC"}};
const TPessoa kOficina = {1, "SP"};  // makes the furniture of the timber and fittings sent to it

struct TLinha {
    bool entrada;
    int dia;
    const TProduto* produto;
    int cfop;
    double quantidade, unitario, ipi;
    int indmov;
    TPessoa pessoa;
};

double Arredondar(double v, double casas) { return static_cast<long long>(v * casas + 0.5) / casas; }

// The CFOP of a line: within the state or from/to another one.
int Cfop(bool entrada, int tipo, const char* uf) {
    const bool sp = std::string(uf) == "SP";
    if (entrada) {
        switch (tipo) {
            case kMateriaPrima: return sp ? 1101 : 2101;
            case kAcabado: return 1124;
            case kUsoConsumo: return sp ? 1556 : 2556;
            default: return sp ? 1102 : 2102;
        }
    }
    switch (tipo) {
        case kMateriaPrima: return 5901;
        case kAcabado: return sp ? 5101 : 6101;
        case kUsoConsumo: return 5557;
        default: return sp ? 5102 : 6102;
    }
}

// The month's lines: a purchase (or the furniture back from the workshop) of each
// product and two or three sales or shipments of most of it; a pair of
// lines of a customer's table received for repair and returned every other
// month, which moves no stock.
std::vector<TLinha> LinhasDoMes(int mes) {
    std::vector<TLinha> out;
    unsigned semente = 2025u * 100u + static_cast<unsigned>(mes);
    auto sorteio = [&semente](unsigned n) {
        semente = semente * 1103515245u + 12345u;
        return (semente >> 16) % n;
    };
    int i = 0;
    for (const auto& p : kProdutos) {
        const int saidas = 1 + ((i * 7 + mes * 3) % 5 == 0) + ((i + mes) % 3 == 0);
        const TPessoa f = p.tipo == kAcabado ? kOficina : kFornecedores[(i + mes) % 6];
        const double fator = 0.85 + 0.05 * static_cast<double>(sorteio(7));
        double q = p.quantidade * fator;
        q = p.fracionado ? Arredondar(q, 1000) : static_cast<double>(static_cast<long long>(q + 0.5));
        const double custo = Arredondar(p.custo * (1 + 0.004 * mes), 100);
        const int diaEntrada = 2 + static_cast<int>(sorteio(9));
        out.push_back({true, diaEntrada, &p, Cfop(true, p.tipo, f.uf), q, custo, p.ipi, 0, f});
        // The exits take most of the purchase, a little more some months.
        const double parte = q * (0.80 + 0.05 * static_cast<double>(sorteio(5))) / saidas;
        for (int k = 0; k < saidas; ++k) {
            const TPessoa c = kClientes[(i + k + mes) % 6];
            double qs = parte * (k % 2 ? 1.1 : 0.9);
            qs = p.fracionado ? Arredondar(qs, 1000)
                              : std::max(1.0, static_cast<double>(static_cast<long long>(qs + 0.5)));
            const int dia = std::min(28, diaEntrada + 3 + k * 7 + static_cast<int>(sorteio(4)));
            const bool revenda = p.tipo == kRevenda || p.tipo == kAcabado;
            const double preco = revenda ? Arredondar(custo * 1.65, 100) : custo;
            out.push_back({false, dia, &p, Cfop(false, p.tipo, c.uf), qs, preco, 0, 0, c});
        }
        ++i;
    }
    if (mes % 2 == 0) {
        const TProduto& mesa = kProdutos[7];
        const TPessoa c = kClientes[mes / 2];
        out.push_back({true, 9, &mesa, 1915, 1, 520.00, 0, 1, c});
        out.push_back({false, 23, &mesa, 5916, 1, 520.00, 0, 1, c});
    }
    return out;
}

struct TTotais {
    long long entrada = kChaveEntrada, saida = kChaveSaida;
    int numeroEntrada = 41001, numeroSaida = 8001, documento = 0;
};

// The documents of one side: a day's lines of one person and CFOP, up to
// three a document. Series: both with a sub-series, the series alone, or the
// sub-series alone.
void Documentos(TnConexaoSQLite& c, int mes, std::vector<TLinha> linhas, bool entrada, TTotais& t) {
    std::stable_sort(linhas.begin(), linhas.end(), [](const TLinha& a, const TLinha& b) {
        if (a.dia != b.dia) return a.dia < b.dia;
        return a.pessoa.codigo != b.pessoa.codigo ? a.pessoa.codigo < b.pessoa.codigo : a.cfop < b.cfop;
    });
    const std::string es = entrada ? "ENT" : "SAI";
    for (std::size_t i = 0; i < linhas.size();) {
        std::size_t fim = i + 1;
        while (fim < linhas.size() && fim - i < 3 && linhas[fim].dia == linhas[i].dia &&
               linhas[fim].pessoa.codigo == linhas[i].pessoa.codigo && linhas[fim].cfop == linhas[i].cfop)
            ++fim;
        const TLinha& l0 = linhas[i];
        const long long chave = entrada ? t.entrada++ : t.saida++;
        const int numero = entrada ? t.numeroEntrada++ : t.numeroSaida++;
        const int serie = t.documento++ % 4;
        const Variant data = Variant::FromDate(rtl::EncodeDate(2025, mes, l0.dia));
        const bool interna = std::string(l0.pessoa.uf) == "SP";
        const double aliq = interna ? 18 : 12;
        double contabil = 0;
        for (std::size_t k = i; k < fim; ++k) {
            const TLinha& l = linhas[k];
            const double total = Arredondar(l.quantidade * l.unitario, 100);
            contabil += total + Arredondar(total * l.ipi / 100, 100);
        }
        c.Executar("INSERT INTO LCTOFIS" + es + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                       ", CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, SUBSERIENF, CDMODELO, "
                       "EMITENTENF, SIGLAESTADOORIGEM, VALORCONTABIL) VALUES (1, :s, :c, :p, :d, :d, :n, 'NFE', :se, "
                       ":sub, '55', :e, :uf, :v)",
                   {kEstab, chave, l0.pessoa.codigo, data, numero,
                    serie == 3 ? Variant() : Variant(serie == 2 ? "2" : "1"),
                    serie == 0 || serie == 3 ? Variant(serie == 0 ? "2" : "1") : Variant(), entrada ? "T" : "P",
                    l0.pessoa.uf, Arredondar(contabil, 100)});
        int seq = 0;
        for (std::size_t k = i; k < fim; ++k) {
            const TLinha& l = linhas[k];
            const double total = Arredondar(l.quantidade * l.unitario, 100);
            const double ipi = Arredondar(total * l.ipi / 100, 100);
            const bool tributada = l.indmov == 0 && l.cfop != 5901;
            c.Executar("INSERT INTO LCTOFIS" + es + "PRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                           ", SEQ, DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE, VALORUNITARIO, VALORTOTAL, "
                           "VALORCONTABIL, ALIQICMS, BASECALCULOICMS, VALORICMS, OUTRASICMS, BASECALCULOIPI, ALIQIPI, "
                           "VALORIPI, TIPOESTOQUE, INDMOV) VALUES (1, :s, :c, :q, :d, :p, :f, :n, :u, :t, :vc, :a, :b, "
                           ":i, :o, :bi, :ai, :vi, :k, :m)",
                       {kEstab, chave, ++seq, data, l.produto->codigo, l.cfop, l.quantidade, l.unitario, total,
                        total + ipi, tributada ? aliq : 0.0, tributada ? total : 0.0,
                        tributada ? Arredondar(total * aliq / 100, 100) : 0.0, tributada ? 0.0 : total,
                        l.ipi > 0 ? total : 0.0, l.ipi, ipi, l.produto->tipo, l.indmov});
        }
        i = fim;
    }
}

// Each product's opening stock on 01/01/2025 at an establishment: what its
// lowest running balance from then on asks (the lines that move stock, in
// the register's order) plus a margin, at least half a purchase, rounded up
// to tens; the weighed ones with a fraction.
void SaldosIniciais(TnConexaoSQLite& c, int estab) {
    auto lado = [](const std::string& es, const char* origem, const char* sinal) {
        return "select P.CODIGOPRODUTO PR, P.DATALCTOFIS D, '" + std::string(origem) +
               "' O, L.NUMERONF N, P.CHAVELCTOFIS" + es + " K, P.SEQ S, " + sinal +
               "coalesce(P.QUANTIDADE, 0) Q from LCTOFIS" + es + "PRODUTO P join LCTOFIS" + es +
               " L on L.CODIGOEMPRESA = P.CODIGOEMPRESA and L.CHAVELCTOFIS" + es + " = P.CHAVELCTOFIS" + es +
               " where P.CODIGOEMPRESA = 1 and P.CODIGOESTAB = :e and P.CODIGOPRODUTO is not null and "
               "coalesce(L.CANCELADA, 0) <> 1 and coalesce(P.INDMOV, 0) = 0 and P.DATALCTOFIS >= '2025-01-01'";
    };
    c.Executar("INSERT INTO DP_FISDPLISTARMOVITEM_SALDO (CODIGOEMPRESA, CODIGOESTAB, CODIGOPRODUTO, DATASALDO, "
               "QUANTIDADE, VALOR) "
               "with M as (" + lado("ENT", "A", "") + " union all " + lado("SAI", "B", "-") + "), "
               "R as (select PR, sum(Q) over (partition by PR order by D, O, N, K, S rows unbounded preceding) C from M), "
               "I as (select R.PR, max(max(0, -min(R.C)) + 20, 0.5 * coalesce((select avg(A.Q) from M A where "
               "A.PR = R.PR and A.O = 'A'), 0)) Q from R group by R.PR), "
               "F as (select I.PR, cast((I.Q + 9.999) / 10 as integer) * 10 + case when U.UNIDADEMEDIDA in ('KG', 'M3') "
               "then 0.375 else 0 end Q from I left join PRODUTO U on U.CODIGOEMPRESA = 1 and U.CODIGOPRODUTO = I.PR) "
               "select 1, :e, F.PR, '2025-01-01', F.Q, round(F.Q * coalesce((select avg(E.VALORUNITARIO) from "
               "LCTOFISENTPRODUTO E where E.CODIGOEMPRESA = 1 and E.CODIGOESTAB = :e and E.CODIGOPRODUTO = F.PR), 0), 2) "
               "from F",
               {estab});
}

void InserirDemoEstoque(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "UPDATE ESTAB SET DATAINICIALCONTROLEESTOQUE = '2025-07-01' WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 2;"
        "INSERT INTO CFGESTABVALOR (CODIGOEMPRESA, CODIGOESTAB, NOMECFG, VALORCFG) VALUES (1, 30, 'QtdeCasaDecimal', '3');"
        "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
        "(1, 30, 1102, 'Compra para comercialização', '1.1.4.01'),"
        "(1, 30, 2101, 'Compra para industrialização', '1.1.4.02'),"
        "(1, 30, 2102, 'Compra para comercialização', '1.1.4.01'),"
        "(1, 30, 1124, 'Industrialização efetuada por outra empresa', '1.1.4.03'),"
        "(1, 30, 1556, 'Compra de material para uso ou consumo', '3.1.2.05'),"
        "(1, 30, 2556, 'Compra de material para uso ou consumo', '3.1.2.05'),"
        "(1, 30, 1915, 'Entrada de mercadoria recebida para conserto', NULL),"
        "(1, 30, 5102, 'Venda de mercadoria adquirida de terceiros', '3.1.1.01'),"
        "(1, 30, 6102, 'Venda de mercadoria adquirida de terceiros', '3.1.1.01'),"
        "(1, 30, 5557, 'Transferência de material de uso ou consumo', '3.1.2.05'),"
        "(1, 30, 5901, 'Remessa para industrialização por encomenda', '1.1.4.04'),"
        "(1, 30, 5916, 'Retorno de mercadoria recebida para conserto', NULL);"
        // The register's numbering: the factory's book closes at six sheets,
        // front and back.
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, "
        "FRENTEVERSO, TIPOIMPNUMERACAO, LIMITEFOLHALIVRO) VALUES (1, 1, 4, 1, 1, NULL, 0, 1, NULL), "
        "(1, 2, 4, 1, 1, NULL, 0, 1, NULL), (1, 3, 4, 1, 1, NULL, 0, 1, NULL), (1, 30, 4, 1, 1, NULL, 1, 1, 6);");
    c.Executar("INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES "
               "(1, 30, 4, '2025-03-31', 1, :a), (1, 30, 4, '2025-06-30', 1, :b), (1, 1, 4, '2025-06-30', 1, :c)",
               {"Inventário físico levantado em 31/03/2025 sem divergências.\nAs mesas recebidas para conserto não "
                "integram o estoque do estabelecimento.",
                "Saldos de matéria-prima em quilogramas com três casas decimais, conforme pesagem na balança da "
                "fábrica.",
                "Estoque inicial de 01/01/2025 conforme inventário de 31/12/2024."});
    TTotais t;
    for (int mes = 1; mes <= 6; ++mes) {
        std::vector<TLinha> entradas, saidas;
        for (const auto& l : LinhasDoMes(mes)) (l.entrada ? entradas : saidas).push_back(l);
        Documentos(c, mes, entradas, true, t);
        Documentos(c, mes, saidas, false, t);
    }
    SaldosIniciais(c, kEstab);
    SaldosIniciais(c, 1);
}

}  // namespace

NRW_SECAO_DEMO(1370, InserirDemoEstoque)
