#pragma once
// The employer contribution table's behaviours, one table of cases run by
// the statement's test and by the closing map's: each case writes the
// provider's result rows of company 1 (March 2025 assessed for tax type 45
// at establishment 1), and each report's runner prints March 2025 and reads
// back its contribution table by role. The statement: "H" its column heads
// (band 9), "L:" a line (pOperacao|pReceita|pBaseCalculo|pReceitaImposto|
// pOutras|pAdicoes), "B" a blank line (band 11). The map: "S:" the
// subtitle, "C:" the captions (C1..C4), "L:" a line (R1|R3|R4|R5).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "testing/BancoTemporario.h"

namespace nrwteste::contpatronal {

// The company's contribution setting of 2025 (the provider makes no
// contribution table without one), the assessed period of March 2025 at
// establishment 1 and the map's option of the contribution.
inline void PrepararBanco(TBancoTemporario& b, bool reinf = false) {
    b.Sql("INSERT INTO CFGCONTPATRONAL (CODIGOEMPRESA, DATAINICIAL, DATAFINAL, ATIVIDADEPRINCIPAL, APURAEFDREINF) "
          "VALUES (1, '2025-01-01', '2025-12-31', 13020, :r)",
          {reinf ? 1 : 0});
    b.Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
          "VALUES (1, 1, 45, '2025-03-01', '2025-03-31');"
          "INSERT INTO OPCAOCONTPATRONAL (CODIGOEMPRESA, DATACONTPATRONAL, APURACONTPATRONAL) VALUES (1, '2024-01-01', 1)");
}

// A row of the provider's table (cdsContPatronal unless told): one value
// of a line (ORDEM) in a month by sub-column.
inline std::string Valor(int ordem, const std::string& subcoluna, double valor, const char* competencia = "2025-03-01",
                         const char* tabela = "cdsContPatronal") {
    return std::string("INSERT INTO DP_FISDPGERARCONTPATRONAL (TABELA, CODIGOEMPRESA, ORDEM, COMPETENCIA, SUBCOLUNA, "
                       "VALOR) VALUES ('") +
           tabela + "', 1, " + std::to_string(ordem) + ", '" + competencia + "', '" + subcoluna + "', " +
           std::to_string(valor) + ");";
}

// A line of the contribution table in March 2025: its kind, operation and
// text, then its revenue, base and tax.
inline std::string Linha(int ordem, int tipo, int operacao, const std::string& descricao, double receita, double base,
                         double imposto, const char* competencia = "2025-03-01") {
    std::string s;
    for (const auto& [sub, v] : {std::pair<const char*, double>{"Receita", receita}, {"BASECALCULO", base},
                                 {"ValorImposto", imposto}})
        s += Valor(ordem, sub, v, competencia);
    return s + "UPDATE DP_FISDPGERARCONTPATRONAL SET TIPO = " + std::to_string(tipo) +
           ", CODIGOOPERACAOFIS = " + std::to_string(operacao) + ", DESCRICAO = '" + descricao +
           "' WHERE TABELA = 'cdsContPatronal' AND ORDEM = " + std::to_string(ordem) + ";";
}

// How the case changes the provider's answer after its run.
enum class TAlteracao { Nenhuma, SemConfiguracao, TabelaFechada };

struct TCasoContribuicao {
    const char* Nome;
    std::string Linhas;
    TAlteracao Alteracao = TAlteracao::Nenhuma;
    std::vector<std::string> Declaracao, Mapa;
};

inline void PrintTo(const TCasoContribuicao& c, std::ostream* os) { *os << c.Nome; }

// The contribution provider of the platform with a step after each run,
// registered in its place for as long as this lives.
class TProvedorAlterado {
public:
    explicit TProvedorAlterado(std::function<void(TnProvedorTabelas&)> depois)
        : FOriginal(Nutilform::FabricaRegistrada(kClasse)) {
        std::unique_ptr<rtl::TComponent> modelo(FOriginal(nullptr));
        const TnDeclaracaoProvedor& d = dynamic_cast<TnProvedorTabelas&>(*modelo).Declaracao();
        Nutilform::RegistrarClasse(kClasse, [&d, depois](rtl::TComponent* o) -> rtl::TComponent* {
            return new TAlterado(d, o, depois);
        });
    }
    ~TProvedorAlterado() { Nutilform::RegistrarClasse(kClasse, FOriginal); }
    TProvedorAlterado(const TProvedorAlterado&) = delete;
    TProvedorAlterado& operator=(const TProvedorAlterado&) = delete;

    static constexpr const char* kClasse = "TnFisDPGerarContPatronal";

private:
    class TAlterado : public TnProvedorTabelas {
    public:
        TAlterado(const TnDeclaracaoProvedor& d, rtl::TComponent* o, std::function<void(TnProvedorTabelas&)> depois)
            : TnProvedorTabelas(d, o), FDepois(std::move(depois)) {}
        void Executar() override {
            TnProvedorTabelas::Executar();
            FDepois(*this);
        }

