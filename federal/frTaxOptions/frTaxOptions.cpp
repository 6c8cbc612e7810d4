/*
 * Prints the tax options that companies or their establishments have in force at a base date, for
 * one kind of tax per run. The kind, FTipoImposto, steers everything: which repository loader
 * fills curOpcaoImposto, whether rows belong to establishments or to the company, and which report
 * variables are written. Iniciar takes the parameters and cursor fields, IniciarPassagem then
 * loads one company's options and lookup tables, and ImprimirLinha prints a row through the field
 * map FMapOpcaoImposto. Texts reach the report by setting variables first and printing a band
 * afterwards, so the order of those calls matters.
 */
#include "frTaxOptions.h"

#include "Exception.h"
#include "Nrwutilapp.h"
#include "Nutildb.h"
#include "Nutilicmspe.h"
#include "SysUtils.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;
using Repositorio = TnFisRepositorioImpOptante;

namespace {

constexpr int kBandaTexto = 8;
constexpr int kBandaOpcao = 9;

// A member of the option record: a column the kind's table lacks reads
// empty.
std::string Texto(const TField* f) { return f ? f->AsString() : std::string(); }
// A column the kind's table lacks reads 0, which the code tables below take as their default case;
// a missing Opcao therefore counts as not opted.
int Inteiro(const TField* f) { return f ? f->AsInteger() : 0; }
double Valor(const TField* f) { return f ? f->AsFloat() : 0; }

// Code "12" with variation "3" gives "12/3", and without a variation just "12". With both empty
// the result is empty, which GetDescrImposto relies on to skip its lookup.
std::string FormatarImposto(const std::string& codigo, const std::string& variacao) {
    if (!variacao.empty()) return codigo + "/" + variacao;
    return codigo;
}

// Unlike FormatarImposto, the separator is put in whatever the two hold: "12" and "3" give "12 /
// 3", and two empty columns still give " / ".
std::string Par(const TField* codigo, const TField* variacao) { return Texto(codigo) + " / " + Texto(variacao); }

std::string SimNao(bool sim) { return sim ? "Sim" : "Não"; }

std::string GetTipoEstabelecimento(int codigo) {
    switch (codigo) {
        case 1: return "Único";
        case 2: return "Centralizado";
        case 3: return "Centralizador";
        default: return "";
    }
}

std::string FormaTributacao(int forma) {
    switch (forma) {
        case 1: return "Lucro Real";
        case 5: return "Lucro presumido";
        case 9: return "Imune e Isentas";
        default: return "";
    }
}

std::string IncidenciaEFD(int incidencia) {
    switch (incidencia) {
        case 1: return "Não-Cumalativo";
        case 2: return "Cumalativo";
        case 3: return "Não-Cumalativo e Cumulativo";
        default: return "";
    }
}

// How a fixed ICMS or ISSQN of the Simples Nacional is paid.
std::string TipoFixo(int tipo) {
    // Any code but 1 and 2 reads "Não", including the 0 of a missing column, where the tables
    // above return an empty text instead.
    switch (tipo) {
        case 1: return "Junto SIMPLES";
        case 2: return "Fixo";
        default: return "Não";
    }
}

}  // namespace

// The datasets and maps are registered as owned and the two fields as borrowed: fldDescrImposto is
// set along with curImposto, and fldNomeMunic is a field of curMunicipio, so neither has a life
// apart from its dataset.
TfrTaxOptions::TfrTaxOptions(TnrwReport* _ARep) : TnListagem(_ARep) {
    Passada().Possuir(FMapOpcaoImposto);
    Passada().Possuir(FMapEstab);
    Passada().Possuir(curImposto);
    Passada().Possuir(curOpcaoImposto);
    Passada().Possuir(curEstab);
    Passada().Possuir(curMunicipio);
    Passada().Emprestar(fldDescrImposto);
    Passada().Emprestar(fldNomeMunic);
}

