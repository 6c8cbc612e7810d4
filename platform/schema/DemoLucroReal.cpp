// The real profit of company 1 (head office, establishment 1) from January
// to March 2025, as the host's providers give it: the PIS/COFINS period
// assessed (tax 32), the DACON fichas of both taxes, the EFD Contribuições
// of each month and the first quarter's ECF (the company's ECF option is
// real profit, quarterly).
#include <string>
#include <vector>

#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// These three arrays run in parallel: index m (0 to 2) picks the first day, the last day and the
// printed period of one month. The first day is also the COMPETENCIA key of the DACON and EFD
// rows, so a month added here needs an entry in each array, in kReceita and in the loop bound of
// Inserir.
const char* const kMeses[] = {"2025-01-01", "2025-02-01", "2025-03-01"};
const char* const kFinsMes[] = {"2025-01-31", "2025-02-28", "2025-03-31"};
const char* const kPeriodos[] = {"01/2025", "02/2025", "03/2025"};
// The month's gross revenue, and each tax's non-cumulative rate.
const double kReceita[] = {850000.00, 912345.60, 1003210.40};
// Indexed by the tax code itself, 1 for PIS and 2 for COFINS; the zero in front fills the index no
// tax uses. These are fractions, while the rates stored in fichas 04A are percentages.
const double kAliquota[] = {0, 0.0165, 0.076};

// Rounds half up to cents by adding half a cent and cutting off the rest: 72987.648 becomes
// 7298765.3, then 7298765, then 72987.65. The cast cuts toward zero, so this holds for values that
// are not negative; the amounts passed here are differences and shares that stay above zero.
double Arred(double v) { return static_cast<double>(static_cast<long long>(v * 100 + 0.5)) / 100; }

// A ficha line with columns of months: its values in the month, by
// sub-column ('' the plain month column); a Null value stays Null.
struct TLinhaMeses {
    const char* tabela;
    int ordem;
    const char* discriminacao;
    // May be nullptr, as in Ficha14; Mes then stores a Null SEQUENCIA.
    const char* sequencia;
};

// Works out figures from kReceita and writes them through the connection it is given. DACON passes
// its credit on to Ficha14 and LinhasDACON so that the fichas agree, while EFD starts again from
// the gross revenue and must arrive at the same amounts.
class TDemoLucroReal {
public:
    explicit TDemoLucroReal(TnConexaoSQLite& c) : FC(c) {}

    // Each month gets one assessed period, one DACON per tax and one EFD; the ECF comes after the
    // loop because it covers the whole quarter in a single set of rows.
    void Inserir() {
        for (int m = 0; m < 3; ++m) {
            // One period row serves both taxes, so it stands outside the loop over imposto. It is
            // stamped 18:00 on the month's last day.
            FC.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                        "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, 1, 32, :i, :f, 1, :h, 1)",
                        {kMeses[m], kFinsMes[m], std::string(kFinsMes[m]) + " 18:00:00"});
            for (int imposto : {1, 2}) DACON(m, imposto);
            EFD(m);
        }
        ECF();
    }

