// The closing map's Super Simples, presumed profit and ISSQN, January to
// March 2025: company 2 (new), a Simples Nacional shop with one SP
// establishment, its monthly calculation and the revenue and payroll of the
// twelve months before; company 4's presumed profit (PIS and COFINS every
// month, IRPJ and CSLL by quarter) with the PIS and COFINS withheld at
// source in February; the ISSQN of company 1's head office with its
// municipal debits and the ISSQN withheld by the takers.
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "DemoMapaPresumido.h"
#include "Nfissfuncoes_u.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kMeses = 3;

Variant Mes(int mes) { return Variant::FromDate(rtl::EncodeDate(2025, mes, 1)); }
Variant FimMes(int mes) { return Variant::FromDate(rtl::LastDayOfMonth(rtl::EncodeDate(2025, mes, 1))); }

void Apurado(TnConexaoSQLite& c, int empresa, int tipo, int mes) {
    c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
               "CODIGOUSUARIO, ATUALIZADO) VALUES (:e, 1, :t, :i, :f, 2, 1)",
               {empresa, tipo, Mes(mes), FimMes(mes)});
}

// A line of the Super Simples calculation: its revenue (the base) grows 4%
// a month; the rate of its annex.
struct TLinhaSimples {
    int ordem;
    const char* seq;
    const char* descricao;
    int tipo;
    double base, aliquota;
};
const TLinhaSimples kSimples[] = {
    {1, "1", "Receita bruta do mês", 2, 0, 0},
    {2, "1.1", "Revenda de mercadorias - Anexo I", 1, 42000, 7.30},
    {3, "1.2", "Revenda com substituição tributária - Anexo I", 3, 8500, 5.89},
    {4, "1.3", "Prestação de serviços - Anexo III", 1, 12600, 11.20},
    {5, "2", "Valor do DAS", 1, 0, 0},
};

}  // namespace

namespace demo {

void SuperSimplesMes(TnConexaoSQLite& c, int mes) {
    Apurado(c, 2, 33, mes);
    const double fator = 1 + 0.04 * (mes - 1);
    double das = 0;
    for (const TLinhaSimples& l : kSimples) {
        const auto valor = [&](const char* sub, const Variant& v) {
            c.Executar("INSERT INTO DP_FISDPGERARSSIMPLESFEDERAL (CODIGOEMPRESA, COMPETENCIA, ORDEM, SEQ, "
                       "DESCRICAO, TIPO, SUBCOLUNA, VALOR) VALUES (2, :m, :o, :s, :d, :t, :sub, :v)",
                       {Mes(mes), l.ordem, l.seq, l.descricao, l.tipo, sub, v});
        };
        if (l.base == 0) {
            valor("Simples", l.ordem == 5 ? Variant(rtl::RoundTo(das, 2)) : Variant());
            continue;
        }
        const double base = rtl::RoundTo(l.base * fator, 2);
        const double simples = rtl::RoundTo(base * l.aliquota / 100, 2);
        das += simples;
        valor("Base", base);
        valor("Simples", simples);
        valor("Aliquota", l.aliquota);
    }
}

void SuperSimplesReceitaFolha(TnConexaoSQLite& c, int i) {
    const rtl::TDateTime m = rtl::IncMonth(rtl::EncodeDate(2024, 1, 1), i);
    c.Executar("INSERT INTO DP_FISDPGERARSSIMPLES_MESES (CODIGOEMPRESA, COMPETENCIA, MES, RECEITA, FOLHA) VALUES "
               "(2, :c, :m, :r, :f)",
               {Variant::FromDate(m), Nfissfuncoes_u::NomeFieldMesAno(m), rtl::RoundTo(58000 + 900.0 * i, 2),
                rtl::RoundTo(9200 + 120.0 * i, 2)});
}

}  // namespace demo

