// The DIME of March 2025 of the SC branch (Joinville) beyond its quadro 11:
// the initial information, the fiscal values by CFOP and their summary from
// the branch's March postings, the assessment from its March summary and the
// totals of the special regimes, the payments, the funds, the credits, the
// entries and revenue by municipality, the entries and exits by state, and
// the inventory, balance sheet and income statement quadros of 2025 and 2024.
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstab = 3;
// Serves both as the date of the block rows and as the period of the totals read back. The posting
// queries spell out their March range themselves, so another month means changing those too.
const char* const kMarco = "2025-03-01";

// Takes the dataset as a string, since Balanco puts its names together at run time.
void Linha(TnConexaoSQLite& c, const std::string& dataset, int linha, Schema::TCamposDemo campos) {
    Schema::LinhaBloco(c, "DP_FISDPGERARDIME_BLOCO", kEstab, kMarco, dataset, linha, campos);
}

// A quadro of description and value, its items numbered 010, 020 ...
void Lista(TnConexaoSQLite& c, const std::string& dataset, const std::vector<std::pair<std::string, double>>& linhas) {
    int n = 0;
    for (const auto& [descr, valor] : linhas) {
        // Counted in its own statement because both the line number and Seq read n, and C++ does
        // not fix the order in which the arguments of a call are evaluated.
        ++n;
        // The first item gets "010" and the twelfth "120". Amounts are rounded to cents here, so
        // callers may pass raw sums and products. Zero amounts keep their row; dropping them would
        // shift the numbers of the items after them.
        Linha(c, dataset, n, {{"Seq", rtl::FormatFloat("000", n * 10)}, {"Descr", descr}, {"Valor", rtl::RoundTo(valor, 2)}});
    }
}

// Returns the first column of the first row. The queries passed here are SUMs without GROUP BY
// inside a COALESCE, so they give one row holding a number even when nothing matches; a new query
// should keep to that.
double Consultar(TnConexaoSQLite& c, const std::string& sql, const rtl::TVariantArray& valores = {}) {
    auto ds = std::make_unique<TnClientDataSet>();
    c.Consultar(sql, valores, *ds);
    return ds->Fields(0)->AsFloat();
}

// A total of the branch's March summary, or of a special regime's statement.
double TotalResumo(TnConexaoSQLite& c, const char* tabela, int codigo) {
    // A table name cannot be a bound parameter, so it is joined into the text and must come from a
    // constant in the code. A code with no rows counts as 0.
    return Consultar(c,
                     std::string("SELECT COALESCE(SUM(VALORTOTAL), 0) FROM ") + tabela +
                         " WHERE CLASSE = 'SC' AND CODIGOEMPRESA = 1 AND CODIGOESTAB = :s AND DATAPERIODO = :p AND "
                         "CODIGOOPERACAOFIS = :c",
                     {kEstab, kMarco, codigo});
}

// The fields start at zero, so a month without postings still gives a full assessment of zeros.
struct TMovimento {
    double Contabil = 0, Base = 0, Imposto = 0, Isentas = 0, Outras = 0;
};

// The March ICMS rows of one side by CFOP, as quadro 1 or 2; their sums.
TMovimento QuadroCfop(TnConexaoSQLite& c, const char* lancamentos, const char* dataset) {
    auto ds = std::make_unique<TnClientDataSet>();
    Schema::MovimentoPorCfop(c, lancamentos, kEstab, Variant::FromDate(rtl::EncodeDate(2025, 3, 1)),
                             Variant::FromDate(rtl::EncodeDate(2025, 3, 31)), *ds);
    // The totals are added up from the same values that are written as rows, so quadro 3 agrees
    // with the lines of quadros 1 and 2.
    TMovimento t;
    int n = 0;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        // Reads the record the dataset stands on, so its calls belong before Next.
        const auto v = [&ds](const char* f) { return ds->FieldByName(f)->AsFloat(); };
        Linha(c, dataset, ++n,
              {{"CodigoCFOP", ds->FieldByName("CODIGOCFOP")->AsInteger()}, {"VlrContabil", v("C")},
               {"OperacaoImposto.BaseCalculo", v("B")}, {"OperacaoImposto.ValorImposto", v("I")},
               {"OperacaoSemImposto.Isentas", v("S")}, {"OperacaoSemImposto.Outras", v("O")}});
        t.Contabil += v("C");
        t.Base += v("B");
        t.Imposto += v("I");
        t.Isentas += v("S");
        t.Outras += v("O");
    }
    return t;
}

