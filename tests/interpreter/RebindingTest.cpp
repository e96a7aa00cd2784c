// The ways of evaluation that only rebinding reaches: an object evaluated
// again and again keeps the values that no rebound variable changes, takes
// the name it was given last without a search, keeps the parses of the texts
// it was given lately, and computes the cube by a path of its own. Each must
// give, at every step, exactly what a new object gives for the same text and
// bindings.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "InterpreterTestSupport.h"
#include "interpreter/RandomSource.h"
#include "interpreter/Scanner.h"

namespace {

namespace rnd = interpreter::random;
using interpreter::LowerCase;

// One step of a sequence: bind a name, remove it, clear all, give a text, or
// evaluate.
struct Step {
    enum class Kind { Bind, Remove, Clear, Text, Evaluate } kind;
    std::string name;  // or the text
    double value = 0;
};

Step Bind(std::string name, double value) { return {Step::Kind::Bind, std::move(name), value}; }
Step Text(std::string text) { return {Step::Kind::Text, std::move(text)}; }
Step Remove(std::string name) { return {Step::Kind::Remove, std::move(name)}; }
Step Clear() { return {Step::Kind::Clear, {}}; }
Step Evaluate() { return {Step::Kind::Evaluate, {}}; }

// The same text evaluated `times` times with `name` bound anew each time,
// starting from `first` in steps of `step`: enough runs for the object to
// settle on the cells a loop rebinds.
std::vector<Step> Loop(const std::string& name, double first, double step, int times) {
    std::vector<Step> steps;
    for (int i = 0; i < times; ++i) {
        steps.push_back(Bind(name, first + i * step));
        steps.push_back(Evaluate());
    }
    return steps;
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Sequence {
    const char* label;
    std::string text;
    std::vector<Step> steps;
};

void PrintTo(const Sequence& s, std::ostream* os) { *os << s.label; }

class Rebinding : public testing::TestWithParam<Sequence> {};

// A new object with the bindings as they stand, as the reference.
Outcome Fresh(const std::string& text, const Bindings& bound) {
    clsEquation eq;
    eq.Equation(text);
    for (const auto& [name, value] : bound) eq.Var(name, value);
    return Interpret(eq);
}

std::uint64_t FixedClock() { return 42; }

// Runs the steps on one object that starts with `text`, and compares every
// evaluation with a new object given the current text and bindings. An error
// leaves the object needing evaluation: Solution raises it again.
void Replay(std::string text, const std::vector<Step>& steps) {
    rnd::SetClock(&FixedClock);
    clsEquation eq;
    eq.Equation(text);
    Bindings bound;
    int evaluation = 0;
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Kind::Bind:
            eq.Var(step.name, step.value);
            bound[LowerCase(step.name)] = step.value;
            break;
        case Step::Kind::Remove:
            eq.VarRemove(step.name);
            bound.erase(LowerCase(step.name));
            break;
        case Step::Kind::Clear:
            eq.VarClear();
            bound.clear();
            break;
        case Step::Kind::Text:
            eq.Equation(step.name);
            text = step.name;
            break;
        case Step::Kind::Evaluate: {
            ++evaluation;
            rnd::Reset(evaluation);
            const Outcome expected = Fresh(text, bound);
            rnd::Reset(evaluation);
            const Outcome actual = Interpret(eq);
            EXPECT_TRUE(SameOutcome(actual, expected))
                << "evaluation " << evaluation << " of '" << text << "': " << actual << ", a new object " << expected;
            if (actual.kind == Outcome::Kind::Error) {
                Outcome again;
                try {
                    eq.Solution();
                } catch (const InterpreterError& e) {
                    again = {Outcome::Kind::Error, 0, e.number(), e.description()};
                }
                EXPECT_TRUE(SameOutcome(again, actual)) << "evaluation " << evaluation << ": raised again " << again;
            }
            break;
        }
        }
    }
    rnd::SetClock(nullptr);
}

TEST_P(Rebinding, EveryStepGivesWhatANewObjectGives) { Replay(GetParam().text, GetParam().steps); }