namespace {

void SuperSimples(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Empório Tico-Tico Ltda ME');"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DATAINICIOATIV, TIPOREGIST) VALUES (2, 1, 'Empório Tico-Tico', "
        "'Empório Tico-Tico Ltda ME', 'EMPORIO SP', 2, '45.678.901/0001-23', '113.244.355.466', 'SP', 3550308, "
        "'R', 'Rua Teodoro Sampaio', '1200', 'Pinheiros', '05406-050', '2019-08-01', 1);"
        "INSERT INTO OPCAOSSIMPLESFEDERAL (CODIGOEMPRESA, DATASSIMPLESFEDERAL, APURASSIMPLESFEDERAL, TIPOEMPRESA, "
        "ICMSFIXO, ISSQNFIXO, VALORICMS, VALORISSQN, REGIMEAPURACAO) VALUES (2, '2019-08-01', 1, 2, 2, 2, 0, 0, 1);");
    for (int mes = 1; mes <= kMeses; ++mes) demo::SuperSimplesMes(c, mes);
    // The revenue and payroll of each month from January 2024.
    for (int i = 0; i < 12 + kMeses; ++i) demo::SuperSimplesReceitaFolha(c, i);
}

// A line of a presumed-profit statement: its value in January, 3% more a
// month; the quarter's lines (IRPJ and CSLL) only in March, three months'.
struct TLinhaPresumido {
    int ordem;
    const char* seq;
    const char* descricao;
    double janeiro;
};
struct TImpostoPresumido {
    int tipo;
    bool trimestral;
    TLinhaPresumido linhas[4];
};
const TImpostoPresumido kPresumido[] = {
    {1, false,
     {{1, nullptr, "Receita bruta", 0},
      {2, "01", "Receita de vendas", 385000},
      {3, "02", "PIS/Pasep (0,65%)", 2502.50},
      {4, "03", "PIS/Pasep retido na fonte", 120}}},
    {2, false,
     {{1, nullptr, "Receita bruta", 0},
      {2, "01", "Receita de vendas", 385000},
      {3, "02", "COFINS (3%)", 11550},
      {4, "03", "COFINS retida na fonte", 540}}},
    {3, true,
     {{1, nullptr, "Base de cálculo", 0},
      {2, "01", "Receita de vendas do trimestre", 1189650},
      {3, "02", "Base presumida (8%)", 95172},
      {4, "03", "IRPJ devido (15% e adicional)", 17793}}},
    {4, true,
     {{1, nullptr, "Base de cálculo", 0},
      {2, "01", "Receita de vendas do trimestre", 1189650},
      {3, "02", "Base presumida (12%)", 142758},
      {4, "03", "CSLL devida (9%)", 12848.22}}},
};

void LucroPresumido(TnConexaoSQLite& c) {
    for (int mes = 1; mes <= kMeses; ++mes) {
        Apurado(c, 4, 31, mes);
        for (const TImpostoPresumido& imp : kPresumido) {
            if (imp.trimestral && mes != 3) continue;
            for (const TLinhaPresumido& l : imp.linhas) {
                const double fator = imp.trimestral ? 1 : 1 + 0.03 * (mes - 1);
                c.Executar("INSERT INTO DP_FISDPGERARLUCROPRESUMIDO (CODIGOEMPRESA, TIPOIMPOSTO, COMPETENCIA, ORDEM, "
                           "SEQ, DESCRICAO, TIPO, VALOR) VALUES (4, :t, :m, :o, :s, :d, :b, :v)",
                           {imp.tipo, Mes(mes), l.ordem, l.seq ? Variant(l.seq) : Variant(), l.descricao,
                            l.seq ? 0 : 1, l.seq ? Variant(rtl::RoundTo(l.janeiro * fator, 2)) : Variant()});
            }
        }
    }
    // Withheld at source every month, the statements' amounts: in January
    // and March by a public body, in February also by a company.
    c.ExecutarScript(
        "INSERT INTO DP_FISDPGERARLPDACON_RETIDOS (CODIGOEMPRESA, TIPOIMPOSTO, COMPETENCIA, ORDEM, DATALCTOFIS, "
        "INDNATRET, PRRECRET, TIPODEBITO, VLRETAPU, VLRETDED, VLRETPER, VLRETDCOMP, SLDRET) VALUES "
        "(4, 1, '2025-01-01', 1, '15/01/2025', '01', '01/2025', '', 120.00, 120.00, 0, 0, 0), "
        "(4, 2, '2025-01-01', 1, '15/01/2025', '01', '01/2025', '', 540.00, 540.00, 0, 0, 0), "
        "(4, 1, '2025-03-01', 1, '14/03/2025', '01', '03/2025', '', 127.20, 127.20, 0, 0, 0), "
        "(4, 2, '2025-03-01', 1, '14/03/2025', '01', '03/2025', '', 572.40, 572.40, 0, 0, 0), "
        "(4, 1, '2025-02-01', 1, '12/02/2025', '01', '02/2025', '', 78.00, 78.00, 0, 0, 0), "
        "(4, 1, '2025-02-01', 2, '20/02/2025', '03', '02/2025', '', 45.60, 30.00, 0, 0, 15.60), "
        "(4, 2, '2025-02-01', 1, '12/02/2025', '01', '02/2025', '', 360.00, 360.00, 0, 0, 0), "
        "(4, 2, '2025-02-01', 2, '20/02/2025', '03', '02/2025', '', 196.20, 150.00, 0, 0, 46.20);");
}

