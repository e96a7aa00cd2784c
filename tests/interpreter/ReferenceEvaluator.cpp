/*
 * Evaluates a text on its own, by a slot walk over the parse, without clsEquation's evaluator. The
 * lowercased text is parsed, and each token becomes a slot holding its text, with commas starting
 * empty. The steps run in parse order, and each replaces a slot's text with a number and empties
 * the operand and bracket slots it used. The result is the first slot still filled. Faults are
 * thrown as small types and turned into an Outcome: a domain failure is Undefined, an impossible
 * step is Unreachable, and any other error keeps its number and description.
 */
#include "ReferenceEvaluator.h"

#include <variant>

#include "interpreter/Arithmetic.h"
#include "interpreter/Errors.h"
#include "interpreter/FunctionLibrary.h"
#include "interpreter/NumberText.h"
#include "interpreter/RandomSource.h"
#include "interpreter/Scanner.h"
#include "interpreter/clsEquation.h"

namespace reference {
namespace {

using namespace interpreter;
using SlotContent = std::variant<std::monostate, std::string, double>;

struct Fault {
    int number;
    std::string description;
};
struct DomainFault {};
struct UnreachableStep {};

// An empty description is replaced by the standard one for the number.
[[noreturn]] void Throw(int number, std::string description = {}) {
    throw Fault{number, description.empty() ? DescriptionOf(number) : std::move(description)};
}

// A domain failure becomes Undefined; any other status but Ok is raised with the status as its
// error number.
void Check(Status s) {
    if (s == DomainFailure) throw DomainFault{};
    if (s != Ok) Throw(s);
}

class Walk {
public:
    // The walk holds references to the parse and the bindings, so both must outlive it.
    Walk(const ParsedText& parsed, const std::map<std::string, double>& variables, std::vector<TraceEntry>* trace)
        : tokens_(parsed.tokens), order_(parsed.order), variables_(variables), trace_(trace) {
        for (const Token& t : tokens_)
            slots_.push_back(t.kind == TokenKind::Comma ? SlotContent{} : SlotContent{t.text});
    }

    // Step may advance k past the ")" it consumes, so that bracket gets no trace entry. Filled
    // slots after the first are not read.
    double Run() {
        for (std::size_t k = 0; k < order_.size(); ++k) {
            const int p = order_[k];
            if (trace_) trace_->push_back({static_cast<int>(k) + 1, p + 1, TextOf(p)});
            Step(k, p);
        }
        const int first = NextOperand(-1);
        if (first < 0) Throw(ErrInvalidExpression);
        return NumberOf(first);
    }

private:
    bool IsEmpty(int i) const { return std::holds_alternative<std::monostate>(slots_[i]); }
    std::string TextOf(int i) const {
        if (const auto* s = std::get_if<std::string>(&slots_[i])) return *s;
        return {};
    }

    int NextOperand(int position) const {
        for (int i = position + 1; i < static_cast<int>(slots_.size()); ++i)
            if (!IsEmpty(i)) return i;
        return -1;
    }
    int PreviousOperand(int position) const {
        for (int i = position - 1; i >= 0; --i)
            if (!IsEmpty(i)) return i;
        return -1;
    }

    // A number is used as it stands; a text is read as a number if it spells
    // one, and is an invalid expression otherwise.
    double NumberOf(int i) const {
        if (const auto* d = std::get_if<double>(&slots_[i])) return *d;
        const std::string text = TextOf(i);
        if (text.empty() || !((text[0] >= '0' && text[0] <= '9') || text[0] == ',')) Throw(ErrInvalidExpression);
        double v = 0;
        if (int error = ReadNumberText(text, v)) Throw(error);
        return v;
    }

    // Numbers and a lone ")" never head a step. A bracket step needs the next order entry to be
    // its ")". Names are looked up by their lowercased text, so only lowercase keys of the map can
    // match.
    void Step(std::size_t& k, int p) {
        const auto* content = std::get_if<std::string>(&slots_[p]);
        if (!content) throw UnreachableStep{};
        const std::string text = *content;
        if (text == "~") return Negate(p);
        if (text == "+") return Binary(p, &Add);
        if (text == "-") return Binary(p, &Subtract);
        if (text == "*") return Binary(p, &Multiply);
        if (text == "^") return Binary(p, &Power);
        if (text == "/") return Division(p, &Divide);
        if (text == "\\") return Division(p, &IntDivide);
        if (text == "%") return Division(p, &Remainder);
        if (text == ")" || (text[0] >= '0' && text[0] <= '9') || text[0] == ',') throw UnreachableStep{};
        if (text.back() == '(') {
            if (k + 1 >= order_.size()) throw UnreachableStep{};
            const int c = order_[++k];
            if (TextOf(c) != ")") throw UnreachableStep{};
            return text == "(" ? Group(p, c) : Call(p, text, c);
        }
        if (text == "pi") return void(slots_[p] = 3.14159265358979);
        if (text == "e") return void(slots_[p] = 2.718281828);
        if (text == "rnd") return void(slots_[p] = static_cast<double>(random::Draw()));
        const auto found = variables_.find(text);
        if (found == variables_.end()) Throw(ErrUndefinedVariable, DescriptionOf(ErrUndefinedVariable, text));
        slots_[p] = found->second;
    }

