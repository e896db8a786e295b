#pragma once

#include <string>
#include <string_view>

// Workbook texts that end up in generated C++ source: names are checked, texts are made inert.
namespace tablegen {

// [A-Za-z_][A-Za-z0-9_]* and no C++ keyword.
bool isSafeIdentifier(std::string_view name);
// Throws Error "<what> "<name>" is no usable C++ name" unless the name is safe.
void requireIdentifier(std::string_view what, std::string_view name);
// A C++ string literal of the text: quotes, backslashes and control characters escaped.
std::string quotedLiteral(std::string_view text);
// The text for a "//" comment: line breaks become blanks and "*/" loses its slash.
std::string commentText(std::string_view text);

}  // namespace tablegen
