// The Simples of 2025 for the revenue limits and the annual declaration:
// company 3 (federal Simples, ME from March 2025) with its monthly totals,
// over the limit of its ten months under the option; company 2's
// declaration boxes (Simples Nacional), its head office in São Paulo and
// its branch in Porto Alegre, the services of two municipalities.
#include <string>

#include "DateUtils.h"
#include "SysUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

Variant FimMes(int mes) { return Variant::FromDate(rtl::LastDayOfMonth(rtl::EncodeDate(2025, mes, 1))); }

// March to December: sales growing 500,00 a month, services and returns
// flat (operations 1, 2 and 4).
void TotaisSimplesFederal(TnConexaoSQLite& c) {
    for (int mes = 3; mes <= 12; ++mes) {
        const struct {
            int operacao;
            double valor;
        } totais[] = {{1, 25000.0 + 500.0 * (mes - 3)}, {2, 6000.0}, {4, 800.0}};
        for (const auto& t : totais)
            c.Executar("INSERT INTO TOTALSIMPLESFEDERAL (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, CODIGOOPERACAOFIS, "
                       "VALORTOTAL) VALUES (3, 1, :d, :o, :v)",
                       {FimMes(mes), t.operacao, t.valor});
    }
}

// A row of a box of company 2's declaration of 2025.
void Quadro(TnConexaoSQLite& c, const char* tabela, const Variant& competencia, int ordem, const std::string& colunas,
            const rtl::TVariantArray& valores) {
    std::string marcadores;
    for (std::size_t i = 0; i < valores.size(); ++i) marcadores += ", :v" + std::to_string(i);
    rtl::TVariantArray todos{tabela, competencia, ordem};
    todos.insert(todos.end(), valores.begin(), valores.end());
    c.Executar("INSERT INTO DP_FISDPGERARDASN (TABELA, CODIGOEMPRESA, COMPETENCIA, ORDEM, " + colunas +
                   ") VALUES (:t, 2, :c, :o" + marcadores + ")",
               todos);
}

Variant Mes(int mes) { return Variant::FromDate(rtl::EncodeDate(2025, mes, 1)); }

