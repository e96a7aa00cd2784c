#pragma once
// Walks the evaluation steps of a parsed expression over its slots once, at
// the parse, and writes down the instructions that every evaluation repeats.
#include <vector>

#include "interpreter/Program.h"
#include "interpreter/Scanner.h"

namespace interpreter {

// The variables named by the expression get their cells in `variables` (unbound
// until the caller binds them).
Program Compile(const std::vector<Token>& tokens, const std::vector<int>& order, VariableList& variables);

}  // namespace interpreter
