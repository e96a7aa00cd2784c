#include "interpreter/Program.h"

#include <bit>
#include <cstring>

#include "interpreter/Arithmetic.h"
#include "interpreter/Errors.h"
#include "interpreter/RandomSource.h"

namespace interpreter {

namespace {

// 1 + 2^-60 is exact in 64 bits and rounds to 1 in 53; the operands are read
// through volatile, so that the compiler cannot settle the sum itself.
bool LongDoubleHas64Bits() {
#if LDBL_MANT_DIG >= 64
    volatile long double one = 1, tiny = 0x1p-60L;
    return one + tiny != one;
#else
    return false;
#endif
}

}  // namespace

const bool ExtendedProducts = LongDoubleHas64Bits();

namespace {

bool IsEnd(Op op) { return op == Op::Result || op == Op::Fail || op == Op::Raise; }

// Writes down the instructions that depend on `cells` or on a draw; the
// others keep the values the last evaluation left in their registers.
void KeepVarying(Program& program, std::uint64_t cells) {
    program.varying.clear();
    for (std::size_t i = 0; i < program.code.size(); ++i) {
        const Dependencies& d = program.dependencies[i];
        if ((d.cells & cells) != 0 || d.draws || IsEnd(program.code[i].op)) program.varying.push_back(program.code[i]);
    }
    Thread(program.varying);
    program.varyingCells = cells;
    program.stillCells = ~cells;
    program.severalVarying = std::popcount(cells & program.readCells) > 1;
}

// The changed cells less those bound again to the number their load last
// read. The last bit, shared by every cell from the 64th on, always counts
// as a change.
std::uint64_t Moved(const Program& program, const Binding* cells, std::uint64_t changes) {
    constexpr std::uint64_t shared = std::uint64_t{1} << 63;
    std::uint64_t moved = changes & shared;
    for (std::uint64_t rest = changes & ~shared; rest != 0; rest &= rest - 1) {
        const int c = std::countr_zero(rest);
        const Binding& cell = cells[c];
        if (!cell.bound || std::bit_cast<std::uint64_t>(cell.value) !=
                               std::bit_cast<std::uint64_t>(program.registers[program.loadRegister[c]]))
            moved |= std::uint64_t{1} << c;
    }
    return moved;
}

// Where an evaluation that cannot take `varying` at a glance begins: the
// cells bound again to their numbers are no change, and the rest decide.
[[gnu::noinline]] const Instruction* Enter(Program& program, const Binding* cells, std::uint64_t& changes) {
    if (program.kept) {
        if ((changes & program.stillCells) != 0 || program.severalVarying) changes = Moved(program, cells, changes);
        if ((changes & program.stillCells) == 0) return program.varying.data();
        program.kept = false;
        program.unsettled = 1;
    }
    return program.code.data();
}

// After an evaluation that reached its end: every register holds its value
// for the present bindings, and the cells rebound twice running are taken as
// those a loop rebinds.
[[gnu::noinline]] void Settle(Program& program, std::uint64_t changes) {
    program.kept = true;
    if (changes != program.varyingCells) {
        if (changes == program.lastChanges) KeepVarying(program, changes);
        program.lastChanges = changes;
    }
    program.unsettled = program.severalVarying;
}

// What an error leaves, as an evaluation that had not begun.
void Raising(Outcome& outcome) {
    outcome.Failed = false;
    outcome.Result = UndefinedValue;
}

}  // namespace

void Thread(std::vector<Instruction>& code) {
    bool computed = false;  // whether `last` holds the value just computed
    std::uint32_t last = 0;
    for (Instruction& in : code) {
        const int operands = OperandsOf(in.op);
        int form = 0;
        if (computed && operands >= 1 && in.left == last) form |= 1;
        if (computed && operands == 2 && in.right == last) form |= 2;
        in.handler = static_cast<std::uint8_t>(FirstHandler(in.op) + form);
        if (in.op == Op::GuardDivisor) continue;  // computes nothing
        computed = !IsEnd(in.op);
        last = in.target;
    }
}

// Each handler ends by jumping straight to the next instruction's handler, so
// that the processor learns the program's sequence of operations instead of
// meeting them all at one shared jump. The value just computed stays in
// `just` as well as in its register, so that the next instruction, which
// most often takes it, need not wait for it to come back from memory.
double Run(Program& program, VariableList& variables, Outcome& outcome) {
    // In the order of the operations; the forms of one operation take
    // a (bit 0) and b (bit 1) from `just` where their bit is set.
#define TALVIRA_FORMS2(name) &&name##RR, &&name##JR, &&name##RJ, &&name##JJ
#define TALVIRA_FORMS1(name) &&name##R, &&name##J
    static const void* const handlers[] = {
        &&LoadVariable, &&Random, TALVIRA_FORMS1(Negate), TALVIRA_FORMS2(Add), TALVIRA_FORMS2(Subtract),
        TALVIRA_FORMS2(Multiply), TALVIRA_FORMS1(Square), TALVIRA_FORMS2(Power), TALVIRA_FORMS1(Cube),
        TALVIRA_FORMS2(Divide), TALVIRA_FORMS2(IntDivide), TALVIRA_FORMS2(Remainder),
        TALVIRA_FORMS1(GuardDivisor), TALVIRA_FORMS2(Call), TALVIRA_FORMS1(Sin), TALVIRA_FORMS1(Cos),
        TALVIRA_FORMS1(Sqr), TALVIRA_FORMS1(Result), &&Fail, &&Raise};
#undef TALVIRA_FORMS1
#undef TALVIRA_FORMS2
    static_assert(sizeof handlers / sizeof *handlers == HandlerCount);

    double* const r = program.registers.data();
    const Binding* const cells = variables.Cells();
    const Instruction* in;
    double just = 0;

    // Only what the rebound cells reach is computed again, while the values
    // of the rest are known; otherwise the whole program runs, and until it
    // reaches its end no register but the constants can be trusted. The
    // common case, one cell rebound in a loop, is settled by one test.
    std::uint64_t changes = variables.TakeChanges() & program.readCells;
    if (((changes & program.stillCells) | program.unsettled) == 0) [[likely]] {
        in = program.varying.data();
        goto* handlers[in->handler];
    }
    in = Enter(program, cells, changes);
    goto* handlers[in->handler];

#define TALVIRA_NEXT goto* handlers[(++in)->handler]
#define TALVIRA_CHECKED(call)                       \
    {                                               \
        double v;                                   \
        const Status s = call;                      \
        if (s != Ok) [[unlikely]] {                 \
            if (s == DomainFailure) goto Fail;      \
            Raising(outcome);                       \
            RaiseArithmetic(s);                     \
        }                                           \
        r[in->target] = just = v;                   \
        TALVIRA_NEXT;                               \
    }
#define TALVIRA_BINARY(name, operation)                                           \
    name##RR: TALVIRA_CHECKED(operation(r[in->left], r[in->right], v))         \
    name##JR: TALVIRA_CHECKED(operation(just, r[in->right], v))                \
    name##RJ: TALVIRA_CHECKED(operation(r[in->left], just, v))                 \
    name##JJ: TALVIRA_CHECKED(operation(just, just, v))
#define TALVIRA_UNARY(name, operation)                    \
    name##R: TALVIRA_CHECKED(operation(r[in->left], v)) \
    name##J: TALVIRA_CHECKED(operation(just, v))

LoadVariable: {
    const Binding& cell = cells[in->left];
    if (!cell.bound) [[unlikely]] {
        Raising(outcome);
        RaiseUndefinedVariable(variables.NameOf(in->left));
    }
    r[in->target] = just = cell.value;
    TALVIRA_NEXT;
}
Random:
    r[in->target] = just = random::Draw();
    TALVIRA_NEXT;
NegateR:
    r[in->target] = just = -r[in->left];
    TALVIRA_NEXT;
NegateJ:
    r[in->target] = just = -just;
    TALVIRA_NEXT;
TALVIRA_BINARY(Add, interpreter::Add)
TALVIRA_BINARY(Subtract, interpreter::Subtract)
TALVIRA_BINARY(Multiply, interpreter::Multiply)
TALVIRA_UNARY(Square, Square)
TALVIRA_BINARY(Power, interpreter::Power)
TALVIRA_UNARY(Cube, interpreter::Cube)
TALVIRA_BINARY(Divide, interpreter::Divide)
TALVIRA_BINARY(IntDivide, interpreter::IntDivide)
TALVIRA_BINARY(Remainder, interpreter::Remainder)
GuardDivisorR:
    if (DivisorTooSmall(r[in->left])) goto Fail;
    TALVIRA_NEXT;
GuardDivisorJ:
    if (DivisorTooSmall(just)) goto Fail;
    TALVIRA_NEXT;
TALVIRA_BINARY(Call, [in](double a, double b, double& out) { return CallFunction(in->function, a, b, out); })
TALVIRA_UNARY(Sin, Sine)
TALVIRA_UNARY(Cos, Cosine)
TALVIRA_UNARY(Sqr, SquareRoot)
ResultR:
    just = r[in->left];
    goto Done;
ResultJ:
Done:
    if (((changes ^ program.varyingCells) | program.unsettled) != 0) [[unlikely]]
        Settle(program, changes);
    outcome = {false, false, just};
    return just;
Fail:
    outcome = {false, true, UndefinedValue};
    return UndefinedValue;
Raise:
    Raising(outcome);
    Raise(program.errorNumber, program.errorDescription);

#undef TALVIRA_UNARY
#undef TALVIRA_BINARY
#undef TALVIRA_CHECKED
#undef TALVIRA_NEXT
}

}  // namespace interpreter
