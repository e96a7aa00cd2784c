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
    Stale = true;
}

bool clsEquation::Graus() const { return GrausFlag; }

void clsEquation::VarClear() {
    Variables.Clear();
    Stale = true;
}

// The text is not examined here: it is parsed at the next Solve.
void clsEquation::Equation(const std::string& text) {
    Parsed = false;
    Stale = true;
    EquationText = interpreter::LowerCase(text);
}

std::string clsEquation::Equation() const { return EquationText; }

void clsEquation::VarRemove(const std::string& name) {
    Variables.Remove(name);
    Stale = true;
}

double clsEquation::Solution() {
    if (Stale) Solve();
    return Failed ? UndefinedValue : Result;
}

// A raised error leaves Stale set, so the next Solution raises it again.
void clsEquation::Solve() {
    if (!Parsed) Parse();
    Failed = false;
    Result = UndefinedValue;
    double value = 0;
    if (interpreter::Run(Plan, Variables, value))
        Result = value;
    else
        Failed = true;
    Stale = false;
}

double clsEquation::Var(const std::string& name) const { return Variables.Value(name); }

void clsEquation::Var(const std::string& name, double value) {
    Stale = true;
    Variables.Bind(name, value);
}

// The parse also walks the evaluation steps once, so that each evaluation
// only repeats their arithmetic.
void clsEquation::Parse() {
    interpreter::ParsedText parsed = interpreter::Parse(EquationText);
    Tokens = std::move(parsed.tokens);
    EvaluationOrder = std::move(parsed.order);
    Plan = interpreter::Compile(Tokens, EvaluationOrder, Variables);
    Parsed = true;
}
