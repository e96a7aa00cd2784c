#pragma once
// The bound variables of an interpreter object, keyed by name without regard
// to case.
#include <string>
#include <string_view>
#include <vector>

namespace interpreter {

struct Variable {
    std::string name;  // lower case
    double value = 0;
    bool bound = false;
};

// A name keeps its cell once it has one: a parsed expression reads its
// variables by cell index, so rebinding costs no search at evaluation, and
// removing a variable only marks its cell unbound.
class VariableList {
public:
    int Find(std::string_view name) const;  // -1 when the name has no cell
    int CellFor(std::string_view lowerName);
    void Bind(std::string_view name, double value);
    void Remove(std::string_view name);
    void Clear();
    double Value(std::string_view name) const;  // 0 when not bound

    const Variable* Cells() const { return cells_.data(); }

private:
    // Kept out of line, so that the common search of an ASCII name stays small.
    [[gnu::noinline]] int FindLowered(std::string_view name) const;

    std::vector<Variable> cells_;
};

}  // namespace interpreter
