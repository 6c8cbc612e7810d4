// The employer's contribution on revenue of 2025: the company's settings,
// the SP furniture factory (establishment 30) with its sales of furniture,
// an export, a return, a purchase of timber, a cancelled sale and a
// service, the CFOPs that count as revenue and the stored percentages of
// the year's statements; the factory's items carry discounts, freight,
// insurance and expenses.
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Seeds a year of fiscal documents for one establishment, with the settings that say which of them
// count as contribution revenue. InserirDemoContPatronal runs one fixed script for the reference
// rows, then writes the twelve months' percentages and totals, and last hands each entry of kNotas
// to Nota. Nota writes a header, one CFOP line and one row per item, tied together by the
// establishment and the note's key. The script spells the establishment as a literal 30, so it and
// kEstab have to change together.
constexpr int kEstab = 30;

// The amounts are for the whole line, not per unit. Discount and abatement are held as positive
// numbers and subtracted by the sums in Nota.
struct TItem {
    int produto;
    double qtd, total, desconto, frete, seguro, despesa, abatimento;
};

// An empty itens marks a service note. On a note with items, an aliquota of 0 makes the whole
// value exempt.
struct TNota {
    const char* lado;  // ENT, SAI
    long long chave;
    const char* data;
    int pessoa, numero, cfop;
    double aliquota;
    bool cancelada;
    std::vector<TItem> itens;
};

// Product and CFOP codes used here must be among those the script inserts: products 31 to 34 and
// the six CFOPs of establishment 30.
const TNota kNotas[] = {
    {"SAI", 30000101, "2025-02-10", 1, 101, 5101, 18, false,
     {{31, 10, 8500, 300, 120, 35, 0, 0}, {32, 40, 6400, 0, 80, 0, 25, 0}}},
    {"SAI", 30000102, "2025-05-14", 3, 102, 6101, 12, false,
     {{33, 5, 12250, 250, 400, 60, 0, 0}, {31, 4, 3400, 0, 60, 0, 0, 0}}},
    {"SAI", 30000103, "2025-08-22", 2, 103, 5101, 18, false, {{32, 60, 9600, 480, 0, 0, 40, 0}}},
    {"SAI", 30000104, "2025-09-03", 1, 104, 7101, 0, false, {{33, 8, 19600, 0, 900, 150, 0, 0}}},
    {"SAI", 30000105, "2025-10-17", 2, 105, 5101, 18, true, {{31, 2, 1700, 50, 0, 0, 0, 0}}},
    {"SAI", 30000106, "2025-11-05", 2, 106, 5933, 0, false, {}},
    {"ENT", 30000001, "2025-06-20", 3, 5501, 2201, 12, false, {{33, 1, 2450, 50, 80, 0, 0, 0}}},
    {"ENT", 30000002, "2025-03-15", 1, 7780, 1101, 18, false, {{34, 12, 4800, 0, 350, 0, 0, 120}}},
};

