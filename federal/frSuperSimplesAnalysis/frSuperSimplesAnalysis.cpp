// The payroll charges of a Super Simples company, establishment by
// establishment and month: contribution salary, INSS, FGTS, the CPP paid
// inside the month's DAS and the FGTS without the termination fine, the
// columns the user chose, with each month's total and the establishment's.
// The payroll figures are the analysis provider's, the CPP the DAS
// calculation's; the report only picks the columns and adds them up.
#include <array>
#include <string>

#include "DateUtils.h"
#include "Nutildb.h"
#include "AoSair.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "TnListagem.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {

constexpr int kBandaEstab = 8;
constexpr int kBandaMes = 9;
constexpr int kBandaTotal = 10;

const char* const kAnalise = "TnFpaDPAnaliseSuperSimples";
const char* const kInstanciaAnalise = "AnaliseSuperSimples";
const char* const kCalculaDAS = "TnFisDPCalculaDAS";
const char* const kInstanciaDAS = "CalcDAS";

// The columns in their print order: code in pImpostosExibir, heading
// variable and text, line variable.
struct TColuna {
    const char* Codigo;
    const char* Cabecalho;
    const char* Titulo;
    const char* Variavel;
};
// The position in this array is the print order and also the index into FExibe, FCampos and
// FValores. The codes need not ascend: 50 stands before 40.
constexpr std::array<TColuna, 5> kColunas{{{"10", "pImpR2", "Salário Contribuição", "R2"},
                                           {"20", "pImpR3", "INSS", "R3"},
                                           {"30", "pImpR4", "FGTS", "R4"},
                                           {"50", "pImpR5", "CPP (DAS)", "R5"},
                                           {"40", "pImpR6", "FGTS S/Multa Rescisória", "R6"}}};
// Index of the CPP row in kColunas. It must change if that row moves, since this column is
// computed from the DAS and has no field in the analysis rows.
constexpr std::size_t kCPP = 3;

// Two decimals with a thousands separator, so 0 prints as a zero amount and not as blank. The
// separators follow the locale: 1234.5 gives 1.234,50 with Brazilian settings.
std::string Valor(double v) { return FormatFloat("#,##0.00", v); }

}  // namespace

// Iniciar runs the providers and decides the columns, and DefinirTotais binds fields and groups.
// For a row, AntesDaLinha computes the values, ImprimirLinha prints them and DepoisDaLinha decides
// on a page end. Liberar destroys the analysis provider, whose tables are in use until then.
class TfrSuperSimplesAnalysis : public TnListagem {
public:
    explicit TfrSuperSimplesAnalysis(TnrwReport* _ARep) : TnListagem(_ARep) {
        // The DAS table is a copy this report owns. The other two belong to the analysis provider
        // and are only borrowed, so they must not be freed here.
        Passada().Possuir(FCdsTotalDas);
        Passada().Emprestar(FLinhasAnalise);
        Passada().Emprestar(FEstabs);
        if (TnpqParamItem* p = GetParams()->ParamUnCheck("pImpostosExibir")) p->SetOpcaoDoComponente(true);
    }
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    TnrwNomesUsados NomesDaDefinicao() const override {
        TnrwNomesUsados n;
        n.Parametros = {"pCompetInicial", "pCompetFinal", "pCodigogrupoProc", "pCodigoEmpresa", "pCodigoEstab",
                        "pRegimeSSimples", "pOrdenar",       "pImpostosExibir", "pQuebrar"};
        n.Bandas = {kBandaEstab, kBandaMes, kBandaTotal};
        n.Variaveis = {"pImpR2",         "pImpR3",       "pImpR4", "pImpR5", "pImpR6", "pCodigoEmpresa",
                       "pCodigoEstab",   "pNomeEmpresa", "pApelidoEstab", "pAtiv", "R1",     "R2",
                       "R3",             "R4",           "R5",     "R6",     "R99",    "pControleCustoEmpresa"};
        return n;
    }

protected:
    // The rows are the analysis provider's, run on the report's own
    // parameters.
    bool LeCursorPrincipal() const override { return false; }

