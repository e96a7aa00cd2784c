#include "interpreter/Compiler.h"

#include <bit>
#include <unordered_map>

#include "interpreter/Errors.h"
#include "interpreter/NumberText.h"

namespace interpreter {
namespace {

// The language's constants: the Doubles nearest to these decimals, not the
// nearest to pi and e.
constexpr double Pi = 3.14159265358979;
constexpr double E = 2.718281828;

// What a step finds as an operand: a number known at the parse, or the
// register where an earlier instruction leaves its value, with what that
// value depends on.
struct Operand {
    bool constant = false;
    double value = 0;
    std::uint32_t reg = 0;
    Dependencies dependencies;
};

Dependencies Both(const Operand& a, const Operand& b) {
    return {a.dependencies.cells | b.dependencies.cells, a.dependencies.draws || b.dependencies.draws};
}

// A slot of the work array: empty, a token text still unevaluated (possibly
// moved out of a group), or a value.
struct Slot {
    enum class Kind : std::uint8_t { Empty, Text, Value } kind = Kind::Empty;
    int token = 0;
    Operand value;
};

using Arithmetic = Status (*)(double, double, double&);

class Builder {
public:
    Builder(const std::vector<Token>& tokens, const std::vector<int>& order, VariableList& variables)
        : tokens_(tokens), order_(order), variables_(variables) {
        const int n = static_cast<int>(tokens.size());
        Slots.resize(n);
        // Nodes 0 and n + 1 bound the list of non-empty slots; slot i is node i + 1.
        next_.assign(n + 2, n + 1);
        previous_.assign(n + 2, 0);
        linked_.assign(n, false);
        int last = 0;
        for (int i = 0; i < n; ++i) {
            if (tokens[i].kind == TokenKind::Comma) continue;
            Slots[i] = {Slot::Kind::Text, i, {}};
            linked_[i] = true;
            next_[last] = i + 1;
            previous_[i + 1] = last;
            last = i + 1;
        }
        next_[last] = n + 1;
        previous_[n + 1] = last;
        program_.code.clear();
        program_.dependencies.clear();
    }

    Program Build() {
        for (std::size_t k = 0; k < order_.size() && !ended_; ++k) Step(k);
        if (!ended_) Finish();
        Thread(program_.code);
        program_.varying = program_.code;
        program_.severalVarying = std::popcount(program_.readCells) > 1;
        return std::move(program_);
    }

private:
    // The nearest non-empty slots after and before a position; -1 when none.
    int NextOperand(int position) const {
        const int node = next_[position + 1];
        return node == static_cast<int>(tokens_.size()) + 1 ? -1 : node - 1;
    }
    int PreviousOperand(int position) const { return previous_[position + 1] - 1; }
    int FirstOperand() const {
        const int node = next_[0];
        return node == static_cast<int>(tokens_.size()) + 1 ? -1 : node - 1;
    }

    void Empty(int slot) {
        if (!linked_[slot]) return;
        linked_[slot] = false;
        Slots[slot] = {};
        const int node = slot + 1;
        next_[previous_[node]] = next_[node];
        previous_[next_[node]] = previous_[node];
    }

    static Slot Value(Operand operand) { return {Slot::Kind::Value, 0, operand}; }
    static Operand Constant(double v) { return {true, v, 0, {}}; }

    std::uint32_t NewRegister(double initial = 0) {
        program_.registers.push_back(initial);
        return static_cast<std::uint32_t>(program_.registers.size() - 1);
    }
    // Equal constants (bit for bit) share one register.
    std::uint32_t Register(const Operand& o) {
        if (!o.constant) return o.reg;
        auto [it, first] = constants_.try_emplace(std::bit_cast<std::uint64_t>(o.value));
        if (first) it->second = NewRegister(o.value);
        return it->second;
    }

    void Push(const Instruction& instruction, Dependencies dependencies) {
        program_.code.push_back(instruction);
        program_.dependencies.push_back(dependencies);
    }

    // An instruction that computes again what an earlier one computed from
    // the same registers is left out: it would give the same bits, and could
    // fail only where the earlier one already ended the program. A draw of
    // the random source is never shared.
    Operand Emit(Op op, std::uint32_t left, std::uint32_t right, Dependencies dependencies,
                 Function f = Function::Abs) {
        std::uint64_t key = 0;
        const bool shared = !dependencies.draws && left < (1u << 24) && right < (1u << 24);
        if (shared) {
            key = static_cast<std::uint64_t>(op) << 56 | static_cast<std::uint64_t>(f) << 48 |
                  static_cast<std::uint64_t>(left) << 24 | right;
            if (const auto it = computed_.find(key); it != computed_.end()) return it->second;
        }
        const std::uint32_t target = NewRegister();
        Push({op, f, 0, target, left, right}, dependencies);
        const Operand value{false, 0, target, dependencies};
        if (shared) computed_.emplace(key, value);
        return value;
    }

