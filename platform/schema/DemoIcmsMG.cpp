// The ICMS assessment of 2025 of the MG branch (Belo Horizonte): its purchases
// and sales (a sale under a seven-digit CFOP, a sale under a CFOP missing
// from its register, a cancelled sale), the MG assessment with its quadro
// titles, the MG manual operations under their lines and the ICMS to pay.
#include <memory>
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// The script below writes the branch as a literal 12, and the document keys start from this
// number, so changing it also moves those keys.
constexpr int kEstabMG = 12;

// One document with a single CFOP line. The same record fills the header and the CFOP row.
struct Documento {
    // ENT or SAI. The text is joined to table and column names, so another value would address
    // tables that these inserts do not expect.
    const char* tabela;
    // The day must exist in every month, so it has to stay at 28 or below because of February. A
    // situacao of 2 is left out of the tax sums.
    int dia, cfop, situacao;
    double valor, aliquota;
    const char* uf;
};

// The tax of the month's documents that the listing keeps.
double ImpostoMG(TnConexaoSQLite& c, const char* tabela, const char* cabecalho, const Variant& i, const Variant& f) {
    // Reads the tax back from the stored rows instead of adding it up while inserting, so the
    // assessment follows the same filter on documents as the query states.
    auto ds = std::make_unique<TnClientDataSet>();
    // The situation is in the header and the tax in the CFOP row, hence the join. The key column
    // differs by side: the text stops at CHAVELCTOFIS and the next piece completes it with ENT or
    // SAI. Any header other than LCTOFISENT is taken as SAI. A period without documents, such as
    // the entries of March, gives 0.
    c.Consultar(std::string("select coalesce(round(sum(C.VALORIMPOSTO), 2), 0) as V from ") + tabela + " C join " + cabecalho +
                    " L on L.CODIGOEMPRESA = C.CODIGOEMPRESA and L.CODIGOESTAB = C.CODIGOESTAB and L.CHAVELCTOFIS" +
                    (std::string(cabecalho) == "LCTOFISENT" ? "ENT = C.CHAVELCTOFISENT" : "SAI = C.CHAVELCTOFISSAI") +
                    " where C.CODIGOEMPRESA = 1 and C.CODIGOESTAB = :s and L.CDSITUACAO not in (2, 3, 5) and "
                    "C.DATALCTOFIS between :i and :f",
                {kEstabMG, i, f}, *ds);
    return ds->FieldByName("V")->AsFloat();
}

// Inserts the header and the CFOP row of each document of one month under a shared key, which
// ImpostoMG later joins on.
void DocumentosMG(TnConexaoSQLite& c, int mes) {
    const Documento docs[] = {{"ENT", 4, 1102, 0, 5100, 18, "MG"},    {"ENT", 15, 2102, 0, 2300, 12, "SP"},
                              {"ENT", 20, 1556, 0, 380, 0, "MG"},     {"SAI", 9, 5102, 0, 8200, 18, "MG"},
                              {"SAI", 13, 5102001, 0, 950, 18, "MG"}, {"SAI", 21, 6102, 0, 3100, 12, "SP"},
                              {"SAI", 26, 5929, 0, 120, 0, "MG"},     {"SAI", 28, 5102, 2, 700, 18, "MG"}};
    // Each month has a block of 20 keys and uses 8 of them: January runs from 12000021 to 12000028
    // and February from 12000041. More than 20 documents in a month would run into the next block.
    long long chave = 1000000LL * kEstabMG + 20 * mes;
    for (const auto& d : docs) {
        const std::string t = d.tabela;
        // Advances before the March test, so a skipped purchase still uses up its key and a
        // document keeps the same place in the block in every month.
        ++chave;
        // March: no purchases.
        if (mes == 3 && t == "ENT") continue;
        // Growth is 1.5% per month number. In February the sale of 8200 becomes 8446.00, with a
        // tax of 1520.28 at 18%.
        const double valor = rtl::RoundTo(d.valor * (1 + 0.015 * mes), 2);
        const double imposto = rtl::RoundTo(valor * d.aliquota / 100, 2);
        const Variant data = Variant::FromDate(rtl::EncodeDate(2025, mes, d.dia));
        // The note number is the last five digits of the key, so 12000021 gives 21. Issue and
        // entry dates share :d and are therefore equal.
        c.Executar("INSERT INTO LCTOFIS" + t + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                       ", DATALCTOFIS, DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, CODIGOPESSOA, "
                       "SIGLAESTADOORIGEM, VALORCONTABIL, CDSITUACAO) VALUES (1, :s, :c, :d, :d, :n, 'NFE', '1', '55', :e, 1, "
                       ":u, :v, :x)",
                   {kEstabMG, chave, data, chave % 100000, t == "ENT" ? "T" : "P", d.uf, valor, d.situacao});
        // A rate of zero moves the whole value from the base to the exempt column. The cancelled
        // sale is stored with its tax as well; it is the situation in its header that keeps it out
        // of the assessment.
        c.Executar("INSERT INTO LCTOFIS" + t + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                       ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                       "VALORIMPOSTO, ISENTASIMPOSTO) VALUES (1, :s, :c, :f, 1, :a, :d, :v, :b, :i, :z)",
                   {kEstabMG, chave, d.cfop, d.aliquota, data, valor, d.aliquota > 0 ? valor : 0.0, imposto,
                    d.aliquota > 0 ? 0.0 : valor});
    }
}

}  // namespace

