#pragma once
// The bound variables of an interpreter object, keyed by name without regard
// to case.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace interpreter {

struct Variable {
    std::string name;  // lower case
    double value = 0;
    bool bound = false;
};

// Compares a stored lower-case key with a name folding only ASCII capitals;
// a name with accented capitals is lowered in full when this fails.
inline bool SameAsciiFolded(const std::string& key, std::string_view name) {
    if (key.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != key[i]) return false;
    }
    return true;
}

// A name keeps its cell once it has one: a parsed expression reads its
// variables by cell index, so rebinding costs no search at evaluation, and
// removing a variable only marks its cell unbound.
class VariableList {
public:
    int Find(std::string_view name) const;  // -1 when the name has no cell
    int CellFor(std::string_view lowerName);
    void Remove(std::string_view name);
    void Clear();
    double Value(std::string_view name) const;  // 0 when not bound

    // A plotting loop rebinds one name at every point: the cell bound last is
    // tried before any search.
    void Bind(std::string_view name, double value) {
        const std::size_t i = lastBound_;
        if (i < cells_.size() && SameAsciiFolded(cells_[i].name, name)) {
            Set(i, value);
            return;
        }
        BindSearching(name, value);
    }

    const Variable* Cells() const { return cells_.data(); }

    // The cells rebound, removed or cleared since the last call, one bit per
    // cell; every cell from the 64th on shares the last bit.
    std::uint64_t TakeChanges() {
        const std::uint64_t changes = changes_;
        changes_ = 0;
        return changes;
    }
    static std::uint64_t BitOf(std::size_t cell) { return std::uint64_t{1} << (cell < 63 ? cell : 63); }

private:
    // Kept out of line, so that the common search of an ASCII name stays small.
    [[gnu::noinline]] int FindLowered(std::string_view name) const;
    [[gnu::noinline]] void BindSearching(std::string_view name, double value);

    void Set(std::size_t i, double value) {
        cells_[i].value = value;
        cells_[i].bound = true;
        changes_ |= BitOf(i);
    }

    std::vector<Variable> cells_;
    std::size_t lastBound_ = 0;
    std::uint64_t changes_ = ~std::uint64_t{0};
};

}  // namespace interpreter
