// The ICMS assessment of 2025 of the MT branch (Cuiabá) and of the MA branch
// (São Luís): their totals by CFOP, the assessed months, the quadros of the
// state's assessment and the state debits; for MT also its option for the MT
// assessment and its manual other operations.
#include <initializer_list>
#include <string>
#include <utility>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Both branch numbers also stand as literals in the ESTAB scripts of InserirDemoIcmsMT, and 6 in
// the OPCAOICMSMT row too, so a change here must be made there as well.
constexpr int kEstabMT = 6;
constexpr int kEstabMA = 7;

struct Linha {
    int cfop;
    // isentas works as a switch: above zero, DoMes treats the whole month's value as exempt and
    // takes no amount from it.
    double contabil, aliquota, isentas;
};

// The branches' CFOPs of a month: accounting value, base, tax, exempt, other.
const Linha kLinhas[] = {{1102, 6300, 12, 0}, {2102, 2900, 7, 0}, {5102, 9800, 17, 0}, {6102, 3100, 12, 0}, {5405, 700, 0, 700}};

// Apuracao stores these five amounts in this order under consecutive operation codes.
struct Valores {
    double contabil, base, imposto, isentas, outras;
};

// The one source of a CFOP's monthly amounts, used by the assessment and by the statements, which
// is why the two agree. With scale 1, CFOP 1102 in February is 6300 * 1.05 = 6615.00 and its 12%
// tax is 793.80. CFOP 5405 gets 735.00 as exempt, with base and tax zero.
Valores DoMes(const Linha& l, double escala, int mes) {
    const double valor = rtl::RoundTo(escala * l.contabil * (1 + 0.025 * mes), 2);
    const double base = l.isentas > 0 ? 0 : valor;
    return {valor, base, rtl::RoundTo(base * l.aliquota / 100, 2), l.isentas > 0 ? valor : 0, 0};
}

// The month's debits less its credits, before other operations.
double SaldoDoMes(double escala, int mes) {
    // Goes through the same rounded taxes as Apuracao, so it reaches the same balance in months
    // without other debits. February at scale 1: 1749.30 + 390.60 - 793.80 - 213.15 = 1132.95.
    double saldo = 0;
    for (const auto& l : kLinhas) saldo += (l.cfop >= 5000 ? 1 : -1) * DoMes(l, escala, mes).imposto;
    return rtl::RoundTo(saldo, 2);
}

// The branch's register rows: the establishment (its script), its book
// control and its CFOPs, copied from the head office's.
void Filial(TnConexaoSQLite& c, int estab, const std::string& estabelecimento) {
    // The script brings the ESTAB row, so it runs before the rows that carry the branch's number.
    c.ExecutarScript(estabelecimento);
    c.Executar("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, "
               "FRENTEVERSO, TIPOIMPNUMERACAO) VALUES (1, :s, 6, 1, 1, NULL, 0, 1)",
               {estab});
    // The head office's CFOPs, establishment 1, must be loaded before this runs; otherwise the
    // select is empty and the branch silently ends up with none. APURAIPI is set to 0 instead of
    // copied.
    c.Executar("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, APURAIPI, "
               "FINALIDADE) SELECT CODIGOEMPRESA, :s, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, 0, FINALIDADE FROM CFOP "
               "WHERE CODIGOESTAB = 1",
               {estab});
}