void QuadroZero(TnConexaoSQLite& c) {
    const std::tuple<const char*, const char*, const char*, const char*> linhas[] = {
        {"010", "Inscrição estadual", "255.123.456", "255123456"},
        {"020", "Período de referência", "03/2025", "032025"},
        {"030", "Tipo de declaração", "1 - Normal", "1"},
        {"040", "Regime de apuração", "Simples", "1"},
        {"050", "Porte da empresa", "Demais", "1"},
        {"060", "Apuração consolidada", "Não", "0"},
        {"070", "Apuração centralizada", "Não", "0"},
        {"080", "Transferência de créditos", "Sim", "1"},
        {"090", "Tem créditos presumidos", "Sim", "1"},
        {"100", "Tem créditos por incentivos fiscais", "Sim", "1"},
        {"110", "Movimento no período", "Sim", "1"},
        {"120", "Substituto tributário", "Sim", "1"},
        {"130", "Escrita contábil", "Sim", "1"},
        {"140", "Contabilista responsável", "Maria Contadora - CRC SC-045678/O", "1"}};
    // The provider's order is not the items': the report sorts them.
    int n = 0;
    for (int i : {4, 5, 6, 7, 0, 1, 2, 3, 12, 13, 8, 9, 10, 11}) {
        const auto& [seq, descr, texto, valor] = linhas[i];
        Linha(c, "cdsQuadro0", ++n, {{"Seq", seq}, {"Descr", descr}, {"ValorTexto", texto}, {"Valor", valor}});
    }
}

