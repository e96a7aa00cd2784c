#pragma once
// The value of a number token: digits with "," as the decimal mark (the
// scanner's form of "."), read the same whatever the machine's regional
// settings.
#include <string_view>

namespace interpreter {

// 0 and the Double nearest to the number; ErrInvalidExpression for a text
// with no digit or more than one mark; the overflow error (6) beyond the
// range of a Double. A number too small for a Double reads as 0.
int ReadNumberText(std::string_view text, double& value);

}  // namespace interpreter
