#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rtl {

// Days since 30/12/1899; the fraction is the time of day. 0 means no date.
using TDateTime = double;

// A colour as $BBGGRR.
using TColor = std::int32_t;

using TIntegerDynArray = std::vector<std::int32_t>;
using TnStringArray = std::vector<std::string>;

}  // namespace rtl