// Takes the sums of the entries and of the exits, so both QuadroCfop calls come first. It writes
// quadros 3 to 9 and then 12, carrying the same totals from one to the next.
void Apuracao(TnConexaoSQLite& c, const TMovimento& ent, const TMovimento& sai) {
    Lista(c, "cdsQuadro3",
          {{"Valor contábil das entradas", ent.Contabil}, {"Base de cálculo das entradas", ent.Base},
           {"Imposto creditado", ent.Imposto}, {"Entradas isentas ou não tributadas", ent.Isentas},
           {"Outras entradas", ent.Outras}, {"Valor contábil das saídas", sai.Contabil},
           {"Base de cálculo das saídas", sai.Base}, {"Imposto debitado", sai.Imposto},
           {"Saídas isentas ou não tributadas", sai.Isentas}, {"Outras saídas", sai.Outras}});
    // Reversed credits count on the debit side, and the presumed credit on the credit side.
    const double estorno = TotalResumo(c, "DP_FISDPLISTARTOTALICMS", 1751);
    const double presumido = TotalResumo(c, "DP_FISDPLISTARTOTALICMS", 1755);
    // The zero lines of quadros 4 and 5 are literals that these sums leave out. If one of them
    // gets an amount, add it here too, or the total will not match its lines.
    const double debitos = sai.Imposto + estorno, creditos = ent.Imposto + presumido;
    Lista(c, "cdsQuadro4",
          {{"Débito pelas saídas", sai.Imposto}, {"Débito por diferencial de alíquota", 0},
           {"Estorno de créditos", estorno}, {"Outros débitos", 0}, {"Total dos débitos", debitos}});
    Lista(c, "cdsQuadro5",
          {{"Saldo credor do mês anterior", 0}, {"Crédito pelas entradas", ent.Imposto},
           {"Crédito presumido", presumido}, {"Estorno de débitos", 0}, {"Total dos créditos", creditos}});
    // Turns pairs of description and code into the rows Lista takes, reading the special regimes'
    // table rather than the monthly summary used above. A code without rows still gives its line,
    // with 0.
    const auto regime = [&c](std::initializer_list<std::pair<const char*, int>> itens) {
        std::vector<std::pair<std::string, double>> l;
        for (const auto& [descr, codigo] : itens) l.emplace_back(descr, TotalResumo(c, "DP_FISDPLISTARTOTALICMS_TOTAL", codigo));
        return l;
    };
    Lista(c, "cdsQuadro6",
          regime({{"Receita bruta do mês", 600}, {"Receita bruta acumulada no ano", 601}, {"ICMS devido no Simples", 602}}));
    Lista(c, "cdsQuadro7",
          regime({{"Receita bruta do mês", 610}, {"Base de cálculo reduzida", 611}, {"ICMS devido", 612}}));
    Lista(c, "cdsQuadro8",
          regime({{"Valor estimado das operações do mês", 620}, {"ICMS estimado do mês", 621},
                  {"Ajuste da estimativa fiscal", 622}}));
    // One signed balance feeds both sides of quadro 9. Debits of 1050 and credits of 730 give 320
    // owed and nothing to carry; debits of 650 and credits of 730 give 80 to carry and nothing
    // owed.
    const double saldo = debitos - creditos;
    Lista(c, "cdsQuadro9",
          {{"Total dos débitos", debitos}, {"Total dos créditos", creditos},
           {"Saldo devedor", saldo > 0 ? saldo : 0}, {"Saldo credor a transportar", saldo < 0 ? -saldo : 0},
           {"Imposto a recolher", saldo > 0 ? saldo : 0}});

    // The payments: the month's ICMS, its substitution (quadro 11's balance),
    // the specific debit and an instalment of an agreement.
    const double st = Consultar(c,
                                "SELECT COALESCE(SUM(VALOR), 0) FROM DP_FISDPGERARDIME_QUADRO11 WHERE CODIGOEMPRESA = 1 "
                                "AND CODIGOESTAB = :s AND DATAPERIODO = :p AND SEQ = '3'",
                                {kEstab, kMarco});
    // The first payment repeats the tax due of quadro 9, zero when the month closes in credit. The
    // specific debit of 412.3 is the total of quadro 10 in Creditos, so the two change together.
    const std::tuple<const char*, const char*, const char*, const char*, double, const char*> pagamentos[] = {
        {"Apuração do mês", "1473", "10001", "2025-04-10", saldo > 0 ? saldo : 0, ""},
        {"Substituição tributária", "1570", "10012", "2025-04-10", st, ""},
        {"Débito específico", "1635", "10057", "2025-04-10", 412.3, ""},
        {"Parcelamento", "1244", "10025", "2025-03-31", 350.0, "PARC-2024/00321"}};
    int n = 0;
    // The agreement text is tested by its first character, so it must not be a null pointer. Where
    // it is empty, the field gets an empty Variant instead of a text.
    for (const auto& [origem, receita, classe, vencimento, valor, acordo] : pagamentos)
        Linha(c, "cdsQuadro12", ++n,
              {{"Origem", origem}, {"CodigoReceita", receita}, {"ClasseVencimento", classe},
               {"DataVencimento", vencimento}, {"Valor", rtl::RoundTo(valor, 2)},
               {"NumeroAcordo", *acordo ? Variant(acordo) : Variant()}});
}