    private:
        std::function<void(TnProvedorTabelas&)> FDepois;
    };
    Nutilform::TFabrica FOriginal;
};

// Writes the case's rows (without the contribution setting when the case
// asks) and changes the provider, when the case does, for as long as the
// answer lives.
inline std::unique_ptr<TProvedorAlterado> Preparar(TBancoTemporario& b, const TCasoContribuicao& c) {
    if (!c.Linhas.empty()) b.Sql(c.Linhas);
    if (c.Alteracao == TAlteracao::SemConfiguracao) b.Sql("DELETE FROM CFGCONTPATRONAL");
    if (c.Alteracao != TAlteracao::TabelaFechada) return nullptr;
    return std::make_unique<TProvedorAlterado>([](TnProvedorTabelas& p) { p.Tabela("cdsContPatronal")->Close(); });
}

const char* const kSubTitulo = "S:CONTRIBUIÇÃO PREVIDENCIÁRIA";
const char* const kLegendas = "C:|Receita|Base de Cálculo|Valor Imposto";

inline std::vector<TCasoContribuicao> CasosContribuicao() {
    const std::string venda = Linha(1, 1, 13020, "Venda", 1000, 900, 22.5);
    return {
        // The month's own columns: another month's values are not read.
        {"ValoresDoMes", venda + Linha(1, 1, 13020, "Venda", 7, 7, 7, "2025-02-01"), TAlteracao::Nenhuma,
         {"H", "L:Venda|1.000,00|900,00|22,50|0,00|"},
         {kSubTitulo, kLegendas, "L:Venda|1.000,00|900,00|22,50"}},
        // A negative tax: without its sign in the statement, with it in the
        // map.
        {"ImpostoNegativo", Linha(1, 1, 13020, "Devolução", -100, -100, -2.5), TAlteracao::Nenhuma,
         {"H", "L:Devolução|-100,00|-100,00|2,50|0,00|"},
         {kSubTitulo, kLegendas, "L:Devolução|-100,00|-100,00|-2,50"}},
        // The other values and the additions: columns of the statement
        // only, the additions where the run has them.
        {"ExclusaoEAdicao", venda + Valor(1, "Exclusao", 100) + Valor(1, "Adicao", 40), TAlteracao::Nenhuma,
         {"H", "L:Venda|1.000,00|900,00|22,50|100,00|40,00"},
         {kSubTitulo, kLegendas, "L:Venda|1.000,00|900,00|22,50"}},
        // A group, its operation, a blank line (TIPO 10), a line of zeros
        // and a total without an operation: the statement prints them as
        // they come, TIPO 10 as a blank line; the map leaves out the zeros,
        // puts a blank line before the group (before its head, when the
        // group opens the table) and prints the total empty.
        {"GruposEmBrancoZerosETotal",
         Linha(1, 2, 0, "Grupo", 1000, 900, 22.5) + Linha(2, 1, 13020, "Venda", 1000, 900, 22.5) +
             Linha(3, 10, 0, "", 0, 0, 0) + Linha(4, 1, 13021, "Zerada", 0, 0, 0) +
             Linha(5, 3, 0, "Total", 1000, 900, 22.5),
         TAlteracao::Nenhuma,
         {"H", "L:Grupo|1.000,00|900,00|22,50|0,00|", "L:Venda|1.000,00|900,00|22,50|0,00|", "B",
          "L:Zerada|0,00|0,00|0,00|0,00|", "L:Total|1.000,00|900,00|22,50|0,00|"},
         {"L:|||", kSubTitulo, kLegendas, "L:Grupo|1.000,00|900,00|22,50", "L:Venda|1.000,00|900,00|22,50", "L:|||"}},
        // A group after a first line: its blank line under the head.
        {"GrupoDepoisDaPrimeira", venda + Linha(2, 2, 0, "Grupo", 5, 5, 0), TAlteracao::Nenhuma,
         {"H", "L:Venda|1.000,00|900,00|22,50|0,00|", "L:Grupo|5,00|5,00|0,00|0,00|"},
         {kSubTitulo, kLegendas, "L:Venda|1.000,00|900,00|22,50", "L:|||", "L:Grupo|5,00|5,00|0,00"}},
        // Every line zero: the statement prints them, the map nothing.
        {"SoZeros", Linha(1, 1, 13020, "Zerada", 0, 0, 0), TAlteracao::Nenhuma, {"H", "L:Zerada|0,00|0,00|0,00|0,00|"},
         {}},
        // No row in the range: an empty table prints nothing.
        {"TabelaVazia", Linha(1, 1, 13020, "Venda", 1, 1, 1, "2025-04-01"), TAlteracao::Nenhuma, {}, {}},
        // No contribution setting: the provider hands handle 0.
        {"Handle0", venda, TAlteracao::SemConfiguracao, {}, {}},
        // A table handed back closed prints nothing.
        {"TabelaInativa", venda, TAlteracao::TabelaFechada, {}, {}},
    };
}

}  // namespace nrwteste::contpatronal
