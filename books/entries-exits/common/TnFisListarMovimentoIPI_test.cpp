// The IPI movement from the product lines, in the IPI-book and the register
// variants.
#include <gtest/gtest.h>

#include "testing/BancoTemporario.h"
#include "DateUtils.h"
#include "Schema.h"
#include "TnFisListarMovimentoIPI.h"
#include "nDMConexao.h"

namespace {

rtl::TDateTime Data(const char* iso) {
    rtl::TDateTime d = 0;
    rtl::TryISOToDateTime(iso, d);
    return d;
}

// Each test gets a new fixture, and so its own database and lister. The database is declared first
// and therefore outlives the lister.
class MovimentoIPI : public ::testing::Test {
protected:
    nrwteste::TBancoTemporario banco{Schema::Ddl()};
    void SetUp() override {
        // The rows are chosen to reach each branch: CFOPs with APURAIPI 1 and 0, two long codes
        // sharing their first four digits, one document at two rates, and entry 9 with tax type 2,
        // which the queries must leave out. Only the first exit line carries extras, so their
        // effect shows in a single row.
        banco.Sql(
            "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um');"
            "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, APURAIPI) VALUES "
            "(1, 1, 5101001, 'Venda A', 1), (1, 1, 5101002, 'Venda B', 1), (1, 1, 5102, 'Revenda', 0), "
            "(1, 1, 1101, 'Compra', 1), (1, 1, 1102, 'Compra p/ revenda', 0);"
            // Exit 1: 5101001 at two ICMS rates; exit 2: 5101002; exit 3: 5102.
            "INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, "
            "DATALCTOFIS) VALUES (1, 1, 1, 5101001, 1, 12, '2025-02-10'), (1, 1, 1, 5101001, 1, 18, '2025-02-10'), "
            "(1, 1, 2, 5101002, 1, 18, '2025-02-11'), (1, 1, 3, 5102, 1, 18, '2025-02-12');"
            "INSERT INTO LCTOFISSAIPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOCFOP, "
            "VALORTOTAL, ALIQICMS, BASECALCULOIPI, VALORIPI, ISENTASIPI, OUTRASIPI, VALORSUBTRIBUT, BASECALCULOSUBTRIBUT, "
            "VALORDESPESA, VLRFRETE, VLRSEGURO, VALORDESCONTO, ABATNAOTRIB) VALUES "
            "(1, 1, 1, 1, '2025-02-10', 5101001, 100, 12, 100, 10, 0, 0, 5, 50, 1, 2, 3, 4, 0.5), "
            "(1, 1, 1, 2, '2025-02-10', 5101001, 200, 18, 150, 15, 50, 0, 0, 0, 0, 0, 0, 0, 0), "
            "(1, 1, 2, 1, '2025-02-11', 5101002, 300, 18, 300, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
            "(1, 1, 3, 1, '2025-02-12', 5102, 80, 18, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);"
            "INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, "
            "DATALCTOFIS) VALUES (1, 1, 7, 1101, 1, 18, '2025-02-05'), (1, 1, 8, 1102, 3, 0, '2025-02-06'), "
            "(1, 1, 9, 1101, 2, 0, '2025-02-07');"
            "INSERT INTO LCTOFISENTPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, CODIGOCFOP, "
            "VALORTOTAL, ALIQICMS, BASECALCULOIPI, VALORIPI, ISENTASIPI, OUTRASIPI, VALORSUBTRIBUT) VALUES "
            "(1, 1, 7, 1, '2025-02-05', 1101, 500, 18, 400, 40, 0, 100, 0), "
            "(1, 1, 8, 1, '2025-02-06', 1102, 60, 0, 0, 6, 0, 0, 0), "
            "(1, 1, 9, 1, '2025-02-07', 1101, 999, 0, 999, 99, 0, 0, 0);");
    }
    // Kept for the whole test, so a second Executar goes through the reuse of existing tables.
    TnFisListarMovimentoIPI lista;
    // Runs February of 2025 unless another end date is given.
    void Executar(bool livro, bool saida, bool aliquota = false, const char* fim = "2025-02-28") {
        lista.FCodigoEmpresa = 1;
        lista.FCodigoEstab = 1;
        lista.FDataInicial = Data("2025-02-01");
        lista.FDataFinal = Data(fim);
        lista.FEhLivroIPI = livro;
        // Always on, so that the book flag also leads to the product lines and not to the host's
        // provider.
        lista.FIPIDetalhamento = true;
        lista.FEhSaida = saida;
        lista.FQuebrarPorAliquota = aliquota;
        lista.Executar();
    }
    // The named fields of each row, in index order ("" for an empty field).
    static std::vector<std::string> Linhas(TnClientDataSet* ds, const std::vector<std::string>& campos) {
        std::vector<std::string> out;
        // Moves the table's cursor and leaves it at the end, so a test that reads a field
        // afterwards must position it first.
        for (ds->First(); !ds->Eof(); ds->Next()) {
            std::string l;
            // The separator is written only once the text is no longer empty, so the first field
            // asked for should be one that always has a value. An empty field leaves nothing
            // between its bars, which tells it apart from a zero.
            for (const auto& c : campos) l += (l.empty() ? "" : "|") + (ds->FieldByName(c)->IsNull() ? "" : ds->FieldByName(c)->AsString());
            out.push_back(l);
        }
        return out;
    }
};

}  // namespace

