#include "interpreter/clsEquation.h"

#include "interpreter/Compiler.h"

InterpreterError::InterpreterError(int number, std::string description)
    : number_(number), description_(std::move(description)), source_("Interpretador") {}
int InterpreterError::number() const { return number_; }
const std::string& InterpreterError::description() const { return description_; }
const std::string& InterpreterError::source() const { return source_; }
const char* InterpreterError::what() const noexcept { return description_.c_str(); }

void clsEquation::Graus(bool value) {
    if (value == GrausFlag) return;
    GrausFlag = value;
    Last.Stale = true;
}

bool clsEquation::Graus() const { return GrausFlag; }

void clsEquation::VarClear() {
    Variables.Clear();
    Last.Stale = true;
}

// The text is not examined here: it is parsed at the next Solve. Some loops
// give the same text again at every point: a parse of it that succeeded is
// kept, as parsing it again would give the same steps.
void clsEquation::Equation(const std::string& text) {
    Last.Stale = true;
    std::string lower = interpreter::LowerCase(text);
    if (Parsed && lower == EquationText) return;
    Parsed = false;
    EquationText = std::move(lower);
}

std::string clsEquation::Equation() const { return EquationText; }

void clsEquation::VarRemove(const std::string& name) {
    Variables.Remove(name);
    Last.Stale = true;
}

// A raised error leaves Stale set, so the next Solution raises it again.
void clsEquation::Solve() { Evaluate(); }

double clsEquation::Evaluate() {
    if (!Parsed) Parse();
    return interpreter::Run(Plan, Variables, Last);
}

double clsEquation::Var(const std::string& name) const { return Variables.Value(name); }

// The parse also walks the evaluation steps once, so that each evaluation
// only repeats their arithmetic.
void clsEquation::Parse() {
    interpreter::ParsedText parsed = interpreter::Parse(EquationText);
    Tokens = std::move(parsed.tokens);
    EvaluationOrder = std::move(parsed.order);
    Plan = interpreter::Compile(Tokens, EvaluationOrder, Variables);
    Parsed = true;
}
