#include "interpreter/clsEquation.h"

#include "interpreter/Compiler.h"

InterpreterError::InterpreterError(int number, std::string description)
    : number_(number), description_(std::move(description)), source_("Interpretador") {}
int InterpreterError::number() const { return number_; }
const std::string& InterpreterError::description() const { return description_; }
const std::string& InterpreterError::source() const { return source_; }
const char* InterpreterError::what() const noexcept { return description_.c_str(); }

// A new object holds the empty text, whose program raises the invalid
// expression, as nothing has been parsed.
clsEquation::clsEquation() {
    Forms[0].Parsed = true;
    Forms[0].LastUse = Uses;
}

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
// give the same text again at every point, others two texts in turn: the
// parse of a text given lately is kept, as parsing it again would give the
// same steps.
void clsEquation::Equation(const std::string& text) {
    Last.Stale = true;
    interpreter::LowerCase(text, Lowered);
    if (Lowered == Forms[Active].Text) return;
    for (std::size_t i = 0; i < KeptForms; ++i) {
        if (Forms[i].LastUse != 0 && Lowered == Forms[i].Text) return MakeCurrent(i);
    }
    const std::size_t room = LeastRecentlyUsed();
    Form& form = Forms[room];
    form.Text.swap(Lowered);
    form.Parsed = false;
    MakeCurrent(room);
}

std::string clsEquation::Equation() const { return Forms[Active].Text; }

void clsEquation::VarRemove(const std::string& name) {
    Variables.Remove(name);
    Last.Stale = true;
}

// A raised error leaves Stale set, so the next Solution raises it again.
void clsEquation::Solve() { Evaluate(); }

double clsEquation::Evaluate() {
    Form& form = Forms[Active];
    if (!form.Parsed) Parse(form);
    return interpreter::Run(form.Plan, Variables, Last);
}

double clsEquation::Var(const std::string& name) const { return Variables.Value(name); }

// The parse also walks the evaluation steps once, so that each evaluation
// only repeats their arithmetic. The error of a text that cannot be parsed
// depends on the text alone: it is kept as a program that raises it, so the
// evaluation raises it now and whenever the text comes back.
void clsEquation::Parse(Form& form) {
    try {
        const interpreter::ParsedText parsed = interpreter::Parse(form.Text);
        form.Plan = interpreter::Compile(parsed.tokens, parsed.order, Variables);
    } catch (const InterpreterError& error) {
        form.Plan = interpreter::Program{};
        form.Plan.errorNumber = error.number();
        form.Plan.errorDescription = error.description();
    }
    form.Parsed = true;
}

// Each program knows the cells rebound since it last ran from the list's
// record of changes, which only the running one takes. On a switch, the
// form that was current keeps what it has not taken yet, the others all that
// changed while it was current, and the new current one gets back all it
// missed.
void clsEquation::MakeCurrent(std::size_t current) {
    Forms[Active].Missed |= Variables.TakeChanges();
    const std::uint64_t meanwhile = Variables.TakeChangesSinceSwitch();
    for (std::size_t i = 0; i < KeptForms; ++i) {
        if (i != Active) Forms[i].Missed |= meanwhile;
    }
    Form& form = Forms[current];
    Variables.GiveBackChanges(form.Missed);
    form.Missed = 0;
    form.LastUse = ++Uses;
    Active = current;
}

std::size_t clsEquation::LeastRecentlyUsed() const {
    std::size_t oldest = Active == 0 ? 1 : 0;
    for (std::size_t i = 0; i < KeptForms; ++i) {
        if (i != Active && Forms[i].LastUse < Forms[oldest].LastUse) oldest = i;
    }
    return oldest;
}
