/*
 * Splits a totals table in two passes over the same rows. The first adds up the operation rows of
 * each key in a map; the second subtracts those sums from the key's main row and deletes the rows
 * they make redundant. Both passes build the key with the same function, so a main row finds the
 * sums of its own operations.
 */
#include "TnOperacoesTotal.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "SysUtils.h"
#include "TnClientDataSet.h"

namespace TnOperacoesTotal {

namespace {

// Amounts to subtract, and so kept out of the key: an amount column missing here would part a main
// row from its operation rows.
const char* const kValores[] = {"VALORCONTABIL", "BASEIMPOSTO",     "VALORIMPOSTO", "ISENTASIMPOSTO",
                                "OUTRASIMPOSTO", "VALORSTDEDUZIDO", "VALORFCPST",   "VALOREXVALORADICIONAL"};

}  // namespace

void Separar(TnClientDataSet* t) {
    const std::string indice = t->IndexFieldNames();
    const bool filtrado = t->Filtered();
    // With no index set, writing the operation code below cannot move a row during the walk.
    t->SetFiltered(false);
    t->SetIndexFieldNames("");
    const int op = t->FieldByName("CODIGOOPERACAOFIS")->Index();
    const int registro = t->FieldByName("TIPOREGISTRO")->Index();
    std::vector<int> valores;
    for (const char* v : kValores) valores.push_back(t->FieldByName(v)->Index());
    // The key of a row without its operation code and kind of row.
    auto chave = [&] {
        std::string k;
        // The separator keeps the values 1 and 23 apart from 12 and 3.
        for (int i = 0; i < t->FieldCount(); ++i)
            if (i != op && i != registro && std::find(valores.begin(), valores.end(), i) == valores.end())
                k += t->Fields(i)->AsString() + '\x1f';
        return k;
    };
    std::map<std::string, std::vector<double>> somas;
    for (t->First(); !t->Eof(); t->Next()) {
        if (t->Fields(op)->IsNull() || t->Fields(registro)->AsInteger() != 0) continue;
        auto& s = somas[chave()];
        s.resize(valores.size());
        for (std::size_t i = 0; i < valores.size(); ++i) s[i] += t->Fields(valores[i])->AsFloat();
    }
    t->First();
    while (!t->Eof()) {
        if (!t->Fields(op)->IsNull()) {
            t->Next();
            continue;
        }
        const auto s = somas.find(chave());
        if (t->Fields(registro)->AsInteger() != 0) {
            if (s != somas.end()) t->Delete();
            else t->Next();
            continue;
        }
        std::vector<double> resto;
        bool vazio = true;
        for (std::size_t i = 0; i < valores.size(); ++i) {
            // A main row of 100.00 with operations of 60.00 and 30.00 keeps 10.00. Rounding clears
            // float residue that would keep an emptied row alive.
            resto.push_back(rtl::RoundTo(t->Fields(valores[i])->AsFloat() - (s == somas.end() ? 0 : s->second[i]), 2));
            if (resto.back() != 0) vazio = false;
        }
        if (vazio && s != somas.end()) {
            // Delete brings the following row under the cursor, so a Next here would skip one.
            t->Delete();
            continue;
        }
        t->Edit();
        t->Fields(op)->SetAsInteger(0);
        for (std::size_t i = 0; i < valores.size(); ++i) t->Fields(valores[i])->SetAsFloat(resto[i]);
        t->Post();
        t->Next();
    }
    t->SetIndexFieldNames(indice);
    t->SetFiltered(filtrado);
}

}  // namespace TnOperacoesTotal