void TfrTaxOptions::DoParamChange(TObject*, TnpqParamItem*) {}
void TfrTaxOptions::DoParamEnter(TObject*, TnpqParamItem*) {}
void TfrTaxOptions::DoParamExit(TObject*, TnpqParamItem*) {}

TnrwNomesUsados TfrTaxOptions::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    // pFormaTributacao is listed here as a parameter and below as a variable, because Iniciar
    // reads it and the line of kind 71 writes it. A name newly used in RepParam or a new band
    // belongs in these lists too.
    n.Parametros = {"pModelo", "pDataBase", "pTipoImposto", "pEstado", "pFormaTributacao", "pIncidenciaTributaria"};
    n.Bandas = {kBandaTexto, kBandaOpcao};
    n.Variaveis = {"RTexto",          "ROpcao",      "RDataOpcao",    "RImposto",      "RPeriodo",
                   "REstabelecimento", "REnquadramento", "RPIS",      "RCOFINS",       "RPeriodo1",
                   "RCSLL",           "RIRPJ",       "RPeriodo2",     "RApuraPISFat",  "RApuraCOFINSFat",
                   "RPISCumula",      "RCOFINSCumula", "RRegime",     "RICMSFixo",     "RISSQNFixo",
                   "RValorICMS",      "RValorISSQN", "RApuraIRPJ",    "RApuraCSLL",    "pIRPJ",
                   "pCSLL",           "RImpostoTIC", "RImpostoComercio", "RImpostoOUTROS", "pFormaTributacao",
                   "pRegimeApuracao", "pPis",        "pPisCum",       "pCofins",       "pCofinsCum"};
    return n;
}

// Every parameter is read here, once: the option line writes variables
// named pFormaTributacao and pIncidenciaTributaria, which must not change
// what a later company loads.
void TfrTaxOptions::Iniciar() {
    FModelo = ParamInteiro("pModelo", 1);
    FDataBase = ParamData("pDataBase");
    // A base date of 0 is refused here because the date is part of the key of every option query.
    if (FDataBase == 0) throw Exception("Data Inválida!");
    FTipoImposto = ParamInteiro("pTipoImposto", 0);
    // Only a missing or zero kind stops the run. A nonzero kind that CarregarOpcoes does not know
    // passes this test and ends up with no lines.
    if (FTipoImposto == 0) throw Exception("Tipo imposto não informado internamente.");
    FEstado = Trim(RepParam("pEstado"));
    FFormaTributacao = ParamInteiro("pFormaTributacao", 0);
    FIncidenciaTributaria = ParamInteiro("pIncidenciaTributaria", 0);
    TnClientDataSet* cursor = CursorPrincipal();
    fldCodigoEmpresa = cursor->FieldByName("CODIGOEMPRESA");
    // The name and registration fields are taken only for the company kinds, since only
    // ImprimirEmpresaInscricao reads them and it is never reached for kinds 1, 2 and 10.
    if (!PorEstabelecimento()) {
        fldNomeEmpresa = cursor->FieldByName("NomeEmpresa");
        fldInscrFederal = cursor->FieldByName("InscrFederal");
        fldTipoInscr = cursor->FieldByName("TipoInscr");
    }
}

// Kinds 1, 2 and 10 (ICMS, ISSQN and IPI) hold their options by establishment. The answer decides
// the lookup tables, the grouping and the header, so a new establishment kind must be added here
// as well as in the switches of CarregarOpcoes, ImprimirCabecalhoEstab and ImprimeDescricoes.
bool TfrTaxOptions::PorEstabelecimento() const { return FTipoImposto == 1 || FTipoImposto == 2 || FTipoImposto == 10; }