INSTANTIATE_TEST_SUITE_P(Sequences, Rebinding, testing::Values(
    // The values that depend on a and b alone are kept while x moves.
    Sequence{"x moves, a and b stay", "sqr(-b^2+b^2*x^2/a^2)",
             std::vector<Step>{Bind("a", 3), Bind("b", 4)} + Loop("x", -6, 0.5, 24)},
    Sequence{"a and b bound again to the same numbers at every point", "sqr(b^2+b^2*x^2/a^2)",
             Loop("x", -3, 0.25, 3) + std::vector<Step>{Bind("a", 3), Bind("b", 4), Evaluate()} +
                 [] {
                     std::vector<Step> steps;
                     for (int i = 0; i < 12; ++i)
                         steps = steps + std::vector<Step>{Bind("x", i * 0.5), Bind("a", 3), Bind("b", 4), Evaluate()};
                     return steps;
                 }()},
    Sequence{"a kept value changes after the loop settled", "b^2*x^2/a^2+a",
             std::vector<Step>{Bind("a", 3), Bind("b", 4)} + Loop("x", 1, 1, 6) +
                 std::vector<Step>{Bind("a", 5), Evaluate()} + Loop("x", 7, 1, 4) +
                 std::vector<Step>{Bind("b", -0.0), Evaluate(), Bind("b", 0.0), Evaluate()}},
    Sequence{"a kept variable removed, then bound again", "x*y+y",
             std::vector<Step>{Bind("y", 2)} + Loop("x", 0, 1, 5) +
                 std::vector<Step>{Remove("Y"), Evaluate(), Bind("x", 9), Evaluate(), Bind("y", 2), Evaluate()} +
                 Loop("x", 1, 1, 3)},
    Sequence{"all cleared after the loop settled", "x+t",
             std::vector<Step>{Bind("t", 1)} + Loop("x", 0, 1, 5) +
                 std::vector<Step>{Clear(), Evaluate(), Bind("x", 1), Evaluate(), Bind("t", 2), Evaluate()}},
    Sequence{"the loop moves from x to y and back", "x^2-y/3",
             std::vector<Step>{Bind("y", 1)} + Loop("x", 0, 1, 5) + Loop("y", 2, 1, 5) + Loop("x", 9, -1, 5)},
    Sequence{"two variables rebound in turn", "sin(x)*cos(y)",
             [] {
                 std::vector<Step> steps;
                 for (int i = 0; i < 10; ++i) steps = steps + Loop(i % 2 ? "y" : "x", i, 0.5, 2);
                 return steps;
             }()},
    Sequence{"a kept part undefined, then defined", "sqr(a)+x",
             std::vector<Step>{Bind("a", -1)} + Loop("x", 0, 1, 4) + std::vector<Step>{Bind("a", 4)} +
                 Loop("x", 0, 1, 4) + std::vector<Step>{Bind("a", -4), Evaluate()}},
    Sequence{"the moving part undefined at some points", "1/x+a",
             std::vector<Step>{Bind("a", 2)} + Loop("x", -2, 0.5, 9)},
    Sequence{"the moving part raising at some points", "mod(a,x)+x",
             std::vector<Step>{Bind("a", 7)} + Loop("x", -1, 0.25, 9)},
    Sequence{"a draw in the kept part is drawn again", "rnd*a+x",
             std::vector<Step>{Bind("a", 2)} + Loop("x", 0, 1, 6)},
    Sequence{"a function that draws, beside a kept value", "random(a,b)+x*b",
             std::vector<Step>{Bind("a", 1), Bind("b", 5)} + Loop("x", 0, 1, 6)},
    Sequence{"nothing rebound between evaluations", "x*a",
             std::vector<Step>{Bind("a", 2)} + Loop("x", 0, 1, 4) +
                 std::vector<Step>{Evaluate(), Evaluate(), Bind("x", 5), Evaluate()}},
    Sequence{"names rebound under other spellings", "x+X",
             std::vector<Step>{Bind("X", 1), Evaluate(), Bind("x", 2), Evaluate(), Bind("X", 3), Evaluate(),
                               Bind("y", 4), Evaluate(), Bind("x", 5), Evaluate()}},
    Sequence{"accented names", "ção*2+a",
             std::vector<Step>{Bind("a", 1), Bind("ÇÃO", 1), Evaluate(), Bind("ção", 2), Evaluate(),
                               Bind("Ção", 3), Evaluate(), Bind("ÇÃO", 4), Evaluate()}},
    Sequence{"a name bound before the text reads it", "y*2",
             std::vector<Step>{Bind("x", 1), Bind("y", 1), Evaluate(), Bind("x", 2), Evaluate(), Bind("y", 3),
                               Evaluate()} + Loop("y", 0, 1, 4)},
    Sequence{"the same value read through shared steps", "x^3+x^3-(x^3)*2+sin(x)+sin(x)",
             Loop("x", -3, 0.37, 12)}));