// A year of the branch's assessment; the MT one has manual operations and
// a tax-substitution month.
void Apuracao(TnConexaoSQLite& c, int estab, const std::string& uf, double escala) {
    // For MT this gives TnFisDPGerarICMSMT, the value that tells the branches' rows apart by class
    // in the shared table DP_FISDPGERARICMS.
    const std::string classe = "TnFisDPGerarICMS" + uf;
    const std::string chave = "FI-ICMS" + uf + "FIEF";
    const bool mt = uf == "MT";
    for (int mes = 1; mes <= 12; ++mes) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1);
        const rtl::TDateTime fim = rtl::LastDayOfMonth(ini);
        const Variant i = Variant::FromDate(ini), f = Variant::FromDate(fim);
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :s, 1, :i, :f, 2, :h, 1)",
                   {estab, i, f, Variant::FromDate(rtl::IncDay(fim, 4) + rtl::EncodeTime(11, 0, 0, 0))});
        // The addends are rounded taxes, but the sums are not rounded here; that happens in saldo
        // and when the quadros are written.
        double debito = 0, credito = 0;
        for (const auto& l : kLinhas) {
            const Valores v = DoMes(l, escala, mes);
            (l.cfop >= 5000 ? debito : credito) += v.imposto;
            // Index k goes under operation code 560 + k, so this order must stay as it is.
            const double valores[] = {v.contabil, v.base, v.imposto, v.isentas, v.outras};
            // Zero amounts are stored too, so a month has 25 rows, five for each of the five
            // CFOPs, all spanning the whole month.
            for (int k = 0; k < 5; ++k)
                c.Executar("INSERT INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, "
                           "TIPOIMPOSTO, CODIGOOPERACAOFIS, VALORTOTAL) VALUES (1, :s, :i, :f, :c, 1, :o, :v)",
                           {estab, i, f, l.cfop, 560 + k, valores[k]});
        }
        // Only MT has these, in April, August and December.
        const double outros = mt && mes % 4 == 0 ? 150.0 : 0.0;
        // April in MT: 2241.80 of debits less 1054.90 of credits plus 150.00 gives 1336.90.
        const double saldo = rtl::RoundTo(debito - credito + outros, 2);
        struct Q {
            int codigo;
            const char* descricao;
            double valor;
            // Marks a heading, which is stored with code 0 and an empty value, so that it can be
            // told from a line whose amount is zero.
            bool titulo;
        };
        // The list order is the stored order, since SEQ is counted while looping. The last two
        // lines split the balance by its sign, and one of them is zero in any month.
        const Q quadros[] = {{0, "DÉBITO DO IMPOSTO", 0, true},
                             {29700, "Por saídas com débito do imposto", debito, false},
                             {29705, "Outros débitos", outros, false},
                             {0, "CRÉDITO DO IMPOSTO", 0, true},
                             {29720, "Por entradas com crédito do imposto", credito, false},
                             {29725, "Outros créditos", 0, false},
                             {0, "APURAÇÃO DOS SALDOS", 0, true},
                             {23290, "Total dos débitos", rtl::RoundTo(debito + outros, 2), false},
                             {23300, "Total dos créditos", credito, false},
                             {29750, "Saldo devedor", saldo > 0 ? saldo : 0, false},
                             {29760, "Saldo credor a transportar", saldo < 0 ? -saldo : 0, false}};
        int seq = 0;
        // Both arms of the conditional have to be Variant, as an empty value and a double have no
        // common type otherwise.
        for (const auto& q : quadros)
            c.Executar("INSERT INTO DP_FISDPGERARICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, CODIGOOPERACAO, "
                       "DESCRICAO, VALOR) VALUES (:k, 1, :s, :p, :q, :c, :d, :v)",
                       {classe, estab, i, ++seq, q.codigo, q.descricao, q.titulo ? Variant() : Variant(rtl::RoundTo(q.valor, 2))});
        // Posted on the 21st under code 29705, the quadro line that shows the same amount as other
        // debits.
        if (outros > 0)
            c.Executar("INSERT INTO OUTRAOPERACAOICMSMT (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                       "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, :s, 29705, :d, 1, :v, "
                       "'Estorno de crédito de mercadoria perecida')",
                       {estab, Variant::FromDate(rtl::IncDay(ini, 20)), outros});
        if (mt && mes == 3)
            c.Executar("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, "
                       "VALOR) VALUES (1, :s, :p, 'MT', 1, 'ICMS-ST retido nas saídas para contribuintes do estado', 84.3), "
                       "(1, :s, :p, 'GO', 1, 'ICMS-ST retido nas saídas interestaduais destinadas a contribuintes "
                       "substitutos de Goiás', 41.2)",
                       {estab, i});
        // A zero or credit balance creates no debit. The row is dated the last day of the month
        // and falls due ten days later: April's is dated 30 April and due on 10 May.
        if (saldo > 0)
            c.Executar("INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, CHAVEORIGEM, "
                       "VALORDEBITO, DATAVENCIMENTO, VARIACAOIMPOSTO) VALUES (1, :s, :f, 1112, :k, :v, :d, 0)",
                       {estab, f, chave, saldo, Variant::FromDate(rtl::IncDay(fim, 10))});
    }
}

}  // namespace

