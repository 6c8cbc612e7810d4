#pragma once
// Text helpers of the report writer: item levels, letter spacing of titles,
// phone numbers and federal registrations; the signature block of a company;
// the stripe of a band a report paints itself.
//
// Formats (the host's own are not known; these are ours):
//   phone          "(11) 3333-4444" / "11 3333-4444"; 8 digits nnnn-nnnn,
//                  9 digits nnnnn-nnnn, any other length the digits as they are
//   CPF            11 digits  000.000.000-00
//   CNPJ           14 digits  00.000.000/0000-00
//   CEI/CNO        12 digits  00.000.00000/00
// A registration whose digit count does not fit its kind is shown as stored
// (trimmed), so that a wrong value on file is seen as it is.
#include <string>

#include "Types.h"

class TnrwReport;

// Kind of a federal registration. The host's TIPOINSCR columns count from 1
// (1 CPF, 2 CNPJ, 3 CEI/CNO); see Nrwutilapp::FormatarInscrFed.
enum TnTipoInscrFederal { tifCPF = 0, tifCNPJ = 1, tifCEI = 2 };

namespace Nrwutilapp {

// Levels of a structured item code: the non-empty '.'-separated segments of the
// trimmed text ("1.2.3" has 3, "" has 0).
int QtdNiveis(const std::string& seq);

// Runs of blanks between words become one blank; leading and trailing blanks
// go. The host justifies the text to a width here; we do not.
std::string PorEspacosEntrePalavras(const std::string& texto);

// Spaced title: the characters of each word separated by one blank, the
// words by three ("R E G I S T R O   D E"). Counts characters, not bytes; a
// combining accent stays with its letter.
std::string PorEspacosEntreLetras(const std::string& texto);

// Phone with its area code, digits only of each. No area code: the
// number alone; no number: "".
std::string FormatarDddFone(const std::string& ddd, const std::string& numero, bool comParenteses);

// The registration's digits in the mask of its kind (see above).
std::string FormatarInscr(TnTipoInscrFederal kind, const std::string& texto);

// The same by the host's TIPOINSCR code (1 CPF, 2 CNPJ, 3 CEI/CNO); another
// code gives the text trimmed. The flag is the host's and changes nothing.
std::string FormatarInscrFed(int tipoInscr, const std::string& texto, bool comMascara);

// The signature block of a company's books, statements and listings: the
// partner in charge (CFGEMPRESAORN.SOCIORESPCNPJ, table SOCIO), who must be
// in office on the date, when assinSocio is 1 or 2, and the accountant (the
// code given, or CFGEMPRESAORN.CONTADORRESPCNPJ; table CONTADOR) when
// impContador. Each block fills its layout variables and prints its band:
//   partner:    pAssNomeSocio, pAssCargoSocio, pAssInscrSocio     (bandaSocio)
//   accountant: pAssNomeContador, pAssRegistroContador, pAssInscrContador
//               (bandaContador; 0: bandaSocio)
// data is a date as text (dd/mm/yyyy; empty: today; another text raises the
// conversion error). imprimirCont, redimensionar and flag are the host's
// options and change nothing here. Gives what is missing
// ("; " between items), empty when both blocks asked for printed.
std::string ImprimeAssinaturas(TnrwReport* rep, int bandaSocio, int bandaContador, int assinSocio, int codigoEmpresa,
                               bool impContador, const std::string& data, bool imprimirCont,
                               const std::string& codigoCont, bool redimensionar, bool flag);

// The stripe's grey and white.
constexpr rtl::TColor kCorZebra = 0xDDDDDD;
constexpr rtl::TColor kCorBranca = 0xFFFFFF;

// For a before-section handler: the band's next print is drawn on the colour
// that follows cor, and cor takes it. After the grey comes white, after any
// other colour (0, where a report starts, included) the grey; so bands
// painted one after the other alternate, starting on the grey, and a band
// painted from the grey is white. The flag is the host's and changes nothing.
void ZebrarSection(TnrwReport* rep, int banda, rtl::TColor& cor, bool flag);

}  // namespace Nrwutilapp
