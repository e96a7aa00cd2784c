#pragma once
// The evaluation schedule of a parsed expression. Which slots each step reads
// and empties depends only on the tokens, never on the values, so the parse
// walks the steps once and writes down what each one computes; an evaluation
// then only runs this straight list of instructions.
#include <cstdint>
#include <string>
#include <vector>

#include "interpreter/ErrorNumbers.h"
#include "interpreter/FunctionLibrary.h"
#include "interpreter/Variables.h"

namespace interpreter {

enum class Op : std::uint8_t {
    LoadVariable,  // target = the variable of cell `left`; unbound raises 1102
    Random,        // target = the next value of the pseudo-random source
    Negate,        // target = -left
    Add, Subtract, Multiply, Square, Power,
    Divide, IntDivide, Remainder,  // guarded: a divisor near 0 is a domain failure
    GuardDivisor,  // the domain failure of a division whose dividend is unreadable
    Call,          // target = function(left, right)
    // Every program ends with exactly one of these.
    Result,        // the value of the expression is `left`
    Fail,          // the expression is undefined here
    Raise,         // the error of the program
};

struct Instruction {
    Op op = Op::Raise;
    Function function = Function::Abs;
    std::uint32_t target = 0;
    std::uint32_t left = 0;
    std::uint32_t right = 0;
};

struct Program {
    std::vector<Instruction> code{Instruction{}};
    // One register per computed value, and one per constant operand; the
    // constants are written once, when the program is built.
    std::vector<double> registers;
    // The error that a Raise ends with; a new object holds no text, and
    // evaluating nothing is an invalid expression.
    int errorNumber = ErrInvalidExpression;
    std::string errorDescription = "Expressão inválida";
};

// Runs the program: true and the value, or false after a domain failure.
// Raises the errors that the values meet (5, 6, 11, 1102) and the program's
// own error.
bool Run(Program& program, const VariableList& variables, double& result);

}  // namespace interpreter