// A loop that gives the same text again at every point keeps its parse; the
// values, the undefined points and the errors stay those of a new object.
struct TextAgainCase {
    const char* text;
    const char* again;  // the same text as given once more, in other capitals
};

void PrintTo(const TextAgainCase& c, std::ostream* os) { *os << "'" << c.text << "'"; }

class TextAgain : public testing::TestWithParam<TextAgainCase> {};

TEST_P(TextAgain, GivesWhatANewObjectGives) {
    const TextAgainCase& c = GetParam();
    clsEquation eq;
    eq.Var("a", 2);
    for (int i = 0; i < 12; ++i) {
        const double x = -1.5 + i * 0.25;
        eq.Equation(i % 2 ? c.again : c.text);
        eq.Var("x", x);
        rnd::Reset(i);
        const Outcome actual = Interpret(eq);
        rnd::Reset(i);
        const Outcome expected = Interpret(c.text, {{"a", 2}, {"x", x}});
        ASSERT_TRUE(SameOutcome(actual, expected)) << "at x = " << x << ": " << actual << ", a new object " << expected;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TextAgain, testing::Values(
    TextAgainCase{"sqr(-a^2+a^2*x^2)", "SQR(-A^2+A^2*X^2)"},
    TextAgainCase{"1/x+rnd", "1/X+RND"},
    TextAgainCase{"mod(7,x)", "MOD(7,X)"},
    TextAgainCase{"(x+1", "(X+1"},
    TextAgainCase{"x+", "X+"},
    TextAgainCase{"y*x", "Y*X"}));

// One object given several texts in turn, as a drawing of two branches does:
// each evaluation must still give what a new object gives, whatever texts
// came before and whatever was rebound while another text was current.
std::vector<Step> InTurn(const std::vector<std::string>& texts, const std::string& name, double first, double step,
                         int times) {
    std::vector<Step> steps;
    for (int i = 0; i < times; ++i)
        for (const std::string& text : texts) steps = steps + std::vector<Step>{Text(text), Bind(name, first + i * step), Evaluate()};
    return steps;
}

class Alternation : public testing::TestWithParam<Sequence> {};

TEST_P(Alternation, EveryStepGivesWhatANewObjectGives) { Replay(GetParam().text, GetParam().steps); }

const std::string Upper = "0+ sqr ( 4*(x-(0 )))", Lower = "0- sqr ( 4*(x-(0 )))";
const std::string Kept = "b^2*x^2/a^2+a", Other = "x*y+a";

// Every outcome the object can give: values, a domain failure, a parse
// error, an undefined variable, an arithmetic error, a draw. Six texts are
// more than the object keeps, so some come back after they made room.
const std::vector<std::string> EveryOutcome = {"sqr(x)+a",   "(x+1",  "x+q",
                                               "mod(a,x)+x", "rnd+x", "x^3-13x+12"};

// Texts, bindings and evaluations in an order drawn from a fixed seed.
std::vector<Step> Shuffled(unsigned seed, int count) {
    const std::vector<std::string> texts = {"sqr(x)*a", "(x+1", "x+q", "1/(x-a)", "rnd*a+x", "A*X+Q"};
    std::mt19937 gen(seed);
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i) {
        switch (gen() % 8) {
        case 0: steps.push_back(Bind("a", static_cast<int>(gen() % 5) - 2)); break;
        case 1: steps.push_back(Bind("q", static_cast<int>(gen() % 3))); break;
        case 2: steps.push_back(Remove(gen() % 2 ? "Q" : "a")); break;
        case 3: if (gen() % 4 == 0) steps.push_back(Clear()); break;
        default: steps.push_back(Text(texts[gen() % texts.size()])); break;
        }
        steps.push_back(Bind("x", static_cast<int>(gen() % 7) - 3));
        steps.push_back(Evaluate());
    }
    return steps;
}

