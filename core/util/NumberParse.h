#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Plain decimal number texts: white space around, an optional sign, digits; the floating forms also
// take a fraction after a point and an exponent. Anything else, or a value out of range, is no number.
std::optional<std::int64_t> parseInteger(std::string_view text, std::int64_t min, std::int64_t max);
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