namespace {

// For each month the documents go in first, the tax is then summed from them, and the manual
// operations are added in memory to reach the balance. The sums would miss the month's documents
// if that order changed.
void InserirDemoIcmsMG(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT OR IGNORE INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
        "('MG', 3106200, 'Belo Horizonte', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'MG'));"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "VALUES (1, 12, 'Comercial Andorinha - Filial Belo Horizonte', 'Comercial Andorinha Ltda - Filial Belo Horizonte', "
        "'FILIAL MG', 2, '12.345.678/0012-50', '062.987654.00-31', '1012', 'MG', 3106200, 'AV', 'Avenida Afonso Pena', "
        "'1500', 'Centro', '30130-005', '31', '3214-5566', '2019-03-11', NULL, 1, '31.2.0044556-7', '2019-03-11');"
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 12, 6, 1, 1, NULL, 0, 1);"
        // 5929 has no row of the register; 1556 has no account.
        "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, APURAIPI) VALUES "
        "(1, 12, 1102, 'Compra para comercialização', '1.1.3.01', 1, 0), "
        "(1, 12, 2102, 'Compra para comercialização de outro estado', '1.1.3.01', 1, 0), "
        "(1, 12, 1556, 'Compra de material para uso ou consumo', '0', 1, 0), "
        "(1, 12, 5102, 'Venda de mercadoria adquirida ou recebida de terceiros', '3.1.1.01', 1, 0), "
        "(1, 12, 5102001, 'Venda de mercadoria - balcão', '3.1.1.02', 1, 0), "
        "(1, 12, 6102, 'Venda de mercadoria para outro estado', '3.1.1.03', 1, 0);");
    for (int mes = 1; mes <= 12; ++mes) {
        DocumentosMG(c, mes);
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1), fim = rtl::LastDayOfMonth(ini);
        const Variant i = Variant::FromDate(ini), f = Variant::FromDate(fim);
        // The assessment is stamped five days after the month ends, at 10:15.
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :s, 1, :i, :f, 2, :h, 1)",
                   {kEstabMG, i, f, Variant::FromDate(rtl::IncDay(fim, 5) + rtl::EncodeTime(10, 15, 0, 0))});
        // Debit comes from the exits and credit from the entries. February gives 2079.57 and
        // 1229.82; the cancelled sale would have added 129.78 to the debit.
        const double debito = ImpostoMG(c, "LCTOFISSAICFOP", "LCTOFISSAI", i, f),
                     credito = ImpostoMG(c, "LCTOFISENTCFOP", "LCTOFISENT", i, f);
        const Variant d = Variant::FromDate(rtl::IncDay(ini, 11));
        // Manual operations: a debit of its own line, two credit reversals of
        // the range of 23240, a credit of the range of 23270, one of 23450
        // (listed under no line) and one without observation (never listed).
        const double outrosDeb = rtl::RoundTo(35.0 + 3 * mes, 2), estorno1 = 14.0, estorno2 = rtl::RoundTo(6.5 + mes, 2);
        const double outrosCred = rtl::RoundTo(22.0 + 2 * mes, 2);
        // The values bound here are the variables used in the totals below. The last two rows have
        // fixed values, 3 and 4, which enter no total, so the rows under 23230 add up to more than
        // its line shows.
        c.Executar("INSERT INTO OUTRAOPERACAOICMSMG (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                   "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES "
                   "(1, :s, 23230, :d, 1, :a, 'Débito de mercadoria extraviada (Boletim de ocorrência 118/2025)'), "
                   "(1, :s, 23125, :d, 2, :b, 'Estorno de crédito de mercadoria furtada'), "
                   "(1, :s, 23140, :d, 3, :c, 'Estorno de crédito de saída isenta'), "
                   "(1, :s, 23160, :d, 4, :e, 'Crédito de ICMS sobre energia elétrica consumida no estabelecimento'), "
                   "(1, :s, 23450, :d, 5, 3, 'Dedução informada à parte'), (1, :s, 23230, :d, 6, 4, NULL)",
                   {kEstabMG, d, outrosDeb, estorno1, estorno2, outrosCred});
        // Both reversals raise the debits. February: 2079.57 + 41.00 + 14.00 + 8.50 = 2143.07.
        const double debitos = rtl::RoundTo(debito + outrosDeb + estorno1 + estorno2, 2);
        const double creditos = rtl::RoundTo(credito + outrosCred, 2);
        // With credits of 1229.82 + 26.00 = 1255.82, February leaves 887.25 to pay.
        const double saldo = rtl::RoundTo(debitos - creditos, 2);
        struct L {
            int codigo;
            const char* descricao;
            double valor;
            // Marks a heading; its codigo and valor are placeholders that are not stored.
            bool titulo;
        };
        const L linhas[] = {{0, "DÉBITO DO IMPOSTO", 0, true},
                            {23220, "001 - Por saídas/prestações com débito do imposto", debito, false},
                            {23230, "002 - Outros débitos", outrosDeb, false},
                            {23240, "003 - Estorno de créditos", estorno1 + estorno2, false},
                            {23245, "004 - Subtotal", debitos, false},
                            {0, "CRÉDITO DO IMPOSTO", 0, true},
                            {23260, "005 - Por entradas/aquisições com crédito do imposto", credito, false},
                            {23270, "006 - Outros créditos", outrosCred, false},
                            {23275, "007 - Estorno de débitos", 0, false},
                            {23280, "008 - Subtotal", creditos, false},
                            {0, "APURAÇÃO DOS SALDOS", 0, true},
                            {23300, "009 - Saldo devedor (débito menos crédito)", saldo > 0 ? saldo : 0, false},
                            {23310, "010 - Deduções", 0, false},
                            {23340, "011 - Imposto a recolher", saldo > 0 ? saldo : 0, false},
                            {23350, "012 - Saldo credor a transportar para o período seguinte", saldo < 0 ? -saldo : 0, false}};
        int seq = 0;
        // An empty Variant makes the code and value of a heading null, which tells it apart from a
        // real line whose value is 0, such as 007.
        for (const auto& l : linhas)
            c.Executar("INSERT INTO DP_FISDPGERARICMSMG (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, CODIGOOPERACAOFIS, "
                       "DESCRICAO, VALORTOTAL) VALUES (1, :s, :p, :n, :c, :d, :v)",
                       {kEstabMG, i, ++seq, l.titulo ? Variant() : Variant(l.codigo), l.descricao,
                        l.titulo ? Variant() : Variant(rtl::RoundTo(l.valor, 2))});
        if (saldo > 0)
            c.Executar("INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, CHAVEORIGEM, "
                       "VALORDEBITO, DATAVENCIMENTO, VARIACAOIMPOSTO) VALUES (1, :s, :f, 1206, 'FI-ICMSMGFIEF', :v, :d, 0)",
                       {kEstabMG, f, saldo, Variant::FromDate(rtl::IncDay(fim, 9))});
    }
}

}  // namespace

NRW_SECAO_DEMO(270, InserirDemoIcmsMG)
