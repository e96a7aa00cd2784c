#pragma once
// The errors that leave the interpreter, with their Portuguese descriptions.
// Each raises an InterpreterError (interpreter/clsEquation.h).
#include <string>
#include <string_view>

#include "interpreter/Arithmetic.h"

namespace interpreter {

// The description of an error that carries no detail: 1100, 1103, 5, 6, 11.
std::string DescriptionOf(int number);

// The full description of an error, its detail being the name or the
// function token the error names (1101, 1102, 1104).
std::string DescriptionOf(int number, std::string_view detail);

[[noreturn]] void Raise(int number, std::string description);
[[noreturn]] void RaiseArithmetic(Status status);
[[noreturn]] void RaiseParentheses();
[[noreturn]] void RaiseUndefinedVariable(std::string_view name);

}  // namespace interpreter