// The header, the CFOP line and the items must agree on the value. Note 101 gives 8500 - 300 + 120
// + 35 = 8355 and 6400 + 80 + 25 = 6505, so its header and CFOP line carry 14860 and its two items
// the parts.
void Nota(TnConexaoSQLite& c, const TNota& n) {
    // The side becomes part of the table and key column names, which SQL cannot take as
    // parameters, so it must be exactly ENT or SAI.
    const std::string t = n.lado;
    const Variant data = n.data;
    double contabil = 0;
    for (const auto& i : n.itens) contabil += i.total - i.desconto + i.frete + i.seguro + i.despesa - i.abatimento;
    const bool servico = n.itens.empty();
    // With no items to add up, a service takes this fixed value. It equals the November total of
    // operation 13001 written below, so the two change together.
    if (servico) contabil = 4800;
    // A repeated placeholder such as :d takes a single value, so the list follows the order in
    // which each name first appears. A cancelled note is stored with its full value and only the
    // flag set.
    c.Executar("INSERT INTO LCTOFIS" + t + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                   ", CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, "
                   "CANCELADA, VALORCONTABIL) VALUES (1, :s, :c, :p, :d, :d, :n, 'NF', '1', '55', :e, :x, :v)",
               {kEstab, n.chave, n.pessoa, data, n.numero, t == "ENT" ? "T" : "P", n.cancelada ? 1 : 0, contabil});
    // Exempt notes move their value from the base to ISENTASIMPOSTO: the export has base 0 and
    // 20650 exempt. The service also has a rate of 0 in kNotas, so servico is tested too; it keeps
    // its base of 4800 at 5%, a tax of 240.
    const bool isenta = n.aliquota == 0;
    c.Executar("INSERT INTO LCTOFIS" + t + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                   ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                   "VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO) VALUES (1, :s, :c, :f, :t, :a, :d, :v, :b, "
                   "ROUND(:b * :a / 100, 2), :i, :o)",
               {kEstab, n.chave, n.cfop, servico ? 2 : 1, servico ? 5.0 : n.aliquota, data, contabil,
                isenta && !servico ? 0.0 : contabil, isenta && !servico ? contabil : 0.0, 0.0});
    // SEQ restarts at 1 for each note. The unit price is derived from the line total, 8500 / 10 =
    // 850, so a quantity of zero would leave it without a value. The value list names the discount
    // after the expenses, unlike TItem.
    int seq = 0;
    for (const auto& i : n.itens)
        c.Executar("INSERT INTO LCTOFIS" + t + "PRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                       ", SEQ, DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE, VALORUNITARIO, VALORTOTAL, VLRFRETE, "
                       "VLRSEGURO, VALORDESPESA, VALORDESCONTO, ABATNAOTRIB, VALORCONTABIL) VALUES "
                       "(1, :s, :c, :q, :d, :p, :f, :n, ROUND(:t / :n, 2), :t, :fr, :sg, :dp, :ds, :ab, :vc)",
                   {kEstab, n.chave, ++seq, data, i.produto, n.cfop, i.qtd, i.total, i.frete, i.seguro, i.despesa,
                    i.desconto, i.abatimento,
                    i.total - i.desconto + i.frete + i.seguro + i.despesa - i.abatimento});
}

