#pragma once
// The scanner and parser of the expression language. There is no syntax
// tree: the structure of an expression lives only in the priorities of its
// flat token list and in the order of the evaluation steps they give.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace interpreter {

enum class TokenKind : std::uint8_t {
    Number,     // digits, with "," for each "." typed
    Name,       // a variable or a constant
    Function,   // a name directly followed by "(", stored with it
    Plus, Minus, Times, Divide, IntDivide, Remainder, Power,
    Negate,     // "~", the unary minus
    Open, Close,
    Comma,      // the empty entry that stands for every ","
};

struct Token {
    TokenKind kind;
    std::int16_t priority;
    std::string text;
};

struct ParsedText {
    std::vector<Token> tokens;
    // Token indices (from 0) in the order of the evaluation steps.
    std::vector<int> order;
};

// The program's case folding: ASCII letters and the accented capitals of
// Latin-1 written in UTF-8. It keeps the length of the text.
std::string LowerCase(std::string_view text);
// The same, written into `lower`, whose buffer is reused.
void LowerCase(std::string_view text, std::string& lower);

// Reads a lower-cased expression text. Raises the overflow error when a
// counter passes the 16-bit range, and ErrParentheses when "(" and ")" do
// not pair up in number.
ParsedText Parse(std::string_view text);

}  // namespace interpreter
