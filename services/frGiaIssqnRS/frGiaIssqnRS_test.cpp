// The RS GIA-ISSQN listing on a small RS fixture of two companies: company 1
// "Zeta" with establishments 5 (CNPJ, the month's ISS exits), 6 (CPF) and 8
// (registration kind 3), company 2 "Alfa" with 7 (CNPJ, payroll only), March
// 2025. Worked by hand for 5: the ISS rows of March 1.000,00 at 5% and 500,00
// at 2% on document 101 (with an ICMS row and a withheld row, base 1.500,00,
// ISS 60,00) and 250,50 at 5% on document 102; the option in force on
// 31/03 (from 15/03) counts employees and directors (8 + 2) and sums their
// pay (20.000,40 + 5.000,35). 7: its option counts employees only (3) and
// their pay (4.200,00).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Exception.h"
#include "NrwTestHost.h"
#include "Nutilform.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

const char* const kNumero = "TnFisDPApurarNumeroFuncionario";
const char* const kSalario = "TnFisDPApurarSalarioFuncionario";

const char* const kFixture = R"SQL(
INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, NUMERONF, VALORCONTABIL) VALUES
  (1, 5, 101, '2025-03-05', 101, 3000), (1, 5, 102, '2025-03-31', 102, 250.5),
  (1, 5, 103, '2025-04-01', 103, 999), (1, 5, 104, '2025-02-28', 104, 888);
INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO,
  DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO) VALUES
  (1, 5, 101, 5933, 2, 5, '2025-03-05', 1000, 1000, 50), (1, 5, 101, 5933, 2, 2, '2025-03-05', 500, 500, 10),
  (1, 5, 101, 5102, 1, 18, '2025-03-05', 1500, 1500, 270),
  (1, 5, 102, 5933, 2, 5, '2025-03-31', 250.5, 250.5, 12.53),
  (1, 5, 103, 5933, 2, 5, '2025-04-01', 999, 999, 49.95), (1, 5, 104, 5933, 2, 5, '2025-02-28', 888, 888, 44.4);
INSERT INTO LCTOFISSAIRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, BASECALCULOISSQN, ALIQISSQN,
  VALORISSQN) VALUES (1, 5, 101, '2025-03-05', 1500, 4, 60), (1, 5, 103, '2025-04-01', 999, 5, 49.95);
INSERT INTO OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, APURAISSQN, REGRAQTDEFUNC, REGRATOTALFOLHAFUNC) VALUES
  (1, 5, '2024-01-01', 1, 'FpaQtdFunAtu', 'FpaSalFunAtu'),
  (1, 5, '2025-03-15', 1, 'FpaQtdFunAtu+FpaQtdDirAtu', 'FpaSalFunAtu+FpaSalDirAtu'),
  (1, 5, '2025-04-01', 1, 'FpaQtdDirAtu', 'FpaSalDirAtu'),
  (2, 7, '2025-01-01', 1, 'FpaQtdFunAtu', 'FpaSalFunAtu');
INSERT INTO DP_FISDPAPURARNUMEROFUNCIONARIO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, FPAQTDFUNATU, FPAQTDDIRATU,
  FPASALFUNATU, FPASALDIRATU) VALUES
  (1, 5, '2025-02-01', 50, 5, 90000, 9000), (1, 5, '2025-03-01', 8, 2, 20000.4, 5000.35),
  (2, 7, '2025-03-01', 3, 1, 4200, 1000);
)SQL";

const std::vector<std::string> kValores = {"etiR1", "etiR2", "etiR3", "etiR4", "etiR5", "etiR6", "etiR7"};
const std::string kZeros = "0,00|0,00|0,00|0,00|0,00|0,00|0,00";

