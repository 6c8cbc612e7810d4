// The DEFAM of the exercise 2026 (base year 2025) of the SP head office: the
// services it rendered in 2025 (ISS, beside its goods), its billing and
// payroll counts, the company's chart of accounts with the office's
// postings of 2025 and their closing, the rules of the expense lines over
// it, the street types and the accountant's address and partner's phone the
// worksheet signs with.
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstab = 1;

struct TConta {
    int conta;
    const char* classif;
    const char* descr;
    const char* tipo;
    double mensal;  // expense of January; later months grow from it
};

const TConta kContas[] = {
    {1, "1", "ATIVO", "S", 0},
    {11, "1.1", "ATIVO CIRCULANTE", "S", 0},
    {1101, "1.1.01", "Caixa", "A", 0},
    {1102, "1.1.02", "Bancos conta movimento", "A", 0},
    {3, "3", "DESPESAS", "S", 0},
    {31, "3.1", "DESPESAS OPERACIONAIS", "S", 0},
    {3101, "3.1.01", "Aluguéis", "A", 3200},
    {3102, "3.1.02", "Energia elétrica", "A", 410.35},
    {3103, "3.1.03", "Água e esgoto", "A", 96.2},
    {3104, "3.1.04", "Telefone e internet", "A", 289.9},
    {3105, "3.1.05", "Salários e ordenados", "A", 21850},
    {3106, "3.1.06", "Encargos sociais", "A", 7428.75},
    {3107, "3.1.07", "Pró-labore", "A", 6000},
    {3108, "3.1.08", "Honorários contábeis", "A", 1350},
    {3109, "3.1.09", "Material de consumo", "A", 512.4},
    {3110, "3.1.10", "Manutenção e conservação", "A", 0},
    {3111, "3.1.11", "Impostos e taxas", "A", 238.6},
    {3112, "3.1.12", "Despesas bancárias", "A", 84.5},
    {3113, "3.1.13", "Outras despesas", "A", 155},
    {4, "4", "RECEITAS", "S", 0},
    {4101, "4.1.01", "Receita de serviços", "A", 0},
    {5, "5", "APURAÇÃO DO RESULTADO", "S", 0},
    {5101, "5.1.01", "Resultado do exercício", "A", 0},
};

// The expense lines of the declaration and the rules of the branch's.
const struct {
    int codigo;
    const char* descr;
    const char* regra;  // nullptr: the line has no rule
} kDespesas[] = {
    {1264, "Aluguéis e arrendamentos", "SALDO(3101)"},
    {1265, "Energia elétrica, água e telefone", "SALDO(3102) + SALDO(3103) + SALDO(3104)"},
    {1266, "Salários e ordenados", "SALDO(3105)"},
    {1267, "Encargos sociais", "SALDO(3106)"},
    {1268, "Pró-labore", "SALDO(3107)"},
    {1269, "Honorários profissionais", "SALDO(3108)"},
    {1270, "Material de consumo", "SALDO(3109)"},
    {1271, "Manutenção e conservação", "DEBITO(3110) - CREDITO(3110)"},
    {1272, "Impostos, taxas e contribuições", "SALDO(3111)"},
    {1273, "Despesas financeiras", "SALDO(3112)"},
    {1274, "Fretes e carretos", nullptr},
    {1275, "Propaganda e publicidade", nullptr},
    {1276, "Seguros", nullptr},
    {1277, "Depreciações e amortizações", nullptr},
    {1278, "Outras despesas", "SALDO(3113)"},
    {1279, "Total das despesas", nullptr},
};