void TfrTaxOptions::IniciarPassagem() {
    // Set before CarregarOpcoes, whose key is built from it; the establishment lookup and the
    // company group use the same value.
    FCodigoEmpresa = fldCodigoEmpresa->AsInteger();
    FCarregou = CarregarOpcoes();
    // For an unknown kind nothing else is loaded, and FCarregou makes Linhas return null.
    if (!FCarregou) return;
    if (PorEstabelecimento()) {
        CriarCurImposto();
        CarregarCurEstab();
        // Only the ISSQN header names a municipality, so the other kinds never read that table.
        if (FTipoImposto == 2) CriarCurMunicipio();
    } else if (!curOpcaoImposto->IsEmpty()) {
        // A company without option rows prints no tax description, so the tax table is not loaded
        // for it.
        CriarCurImposto();
    }
}

bool TfrTaxOptions::CarregarOpcoes() {
    // Company and base date select the rows for each kind; only kinds 1, 71 and 76 narrow them
    // further, by state, form of taxation and incidence.
    const TVariantArray chave{FCodigoEmpresa, Variant::FromDate(FDataBase)};
    auto& cds = curOpcaoImposto;
    auto& map = FMapOpcaoImposto;
    switch (FTipoImposto) {
        case 1: Repositorio::CarregarOpcaoICMS(cds, map, chave, FEstado); break;
        case 2: Repositorio::CarregarOpcaoISSQN(cds, map, chave); break;
        case 10: Repositorio::CarregarOpcaoIPI(cds, map, chave); break;
        case 30: Repositorio::CarregarOpcaoSimplesFederal(cds, map, chave); break;
        case 31: Repositorio::CarregarOpcaoLucroPresumido(cds, map, chave); break;
        case 32: Repositorio::CarregarOpcaoLucroRealPisCofins(cds, map, chave); break;
        case 33: Repositorio::CarregarOpcaoSimplesNacional(cds, map, chave); break;
        case 34: Repositorio::CarregarOpcaoLalur(cds, map, chave); break;
        case 45: Repositorio::CarregarOpcaoContribPatronal(cds, map, chave); break;
        case 71: Repositorio::CarregarOpcaoECF(cds, map, chave, FFormaTributacao); break;
        case 76: Repositorio::CarregarOpcaoEFD(cds, map, chave, FIncidenciaTributaria); break;
        // Leaves curOpcaoImposto untouched, so it may still hold nothing or an earlier load;
        // callers must go by the returned flag and not by the dataset.
        default: return false;
    }
    return true;
}

void TfrTaxOptions::CarregarCurEstab() { Repositorio::CarregarDadosEstab(curEstab, FMapEstab, {FCodigoEmpresa}); }

void TfrTaxOptions::CriarCurImposto() { Repositorio::CarregarDadosImposto(curImposto, fldDescrImposto); }

// Read once for the run.
void TfrTaxOptions::CriarCurMunicipio() {
    if (curMunicipio) return;
    curMunicipio = Nutildb::ExecutarSQL("select SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC from MUNICIPIO");
    // The index has the same columns in the same order as the key GetMunicipio passes to FindKey,
    // state first and then code.
    curMunicipio->SetIndexFieldNames("SIGLAESTADO;CODIGOMUNIC");
    fldNomeMunic = curMunicipio->FieldByName("NOMEMUNIC");
}

// Hands over the dataset without giving up ownership.
TnClientDataSet* TfrTaxOptions::Linhas() { return FCarregou ? curOpcaoImposto.get() : nullptr; }

// One group: the establishment of the row, or the company for the
// company's options; its header before its first row (but under model 1,
// where each row has its own) and a blank line after its last.
void TfrTaxOptions::DefinirTotais(TnTotalizador& totais, TnClientDataSet&) {
    // The header is chosen when it is printed, from the model and the kind. Under model 1 it
    // prints nothing, and ImprimirLinha does that work for each row.
    auto cabecalho = [this] {
        if (FModelo == 1) return;
        if (PorEstabelecimento()) ImprimirCabecalhoEstab();
        else ImprimirEmpresaInscricao();
    };
    auto rodape = [this] { LinhaEmBranco(kBandaTexto, "RTexto"); };
    // Establishment rows break on a change of CodigoEstab, so they need to arrive with each
    // establishment's rows together. For the company kinds the key is the company code, constant
    // through the pass, so all rows form one group.
    if (PorEstabelecimento()) totais.Grupo("estab", FMapOpcaoImposto->CodigoEstab, cabecalho, rodape);
    else totais.Grupo("empresa", [this] { return Variant(FCodigoEmpresa); }, cabecalho, rodape);
}

