#pragma once
// The page header of the statements and listings: company, establishment,
// registration, address, the report's title and the day of printing, in
// layout variables that band 1 of the report shows:
//   cabEmpresa, cabEstab, cabInscricao, cabEndereco, cabMunicipio, cabTitulo, cabEmissao
// and, when the report names one, the column-header band printed under the
// header on every page.
#include <string>

#include "TObject.h"
#include "Variant.h"

class TnrwReport;

class TnCabecalhoRelatorio : public rtl::TObject {
public:
    // The flags and numbers are the host's options; the third flag prints the
    // establishment itself rather than the company, and bandaColunas (when
    // above 0) is the column-header band printed under the header.
    TnCabecalhoRelatorio(TnrwReport* rep, bool b1, bool b2, bool individual, bool b4, bool b5,
                         const rtl::TVariantArray& bandas, int bandaColunas, int i2, int i3,
                         const std::string& estabelecimentos, const std::string& texto, bool flag);
    // The establishment shown (one code; a list shows the company's first).
    void SetCodigoEstab(const std::string& codigo);
    // Loads the company (and establishment) into the header variables.
    void Executar(int codigoEmpresa);
    // Called from the report's after-section event on the page header.
    void ImpressaoCabecalho(rtl::TObject* Sender = nullptr);

private:
    TnrwReport* FRep;
    bool FIndividual;
    int FBandaColunas;
    std::string FEstabelecimentos;
    std::string FCodigoEstab;
};