// The funds: a row a fund, each column a line of the quadro.
void Fundos(TnConexaoSQLite& c) {
    // The rows below fill this by position, so a new or moved field means changing each of them.
    struct Fundo {
        const char* seq;
        const char* fundo;
        const char* beneficio;
        const char* ttd;
        double base, beneficioValor, devido, recolhido, anterior;
        const char* receita;
        const char* obs;
    };
    // The amounts follow from each other: 8% of 18400 is the benefit of 1472, of which the first
    // fund takes 2%, 29.44, and the second 2.5%, 36.8. For the third, 3% of 9200 is 276, and 2% of
    // that is 5.52.
    const Fundo fundos[] = {
        {"1", "FUMDES", "SC850001", "TTD 2024/000123", 18400.0, 1472.0, 29.44, 29.44, 0, "3646", ""},
        {"2", "Fundo Social", "SC850001", "TTD 2024/000123", 18400.0, 1472.0, 36.8, 30.0, 6.8, "3654",
         "Saldo credor do período anterior deduzido"},
        {"3", "FUNDEC", "SC810014", "Concessão 2023/0451", 9200.0, 276.0, 5.52, 5.52, 0, "3662", ""}};
    int n = 0;
    for (const auto& f : fundos) {
        // What is due less the earlier credit and the payment: for the second fund 36.8 - 6.8 -
        // 30.0 = 0. The rounding below clears any floating-point remainder, and a negative result
        // is shown as 0.
        const double saldo = f.devido - f.anterior - f.recolhido;
        Linha(c, "cdsQuadro15", ++n,
              {{"Sequencia", f.seq}, {"Fundo", f.fundo}, {"CodigoBeneficio", f.beneficio}, {"NumeroConcessao", f.ttd},
               {"BaseBeneficio", f.base}, {"ValorBeneficio", f.beneficioValor}, {"PeriodoReferencia", "03/2025"},
               {"ValorDevido", f.devido}, {"CodigoReceita", f.receita}, {"ValorRecolhido", f.recolhido},
               {"SaldoCredorAnterior", f.anterior}, {"Deducoes", 0.0},
               {"SaldoRecolher", rtl::RoundTo(saldo > 0 ? saldo : 0, 2)}, {"SaldoCredorTransportar", 0.0},
               {"Observacao", *f.obs ? Variant(f.obs) : Variant()}});
    }
    // Repeats the figures of the table above by hand: 71.76 due, less 6.8 of credit and 64.96
    // paid, leaves 0. A change to a fund has to be made here as well.
    Lista(c, "cdsQuadro16",
          {{"Valores devidos aos fundos no mês", 29.44 + 36.8 + 5.52}, {"Saldo credor do período anterior", 6.8},
           {"Valores recolhidos", 29.44 + 30.0 + 5.52}, {"Saldo a recolher", 0}, {"Saldo credor a transportar", 0}});
}

void Creditos(TnConexaoSQLite& c) {
    Lista(c, "cdsQuadro10",
          {{"ICMS antecipado nas entradas de outros estados", 412.3}, {"Débito específico não compensável", 0},
           {"Total dos débitos específicos", 412.3}});
    // The total is typed in, not computed: 84.2 + 126.0 = 210.2.
    Lista(c, "cdsQuadro13",
          {{"Diferença de alíquota - material de uso e consumo", 84.2},
           {"Diferença de alíquota - ativo imobilizado", 126.0}, {"Total da diferença de alíquota", 210.2}});
    // Both amounts come from the base: 3% of 5014 is 150.42 and 4% is 200.56.
    Lista(c, "cdsQuadro14",
          {{"Base de cálculo das saídas com crédito presumido", 5014.0}, {"Crédito presumido apropriado", 150.42},
           {"Imposto devido pela apropriação do crédito presumido", 200.56}});
    // A reversal of accumulated credits is negative, as the declaration shows it.
    Lista(c, "cdsQuadro41",
          {{"Saldo de créditos acumulados do período anterior", 12500.0},
           {"Créditos acumulados gerados no período", 840.0}, {"Estorno de créditos acumulados", -150.0},
           {"Créditos acumulados transferidos", 500.0}, {"Saldo de créditos acumulados", 12690.0}});
    // The same 500 that quadro 41 shows as transferred. The balance there depends on it: 12500 +
    // 840 - 150 - 500 = 12690.
    Lista(c, "cdsQuadro42", {{"Transferência a fornecedor - autorização 2025/0012", 500.0}});
    Lista(c, "cdsQuadro43", {{"Crédito recebido de Indústria Catarinense Ltda", 300.0}});
    // Reads the same total as the presumed credit in Apuracao, so this line and the one in quadro
    // 5 stay equal when the summary changes.
    Lista(c, "cdsQuadro44",
          {{"Crédito presumido de aquisição de embalagens de fornecedor catarinense",
            TotalResumo(c, "DP_FISDPLISTARTOTALICMS", 1755)}});
    Lista(c, "cdsQuadro45", {{"PRODEC - crédito do mês", 220.0}, {"Pró-Emprego - crédito do mês", 0}});
    int n = 0;
    // Has its own loop because these rows carry an Origem, which Lista does not write; the
    // numbering by tens is the same.
    for (const auto& [descr, valor, origem] :
         {std::tuple{"TTD 2024/000123 - crédito presumido na importação", 180.0, "Tratamento tributário diferenciado"},
          std::tuple{"Regime especial 1234/2023 - crédito de energia elétrica", 95.5, "Autorização especial"}}) {
        ++n;
        Linha(c, "cdsQuadro46", n,
              {{"Seq", rtl::FormatFloat("000", n * 10)}, {"Descr", descr}, {"Valor", valor}, {"Origem", origem}});
    }
    Lista(c, "cdsQuadro51", {{"Crédito de incentivo à cultura", 75.0}});
}