// What a row that did not opt leaves on paper depends on kind and model. For an establishment it
// gets no option line, though its header still prints. For a company, model 1 prints nothing at
// all, while other models call ImprimeDescricoes regardless, which prints a short line for it.
void TfrTaxOptions::ImprimirLinha() {
    const bool optou = Inteiro(FMapOpcaoImposto->Opcao) == 1;
    if (PorEstabelecimento()) {
        if (FModelo == 1) ImprimirCabecalhoEstab();
        // A row without the option prints no band 9, but the variables are still cleared so that
        // nothing of the previous row stays in them.
        if (optou) ImprimeDescricoes();
        else LimparParametros();
    } else if (FModelo != 1) {
        ImprimeDescricoes();
    } else if (optou) {
        // The header comes only after the option is known, so that under model 1 a company that
        // did not opt does not leave a header with nothing below it.
        ImprimirEmpresaInscricao();
        ImprimeDescricoes();
    } else {
        LimparParametros();
    }
}

// The kind's part of the line follows the establishment it found.
void TfrTaxOptions::ImprimirCabecalhoEstab() {
    const int estab = Inteiro(FMapOpcaoImposto->CodigoEstab);
    std::string texto = "Empresa: " + IntToStr(static_cast<std::int64_t>(FCodigoEmpresa));
    // FindKey also moves curEstab, and FMapEstab then reads that establishment's row;
    // ImprimeDescricoes later depends on this position. If the establishment is not found, the
    // header is only the company code, as in "Empresa: 12".
    if (curEstab->FindKey({estab})) {
        const TMapEstab& e = *FMapEstab;
        const std::string uf = Texto(e.SiglaEstado);
        texto += "  " + Texto(e.Identificacao) + " - " + Texto(e.NomeEstab);
        switch (FTipoImposto) {
            case 1:
                texto += ", " + uf + ", " + Vexfuncoes_u::FormatarInscricaoEstadual(Texto(e.InscrEstad));
                // Only establishments in PE have the SEF type added, so the ICMS PE helper is not
                // consulted for other states.
                if (UpperCase(uf) == "PE") texto += ", " + GetDescricaoICMSPE(estab);
                break;
            case 2: texto += ", " + GetMunicipio(uf, Inteiro(e.CodigoMunic)); break;
            case 10: texto += ", " + Nrwutilapp::FormatarInscrFed(Inteiro(e.TipoInscr), Texto(e.InscrFederal), true); break;
        }
    }
    ImprimirTexto(texto);
}

void TfrTaxOptions::ImprimirEmpresaInscricao() {
    const int empresa = fldCodigoEmpresa->AsInteger();
    // The stored type counts from 1 and the enumeration from 0, so a stored 1 becomes the member
    // with value 0.
    const auto tipo = static_cast<TnTipoInscrFederal>(fldTipoInscr->AsInteger() - 1);
    // The code is padded to four digits here, 12 giving "0012", whereas the establishment header
    // writes it unpadded.
    ImprimirTexto("Empresa: " + FormatFloat("0000", empresa) + "  " + fldNomeEmpresa->AsString() + ", " +
                  Vexfuncoes_u::FormatarInscrFederal(tipo, fldInscrFederal->AsString(), empresa, true));
}

void TfrTaxOptions::ImprimirTexto(const std::string& texto) {
    RepParam("RTexto", texto);
    RepPrintSection(kBandaTexto);
}

