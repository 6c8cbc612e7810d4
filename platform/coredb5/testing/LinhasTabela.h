#pragma once
// A table's rows as the tests compare them: each row's columns, all of
// them, in their text form joined by "|", from the first row on.
#include <string>
#include <vector>

#include "TnClientDataSet.h"

namespace nrwteste {

inline std::vector<std::string> LinhasTabela(TnClientDataSet& ds) {
    std::vector<std::string> out;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        std::string l;
        for (int i = 0; i < ds.FieldCount(); ++i) l += (i ? "|" : "") + ds.Fields(i)->AsString();
        out.push_back(l);
    }
    return out;
}

}  // namespace nrwteste