TEST_F(MovimentoIPI, IpiBookRowsByOriginAndCfop) {
    Executar(true, false);
    // The accounting value includes the IPI: 500 + 40 = 540 for 1101 and 60 + 6 = 66 for 1102. The
    // 100 stored in OUTRASIPI for entry 7 doesn't appear, since the book works out "others" as 500
    // - 0. The amounts are compared as text, with a decimal comma.
    const std::vector<std::string> campos = {"ORIGEM", "CODIGOCFOP", "TIPOIMPOSTO", "VALORTOTAL", "VALORCONTABIL",
                                             "BASEIMPOSTO", "VALORIMPOSTO", "ISENTASIMPOSTO", "OUTRASIMPOSTO"};
    // Entries of ICMS (1) and of IPI-only rows (3); the ST row (2) stays out.
    // 5101001 and 5101002 keep their own rows under the same 4-digit code;
    // 5101001 adds up its two rates. The extras of the first line: ST 5,
    // expenses 1 + 2 + 3, less discount 4 and 0.5.
    EXPECT_EQ(Linhas(lista.FCdsMovimentoIPI, campos),
              (std::vector<std::string>{
                  "A|1101|10|500|540|400|40|0|500",
                  "A|1102|10||66||||60",
                  "B|5101|10|300|331,5|250|25|50|256,5",
                  "B|5101|10|300|330|300|30|0|300",
                  "B|5102|10||88||||80",
              }));
    // Four codes for five movement rows: 5101 is listed once, with the description of 5101001.
    EXPECT_EQ(Linhas(lista.FCdsCFOP, {"CODIGOESTAB", "CODIGOCFOP", "DESCRCFOP"}),
              (std::vector<std::string>{"1|1101|Compra", "1|1102|Compra p/ revenda", "1|5101|Venda A", "1|5102|Revenda"}));
    // Empty amounts read as zero.
    lista.FCdsMovimentoIPI->Last();
    // The last row is exit CFOP 5102, whose APURAIPI is 0, so its base was never set.
    EXPECT_EQ(lista.FCdsMovimentoIPI->FieldByName("BASEIMPOSTO")->AsFloat(), 0.0);

    // Reused for another stretch after the caller re-indexed and filtered.
    lista.FCdsCFOP->SetIndexFieldNames("CODIGOCFOP");
    // Left active, this filter would hide the exits, and the count below would be 2 instead of 3.
    lista.FCdsMovimentoIPI->SetFilter("ORIGEM = 'A'");
    lista.FCdsMovimentoIPI->SetFiltered(true);
    // Ending on the 10th keeps entries 7 and 8 and exit 1. The two rates of exit 1 add up to one
    // row, which makes three rows and three codes: 1101, 1102 and 5101.
    Executar(true, false, false, "2025-02-10");
    EXPECT_EQ(lista.FCdsMovimentoIPI->RecordCount(), 3);
    EXPECT_EQ(lista.FCdsCFOP->RecordCount(), 3);
    // A stretch without postings: empty tables.
    lista.FDataInicial = Data("2025-03-01");
    lista.FDataFinal = Data("2025-03-31");
    // Called directly because the fixture's helper would set the dates back to February.
    lista.Executar();
    EXPECT_TRUE(lista.FCdsMovimentoIPI->IsEmpty());
    EXPECT_TRUE(lista.FCdsCFOP->IsEmpty());
}

TEST_F(MovimentoIPI, RegisterRowsByDocument) {
    Executar(false, true);
    // The register variant makes no CFOP list, so the pointer stays null.
    EXPECT_EQ(lista.FCdsCFOP, nullptr);
    // The column exists only when the break by rate is asked for, even though the query for exits
    // groups by rate.
    EXPECT_EQ(lista.FCdsMovimentoIPI->FindField("ALIQIMPOSTO"), nullptr);
    // Document 1 shows 100 as accounting value with its 10 of IPI left out, where the book would
    // add it. Document 3 has APURAIPI 0, so total, base and exempt are empty, while its 8 of IPI
    // remains.
    const std::vector<std::string> campos = {"CHAVELCTOFISSAI", "CODIGOCFOP", "APURAIPI", "VALORTOTAL", "VALORCONTABIL",
                                             "BASEIMPOSTO", "VALORIMPOSTO", "ISENTASIMPOSTO", "OUTRASIMPOSTO",
                                             "VALORSUBTRIBUT", "BASECALCULOSUBTRIBUT"};
    // Exits group by rate even without the break: document 1 gives two rows.
    EXPECT_EQ(Linhas(lista.FCdsMovimentoIPI, campos),
              (std::vector<std::string>{
                  "1|5101|1|100|100|100|10|0|0|5|50",
                  "1|5101|1|200|200|150|15|50|0|0|0",
                  "2|5101|1|300|300|300|30|0|0|0|0",
                  "3|5102|0||80||8||80|0|0",
              }));

    // A second object is needed because the table in lista was built with the exits' key column.
    // The flags for book and exits keep their default of false, which selects the register of
    // entries.
    TnFisListarMovimentoIPI entradas;
    entradas.FCodigoEmpresa = 1;
    entradas.FCodigoEstab = 1;
    entradas.FDataInicial = Data("2025-02-01");
    entradas.FDataFinal = Data("2025-02-28");
    entradas.FIPIDetalhamento = true;
    entradas.FQuebrarPorAliquota = true;
    entradas.Executar();
    // Entry 7 takes its 100 from OUTRASIPI, as CFOP 1101 has APURAIPI 1; entry 8 puts its whole 60
    // under "others". Entry 9 is absent because of its tax type.
    EXPECT_EQ(Linhas(entradas.FCdsMovimentoIPI, {"CHAVELCTOFISENT", "CODIGOCFOP", "ALIQIMPOSTO", "VALORCONTABIL", "OUTRASIMPOSTO"}),
              (std::vector<std::string>{"7|1101|18|500|100", "8|1102|0|60|60"}));
}