    void Iniciar() override {
        // The semicolons around the list and around each code make the search match whole codes.
        // For "10;50" the text becomes ";10;50;", and FExibe ends up true at positions 0 and 3
        // only.
        const std::string exibir = ";" + RepParam("pImpostosExibir") + ";";
        for (std::size_t i = 0; i < kColunas.size(); ++i)
            FExibe[i] = exibir.find(std::string(";") + kColunas[i].Codigo + ";") != std::string::npos;
        FQuebrar = RepParam("pQuebrar");
        const TDateTime inicial = ParamDataExigida("pCompetInicial");
        const TDateTime final_ = ParamDataExigida("pCompetFinal");
        const int regime = StrToInt(Trim(RepParam("pRegimeSSimples")));
        auto& analise = dynamic_cast<TnDMPowerParam&>(*Nutilform::CriarDM(kAnalise, nullptr, kInstanciaAnalise));
        // Tells Liberar that there is an instance to destroy.
        FAnaliseCriada = true;
        TnpqPowerParam& p = *analise.Params();
        p.Param("CompetInicial")->SetAsDate(inicial);
        p.Param("CompetFinal")->SetAsDate(final_);
        // Blanked first, then filled only where the user gave something, so an omitted filter is
        // empty and does not keep a value already in the provider. Trim makes a filter of spaces
        // count as omitted.
        for (const char* nome : {"CodigoGrupoProc", "CodigoEmpresa", "CodigoEstab"}) p.Param(nome)->SetAsString("");
        auto texto = [this](const char* nome) { return Trim(RepParam(nome)); };
        if (!texto("pCodigogrupoProc").empty()) p.Param("CodigoGrupoProc")->SetAsString(texto("pCodigogrupoProc"));
        if (!texto("pCodigoEmpresa").empty()) p.Param("CodigoEmpresa")->SetAsString(texto("pCodigoEmpresa"));
        if (!texto("pCodigoEstab").empty()) p.Param("CodigoEstab")->SetAsString(texto("pCodigoEstab"));
        p.Param("pRegimeSSimplesExterno")->SetAsInteger(regime);
        p.Param("Ordenacao")->SetAsString(RepParam("pOrdenar"));
        analise.Executar();
        // The handles of the result tables are read after Executar, which produces them.
        FLinhasAnalise = Tabela(p, "pRefer");
        FEstabs = Tabela(p, "pRefer2");
        // The DAS calculation runs only when its column was chosen. Otherwise FCdsTotalDas stays
        // empty and ValorDAS answers 0.
        if (FExibe[kCPP]) CalcularDAS(texto("pCodigoEmpresa"), texto("pCodigoEstab"), inicial, final_, regime);
        // A column not chosen keeps its place on the page with a blank heading.
        for (std::size_t i = 0; i < kColunas.size(); ++i)
            RepParam(kColunas[i].Cabecalho, FExibe[i] ? kColunas[i].Titulo : "");
    }

    TnClientDataSet* Linhas() override { return FLinhasAnalise; }

    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override {
        ixEmpresa = linhas.FieldByName("CodigoEmpresa");
        ixEstab = linhas.FieldByName("CodigoEstab");
        ixCompet = linhas.FieldByName("Compet");
        // The null stands at position kCPP, in step with kColunas. Code that reads these fields
        // must test for that position first.
        const std::array<TField*, 5> campos{linhas.FieldByName("SalContrib"), linhas.FieldByName("ValorINSS"),
                                            linhas.FieldByName("ValorFGTS"), nullptr,
                                            linhas.FieldByName("ValorFGTSMultaRescisao")};
        // The company is the outer group, so an establishment number is taken within its company.
        totais.Grupo("Empresa", ixEmpresa);
        FNivelEstab = totais.Grupo(
            "Estabelecimento", ixEstab, [this] { ImprimirCabecalhoEstab(); }, [this] { ImprimirTotalEstab(); });
        // Every column adds up, shown or not; the totals show only those
        // chosen.
        for (std::size_t i = 0; i < kColunas.size(); ++i) {
            const std::string variavel = FExibe[i] ? kColunas[i].Variavel : "";
            // The CPP total reads FValores, not a field, so AntesDaLinha must have filled it for
            // the row being added. R99 depends on it in the same way.
            if (i == kCPP)
                totais.Coluna(variavel, [this] { return FValores[kCPP]; });
            else
                totais.Coluna(variavel, campos[i]);
            FCampos[i] = campos[i];
        }
        totais.Coluna("R99", [this] { return TotalDaLinha(); });
    }