void InserirDemoDefam(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO TIPOLOGRAD (CODIGOTIPOLOGRAD, DESCRTIPOLOGRAD) VALUES ('R', 'Rua'), ('AV', 'Avenida'), "
        "('AL', 'Alameda'), ('PC', 'Praça'), ('TV', 'Travessa'), ('ROD', 'Rodovia');"
        "UPDATE CONTADOR SET CODIGOTIPOLOGRAD = 'AV', ENDERECOCONT = 'Paulista', NUMENDERCONT = '1842', "
        "COMPLENDERCONT = 'Conjunto 155' WHERE CODIGOCONT = 1;"
        "UPDATE SOCIO SET DDDFONE = '11', NUMEROFONE = '99123-4567' WHERE CODIGOEMPRESA = 1 AND CODIGOSOCIO = 1;");
    for (const auto& d : kDespesas) {
        c.Executar("INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (:c, :d)", {d.codigo, d.descr});
        if (d.regra)
            c.Executar("INSERT INTO DIMESCREGRA (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, REGRAOPERACAOFIS) "
                       "VALUES (1, :s, :c, :r)",
                       {kEstab, d.codigo, d.regra});
    }

    // The chart, the expenses of each month paid from the bank and, on the
    // last day, the closing that zeroes them (origin 'ZZ').
    int chave = 0;
    auto lancar = [&](rtl::TDateTime data, int debito, int credito, double valor, const char* origem,
                      const std::string& hist) {
        c.Executar("INSERT INTO LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, "
                   "CONTACTBCRED, VALORLCTOCTB, ORIGEMLCTOCTB, COMPLHIST) VALUES (1, :k, :s, :d, :db, :cr, :v, :o, :h)",
                   {++chave, kEstab, Variant::FromDate(data), debito, credito, valor, origem, hist});
    };
    lancar(rtl::EncodeDate(2024, 12, 31), 1102, 5101, 150000, "CT", "Saldo inicial do banco");
    for (const auto& k : kContas) {
        c.Executar("INSERT INTO PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA) "
                   "VALUES (1, :c, :k, :d, :t)",
                   {k.conta, k.classif, k.descr, k.tipo});
        if (k.mensal == 0) continue;
        double ano = 0;
        for (int mes = 1; mes <= 12; ++mes) {
            const double valor = rtl::RoundTo(k.mensal * (1 + 0.015 * (mes - 1)), 2);
            ano += valor;
            lancar(rtl::EncodeDate(2025, mes, 10), k.conta, 1102, valor, "CT",
                   std::string(k.descr) + " de " + rtl::FormatFloat("00", mes) + "/2025");
        }
        lancar(rtl::EncodeDate(2025, 12, 31), 5101, k.conta, rtl::RoundTo(ano, 2), "ZZ",
               std::string("Encerramento: ") + k.descr);
    }
    // Maintenance paid in March, its reimbursement by the insurer in May.
    lancar(rtl::EncodeDate(2025, 3, 18), 3110, 1102, 2740, "CT", "Reparo do telhado");
    lancar(rtl::EncodeDate(2025, 5, 6), 1102, 3110, 1200, "CT", "Reembolso do seguro");
    lancar(rtl::EncodeDate(2025, 12, 31), 5101, 3110, 1540, "ZZ", "Encerramento: Manutenção e conservação");

    // The services: three invoices a month, ISS at 5% (the third at 2%, a
    // service of the reduced rate).
    for (int mes = 1; mes <= 12; ++mes)
        for (int i = 0; i < 3; ++i) {
            const int n = (mes - 1) * 3 + i;
            const long long chaveNF = 24000001LL + n;
            const rtl::TDateTime dia = rtl::EncodeDate(2025, mes, 5 + 9 * i);
            const double valor = rtl::RoundTo(6400 + 385.5 * mes + 1210 * i, 2);
            const double aliq = i == 2 ? 2 : 5;
            c.Executar("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, "
                       "DATAEMISSAO, NUMERONF, NUMERONFFINAL, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, CONTRIBUINTE, "
                       "SIGLAESTADOORIGEM, CODIGOMUNICORIGEM, VALORCONTABIL) "
                       "VALUES (1, :s, :k, :p, :d, :d, :n, :n, 'NFSE', '1', '99', 'P', 1, 'SP', :m, :v)",
                       {kEstab, chaveNF, 1 + i % 2, Variant::FromDate(dia), 3001 + n, i % 2 ? 3509502 : 3550308, valor});
            c.Executar("INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
                       "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO) "
                       "VALUES (1, :s, :k, 5933, 2, :a, :d, :v, :v, :i)",
                       {kEstab, chaveNF, aliq, Variant::FromDate(dia), valor, rtl::RoundTo(valor * aliq / 100, 2)});
        }
    // The billing of each month is its exits, goods and services; the
    // payroll counts grow in the second half.
    c.Executar("INSERT INTO DP_FISDPGERARFATURAMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TOTALFATURADO) "
               "SELECT 1, :s, date(DATALCTOFIS, 'start of month'), round(sum(VALORCONTABIL), 2) FROM LCTOFISSAI "
               "WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = :s AND coalesce(CANCELADA, 0) <> 1 "
               "AND DATALCTOFIS BETWEEN '2025-01-01' AND '2025-12-31' GROUP BY date(DATALCTOFIS, 'start of month')",
               {kEstab});
    for (int mes = 1; mes <= 12; ++mes)
        c.Executar("INSERT INTO DP_FISDPAPURARNUMEROFUNCIONARIO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, FPAQTDFUNATU, "
                   "FPAQTDDIRATU) VALUES (1, :s, :d, :f, 2)",
                   {kEstab, Variant::FromDate(rtl::EncodeDate(2025, mes, 1)), mes <= 6 ? 9 : 11});
}

}  // namespace

NRW_SECAO_DEMO(650, InserirDemoDefam)
