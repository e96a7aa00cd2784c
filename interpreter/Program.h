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
    Cube,          // left ^ 3, with the bits of the general power
    Divide, IntDivide, Remainder,  // guarded: a divisor near 0 is a domain failure
    GuardDivisor,  // the domain failure of a division whose dividend is unreadable
    Call,          // target = function(left, right)
    Sin, Cos, Sqr, // the calls of the curve texts, taken without the library's dispatch
    // Every program ends with exactly one of these.
    Result,        // the value of the expression is `left`
    Fail,          // the expression is undefined here
    Raise,         // the error of the program
};

struct Instruction {
    Op op = Op::Raise;
    Function function = Function::Abs;
    // The form of `op` that the evaluation runs: which operands it takes
    // from the value the instruction before it has just computed instead of
    // from their registers (set by Thread).
    std::uint8_t handler = 0;
    std::uint32_t target = 0;
    std::uint32_t left = 0;
    std::uint32_t right = 0;
};

// The operands an operation reads: two, one, or none besides its cell.
constexpr int OperandsOf(Op op) {
    switch (op) {
    case Op::Add: case Op::Subtract: case Op::Multiply: case Op::Power:
    case Op::Divide: case Op::IntDivide: case Op::Remainder: case Op::Call:
        return 2;
    case Op::Negate: case Op::Square: case Op::Cube: case Op::GuardDivisor:
    case Op::Sin: case Op::Cos: case Op::Sqr: case Op::Result:
        return 1;
    case Op::LoadVariable: case Op::Random: case Op::Fail: case Op::Raise:
        return 0;
    }
    return 0;
}

// Every operation has one handler per way of finding its operands, each
// either in its register or just computed: 4, 2 or 1 handlers, in the order
// of the operations.
constexpr int FormsOf(Op op) { return 1 << OperandsOf(op); }
constexpr std::uint8_t FirstHandler(Op op) {
    int n = 0;
    for (int o = 0; o < static_cast<int>(op); ++o) n += FormsOf(static_cast<Op>(o));
    return static_cast<std::uint8_t>(n);
}
inline constexpr std::uint8_t RaiseHandler = FirstHandler(Op::Raise);
inline constexpr int HandlerCount = RaiseHandler + 1;

// What the value of an instruction depends on besides constants: the
// variable cells it reads, directly or through its operands (the bits of
// VariableList::BitOf), and whether a draw of the random source enters it.
struct Dependencies {
    std::uint64_t cells = 0;
    bool draws = false;
};

struct Program {
    std::vector<Instruction> code{Instruction{Op::Raise, Function::Abs, RaiseHandler}};
    std::vector<Dependencies> dependencies{Dependencies{}};  // one per instruction of `code`
    // One register per computed value, and one per distinct constant operand;
    // the constants are written once, when the program is built.
    std::vector<double> registers;
    // The error that a Raise ends with; a new object holds no text, and
    // evaluating nothing is an invalid expression.
    int errorNumber = ErrInvalidExpression;
    std::string errorDescription = "Expressão inválida";

    // A plotting loop rebinds one variable and leaves the others as they
    // were: the instructions that read none of the rebound cells would only
    // compute again the values their registers already hold. `varying` is
    // `code` without them: the instructions that depend on `varyingCells`
    // or on a draw, in their order, and the end.
    std::vector<Instruction> varying{Instruction{Op::Raise, Function::Abs, RaiseHandler}};
    std::uint64_t varyingCells = ~std::uint64_t{0};
    std::uint64_t stillCells = 0;  // ~varyingCells
    bool severalVarying = false;   // more than one cell the program reads is in varyingCells
    // The cells the program reads, and the register where each of the first
    // 63 is loaded: it holds the binding the values computed from it saw, so
    // that a cell bound again to the same number is no change.
    std::uint64_t readCells = 0;
    std::vector<std::uint32_t> loadRegister;
    // True when every register of an instruction that `varying` leaves out
    // holds its value for the present bindings: set by an evaluation of the
    // whole program that reached its end, kept while only `varyingCells`
    // change.
    bool kept = false;
    // Not 0 while an evaluation must look closer before it takes `varying`
    // and after it ends: not kept, or several cells varying.
    std::uint64_t unsettled = 1;
    std::uint64_t lastChanges = 0;  // the cells rebound before the last evaluation that reached its end
};

// Sets the handler of every instruction of a list that runs in this order:
// an operand that the instruction just before computed is taken as it
// stands, without a round trip through its register.
void Thread(std::vector<Instruction>& code);

// What the last evaluation of an interpreter object left.
struct Outcome {
    bool Stale = false;   // Result no longer matches the text, the variables or Graus
    bool Failed = false;  // the last evaluation met a domain failure
    double Result = 0;
};

// Runs the program and gives what Solution gives: the value, or the
// undefined value after a domain failure; either clears `outcome.Stale`.
// Raises the errors that the values meet (5, 6, 11, 1102) and the program's
// own error, leaving Stale set, Failed clear and Result undefined. Takes the
// list's record of the cells changed since the last run.
double Run(Program& program, VariableList& variables, Outcome& outcome);

}  // namespace interpreter
