#pragma once
// The expression interpreter: every number and equation the program reads
// goes through an object of this class.
#include <exception>
#include <string>

constexpr double UndefinedValue = 1000;
enum : int {
    ErrParentheses = 1100,
    ErrUndefinedFunction = 1101,
    ErrUndefinedVariable = 1102,
    ErrInvalidExpression = 1103,
    ErrInvalidArgument = 1104
};

class InterpreterError : public std::exception {
public:
    InterpreterError(int number, std::string description);
    int number() const;
    const std::string& description() const;
    const std::string& source() const;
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
    double Solution();
    void Solve();
    double Var(const std::string& name) const;
    void Var(const std::string& name, double value);
};
