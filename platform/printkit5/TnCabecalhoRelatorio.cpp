/*
 * Fills the report's header parameters for a company and one of its establishments, and prints the
 * bands that go with them. Executar works in steps, each kept until what it depends on changes:
 * the parsed selection, the company's rows, the six texts, the day of printing. EstabImpresso
 * picks the establishment and MontarTextos builds the texts from the rows; the parameters are set
 * again on each call, whether or not a text was rebuilt.
 */
#include "TnCabecalhoRelatorio.h"

#include <memory>

#include "DateUtils.h"
#include "Nrwutilapp.h"
#include "Nutildb.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnrwReport.h"

TnCabecalhoRelatorio::TnCabecalhoRelatorio(TnrwReport* rep, const TnOpcoesCabecalho& opcoes)
    : FRep(rep), FIndividual(opcoes.Individual), FBandaColunas(opcoes.BandaColunas),
      FEstabelecimentos(rtl::Trim(opcoes.Estabelecimentos)) {
    // The selection from the options holds until SetCodigoEstab replaces it.
    FCodigoEstab = FEstabelecimentos;
}

void TnCabecalhoRelatorio::SetCodigoEstab(const std::string& codigo) { FCodigoEstab = rtl::Trim(codigo); }

// The establishment the page is printed for: the one the caller names, else
// the cursor's current row (the reports print one establishment of the
// cursor at a time), else the selection's first.
long long TnCabecalhoRelatorio::EstabImpresso(int codigoEmpresa, const std::vector<Nutilinclusao::TIntervalo>& lista) const {
    // A single range with equal ends, such as 3 to 3, names one establishment and wins over the
    // cursor; 1 to 5 does not.
    if (lista.size() == 1 && lista[0].Inicio == lista[0].Fim) return lista[0].Inicio;
    const TnClientDataSet* cursor = FRep->Cursor();
    // 0 means no establishment was found here; MontarTextos then takes the first row that is in
    // the list.
    if (!cursor || cursor->IsEmpty() || cursor->Eof()) return 0;
    const TField* empresa = cursor->FindField("CODIGOEMPRESA");
    const TField* estab = cursor->FindField("CODIGOESTAB");
    // Establishment codes belong to a company, so a row of another company must not lend its code.
    if (!empresa || !estab || empresa->AsInteger() != codigoEmpresa) return 0;
    return estab->AsInteger();
}

void TnCabecalhoRelatorio::Executar(int codigoEmpresa) {
    // One establishment named shows itself; several, or none named, the list,
    // with the registrations and address of the establishment printed.
    if (!FListaLida || FListaDe != FCodigoEstab) {
        FLista = Nutilinclusao::LerLista(FCodigoEstab);
        FListaDe = FCodigoEstab;
        // Needed because FListaDe starts empty and would match an empty selection before a list
        // was read.
        FListaLida = true;
    }
    const auto& lista = FLista;
    const bool um = lista.size() == 1 && lista[0].Inicio == lista[0].Fim;
    const long long impresso = EstabImpresso(codigoEmpresa, lista);
    // Reports call this before every line: the company's registrations are
    // read once and kept while the company stays the same.
    if (!FEstabs || FEmpresaLida != codigoEmpresa) {
        // The left join keeps an establishment whose municipality is not found. The order by makes
        // the first match in MontarTextos the lowest code.
        FEstabs = Nutildb::ExecutarSQL(
            "select M.NOMEEMPRESA, E.CODIGOESTAB, E.NOMEESTAB, E.TIPOINSCR, E.INSCRFEDERAL, E.ENDERECOESTAB, "
            "E.NUMENDERESTAB, E.BAIRROESTAB, MU.NOMEMUNIC, E.SIGLAESTADO from EMPRESA M join ESTAB E on "
            "E.CODIGOEMPRESA = M.CODIGOEMPRESA left join MUNICIPIO MU on MU.SIGLAESTADO = E.SIGLAESTADO and "
            "MU.CODIGOMUNIC = E.CODIGOMUNIC where M.CODIGOEMPRESA = :e order by E.CODIGOESTAB",
            {codigoEmpresa});
        FEmpresaLida = codigoEmpresa;
        // The texts came from the rows just replaced, so they must be built again.
        FTextosDe.reset();
    }
    // The texts of the same establishment, selection and title are made
    // once; only the day of printing is looked at again.
    const TChaveTextos chave{codigoEmpresa, impresso, FCodigoEstab, FIndividual, FRep->Definicao().Title};
    if (!FTextosDe || !(*FTextosDe == chave)) {
        MontarTextos(lista, um, impresso);
        FTextosDe = chave;
    }
    TnpqPowerParam* p = FRep->GetParams();
    // In the order of the indexes MontarTextos fills, 0 to 5; the two must change together.
    static const char* const kNomes[] = {"cabEmpresa", "cabEstab", "cabInscricao", "cabEndereco", "cabMunicipio",
                                         "cabTitulo"};
    for (std::size_t i = 0; i < FTextos.size(); ++i) p->SetValues(kNomes[i], FTextos[i]);
    const rtl::TDateTime hoje = rtl::Date();
    // Compared on each call, so a run that passes midnight prints the new day from then on.
    if (!FEmissaoLida || FDiaEmissao != hoje) {
        FEmissao = "Emissão: " + rtl::DateToStr(hoje);
        FDiaEmissao = hoje;
        FEmissaoLida = true;
    }
    p->SetValues("cabEmissao", FEmissao);
}

