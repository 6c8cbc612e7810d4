// The readings of both tables, their order and sub-period filter, and the
// rate lines of a reading with the totals by rate, on a small database.
#include "TnLeiturasECF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LeiturasTeste.h"
#include "Schema.h"
#include "SysUtils.h"
#include "TnpqPowerParam.h"
#include "testing/BancoTemporario.h"

namespace {

using rtl::EncodeDate;

// The rate lines are read a month at a time: any day of the readings' month.
const rtl::TDateTime kJaneiro = EncodeDate(2025, 1, 15);

// A database of its own for each case.
struct TBase {
    nrwteste::TBancoTemporario banco{Schema::Ddl() +
                                     "INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, CODIGOESTAD) VALUES ('SP', 'São Paulo', 35);"};
    nrwteste::TLeiturasTeste f{banco};
    TnClientDataSetPtr leituras;

    void Carregar(TnOrigemLeitura o, int estab = 1) {
        TnLeiturasECF::Carregar(leituras, o, 1, estab, EncodeDate(2025, 1, 1), EncodeDate(2025, 1, 31));
    }
    // The keys of the rows the dataset shows, in order.
    std::vector<long long> Chaves() {
        std::vector<long long> out;
        for (leituras->First(); !leituras->Eof(); leituras->Next()) out.push_back(leituras->Fields(0)->AsLargeInt());
        return out;
    }
};

class LeiturasECF : public ::testing::Test, protected TBase {};

// Each printed pair of lines: pDescrTotal, the ISS rate, base and value,
// then the ICMS ones, joined by "|".
std::vector<std::string> Pares(const std::function<void(TnpqPowerParam&, const std::function<void()>&)>& imprimir) {
    TnpqPowerParam v;
    v.SetValues("pDescrTotal", "antes");
    std::vector<std::string> out;
    imprimir(v, [&] {
        std::string s = v.GetValues("pDescrTotal");
        for (const char* n : {"pAliqiss", "pBaseiss", "pValoriss", "pAliqicms", "pBasecalculoicms", "pValoricms"})
            s += "|" + v.GetValues(n);
        out.push_back(s);
    });
    return out;
}

std::vector<std::string> Linhas(TnLinhasAliquota& l, TnLinhasAliquota::TnZeros zeros = {}) {
    return Pares([&](TnpqPowerParam& v, const std::function<void()>& p) { l.Imprimir(v, zeros, p); });
}

std::vector<std::string> Totais(const TnLinhasAliquota& l) {
    return Pares([&](TnpqPowerParam& v, const std::function<void()>& p) { l.ImprimirTotais(v, "Totais:", p); });
}

struct TCasoTabela {
    TnOrigemLeitura origem;
    bool z;
    std::string chave;
    // Cancelled, discount, exempt, tax substitution, not taxed: the Z
    // readings' ICMS value plus ISSQN value.
    std::vector<double> valores;
};

// The statements of both tables: the columns, the range, the establishment
// and the table; the Z values sum their parts; each reading reads its own
// rate lines, and an ECF line another establishment keeps under the same key
// is not the reading's.
TEST(LeiturasECFTabelas, TheStatementsOfBothTables) {
    const std::vector<TCasoTabela> casos = {
        {TnOrigemLeitura::ECF, false, "CHAVELCTOFISSAI", {1, 2, 3, 4, 5}},
        {TnOrigemLeitura::ReducaoZ, true, "CODIGOREDUCAOZ", {1.5, 2.25, 4, 6, 5.75}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        TBase b;
        nrwteste::TLeiturasTeste& t = b.f;
        t.Estab(1).Estab(2);
        const long long k = t.Leitura(1, 1, "2025-01-05", 100, c.z);
        t.Leitura(1, 1, "2025-02-01", 70, c.z);   // after the range
        const long long k2 = t.Leitura(2, 1, "2025-01-05", 80, c.z);  // another establishment
        t.Leitura(1, 1, "2025-01-06", 90, !c.z);  // the other table
        t.ICMS(1, k, 18, 100, 18, c.z);
        t.ICMS(2, k2, 7, 80, 5.6, c.z);
        if (!c.z) t.ICMS(2, k, 12, 40, 4.8);
        b.Carregar(c.origem);
        TnClientDataSet* l = b.leituras.get();
        std::vector<std::string> nomes;
        for (int i = 0; i < l->FieldCount(); ++i) nomes.push_back(l->Fields(i)->FieldName());
        EXPECT_EQ(nomes, (std::vector<std::string>{c.chave, "DATALCTOFIS", "CODIGOIMPRESSORAFISCAL", "CONTADORREDUCAOZ",
                                                   "CONTADORREINICIOOPERACAO", "TOTALBRUTO", "TOTALGERAL",
                                                   "VALORCANCELADO", "VALORDESCONTO", "VALORISENTO", "VALORSUBTRIBUT",
                                                   "VALORNAOINCIDENCIA"}));
        ASSERT_EQ(l->RecordCount(), 1);
        EXPECT_EQ(l->Fields(0)->AsLargeInt(), k);
        EXPECT_EQ(l->Fields(5)->AsFloat(), 100);
        EXPECT_EQ(l->Fields(6)->AsFloat(), 1000);
        std::vector<double> valores;
        for (int i = 7; i < 12; ++i) valores.push_back(l->Fields(i)->AsFloat());
        EXPECT_EQ(valores, c.valores);
        TnLinhasAliquota linhas;
        linhas.Carregar(c.origem, 1, 1, k, kJaneiro);
        EXPECT_EQ(Linhas(linhas), (std::vector<std::string>{"||||18,00|100,00|18,00"}));
        linhas.Carregar(c.origem, 1, 2, k2, kJaneiro);
        EXPECT_EQ(Linhas(linhas), (std::vector<std::string>{"||||7,00|80,00|5,60"}));
    }
}

// Rows inserted shuffled, two printers interleaved: by printer, date,
// counter (the key when the counters tie); the sub-period's filter, cleared
// when the next establishment's readings come into the same dataset.
TEST(LeiturasECFTabelas, ReadingsByPrinterDateAndCounter) {
    for (bool z : {false, true}) {
        SCOPED_TRACE(z ? "Z" : "ECF");
        TBase b;
        nrwteste::TLeiturasTeste& t = b.f;
        t.Estab(1).Impressora(1, 7).Estab(2);
        // (printer, day, counter, key)
        const struct {
            int impressora;
            const char* dia;
            int contador;
            long long chave;
        } linhas[] = {{7, "2025-01-03", 9, 11}, {1, "2025-01-02", 3, 12}, {7, "2025-01-02", 8, 13},
                      {1, "2025-01-03", 1, 14}, {1, "2025-01-02", 2, 15}, {7, "2025-01-02", 8, 10},
                      {1, "2025-01-10", 4, 16}};
        for (const auto& r : linhas) t.Leitura(1, r.impressora, r.dia, 1, z, r.contador, r.chave);
        t.Leitura(2, 1, "2025-01-02", 1, z, 1, 30);
        const TnOrigemLeitura o = z ? TnOrigemLeitura::ReducaoZ : TnOrigemLeitura::ECF;
        b.Carregar(o);
        EXPECT_EQ(b.Chaves(), (std::vector<long long>{15, 12, 14, 16, 10, 13, 11}));
        EXPECT_TRUE(TnLeiturasECF::Filtrar(b.leituras.get(), EncodeDate(2025, 1, 2), EncodeDate(2025, 1, 2)));
        EXPECT_EQ(b.leituras->Fields(0)->AsLargeInt(), 15);
        EXPECT_EQ(b.Chaves(), (std::vector<long long>{15, 12, 10, 13}));
        EXPECT_FALSE(TnLeiturasECF::Filtrar(b.leituras.get(), EncodeDate(2025, 1, 4), EncodeDate(2025, 1, 9)));
        b.Carregar(o, 2);
        EXPECT_EQ(b.Chaves(), (std::vector<long long>{30}));
    }
}

// Keys above 2^31, and one a double would round to its neighbour: read
// whole and bound to their own rate lines.
TEST_F(LeiturasECF, LargeKeysReadAndBoundWhole) {
    f.Estab(1);
    for (bool z : {false, true})
        for (long long k : {3000000001LL, 9007199254740993LL}) {
            SCOPED_TRACE(std::to_string(k) + (z ? " Z" : " ECF"));
            const TnOrigemLeitura o = z ? TnOrigemLeitura::ReducaoZ : TnOrigemLeitura::ECF;
            leituras.reset();  // a dataset runs its own table's statement again
            // The neighbour below, read first (a lower counter).
            f.ICMS(1, f.Leitura(1, 1, "2025-01-02", 1, z, 0, k - 1), 12, 10, 1.2, z);
            f.ICMS(1, f.Leitura(1, 1, "2025-01-02", 1, z, 0, k), 18, 20, 3.6, z);
            Carregar(o);
            EXPECT_EQ(Chaves(), (std::vector<long long>{k - 1, k}));
            TnLinhasAliquota linhas;
            linhas.Carregar(o, 1, 1, leituras->Fields(0)->AsLargeInt(), kJaneiro);
            EXPECT_EQ(Linhas(linhas), (std::vector<std::string>{"||||18,00|20,00|3,60"}));
            banco.Sql("DELETE FROM LCTOFISSAIECF; DELETE FROM LCTOFISSAIREDUCAOZ");
        }
}

// A reading's ICMS and ISS lines side by side by position (three ICMS, one
// ISS: the ISS on the first only), each side's zero values left empty or
// printed as the side's policy says.
TEST_F(LeiturasECF, AReadingsLinesUnderEachZeroPolicy) {
    f.Estab(1);
    const long long k = f.Leitura(1, 1, "2025-01-02", 150);
    f.ICMS(1, k, 7, 0, 0).ICMS(1, k, 12, 100, 12).ICMS(1, k, 18, 50, 9).ISS(1, k, 2, 150, 0);
    const struct {
        TnLinhasAliquota::TnZeros zeros;
        std::vector<std::string> linhas;
    } casos[] = {
        {{true, true}, {"|2,00|150,00||7,00||", "||||12,00|100,00|12,00", "||||18,00|50,00|9,00"}},
        {{false, true}, {"|2,00|150,00||7,00|0,00|0,00", "||||12,00|100,00|12,00", "||||18,00|50,00|9,00"}},
        {{true, false}, {"|2,00|150,00|0,00|7,00||", "||||12,00|100,00|12,00", "||||18,00|50,00|9,00"}},
        {{false, false}, {"|2,00|150,00|0,00|7,00|0,00|0,00", "||||12,00|100,00|12,00", "||||18,00|50,00|9,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.zeros.ICMS) + std::to_string(c.zeros.ISS));
        TnLinhasAliquota linhas;
        linhas.Carregar(TnOrigemLeitura::ECF, 1, 1, k, kJaneiro);
        EXPECT_EQ(Linhas(linhas, c.zeros), c.linhas);
    }
}

// The totals by rate of the lines printed since the last LimparTotais: 7 and
// 7.000000001 one rate, ascending, ISS and ICMS side by side by position
// (lists of different lengths), zeros printed.
TEST_F(LeiturasECF, TotalsByRate) {
    f.Estab(1);
    const long long a = f.Leitura(1, 1, "2025-01-02", 10);
    f.ICMS(1, a, 7.000000001, 10, 0.7).ISS(1, a, 5, 40, 2);
    const long long b = f.Leitura(1, 1, "2025-01-03", 150);
    f.ICMS(1, b, 7, 0, 0).ICMS(1, b, 12, 100, 12).ICMS(1, b, 18, 50, 9).ISS(1, b, 2, 150, 0);
    TnLinhasAliquota linhas;
    EXPECT_FALSE(linhas.TemTotais());
    for (long long k : {a, b}) {
        linhas.Carregar(TnOrigemLeitura::ECF, 1, 1, k, kJaneiro);
        Linhas(linhas);
    }
    EXPECT_TRUE(linhas.TemTotais());
    EXPECT_EQ(Totais(linhas), (std::vector<std::string>{"Totais:|2,00|150,00|0,00|7,00|10,00|0,70",
                                                        "Totais:|5,00|40,00|2,00|12,00|100,00|12,00",
                                                        "Totais:||||18,00|50,00|9,00"}));
    linhas.LimparTotais();
    EXPECT_FALSE(linhas.TemTotais());
    EXPECT_TRUE(Totais(linhas).empty());
    // After the clearing only the lines printed since.
    linhas.Carregar(TnOrigemLeitura::ECF, 1, 1, a, kJaneiro);
    Linhas(linhas);
    EXPECT_EQ(Totais(linhas), (std::vector<std::string>{"Totais:|5,00|40,00|2,00|7,00|10,00|0,70"}));
}

}  // namespace
