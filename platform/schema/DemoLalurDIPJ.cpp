// The LALUR/DIPJ fichas of company 1 from January to June 2025, under the
// quarterly regime of its LALUR option: the IRPJ and CSLL fichas of the two
// quarters at their closing months (ficha 11 and 16, the monthly estimates,
// have no lines under this regime), the LALUR periods assessed at the head
// office, and the IPI fichas 21 and 22 of every month for the head office
// (MATRIZ SP) and the Mooca factory (FABRICA SP, establishment 30).
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

namespace {

using rtl::Variant;

// A line of a ficha with the values of the two quarters: VALORTOTAL1 and
// VALORTOTAL2 (or the plain column with one value); a missing value is NULL.
struct TLinha {
    const char* seq;  // nullptr: a line without a code
    const char* texto;
    std::vector<Variant> primeiro, segundo;
};

struct TFicha {
    const char* tabela;
    bool doisValores;
    std::vector<TLinha> linhas;
};

const Variant N;  // NULL

const TFicha kFichas[] = {
    {"cdsFicha04A",
     true,
     {{"01", "Estoques no início do período", {410000.00, N}, {433500.00, N}},
      {"02", "Compras de mercadorias para revenda", {725800.00, N}, {598200.00, N}},
      {"03", "Perdas de estoque não comprovadas", {1350.00, 1350.00}, {N, N}},
      {"04", "(-) Estoques no final do período", {433500.00, N}, {420300.00, N}},
      {"05", "CUSTO DAS MERCADORIAS VENDIDAS", {703650.00, 1350.00}, {611400.00, N}}}},
    {"cdsFicha05A",
     true,
     {{"01", "Remuneração de dirigentes", {48000.00, N}, {48000.00, N}},
      {"02", "Ordenados, salários e encargos", {132400.00, N}, {141900.00, N}},
      {"03", "Aluguéis", {27000.00, N}, {27000.00, N}},
      {"04", "Brindes e doações não dedutíveis", {2850.00, 2850.00}, {2100.00, 2100.00}},
      {"05", "Provisões não dedutíveis", {8000.00, 8000.00}, {N, N}},
      {"06", "Outras despesas operacionais", {23500.00, N}, {25400.00, N}},
      {"07", "TOTAL DAS DESPESAS OPERACIONAIS", {241750.00, 10850.00}, {244400.00, 2100.00}}}},
    {"cdsFicha06A",
     true,
     {{"01", "Receita bruta de vendas", {1250000.00, 95000.00}, {980000.00, 41000.00}},
      {"02", "(-) Deduções da receita bruta", {187500.00, 4750.00}, {147000.00, 2050.00}},
      {"03", "RECEITA LÍQUIDA", {1062500.00, 90250.00}, {833000.00, 38950.00}},
      {"04", "(-) Custo das mercadorias e produtos vendidos", {702300.00, 61450.00}, {611400.00, 24350.00}},
      {"05", "LUCRO BRUTO", {360200.00, 28800.00}, {221600.00, 14600.00}},
      {"06", "(-) Despesas operacionais", {241750.00, 20600.00}, {244400.00, 11500.00}},
      {"07", "LUCRO LÍQUIDO ANTES DO IRPJ", {118450.00, 8200.00}, {-22800.00, 3100.00}}}},
    {"cdsFicha09A",
     true,
     {{"01", "Lucro líquido antes do IRPJ", {118450.00, 8200.00}, {-22800.00, 3100.00}},
      {"02", "Adições", {13550.00, 600.00}, {2100.00, N}},
      {"03", "(-) Exclusões", {12500.00, 2000.00}, {4300.00, N}},
      {"04", "Lucro real antes da compensação de prejuízos", {119500.00, 6800.00}, {-25000.00, 3100.00}},
      {"05", "(-) Compensação de prejuízos fiscais", {30000.00, N}, {N, N}},
      {nullptr, "LUCRO REAL", {89500.00, 6800.00}, {-25000.00, 3100.00}}}},
    {"cdsFicha12A",
     false,
     {{"01", "Imposto sobre o lucro real à alíquota de 15%", {14445.00}, {0.00}},
      {"02", "Adicional de 10%", {3630.00}, {N}},
      {"03", "(-) Deduções de incentivos fiscais", {N}, {N}},
      {"04", "IMPOSTO DE RENDA A PAGAR", {18075.00}, {0.00}}}},
    {"cdsFicha17",
     true,
     {{"01", "Lucro líquido antes da CSLL", {118450.00, 8200.00}, {-22800.00, 3100.00}},
      {"02", "Adições", {9350.00, N}, {N, N}},
      {"03", "(-) Exclusões", {12500.00, N}, {4300.00, N}},
      {"04", "(-) Compensação de bases de cálculo negativas", {20000.00, N}, {N, N}},
      {nullptr, "BASE DE CÁLCULO DA CSLL", {95300.00, 8200.00}, {-27100.00, 3100.00}},
      {"05", "CSLL à alíquota de 9%", {8577.00, 738.00}, {N, 279.00}}}},
};

// An establishment's IPI fichas: the base of each line of a month, spread
// over the three sub-columns.
struct TLinhaIPI {
    int ficha;
    const char* seq;
    const char* texto;
    double comCredito, semCredito, aliquota;  // the IPI: comCredito * aliquota
};

const TLinhaIPI kLinhasIPI[] = {
    {21, "01", "Entradas do mercado interno", 84200.00, 6300.00, 0.10},
    {21, "02", "Entradas do exterior", 12500.00, 0, 0.15},
    {21, "03", "Devoluções de vendas", 3100.00, 450.00, 0.10},
    {22, "01", "Saídas para o mercado interno", 118600.00, 9400.00, 0.10},
    {22, "02", "Saídas para o exterior", 0, 15800.00, 0},
    {22, "03", "Saídas em transferência", 7200.00, 0, 0.10},
};

double Arredondar(double v) { return static_cast<double>(static_cast<long long>(v * 100 + 0.5)) / 100; }

void InserirDemoLalurDIPJ(TnConexaoSQLite& c) {
    // The LALUR quarters assessed at the head office.
    for (int tri = 0; tri < 2; ++tri) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, 3 * tri + 1, 1);
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, 1, 34, :i, :f, 2, :h, 1)",
                   {Variant::FromDate(ini), Variant::FromDate(rtl::LastDayOfMonth(rtl::IncMonth(ini, 2))),
                    Variant::FromDate(rtl::IncDay(rtl::LastDayOfMonth(rtl::IncMonth(ini, 2)), 10) +
                                      rtl::EncodeTime(9, 30, 0, 0))});
    }
    for (const TFicha& f : kFichas) {
        int ordem = 0;
        for (const TLinha& l : f.linhas) {
            ++ordem;
            for (int tri = 0; tri < 2; ++tri) {
                const std::vector<Variant>& valores = tri == 0 ? l.primeiro : l.segundo;
                for (std::size_t i = 0; i < valores.size(); ++i)
                    c.Executar("INSERT INTO DP_FISDPGERARLADIPJ (CODIGOEMPRESA, TABELA, ORDEM, DISCRIMINACAO, "
                               "SEQUENCIA, COMPETENCIA, SUBCOLUNA, VALOR) VALUES (1, :t, :o, :d, :s, :c, :sub, :v)",
                               {f.tabela, ordem, l.texto, l.seq ? Variant(l.seq) : Variant(),
                                Variant::FromDate(rtl::EncodeDate(2025, 3 * tri + 3, 1)),
                                f.doisValores ? "VALORTOTAL" + std::to_string(i + 1) : std::string(), valores[i]});
            }
        }
    }
    // The IPI fichas of each month, kept under the provider's kind 4; the
    // factory moves about three times the head office's bases.
    for (int estab : {1, 30}) {
        const double escala = estab == 1 ? 1.0 : 3.2;
        int ordem = 0;
        for (const TLinhaIPI& l : kLinhasIPI) {
            ++ordem;
            for (int mes = 1; mes <= 6; ++mes) {
                const double fator = escala * (1 + 0.04 * (mes - 1));
                const double valores[3] = {Arredondar(l.comCredito * fator), Arredondar(l.semCredito * fator),
                                           Arredondar(l.comCredito * fator * l.aliquota)};
                for (int i = 0; i < 3; ++i)
                    c.Executar("INSERT INTO DP_FISDPGERARLADIPJ_IPI (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, FICHA, "
                               "ORDEM, DISCRIMINACAO, SEQUENCIA, COMPETENCIA, SUBCOLUNA, VALOR) VALUES (1, :e, 4, :f, "
                               ":o, :d, :s, :c, :sub, :v)",
                               {estab, l.ficha, ordem, l.texto, l.seq, Variant::FromDate(rtl::EncodeDate(2025, mes, 1)),
                                "VALORTOTAL" + std::to_string(i + 1), valores[i]});
            }
        }
    }
}

}  // namespace

NRW_SECAO_DEMO(800, InserirDemoLalurDIPJ)
