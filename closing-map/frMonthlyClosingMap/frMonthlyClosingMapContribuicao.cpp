// The employer contribution on revenue of the month, by operation: revenue,
// base and tax as the contribution provider gives them for the run's range,
// under the section's own head, repeated on a new page.
#include "frMonthlyClosingMap.h"

#include "SysUtils.h"

using namespace rtl;

namespace {

constexpr int kCodigoContPatronal = 45;
constexpr int kBandaColunas = 16;
constexpr int kBandaLinha = 17;

}  // namespace

Nfederal::TnConfigContPatronal TfrMonthlyClosingMap::ConfigContribuicao() {
    Nfederal::TnConfigContPatronal c;
    c.VarDescricao = "R1";
    c.VarReceita = "R3";
    c.VarBase = "R4";
    c.VarImposto = "R5";
    c.SemZerados = true;
    c.TipoGrupo = 2;
    c.VazioSemOperacao = true;
    // The section's own column header stands under a new page's header:
    // not the one of the section printed before.
    // A group's blank line that opens the table goes with the head's bands,
    // so a page it opens does not show the head twice.
    c.Cabecalho = [this](bool grupoAntes) {
        DefinirDetalheCabecalho(kBandaColunas);
        if (grupoAntes) {
            LimparLinha();
            ImprimirBandaCabecalho({kBandaLinha, kBandaSubTitulo, kBandaColunas});
        } else {
            ImprimirBandaCabecalho({kBandaSubTitulo, kBandaColunas});
        }
    };
    c.LinhaEmBranco = [this] { ImprimirLinhaGrupo(); };
    c.LimparLinha = [this] { LimparLinha(); };
    return c;
}

void TfrMonthlyClosingMap::ImprimirContribuicaoPrevidenciaria() {
    if (!ExistePeriodoApurado(kCodigoContPatronal) || !OpcaoEmVigor(kCodigoContPatronal)) return;
    // The whole range of the run, again every month.
    Nfederal::TnContribuicaoPatronal::Executar(
        FDMContribPatronal, {FImprimirDetalhamento, 1, FCompetInicial, FCompetFinal, FCodigoEmpresa});
    curContribPatronal = Nfederal::TabelaDoHandle(FDMContribPatronal.Obter(), "pcdsContPatronal");
    if (!curContribPatronal) return;
    ListarContribuicaoMes();
}

void TfrMonthlyClosingMap::ListarContribuicaoMes() {
    LimparParametrosContrib();
    if (Nfederal::TabelaComLinhas(curContribPatronal)) {
        RepParam("C2", "Receita");
        RepParam("C3", "Base de Cálculo");
        RepParam("C4", "Valor Imposto");
        RepParam("RSubTitulo", "CONTRIBUIÇÃO PREVIDENCIÁRIA");
    }
    if (FContribuicao.Imprimir(curContribPatronal, FDataInicial, kBandaLinha)) FecharSecao();
}

void TfrMonthlyClosingMap::LimparParametrosContrib() {
    // The whole line: band 17 also shows R6 and R7, which an earlier
    // section may have left written.
    LimparLinha();
    for (int i = 1; i <= 5; ++i) RepParam("C" + IntToStr(i), "");
}

void TfrMonthlyClosingMap::ImprimirLinhaGrupo() {
    LimparLinha();
    Rep()->RepPrintSection(kBandaLinha);
}