void TnCabecalhoRelatorio::MontarTextos(const std::vector<Nutilinclusao::TIntervalo>& lista, bool um,
                                        long long impresso) {
    TnClientDataSet* ds = FEstabs.get();
    bool achou = false;
    // The rows are kept between calls, so the search rewinds first. The break leaves the dataset
    // on the matching row, which the lambda below reads.
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const long long codigo = ds->FieldByName("CODIGOESTAB")->AsInteger();
        if (impresso > 0 ? codigo == impresso : Nutilinclusao::EstaNaLista(codigo, lista)) {
            achou = true;
            break;
        }
    }
    // Clears what the previous establishment left; with no match, only the title is filled.
    FTextos.assign(6, std::string());
    if (achou) {
        auto f = [&](const char* c) { return ds->FieldByName(c)->AsString(); };
        FTextos[0] = f("NOMEEMPRESA");
        // Code 7 shows as "0007" followed by the name; FIndividual gives this form even for a
        // selection of several.
        if (um || FIndividual)
            FTextos[1] = "Estabelecimento: " + rtl::FormatFloat("0000", ds->FieldByName("CODIGOESTAB")->AsInteger()) +
                         " - " + f("NOMEESTAB");
        else
            FTextos[1] = FCodigoEstab.empty() || FCodigoEstab == "0" ? "Estabelecimentos: todos"
                                                                     : "Estabelecimentos: " + FCodigoEstab;
        const int tipo = ds->FieldByName("TIPOINSCR")->AsInteger();
        const char* rotulo = tipo == 1 ? "CPF: " : tipo == 2 ? "CNPJ: " : tipo == 3 ? "CEI: " : "";
        FTextos[2] = rotulo + Nrwutilapp::FormatarInscrFed(tipo, f("INSCRFEDERAL"), true);
        std::string endereco = f("ENDERECOESTAB");
        // Each part brings its own separator, so an empty one leaves no stray comma or dash: "Rua
        // A, 10 - Centro", or "Rua A - Centro" without a number.
        if (!f("NUMENDERESTAB").empty()) endereco += ", " + f("NUMENDERESTAB");
        if (!f("BAIRROESTAB").empty()) endereco += " - " + f("BAIRROESTAB");
        FTextos[3] = endereco;
        FTextos[4] = f("NOMEMUNIC") + (f("SIGLAESTADO").empty() ? "" : " - " + f("SIGLAESTADO"));
    }
    FTextos[5] = rtl::AnsiUpperCase(FRep->Definicao().Title);
}

void TnCabecalhoRelatorio::ImprimeReconhecimento(const std::string& tipo, int banda, int bandaTeste, int,
                                                 rtl::TDateTime data, bool, bool, int, const std::string& memo,
                                                 const std::string& variavelData) {
    FRep->GetParams()->SetValues(memo, "Requeremos o registro e a autenticação deste livro pelo " + tipo +
                                ", nos termos da legislação em vigor.");
    FRep->GetParams()->SetValues(variavelData, rtl::DateToStr(data));
    // The room is tested with bandaTeste, not with the band printed, and the page end must be set
    // before the print for the band to go to the new page.
    if (!FRep->DelphiCanPrintSection(bandaTeste)) FRep->SetCSLIsPageEnd(true);
    FRep->RepPrintSection(banda);
}

void TnCabecalhoRelatorio::ImpressaoCabecalho(rtl::TObject*) {
    if (FBandaColunas > 0) FRep->RepPrintSection(FBandaColunas);
}