    // Computes the row's values once for the printed line, its total and the CPP total, so that
    // they agree and the DAS lookup is not repeated.
    void AntesDaLinha() override {
        for (std::size_t i = 0; i < kColunas.size(); ++i)
            FValores[i] = i == kCPP ? ValorDAS() : FCampos[i]->AsFloat();
    }

    void ImprimirLinha() override {
        RepParam("R1", FormatDateTime("mm/yyyy", ixCompet->AsDateTime()));
        // Unchosen columns are written as blanks, not skipped, so that no earlier text remains in
        // their variables.
        for (std::size_t i = 0; i < kColunas.size(); ++i)
            RepParam(kColunas[i].Variavel, FExibe[i] ? Valor(FValores[i]) : "");
        RepParam("R99", Valor(TotalDaLinha()));
        RepPrintSection(kBandaMes);
    }

    // After the move: an establishment closed at the row before; its page
    // end looks at the row now current (at the end the last one still
    // answers, of the group that closed).
    void DepoisDaLinha() override {
        if (!FGrupoFechou) return;
        FGrupoFechou = false;
        const int empresa = static_cast<int>(ixEmpresa->AsInteger());
        const int estab = static_cast<int>(ixEstab->AsInteger());
        if (FQuebrar == "1") {
            RepParam("pControleCustoEmpresa", "");
        } else {
            RepParam("pControleCustoEmpresa", IntToStr(empresa));
            // The group codes are those noted by the heading of the establishment that closed.
            // Going from company 1, establishment 1 to company 1, establishment 2 ends the page
            // with "3" but not with "2"; going to company 2 ends it with both. "3" compares the
            // company too, because two companies may both have an establishment 1. After the last
            // row the codes are equal and no page end is asked for.
            if ((FQuebrar == "2" && empresa != FEmpresaGrupo) ||
                (FQuebrar == "3" && (empresa != FEmpresaGrupo || estab != FEstabGrupo)))
                RepEndOfPage(true);
        }
    }

    // FLinhasAnalise and FEstabs point into the provider destroyed here and must not be used
    // afterwards. The flag makes a second call do nothing.
    void Liberar() override {
        if (FAnaliseCriada) Vexfuncoes_u::DestruirDM(kAnalise, kInstanciaAnalise);
        FAnaliseCriada = false;
    }

private:
    // The provider hands over a table as an integer object handle in a parameter. This turns the
    // handle back into an object and then into its dataset, without passing ownership.
    static TnClientDataSet* Tabela(TnpqPowerParam& p, const char* nome) {
        return Nutildb::CDS(dynamic_cast<TComponent*>(TObject::FromHandle(static_cast<int>(p.Param(nome)->GetAsInteger()))));
    }

    // The DAS of the range: a copy of its table kept, the provider released.
    void CalcularDAS(const std::string& empresa, const std::string& estab, TDateTime inicial, TDateTime final_,
                     int regime) {
        TComponent* dm = Nutilform::CriarDM(kCalculaDAS, nullptr, kInstanciaDAS);
        // Destroys the provider on leaving the function, also when a later step throws.
        auto fim = AoSair([] { Vexfuncoes_u::DestruirDM(kCalculaDAS, kInstanciaDAS); });
        TnpqPowerParam& p = *dynamic_cast<TnDMPowerParam&>(*dm).Params();
        p.Param("pCodigoEmpresa")->SetAsString(empresa);
        p.Param("pCodigoEstab")->SetAsString(estab);
        p.Param("pDataInicial")->SetAsDate(inicial);
        p.Param("pDataFinal")->SetAsDate(final_);
        p.Param("pRegimesSimples")->SetAsInteger(regime);
        dynamic_cast<TnDMPowerParam&>(*dm).Executar();
        // The copy has to be made before the function returns, as the provider and its own table
        // are gone after that.
        FCdsTotalDas = Nutildb::CloneCDS(Tabela(p, "pReferCDS"));
    }