// A stand-in of the two payroll providers that counts its instances and
// runs, writes 1,25 into the caller's table and fails when asked to.
class TnFolhaContada : public TnDMPowerParam {
public:
    static inline int Criados = 0, Vivos = 0, Reusos = 0;
    static inline bool Falhar = false;
    explicit TnFolhaContada(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        ++Criados;
        ++Vivos;
    }
    ~TnFolhaContada() override { --Vivos; }
    void Executar() override {
        if (FExecutado) ++Reusos;
        FExecutado = true;
        if (Falhar) throw rtl::Exception("folha indisponível");
        auto* t = dynamic_cast<TnClientDataSet*>(rtl::TObject::FromHandle(Params()->Param("pCdsTotalRef")->GetAsInteger()));
        t->Append();
        t->FieldByName("ValorTotal")->SetAsFloat(1.25);
        t->Post();
    }

private:
    bool FExecutado = false;
};

// Puts a provider class in place of the platform's (none: takes it off) for
// the scope.
class TTroca {
public:
    TTroca(const std::string& classe, Nutilform::TFabrica fabrica)
        : FClasse(classe), FOriginal(Nutilform::FabricaRegistrada(classe)) {
        if (fabrica)
            Nutilform::RegistrarClasse(classe, std::move(fabrica));
        else
            Nutilform::RemoverClasse(classe);
    }
    ~TTroca() { Nutilform::RegistrarClasse(FClasse, FOriginal); }

private:
    std::string FClasse;
    Nutilform::TFabrica FOriginal;
};

Nutilform::TFabrica Contada() {
    return [](rtl::TComponent* o) -> rtl::TComponent* { return new TnFolhaContada(o); };
}

class GiaIssqnRS : public ::testing::Test {
protected:
    THostTeste host{"frGiaIssqnRS"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Zeta Serviços Ltda");
        b.Empresa(2, "Alfa Serviços Ltda");
        b.Estab(1, 5, "Zeta Pelotas", "RS", 2, "12.345.678/0005-10");
        b.Estab(1, 6, "Zeta Rio Grande", "RS", 1, "123.456.789-09");
        b.Estab(1, 8, "Zeta Canoas", "RS", 3, "12.345.67890/12");
        b.Estab(2, 7, "Alfa Porto Alegre", "RS", 2, "98.765.432/0007-60");
        b.Sql(kFixture);
    }
    TResultado Rodar(const std::string& ordenacao = "0", const std::string& estab = "5;6;7;8") {
        return host.Executar({{"pMesAno", "10/03/2025"}, {"pOrdenacao", ordenacao}}, "1;2", estab);
    }
    // Each establishment printed: its code and kind of registration, then
    // its figures.
    static std::vector<std::string> Listagem(const TResultado& r) {
        std::vector<std::string> out;
        const auto estabs = r.Textos(9, {"etiCodigoEstab", "etiTipoInscr"});
        const auto valores = r.Textos(10, kValores);
        for (std::size_t i = 0; i < estabs.size() && i < valores.size(); ++i) out.push_back(estabs[i] + "|" + valores[i]);
        return out;
    }
};

