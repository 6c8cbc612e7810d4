#pragma once
// The page header of the statements and listings: company, establishment,
// registration, address, the report's title and the day of printing, in
// layout variables that band 1 of the report shows:
//   cabEmpresa, cabEstab, cabInscricao, cabEndereco, cabMunicipio, cabTitulo, cabEmissao
// and, when the report names one, the column-header band printed under the
// header on every page.
#include <optional>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Nutilinclusao.h"
#include "TnClientDataSet.h"
#include "TObject.h"
#include "Variant.h"

class TnrwReport;

// The header's options, by name, in the host's order; a report names only
// those it sets. Individual and BandaColunas change what is printed; the
// others are the host's, kept as the report passes them.
struct TnOpcoesCabecalho {
    bool Opcao1 = false;
    bool Opcao2 = false;
    // The establishment printed is named rather than the selection.
    bool Individual = false;
    bool Opcao4 = false;
    bool Opcao5 = false;
    // The band pair of the header (graphic and text models).
    rtl::TVariantArray Bandas{};
    // The column-header band printed under the header (none when 0 or below).
    int BandaColunas = -1;
    int Numero2 = -1;
    int Numero3 = -1;
    // The establishments of the run (the host's list; trimmed here).
    std::string Estabelecimentos{};
    std::string Texto{};
    bool OpcaoFinal = false;
};

class TnCabecalhoRelatorio : public rtl::TObject {
public:
    TnCabecalhoRelatorio(TnrwReport* rep, const TnOpcoesCabecalho& opcoes);
    // The establishments shown: one code names the establishment printed; a
    // list (or none) is shown as such, with the registrations of the
    // establishment the report's cursor stands on.
    void SetCodigoEstab(const std::string& codigo);
    // Loads the company (and establishment) into the header variables.
    void Executar(int codigoEmpresa);
    // Called from the report's after-section event on the page header.
    void ImpressaoCabecalho(rtl::TObject* Sender = nullptr);
    // The request for recognition of a book of type `tipo` (the text of the
    // book's kind of registry), dated `data`: its text in the memo's
    // variable and the date in the date's, printed in `banda`, on a new page
    // when `bandaTeste` no longer fits. `bandaTexto`, the flags and `nivel`
    // are the host's, kept as the report passes them.
    void ImprimeReconhecimento(const std::string& tipo, int banda, int bandaTeste, int bandaTexto, rtl::TDateTime data,
                               bool opcao1, bool opcao2, int nivel, const std::string& memo, const std::string& variavelData);

private:
    long long EstabImpresso(int codigoEmpresa, const std::vector<Nutilinclusao::TIntervalo>& lista) const;
    void MontarTextos(const std::vector<Nutilinclusao::TIntervalo>& lista, bool um, long long impresso);
    struct TChaveTextos {
        int Empresa;
        long long Impresso;
        std::string Estabs;
        bool Individual;
        std::string Titulo;
        bool operator==(const TChaveTextos&) const = default;
    };
    TnrwReport* FRep;
    bool FIndividual;
    int FBandaColunas;
    std::string FEstabelecimentos;
    std::string FCodigoEstab;
    TnClientDataSetPtr FEstabs;
    int FEmpresaLida = 0;
    // The selection's list and the header's texts as last made.
    std::vector<Nutilinclusao::TIntervalo> FLista;
    std::string FListaDe;
    bool FListaLida = false;
    std::optional<TChaveTextos> FTextosDe;
    std::vector<std::string> FTextos;
    std::string FEmissao;
    rtl::TDateTime FDiaEmissao = 0;
    bool FEmissaoLida = false;
};
