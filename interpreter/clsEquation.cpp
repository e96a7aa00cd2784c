#include "interpreter/clsEquation.h"
// Placeholder until the interpreter lands.
InterpreterError::InterpreterError(int number, std::string description)
    : number_(number), description_(std::move(description)), source_("Interpretador") {}
int InterpreterError::number() const { return number_; }
const std::string& InterpreterError::description() const { return description_; }
const std::string& InterpreterError::source() const { return source_; }
const char* InterpreterError::what() const noexcept { return description_.c_str(); }
void clsEquation::Graus(bool) {}
bool clsEquation::Graus() const { return false; }
void clsEquation::VarClear() {}
void clsEquation::Equation(const std::string&) {}
std::string clsEquation::Equation() const { return {}; }
void clsEquation::VarRemove(const std::string&) {}
double clsEquation::Solution() { return 0; }
void clsEquation::Solve() {}
double clsEquation::Var(const std::string&) const { return 0; }
void clsEquation::Var(const std::string&, double) {}
