/*
 * Turns an expression text into a flat token list and an evaluation order. Parse first bounds the
 * character count, then feeds each byte to Scanner, a three-mode state machine that gathers names
 * and numbers in `pending` and gives every token a priority: the bracket depth in `base` (7 per
 * open "(") plus an offset per operator. `order` then lists the tokens whose priority is at least
 * 1, sorted by falling priority, so deeper brackets and tighter operators are evaluated first.
 */
#include "interpreter/Scanner.h"

#include <algorithm>

#include "interpreter/Errors.h"

namespace interpreter {
namespace {

// Character positions, token positions, the base and the priorities are
// 16-bit counters.
constexpr int CounterLimit = 32767;

// Raises the overflow error outside the int16 range and otherwise returns the value unchanged.
int Counter(int value) {
    if (value > CounterLimit || value < -CounterLimit - 1) RaiseArithmetic(Overflow);
    return value;
}

// Characters, not bytes: every byte that does not continue a UTF-8 sequence.
int CharacterCount(std::string_view text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80 && ++n > CounterLimit) RaiseArithmetic(Overflow);
    return n;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
// "." counts as a digit, so a decimal point stays inside its number.
bool IsDigit(char c) { return (c >= '0' && c <= '9') || c == '.'; }

struct Scanner {
    enum class Mode { Idle, InName, InNumber };

    std::vector<Token> tokens;
    Mode mode = Mode::Idle;
    std::string pending;
    bool operand = false;  // the last token read was a name, a number or ")"
    int base = 0;          // 7 for every "(" still open

    void Push(TokenKind kind, std::string text, int priority) {
        // The count the list would have after the push must itself fit a counter.
        Counter(static_cast<int>(tokens.size()) + 1);
        tokens.push_back({kind, static_cast<std::int16_t>(Counter(priority)), std::move(text)});
    }

    void Flush() {
        // Names take base + 6: "x" at top level has priority 6, and 13 inside one bracket.
        if (mode == Mode::InName) Push(TokenKind::Name, std::move(pending), base + 6);
        if (mode == Mode::InNumber) Push(TokenKind::Number, std::move(pending), 0);
        pending.clear();
        mode = Mode::Idle;
    }

    // A number directly followed by a name or "(" is multiplied with it.
    void PushNumberAndProduct() {
        Push(TokenKind::Number, std::move(pending), 0);
        Push(TokenKind::Times, "*", base + 3);
        pending.clear();
    }

    void Letter(char c) {
        if (mode == Mode::InNumber) PushNumberAndProduct();
        if (mode != Mode::InName) pending.clear();
        pending += c;
        mode = Mode::InName;
        operand = true;
    }

    void Digit(char c) {
        // A digit continues a name in progress, so "x2" is one name; only from Idle does a number
        // begin, and "2x" becomes 2, "*", x.
        if (mode == Mode::Idle) mode = Mode::InNumber;
        pending += c == '.' ? ',' : c;
        operand = true;
    }

    void OpenBracket() {
        if (mode == Mode::InName) {
            // The function token keeps its "(", so "sin(" at top level has priority 7.
            Push(TokenKind::Function, pending + "(", base + 7);
        } else {
            if (mode == Mode::InNumber) PushNumberAndProduct();
            Push(TokenKind::Open, "(", base + 7);
        }
        pending.clear();
        mode = Mode::Idle;
        // The bracket token takes the outer base plus 7; only then does the base rise for its
        // contents.
        base = Counter(base + 7);
        operand = false;
    }

    void CloseBracket() {
        Flush();
        // ")" takes the inner base before the base falls back.
        Push(TokenKind::Close, ")", base);
        base = Counter(base - 7);
        operand = true;
    }

    void Comma() {
        Flush();
        // Priority 0 keeps the comma out of the evaluation order.
        Push(TokenKind::Comma, "", 0);
        operand = false;
    }

    void Operator(TokenKind kind, char c, int offset) {
        Flush();
        Push(kind, std::string(1, c), base + offset);
        operand = false;
    }

    void Minus() {
        Flush();
        // After an operand "-" is binary at base + 1; otherwise it is "~" at base + 4, above "*"
        // (3) and below "^" (5), so "-2^2" computes the power first.
        if (operand)
            Push(TokenKind::Minus, "-", base + 1);
        else
            Push(TokenKind::Negate, "~", base + 4);
        operand = false;
    }

    void Read(char c) {
        if (IsLetter(c)) return Letter(c);
        if (IsDigit(c)) return Digit(c);
        switch (c) {
        case '(': return OpenBracket();
        case ')': return CloseBracket();
        case ',': return Comma();
        case '+': return Operator(TokenKind::Plus, c, 1);
        case '-': return Minus();
        case '%': return Operator(TokenKind::Remainder, c, 2);
        case '*': return Operator(TokenKind::Times, c, 3);
        case '/': return Operator(TokenKind::Divide, c, 3);
        case '\\': return Operator(TokenKind::IntDivide, c, 3);
        case '^': return Operator(TokenKind::Power, c, 5);
        default: return;  // skipped without ending the token it stands in
        }
    }
};

}  // namespace

std::string LowerCase(std::string_view text) {
    std::string lower;
    LowerCase(text, lower);
    return lower;
}

void LowerCase(std::string_view text, std::string& lower) {
    lower.assign(text);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(lower[i]);
        if (c >= 'A' && c <= 'Z') {
            // Adding 32 maps 'A'..'Z' onto 'a'..'z'.
            lower[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < lower.size()) {
            // U+00C0..U+00DE but the multiplication sign
            const unsigned char d = static_cast<unsigned char>(lower[i + 1]);
            // For example "É" (C3 89) becomes "é" (C3 A9); the ++i keeps the changed byte from
            // being examined again.
            if (d >= 0x80 && d <= 0x9E && d != 0x97) {
                lower[i + 1] = static_cast<char>(d + 0x20);
                ++i;
            }
        }
    }
}

ParsedText Parse(std::string_view text) {
    // Called only for its overflow check; the count itself is not used.
    CharacterCount(text);
    Scanner scanner;
    for (char c : text) scanner.Read(c);
    scanner.Flush();
    if (scanner.base != 0) RaiseParentheses();

    ParsedText parsed;
    parsed.tokens = std::move(scanner.tokens);
    for (int i = 0; i < static_cast<int>(parsed.tokens.size()); ++i)
        if (parsed.tokens[i].priority >= 1) parsed.order.push_back(i);
    // The stable sort keeps equal priorities in text order, so in "a-b+c" the "-" and "+" (both 1)
    // run left to right.
    std::stable_sort(parsed.order.begin(), parsed.order.end(),
                     [&](int a, int b) { return parsed.tokens[a].priority > parsed.tokens[b].priority; });
    return parsed;
}

}  // namespace interpreter