// The notes go in last, after the establishment, CFOPs and products they refer to.
void InserirDemoContPatronal(TnConexaoSQLite& c) {
    // All the literals join into one script, so each statement needs its own semicolon. CFOP 1101
    // has no row in CFOPIMPOSTOCONTPATRONAL, which keeps the timber purchase out of the revenue
    // rules. The rules of 2201 are negated: the returned cabinet gives -(2450 - 50) = -2400 of
    // revenue and, with freight, -2480 of base.
    c.ExecutarScript(
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "VALUES (1, 30, 'Comercial Andorinha - Fábrica Mooca', 'Comercial Andorinha Ltda - Fábrica de Móveis Mooca', "
        "'FABRICA SP', 2, '12.345.678/0030-24', '110.042.490.300', '1030', 'SP', 3550308, 'R', 'Rua da Mooca', '2450', "
        "'Mooca', '03104-002', '11', '2692-3030', '2024-01-02', NULL, 1, '35.2.1234599-0', '2024-01-02');"
        "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP) VALUES "
        "(1, 30, 1101, 'Compra para industrialização'),"
        "(1, 30, 2201, 'Devolução de venda de produção do estabelecimento'),"
        "(1, 30, 5101, 'Venda de produção do estabelecimento'),"
        "(1, 30, 6101, 'Venda de produção do estabelecimento'),"
        "(1, 30, 7101, 'Venda de produção do estabelecimento'),"
        "(1, 30, 5933, 'Prestação de serviço tributado pelo ISSQN');"
        "INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, REFERENPRODUTO, DESCRPRODUTO, CODIGONCM, UNIDADEMEDIDA) VALUES "
        "(1, 31, 'MS-120', 'Mesa de jantar em madeira maciça', '9403.30.00', 'UN'),"
        "(1, 32, 'CD-45', 'Cadeira de madeira estofada', '9401.61.00', 'UN'),"
        "(1, 33, 'AC-300', 'Armário de cozinha modulado', '9403.40.00', 'UN'),"
        "(1, 34, 'MD-01', 'Madeira serrada de pinho', '4407.11.00', 'M3');"
        "INSERT INTO CFGCONTPATRONAL (CODIGOEMPRESA, DATAINICIAL, DATAFINAL, ATIVIDADEPRINCIPAL, CODIGOIMPOSTOTIC, "
        "VARIACAOIMPOSTOTIC, CODIGOIMPOSTOOUTROS, VARIACAOIMPOSTOOUTROS, CODIGOIMPOSTOCOMERCIO, VARIACAOIMPOSTOCOMERCIO) "
        "VALUES (1, '2025-01-01', '2025-12-31', 13020, 2985, 1, 2991, 1, 2991, 2);"
        "INSERT INTO CFGOPERACAOCONTRIBUICAOPREV (CODIGOOPERACAOFIS, DATAINICIAL, DATAFINAL, CODIGOATIVIDADE, ALIQUOTA) "
        "VALUES (13020, '2025-01-01', '2025-12-31', '', 0), (13001, '2025-01-01', '2025-12-31', '62015010', 4.5);"
        "INSERT INTO CONTPATRONALNCM (CODIGONCM, DATAINICIAL, DATAFINAL, CODIGOATIVIDADE, ALIQUOTA) VALUES "
        "('9403.30.00', '2025-01-01', '2025-12-31', '31012000', 2.5),"
        "('9401.61.00', '2025-01-01', '2025-12-31', '31011000', 2.5),"
        "('9403.40.00', '2025-01-01', '2025-12-31', '31012000', 2.5);"
        "INSERT INTO CFOPIMPOSTOCONTPATRONAL (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
        "CODIGOOPERACAOFIS, TIPO, REGRARECEITA, REGRABASECALCULO) VALUES "
        "(1, 30, 5101, 2991, 1, 13020, 1, 'vlrProduto - vlrDescontoProduto', "
        "'vlrProduto - vlrDescontoProduto + vlrFreteProduto + vlrSeguroProduto + vlrDespesaAcessoriaProduto'),"
        "(1, 30, 6101, 2991, 1, 13020, 1, 'vlrProduto - vlrDescontoProduto', "
        "'vlrProduto - vlrDescontoProduto + vlrFreteProduto + vlrSeguroProduto + vlrDespesaAcessoriaProduto'),"
        "(1, 30, 7101, 2991, 1, 13020, 1, 'vlrProduto - vlrDescontoProduto', "
        "'vlrProduto - vlrDescontoProduto + vlrFreteProduto + vlrSeguroProduto + vlrDespesaAcessoriaProduto'),"
        "(1, 30, 2201, 2991, 1, 13020, 1, '-(vlrProduto - vlrDescontoProduto)', "
        "'-(vlrProduto - vlrDescontoProduto + vlrFreteProduto + vlrSeguroProduto + vlrDespesaAcessoriaProduto)'),"
        "(1, 30, 5933, 2985, 1, 13001, 2, 'vlrISS', 'vlrISS');");
    // Each month gets four rows dated on its first day. The two percentages are complements: 70.5
    // and 29.5 in January, 76 and 24 in December.
    for (int mes = 1; mes <= 12; ++mes) {
        const Variant data = Variant::FromDate(rtl::EncodeDate(2025, mes, 1));
        const double incidente = 70 + mes * 0.5;
        c.Executar("INSERT INTO TOTALCONTPATRONAL (CODIGOEMPRESA, DATATOTAL, CODIGOOPERACAOFIS, VALORTOTAL1, VALORTOTAL3) "
                   "VALUES (1, :d, 13052, :i, 0), (1, :d, 13051, :n, 0), (1, :d, 13020, 0, :r), (1, :d, 13001, 0, :s)",
                   {data, incidente, 100 - incidente, 10000 + mes * 100.0, mes == 11 ? 4800.0 : 0.0});
    }
    for (const auto& n : kNotas) Nota(c, n);
}

}  // namespace

// InserirDemoContribuicaoPatronal updates the CFGCONTPATRONAL row inserted here, so this section
// has to run before it.
NRW_SECAO_DEMO(730, InserirDemoContPatronal)
