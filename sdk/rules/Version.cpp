/*
 * Turns version texts into lists of whole numbers and orders two of them by the first part that
 * differs. Both texts must parse in full before anything is compared, so a malformed one gives no
 * order rather than a wrong one.
 */
#include "sdk/rules/Version.h"

#include <algorithm>

namespace sdk::rules {

std::optional<std::vector<std::int64_t>> versionParts(std::string_view version) {
  while (!version.empty() && (version.front() == ' ' || version.front() == '\t')) version.remove_prefix(1);
  while (!version.empty() && (version.back() == ' ' || version.back() == '\t')) version.remove_suffix(1);
  if (version.empty()) return std::nullopt;
  std::vector<std::int64_t> parts;
  std::int64_t value = 0;
  std::size_t digits = 0;
  // Runs one step past the last character, so the end of the text closes the last part just as a
  // dot does; "1." therefore fails on its empty last part.
  for (std::size_t i = 0; i <= version.size(); ++i) {
    if (i == version.size() || version[i] == '.') {
      if (digits == 0) return std::nullopt;
      parts.push_back(value);
      value = 0;
      digits = 0;
      continue;
    }
    const char c = version[i];
    // At most 15 digits a part, leading zeros included, which keeps value far below the int64
    // limit.
    if (c < '0' || c > '9' || ++digits > 15) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return parts;
}

std::optional<int> compareVersions(std::string_view a, std::string_view b) {
  const auto left = versionParts(a);
  const auto right = versionParts(b);
  if (!left || !right) return std::nullopt;
  const std::size_t count = std::max(left->size(), right->size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::int64_t x = i < left->size() ? (*left)[i] : 0;
    const std::int64_t y = i < right->size() ? (*right)[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

}  // namespace sdk::rules
