// The PRODEPE indicators of the product lines of March 2025 of the PE
// branch of Petrolina: purchases and sales of products with and without
// incentive, one purchase and one sale with several lines, sales to Bahia
// (Northeast) and to São Paulo and Minas Gerais (outside it). The branch is
// this section's own, so that its postings reach no other report's demo.
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Creates the Petrolina municipality and branch, then posts a fixed set of purchases and sales to
// it. Each document gives a header, and each line a product row with its ICMS plus a row in a
// separate table holding its incentive indicator. The product and indicator rows meet through the
// document's key and SEQ. The script spells the branch as a literal 25, which must stay equal to
// this constant.
constexpr int kEstab = 25;

struct Linha {
    int produto, cfop;
    // The value of the whole line, since the quantity is always posted as 1, and the ICMS rate in
    // percent.
    double valor, aliquota;
    const char* indicador;  // "01" without incentive, "02" with
};

struct Documento {
    bool entrada;
    int chave, dia, pessoa;
    // Goes to SIGLAESTADOORIGEM for entries and exits alike, so on a sale it carries the state the
    // goods go to.
    const char* uf;
    std::vector<Linha> linhas;
};

void InserirDemoProdepProdutosPE(TnConexaoSQLite& c) {
    // The municipality comes first because the branch refers to its code 2611101. Its state code
    // is looked up in ESTADO, so the PE row must already be there; otherwise the subquery yields
    // null.
    c.ExecutarScript(
        "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
        "('PE', 2611101, 'Petrolina', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'PE'));"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "VALUES (1, 25, 'Comercial Andorinha - Filial Petrolina', 'Comercial Andorinha Ltda - Filial Petrolina', "
        "'FILIAL PETROLINA', 2, '12.345.678/0025-66', '0345678-90', '1025', 'PE', 2611101, 'AV', 'Avenida Souza Filho', "
        "'840', 'Centro', '56304-000', '87', '3861-2525', '2024-02-01', NULL, 1, '26.2.0034567-3', '2024-02-01');");
    // Within each side the keys run on from 25000001 or 25000101, and their last five digits serve
    // as the note number. The first purchase mixes both indicators in one document: 5000 and 4600
    // with incentive, 3000 without, for a header of 12600.
    const Documento documentos[] = {
        {true, 25000001, 4, 1, "SP", {{1, 2102, 5000, 7, "02"}, {2, 2102, 4600, 7, "02"}, {6, 2102, 3000, 7, "01"}}},
        {true, 25000002, 12, 8, "BA", {{3, 2102, 8450, 12, "02"}}},
        {true, 25000003, 20, 7, "MG", {{5, 2102, 2300.29, 7, "01"}}},
        {false, 25000101, 6, 8, "BA", {{1, 6102, 6500, 12, "02"}, {6, 6102, 3300, 12, "01"}}},
        {false, 25000102, 14, 1, "SP", {{1, 6102, 10000, 12, "02"}, {2, 6102, 5250, 12, "02"}}},
        {false, 25000103, 19, 7, "MG", {{5, 6102, 4120.55, 12, "01"}}},
        {false, 25000104, 26, 8, "BA", {{3, 6102, 7340.8, 12, "02"}, {4, 6102, 1275.4, 12, "02"}}}};
    for (const auto& d : documentos) {
        const std::string lado = d.entrada ? "ENT" : "SAI";
        const Variant data = Variant::FromDate(rtl::EncodeDate(2025, 3, d.dia));
        double total = 0;
        for (const auto& l : d.linhas) total += l.valor;
        c.Executar("INSERT INTO LCTOFIS" + lado + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + lado +
                       ", CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, "
                       "SIGLAESTADOORIGEM, VALORCONTABIL) VALUES (1, :s, :c, :p, :d, :d, :n, 'NF', '1', '55', :e, :u, :v)",
                   {kEstab, d.chave, d.pessoa, data, d.chave % 100000, d.entrada ? "T" : "P", d.uf,
                    rtl::RoundTo(total, 2)});
        int seq = 0;
        for (const auto& l : d.linhas) {
            // Rounded to cents line by line: 4120.55 at 12% is 494.466, stored as 494.47.
            const double icms = rtl::RoundTo(l.valor * l.aliquota / 100, 2);
            // The single :v fills unit price, total, accounting value and ICMS base, so these
            // cannot differ within a line.
            c.Executar("INSERT INTO LCTOFIS" + lado + "PRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + lado +
                           ", SEQ, DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE, VALORUNITARIO, VALORTOTAL, "
                           "VALORCONTABIL, ALIQICMS, BASECALCULOICMS, VALORICMS) VALUES (1, :s, :c, :q, :d, :p, :f, 1, "
                           ":v, :v, :v, :a, :v, :i)",
                       {kEstab, d.chave, ++seq, data, l.produto, l.cfop, l.valor, l.aliquota, icms});
            // Must follow the product insert, which advances seq. This row names no establishment,
            // so the key alone has to tell the document apart within company 1 on its side.
            c.Executar("INSERT INTO LCTOFIS" + lado + "PRODUTOPRODEP (CODIGOEMPRESA, CHAVELCTOFIS" + lado +
                           ", SEQ, INDESPECIAL) VALUES (1, :c, :q, :x)",
                       {d.chave, seq, l.indicador});
        }
    }
}

}  // namespace

// The function is local to this file, so this registration is its only link to the rest of the
// program.
NRW_SECAO_DEMO(631, InserirDemoProdepProdutosPE)
