#pragma once
// The undefined value and the interpreter's own error numbers.

// The value of an expression where it is undefined. A true value of 1000
// cannot be told apart from it; every plotting window drops it.
constexpr double UndefinedValue = 1000;

enum : int {
    ErrParentheses = 1100,
    ErrUndefinedFunction = 1101,
    ErrUndefinedVariable = 1102,
    ErrInvalidExpression = 1103,
    ErrInvalidArgument = 1104
};
