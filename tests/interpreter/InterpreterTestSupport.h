#pragma once
// What an evaluation of the interpreter ends with, in one comparable form.
#include <cmath>
#include <cstring>
#include <map>
#include <ostream>
#include <string>

#include "ReferenceEvaluator.h"
#include "interpreter/clsEquation.h"

using Bindings = std::map<std::string, double>;
using reference::Outcome;

inline Outcome Interpret(clsEquation& eq) {
    Outcome o;
    try {
        eq.Solve();
        const double v = eq.Solution();
        // Only a domain failure sets the undefined value apart from a true 1000;
        // the plain value is what the screens see either way.
        o.kind = Outcome::Kind::Value;
        o.value = v;
    } catch (const InterpreterError& e) {
        o.kind = Outcome::Kind::Error;
        o.number = e.number();
        o.description = e.description();
    }
    return o;
}

inline Outcome Interpret(const std::string& text, const Bindings& vars) {
    clsEquation eq;
    eq.Equation(text);
    for (const auto& [name, value] : vars) eq.Var(name, value);
    return Interpret(eq);
}

// The reference tells an undefined point from a value; the object gives 1000
// for it.
inline Outcome AsSeenBySolution(Outcome o) {
    if (o.kind == Outcome::Kind::Undefined) {
        o.kind = Outcome::Kind::Value;
        o.value = UndefinedValue;
    }
    return o;
}

inline bool SameBits(double a, double b) {
    if (std::isnan(a) && std::isnan(b)) return true;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline bool SameOutcome(const Outcome& a, const Outcome& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == Outcome::Kind::Value) return SameBits(a.value, b.value);
    if (a.kind == Outcome::Kind::Error) return a.number == b.number && a.description == b.description;
    return true;
}

namespace reference {
inline std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    switch (o.kind) {
    case Outcome::Kind::Value: return os << "value " << o.value;
    case Outcome::Kind::Undefined: return os << "undefined";
    case Outcome::Kind::Unreachable: return os << "a step found no token of its own";
    case Outcome::Kind::Error: return os << "error " << o.number << " \"" << o.description << "\"";
    }
    return os;
}
}  // namespace reference
