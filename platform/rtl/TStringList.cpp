/*
 * Implements an ordered list of strings over one vector, with conversions to and from line-broken
 * and delimited text. Access by index checks its range first and raises EListError through one
 * shared helper. Lookups by text or by name scan from the front, so the first match wins, and
 * SetValue uses the same name search as Values. Both text setters discard the old items before
 * splitting.
 */
#include "TStringList.h"

#include <algorithm>
#include <numeric>

#include "Exception.h"
#include "SysUtils.h"

namespace rtl {

namespace {
[[noreturn]] void IndexError(int i) {
    throw EListError("Índice de lista fora dos limites (" + IntToStr(i) + ")");
}
}  // namespace

const std::string& TStringList::Strings(int i) const {
    if (i < 0 || i >= Count()) IndexError(i);
    return FItems[static_cast<std::size_t>(i)];
}

void TStringList::SetStrings(int i, const std::string& s) {
    if (i < 0 || i >= Count()) IndexError(i);
    FItems[static_cast<std::size_t>(i)] = s;
}

int TStringList::Add(const std::string& s) {
    FItems.push_back(s);
    return Count() - 1;
}

void TStringList::Insert(int i, const std::string& s) {
    // Unlike the other index checks this one accepts i equal to Count(), which inserts at the end.
    if (i < 0 || i > Count()) IndexError(i);
    FItems.insert(FItems.begin() + i, s);
}

void TStringList::Delete(int i) {
    if (i < 0 || i >= Count()) IndexError(i);
    FItems.erase(FItems.begin() + i);
}

int TStringList::IndexOf(const std::string& s) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(FItems[static_cast<std::size_t>(i)], s)) return i;
    return -1;
}

namespace {
// The line of that name, -1 when none.
int IndexOfName(const std::vector<std::string>& items, const std::string& name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::size_t igual = items[i].find('=');
        // Compares the whole part before the first '=', so later ones belong to the value; a line
        // without '=' has no name and is skipped.
        if (igual != std::string::npos && SameText(items[i].substr(0, igual), name)) return static_cast<int>(i);
    }
    return -1;
}
}  // namespace

std::string TStringList::Values(const std::string& name) const {
    const int i = IndexOfName(FItems, name);
    // The matched name is as long as the one asked for, differing at most in case, so its size
    // plus one skips the '='. For "gFiltro=AB=C" that is 8, leaving "AB=C".
    return i < 0 ? std::string() : FItems[static_cast<std::size_t>(i)].substr(name.size() + 1);
}

void TStringList::SetValue(const std::string& name, const std::string& value) {
    const int i = IndexOfName(FItems, name);
    if (value.empty()) {
        if (i >= 0) Delete(i);
    } else if (i >= 0) {
        // The line keeps its position but takes the caller's spelling of the name.
        FItems[static_cast<std::size_t>(i)] = name + "=" + value;
    } else {
        Add(name + "=" + value);
    }
}

void TStringList::AddStrings(const TStringList& other) {
    // A copy first: other may be this list.
    std::vector<std::string> items = other.FItems;
    FItems.insert(FItems.end(), items.begin(), items.end());
}

void TStringList::Sort() {
    std::vector<std::string> keys;
    keys.reserve(FItems.size());
    // Upper-cased keys are built once per item, not at every comparison.
    for (const std::string& s : FItems) keys.push_back(AnsiUpperCase(s));
    std::vector<std::size_t> order(FItems.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts positions, not strings, so keys and items stay aligned: "b", "A" have keys "B", "A"
    // and give the order 1, 0.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<std::string> sorted;
    sorted.reserve(FItems.size());
    // Each position occurs once in order, so no item is read after it has been moved from.
    for (std::size_t i : order) sorted.push_back(std::move(FItems[i]));
    FItems = std::move(sorted);
}

std::string TStringList::Text() const {
    std::string out;
    for (const std::string& s : FItems) {
        out += s;
        out += "\r\n";
    }
    return out;
}

void TStringList::SetText(const std::string& text) {
    FItems.clear();
    std::size_t start = 0;
    const std::size_t n = text.size();
    while (start < n) {
        std::size_t i = start;
        while (i < n && text[i] != '\r' && text[i] != '\n') ++i;
        FItems.push_back(text.substr(start, i - start));
        // Steps over the CR of a CR LF pair so that it counts as one break. In "a\r\nb", i goes
        // from 1 to 2 and the next line starts at 3.
        if (i < n && text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
}

std::string TStringList::DelimitedText(char delimiter) const {
    std::string out;
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        if (i) out += delimiter;
        out += FItems[i];
    }
    return out;
}

void TStringList::SetDelimitedText(const std::string& text, char delimiter) {
    FItems.clear();
    // Without this return, the loop below would turn empty text into one empty item.
    if (text.empty()) return;
    std::size_t start = 0;
    for (;;) {
        std::size_t p = text.find(delimiter, start);
        if (p == std::string::npos) {
            // The rest after the last delimiter is an item even when empty: ";a;" ends with start
            // equal to the size and gives "", "a", "".
            FItems.push_back(text.substr(start));
            return;
        }
        FItems.push_back(text.substr(start, p - start));
        start = p + 1;
    }
}

}  // namespace rtl