namespace {

// Filial comes before Apuracao for both branches, so the register rows exist before the months
// that refer to them.
void InserirDemoIcmsMT(TnConexaoSQLite& c) {
    // Stops just before VALUES, so both scripts share one column list; their value rows must
    // follow its order.
    const std::string cabecalho =
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) ";
    // The municipality takes its state code from ESTADO, which must already hold the state. The
    // OPCAOICMSMT row at the end of the script is the one that InserirDemoIcmsMTFethab updates;
    // without it that update would match nothing.
    Filial(c, kEstabMT,
           "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
           "('MT', 5103403, 'Cuiabá', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'MT'));" + cabecalho +
               "VALUES (1, 6, 'Comercial Andorinha - Filial Cuiabá', 'Comercial Andorinha Ltda - Filial Cuiabá', 'FILIAL MT', "
               "2, '12.345.678/0006-02', '13.123.456-7', '1006', 'MT', 5103403, 'AV', 'Avenida do CPA', '1500', "
               "'Centro Político', '78050-970', '65', '3333-5555', '2021-03-01', NULL, 1, '51.2.0033445-6', '2021-03-01');"
               "INSERT INTO OPCAOICMSMT (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, APURAICMSMT) VALUES (1, 6, '2021-03-01', 1);");
    Apuracao(c, kEstabMT, "MT", 1.0);
    Filial(c, kEstabMA,
           "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
           "('MA', 2111300, 'São Luís', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'MA'));" + cabecalho +
               "VALUES (1, 7, 'Comercial Andorinha - Filial São Luís', 'Comercial Andorinha Ltda - Filial São Luís', "
               "'FILIAL MA', 2, '12.345.678/0007-93', '12.345.678-9', '1007', 'MA', 2111300, 'AV', 'Avenida dos Holandeses', "
               "'800', 'Calhau', '65071-380', '98', '3232-4545', '2022-08-01', NULL, 1, '21.2.0055667-8', '2022-08-01');");
    // The 0.8 is repeated as kEscala in DemonstrativoMA, and the two must stay equal.
    Apuracao(c, kEstabMA, "MA", 0.8);
}

}  // namespace

NRW_SECAO_DEMO(230, InserirDemoIcmsMT)

