/*
 * Lists one line per provider row, and a company can span several rows, one per state. The
 * inherited listing pass relies on these overrides: IniciarPassagem runs the provider, Linhas
 * hands over its table, and ImprimirLinha copies the current row into report variables before
 * sending the band. DefinirTotais adds no sums; it uses the group on CodigoEmpresa just to place
 * the band between companies.
 */
#include "frSuperSimplesCompanyRevenue.h"

#include <initializer_list>
#include <utility>

#include "DateUtils.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrSuperSimplesCompanyRevenue)

namespace {

constexpr int kBandaLinha = 8;
constexpr int kBandaEntreEmpresas = 9;

// The provider's codes to their texts; a code outside the table is no text
// (never a read past its end).
std::string Texto(const TField* f, int primeiro, std::initializer_list<const char*> textos) {
    // Widened before the subtraction so an extreme code such as -2147483648 less 1 can't overflow.
    // With primeiro 1, code 2 gives index 1, "EPP".
    const long long i = static_cast<long long>(f->AsInteger()) - primeiro;
    if (f->IsNull() || i < 0 || i >= static_cast<long long>(textos.size())) return "";
    return *(textos.begin() + i);
}
std::string SimNao(const TField* f) { return Texto(f, 0, {"Não", "Sim"}); }
std::string Porte(const TField* f) { return Texto(f, 1, {"ME", "EPP"}); }

}  // namespace

TnrwNomesUsados TfrSuperSimplesCompanyRevenue::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pAnoBase"};
    n.Bandas = {kBandaLinha, kBandaEntreEmpresas};
    n.Variaveis = {"pAnoBase", "pEmpresa", "pMEPP",  "pUF",      "pAnexoI", "pAnexoII", "pAnexoIII",
                   "pAnexoIV", "pAnexoV",  "pTotalFat", "pLimInt", "pLimExt", "pLimFed",  "pLimEst"};
    return n;
}

void TfrSuperSimplesCompanyRevenue::IniciarPassagem() {
    // The text is read before the year replaces it below: the provider gets 01/06/2025 as typed,
    // the layout gets 2025.
    const std::string anoBase = RepParam("pAnoBase");
    FDMFaturamento.Param("pAnoBase").SetValue(anoBase);
    FDMFaturamento.Param("pCodigoEmpresa").SetValue(RepParam("pCodigoEmpresa"));
    FDMFaturamento.Executar();
    TDateTime ano = 0;
    // Text that is no date falls back to day 0 of TDateTime, 30/12/1899, so the layout shows 1899
    // and the run goes on.
    if (!TryStrToDateTime(anoBase, ano)) ano = 0;
    RepParam("pAnoBase", YearOf(ano));
}

TnClientDataSet* TfrSuperSimplesCompanyRevenue::Linhas() { return &FDMFaturamento.Tabela("nClientDataSet"); }

void TfrSuperSimplesCompanyRevenue::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    // Between two companies, never after the last.
    totais.Grupo("empresa", linhas.FieldByName("CodigoEmpresa"), {}, [this, &linhas] {
        // With four rows, a company ending on row 3 gives 3 < 4 and prints the band; the next one,
        // ending on row 4, doesn't.
        if (linhas.RecNo() < linhas.RecordCount()) Rep()->RepPrintSection(kBandaEntreEmpresas);
    });
}

void TfrSuperSimplesCompanyRevenue::ImprimirLinha() {
    TnClientDataSet& ds = *LinhasDaPassagem();
    const TField* display = ds.FieldByName("CodigoEmpresaDisplay");
    // A null display code marks a follow-up row of the same company: four blanks keep the name
    // aligned, and the state sublimit takes the place of the size and the federal limit.
    const bool primeira = !display->IsNull();
    const std::string nome = ds.FieldByName("NomeEmpresa")->AsString();
    RepParam("pEmpresa", (primeira ? FormatFloat("0000", display->AsFloat()) : std::string(4, ' ')) + " " + nome);
    RepParam("pMEPP", primeira ? Porte(ds.FieldByName("MeEpp")) : "");
    RepParam("pUF", ds.FieldByName("SiglaEstado")->AsString());
    for (const auto& [variavel, campo] : {std::pair<const char*, const char*>{"pAnexoI", "AnexoI"},
                                          {"pAnexoII", "AnexoII"},
                                          {"pAnexoIII", "AnexoIII"},
                                          {"pAnexoIV", "AnexoIV"},
                                          {"pAnexoV", "AnexoV"},
                                          {"pTotalFat", "TotalFaturado"},
                                          {"pLimInt", "LimiteInterno"},
                                          {"pLimExt", "LimiteExterno"}})
        RepParam(variavel, FormatFloat("#,##0.00", ds.FieldByName(campo)->AsFloat()));
    RepParam("pLimFed", primeira ? SimNao(ds.FieldByName("LimiteFed")) : "");
    RepParam("pLimEst", primeira ? "" : SimNao(ds.FieldByName("LimiteEst")));
    Rep()->RepPrintSection(kBandaLinha);
}
