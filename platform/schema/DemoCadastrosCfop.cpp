// The registers of the CFOP and register listings: the assessment flags and
// withheld rates of the CFOPs of the SP head office (1) and the RS branch
// (2), how they feed each regime's taxes (real profit, Super Simples,
// LALUR, employer contribution, Simples and presumed profit), their
// supplementary operations and rules (none at the SC branch), the
// fiscal-accounting tables of companies 1 and 2; persons of each kind of
// registration and phone, the products of company 2 and fiscal histories.
// The contribution rows go to operations its statement does not configure,
// and only CFOPs without postings get exclusion codes, so that the books
// and statements read what they read before.
#include "Schema.h"
#include "nDMConexao.h"

namespace {

void InserirDemoCadastrosCfop(TnConexaoSQLite& c) {
    c.ExecutarScript(
        // Head office: ICMS and IRRF withheld at 1.5 on its sales; the
        // services' ISSQN and federal withholdings; substitution.
        "UPDATE CFOP SET APURAIRRFRET = 1, ALIQIRRFRET = 1.5 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1 AND "
        "CODIGOCFOP = 5102;"
        "UPDATE CFOP SET APURAISS = 1, APURAISSQNRET = 1, ALIQISSQNRET = 5, APURAIRPJRET = 1, ALIQIRPJRET = 1.5, "
        "APURAPISCOFINSCSLLRET = 1, ALIQPISRET = 0.65, ALIQCOFINSRET = 3, ALIQCSLLRET = 1, APURAINSSRET = 1, "
        "ALIQINSSRET = 11 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1 AND CODIGOCFOP = 5949;"
        "UPDATE CFOP SET APURASUBTRIBUT = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1 AND CODIGOCFOP IN (1403, 5405);"
        "UPDATE CFOP SET APURAPISCOFINSOUTROS = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1 AND CODIGOCFOP = 1102;"
        // RS branch: FunRural on its purchases, ISSQN withheld on its
        // other exits; a return without postings excluded from the added
        // value by code 3 and its rule, a purchase without postings with no
        // code at all.
        "UPDATE CFOP SET APURAFUNRURAL = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 2 AND CODIGOCFOP = 1102;"
        "UPDATE CFOP SET APURAISSQNRET = 1, ALIQISSQNRET = 2.5, APURAPISCOFINSCSLLRET = 1, ALIQPISRET = 0.65, "
        "ALIQCOFINSRET = 3, ALIQCSLLRET = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 2 AND CODIGOCFOP = 5949;"
        "UPDATE CFOP SET EXVALORADICIONAL = 3, REGRABASEEXVALORADICIONAL = 'vlrContabil - vlrIPI' "
        "WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 2 AND CODIGOCFOP = 1202;"
        "UPDATE CFOP SET EXVALORADICIONAL = NULL WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 2 AND CODIGOCFOP = 2403;"

        "INSERT OR IGNORE INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO) VALUES "
        "(2089, 1, 'IRPJ - Lucro real'), (2372, 1, 'CSLL - Lucro real'), (8109, 1, 'PIS - Faturamento'), "
        "(2172, 1, 'COFINS - Faturamento'), (7001, 1, 'Simples Nacional'), "
        "(2985, 1, 'Contribuição previdenciária sobre a receita bruta - art. 7º'), "
        "(2991, 1, 'Contribuição previdenciária sobre a receita bruta - art. 8º');"

        "INSERT INTO CFOPIMPOSTOLR (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
        "CODIGOOPERACAOFIS, TIPO, REGRABASECALCULO) VALUES "
        "(1, 1, 5102, 2089, 1, 501, 1, 'vlrContabil'), (1, 1, 5102, 2372, 1, 501, 4, 'vlrContabil'), "
        "(1, 1, 5405, 8109, 1, 501, 1, 'vlrContabil - vlrSubTribut'), "
        "(1, 1, 6102, 2089, 1, 507, 2, 'vlrContabil - vlrICMS'), "
        "(1, 2, 5102, 2089, 1, 501, 1, 'vlrContabil'), (1, 2, 6102, 2172, 1, 507, 3, 'vlrContabil - vlrIPI');"
        "INSERT INTO CFOPIMPOSTOSSIMPLES (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
        "CODIGOOPERACAOFIS, TIPO, REGRABASECALCULO) VALUES "
        "(1, 1, 5102, 7001, 1, 501, 1, 'vlrContabil'), (1, 1, 1202, 7001, 1, 501, 2, 'vlrContabil'), "
        "(1, 2, 5102, 7001, 1, 501, 1, 'vlrContabil'), (1, 2, 1202, 7001, 1, 501, 2, 'vlrContabil');"
        "INSERT INTO CFOPIMPOSTOLA (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS, TIPO, OPERACAO, "
        "REGRABASECALCULO) VALUES "
        "(1, 1, 5102, 501, 1, 1, 'vlrContabil'), (1, 1, 1202, 501, 2, 0, 'vlrContabil'), "
        "(1, 1, 5949, 503, 3, 1, 'vlrContabil - vlrISS'), (1, 1, 7101, 507, 4, 1, 'vlrContabil'), "
        "(1, 1, 6102, 507, 5, 0, 'vlrContabil - vlrICMS'), "
        "(1, 2, 5102, 501, 1, 1, 'vlrContabil'), (1, 2, 5949, 503, 3, 0, 'vlrContabil');"
        "INSERT INTO CFOPIMPOSTOCONTPATRONAL (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
        "CODIGOOPERACAOFIS, TIPO, REGRARECEITA, REGRABASECALCULO) VALUES "
        "(1, 1, 5102, 2985, 1, 501, 1, 'vlrContabil', 'vlrContabil - vlrICMS'), "
        "(1, 1, 5949, 2991, 1, 503, 2, 'vlrContabil', 'vlrContabil'), "
        "(1, 2, 5102, 2985, 1, 501, 1, 'vlrContabil', 'vlrContabil - vlrICMS'), "
        "(1, 2, 5949, 2991, 1, 503, 2, 'vlrContabil', 'vlrContabil');"
        "INSERT INTO CFOPIMPOSTO (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
        "CODIGOOPERACAOFIS, REGRABASECALCULO, REGRARECEITA) VALUES "
        "(1, 1, 5102, 6106, 1, 501, 'vlrContabil', 'vlrContabil'), "
        "(1, 1, 5102, 8109, 1, 501, 'vlrContabil - vlrICMS', 'vlrContabil'), "
        "(1, 1, 6102, 2172, 1, 507, 'vlrContabil - vlrICMS', 'vlrContabil - vlrIPI'), "
        "(1, 1, 5949, 2089, 1, 503, 'vlrContabil', 'vlrContabil - vlrISS'), "
        "(1, 2, 5102, 6106, 1, 501, 'vlrContabil', 'vlrContabil'), "
        "(1, 2, 5102, 2372, 1, 501, 'vlrContabil', 'vlrContabil'), "
        "(1, 2, 6102, 8109, 1, 507, 'vlrContabil - vlrICMS', 'vlrContabil');"

        "INSERT INTO TABELACTBFIS (CODIGOEMPRESA, CODIGOTABCTBFIS, DESCRTABCTBFIS) VALUES "
        "(1, 1, 'Vendas de mercadorias'), (1, 2, 'Vendas - receita federal'), (1, 3, 'Compras de mercadorias'), "
        "(2, 1, 'Vendas no varejo'), (2, 2, 'Compras para revenda');"
        // Head office: 501 and 507 under its sales, a table company 1 does
        // not have (9), an operation without a table.
        "INSERT INTO CFOPCOMPL (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS, CODIGOTABCTBFIS) VALUES "
        "(1, 1, 5102, 501, 1), (1, 1, 5102, 507, 2), (1, 1, 6102, 502, 9), (1, 1, 5405, 502, NULL), "
        "(1, 2, 1102, 504, 3), (1, 2, 5102, 501, 1), (1, 2, 6102, 507, NULL);"
        "INSERT INTO CFOPREGRA (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS, REGRAOPERACAOFIS) VALUES "
        "(1, 1, 5102, 501, 'vlrContabil - vlrIPI'), (1, 1, 5102, 507, 'vlrContabil'), "
        "(1, 1, 6102, 501, 'vlrContabil - vlrICMS'), "
        "(1, 2, 1102, 504, 'vlrContabil'), (1, 2, 5102, 501, 'vlrContabil - vlrIPI');"

        // A legal person exempt from the state registration, phones of 7,
        // 9, 10 and 11 digits, a second rural producer.
        "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, INSCRPROD, PRODUTRURAL, "
        "SIGLAESTADO, CODIGOMUNIC, LOGRADPESSOA, ENDERECOPESSOA, NUMENDERPESSOA, COMPLENDERPESSOA, BAIRROENDERPESSOA, "
        "CEPENDERPESSOA, DDDFONE, NUMEROFONE) VALUES "
        "(14701, 'Cooperativa Gralha Azul de Serviços', 2, '41.502.336/0001-70', '000.000.000', NULL, 0, 'SP', 3550308, "
        "'R', 'Rua Vergueiro', '1800', 'Sala 4', 'Vila Mariana', '04101-000', '11', '3221100'), "
        "(14702, 'Marina Quero-Quero Dias', 1, '402.118.559-31', NULL, NULL, 0, 'SP', 3509502, 'R', "
        "'Rua Barão de Jaguara', '915', NULL, 'Centro', '13015-001', '19', '998765432'), "
        "(14703, 'Transportes Pica-Pau Ltda', 2, '42.613.447/0001-81', '244.516.820.119', NULL, 0, 'SP', 3550308, "
        "'AV', 'Avenida do Estado', '5200', NULL, 'Cambuci', '01516-100', NULL, '1132097788'), "
        "(14704, 'Armazém João-de-Barro Ltda', 2, '43.724.558/0001-92', '096/3325870', NULL, 0, 'RS', 4314902, 'AV', "
        "'Avenida Farrapos', '3100', NULL, 'Navegantes', '90220-005', NULL, '51998877665'), "
        "(14705, 'Antônio Carlos Tesourinha', 1, '515.224.880-06', NULL, '0297654321', 1, 'RS', 4314902, 'ES', "
        "'Estrada do Lami', 'km 7', NULL, 'Lami', '91790-000', '51', '32581122');"

        "INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, REFERENPRODUTO, DESCRPRODUTO, CODIGONCM, UNIDADEMEDIDA, "
        "ALIQICMS) VALUES "
        "(2, 1, 'TT-01', 'Café torrado e moído 500 g', '0901.21.00', 'PC', 18), "
        "(2, 2, 'TT-02', 'Queijo minas frescal', '0406.10.10', 'KG', 12), "
        "(2, 3, 'TT-03', 'Doce de leite 400 g', '1901.90.20', 'UN', 18), "
        "(2, 4, 'TT-04', 'Erva-mate tradicional 1 kg', '0903.00.10', 'PC', 12);"

        "INSERT INTO HISTFIS (CODIGOHISTFIS, DESCRHISTFIS) VALUES "
        "(14701, 'Vendas com destaque do ICMS'), (14702, 'Devoluções com crédito de Icms'), "
        "(14703, 'Transferências sem icms');");
}

}  // namespace

NRW_SECAO_DEMO(1470, InserirDemoCadastrosCfop)
