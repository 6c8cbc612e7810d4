/*
 * Turns item codes, titles, phones and registrations into printed text, and drives a report's
 * signature bands and stripes. The formatters work on their arguments alone; those for phones and
 * registrations strip to digits, choose a shape by digit count and fall back to plain text when
 * none fits. The signature block reads the database through Consulta, formats registrations with
 * the same functions, sets the report's parameters and only then prints the band that shows them.
 */
#include "Nrwutilapp.h"

#include <initializer_list>
#include <memory>

#include "DateUtils.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnrwReport.h"
#include "Utf8.h"

namespace {

std::string Digitos(const std::string& s) { return rtl::SoDigitos(s); }

bool Branco(char32_t c) { return c == U' ' || c == U'\t'; }

// Combining diacritical marks belong to the letter before them.
bool Combinante(char32_t c) { return c >= 0x300 && c <= 0x36F; }

// Applies the mask: each '#' takes the next digit.
std::string Mascarar(const std::string& digitos, const char* mascara) {
    // The digits are not counted here: the caller must pass at least as many as the mask has '#',
    // which FormatarInscr ensures by testing the size first. "12345678909" in "###.###.###-##"
    // gives "123.456.789-09".
    std::string out;
    std::size_t i = 0;
    for (const char* m = mascara; *m; ++m) out += (*m == '#') ? digitos[i++] : *m;
    return out;
}

}  // namespace