INSTANTIATE_TEST_SUITE_P(Texts, Alternation, testing::Values(
    Sequence{"the two branches of a horizontal parabola", Upper, InTurn({Upper, Lower}, "x", -1, 0.25, 24)},
    Sequence{"a kept value rebound while the other text is current", Kept,
             std::vector<Step>{Bind("a", 3), Bind("b", 4), Bind("y", 2)} + InTurn({Kept, Other}, "x", 1, 1, 6) +
                 std::vector<Step>{Text(Other), Bind("a", 5), Evaluate(), Text(Kept), Evaluate()} +
                 InTurn({Kept, Other}, "x", 7, 1, 4) +
                 std::vector<Step>{Text(Other), Bind("b", -0.0), Remove("y"), Evaluate(), Text(Kept), Evaluate(),
                                   Text(Other), Bind("b", 0.0), Bind("y", 2), Evaluate(), Text(Kept), Evaluate()}},
    Sequence{"cleared while the other text is current", Kept,
             std::vector<Step>{Bind("a", 3), Bind("b", 4), Bind("y", 2)} + InTurn({Kept, Other}, "x", 1, 1, 5) +
                 std::vector<Step>{Text(Other), Clear(), Text(Kept), Bind("x", 1), Evaluate(), Bind("a", 3),
                                   Bind("b", 4), Evaluate()} + InTurn({Other, Kept}, "x", 1, 1, 3)},
    Sequence{"a text given again before it was evaluated", Kept,
             std::vector<Step>{Bind("a", 3), Bind("b", 4), Bind("y", 2)} + InTurn({Kept, Other}, "x", 1, 1, 4) +
                 std::vector<Step>{Text(Other), Bind("a", 6), Text(Kept), Text(Other), Text(Kept), Bind("x", 2),
                                   Evaluate(), Text(Other), Evaluate()}},
    Sequence{"every kind of outcome in turn", "q",
             std::vector<Step>{Bind("a", 7)} + InTurn(EveryOutcome, "x", -2, 0.5, 6) +
                 std::vector<Step>{Bind("q", 1)} + InTurn(EveryOutcome, "x", -1, 1, 3) +
                 InTurn({"(x+1", "x+q", "(x+1"}, "x", 0, 1, 3)},
    Sequence{"the same texts in other capitals", "sqr(x)+a",
             std::vector<Step>{Bind("A", 2)} + InTurn({"SQR(X)+A", "sqr(x)+a", "Sqr(x)-A"}, "X", -1, 0.5, 8)},
    Sequence{"drawn in turn", "x+q", Shuffled(20261216, 400)},
    Sequence{"drawn in turn, another order", "x+q", Shuffled(7, 400)}));

// Past the 63rd cell every cell shares one bit of the records of changes,
// also those kept for the texts that are not current.
TEST(Alternation, ManyVariablesShareTheLastRecord) {
    std::vector<Step> steps;
    for (int i = 0; i < 70; ++i) steps.push_back(Bind("v" + std::to_string(i), i));
    const std::vector<std::string> texts = {"x*v1+v69", "v68-x", "v3*v65"};
    steps = steps + InTurn(texts, "x", 0, 1, 4);
    for (const char* name : {"v69", "v65", "v68", "v3"}) {
        steps = steps + std::vector<Step>{Text(texts[1]), Bind(name, 100), Evaluate()} + InTurn(texts, "x", 5, 1, 2);
    }
    Replay(texts[0], steps);
}

// Past the 63rd cell the change of one cell is not told from another's.
TEST(Rebinding, ManyVariablesShareTheLastRecord) {
    std::string text = "x";
    clsEquation eq;
    Bindings bound;
    for (int i = 0; i < 70; ++i) {
        const std::string name = "v" + std::to_string(i);
        eq.Var(name, i);
        bound[name] = i;
        text += "+" + name;
    }
    eq.Equation(text);
    for (int round = 0; round < 6; ++round) {
        for (const char* name : {"x", "v3", "v65", "v69"}) {
            const double value = round * 10 + name[1];
            eq.Var(name, value);
            bound[name] = value;
            ASSERT_TRUE(SameOutcome(Interpret(eq), Fresh(text, bound))) << name << " in round " << round;
        }
    }
}

// The cube has its own path; it must give the general power's bits, and
// its errors, everywhere: at the ends of the bases it takes, at powers of
// two, where the cube lies near a point halfway between two Doubles, and
// beyond.
struct CubeCase {
    const char* label;
    double x;
};

void PrintTo(const CubeCase& c, std::ostream* os) { *os << c.label; }

class CubePath : public testing::TestWithParam<CubeCase> {};