TEST_F(GiaIssqnRS, EachEstablishmentInTheOrderAsked) {
    const std::map<std::string, std::string> linha = {
        {"5", "5|CNPJ|1.750,50|1.750,50|72,53|1.500,00|60,00|10,00|25.000,75"},
        {"6", "6|CPF|" + kZeros},
        {"8", "8|CPF|" + kZeros},
        {"7", "7|CNPJ|0,00|0,00|0,00|0,00|0,00|3,00|4.200,00"},
    };
    const struct {
        const char* ordenacao;
        std::vector<std::string> estabs;
    } casos[] = {
        // The companies by name (Alfa first), each one's establishments as
        // the cursor holds them.
        {"0", {"7", "5", "6", "8"}},
        {"2", {"7", "5", "6", "8"}},
        // By kind of registration: CPF (1), CNPJ (2), then kind 3.
        {"1", {"6", "5", "7", "8"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ordenacao);
        TResultado r = Rodar(c.ordenacao);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> esperado;
        for (const auto& e : c.estabs) esperado.push_back(linha.at(e));
        EXPECT_EQ(Listagem(r), esperado);
        EXPECT_EQ(r.NumerosDasBandas(), (std::vector<int>{8, 9, 10, 8, 9, 10, 8, 9, 10, 8, 9, 10}));
        EXPECT_EQ(r.Textos(8, {"etiMesAno"}), std::vector<std::string>(4, "03/2025"));
        EXPECT_EQ(r.CortesEEncostos(), std::vector<std::string>{});
    }
}

TEST_F(GiaIssqnRS, WithheldOncePerPostingAndPayrollInCents) {
    // A posting of three ISS rows with its withheld row (the join repeats it
    // on each row); a withheld posting with no ISS row; pay with cents in a
    // rule that halves it.
    host.Banco().Sql(R"SQL(
INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, NUMERONF) VALUES
  (1, 6, 201, '2025-03-10', 201), (1, 6, 202, '2025-03-11', 202);
INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO,
  DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO) VALUES
  (1, 6, 201, 5933, 2, 2, '2025-03-10', 100, 100, 2), (1, 6, 201, 5933, 2, 3, '2025-03-10', 200, 200, 6),
  (1, 6, 201, 5933, 2, 5, '2025-03-10', 300, NULL, 15), (1, 6, 202, 5102, 1, 18, '2025-03-11', 80, 80, 14.4);
INSERT INTO LCTOFISSAIRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, BASECALCULOISSQN, VALORISSQN)
  VALUES (1, 6, 201, '2025-03-10', 600, 23), (1, 6, 202, '2025-03-11', 80, 4);
INSERT INTO OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, APURAISSQN, REGRAQTDEFUNC, REGRATOTALFOLHAFUNC) VALUES
  (1, 6, '2025-01-01', 1, 'FpaQtdFunAtu', 'FpaSalFunAtu / 2');
INSERT INTO DP_FISDPAPURARNUMEROFUNCIONARIO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, FPAQTDFUNATU, FPASALFUNATU)
  VALUES (1, 6, '2025-03-01', 1, 1999.98);
)SQL");
    TResultado r = Rodar("0", "6");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Withheld 600,00 and 23,00, not three times; the base's Null is 0; the
    // payroll 999,99, not 999.
    EXPECT_EQ(Listagem(r), (std::vector<std::string>{"6|CPF|600,00|300,00|23,00|600,00|23,00|1,00|999,99"}));
}

TEST_F(GiaIssqnRS, EachProviderFreedAndAskedAgain) {
    const struct {
        const char* nome;
        bool falhar;
        bool semSalario;
        int criados;
        std::string erro;
        std::vector<std::string> listagem;
    } casos[] = {
        // Two providers an establishment, each run once and freed.
        {"two establishments", false, false, 4, "", {"7|CNPJ|0,00|0,00|0,00|0,00|0,00|1,25|1,25",
                                                     "5|CNPJ|1.750,50|1.750,50|72,53|1.500,00|60,00|1,25|1,25"}},
        // The payroll class missing: that figure is 0 and the run goes on.
        {"no payroll class", false, true, 2, "", {"7|CNPJ|0,00|0,00|0,00|0,00|0,00|1,25|0,00",
                                                  "5|CNPJ|1.750,50|1.750,50|72,53|1.500,00|60,00|1,25|0,00"}},
        // A provider that fails ends the run; it is freed all the same.
        {"a provider fails", true, false, 1, "folha indisponível", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TnFolhaContada::Criados = TnFolhaContada::Reusos = 0;
        TnFolhaContada::Falhar = c.falhar;
        TTroca numero(kNumero, Contada());
        TTroca salario(kSalario, c.semSalario ? Nutilform::TFabrica{} : Contada());
        TResultado r = Rodar("0", "5;7");
        EXPECT_EQ(r.Erro(), c.erro);
        EXPECT_EQ(Listagem(r), c.listagem);
        EXPECT_EQ(TnFolhaContada::Criados, c.criados);
        EXPECT_EQ(TnFolhaContada::Reusos, 0);
        EXPECT_EQ(TnFolhaContada::Vivos, 0);
    }
}

}  // namespace