    void Negate(int p) {
        const int r = NextOperand(p);
        if (r < 0) Throw(ErrInvalidExpression);
        slots_[p] = -NumberOf(r);
        slots_[r] = {};
    }

    // The result goes into the left operand's slot. With x = 2, "^" finds 2 at slot 3 and 2 at
    // slot 5 and leaves 4 at slot 3. The "*" before it then leaves 2·4 = 8 at slot 1.
    void Binary(int p, Status (*f)(double, double, double&)) {
        const int l = PreviousOperand(p), r = NextOperand(p);
        if (l < 0 || r < 0) Throw(ErrInvalidExpression);
        const double a = NumberOf(l), b = NumberOf(r);
        double v = 0;
        Check(f(a, b, v));
        slots_[l] = v;
        slots_[p] = {};
        slots_[r] = {};
    }

    // Unlike Binary, a missing operand or a divisor with |b| ≤ 1E-6 is Undefined rather than an
    // error. The divisor is read first, so its read error is the one reported.
    void Division(int p, Status (*f)(double, double, double&)) {
        const int l = PreviousOperand(p), r = NextOperand(p);
        if (l < 0 || r < 0) throw DomainFault{};
        const double b = NumberOf(r);
        if (std::fabs(b) <= 1E-6) throw DomainFault{};
        const double a = NumberOf(l);
        double v = 0;
        Check(f(a, b, v));
        slots_[l] = v;
        slots_[p] = {};
        slots_[r] = {};
    }

    // The first filled slot before the ")" moves into the "(" slot; an empty group gives 0.
    void Group(int p, int c) {
        const int w = NextOperand(p);
        if (w >= 0 && w < c) {
            slots_[p] = slots_[w];
            slots_[w] = {};
        } else {
            slots_[p] = 0.0;
        }
        slots_[c] = {};
    }

    // The first and last filled slots inside the brackets are the two arguments, so a one-argument
    // call passes the same value twice. In "mod(7,x)" they are 7 and x's value, since the comma
    // slot is empty. The result replaces the name.
    void Call(int p, const std::string& token, int c) {
        const int w = NextOperand(p);
        if (w < 0 || w >= c) Throw(ErrInvalidArgument, DescriptionOf(ErrInvalidArgument, token));
        const int d = PreviousOperand(c);
        const double a = NumberOf(w), b = NumberOf(d);
        slots_[d] = slots_[w] = slots_[p] = slots_[c] = {};
        const auto f = FindFunction(token);
        if (!f) Throw(ErrUndefinedFunction, DescriptionOf(ErrUndefinedFunction, token));
        double v = 0;
        Check(CallFunction(*f, a, b, v));
        slots_[p] = v;
    }

    const std::vector<Token>& tokens_;
    const std::vector<int>& order_;
    const std::map<std::string, double>& variables_;
    std::vector<TraceEntry>* trace_;
    std::vector<SlotContent> slots_;
};

}  // namespace

// Parse errors arrive as InterpreterError. On any error only number and description are set, and
// the kind stays as constructed.
Outcome Evaluate(const std::string& text, const std::map<std::string, double>& variables,
                 std::vector<TraceEntry>* trace) {
    Outcome outcome;
    try {
        const ParsedText parsed = Parse(LowerCase(text));
        outcome.value = Walk(parsed, variables, trace).Run();
        outcome.kind = Outcome::Kind::Value;
    } catch (const DomainFault&) {
        outcome.kind = Outcome::Kind::Undefined;
    } catch (const UnreachableStep&) {
        outcome.kind = Outcome::Kind::Unreachable;
    } catch (const Fault& f) {
        outcome.number = f.number;
        outcome.description = f.description;
    } catch (const InterpreterError& e) {
        outcome.number = e.number();
        outcome.description = e.description();
    }
    return outcome;
}

}  // namespace reference
