// The employer contribution on revenue of company 1 in 2025, as the host's
// provider gives it: two operations (furniture made by the company, 2.5%,
// with the month's returns and the export of September excluded; software
// developed to order, 4.5%, with an addition in November), one proceeding
// that suspends part of it, the percentages of revenue subject to it and
// the balances to offset; every month assessed (tax type 45) at the head
// office, through the EFD-Reinf.
#include <algorithm>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Computes a year of contribution figures and stores them as report cells, one row per line, month
// and SUBCOLUNA, with TABELA naming the dataset they belong to. Inserir switches on the EFD-Reinf
// flag and runs Mes for each month. Mes sets FMes, works out the amounts and passes them to
// Contribuicao, Valor and Saldo, which all read FMes for the COMPETENCIA column and so must not
// run before it is set. Arred rounds to cents with halves away from zero, so returns round like
// sales.
double Arred(double v) { return static_cast<double>(static_cast<long long>(v * 100 + (v < 0 ? -0.5 : 0.5))) / 100; }

class TDemoContribuicao {
public:
    explicit TDemoContribuicao(TnConexaoSQLite& c) : FC(c) {}

    void Inserir() {
        // The row must already exist: an UPDATE that matches nothing changes nothing and raises no
        // error.
        FC.ExecutarScript("UPDATE CFGCONTPATRONAL SET APURAEFDREINF = 1 WHERE CODIGOEMPRESA = 1;");
        for (int mes = 1; mes <= 12; ++mes) Mes(mes);
    }

private:
    // The zero defaults matter: an empty TValores stands for a line without movement, and sums
    // start from it.
    struct TValores {
        double Receita = 0, Base = 0, Imposto = 0, Outras = 0, Exclusao = 0, Adicao = 0;
        void Somar(const TValores& v) {
            Receita += v.Receita;
            Base += v.Base;
            Imposto += v.Imposto;
            Outras += v.Outras;
            Exclusao += v.Exclusao;
            Adicao += v.Adicao;
        }
    };

    // The order of the steps counts: each tax is rounded on its own before Somar adds it, so the
    // total line equals the sum of the lines above it to the cent.
    void Mes(int mes) {
        const rtl::TDateTime dia1 = rtl::EncodeDate(2025, mes, 1);
        FMes = Variant::FromDate(dia1);
        // The closing is stamped five days after the month's end at 09:30, so January's falls on 5
        // February.
        FC.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                    "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, 1, 45, :i, :f, 2, :h, 1)",
                    {FMes, Variant::FromDate(rtl::LastDayOfMonth(dia1)),
                     Variant::FromDate(rtl::IncDay(rtl::LastDayOfMonth(dia1), 5) + rtl::EncodeTime(9, 30, 0, 0))});
        // Furniture: the sales, the export of September excluded from the
        // base; the returns of June and October deducted.
        TValores vendas;
        vendas.Receita = 180000 + mes * 2500.0;
        vendas.Exclusao = mes == 9 ? 19600 : 0;
        // The exclusion lowers the base but not the revenue: September has 202500 of revenue, a
        // base of 182900 and a tax of 4572.50.
        vendas.Base = vendas.Receita - vendas.Exclusao;
        vendas.Imposto = Arred(vendas.Base * 0.025);
        TValores devolucoes;
        // In the other months the returns stay at zero, yet their line is still written, so every
        // month has the same eight lines.
        if (mes == 6 || mes == 10) {
            devolucoes.Receita = devolucoes.Base = -2400;
            devolucoes.Imposto = Arred(devolucoes.Base * 0.025);
        }
        // June nets to 195000 - 2400 = 192600 of revenue and 4875 - 60 = 4815 of tax.
        TValores moveis = vendas;
        moveis.Somar(devolucoes);
        // Software: the services, with the addition of November.
        TValores servicos;
        servicos.Receita = 42000 + mes * 800.0;
        servicos.Adicao = mes == 11 ? 4800 : 0;
        // The addition raises the base alone: November has 50800 of revenue, a base of 55600 and a
        // tax of 2502.
        servicos.Base = servicos.Receita + servicos.Adicao;
        servicos.Imposto = Arred(servicos.Base * 0.045);
        TValores total = moveis;
        total.Somar(servicos);

        Contribuicao(1, 2, 0, "Fabricação de móveis de madeira - CNAE 3101-2/00", moveis);
        Contribuicao(2, 1, 13020, "Vendas de móveis de fabricação própria", vendas);
        Contribuicao(3, 1, 13020, "Devoluções de vendas de móveis", devolucoes);
        // A line with no text and zero values closes each operation's block; its order number
        // keeps it in place.
        Contribuicao(4, 10, 0, "", {});
        Contribuicao(5, 2, 0, "Desenvolvimento de programas - CNAE 6201-5/01", servicos);
        Contribuicao(6, 1, 13001, "Serviços de desenvolvimento de programas", servicos);
        Contribuicao(7, 10, 0, "", {});
        Contribuicao(8, 3, 0, "Total da contribuição do mês", total);

