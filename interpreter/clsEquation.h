#pragma once
// The expression interpreter: every number and equation the program reads
// goes through an object of this class. It parses its text once and
// evaluates the parsed form again whenever a variable is rebound; the parsed
// forms of the last few texts it was given are kept, so that a loop that
// evaluates two texts in turn parses each of them once.
#include <array>
#include <cstdint>
#include <exception>
#include <string>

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
    clsEquation();
    void Graus(bool value);
    bool Graus() const;
    void VarClear();
    void Equation(const std::string& text);
    std::string Equation() const;
    void VarRemove(const std::string& name);
    double Solution() {
        if (Last.Stale) {
            Form& form = Forms[Active];
            return form.Parsed ? interpreter::Run(form.Plan, Variables, Last) : Evaluate();
        }
        return Last.Failed ? UndefinedValue : Last.Result;
    }
    void Solve();
    double Var(const std::string& name) const;
    void Var(const std::string& name, double value) {
        Last.Stale = true;
        Variables.Bind(name, value);
    }

private:
    // A text and, once it has been parsed, its evaluation steps. A text that
    // cannot be parsed keeps a program that raises the parse's error.
    struct Form {
        std::string Text;      // lower case
        bool Parsed = false;   // Plan belongs to Text
        interpreter::Program Plan;
        // The cells rebound while other forms were evaluated: the program
        // takes them as changes when its form is current again.
        std::uint64_t Missed = 0;
        std::uint64_t LastUse = 0;  // 0: the form holds no text yet
    };
    // Enough for the widest alternation of texts the program makes, two,
    // and a little more; the least recently used form makes room.
    static constexpr std::size_t KeptForms = 4;

    void Parse(Form& form);
    double Evaluate();  // Solve, giving what Solution then gives
    void MakeCurrent(std::size_t form);
    std::size_t LeastRecentlyUsed() const;

    interpreter::VariableList Variables;
    bool GrausFlag = false;     // stored and returned only: angles are always radians
    interpreter::Outcome Last;  // Stale, Failed and Result
    std::array<Form, KeptForms> Forms;
    std::size_t Active = 0;     // the form of the current text
    std::uint64_t Uses = 1;     // the count LastUse is taken from
    std::string Lowered;        // the text given last, lowered here without a new buffer each time
};