    // The program ends here: every later step is never reached.
    void End(Op op) {
        Push({op, Function::Abs, 0, 0, 0, 0}, {});
        ended_ = true;
    }
    void EndRaising(int number, std::string description) {
        program_.errorNumber = number;
        program_.errorDescription = std::move(description);
        End(Op::Raise);
    }
    void EndRaising(int number) { EndRaising(number, DescriptionOf(number)); }
    void EndWith(Status s) {
        if (s == DomainFailure)
            End(Op::Fail);
        else
            EndRaising(s);
    }

    // The number of a slot. A text that is no number, or a malformed one,
    // ends the program with its error and gives false.
    bool ReadSlot(int slot, Operand& out, int& error) const {
        const Slot& s = Slots[slot];
        if (s.kind == Slot::Kind::Value) {
            out = s.value;
            return true;
        }
        error = ErrInvalidExpression;
        if (s.kind != Slot::Kind::Text || tokens_[s.token].kind != TokenKind::Number) return false;
        double v = 0;
        error = ReadNumberText(tokens_[s.token].text, v);
        out = Constant(v);
        return error == 0;
    }
    bool Read(int slot, Operand& out) {
        int error = 0;
        if (ReadSlot(slot, out, error)) return true;
        EndRaising(error);
        return false;
    }

    void Step(std::size_t& k) {
        const int p = order_[k];
        const Token& token = tokens_[p];
        // A step always finds its own token in its slot: no earlier step
        // empties or overwrites a text it could not read.
        if (Slots[p].kind != Slot::Kind::Text || Slots[p].token != p) return EndRaising(ErrInvalidExpression);
        switch (token.kind) {
        case TokenKind::Name: return Name(p, token.text);
        case TokenKind::Negate: return Negate(p);
        case TokenKind::Plus: return Binary(p, Op::Add, &Add);
        case TokenKind::Minus: return Binary(p, Op::Subtract, &Subtract);
        case TokenKind::Times: return Binary(p, Op::Multiply, &Multiply);
        case TokenKind::Power: return Binary(p, Op::Power, &Power);
        case TokenKind::Divide: return Division(p, Op::Divide, &Divide);
        case TokenKind::IntDivide: return Division(p, Op::IntDivide, &IntDivide);
        case TokenKind::Remainder: return Division(p, Op::Remainder, &Remainder);
        case TokenKind::Open: return Group(p, ClosingOf(k));
        case TokenKind::Function: return Call(p, token.text, ClosingOf(k));
        default: return EndRaising(ErrInvalidExpression);
        }
    }

    // "(" and ")" of one depth alternate within their priority, so the next
    // entry of the order is the group's own ")"; the step consumes it.
    int ClosingOf(std::size_t& k) {
        if (k + 1 >= order_.size()) return -1;
        const int c = order_[++k];
        if (tokens_[c].kind != TokenKind::Close || Slots[c].kind != Slot::Kind::Text || Slots[c].token != c) return -1;
        return c;
    }

    void Name(int p, const std::string& name) {
        if (name == "pi") {
            Slots[p] = Value(Constant(Pi));
        } else if (name == "e") {
            Slots[p] = Value(Constant(E));
        } else if (name == "rnd") {
            Slots[p] = Value(Emit(Op::Random, 0, 0, {0, true}));
        } else {
            // The binding cannot change during one evaluation: the first read
            // of a variable checks it, the later ones share its value.
            const auto cell = static_cast<std::size_t>(variables_.CellFor(name));
            const Operand loaded = Emit(Op::LoadVariable, static_cast<std::uint32_t>(cell), 0,
                                        {VariableList::BitOf(cell), false});
            program_.readCells |= VariableList::BitOf(cell);
            if (cell < 63) {
                if (program_.loadRegister.size() <= cell) program_.loadRegister.resize(cell + 1);
                program_.loadRegister[cell] = loaded.reg;
            }
            Slots[p] = Value(loaded);
        }
    }

    void Negate(int p) {
        const int r = NextOperand(p);
        Operand b;
        if (r < 0) return EndRaising(ErrInvalidExpression);
        if (!Read(r, b)) return;
        Empty(r);
        Slots[p] = Value(b.constant ? Constant(-b.value) : Emit(Op::Negate, b.reg, 0, b.dependencies));
    }

