#include "interpreter/Program.h"

#include "interpreter/Arithmetic.h"
#include "interpreter/Errors.h"
#include "interpreter/RandomSource.h"

namespace interpreter {

// Each handler ends by jumping straight to the next instruction's handler, so
// that the processor learns the program's sequence of operations instead of
// meeting them all at one shared jump.
bool Run(Program& program, const VariableList& variables, double& result) {
    static const void* const handlers[] = {
        &&LoadVariable, &&Random, &&Negate, &&Add, &&Subtract, &&Multiply, &&Square, &&Power,
        &&Divide, &&IntDivide, &&Remainder, &&GuardDivisor, &&Call, &&Result, &&Fail, &&Raise};
    static_assert(sizeof handlers / sizeof *handlers == static_cast<int>(Op::Raise) + 1);

    double* const r = program.registers.data();
    const Variable* const cells = variables.Cells();
    const Instruction* in = program.code.data();

#define TALVIRA_NEXT goto* handlers[static_cast<int>((++in)->op)]
#define TALVIRA_BINARY(operation)                                   \
    {                                                               \
        double v;                                                   \
        const Status s = operation(r[in->left], r[in->right], v);   \
        if (s != Ok) [[unlikely]] {                                 \
            if (s == DomainFailure) return false;                   \
            RaiseArithmetic(s);                                         \
        }                                                           \
        r[in->target] = v;                                          \
        TALVIRA_NEXT;                                               \
    }

    goto* handlers[static_cast<int>(in->op)];

LoadVariable: {
    const Variable& cell = cells[in->left];
    if (!cell.bound) [[unlikely]]
        RaiseUndefinedVariable(cell.name);
    r[in->target] = cell.value;
    TALVIRA_NEXT;
}
Random:
    r[in->target] = random::Draw();
    TALVIRA_NEXT;
Negate:
    r[in->target] = -r[in->left];
    TALVIRA_NEXT;
Add: TALVIRA_BINARY(interpreter::Add)
Subtract: TALVIRA_BINARY(interpreter::Subtract)
Multiply: TALVIRA_BINARY(interpreter::Multiply)
Square: {
    double v;
    if (Multiply(r[in->left], r[in->left], v) != Ok) [[unlikely]]
        RaiseArithmetic(Overflow);
    r[in->target] = v;
    TALVIRA_NEXT;
}
Power: TALVIRA_BINARY(interpreter::Power)
Divide: TALVIRA_BINARY(interpreter::Divide)
IntDivide: TALVIRA_BINARY(interpreter::IntDivide)
Remainder: TALVIRA_BINARY(interpreter::Remainder)
GuardDivisor:
    if (DivisorTooSmall(r[in->left])) return false;
    TALVIRA_NEXT;
Call: {
    double v;
    const Status s = CallFunction(in->function, r[in->left], r[in->right], v);
    if (s != Ok) [[unlikely]] {
        if (s == DomainFailure) return false;
        RaiseArithmetic(s);
    }
    r[in->target] = v;
    TALVIRA_NEXT;
}
Result:
    result = r[in->left];
    return true;
Fail:
    return false;
Raise:
    Raise(program.errorNumber, program.errorDescription);

#undef TALVIRA_BINARY
#undef TALVIRA_NEXT
}

}  // namespace interpreter