private:
    // Stores one cell as one row: the line gives table and order, the month and sub give the
    // column. A line with three sub-columns therefore takes three calls per month and tax. seq and
    // tipo stay Null except in the calls from Ficha14.
    void Mes(const TLinhaMeses& l, int m, int imposto, const char* sub, Variant valor, Variant seq = {},
             Variant tipo = {}) {
        // The values are listed in the order in which the markers first appear in the statement;
        // moving a marker means moving its value too.
        FC.Executar("INSERT INTO DP_FISDPGERARLRDACON_MESES (CODIGOEMPRESA, TIPOIMPOSTO, TABELA, ORDEM, SEQ, TIPO, "
                    "DISCRIMINACAO, SEQUENCIA, COMPETENCIA, SUBCOLUNA, VALOR) VALUES (1, :t, :tab, :o, :s, :tp, :d, :sq, "
                    ":c, :sub, :v)",
                    {imposto, l.tabela, l.ordem, seq, tipo, l.discriminacao, l.sequencia ? Variant(l.sequencia) : Variant(),
                     kMeses[m], sub, valor});
    }

    // Writes a whole row, for tables whose columns differ from one another. Each name in v serves
    // both as column and as marker, so it must be a real column of the table and must not repeat
    // tab, t, c or o, which are already bound. Names go into the SQL text as they are; the values
    // are bound.
    void Linha(const char* tabela, int m, int imposto, int ordem, const std::vector<std::pair<const char*, Variant>>& v) {
        std::string colunas = "TABELA, CODIGOEMPRESA, TIPOIMPOSTO, COMPETENCIA, ORDEM", marcas = ":tab, 1, :t, :c, :o";
        rtl::TVariantArray valores{tabela, imposto, kMeses[m], ordem};
        // Column, marker and value are appended in the same pass, which keeps the three lists in
        // step.
        for (const auto& [coluna, valor] : v) {
            colunas += std::string(", ") + coluna;
            marcas += std::string(", :") + coluna;
            valores.push_back(valor);
        }
        FC.Executar("INSERT INTO DP_FISDPGERARLRDACON_LINHAS (" + colunas + ") VALUES (" + marcas + ")", valores);
    }

    // Writes the fichas for one month and one tax. For PIS in January the revenue of 850000.00
    // gives exports of 68000.00 and exempt sales of 34000.00, leaving 748000.00 taxed; the debit
    // is 12342.00, the credit 5183.64 and the amount to pay 7158.36.
    void DACON(int m, int imposto) {
        const double receita = kReceita[m], aliq = kAliquota[imposto];
        const double exportacao = Arred(receita * 0.08), isenta = Arred(receita * 0.04);
        // Taken as the remainder, not as 88% of the revenue, so that the three parts add up to the
        // gross revenue whatever the rounding of the other two.
        const double tributada = receita - exportacao - isenta;
        // Revenues: the services line has no exports (Null).
        for (const char* t : {"cdsFicha06A", "cdsFicha06B"}) {
            // Index 10 is the last letter of the table name, the A or B after "cdsFicha06": 85% of
            // the revenue goes to A and 15% to B. A name of another length would break this test.
            const double parte = t[10] == 'A' ? 0.85 : 0.15;
            const TLinhaMeses vendas{t, 1, "Receita bruta de vendas de mercadorias", "01"};
            const TLinhaMeses servicos{t, 2, "Receita de prestação de serviços", "02"};
            // Goods take 90% of the taxed part and services 10%, while exempt sales and exports go
            // wholly to goods. For 06A in January that is 572220.00 and 63580.00 of the 635800.00
            // taxed.
            Mes(vendas, m, imposto, "Tributada", Arred(tributada * parte * 0.9));
            Mes(vendas, m, imposto, "NaoTributada", Arred(isenta * parte));
            Mes(vendas, m, imposto, "Exportacao", Arred(exportacao * parte));
            Mes(servicos, m, imposto, "Tributada", Arred(tributada * parte * 0.1));
            // A stored zero, unlike the Null of the next call, so the two sub-columns show the
            // difference between a nil amount and no amount.
            Mes(servicos, m, imposto, "NaoTributada", 0.0);
            Mes(servicos, m, imposto, "Exportacao", Variant());
        }
        const TLinhaMeses basica{"cdsFicha07B", 1, "Receita tributada à alíquota básica", "01"};
        Mes(basica, m, imposto, "Receita", tributada);
        Mes(basica, m, imposto, "Base", tributada);
        Mes(basica, m, imposto, "Contribuicao", Arred(tributada * aliq));
        // Credit is 42% of the debit's base at the same rate, so the debit exceeds it and the
        // amount to pay stays positive.
        const double debito = Arred(tributada * aliq), credito = Arred(tributada * 0.42 * aliq);
        // Both table names are filled for both taxes; TIPOIMPOSTO tells the rows apart, not the
        // ficha number. The same holds for the pairs 09A and 10A, and 15A and 25A.
        for (const char* t : {"cdsFicha08A", "cdsFicha18A"}) {
            const TLinhaMeses l1{t, 1, "Contribuição apurada sobre a receita tributada", "01"};
            const TLinhaMeses l2{t, 2, "Receita com suspensão da contribuição", "02"};
            Mes(l1, m, imposto, "Receita", tributada);
            Mes(l1, m, imposto, "Base", tributada);
            Mes(l1, m, imposto, "Valor", debito);
            Mes(l2, m, imposto, "Receita", isenta);
            Mes(l2, m, imposto, "Base", Variant());
            Mes(l2, m, imposto, "Valor", Variant());
        }
        // Revenue taxed by the quantity sold (litres of fuel).
        const double litros = 12000 + 1500 * m, porLitro = imposto == 1 ? 0.1025 : 0.4710;
        for (const char* t : {"cdsFicha09A", "cdsFicha10A"}) {
            const TLinhaMeses l{t, 1, "Venda de combustíveis por unidade de medida", "01"};
            Mes(l, m, imposto, "Receita", Arred(litros * 5.89));
            Mes(l, m, imposto, "BaseQuant", litros);
            Mes(l, m, imposto, "Aliq", porLitro);
            Mes(l, m, imposto, "Valor", Arred(litros * porLitro));
        }
        for (const char* t : {"cdsFicha15A", "cdsFicha25A"}) {
            Mes({t, 1, "Contribuição apurada no mês", "01"}, m, imposto, "", debito);
            Mes({t, 2, "(-) Créditos descontados no mês", "02"}, m, imposto, "", credito);
            Mes({t, 3, "(-) Retenções na fonte", "03"}, m, imposto, "", Variant());
            Mes({t, 4, "Contribuição a pagar", "04"}, m, imposto, "", Arred(debito - credito));
        }
        const TLinhaMeses regime{"cdsFicha15B", 1, "Contribuição a pagar no mês", "01"};
        Mes(regime, m, imposto, "NaoCumulativo", Arred(debito - credito));
        Mes(regime, m, imposto, "Cumulativo", Variant());
        Ficha14(m, imposto, credito);
        LinhasDACON(m, imposto, tributada, credito);
    }

    // Two blocks of 13 rows: one with the month's credit, one all Null.
    void Ficha14(int m, int imposto, double credito) {
        static const char* const kLinhas[13] = {"Crédito apurado no mês",
                                                "Crédito de aquisição no mercado interno",
                                                "Crédito de importação",
                                                "Crédito de estoque de abertura",
                                                "Crédito de períodos anteriores",
                                                "Créditos disponíveis",
                                                "Crédito descontado da contribuição",
                                                "Crédito compensado",
                                                "Crédito ressarcido",
                                                "Crédito transferido",
                                                "Ajustes de crédito",
                                                "Total utilizado no mês",
                                                "Saldo de crédito para períodos futuros"};
        for (int bloco = 0; bloco < 2; ++bloco)
            for (int i = 0; i < 13; ++i) {
                // Runs on across the blocks, 1 to 13 and then 14 to 26, and serves as both ORDEM
                // and SEQ, which keeps equal descriptions in the two blocks apart.
                const int seq = bloco * 13 + i + 1;
                // Starts as Null; rows that none of the tests below match keep it, and so does the
                // whole second block.
                Variant valor;
                // The month's credit, the credit available, the credit discounted and the total
                // used are one amount: all of it is spent in the month, which is why the balance
                // carried forward (i == 12) is zero.
                if (bloco == 0 && (i == 0 || i == 5 || i == 6 || i == 11)) valor = credito;
                // The two origins split the credit 80/20, each rounded by itself. January's PIS
                // credit of 5183.64 gives 4146.91 and 1036.73.
                if (bloco == 0 && i == 1) valor = Arred(credito * 0.8);
                if (bloco == 0 && i == 2) valor = Arred(credito * 0.2);
                if (bloco == 0 && i == 12) valor = 0.0;
                // TIPO is 2 for the two origin rows, which break down the row above them, and 1
                // for the rest, in both blocks.
                Mes({"cdsFicha14", seq, kLinhas[i], nullptr}, m, imposto, "", valor, seq,
                    i == 1 || i == 2 ? 2 : 1);
            }
    }

    // Writes the row-shaped tables. The rates of fichas 04A and 05A and the proportions are the
    // same in each month and tax; the credits and retentions follow the figures passed in.
    void LinhasDACON(int m, int imposto, double tributada, double credito) {
        Linha("cdsFicha04A", m, imposto, 1,
              {{"DESCRICAO", "Receita tributada à alíquota básica"}, {"ALIQPIS", 1.65}, {"ALIQCOFINS", 7.60}});
        Linha("cdsFicha04A", m, imposto, 2,
              {{"DESCRICAO", "Receita de vendas à Zona Franca de Manaus"}, {"ALIQPIS", 1.0}, {"ALIQCOFINS", 4.60}});
        Linha("cdsFicha05A", m, imposto, 1,
              {{"DESCRICAO", "Gasolina e suas correntes"},
               {"ALIQPIS", 0.1025},
               {"ALIQCOFINS", 0.4710},
               {"UNIDADEMEDIDA", "litro"}});
        // The import share is what the domestic share leaves, so the two rows of fichas 11 and 13
        // and of cdsCreditosDisponiveis add up exactly to the credit.
        const double mercado = Arred(credito * 0.8), importacao = Arred(credito - mercado);
        Linha("cdsFicha11", m, imposto, 1,
              {{"PERIODO", kPeriodos[m]},
               {"ORIGEM", "Mercado interno"},
               {"TIPOCRED", "Alíquota básica"},
               {"CREDITO", mercado},
               {"CONTRIBUICAO", Arred(tributada * kAliquota[imposto])}});
        Linha("cdsFicha11", m, imposto, 2,
              {{"PERIODO", kPeriodos[m]}, {"ORIGEM", "Importação"}, {"TIPOCRED", "Alíquota básica"}, {"CREDITO", importacao},
               {"CONTRIBUICAO", Variant()}});
        Linha("cdsFicha12", m, imposto, 1,
              {{"ORIGEM", "Mercado interno"}, {"TIPOCRED", "Alíquota básica"}, {"CREDITO", mercado}, {"CONTRIBUICAO", 0.0}});
        Linha("cdsFicha13", m, imposto, 1,
              {{"PERIODO", kPeriodos[m]}, {"ORIGEM", "Mercado interno"}, {"TIPOCRED", "Alíquota básica"}, {"VALORCRED", mercado}});
        Linha("cdsFicha13", m, imposto, 2,
              {{"PERIODO", kPeriodos[m]}, {"ORIGEM", "Importação"}, {"TIPOCRED", "Alíquota básica"}, {"VALORCRED", importacao}});
        Linha("cdsCreditosDisponiveis", m, imposto, 1,
              {{"TIPO", "Crédito de aquisição no mercado interno"}, {"DATACREDITO", kPeriodos[m]}, {"VALORCREDITO", mercado}});
        Linha("cdsCreditosDisponiveis", m, imposto, 2,
              {{"TIPO", "Crédito de importação"}, {"DATACREDITO", kPeriodos[m]}, {"VALORCREDITO", importacao}});
        // Percentages matching the split made in DACON: 4% exempt and 8% exported leave 88% taxed.
        // Changing the factors there means changing these.
        Linha("cdsProporcao", m, imposto, 1, {{"DESCRICAO", "Receita tributada no mercado interno"}, {"VALOR", 88.0}});
        Linha("cdsProporcao", m, imposto, 2, {{"DESCRICAO", "Receita não tributada no mercado interno"}, {"VALOR", 4.0}});
        Linha("cdsProporcao", m, imposto, 3, {{"DESCRICAO", "Receita de exportação"}, {"VALOR", 8.0}});
        const std::pair<const char*, double> cst[] = {
            {"cdsProporcaoCst53", 95.65}, {"cdsProporcaoCst54", 91.67}, {"cdsProporcaoCst55", 4.35}};
        // The second row is the complement of the first, so each table totals 100: 95.65 goes with
        // 4.35.
        for (const auto& [tabela, proporcao] : cst) {
            Linha(tabela, m, imposto, 1, {{"DESCRICAO", "Receita tributada no mercado interno"}, {"VALOR", proporcao}});
            Linha(tabela, m, imposto, 2,
                  {{"DESCRICAO", "Demais receitas"}, {"VALOR", Arred(100 - proporcao)}});
        }
        // Retained by a public body and by a private company.
        const double base = kReceita[m] * 0.05;
        const std::pair<const char*, double> retencoes[] = {{"01", 0.65}, {"03", 0.35}};
        int ordem = 0;
        for (const auto& [natureza, parte] : retencoes) {
            // Retention has rates of its own, lower than those in kAliquota.
            const double retido = Arred(base * parte * (imposto == 1 ? 0.0065 : 0.03));
            const double deduzido = Arred(retido * 0.6);
            // The two amounts fixed at zero leave the deduction as the sole use of the retention,
            // so SLDRET is simply retained less deducted. DATALCTOFIS receives text such as
            // 15/01/2025, not the year-first form of COMPETENCIA.
            FC.Executar("INSERT INTO DP_FISDPGERARLRDACON_RETIDOS (CODIGOEMPRESA, TIPOIMPOSTO, COMPETENCIA, ORDEM, "
                        "DATALCTOFIS, INDNATRET, PRRECRET, TIPODEBITO, VLRETAPU, VLRETDED, VLRETPER, VLRETDCOMP, SLDRET) "
                        "VALUES (1, :t, :c, :o, :d, :n, :p, :tp, :a, :b, 0, 0, :s)",
                        {imposto, kMeses[m], ++ordem, "15/" + std::string(kPeriodos[m]), natureza, kPeriodos[m],
                         imposto == 1 ? "PIS/Pasep não cumulativo" : "Cofins não cumulativa", retido, deduzido,
                         Arred(retido - deduzido)});
        }
    }

    // Counterpart of Linha for the EFD table, which has no TIPOIMPOSTO: a row either holds PIS and
    // COFINS side by side or names its tax in TABELA. The markers tab, c and o are taken.
    void EFDLinha(const char* tabela, int m, int ordem, const std::vector<std::pair<const char*, Variant>>& v) {
        std::string colunas = "TABELA, CODIGOEMPRESA, CODIGOESTABSCP, COMPETENCIA, ORDEM", marcas = ":tab, 1, '', :c, :o";
        rtl::TVariantArray valores{tabela, kMeses[m], ordem};
        for (const auto& [coluna, valor] : v) {
            colunas += std::string(", ") + coluna;
            marcas += std::string(", :") + coluna;
            valores.push_back(valor);
        }
        FC.Executar("INSERT INTO DP_FISDPGERAREFDCONTRIB (" + colunas + ") VALUES (" + marcas + ")", valores);
    }

    // Gives an amount as text with two decimals. The consolidation and credit rows store such
    // text, whereas the CST totals store numbers.
    static std::string Texto(double v) { return rtl::FormatFloat("#,##0.00", v); }

    // Rounds in another order than DACON: the taxed part is 88% directly, and the credit is 42% of
    // the already rounded tax. In these three months both ways give the same cents, as with
    // January's 5183.64; other revenues may differ by a cent, so compare the two after a change.
    void EFD(int m) {
        const double receita = kReceita[m], tributada = Arred(receita * 0.88);
        const double pis = Arred(tributada * kAliquota[1]), cofins = Arred(tributada * kAliquota[2]);
        const double credPis = Arred(pis * 0.42), credCofins = Arred(cofins * 0.42);
        // Rows are stored in this order. Those with Null in both values carry just a description,
        // and the last is the second less the third.
        const struct {
            int tipo;
            const char* descricao;
            Variant pis, cofins;
        } consolidacao[] = {
            {1, "Contribuição não cumulativa", Variant(), Variant()},
            {2, "Contribuição apurada no período", Texto(pis), Texto(cofins)},
            {2, "(-) Créditos descontados no período", Texto(credPis), Texto(credCofins)},
            {2, "Detalhamento por código de receita:", Variant(), Variant()},
            {1, "Contribuição a recolher", Texto(pis - credPis), Texto(cofins - credCofins)},
        };
        int ordem = 0;
        for (const auto& l : consolidacao)
            EFDLinha("cdsConsContrib", m, ++ordem,
                     {{"TIPOREG", l.tipo}, {"DESCRICAO", l.descricao}, {"VALORPIS", l.pis}, {"VALORCOFINS", l.cofins}});
        EFDLinha("cdsProporcao", m, 1, {{"DESCRICAO", "Receita bruta não cumulativa tributada no mercado interno"},
                                        {"VALOR", "88,00"}});
        EFDLinha("cdsProporcao", m, 2, {{"DESCRICAO", "Receita bruta não cumulativa de exportação"}, {"VALOR", "8,00"}});
        EFDLinha("cdsProporcao", m, 3, {{"DESCRICAO", "Receita bruta cumulativa"}, {"VALOR", "4,00"}});
        // Credits of two kinds, each with its lines together.
        const struct {
            int tipo;
            const char* descricao;
            double parte;
        } creditos[] = {{101, "Aquisição de bens para revenda", 0.7},
                        {101, "Energia elétrica", 0.1},
                        {201, "Aquisição de insumos - receita não tributada", 0.2}};
        ordem = 0;
        for (const auto& c : creditos)
            EFDLinha("cdsCredApuRel", m, ++ordem,
                     {{"CODTIPOCRED", c.tipo},
                      {"DESCRICAO", c.descricao},
                      {"VALORPIS", Texto(Arred(credPis * c.parte))},
                      {"VALORCOFINS", Texto(Arred(credCofins * c.parte))}});
        // Exits taxed at the basic rate (CST 01), entries giving credit (50).
        const double entradas = Arred(tributada * 0.42);
        const struct {
            const char* tabela;
            const char* cst;
            double receita, aliq;
        } cst[] = {{"cdsTotalCSTSaiPIS", "01", tributada, kAliquota[1]},
                   {"cdsTotalCSTEntPIS", "50", entradas, kAliquota[1]},
                   {"cdsTotalCSTSaiCOFINS", "01", tributada, kAliquota[2]},
                   {"cdsTotalCSTEntCOFINS", "50", entradas, kAliquota[2]}};
        for (const auto& c : cst)
            for (int parte = 0; parte < 2; ++parte) {
                const double valor = Arred(c.receita * (parte == 0 ? 0.75 : 0.25));
                EFDLinha(c.tabela, m, parte + 1,
                         {{"CODIGOCST", c.cst},
                          {"RECEITA", valor},
                          {"BASECALCULO", valor},
                          {"VALORCONTRIB", Arred(valor * c.aliq)}});
            }
    }

    // The first quarter's values, on the quarter's last day.
    void ECF() {
        const double lucro = 412300.55, adicoes = 35210.00, exclusoes = 12800.00;
        // 412300.55 plus 35210.00 less 12800.00 is 434710.55, the base shared by both taxes.
        const double base = lucro + adicoes - exclusoes;
        // The additional 10% falls on the part of the base above 60000, here 374710.55. Nothing
        // stops it at zero, so a base below 60000 would give a negative amount.
        const double irpj = Arred(base * 0.15), adicional = Arred((base - 60000) * 0.10), csll = Arred(base * 0.09);
        // M300 repeats in M350, and the N620 and N660 rows open N630 and N670, which add the
        // amount to pay. Sharing the same variables keeps the blocks equal.
        const struct {
            const char* bloco;
            const char* codigo;
            const char* descricao;
            const char* tipo;
            double valor;
        } linhas[] = {
            {"cdsM300", "93.01", "Adições - Provisões não dedutíveis", "A", adicoes},
            {"cdsM300", "93.02", "Exclusões - Reversão de provisões", "E", exclusoes},
            {"cdsM350", "93.01", "Adições - Provisões não dedutíveis", "A", adicoes},
            {"cdsM350", "93.02", "Exclusões - Reversão de provisões", "E", exclusoes},
            {"cdsN620", "1", "Base de cálculo do IRPJ", "E", base},
            {"cdsN620", "3", "Imposto à alíquota de 15%", "CA", irpj},
            {"cdsN620", "4", "Adicional", "CA", adicional},
            {"cdsN630", "1", "Base de cálculo do IRPJ", "E", base},
            {"cdsN630", "3", "Imposto à alíquota de 15%", "CA", irpj},
            {"cdsN630", "4", "Adicional", "CA", adicional},
            {"cdsN630", "26", "IRPJ a pagar", "CA", irpj + adicional},
            {"cdsN660", "1", "Base de cálculo da CSLL", "E", base},
            {"cdsN660", "2", "CSLL apurada", "CA", csll},
            {"cdsN670", "1", "Base de cálculo da CSLL", "E", base},
            {"cdsN670", "2", "CSLL apurada", "CA", csll},
            {"cdsN670", "19", "CSLL a pagar", "CA", csll},
        };
        // Not reset between blocks: ORDEM runs from 1 to 16 over the whole list.
        int ordem = 0;
        // Each value is rounded again on the way in, because the base and the IRPJ to pay are sums
        // of doubles and may carry a trace beyond the cents.
        for (const auto& l : linhas)
            FC.Executar("INSERT INTO DP_FISDPGERARECF (BLOCO, CODIGOEMPRESA, CODIGOESTABSCP, COMPETENCIA, PERIODICIDADE, "
                        "ORDEM, CODIGOLANCAMENTO, DESCRICAO, TIPOREG, VALOR) VALUES (:b, 1, '', '2025-03-31', 2, :o, :c, "
                        ":d, :t, :v)",
                        {l.bloco, ++ordem, l.codigo, l.descricao, l.tipo, Arred(l.valor)});
    }

    // Borrowed, not owned; the connection must outlive the object, which InserirDemoLucroReal
    // ensures by using a temporary.
    TnConexaoSQLite& FC;
};

void InserirDemoLucroReal(TnConexaoSQLite& c) { TDemoLucroReal(c).Inserir(); }

}  // namespace

NRW_SECAO_DEMO(770, InserirDemoLucroReal)
