/*
 * Reduces the user's text to one of two fixed spellings of the side, and typed bill numbers to a
 * padded, quoted list.
 */
#include "TnLadoDuplicata.h"

#include "Exception.h"
#include "Nutil.h"
#include "SysUtils.h"

TnLadoDuplicata::TnLadoDuplicata(const std::string& texto) {
    const std::string t = rtl::UpperCase(rtl::Trim(texto));
    if (t == "ENT") FTexto = "Ent";
    else if (t == "SAI") FTexto = "Sai";
    else
        throw rtl::Exception("Tipo de duplicata inválido: " + Nutil::CitarValor(texto) +
                             ". Informe Ent (duplicatas a pagar) ou Sai (duplicatas a receber).");
    FSufixo = rtl::UpperCase(FTexto);
}

std::string NormalizarNumerosDuplicata(const std::string& texto) {
    const std::string t = rtl::Trim(texto);
    if (t.empty()) return "";
    std::string out;
    for (const std::string& peca : Nutil::StrToStrArray(t, ";")) {
        std::string numero;
        for (char c : peca)
            if (c != '\'') numero += c;
        // Apostrophes go before the trim, so a piece already quoted and padded sheds its old
        // blanks and is padded afresh; a number over 25 characters stays whole.
        numero = rtl::Trim(numero);
        if (numero.size() < 25) numero = std::string(25 - numero.size(), ' ') + numero;
        out += (out.empty() ? "" : ";") + rtl::QuotedStr(numero);
    }
    return out;
}