// What the MT and MA statement providers serve for January and February
// 2025: every dataset of both statements, with heading and zero lines where
// the statements leave them out.
namespace {

using TCampos = std::initializer_list<std::pair<const char*, Variant>>;

// One row of a period's result table, numbered in the provider's order.
struct TLinhasMes {
    // A reference, not a copy of the connection, so the object must not outlive it.
    TnConexaoSQLite& c;
    int estab;
    Variant periodo;
    // Builds the insert from the columns given, so a row names only the ones it fills and the rest
    // are left to the table's defaults. Table and column names are joined into the text because
    // SQL cannot bind them; pass literals. campos views a temporary list and is valid only during
    // the call.
    void operator()(const std::string& tabela, int seq, TCampos campos) {
        std::string colunas, marcadores;
        // These three values belong to :s, :p and :q, so they must come first and in this order.
        rtl::TVariantArray valores{estab, periodo, seq};
        for (const auto& [campo, valor] : campos) {
            colunas += std::string(", ") + campo;
            // The size before the push numbers the marker: the first column gets :v3, the next
            // :v4. The names have to differ, because SQLite would give a repeated name a single
            // value.
            marcadores += ", :v" + std::to_string(valores.size());
            valores.push_back(valor);
        }
        c.Executar("INSERT INTO " + tabela + " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ" + colunas +
                       ") VALUES (1, :s, :p, :q" + marcadores + ")",
                   valores);
    }
};

void DemonstrativoMA(TnConexaoSQLite& c, int mes) {
    // Must equal the scale InserirDemoIcmsMT passes to Apuracao for this branch, so that the
    // movement lines repeat the totals by CFOP.
    constexpr double kEscala = 0.8;
    TLinhasMes l{c, kEstabMA, Variant::FromDate(rtl::EncodeDate(2025, mes, 1))};
    // The same monthly growth as in DoMes, 1.025 in January and 1.05 in February, for the amounts
    // that do not come from kLinhas. kEscala is not applied to them.
    const double k = 1 + 0.025 * mes;
    // Runs on through the freight lines below, which share the table: the CFOPs take 1 to 5 and
    // freight 6 to 8.
    int seq = 0;
    for (const auto& linha : kLinhas) {
        const Valores v = DoMes(linha, kEscala, mes);
        l("DP_FISDPGERARICMSMA_MOVIMENTO", ++seq,
          {{"TABELA", linha.cfop >= 5000 ? "Saida" : "Entrada"}, {"CODIGOCFOP", std::to_string(linha.cfop)},
           {"VALORCONTABIL", v.contabil}, {"BASECALCULO", v.base}, {"VALORIMPOSTO", v.imposto}, {"ISENTAS", v.isentas},
           {"OUTRAS", v.outras}});
    }
    // The tax is typed as 12% of the value, 50.4 on 420, and grows by the same factor; February
    // has 441.00 and 52.92.
    l("DP_FISDPGERARICMSMA_MOVIMENTO", ++seq,
      {{"TABELA", "FreteEnt"}, {"CODIGOCFOP", "1353"}, {"VALORCONTABIL", rtl::RoundTo(420 * k, 2)},
       {"BASECALCULO", rtl::RoundTo(420 * k, 2)}, {"VALORIMPOSTO", rtl::RoundTo(50.4 * k, 2)}});
    // This freight carries no tax: its full value goes to OUTRAS, and base and tax are left out.
    l("DP_FISDPGERARICMSMA_MOVIMENTO", ++seq,
      {{"TABELA", "FreteEnt"}, {"CODIGOCFOP", "2353"}, {"VALORCONTABIL", rtl::RoundTo(180 * k, 2)},
       {"OUTRAS", rtl::RoundTo(180 * k, 2)}});
    l("DP_FISDPGERARICMSMA_MOVIMENTO", ++seq,
      {{"TABELA", "FreteSai"}, {"CODIGOCFOP", "5353"}, {"VALORCONTABIL", rtl::RoundTo(260 * k, 2)},
       {"BASECALCULO", rtl::RoundTo(260 * k, 2)}, {"VALORIMPOSTO", rtl::RoundTo(31.2 * k, 2)}});
    // The ranges follow on from each other, fifty numbers a month. Any month but January gets the
    // second range, so a third month would need its own.
    const std::string pad = mes == 1 ? "000101 a 000150" : "000151 a 000200";
    l("DP_FISDPGERARICMSMA_TALAO", 1,
      {{"MODELO", "02"}, {"SERIE", "D-1"}, {"NUMERO", pad}, {"VALORCONTABIL", rtl::RoundTo(1350 * k, 2)},
       {"BASECALCULO", rtl::RoundTo(1350 * k, 2)}, {"IMPOSTO", rtl::RoundTo(229.5 * k, 2)}});
    // Stays at 310 in both months, all of it exempt.
    l("DP_FISDPGERARICMSMA_TALAO", 2,
      {{"MODELO", "02"}, {"SERIE", "D-2"}, {"NUMERO", "000001 a 000020"}, {"VALORCONTABIL", 310.0}, {"ISENTAS", 310.0}});
    // The payment line shows the balance of the assessment, 906.36 in February, or zero if the
    // credits were larger.
    const double saldo = SaldoDoMes(kEscala, mes);
    l("DP_FISDPGERARICMSMA_PAGAMENTOS", 1, {{"DESCRICAO", "ICMS normal - receita 101"}, {"VALOR", saldo > 0 ? saldo : 0}});
    l("DP_FISDPGERARICMSMA_PAGAMENTOS", 2, {{"DESCRICAO", "ICMS substituição tributária - receita 102"}, {"VALOR", 0.0}});
    l("DP_FISDPGERARICMSMA_PAGAMENTOS", 3, {{"DESCRICAO", "ICMS diferencial de alíquota - receita 112"},
                                              {"VALOR", rtl::RoundTo(64 * k, 2)}});
}

void DemonstrativoMT(TnConexaoSQLite& c, int mes) {
    TLinhasMes l{c, kEstabMT, Variant::FromDate(rtl::EncodeDate(2025, mes, 1))};
    const double k = 1 + 0.025 * mes;
    // Picks between two sets of typed figures; any other month would get February's.
    const bool jan = mes == 1;
    l("DP_FISDPGERARICMSMT_DADOSINIC", 1, {{"DESCRICAO", "Regime de apuração"}, {"VALOR", "Normal"}});
    l("DP_FISDPGERARICMSMT_DADOSINIC", 2, {{"DESCRICAO", "Número de empregados"}, {"VALOR", jan ? "14" : "15"}});
    // The amounts in this table and in the stock and production tables are text already in
    // Brazilian format, so they are neither scaled nor rounded.
    l("DP_FISDPGERARICMSMT_DADOSINIC", 3, {{"DESCRICAO", "Folha de pagamento do mês"}, {"VALOR", jan ? "48.300,00" : "51.120,00"}});
    l("DP_FISDPGERARICMSMT_ESTOQUE", 1, {{"DESCRICAO", "Estoque inicial"}, {"TRIBUTACAONORMAL", jan ? "185.400,00" : "181.250,00"},
                                         {"ISENTANAOTRIBUTADA", "12.300,00"}, {"OUTRAS", "4.100,00"}});
    // January's closing stock of 181.250,00 is February's opening stock above, so the two literals
    // must change together.
    l("DP_FISDPGERARICMSMT_ESTOQUE", 2, {{"DESCRICAO", "Estoque final"}, {"TRIBUTACAONORMAL", jan ? "181.250,00" : "179.900,00"},
                                         {"ISENTANAOTRIBUTADA", "12.300,00"}, {"OUTRAS", "0,00"}});
    int seq = 0;
    for (const auto& linha : kLinhas) {
        const Valores v = DoMes(linha, 1.0, mes);
        // RETIDO is filled for CFOP 5405 alone, at 12% of its accounting value: 735.00 in February
        // gives 88.20. The others store zero.
        l("DP_FISDPGERARICMSMT_ENTSAI", ++seq,
          {{"CODIGOCFOP", std::to_string(linha.cfop)}, {"VALORCONTABIL", v.contabil}, {"BASECALCULO", v.base},
           {"VALORIMPOSTO", v.imposto}, {"ISENTAS", v.isentas}, {"OUTRAS", v.outras},
           {"RETIDO", linha.cfop == 5405 ? rtl::RoundTo(v.contabil * 0.12, 2) : 0.0}});
    }
    // The base amount of 12900 equals the two taxed exits of kLinhas, 9800 + 3100.
    l("DP_FISDPGERARICMSMT_ANEXO", 1, {{"ANEXO", "I"}, {"DESCRICAO", "Saídas de mercadorias"}, {"MUNICIPIO", "Cuiabá"},
                                       {"VALOR", rtl::RoundTo(12900 * k, 2)}});
    l("DP_FISDPGERARICMSMT_ANEXO", 2, {{"ANEXO", "I"}, {"DESCRICAO", "Prestações de serviço de transporte"},
                                       {"MUNICIPIO", "Várzea Grande"}, {"VALOR", rtl::RoundTo(700 * k, 2)}});
    l("DP_FISDPGERARICMSMT_ANEXO", 3, {{"ANEXO", "II"}, {"DESCRICAO", "Entradas de produtor rural"},
                                       {"MUNICIPIO", "Rondonópolis"}, {"VALOR", rtl::RoundTo(2300 * k, 2)}});
    // The interstate lines add up to the interstate CFOPs: entries of 1700 + 1200 make the 2900 of
    // CFOP 2102, and exits of 1900 + 300 + 900 make the 3100 of CFOP 6102.
    l("DP_FISDPGERARICMSMT_GI", 1, {{"LADO", "E"}, {"SIGLAESTADO", "GO"}, {"VALORCONTABIL", rtl::RoundTo(1700 * k, 2)},
                                    {"BASECALCULO", rtl::RoundTo(1700 * k, 2)}, {"OUTROSPRODUTOS", rtl::RoundTo(1700 * k, 2)}});
    // Two splits of the same 1200 must hold: base 1000 plus other 200, and 350 plus 850 by kind of
    // product.
    l("DP_FISDPGERARICMSMT_GI", 2, {{"LADO", "E"}, {"SIGLAESTADO", "SP"}, {"VALORCONTABIL", rtl::RoundTo(1200 * k, 2)},
                                    {"BASECALCULO", rtl::RoundTo(1000 * k, 2)}, {"OUTRAS", rtl::RoundTo(200 * k, 2)},
                                    {"PETROLEENERGIA", rtl::RoundTo(350 * k, 2)}, {"OUTROSPRODUTOS", rtl::RoundTo(850 * k, 2)}});
    l("DP_FISDPGERARICMSMT_GI", 3, {{"LADO", "S"}, {"SIGLAESTADO", "MS"}, {"VALORCONTABIL", rtl::RoundTo(1900 * k, 2)},
                                    {"VALORCONTABILNAOCONTR", rtl::RoundTo(300 * k, 2)}, {"BASECALCULO", rtl::RoundTo(1900 * k, 2)},
                                    {"BASECALCULONAOCONTR", rtl::RoundTo(300 * k, 2)}});
    l("DP_FISDPGERARICMSMT_GI", 4, {{"LADO", "S"}, {"SIGLAESTADO", "PR"}, {"VALORCONTABIL", rtl::RoundTo(900 * k, 2)},
                                    {"BASECALCULO", rtl::RoundTo(900 * k, 2)}, {"ICMSST", rtl::RoundTo(41.2 * k, 2)}});
    // A heading of the quadro: the value is given as empty, and no operation code is passed.
    l("DP_FISDPGERARICMSMT_QUADRO", 1, {{"QUADRO", "GiaST"}, {"DESCRICAO", "ICMS RETIDO POR SUBSTITUIÇÃO"}, {"VALOR", Variant()}});
    // 84 is 12% of the 700 of CFOP 5405, so this line equals that CFOP's RETIDO above and the
    // substitution line to pay below. A change to one must reach all three.
    l("DP_FISDPGERARICMSMT_QUADRO", 2, {{"QUADRO", "GiaST"}, {"CODIGOOPERACAO", 31010},
                                        {"DESCRICAO", "ICMS-ST retido nas saídas"}, {"VALOR", rtl::RoundTo(84 * k, 2)}});
    l("DP_FISDPGERARICMSMT_QUADRO", 3, {{"QUADRO", "GiaST"}, {"CODIGOOPERACAO", 31020},
                                        {"DESCRICAO", "ICMS-ST de devoluções"}, {"VALOR", 0.0}});
    // The second quadro shares the table, so SEQ goes on from the first. Its 700 is the exempt
    // value of CFOP 5405.
    l("DP_FISDPGERARICMSMT_QUADRO", 4, {{"QUADRO", "Isencao"}, {"DESCRICAO", "Saídas com isenção"},
                                        {"VALOR", rtl::RoundTo(700 * k, 2)}});
    l("DP_FISDPGERARICMSMT_QUADRO", 5, {{"QUADRO", "Isencao"}, {"DESCRICAO", "Saídas não tributadas"}, {"VALOR", 0.0}});
    l("DP_FISDPGERARICMSMT_MEIOPROD", 1, {{"CODIGOMEIO", "01"}, {"DESCRICAO", "Caminhão de entrega"}, {"QUANTIDADE", "2"},
                                              {"VALORTOTALCUSTO", "380.000,00"}, {"INFORMACAOADICIONAL", "Frota própria"}});
    l("DP_FISDPGERARICMSMT_MEIOPROD", 2, {{"CODIGOMEIO", "02"}, {"DESCRICAO", "Empilhadeira"}, {"QUANTIDADE", "1"},
                                              {"VALORTOTALCUSTO", "95.000,00"}, {"INFORMACAOADICIONAL", ""}});
    const double saldo = SaldoDoMes(1.0, mes);
    // Follows the due date rule of Apuracao, ten days after the month's end: 10 February for
    // January and 10 March for February.
    const rtl::TDateTime vencimento = rtl::IncDay(rtl::LastDayOfMonth(rtl::EncodeDate(2025, mes, 1)), 10);
    l("DP_FISDPGERARICMSMT_RECOLHER", 1, {{"CODIGOIMPOSTO", 1112}, {"DESCRICAO", "ICMS normal"},
                                          {"DATAVENCIMENTO", Variant::FromDate(vencimento)}, {"VALOR", saldo > 0 ? saldo : 0}});
    // Has the same tax code as the line above; VARIACAOIMPOSTO is what sets the two apart.
    l("DP_FISDPGERARICMSMT_RECOLHER", 2, {{"CODIGOIMPOSTO", 1112}, {"VARIACAOIMPOSTO", 2}, {"DESCRICAO", "ICMS substituição tributária"},
                                          {"DATAVENCIMENTO", Variant::FromDate(vencimento)}, {"VALOR", rtl::RoundTo(84 * k, 2)}});
    // February opens with what January carries forward: 1250 + 210 - 350 = 1110. February in turn
    // carries 970.
    const double anterior = jan ? 1250.0 : 1110.0;
    l("DP_FISDPGERARICMSMT_CREDFISCAIS", 1, {{"DESCRICAO", "Crédito de ativo imobilizado"}, {"CREDPERIODOANT", anterior},
                                             {"CREDAPROPERIODO", 210.0}, {"CREDUTILIZADOPER", 350.0},
                                             {"CREDFISCALTRANSP", anterior + 210.0 - 350.0}});
    // What is received is used up within the month, so no opening or carried balance is given.
    l("DP_FISDPGERARICMSMT_CREDFISCAIS", 2, {{"DESCRICAO", "Crédito recebido em transferência"}, {"CREDRECEBTRANF", 400.0},
                                             {"CREDUTILIZADOPER", 400.0}});
}

void InserirDemonstrativosMTMA(TnConexaoSQLite& c) {
    // Limited to the two months for which the statement functions have typed figures. The rows
    // belong to branches 6 and 7, which InserirDemoIcmsMT creates.
    for (int mes : {1, 2}) {
        DemonstrativoMT(c, mes);
        DemonstrativoMA(c, mes);
    }
}

}  // namespace

NRW_SECAO_DEMO(235, InserirDemonstrativosMTMA)