// Entries and revenue by municipality (not in code order: the report sorts
// them), entries and exits by state.
void PorLocal(TnConexaoSQLite& c) {
    const auto municipios = [&c](const char* dataset, std::initializer_list<std::tuple<int, const char*, double>> l) {
        int n = 0;
        for (const auto& [codigo, nome, valor] : l)
            Linha(c, dataset, ++n, {{"CodigoMunic", codigo}, {"NomeMunic", nome}, {"Valor", valor}});
    };
    municipios("cdsQuadro47", {{4209102, "Joinville", 2450.0}, {4202404, "Blumenau", 720.0},
                               {4205407, "Florianópolis", 1180.0}});
    municipios("cdsQuadro48", {{4209102, "Joinville", 5320.0}, {4204202, "Chapecó", 860.0}});
    // The interstate entries and exits split by state.
    const auto cfop = [&c](const char* lado, int codigo) {
        // The side completes the table name, ENT or SAI, giving the same posting tables that
        // QuadroCfop is called with.
        return Consultar(c,
                         std::string("SELECT COALESCE(ROUND(SUM(VALORCONTABILIMPOSTO), 2), 0) FROM LCTOFIS") + lado +
                             "CFOP WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = :s AND TIPOIMPOSTO = 1 AND CODIGOCFOP = :c "
                             "AND DATALCTOFIS BETWEEN '2025-03-01' AND '2025-03-31'",
                         {kEstab, codigo});
    };
    // Only these two codes are read, so postings under other interstate CFOPs do not enter the
    // split.
    const double entradas = cfop("ENT", 2102), saidas = cfop("SAI", 6102);
    // PR takes 60%, rounded to cents, and SP gets the rest by subtraction, so the two add up to
    // the entries: 1000 splits into 600 and 400.
    const double pr = rtl::RoundTo(entradas * 0.6, 2);
    int n = 0;
    for (const auto& [uf, valor, retido] : {std::tuple{"PR", pr, 45.8}, std::tuple{"SP", entradas - pr, 0.0}})
        Linha(c, "cdsQuadro49", ++n,
              {{"SiglaEstado", uf}, {"VlrContabil", valor}, {"BaseCalculo", valor}, {"Outras", 0.0},
               {"ICMSRetido.PetroleoEnergia", 0.0}, {"ICMSRetido.Outros", retido}});
    // RS takes 65%, and PR the rest, of which 420 is to non-contributors. Exits of 2000 give RS
    // 1300 and PR 280 + 420. The exits must reach 1200, or the contributor part of PR turns
    // negative.
    const double rs = rtl::RoundTo(saidas * 0.65, 2), naoContrib = 420.0;
    n = 0;
    for (const auto& [uf, contrib, nao, retido] :
         {std::tuple{"RS", rs, 0.0, 38.5}, std::tuple{"PR", saidas - rs - naoContrib, naoContrib, 0.0}})
        Linha(c, "cdsQuadro50", ++n,
              {{"SiglaEstado", uf}, {"VlrContabil.VlrContabilNaoContrib", nao}, {"VlrContabil.VlrContabilContrib", contrib},
               {"BaseCalculo.BaseCalculoNaoContrib", nao}, {"BaseCalculo.BaseCalculoContrib", contrib},
               {"Outras", 0.0}, {"ICMSRetidoSubst", retido}});
}

