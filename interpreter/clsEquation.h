#pragma once
// The expression interpreter: every number and equation the program reads
// goes through an object of this class. It parses its text once and
// evaluates the parsed form again whenever a variable is rebound.
#include <exception>
#include <string>
#include <vector>

#include "interpreter/ErrorNumbers.h"
#include "interpreter/Program.h"
#include "interpreter/Scanner.h"
#include "interpreter/Variables.h"

// Every error that Solve or Solution raises: the interpreter's own (1100 to
// 1104) and the arithmetic errors 5 (invalid argument), 6 (overflow) and 11
// (division by zero).
class InterpreterError : public std::exception {
public:
    InterpreterError(int number, std::string description);
    int number() const;
    const std::string& description() const;
    const std::string& source() const;  // "Interpretador"
    const char* what() const noexcept override;

private:
    int number_;
    std::string description_;
    std::string source_;
};

class clsEquation {
public:
    void Graus(bool value);
    bool Graus() const;
    void VarClear();
    void Equation(const std::string& text);
    std::string Equation() const;
    void VarRemove(const std::string& name);
    double Solution() {
        if (Last.Stale) return Parsed ? interpreter::Run(Plan, Variables, Last) : Evaluate();
        return Last.Failed ? UndefinedValue : Last.Result;
    }
    void Solve();
    double Var(const std::string& name) const;
    void Var(const std::string& name, double value) {
        Last.Stale = true;
        Variables.Bind(name, value);
    }

private:
    void Parse();
    double Evaluate();  // Solve, giving what Solution then gives

    bool Parsed = true;   // Tokens and Plan belong to EquationText
    interpreter::VariableList Variables;
    std::string EquationText;  // lower case
    bool GrausFlag = false;    // stored and returned only: angles are always radians
    interpreter::Outcome Last;  // Stale, Failed and Result
    std::vector<interpreter::Token> Tokens;
    std::vector<int> EvaluationOrder;
    interpreter::Program Plan;  // the evaluation steps of Tokens, fixed by the parse
};
