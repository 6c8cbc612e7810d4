// PIS/COFINS of the product lines of 2025 of the Jundiaí branch: purchases
// with credit at the basic rates, a beverage at rates per unit, use and
// consumption without credit (its CFOP keeps the document out of the
// analytic listing), sales at the basic and the cumulative rates, a
// monophasic resale at zero rate and an export without incidence. The
// branch is this section's own, so that its postings reach no other
// report's demo; the SPED items name the credit and debit types.
#include <algorithm>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Creates a branch with its own CFOPs, a product and SPED type codes, then turns a fixed array of
// documents into postings. Each Documento gives one header in the ENT or SAI family of tables, and
// each of its Linha entries gives a product row and a PIS/COFINS row tied together by the
// document's key and a SEQ. The script has to run before the loop, which posts to the branch it
// inserts. That script writes the branch as a literal 29, so this constant and the SQL must change
// together.
constexpr int kEstab = 29;

struct Linha {
    int produto, cfop;
    double qtd, unitario;
    // One code fills both the PIS and the COFINS situation columns. Code 70 also steers the
    // calculation: it keeps the line's value as the base although the rates are zero.
    int cst;
    // Percentages, such as 1.65, or an amount of money per unit when porUnidade is set, such as
    // 0.0913 for product 2901.
    double aliqPIS, aliqCOFINS;
    const char* tipo;  // credit type of the entries, debit type of the exits
    // Stays the last member so that the percentage lines can leave it out of their initialisers
    // and get false.
    bool porUnidade = false;
};

struct Documento {
    // Picks the ENT or SAI tables, the issuer mark T or P, and the credit or debit type columns.
    bool entrada;
    // The key's last five digits become the note number: 29000001 gives 1 and 29000101 gives 101.
    // Entries count from 1 and exits from 101, which keeps the two groups apart.
    int chave, mes, dia, pessoa;
    std::vector<Linha> linhas;
};

