// The interpreter against the plain slot walk on many generated texts: the
// schedule fixed at the parse must give what walking the slots gives, bit for
// bit and error for error, at every rebinding of the variables.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "InterpreterTestSupport.h"
#include "interpreter/RandomSource.h"

namespace {

namespace rnd = interpreter::random;

std::uint64_t FixedClock() { return 42; }

const std::vector<std::string> Pieces{
    "x", "y", "t", "2", "3.5", ".5", "0", "1.2.3", "0.0000001", "400", "pi", "e", "rnd", "x2",
    "+", "-", "*", "/", "\\", "%", "^", "-", "(", "(", ")", ")", ",", " ", "=",
    "sin(", "sqr(", "min(", "max(", "log(", "mod(", "logn(", "cosec(", "exp(", "rnd(", "rand(", "f(",
    "2x", "3(", ")y", "(-", "^-", "--"};

std::string Soup(std::mt19937& gen) {
    std::uniform_int_distribution<int> length(1, 18), piece(0, static_cast<int>(Pieces.size()) - 1);
    std::string text;
    int open = 0;
    for (int n = length(gen); n > 0; --n) {
        const std::string& p = Pieces[piece(gen)];
        for (char c : p) open += c == '(' ? 1 : c == ')' ? -1 : 0;
        text += p;
    }
    // Most texts are made to balance, so that they reach the evaluator.
    if (gen() % 8 != 0) {
        while (open > 0) text += ")", --open;
        while (open < 0) text = "(" + text, ++open;
    }
    return text;
}

const std::vector<std::string> Operands{"x", "y", "t", "2", "3.5", ".5", "0", "0.0000001", "400", "pi", "e", "rnd", "2x", "3pi"};
const std::vector<std::string> Operators{"+", "-", "*", "/", "\\", "%", "^", ",", ""};
const std::vector<std::string> Calls{"sin(", "sqr(", "min(", "max(", "log(", "mod(", "logn(", "exp(", "arcsin(",
                                     "cosech(", "rnd(", "rand(", "random(", "int(", "sgn("};

// Well-formed expressions mostly, so that many texts have a value.
std::string Expression(std::mt19937& gen, int depth) {
    auto pick = [&](const std::vector<std::string>& v) { return v[gen() % v.size()]; };
    std::string text;
    const int terms = 1 + static_cast<int>(gen() % 3);
    for (int i = 0; i < terms; ++i) {
        if (i > 0) text += pick(Operators);
        if (gen() % 5 == 0) text += "-";
        const unsigned kind = depth > 3 ? 0 : gen() % 4;
        if (kind == 0 || kind == 1) text += pick(Operands);
        if (kind == 2) text += "(" + Expression(gen, depth + 1) + ")";
        if (kind == 3) text += pick(Calls) + Expression(gen, depth + 1) + ")";
    }
    return text;
}

// Some texts are damaged by a piece put in or a character taken out.
std::string Generate(std::mt19937& gen) {
    if (gen() % 3 == 0) return Soup(gen);
    std::string text = Expression(gen, 0);
    if (gen() % 3 == 0) {
        const std::size_t at = gen() % (text.size() + 1);
        if (gen() % 2)
            text.insert(at, Pieces[gen() % Pieces.size()]);
        else if (at < text.size())
            text.erase(at, 1);
    }
    return text;
}

TEST(Differential, ScheduleAgreesWithTheSlotWalk) {
    rnd::SetClock(&FixedClock);
    std::mt19937 gen(20240601);
    const double xs[] = {3, -0.5, 0, 1e-7, 2.5};
    int values = 0, undefined = 0, errors = 0;
    for (int i = 0; i < 30000; ++i) {
        const std::string text = Generate(gen);
        Bindings vars{{"x", 0}, {"t", -2}};
        if (i % 2) vars["y"] = 2;
        clsEquation eq;
        eq.Equation(text);
        for (const auto& [name, value] : vars) eq.Var(name, value);
        for (double x : xs) {
            vars["x"] = x;
            eq.Var("x", x);
            rnd::Reset(i);
            const Outcome expected = reference::Evaluate(text, vars);
            rnd::Reset(i);
            const Outcome actual = Interpret(eq);
            ASSERT_NE(expected.kind, Outcome::Kind::Unreachable) << "'" << text << "'";
            ASSERT_TRUE(SameOutcome(actual, AsSeenBySolution(expected)))
                << "'" << text << "' at x = " << x << ": " << actual << ", slot walk " << expected;
            values += expected.kind == Outcome::Kind::Value;
            undefined += expected.kind == Outcome::Kind::Undefined;
            errors += expected.kind == Outcome::Kind::Error;
        }
    }
    rnd::SetClock(nullptr);
    std::printf("values %d, undefined %d, errors %d\n", values, undefined, errors);
    // The generator reaches every outcome often.
    EXPECT_GT(values, 10000);
    EXPECT_GT(undefined, 1000);
    EXPECT_GT(errors, 10000);
}

}  // namespace
