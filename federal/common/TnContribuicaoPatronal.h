#pragma once
// The employer contribution on revenue as the provider TnFisDPGerarContPatronal
// gives it: the provider's run for a company and range, its result tables
// reached through the handles of its output parameters, and the
// contribution table of a month (its month columns by
// TnUtilContPatronal::NomeFieldMes) printed through the block printer. The
// statement and the closing map each hold a TnContribuicaoPatronal with
// their configuration (variables, sign, rows left out, blank lines, the
// other-values and addition columns).
#include <functional>
#include <string>

#include "Nfederal.h"
#include "TnImpressorBlocos.h"

namespace Nfederal {

// The provider's table of the handle an output parameter holds as a
// decimal whole number (TObject::Handle): nullptr for 0. A text that is no
// whole number fails with the run-time's conversion error; a handle of
// something that is not a live table raises, naming the parameter.
TnClientDataSet* TabelaDoHandle(TnDMPowerParam& provedor, const std::string& parametro);

// A table that is there and active, with at least one row.
bool TabelaComLinhas(const TnClientDataSet* tabela);

// What the provider is given before each run.
struct TnExecucaoContPatronal {
    int Detalhar = 0, Ocultar = 0;
    rtl::TDateTime Inicio = 0, Fim = 0;
    int Empresa = 0;
};

// The lines of the contribution table: what the statement and the map do
// differently.
struct TnConfigContPatronal {
    // The variables of the description and of the month's revenue, base and
    // tax.
    std::string VarDescricao, VarReceita, VarBase, VarImposto;
    // The tax without its sign.
    bool ValorAbsoluto = false;
    // The other values' base name and variable (none when either is empty)
    // and the additions' variable (none when empty), written where the
    // table has the month's column.
    std::string CampoOutras, VarOutras, VarAdicoes;
    // A row whose three values of the month are all 0 is left out, and the
    // head waits for the first row that is not.
    bool SemZerados = false;
    // A row of this TIPO prints as a blank line, none of its values (0:
    // none).
    int TipoEmBranco = 0;
    // A row of this TIPO is a group: a blank line before it (0: none).
    int TipoGrupo = 0;
    // A row without an operation code that is no group prints empty.
    bool VazioSemOperacao = false;
    // The head, before the first line (told whether the blank line of a
    // group that opens the table comes first, for the head to print it with
    // its own bands); a blank line; the line emptied.
    std::function<void(bool grupoAntes)> Cabecalho;
    std::function<void()> LinhaEmBranco, LimparLinha;
};

class TnContribuicaoPatronal {
public:
    TnContribuicaoPatronal(TnImpressorBlocos& blocos, TnrwReport& rep, TnConfigContPatronal config)
        : FBlocos(blocos), FRep(rep), FConfig(std::move(config)) {}

    // Sets the parameters in the host's order and runs the provider; its
    // tables are then read again through Tabela.
    static void Executar(TnProvedor& provedor, const TnExecucaoContPatronal& e);
    // The month column of a base name.
    static std::string Coluna(const std::string& base, rtl::TDateTime mes);

    // The contribution table's lines of the month in band `banda`; a table
    // that is not there, or empty, prints nothing. True when a line printed.
    bool Imprimir(TnClientDataSet* tabela, rtl::TDateTime mes, int banda);
    // The configuration, which a run may adjust (the other values' column).
    TnConfigContPatronal& Config() { return FConfig; }

private:
    TnImpressorBlocos& FBlocos;
    TnrwReport& FRep;
    TnConfigContPatronal FConfig;
};

}  // namespace Nfederal