    // The month's CPP: the DAS's total for the establishment and month, 0
    // when the DAS has none or its column does not show.
    double ValorDAS() {
        if (!FExibe[kCPP] || !FCdsTotalDas) return 0;
        // The key order is company, establishment and month, which the index of the copied table
        // has to match. The search moves that table's cursor to the row read below.
        if (!FCdsTotalDas->FindKey({ixEmpresa->Value(), ixEstab->Value(), ixCompet->Value()})) return 0;
        return FCdsTotalDas->FieldByName("VALORTOTAL")->AsFloat();
    }

    // Adds up the shown columns only. With salary 1000 and CPP 80 chosen and INSS 110 not chosen,
    // the total is 1080, although FValores also holds the 110.
    double TotalDaLinha() const {
        double total = 0;
        for (std::size_t i = 0; i < kColunas.size(); ++i)
            if (FExibe[i]) total += FValores[i];
        return total;
    }

    void ImprimirCabecalhoEstab() {
        // Noted before the search below can return, because DepoisDaLinha compares against these
        // codes even when no heading was printed.
        FEmpresaGrupo = static_cast<int>(ixEmpresa->AsInteger());
        FEstabGrupo = static_cast<int>(ixEstab->AsInteger());
        // The index and the search are applied to a clone, so the order and position of FEstabs
        // stay untouched.
        TnClientDataSetPtr estabs = Nutildb::CloneCDS(FEstabs, true);
        estabs->SetIndexFieldNames("CODIGOEMPRESA;CODIGOESTAB");
        // An establishment missing from the table gets no heading band, but its months and its
        // total still print.
        if (!estabs->FindKey({Variant(FEmpresaGrupo), Variant(FEstabGrupo)})) return;
        RepParam("pCodigoEmpresa", estabs->FieldByName("CodigoEmpresa")->AsString());
        RepParam("pCodigoEstab", estabs->FieldByName("CodigoEstab")->AsString());
        RepParam("pNomeEmpresa", estabs->FieldByName("NomeEmpresa")->AsString());
        RepParam("pApelidoEstab", estabs->FieldByName("ApelidoEstab")->AsString());
        const std::string inicio = "Iníc.Ativ: " + FormatDateTime("dd/mm/yyyy", estabs->FieldByName("DataInicioAtiv")->AsDateTime());
        // With a start on 01/02/2010, an end on 30/06/2024 prints both dates, while the far end
        // date prints the start alone. DateOf drops the time of day before the comparison.
        const TDateTime encerramento = estabs->FieldByName("DataEncerAtiv")->AsDateTime();
        // 31/12/2100: still active.
        RepParam("pAtiv", DateOf(encerramento) == EncodeDate(2100, 12, 31)
                              ? inicio
                              : inicio + " - " + " Encer.Ativ: " + FormatDateTime("dd/mm/yyyy", encerramento));
        RepPrintSection(kBandaEstab);
    }

    void ImprimirTotalEstab() {
        // Puts the sums of the establishment level into the report variables, replacing those of
        // the last month line.
        Totais()->Mostrar(*GetParams(), FNivelEstab);
        // Unchosen columns were registered without a variable name, so their variables are blanked
        // here by hand.
        for (std::size_t i = 0; i < kColunas.size(); ++i)
            if (!FExibe[i]) RepParam(kColunas[i].Variavel, "");
        RepPrintSection(kBandaTotal);
        // The page end waits for DepoisDaLinha, since whether it is due depends on the row that
        // follows.
        FGrupoFechou = true;
    }

    std::array<bool, 5> FExibe{};
    std::array<TField*, 5> FCampos{};
    std::array<double, 5> FValores{};
    std::string FQuebrar;
    TnClientDataSet* FLinhasAnalise = nullptr;
    TnClientDataSet* FEstabs = nullptr;
    TnClientDataSetPtr FCdsTotalDas;
    // Fields of the analysis rows, bound in DefinirTotais. They give the values of whichever row
    // is current, so the same pointer answers differently before and after the move.
    TField *ixEmpresa = nullptr, *ixEstab = nullptr, *ixCompet = nullptr;
    int FNivelEstab = 0;
    // Codes of the establishment whose heading was reached last, kept for comparison once the rows
    // have moved on.
    int FEmpresaGrupo = 0, FEstabGrupo = 0;
    bool FGrupoFechou = false;
    bool FAnaliseCriada = false;
};

NRW_REGISTRAR_CLASSE(TfrSuperSimplesAnalysis)