std::string TfrTaxOptions::GetMunicipio(const std::string& estado, int codigo) {
    // When state and code have no match, the header falls back to the state alone.
    // CriarCurMunicipio must have run first, which IniciarPassagem sees to for kind 2.
    if (curMunicipio->FindKey({estado, codigo})) return fldNomeMunic->AsString() + " / " + estado;
    return estado;
}

std::string TfrTaxOptions::GetDescricaoICMSPE(int estab) {
    TnUtilICMSPE* pe = Nutilicmspe::ControleICMSPE();
    // The helper is handed company, establishment and base date before being asked for the type,
    // so all three must be set anew for each establishment. Types other than 1 and 2 add no text.
    pe->SetCodigoEmpresa(FCodigoEmpresa);
    pe->SetCodigoEstab(estab);
    pe->SetDataOpcao(FDataBase);
    switch (pe->GetTipoApuracao()) {
        case 1: return " SEF I";
        case 2: return " SEF II";
        default: return "";
    }
}

void TfrTaxOptions::ImprimeDescricoes() {
    const TMapOpcaoImposto& m = *FMapOpcaoImposto;
    // Option and date are written ahead of the test below because the early exit prints band 9 as
    // well.
    RepParam("ROpcao", SimNao(Inteiro(m.Opcao) == 1));
    RepParam("RDataOpcao", Texto(m.DataOpcao));
    // Kind 45 goes on to its tax codes whatever its option holds. For the others, anything but
    // "1", an empty value included, clears the kind's variables and prints the line without
    // details.
    if (FTipoImposto != 45 && Texto(m.Opcao) != "1") {
        LimparParametros();
        RepPrintSection(kBandaOpcao);
        return;
    }
    switch (FTipoImposto) {
        case 30:
            RepParam("RImposto", GetDescrImposto(Texto(m.CodigoImposto), Texto(m.VariacaoImposto)));
            RepParam("REnquadramento", GetEnquadramento(0, Inteiro(m.TipoEmpresa)));
            break;
        case 31: {
            const std::string pis = Texto(m.CodigoImpostoPIS), cofins = Texto(m.CodigoImpostoCOFINS);
            RepParam("REnquadramento", GetEnquadramento(0, Inteiro(m.TipoEmpresa)));
            RepParam("RPIS", FormatarImposto(pis, Texto(m.VariacaoImpostoPIS)));
            RepParam("RCOFINS", FormatarImposto(cofins, Texto(m.VariacaoImpostoCOFINS)));
            // One period covers both contributions: it reads "Mensal" as soon as either PIS or
            // COFINS has a code, and is blank when both are empty.
            RepParam("RPeriodo1", !cofins.empty() || !pis.empty() ? "Mensal" : "");
            RepParam("RCSLL", FormatarImposto(Texto(m.CodigoImpostoCSLL), Texto(m.VariacaoImpostoCSLL)));
            // Company type 1 takes its IRPJ code from the second pair of columns, and any other
            // type from the first.
            RepParam("RIRPJ", Inteiro(m.TipoEmpresa) == 1
                                  ? FormatarImposto(Texto(m.CodigoImpostoIRPJ2), Texto(m.VariacaoImpostoIRPJ2))
                                  : FormatarImposto(Texto(m.CodigoImpostoIRPJ), Texto(m.VariacaoImpostoIRPJ)));
            RepParam("RPeriodo2", Repositorio::GetPeriodo(FTipoImposto, Inteiro(m.PeriodoIRPJCSLL)));
            break;
        }
        case 32:
            RepParam("REnquadramento",
                     Inteiro(m.RegimePisCofins) == 1 ? "Não-Cumulativo" : "Não-Cumulativo e Cumulativo");
            RepParam("RApuraPISFat", SimNao(Inteiro(m.ApuraPISFat) == 1));
            RepParam("RApuraCOFINSFat", SimNao(Inteiro(m.ApuraCOFINSFat) == 1));
            RepParam("RPIS", FormatarImposto(Texto(m.CodigoImpostoPIS), Texto(m.VariacaoImpostoPIS)));
            RepParam("RPISCumula", FormatarImposto(Texto(m.CodigoImpostoPISCum), Texto(m.VariacaoImpostoPISCum)));
            RepParam("RCOFINS", FormatarImposto(Texto(m.CodigoImpostoCOFINS), Texto(m.VariacaoImpostoCOFINS)));
            RepParam("RCOFINSCumula",
                     FormatarImposto(Texto(m.CodigoImpostoCOFINSCum), Texto(m.VariacaoImpostoCOFINSCum)));
            break;
        case 33: {
            const int icms = Inteiro(m.ICMSFixo), issqn = Inteiro(m.ISSQNFixo);
            RepParam("RRegime", Inteiro(m.RegimeApuracao) == 1 ? "Competência" : "Caixa");
            RepParam("REnquadramento", Inteiro(m.TipoEmpresa) == 1 ? "Microempresa" : "EPP");
            RepParam("RImposto", GetDescrImposto(Texto(m.CodigoImposto), Texto(m.VariacaoImposto)));
            RepParam("RICMSFixo", TipoFixo(icms));
            RepParam("RISSQNFixo", TipoFixo(issqn));
            // An amount shows only where the tax is of type 2, "Fixo". With type 2 and 1234.5 it
            // prints with two decimals; with type 1 or 0 the variable is emptied, even if the
            // column holds a value.
            RepParam("RValorICMS", icms == 2 ? FormatFloat("#,##0.00", Valor(m.ValorICMS)) : "");
            RepParam("RValorISSQN", issqn == 2 ? FormatFloat("#,##0.00", Valor(m.ValorISSQN)) : "");
            break;
        }
        case 34:
            RepParam("REnquadramento", Inteiro(m.RegimeApuracao) == 1 ? "Mensal" : "Trimestral");
            RepParam("RApuraIRPJ", SimNao(Inteiro(m.ApuraIRPJ) == 1));
            RepParam("RApuraCSLL", SimNao(Inteiro(m.ApuraCSLL) == 1));
            RepParam("pIRPJ", Par(m.CodigoImpostoIRPJ, m.VariacaoImpostoIRPJ));
            RepParam("pCSLL", Par(m.CodigoImpostoCSLL, m.VariacaoImpostoCSLL));
            break;
        case 45:
            RepParam("RImpostoTIC", Par(m.CodigoImpostoTIC, m.VariacaoImpostoTIC));
            RepParam("RImpostoComercio", Par(m.CodigoImpostoComercio, m.VariacaoImpostoComercio));
            RepParam("RImpostoOUTROS", Par(m.CodigoImpostoOutros, m.VariacaoImpostoOutros));
            break;
        case 71:
            RepParam("pFormaTributacao", FormaTributacao(Inteiro(m.FormaTributLucro)));
            RepParam("pRegimeApuracao", Inteiro(m.RegimeApuracao) == 1 ? "Mensal" : "Trimestral");
            break;
        case 76:
            // The regime variable is shared with kind 71 but carries the incidence here: 1, 2 or 3
            // give a text, and other values leave it empty.
            RepParam("pRegimeApuracao", IncidenciaEFD(Inteiro(m.IncidenciaTributaria)));
            RepParam("pPis", Par(m.CodigoImpostoPIS, m.VariacaoImpostoPIS));
            RepParam("pPisCum", FormatarImposto(Texto(m.CodigoImpostoPISCum), Texto(m.VariacaoImpostoPISCum)));
            RepParam("pCofins", FormatarImposto(Texto(m.CodigoImpostoCOFINS), Texto(m.VariacaoImpostoCOFINS)));
            RepParam("pCofinsCum",
                     FormatarImposto(Texto(m.CodigoImpostoCOFINSCum), Texto(m.VariacaoImpostoCOFINSCum)));
            break;
        case 1:
        case 2:
        case 10:
            RepParam("RImposto", GetDescrImposto(Texto(m.CodigoImposto), Texto(m.VariacaoImposto)));
            RepParam("RPeriodo", Repositorio::GetPeriodo(FTipoImposto, Inteiro(m.PeriodoApuracao)));
            if (FTipoImposto == 1) {
                // Must stay ahead of the AP check further down, which blanks this variable for
                // establishments of that state.
                RepParam("REstabelecimento", GetTipoEstabelecimento(Inteiro(m.TipoEstabelecimento)));
                RepParam("REnquadramento", GetEnquadramento(Inteiro(m.RegimeApuracao), Inteiro(m.PorteEmpresa)));
            } else if (FTipoImposto == 2) {
                RepParam("REnquadramento", GetEnquadramento(Inteiro(m.RegimeEstimaFixa), 0));
            }
            // Where the header found the row's establishment, the cursor
            // stands on it.
            if (!curEstab->IsEmpty() && Texto(FMapEstab->SiglaEstado) == "AP") RepParam("REstabelecimento", "");
            break;
    }
    // Printed last, once every variable of the kind is set, since the band shows what the
    // variables hold at that moment.
    RepPrintSection(kBandaOpcao);
}

