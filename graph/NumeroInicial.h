#pragma once
// The leading number of a text: what a screen reads from a box that asks for
// a number. Blanks, tabs and line feeds count for nothing wherever they stand
// ("1 5" is 15); then an optional sign, digits with "." as the decimal mark
// and an optional exponent ("E" or "e", a sign, digits). Reading stops at the
// first other character (a comma too); a text with no leading digit is 0.
#include <optional>
#include <string_view>

class QString;

namespace graph {

// The value, or nothing when the number lies beyond the range of a double
// (the caller meets that as a failed statement).
std::optional<double> NúmeroInicial(std::string_view texto);
std::optional<double> NúmeroInicial(const QString& texto);

}  // namespace graph