// The branch and its CFOPs are copied from establishment 1 of company 1, which must exist
// beforehand: an INSERT ... SELECT that finds no source row adds nothing and raises no error. The
// CFOP list holds just the codes used by the documents below, so a line with a new code needs it
// added there too. The opening UPDATE filters by neither company nor establishment, so its effect
// reaches beyond this branch.
void InserirDemoPisCofinsProdutos(TnConexaoSQLite& c) {
    // The demo's ordinary CFOPs have no particular purpose (0): only use and
    // consumption (3) keeps a document out of the analytic PIS/COFINS listing.
    c.ExecutarScript(
        "UPDATE CFOP SET FINALIDADE = 0 WHERE FINALIDADE = 1;"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "SELECT CODIGOEMPRESA, 29, 'Comercial Andorinha - Filial Jundiaí', 'Comercial Andorinha Ltda - Filial Jundiaí', "
        "'FILIAL JUNDIAI', TIPOINSCR, '12.345.678/0029-90', '407.123.456.119', '2029', SIGLAESTADO, CODIGOMUNIC, "
        "CODIGOTIPOLOGRAD, 'Avenida Jundiaí', '1290', 'Anhangabaú', '13208-000', '11', '4521-2929', '2024-06-01', NULL, "
        "TIPOREGIST, '35.2.0029292-9', '2024-06-01' FROM ESTAB WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1;"
        "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, APURAIPI, "
        "FINALIDADE) SELECT CODIGOEMPRESA, 29, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, 0, FINALIDADE FROM CFOP "
        "WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1 AND CODIGOCFOP IN (1102, 1556, 2102, 5102, 6102, 7101);"
        "INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, REFERENPRODUTO, DESCRPRODUTO, CODIGONCM, UNIDADEMEDIDA, "
        "ALIQICMS, DACONTIPORECEITA, DACON) VALUES (1, 2901, 'REF-2901', 'Água mineral com gás 500 ml', '2201.10.00', "
        "'UN', 18, 10, '1');"
        "INSERT INTO TABELASPED (CODIGOTABSPED, DESCRTABSPED) VALUES "
        "('4.3.07.101', 'Aquisição de bens para revenda - receita tributada no mercado interno'), "
        "('4.3.07.102', 'Aquisição de bens utilizados como insumo - receita tributada no mercado interno'), "
        "('4.3.07.201', 'Aquisição de bens para revenda - receita não tributada no mercado interno'), "
        "('4.3.05.01', 'Contribuição não cumulativa apurada a alíquota básica'), "
        "('4.3.05.02', 'Contribuição cumulativa apurada a alíquota básica'), "
        "('4.3.05.04', 'Contribuição apurada a alíquota por unidade de medida');"
        "INSERT INTO CFGEMPRESAFIS (CODIGOEMPRESA, QTDECASADECIMAL) VALUES (1, 3);");
    const Documento documentos[] = {
        {true, 29000001, 1, 10, 1, {{1, 1102, 10, 90, 50, 1.65, 7.6, "4.3.07.101"}, {2, 1102, 5, 150, 50, 1.65, 7.6, "4.3.07.101"}}},
        {true, 29000002, 4, 8, 7, {{6, 1556, 20, 45, 70, 0, 0, nullptr}}},
        {true, 29000003, 7, 15, 8, {{2901, 1102, 240, 3.5, 3, 0.0913, 0.4211, "4.3.07.102", true}}},
        {true, 29000004, 10, 20, 1, {{3, 2102, 12, 65, 50, 1.65, 7.6, "4.3.07.101"}, {4, 2102, 30, 32.4, 51, 1.65, 7.6, "4.3.07.201"}}},
        {false, 29000101, 2, 5, 7, {{1, 5102, 6, 140, 1, 1.65, 7.6, "4.3.05.01"}, {2, 5102, 3, 230, 1, 1.65, 7.6, "4.3.05.01"}}},
        {false, 29000102, 5, 12, 8, {{3, 5102, 10, 100, 1, 1.65, 7.6, "4.3.05.01"}, {2901, 5102, 120, 5, 4, 0, 0, nullptr}}},
        {false, 29000103, 8, 19, 1, {{4, 6102, 20, 50, 1, 0.65, 3, "4.3.05.02"}, {1, 6102, 4, 140, 1, 1.65, 7.6, "4.3.05.01"}}},
        {false, 29000104, 11, 3, 9, {{5, 7101, 5, 185, 8, 0, 0, nullptr}}},
        {false, 29000105, 12, 10, 7, {{1, 5102, 2, 140, 1, 1.65, 7.6, "4.3.05.01"}, {2, 5102, 1, 230, 1, 1.65, 7.6, "4.3.05.01"}}},
    };
    for (const auto& d : documentos) {
        const std::string es = d.entrada ? "ENT" : "SAI";
        const Variant data = Variant::FromDate(rtl::EncodeDate(2025, d.mes, d.dia));
        double total = 0;
        // Lines are rounded one by one before being added, so the header equals the sum of the
        // values stored on the product rows: 12 x 65 = 780 and 30 x 32.4 = 972 give 1752.
        for (const auto& l : d.linhas) total += rtl::RoundTo(l.qtd * l.unitario, 2);
        // The values follow the order in which the distinct placeholders first appear; a repeated
        // one, like :d for both dates, takes a single value.
        c.Executar("INSERT INTO LCTOFIS" + es + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                       ", CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, "
                       "SIGLAESTADOORIGEM, VALORCONTABIL) VALUES (1, :s, :c, :p, :d, :d, :n, 'NF-e', '1', '55', :e, 'SP', :v)",
                   {kEstab, d.chave, d.pessoa, data, d.chave % 100000, d.entrada ? "T" : "P", rtl::RoundTo(total, 2)});
        std::vector<int> cfops;
        int seq = 0;
        for (const auto& l : d.linhas) {
            const double valor = rtl::RoundTo(l.qtd * l.unitario, 2);
            if (std::find(cfops.begin(), cfops.end(), l.cfop) == cfops.end()) {
                cfops.push_back(l.cfop);
                c.Executar("INSERT INTO LCTOFIS" + es + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                               ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, OUTRASIMPOSTO) "
                               "VALUES (1, :s, :c, :f, 1, 0, :d, :v, :v)",
                           {kEstab, d.chave, l.cfop, data, valor});
            }
            // SEQ advances here and is reused unchanged by the PIS/COFINS insert below, so this
            // row has to be written first for the two to match.
            c.Executar("INSERT INTO LCTOFIS" + es + "PRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                           ", SEQ, DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE, VALORUNITARIO, VALORTOTAL, "
                           "VALORCONTABIL, CSTIPI, CSTSTICMS) VALUES (1, :s, :c, :q, :d, :p, :f, :qt, :u, :v, :v, 53, 90)",
                       {kEstab, d.chave, ++seq, data, l.produto, l.cfop, l.qtd, l.unitario, valor});
            // Rates per unit apply to the quantity; the others to the base.
            const double base = l.aliqPIS > 0 || l.cst == 70 ? valor : 0.0;
            // Product 2901 bought by the unit gives 240 x 0.0913 = 21.91, while a line of 900 at
            // 1.65% gives 14.85. The base of the per-unit line is still stored as its value, 840,
            // though it plays no part in the amount.
            const double pis = rtl::RoundTo(l.porUnidade ? l.qtd * l.aliqPIS : base * l.aliqPIS / 100, 2);
            const double cofins = rtl::RoundTo(l.porUnidade ? l.qtd * l.aliqCOFINS : base * l.aliqCOFINS / 100, 2);
            const Variant tipo = l.tipo ? Variant(l.tipo) : Variant();
            // Entries store zero revenue. Exits store the line's value even when the base is zero:
            // the 120 units at 5 sold at zero rate show revenue 600, base 0 and no contribution.
            c.Executar("INSERT INTO LCTOFIS" + es + "PISCOFINS (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                           ", SEQ, CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE, CDSITUATRIBUTPIS, CDSITUATRIBUTCOFINS, "
                           "RECEITAPISCOFINS, BASECALCULOPISCOFINS, ALIQPIS, ALIQCOFINS, VALORPIS, VALORCOFINS, " +
                           (d.entrada ? "TIPOCREDITO, TIPOCREDITOPIS" : "TIPODEBITO, TIPODEBITOPIS") +
                           ") VALUES (1, :s, :c, :q, :p, :f, :qt, :cst, :cst, :r, :b, :ap, :ac, :vp, :vc, :t, :t)",
                       {kEstab, d.chave, seq, l.produto, l.cfop, l.qtd, l.cst, d.entrada ? 0.0 : valor, base, l.aliqPIS,
                        l.aliqCOFINS, pis, cofins, tipo});
        }
    }
}

}  // namespace

NRW_SECAO_DEMO(720, InserirDemoPisCofinsProdutos)