// Report variables keep their value from one row to the next, so those of a row without the option
// have to be emptied by name. A variable added to a kind in ImprimeDescricoes needs its name here
// too, or an earlier row's text could show.
void TfrTaxOptions::LimparParametros() {
    auto limpar = [this](std::initializer_list<const char*> nomes) {
        for (const char* n : nomes) RepParam(n, "");
    };
    // These four are cleared for every kind, which is all that kinds 1, 2, 10 and 30 need, so they
    // have no case below.
    limpar({"RImposto", "RPeriodo", "REnquadramento", "REstabelecimento"});
    switch (FTipoImposto) {
        case 31: limpar({"RPIS", "RCOFINS", "RPeriodo1", "RCSLL", "RIRPJ", "RPeriodo2"}); break;
        case 32: limpar({"RPIS", "RCOFINS", "RPISCumula", "RCOFINSCumula", "RApuraCOFINSFat", "RApuraPISFat"}); break;
        case 33:
            limpar({"RImposto", "RRegime", "REnquadramento", "RICMSFixo", "RValorICMS", "RISSQNFixo", "RValorISSQN"});
            break;
        case 34:
            limpar({"REnquadramento", "RCSLL", "RIRPJ", "ROPCAO", "RDATAOPCAO", "RApuraIRPJ", "RApuraCSLL"});
            break;
        case 71: limpar({"pFormaTributacao", "pRegimeApuracao"}); break;
        case 76: limpar({"pIncidenciaTributaria", "pPis", "pPisCum", "pCofins", "pCofinsCum"}); break;
    }
}

std::string TfrTaxOptions::GetDescrImposto(const std::string& codigo, const std::string& variacao) {
    const std::string t = FormatarImposto(codigo, variacao);
    // An empty code skips the search. When "12" and "3" are found, the result is "12/3", two
    // spaces and the description; when they are not, it is "12/3" alone.
    if (!t.empty() && curImposto->FindKey({codigo, variacao})) return t + "  " + fldDescrImposto->AsString();
    return t;
}

// The meaning of the two numbers depends on the kind: kind 1 passes the regime and the company
// size, kind 2 only a first value, and kinds 30 and 31 only the company type as the second, with 0
// for the one not used. The row's own Enquadramento text goes along with them.
std::string TfrTaxOptions::GetEnquadramento(int v1, int v2) {
    return Repositorio::GetEnquadramento(FTipoImposto, v1, v2, Texto(FMapOpcaoImposto->Enquadramento));
}

NRW_REGISTRAR_CLASSE(TfrTaxOptions)
