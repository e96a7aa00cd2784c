#pragma once
// A second evaluator that follows the slot walk word for word: a work array of
// token texts and numbers, and a search for the nearest non-empty slot at
// every step. It is slow and plain on purpose, so that the interpreter's
// precomputed schedule can be checked against it on any text.
#include <map>
#include <string>
#include <vector>

namespace reference {

struct Outcome {
    enum class Kind { Value, Undefined, Error, Unreachable } kind = Kind::Error;
    double value = 0;
    int number = 0;
    std::string description;
};

// One evaluation step: its entry in the order (from 1), its slot (from 1) and
// the text found in that slot.
struct TraceEntry {
    int k;
    int p;
    std::string text;
};

// Parses and evaluates `text` with the variables given (names in lower case).
Outcome Evaluate(const std::string& text, const std::map<std::string, double>& variables,
                 std::vector<TraceEntry>* trace = nullptr);

}  // namespace reference
