// The DIPJ IPI fichas 19 to 26 of establishment 1 (MATRIZ SP, equiparado a
// industrial) for 2025: the establishment, the balance of each ten-day
// sub-period (an import's credit carried over the first ones), the entries
// and exits by CFOP whose IPI sums to the sub-periods' credits and debits,
// the main suppliers and customers and the entries and exits by tax
// classification.
#include <cstdio>
#include <iterator>
#include <string>

#include "Schema.h"
#include "nDMConexao.h"

namespace {

using rtl::Variant;

const char* const kCnpj = "12.345.678/0001-90";

// A CFOP line of the year: its base with and without credit (or debit) and
// its IPI rate; each ten-day sub-period moves a share of it, or one
// sub-period (0 to 35) all of it.
struct TLinhaCFOP {
    const char* descricao;
    double comImposto, semImposto, aliquota;
    int unico = -1;
};

const TLinhaCFOP kEntradas[] = {
    {"1.101 - Compra para industrialização", 486000.00, 12400.00, 0.10},
    {"1.102 - Compra para comercialização", 214500.00, 38600.00, 0.05},
    {"1.201 - Devolução de venda de produção do estabelecimento", 18900.00, 0, 0.10},
    {"2.101 - Compra para industrialização (outro estado)", 132700.00, 4100.00, 0.10},
    // An import at the start of the year: its credit carries over the
    // first sub-periods.
    {"3.101 - Compra para industrialização (exterior)", 96300.00, 0, 0.15, 0},
};
const TLinhaCFOP kSaidas[] = {
    {"5.101 - Venda de produção do estabelecimento", 1184000.00, 0, 0.10},
    {"5.102 - Venda de mercadoria adquirida de terceiros", 302800.00, 46900.00, 0.05},
    {"6.101 - Venda de produção do estabelecimento (outro estado)", 415600.00, 0, 0.10},
    {"7.101 - Venda de produção do estabelecimento (exterior)", 0, 158200.00, 0},
};

// The share of the year of sub-period k (0 to 35): a first ten days weaker
// than the rest, a busier second half of the year.
double Peso(int k) {
    const double mes = 1 + 0.02 * (k / 3), dez = k % 3 == 0 ? 0.8 : 1.1;
    return mes * dez;
}

double Arredondar(double v) { return static_cast<double>(static_cast<long long>(v * 100 + (v < 0 ? -0.5 : 0.5))) / 100; }

const char* const kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                              "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
const char* const kDecendios[] = {"1º Decêndio", "2º Decêndio", "3º Decêndio"};

struct TParte {
    const char* ordem;
    const char* cnpj;
    double valor;
    const char* st;
};
const TParte kFornecedores[] = {
    {"01", "45.987.321/0001-04", 412650.00, "Não"},
    {"02", "08.776.540/0001-33", 236180.00, "Não"},
    {"03", "61.204.118/0002-57", 147920.00, "Sim"},
    {"04", "03.512.889/0001-71", 98340.00, "Não"},
    {"05", "27.630.415/0001-90", 61270.00, "Não"},
};
const TParte kClientes[] = {
    {"01", "33.118.742/0001-08", 684300.00, "Não"},
    {"02", "52.907.163/0001-41", 512870.00, "Sim"},
    {"03", "14.265.380/0003-12", 297450.00, "Não"},
    {"04", "071.438.295-60", 18640.00, "Não"},
};

struct TClassificacao {
    const char* ordem;
    const char* ncm;
    const char* ex;
    const char* tipo;
    double valor;
    const char* st;
};
const TClassificacao kEntradasNcm[] = {
    {"01", "4407.10.00", "", "Insumo", 386500.00, "Não"},
    {"02", "8302.42.00", "", "Insumo", 112750.00, "Não"},
    {"03", "3208.20.10", "01", "Insumo", 54280.00, "Sim"},
    {"04", "9403.30.00", "", "Mercadoria", 253100.00, "Não"},
};
const TClassificacao kSaidasNcm[] = {
    {"01", "9403.30.00", "", "Produto", 1235400.00, "Não"},
    {"02", "9403.60.00", "", "Produto", 522700.00, "Não"},
    {"03", "9401.61.00", "02", "Produto", 214900.00, "Sim"},
    {"04", "9403.30.00", "", "Mercadoria", 349700.00, "Não"},
};

const Variant kInicio = "2025-01-01", kFim = "2025-12-31";

// A line of the year in the ficha's result table, after the establishment
// columns (1, 1), the range and SEQ.
void Linha(TnConexaoSQLite& c, const std::string& tabela, const std::string& colunas, int seq,
           rtl::TVariantArray valores) {
    std::string marcas;
    for (std::size_t i = 0; i < valores.size(); ++i) marcas += ", :v" + std::to_string(i);
    valores.insert(valores.begin(), {kInicio, kFim, seq});
    c.Executar("INSERT INTO DP_FISDPGERARDIPJIPI_" + tabela + " (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, SEQ, " +
                   colunas + ") VALUES (1, 1, :i, :f, :s" + marcas + ")",
               valores);
}

// The CFOP lines of a side, each the sum of its sub-periods' shares; the
// IPI of each sub-period into imposto.
void LinhasCFOP(TnConexaoSQLite& c, const std::string& tabela, const std::string& colunas, const TLinhaCFOP* linhas,
                int n, double (&imposto)[36]) {
    double total = 0;
    for (int k = 0; k < 36; ++k) total += Peso(k);
    for (int i = 0; i < n; ++i) {
        const TLinhaCFOP& l = linhas[i];
        double com = 0, sem = 0, ipi = 0;
        for (int k = 0; k < 36; ++k) {
            const double parte = l.unico < 0 ? Peso(k) / total : l.unico == k ? 1 : 0;
            const double b = Arredondar(l.comImposto * parte);
            const double v = Arredondar(b * l.aliquota);
            com += b;
            sem += Arredondar(l.semImposto * parte);
            ipi += v;
            imposto[k] += v;
        }
        Linha(c, tabela, colunas, i + 1, {l.descricao, Arredondar(com), Arredondar(sem), Arredondar(ipi)});
    }
}

// The main suppliers or customers, in their order.
template <std::size_t N>
void Partes(TnConexaoSQLite& c, const std::string& tabela, const TParte (&partes)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        Linha(c, tabela, "ORDEM, CNPJCPF, VALOR, SUBSTTRIBUTARIA", static_cast<int>(i) + 1,
              {partes[i].ordem, partes[i].cnpj, partes[i].valor, partes[i].st});
}

// The entries or exits by tax classification, in their order.
template <std::size_t N>
void Classificacoes(TnConexaoSQLite& c, const std::string& tabela, const TClassificacao (&linhas)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        Linha(c, tabela, "ORDEM, CLASSIFICACAOFISCAL, EX, INSUMOMERCADORIA, VALOR, SUBSTTRIBUTARIA", static_cast<int>(i) + 1,
              {linhas[i].ordem, linhas[i].ncm, linhas[i].ex, linhas[i].tipo, linhas[i].valor, linhas[i].st});
}

void InserirDemoDIPJIPI(TnConexaoSQLite& c) {
    Linha(c, "FICHA19", "CNPJCPF, TIPOESTABELECIMENTO, SUBSTITUTO, SUBSTITUIDO, ESCRITURACAOELETRONICA", 1,
          {kCnpj, "Equiparado a industrial", "Não", "Sim", "Sim"});
    double creditos[36] = {}, debitos[36] = {};
    LinhasCFOP(c, "FICHA21", "DESCRICAO, BASECOMCREDITO, BASESEMCREDITO, IPICREDITADO", kEntradas,
               static_cast<int>(std::size(kEntradas)), creditos);
    LinhasCFOP(c, "FICHA22", "DESCRICAO, BASECOMDEBITO, BASESEMDEBITO, IPIDEBITADO", kSaidas,
               static_cast<int>(std::size(kSaidas)), debitos);
    // Each sub-period's balance: the credit carried from the one before
    // offsets its debits; a credit left goes on to the next.
    double saldoCredor = 0;
    for (int k = 0; k < 36; ++k) {
        const int mes = k / 3 + 1, dez = k % 3;
        const int diaIni = 1 + 10 * dez;
        char ini[11], fim[11];
        std::snprintf(ini, sizeof ini, "2025-%02d-%02d", mes, diaIni);
        static const int kUltimo[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        std::snprintf(fim, sizeof fim, "2025-%02d-%02d", mes, dez == 2 ? kUltimo[mes - 1] : diaIni + 9);
        const double saldo = Arredondar(debitos[k] - creditos[k] - saldoCredor);
        c.Executar("INSERT INTO DP_FISDPGERARDIPJIPI_FICHA20 (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, SEQ, "
                   "CNPJCONTRIBUINTE, MES, PERIODO, SALDOCREDOR, DEBITO, CREDITO, SALDOAPURADO, CREDORDEVEDOR) "
                   "VALUES (1, 1, :i, :f, 1, :cnpj, :mes, :per, :sc, :d, :c, :s, :cd)",
                   {Variant(std::string(ini)), Variant(std::string(fim)), kCnpj, kMeses[mes - 1], kDecendios[dez],
                    saldoCredor, Arredondar(debitos[k]), Arredondar(creditos[k]), saldo < 0 ? -saldo : saldo,
                    saldo < 0 ? "Credor" : "Devedor"});
        saldoCredor = saldo < 0 ? -saldo : 0;
    }
    Partes(c, "FICHA23", kFornecedores);
    Classificacoes(c, "FICHA24", kEntradasNcm);
    Partes(c, "FICHA25", kClientes);
    Classificacoes(c, "FICHA26", kSaidasNcm);
}

}  // namespace

NRW_SECAO_DEMO(860, InserirDemoDIPJIPI)
