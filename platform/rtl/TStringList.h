#pragma once
// TStringList: an ordered list of texts, with the run-time's Text property
// (lines joined by CR LF; CR LF, LF or CR split).
#include <string>
#include <vector>

#include "TObject.h"

namespace rtl {

class TStringList : public TObject {
public:
    TStringList() = default;
    int Count() const { return static_cast<int>(FItems.size()); }
    // Index out of range raises EListError.
    const std::string& Strings(int i) const;
    void SetStrings(int i, const std::string& s);
    const std::string& operator[](int i) const { return Strings(i); }
    int Add(const std::string& s);
    void Insert(int i, const std::string& s);
    void Delete(int i);
    void Clear() { FItems.clear(); }
    int IndexOf(const std::string& s) const;  // case ignored (ASCII), -1 when absent
    void AddStrings(const TStringList& other);
    void Sort();                              // case-insensitive, stable

    std::string Text() const;                 // each line followed by CR LF
    void SetText(const std::string& text);
    // Lines "name=value": the value of the first line of that name (case
    // ignored; "" when none); SetValue replaces it or adds the line, and an
    // empty value takes the line out.
    std::string Values(const std::string& name) const;
    void SetValue(const std::string& name, const std::string& value);
    // Items separated by the delimiter; no quoting.
    std::string DelimitedText(char delimiter) const;
    void SetDelimitedText(const std::string& text, char delimiter);

    const std::vector<std::string>& Items() const { return FItems; }

private:
    std::vector<std::string> FItems;
};

}  // namespace rtl