    void Binary(int p, Op op, Arithmetic arithmetic) {
        const int l = PreviousOperand(p), r = NextOperand(p);
        Operand a, b;
        if (l < 0 || r < 0) return EndRaising(ErrInvalidExpression);
        if (!Read(l, a) || !Read(r, b)) return;
        Empty(p);
        Empty(r);
        if (a.constant && b.constant) {
            double v = 0;
            const Status s = arithmetic(a.value, b.value, v);
            return Fold(l, s, v);
        }
        // A whole exponent of 2 or 3 is taken by its own instruction, with
        // the same bits as the general power.
        if (op == Op::Power && b.constant && b.value == 2) op = Op::Square;
        if (op == Op::Power && b.constant && b.value == 3) op = Op::Cube;
        Slots[l] = Value(Emit(op, Register(a), Register(b), Both(a, b)));
    }

    // The divisor is read and guarded before the dividend: a division near 0
    // is undefined even where its dividend is no number.
    void Division(int p, Op op, Arithmetic arithmetic) {
        const int l = PreviousOperand(p), r = NextOperand(p);
        Operand a, b;
        if (l < 0 || r < 0) return End(Op::Fail);
        if (!Read(r, b)) return;
        if (b.constant && DivisorTooSmall(b.value)) return End(Op::Fail);
        if (int error = 0; !ReadSlot(l, a, error)) {
            if (!b.constant) Push({Op::GuardDivisor, Function::Abs, 0, 0, b.reg, 0}, b.dependencies);
            return EndRaising(error);
        }
        Empty(p);
        Empty(r);
        if (a.constant && b.constant) {
            double v = 0;
            const Status s = arithmetic(a.value, b.value, v);
            return Fold(l, s, v);
        }
        Slots[l] = Value(Emit(op, Register(a), Register(b), Both(a, b)));
    }

    void Fold(int slot, Status s, double v) {
        if (s != Ok) return EndWith(s);
        Slots[slot] = Value(Constant(v));
    }

    void Group(int p, int c) {
        if (c < 0) return EndRaising(ErrInvalidExpression);
        const int w = NextOperand(p);
        if (w >= 0 && w < c) {
            // Only the first value moves out; the others stay as leftovers.
            Slots[p] = Slots[w];
            Empty(w);
        } else {
            Slots[p] = Value(Constant(0));
        }
        Empty(c);
    }

    void Call(int p, const std::string& token, int c) {
        if (c < 0) return EndRaising(ErrInvalidExpression);
        const int w = NextOperand(p);
        if (w < 0 || w >= c) return EndRaising(ErrInvalidArgument, DescriptionOf(ErrInvalidArgument, token));
        const int d = PreviousOperand(c);
        Operand a, b;
        if (!Read(w, a) || !Read(d, b)) return;
        Empty(d);
        Empty(w);
        Empty(c);
        const auto f = FindFunction(token);
        if (!f) return EndRaising(ErrUndefinedFunction, DescriptionOf(ErrUndefinedFunction, token));
        if (a.constant && b.constant && !DrawsRandom(*f)) {
            double v = 0;
            const Status s = CallFunction(*f, a.value, b.value, v);
            return Fold(p, s, v);
        }
        // The one-argument functions of the curve texts read only a.
        switch (*f) {
        case Function::Sin: Slots[p] = Value(Emit(Op::Sin, Register(a), 0, a.dependencies)); return;
        case Function::Cos: Slots[p] = Value(Emit(Op::Cos, Register(a), 0, a.dependencies)); return;
        case Function::Sqr: Slots[p] = Value(Emit(Op::Sqr, Register(a), 0, a.dependencies)); return;
        default: break;
        }
        Dependencies dependencies = Both(a, b);
        dependencies.draws = dependencies.draws || DrawsRandom(*f);
        Slots[p] = Value(Emit(Op::Call, Register(a), Register(b), dependencies, *f));
    }

    // The value is the first non-empty slot; the later ones are ignored.
    void Finish() {
        const int first = FirstOperand();
        Operand v;
        if (first < 0) return EndRaising(ErrInvalidExpression);
        if (!Read(first, v)) return;
        Push({Op::Result, Function::Abs, 0, 0, Register(v), 0}, {});
        ended_ = true;
    }

    const std::vector<Token>& tokens_;
    const std::vector<int>& order_;
    VariableList& variables_;
    Program program_;
    bool ended_ = false;
    std::vector<Slot> Slots;
    std::vector<int> next_, previous_;
    std::vector<bool> linked_;
    std::unordered_map<std::uint64_t, std::uint32_t> constants_;  // by their bits
    std::unordered_map<std::uint64_t, Operand> computed_;        // by operation and registers
};

}  // namespace

Program Compile(const std::vector<Token>& tokens, const std::vector<int>& order, VariableList& variables) {
    return Builder(tokens, order, variables).Build();
}

}  // namespace interpreter
