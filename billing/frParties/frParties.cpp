#include "frParties.h"

#include "Nutil.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nrwBaseDllReg.h"

NRW_REGISTRAR_CLASSE(TfrParties)

namespace {

constexpr int kBandaEndereco = 8, kBandaColunas = 9, kBandaPessoa = 10, kBandaEnderecoPessoa = 11, kBandaPular = 12;
constexpr const char* kCep = "Step_1.CependerPessoa";
constexpr const char* kTelefone = "Telefone";

// The register keeps the postal code masked ("14321-000"): formatted from
// its digits when there are eight, printed as it stands otherwise.
std::string FormatarCep(const std::string& cep) {
    const std::string d = rtl::SoDigitos(cep);
    if (d.size() != 8) return cep;
    return d.substr(0, 2) + "." + d.substr(2, 3) + "-" + d.substr(5, 3);
}

std::string FormatarDdd(const std::string& ddd) { return ddd.empty() ? "" : "(" + ddd + ")"; }

// By its digits, as the postal code: the register keeps some numbers
// masked ("3202-7700"). One of another length than 7 to 9 prints its digits
// whole: cutting it to 3 + 4 would lose some.
std::string FormatarFone(const std::string& fone) {
    const std::string d = rtl::SoDigitos(fone);
    switch (d.size()) {
        case 9: return d.substr(0, 5) + "-" + d.substr(5);
        case 8: return d.substr(0, 4) + "-" + d.substr(4);
        case 7: return d.substr(0, 3) + "-" + d.substr(3);
        default: return d;
    }
}

}  // namespace

TnrwNomesUsados TfrParties::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pTipoRel", "pTipoPessoa", "pPularLinha"};
    n.Bandas = {kBandaEndereco, kBandaColunas, kBandaPessoa, kBandaEnderecoPessoa, kBandaPular};
    n.Objetos = {kCep, kTelefone};
    n.Variaveis = {"pInscrEstadual"};
    return n;
}

void TfrParties::Iniciar() {
    TnClientDataSet& c = *CursorPrincipal();
    FTipoInscr = c.FieldByName("TipoInscr");
    FProdutRural = c.FieldByName("ProdutRural");
    FCep = c.FieldByName("CepEnderPessoa");
    FDdd = c.FieldByName("DddFone");
    FFone = c.FieldByName("NumeroFone");
    FInscrProd = c.FieldByName("INSCRPROD");
    FInscrEstad = c.FieldByName("INSCRESTAD");
    // pTipoRel's declared message: a value that is no integer ends the run.
    ConferirParametros();
    FTipoRel = ParamInteiro("pTipoRel", 0);
    FTipoPessoa = RepParam("pTipoPessoa");
    FPularLinha = ParamLigado("pPularLinha");
    if (FTipoRel == 1) RepPrintSection(kBandaEndereco);
    RepPrintSection(kBandaColunas);
}

void TfrParties::PreencherInscrEstadual() {
    const std::string tipo = FTipoInscr->AsString(), rural = FProdutRural->AsString();
    std::string inscr;
    if (tipo == "1" && rural == "1") {
        inscr = FInscrProd->AsString();
    } else if ((tipo == "1" && rural == "0") || tipo == "2") {
        inscr = FInscrEstad->AsString();
        // Read as a number, zero only when every digit is (none read as 0).
        if (Nutil::LimparStrToInteger(inscr, "0").find_first_not_of('0') == std::string::npos) inscr = "ISENTO";
    }
    GetParams()->SetValues("pInscrEstadual", inscr);
}

bool TfrParties::Selecionada() const {
    return FTipoPessoa == FTipoInscr->AsString() || FTipoPessoa == "3" ||
           (FTipoPessoa == "5" && FProdutRural->AsString() == "1");
}

void TfrParties::ImprimirLinha() {
    PreencherInscrEstadual();
    FImpressa = Selecionada();
    if (!FImpressa) return;
    if (FTipoRel == 2) {
        RepPrintSection(kBandaPessoa);
    } else {
        RepObjCaption(kCep, FormatarCep(FCep->AsString()));
        RepObjCaption(kTelefone, FormatarDdd(FDdd->AsString()) + " " + FormatarFone(FFone->AsString()));
        RepPrintSection(kBandaPessoa);
        RepPrintSection(kBandaEnderecoPessoa);
    }
    if (FPularLinha) RepPrintSection(kBandaPular);
}