// The inventory, balance sheet and income statement quadros of a year.
void Balanco(TnConexaoSQLite& c, int primeiro, double f) {
    // Numbers five consecutive quadros from the first: 80 gives cdsQuadro80 to cdsQuadro84, and 90
    // the same for the other year.
    const auto q = [primeiro](int i) { return "cdsQuadro" + std::to_string(primeiro + i); };
    Lista(c, q(0),
          {{"Estoque inicial de mercadorias", 185400.0 * f}, {"Estoque final de mercadorias", 192300.0 * f},
           {"Receita bruta de vendas e serviços", 684200.0 * f}});
    // Assets and liabilities must close on the same total: 48200 + 96350 + 192300 + 134800 here
    // and 118400 + 42750 + 310500 in the next quadro both make 471650. The totals are typed in, so
    // a changed item needs its total changed in both.
    Lista(c, q(1),
          {{"Disponível", 48200.0 * f}, {"Clientes", 96350.0 * f}, {"Estoques", 192300.0 * f},
           {"Imobilizado", 134800.0 * f}, {"Total do ativo", 471650.0 * f}});
    Lista(c, q(2),
          {{"Fornecedores", 118400.0 * f}, {"Obrigações fiscais e trabalhistas", 42750.0 * f},
           {"Patrimônio líquido", 310500.0 * f}, {"Total do passivo", 471650.0 * f}});
    // Deductions are negative but the cost and the expenses are positive and still subtracted:
    // 684200 - 82100 - 398600 = 203500, less 151300 leaves 52200.
    Lista(c, q(3),
          {{"Receita bruta", 684200.0 * f}, {"Deduções da receita", -82100.0 * f},
           {"Custo das mercadorias vendidas", 398600.0 * f}, {"Lucro bruto", 203500.0 * f},
           {"Despesas operacionais", 151300.0 * f}, {"Resultado do exercício", 52200.0 * f}});
    // These four add up to the 151300 of operating expenses in the quadro before. One factor
    // scales all lines, so the sums hold for both years; since Lista rounds line by line, a factor
    // with many decimals could part them by a cent.
    Lista(c, q(4),
          {{"Salários e encargos", 96400.0 * f}, {"Aluguéis", 32400.0 * f}, {"Energia elétrica", 8700.0 * f},
           {"Outras despesas", 13800.0 * f}});
}

// Apuracao needs the sums from both QuadroCfop calls; the other steps share no values and write
// different quadros. The postings, the March totals and the quadro 11 rows must already be in the
// database, as missing ones are read as zero.
void InserirDemoDeclaracaoSC(TnConexaoSQLite& c) {
    QuadroZero(c);
    const TMovimento ent = QuadroCfop(c, "LCTOFISENTCFOP", "cdsQuadro1");
    const TMovimento sai = QuadroCfop(c, "LCTOFISSAICFOP", "cdsQuadro2");
    Apuracao(c, ent, sai);
    Fundos(c);
    Creditos(c);
    PorLocal(c);
    Balanco(c, 80, 1.0);
    Balanco(c, 90, 0.92);  // the year before
}

}  // namespace

NRW_SECAO_DEMO(630, InserirDemoDeclaracaoSC)