namespace Nrwutilapp {

int QtdNiveis(const std::string& seq) {
    int n = 0;
    // True inside a segment, so that only its first character counts: "1..2." counts at '1' and at
    // '2', and the empty segments add nothing.
    bool noNivel = false;
    for (char c : rtl::Trim(seq)) {
        if (c == '.') {
            noNivel = false;
        } else if (!noNivel) {
            noNivel = true;
            ++n;
        }
    }
    return n;
}

std::string PorEspacosEntrePalavras(const std::string& texto) {
    std::string out;
    // A blank is only remembered, then written before the next character, so spaces and tabs in a
    // row give one space. Going byte by byte keeps accents whole, as no byte of a multi-byte UTF-8
    // character equals a space or a tab.
    bool branco = false;
    for (char c : rtl::Trim(texto)) {
        if (c == ' ' || c == '\t') {
            branco = true;
            continue;
        }
        if (branco) out += ' ';
        branco = false;
        out += c;
    }
    return out;
}

std::string PorEspacosEntreLetras(const std::string& texto) {
    std::u32string out;
    bool inicioPalavra = true;  // before the first letter of a word
    bool palavraAntes = false;  // a word was written already
    // Decoded to code points first: a separator put between bytes would split an accented letter.
    for (char32_t c : rtl::utf8::Decode(texto)) {
        if (Branco(c)) {
            inicioPalavra = true;
            continue;
        }
        // Separators are written before a character, never after one, so blanks at either end of
        // the text leave nothing. A combining mark inside a word gets none; one that opens a word
        // is treated as a letter.
        if (!(Combinante(c) && !inicioPalavra)) {
            if (inicioPalavra && palavraAntes)
                out += U"   ";
            else if (!inicioPalavra)
                out += U' ';
        }
        out += c;
        inicioPalavra = false;
        palavraAntes = true;
    }
    return rtl::utf8::Encode(out);
}

std::string FormatarDddFone(const std::string& ddd, const std::string& numero, bool comParenteses) {
    std::string d = Digitos(ddd);
    std::string n = Digitos(numero);
    if (n.size() == 8)
        n = n.substr(0, 4) + "-" + n.substr(4);
    else if (n.size() == 9)
        n = n.substr(0, 5) + "-" + n.substr(5);
    // The number is tested before the area code, so an area code alone prints nothing.
    if (n.empty()) return "";
    if (d.empty()) return n;
    return (comParenteses ? "(" + d + ")" : d) + " " + n;
}

std::string FormatarInscr(TnTipoInscrFederal kind, const std::string& texto) {
    std::string d = Digitos(texto);
    // Only the exact digit count returns a masked text; any other count leaves the switch and
    // gives the stored text, trimmed, with its own punctuation.
    switch (kind) {
        case tifCPF:
            if (d.size() == 11) return Mascarar(d, "###.###.###-##");
            break;
        case tifCNPJ:
            if (d.size() == 14) return Mascarar(d, "##.###.###/####-##");
            break;
        case tifCEI:
            if (d.size() == 12) return Mascarar(d, "##.###.#####/##");
            break;
    }
    return rtl::Trim(texto);
}

std::string FormatarInscrFed(int tipoInscr, const std::string& texto, bool) {
    // Mapped case by case because the codes start at 1 and the enum at 0: a cast would turn 1
    // (CPF) into tifCNPJ.
    switch (tipoInscr) {
        case 1: return FormatarInscr(tifCPF, texto);
        case 2: return FormatarInscr(tifCNPJ, texto);
        case 3: return FormatarInscr(tifCEI, texto);
        default: return rtl::Trim(texto);
    }
}

namespace {
std::unique_ptr<TnClientDataSet> Consulta(const std::string& sql, const rtl::TVariantArray& v) {
    // The unique_ptr frees the result on each way out of the caller, an exception included.
    return std::unique_ptr<TnClientDataSet>(Nutildb::ExecutarSQL(sql, v));
}
}  // namespace

std::string ImprimeAssinaturas(TnrwReport* rep, int bandaSocio, int bandaContador, int assinSocio, int codigoEmpresa,
                               bool impContador, const std::string& data, bool, const std::string& codigoCont, bool,
                               bool) {
    std::string msg;
    auto problema = [&msg](const std::string& texto) { msg += (msg.empty() ? "" : "; ") + texto; };
    if (!rep) return msg;
    const rtl::TDateTime dia = rtl::Trim(data).empty() ? rtl::Date() : rtl::StrToDate(rtl::Trim(data));
    TnpqPowerParam* p = rep->GetParams();
    auto cfg = Consulta("select SOCIORESPCNPJ, CONTADORRESPCNPJ from CFGEMPRESAORN where CODIGOEMPRESA = :e",
                        {codigoEmpresa});
    // Both blocks in one band: printed once, side by side, with the signers
    // found (the other's place left blank).
    const bool mesmaBanda = bandaContador == 0 || bandaContador == bandaSocio;
    // Set when a signer was found for the shared band; the print itself waits until both lookups
    // are done.
    bool assinou = false;
    if (mesmaBanda)
        for (const char* v : {"pAssNomeSocio", "pAssCargoSocio", "pAssInscrSocio", "pAssNomeContador",
                              "pAssRegistroContador", "pAssInscrContador"})
            p->SetValues(v, "");
    // With separate bands each block prints at once; with a shared one printing here would give
    // the band twice, the first time without the accountant.
    auto imprimir = [&](int banda) {
        if (mesmaBanda)
            assinou = true;
        else
            rep->RepPrintSection(banda);
    };

    if (assinSocio == 1 || assinSocio == 2) {
        // A company without a configuration row and one with the column null both end as a null
        // Variant, and so give the same message.
        rtl::Variant socio = cfg->IsEmpty() ? rtl::Variant() : cfg->FieldByName("SOCIORESPCNPJ")->Value();
        if (socio.IsNull()) {
            problema("sócio responsável não informado na configuração da empresa");
        } else {
            // A partner without an end date is still in office.
            auto s = Consulta(
                "select NOMESOCIO, DESCRCARGO, TIPOINSCR, INSCRFEDERAL from SOCIO where CODIGOEMPRESA = :e and "
                "CODIGOSOCIO = :s and (DATAINICIOSOCIO is null or DATAINICIOSOCIO <= :d) and "
                "(DATAFIMSOCIO is null or DATAFIMSOCIO >= :d)",
                {codigoEmpresa, socio, rtl::Variant::FromDate(rtl::DateOf(dia))});
            if (s->IsEmpty()) {
                problema("sócio responsável " + socio.AsString() + " não encontrado ou fora do cargo na data");
            } else {
                p->SetValues("pAssNomeSocio", s->FieldByName("NOMESOCIO")->AsString());
                p->SetValues("pAssCargoSocio", s->FieldByName("DESCRCARGO")->AsString());
                p->SetValues("pAssInscrSocio", FormatarInscrFed(s->FieldByName("TIPOINSCR")->AsInteger(),
                                                                s->FieldByName("INSCRFEDERAL")->AsString(), true));
                imprimir(bandaSocio);
            }
        }
    }

    if (impContador) {
        rtl::Variant contador;
        // A code passed in wins over the configured one. Text that is not a number becomes 0,
        // which the test below reports as not informed rather than looking it up.
        if (!rtl::Trim(codigoCont).empty())
            contador = rtl::Variant(rtl::StrToIntDef(rtl::Trim(codigoCont), 0));
        else if (!cfg->IsEmpty())
            contador = cfg->FieldByName("CONTADORRESPCNPJ")->Value();
        if (contador.IsNull() || contador.AsInteger() == 0) {
            problema("contador responsável não informado");
        } else {
            auto c = Consulta("select NOMECONT, NUMEROREG, TIPOINSCR, INSCRFEDERAL from CONTADOR where CODIGOCONT = :c",
                              {contador});
            if (c->IsEmpty()) {
                problema("contador " + contador.AsString() + " não encontrado");
            } else {
                p->SetValues("pAssNomeContador", c->FieldByName("NOMECONT")->AsString());
                p->SetValues("pAssRegistroContador", c->FieldByName("NUMEROREG")->AsString());
                p->SetValues("pAssInscrContador", FormatarInscrFed(c->FieldByName("TIPOINSCR")->AsInteger(),
                                                                   c->FieldByName("INSCRFEDERAL")->AsString(), true));
                imprimir(bandaContador);
            }
        }
    }
    // The single print of the shared band, once both signers had their chance to fill it; with
    // neither found, nothing is printed.
    if (assinou) rep->RepPrintSection(bandaSocio);
    return msg;
}

void ZebrarSection(TnrwReport* rep, int banda, rtl::TColor& cor, bool) {
    // The caller's cor carries the state from one call to the next, so it must outlive the
    // handler. Starting at 0, three calls pass true, false, true to PintarProximaBanda.
    cor = cor == kCorZebra ? kCorBranca : kCorZebra;
    rep->PintarProximaBanda(banda, cor != kCorBranca);
}

}  // namespace Nrwutilapp
