#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Version texts ("1.2.10") compared part by part as whole numbers, so "1.2.10" comes after "1.2.9" and before
// "1.3.0"; a missing part counts 0 ("1.2" equals "1.2.0").
namespace sdk::rules {

// The parts between "."; none when a part is empty or not made of digits only (surrounding blanks of the
// whole text allowed), or too large.
std::optional<std::vector<std::int64_t>> versionParts(std::string_view version);
// -1, 0 or 1 as a is before, equal to or after b; none when either is no version.
std::optional<int> compareVersions(std::string_view a, std::string_view b);

}  // namespace sdk::rules