Outcome Cubed(double x) { return Interpret("x^3", {{"x", x}}); }

Outcome ExpectedCube(double x) {
    Outcome o;
    const double p = std::pow(x, 3.0);
    if (!(std::fabs(p) <= std::numeric_limits<double>::max())) {
        o.kind = Outcome::Kind::Error;
        o.number = 6;
        o.description = "Capacidade excedida.";
    } else {
        o.kind = Outcome::Kind::Value;
        o.value = p;
    }
    return o;
}

TEST_P(CubePath, GivesTheGeneralPower) {
    const double x = GetParam().x;
    for (double v : {x, -x}) {
        const Outcome actual = Cubed(v), expected = ExpectedCube(v);
        EXPECT_TRUE(SameOutcome(actual, expected)) << std::hexfloat << v << ": " << actual << ", pow " << expected;
    }
}

const double Infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Edges, CubePath, testing::Values(
    CubeCase{"zero", 0.0},
    CubeCase{"smallest base taken", 0x1p-64},
    CubeCase{"just below it", std::nextafter(0x1p-64, 0.0)},
    CubeCase{"just above it", std::nextafter(0x1p-64, 1.0)},
    CubeCase{"largest base taken", 0x1p64},
    CubeCase{"just below it", std::nextafter(0x1p64, 0.0)},
    CubeCase{"just above it", std::nextafter(0x1p64, Infinity)},
    CubeCase{"a power of two", 0.5},
    CubeCase{"a cube just below a power of two", std::cbrt(2.0)},
    CubeCase{"just below 2", std::nextafter(2.0, 0.0)},
    CubeCase{"just above 1", std::nextafter(1.0, 2.0)},
    CubeCase{"a whole cube", 11.0},
    CubeCase{"a sweep point", -12 + 0.001 * 7},
    CubeCase{"overflows", 1e103},
    CubeCase{"largest Double", std::numeric_limits<double>::max()},
    CubeCase{"underflows to a subnormal", 1e-105},
    CubeCase{"underflows to 0", 1e-110},
    CubeCase{"smallest subnormal", std::numeric_limits<double>::denorm_min()},
    CubeCase{"infinity", Infinity},
    CubeCase{"NaN", std::numeric_limits<double>::quiet_NaN()}));

// Bases whose cube lies near a halfway point are where the two paths part;
// they are found among many, with the plotter's sweep and random bases of
// every size, so that the rare ones are met too.
TEST(CubePath, AgreesWithTheGeneralPowerOnManyBases) {
    clsEquation eq;
    eq.Equation("x^3");
    std::vector<double> bases;
    for (double x = -12; x <= 12; x += 0.001) bases.push_back(x);
    std::mt19937_64 gen(20261216);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> exponent(-80, 80);
    for (int i = 0; i < 300000; ++i) bases.push_back(std::ldexp(unit(gen), exponent(gen)));
    int differ = 0;
    for (double x : bases) {
        eq.Var("x", x);
        const double expected = std::pow(x, 3.0);
        if (!SameBits(eq.Solution(), expected) && ++differ <= 5)
            ADD_FAILURE() << std::hexfloat << x << ": " << eq.Solution() << ", pow " << expected;
    }
    EXPECT_EQ(differ, 0);
}

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
// Code elsewhere in the process may set the x87 to round to 53 bits, or
// upwards; the cube must then still give the general power's bits.
TEST(CubePath, KeepsItsBitsWhateverTheX87IsSetTo) {
    std::uint16_t saved;
    asm volatile("fnstcw %0" : "=m"(saved));
    for (const std::uint16_t setting : {std::uint16_t(0x027F), std::uint16_t(0x0B7F)}) {  // 53 bits; upwards
        asm volatile("fldcw %0" : : "m"(setting));
        clsEquation eq;
        eq.Equation("x^3");
        int differ = 0;
        for (double x = -12; x <= 12; x += 0.001) {
            eq.Var("x", x);
            const double cube = eq.Solution();
            asm volatile("fldcw %0" : : "m"(saved));
            differ += !SameBits(cube, std::pow(x, 3.0));
            asm volatile("fldcw %0" : : "m"(setting));
        }
        asm volatile("fldcw %0" : : "m"(saved));
        EXPECT_EQ(differ, 0) << std::hex << "x87 control word " << setting;
    }
}
#endif

}  // namespace