// The ISSQN of the head office of company 1: services at 5%, a deduction of
// the tax withheld by the takers; the group titles in bold.
void Issqn(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT OR IGNORE INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO) VALUES "
        "(3001, 1, 'ISSQN - Imposto sobre Serviços'), (3002, 1, 'Taxa de Fiscalização de Funcionamento');"
        "INSERT OR IGNORE INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS) VALUES "
        "(452, 'ISSQN retido pelo tomador', 8);");
    for (int mes = 1; mes <= kMeses; ++mes) {
        Apurado(c, 1, 2, mes);
        const double servicos = rtl::RoundTo(64000 + 2500.0 * (mes - 1), 2);
        const double retido = 450.0 * mes;
        const double devido = rtl::RoundTo(servicos * 0.05, 2);
        const struct {
            int ordem;
            const char* seq;
            const char* descricao;
            double valor;
        } linhas[] = {{1, nullptr, "Serviços prestados", 0},
                      {2, "01", "Receita de serviços", servicos},
                      {3, "02", "Serviços isentos", 0},
                      {4, nullptr, "Apuração", 0},
                      {5, "03", "ISSQN devido (5%)", devido},
                      {6, "04", "ISSQN retido pelos tomadores", retido},
                      {7, "05", "ISSQN a recolher", rtl::RoundTo(devido - retido, 2)}};
        for (const auto& l : linhas)
            c.Executar("INSERT INTO DP_FISDPGERARISSQN (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ORDEM, SEQ, DESCRICAO, "
                       "TIPO, VALOR) VALUES (1, 1, :m, :o, :s, :d, :t, :v)",
                       {Mes(mes), l.ordem, l.seq ? Variant(l.seq) : Variant(), l.descricao, l.seq ? 0 : 1,
                        l.seq ? Variant(l.valor) : Variant()});
        // The month's tax to pay on the 10th of the next, and the yearly fee
        // in January; the one paid with the assessment's own guide is not
        // a debit of its own.
        c.Executar("INSERT INTO DEBITOMUNICIPAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, DATAFINAL, CODIGOIMPOSTO, "
                   "VARIACAOIMPOSTO, DATAVENCIMENTO, VALORDEBITO, FORMADEBITO) VALUES (1, 1, :i, :f, 3001, 1, :v, :d, 2), "
                   "(1, 1, :i, :f, 3001, 1, :v, 15.00, 1)",
                   {Mes(mes), FimMes(mes), Variant::FromDate(rtl::IncDay(rtl::LastDayOfMonth(rtl::EncodeDate(2025, mes, 1)), 10)),
                    rtl::RoundTo(devido - retido, 2)});
        c.Executar("INSERT INTO OUTRAOPERACAOFIS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                   "VALOROUTRAOPERACAOFIS) VALUES (1, 1, 452, :d, 900 + :s, :v)",
                   {Variant::FromDate(rtl::EncodeDate(2025, mes, 20)), mes, retido});
    }
    c.ExecutarScript(
        "INSERT INTO DEBITOMUNICIPAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, DATAFINAL, CODIGOIMPOSTO, "
        "VARIACAOIMPOSTO, DATAVENCIMENTO, VALORDEBITO, FORMADEBITO) VALUES "
        "(1, 1, '2025-01-01', '2025-12-31', 3002, 1, '2025-02-28', 684.30, 2);");
}

void InserirDemoMapaPresumido(TnConexaoSQLite& c) {
    SuperSimples(c);
    LucroPresumido(c);
    Issqn(c);
}

}  // namespace

NRW_SECAO_DEMO(840, InserirDemoMapaPresumido)
