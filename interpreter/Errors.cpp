/*
 * Turns error numbers into Portuguese descriptions and throws them as InterpreterError; the Status
 * values 5, 6 and 11 share this numbering with the 1100-range errors.
 */
#include "interpreter/Errors.h"

#include "interpreter/clsEquation.h"

namespace interpreter {

// Numbers with no case, DomainFailure among them, get the invalid-expression text.
std::string DescriptionOf(int number) {
    switch (number) {
    case ErrParentheses: return "Número de parênteses incorrecto.";
    case ErrInvalidExpression: return "Expressão inválida";
    // This is Status 5; ErrInvalidArgument (1104) is described by the other overload.
    case InvalidArgument: return "Argumento inválido.";
    case Overflow: return "Capacidade excedida.";
    case DivisionByZero: return "Divisão por zero.";
    default: return "Expressão inválida";
    }
}

std::string DescriptionOf(int number, std::string_view detail) {
    switch (number) {
    // Function tokens end in "(", so the added ")" closes the call: "foo(" gives "Função não
    // definida: foo()".
    case ErrUndefinedFunction: return "Função não definida: " + std::string(detail) + ")";
    case ErrUndefinedVariable: return "Variável não definida: " + std::string(detail);
    case ErrInvalidArgument: return "Argumento inválido na expressão: " + std::string(detail) + ")";
    default: return DescriptionOf(number);
    }
}

void Raise(int number, std::string description) { throw InterpreterError(number, std::move(description)); }

// The Status itself is the error number: Overflow raises 6.
void RaiseArithmetic(Status status) { Raise(status, DescriptionOf(status)); }

void RaiseParentheses() { Raise(ErrParentheses, DescriptionOf(ErrParentheses)); }

void RaiseUndefinedVariable(std::string_view name) {
    Raise(ErrUndefinedVariable, DescriptionOf(ErrUndefinedVariable, name));
}

}  // namespace interpreter
