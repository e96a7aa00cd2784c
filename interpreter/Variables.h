#pragma once
// The bound variables of an interpreter object, keyed by name without regard
// to case.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace interpreter {

// What a cell holds; its name is kept apart, so that an evaluation reads
// the bindings from a tight array.
struct Binding {
    double value = 0;
    bool bound = false;
};

// Compares a stored lower-case key with a name folding only ASCII capitals;
// a name with accented capitals is lowered in full when this fails.
bool SameAsciiFolded(const std::string& key, std::string_view name);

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

    // A plotting loop rebinds one name at every point, most often written
    // the same way each time: a name with the very bytes of the last one
    // bound goes to its cell without a search. Cells are never taken away,
    // so that cell stays valid.
    void Bind(std::string_view name, double value) {
        if (lastBound_ != NoCell && SameBytes(name, lastName_)) {
            bindings_[lastBound_] = {value, true};
            Changed(lastBit_);
            return;
        }
        BindSearching(name, value);
    }

    const Binding* Cells() const { return bindings_.data(); }
    const std::string& NameOf(std::size_t cell) const { return names_[cell]; }

    // The cells rebound, removed or cleared since the last call, one bit per
    // cell; every cell from the 64th on shares the last bit.
    std::uint64_t TakeChanges() {
        const std::uint64_t changes = changes_;
        changes_ = 0;
        return changes;
    }
    // An object that keeps several programs over one list runs one of them
    // at a time. This second record of the same changes, taken only when it
    // switches to another, tells the others what changed while they did not
    // run; the changes a program missed are given back to the first record
    // when it runs again.
    std::uint64_t TakeChangesSinceSwitch() {
        const std::uint64_t changes = changesSinceSwitch_;
        changesSinceSwitch_ = 0;
        return changes;
    }
    void GiveBackChanges(std::uint64_t changes) { changes_ |= changes; }

    static std::uint64_t BitOf(std::size_t cell) { return std::uint64_t{1} << (cell < 63 ? cell : 63); }

private:
    // Both records of changes note every change.
    void Changed(std::uint64_t bit) {
        changes_ |= bit;
        changesSinceSwitch_ |= bit;
    }

    static bool SameBytes(std::string_view a, const std::string& b) {
        if (a.size() != b.size()) return false;
        if (a.size() == 1) return a[0] == b[0];  // the usual "x" or "t"
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

    // Kept out of line, so that the common search of an ASCII name stays small.
    [[gnu::noinline]] int FindLowered(std::string_view name) const;
    [[gnu::noinline]] void BindSearching(std::string_view name, double value);
    std::size_t NewCell(std::string lowerName);

    static constexpr std::size_t NoCell = ~std::size_t{0};

    std::vector<std::string> names_;  // lower case, one per cell
    std::vector<Binding> bindings_;   // one per cell
    std::size_t lastBound_ = NoCell;
    std::string lastName_;            // as it was given to Bind
    std::uint64_t lastBit_ = 0;       // BitOf(lastBound_)
    std::uint64_t changes_ = ~std::uint64_t{0};
    std::uint64_t changesSinceSwitch_ = ~std::uint64_t{0};
};

}  // namespace interpreter