        // The share of the revenue subject to the contribution, as the
        // month's stored totals give it.
        const double sujeita = 70 + mes * 0.5;
        // Works back from the part to the whole: January's 225300 is 70.5% of 319574.47.
        Valor("cdsPercentuais", 1, "Receita bruta total do mês", "Valor", Arred(total.Receita * 100 / sujeita), 13050);
        Valor("cdsPercentuais", 2, "Percentual da receita não sujeita à contribuição", "Percentual", 100 - sujeita, 13051);
        Valor("cdsPercentuais", 3, "Percentual da receita sujeita à contribuição", "Percentual", sujeita, 13052);

        // The payment of 2024 made twice, offset 450,00 a month until it
        // runs out.
        const double anterior = std::max(0.0, 3000 - 450.0 * (mes - 1));
        const double utilizado = std::min(anterior, 450.0);
        Saldo(1, "Pagamento indevido a compensar", anterior, utilizado);
        Saldo(2, "Contribuição retida a compensar", 0, 0);

        // The suspended amount is a tenth of the tax on sales before returns, 456.25 in January.
        FC.Executar("INSERT INTO DP_FISDPGERARCONTPATRONAL (TABELA, CODIGOEMPRESA, ORDEM, PROCESSOJUDADM, NUMEROPROC, "
                    "CODIGOINDICSUSP, DECISAO, CODIGOATIVIDADE, COMPETENCIA, SUBCOLUNA, VALOR) VALUES ('cdsProcessos', 1, "
                    "1, 'Judicial', '5012345-67.2024.4.03.6100', '01', '03 - Depósito do montante integral', "
                    "'31012000', :m, 'VALORSUSPENSAO', :v)",
                    {FMes, Arred(vendas.Imposto * 0.1)});
    }

    // Turns one line into five rows, zeros included.
    void Contribuicao(int ordem, int tipo, int operacao, const char* descricao, const TValores& v) {
        const std::pair<const char*, double> colunas[] = {
            {"Receita", v.Receita}, {"BASECALCULO", v.Base}, {"ValorImposto", v.Imposto},
            {"ReceitaOutras", v.Outras}, {"Exclusao", v.Exclusao}};
        for (const auto& [sub, valor] : colunas)
            FC.Executar("INSERT INTO DP_FISDPGERARCONTPATRONAL (TABELA, CODIGOEMPRESA, ORDEM, TIPO, DESCRICAO, "
                        "CODIGOOPERACAOFIS, COMPETENCIA, SUBCOLUNA, VALOR) VALUES ('cdsContPatronal', 1, :o, :t, :d, "
                        ":p, :m, :s, :v)",
                        {ordem, tipo, descricao, operacao, FMes, sub, valor});
        if (v.Adicao != 0)
            FC.Executar("INSERT INTO DP_FISDPGERARCONTPATRONAL (TABELA, CODIGOEMPRESA, ORDEM, TIPO, DESCRICAO, "
                        "CODIGOOPERACAOFIS, COMPETENCIA, SUBCOLUNA, VALOR) VALUES ('cdsContPatronal', 1, :o, :t, :d, "
                        ":p, :m, 'Adicao', :v)",
                        {ordem, tipo, descricao, operacao, FMes, v.Adicao});
    }

    // Here the operation goes into CODIGOOPERACAO, not the CODIGOOPERACAOFIS that Contribuicao
    // fills.
    void Valor(const char* tabela, int ordem, const char* descricao, const char* sub, double valor, int operacao) {
        FC.Executar("INSERT INTO DP_FISDPGERARCONTPATRONAL (TABELA, CODIGOEMPRESA, ORDEM, DESCRICAO, CODIGOOPERACAO, "
                    "COMPETENCIA, SUBCOLUNA, VALOR) VALUES (:t, 1, :o, :d, :c, :m, :s, :v)",
                    {tabela, ordem, descricao, operacao, FMes, sub, valor});
    }

    // The closing balance is derived here, so it cannot drift from the other two: 3000 - 450 =
    // 2550, which is February's opening.
    void Saldo(int ordem, const char* descricao, double anterior, double utilizado) {
        const std::pair<const char*, double> colunas[] = {
            {"SaldoAnterior", anterior}, {"SaldoUtilizado", utilizado}, {"SaldoAtual", anterior - utilizado}};
        for (const auto& [sub, valor] : colunas)
            FC.Executar("INSERT INTO DP_FISDPGERARCONTPATRONAL (TABELA, CODIGOEMPRESA, ORDEM, DESCRICAO, COMPETENCIA, "
                        "SUBCOLUNA, VALOR) VALUES ('cdsSaldos', 1, :o, :d, :m, :s, :v)",
                        {ordem, descricao, FMes, sub, valor});
    }

    // Held by reference, so the connection must outlive the object; the temporary below lasts only
    // for its one call.
    TnConexaoSQLite& FC;
    Variant FMes;
};

void InserirDemoContribuicaoPatronal(TnConexaoSQLite& c) { TDemoContribuicao(c).Inserir(); }

}  // namespace

NRW_SECAO_DEMO(810, InserirDemoContribuicaoPatronal)