// Company 2's declaration: the SP head office sells goods (annex I, with
// and without tax substitution), the RS branch in Porto Alegre renders
// services (annex III); revenue 4% more a month from January to June, as
// its monthly Super Simples calculation has it.
void DeclaracaoSimplesNacional(TnConexaoSQLite& c) {
    // The partner who answers for the company, unless it has one already.
    c.ExecutarScript(
        "INSERT INTO SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, DESCRCARGO, TIPOINSCR, INSCRFEDERAL, DATAINICIOSOCIO) "
        "SELECT 2, 1, 'Tereza Tico Alves', 'Sócia administradora', 1, '321.654.987-00', '2019-08-01' "
        "WHERE NOT EXISTS (SELECT 1 FROM SOCIO WHERE CODIGOEMPRESA = 2 AND CODIGOSOCIO = 1);"
        "INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, SOCIORESPCNPJ) SELECT 2, 1 "
        "WHERE NOT EXISTS (SELECT 1 FROM CFGEMPRESAORN WHERE CODIGOEMPRESA = 2);");
    const Variant ano = Mes(1);
    Quadro(c, "cdsIdentificacao", ano, 1, "TEXTO1, TEXTO2, DATA1, TEXTO3",
           {"Empório Tico-Tico Ltda ME", "45.678.901/0001-23", Variant::FromDate(rtl::EncodeDate(2019, 8, 1)),
            "01/01/2025 a 31/12/2025"});
    const struct {
        const char* descricao;
        double valor;
    } empresa[] = {{"Lucro contábil", 96480.35}, {"Ganhos de capital", 0}, {"Rendimentos de aplicações financeiras", 1840.22}};
    int ordem = 0;
    for (const auto& e : empresa)
        Quadro(c, "cdsQuadro02", ano, ++ordem, "CODIGOOPERACAO, TEXTO1, VALOR1", {ordem, e.descricao, e.valor});
    Quadro(c, "cdsQuadro0201", ano, 1, "TEXTO2, VALOR1", {"12.345.678/0001-95", 18350.00});
    const struct {
        int socio;
        const char *cpf, *nome, *rendimento;
        double valor;
    } socios[] = {{1, "321.654.987-00", "Tereza Tico Alves", "Pró-labore", 42000.00},
                  {1, "321.654.987-00", "Tereza Tico Alves", "Lucros e dividendos isentos", 24000.00},
                  {2, "654.987.321-00", "Rui Tico Alves", "Lucros e dividendos isentos", 12000.00}};
    ordem = 0;
    for (const auto& s : socios)
        Quadro(c, "cdsQuadro0202", ano, ++ordem, "CODIGO, TEXTO2, TEXTO1, CODIGOOPERACAO, TEXTO3, VALOR1",
               {s.socio, s.cpf, s.nome, ordem, s.rendimento, s.valor});
    Quadro(c, "cdsEstabs", ano, 1, "CODIGOESTAB, SIGLAESTADO, TEXTO2, TEXTO1", {1, "SP", "45.678.901/0001-23", "Matriz"});
    Quadro(c, "cdsEstabs", ano, 2, "CODIGOESTAB, SIGLAESTADO, TEXTO2, TEXTO1",
           {2, "RS", "45.678.901/0002-04", "Filial Porto Alegre"});
    const struct {
        int estab;
        const char* descricao;
        double valor;
    } estabs[] = {{1, "Estoque inicial", 48200.00}, {1, "Estoque final", 51730.40}, {1, "Saldo em caixa/banco no início", 12400.00},
                  {1, "Saldo em caixa/banco no fim", 15872.65}, {1, "Total de entradas", 212640.80},
                  {2, "Saldo em caixa/banco no início", 3100.00}, {2, "Saldo em caixa/banco no fim", 4275.10},
                  {2, "Total de entradas", 9880.00}};
    ordem = 0;
    for (const auto& e : estabs)
        Quadro(c, "cdsQuadro03", ano, ++ordem, "CODIGOESTAB, CODIGOOPERACAO, TEXTO1, VALOR1",
               {e.estab, ordem, e.descricao, e.valor});
    Quadro(c, "cdsQuadro0301", ano, 1, "CODIGOESTAB, SIGLAESTADO, VALOR1", {1, "MG", 23560.00});
    Quadro(c, "cdsQuadro0301", ano, 2, "CODIGOESTAB, SIGLAESTADO, VALOR1", {1, "PR", 17945.30});
    Quadro(c, "cdsQuadro0302", ano, 1, "CODIGOESTAB, SIGLAESTADO, VALOR1", {1, "RJ", 8420.00});
    Quadro(c, "cdsQuadro0303", ano, 1, "CODIGOESTAB, SIGLAESTADO, CODIGOMUNICIPIO, TEXTO1, VALOR1",
           {1, "SP", 3550308, "São Paulo", 1512.00});
    Quadro(c, "cdsQuadro0303", ano, 2, "CODIGOESTAB, SIGLAESTADO, CODIGOMUNICIPIO, TEXTO1, VALOR1",
           {2, "RS", 4314902, "Porto Alegre", 1890.00});
    // The months: the goods of the head office in São Paulo, the services
    // of the branch in Porto Alegre, each under its municipality.
    ordem = 0;
    for (int mes = 1; mes <= 6; ++mes) {
        const double fator = 1 + 0.04 * (mes - 1);
        const double mercadorias = rtl::RoundTo(42000 * fator, 2), st = rtl::RoundTo(8500 * fator, 2),
                     servicos = rtl::RoundTo(12600 * fator, 2);
        const double das = rtl::RoundTo(mercadorias * 7.30 / 100, 2) + rtl::RoundTo(st * 5.89 / 100, 2) +
                           rtl::RoundTo(servicos * 11.20 / 100, 2);
        Quadro(c, "cdsQuadro04", Mes(mes), mes, "VALOR1, VALOR2, VALOR3",
               {mercadorias + st + servicos, rtl::RoundTo(das, 2), rtl::RoundTo(das, 2)});
        const struct {
            const char *uf, *titulo;
            int municipio;
            const char* descricao;
            double valor;
        } linhas[] = {{"SP", "São Paulo/SP", 3550308, nullptr, 0},
                      {"SP", "São Paulo/SP", 3550308, "Revenda de mercadorias - Anexo I", mercadorias},
                      {"SP", "São Paulo/SP", 3550308, "Revenda com substituição tributária - Anexo I", st},
                      {"RS", "Porto Alegre/RS", 4314902, nullptr, 0},
                      {"RS", "Porto Alegre/RS", 4314902, "Prestação de serviços - Anexo III", servicos}};
        for (const auto& l : linhas)
            Quadro(c, "cdsQuadro0401", Mes(mes), ++ordem, "SIGLAESTADO, CODIGOMUNICIPIO, TITULO, TEXTO1, VALOR1",
                   {l.uf, l.municipio, l.titulo, l.descricao ? Variant(l.descricao) : Variant(),
                    l.descricao ? Variant(l.valor) : Variant()});
    }
}

void InserirDemoSimplesDeclaracao(TnConexaoSQLite& c) {
    TotaisSimplesFederal(c);
    DeclaracaoSimplesNacional(c);
}

}  // namespace

NRW_SECAO_DEMO(990, InserirDemoSimplesDeclaracao)
