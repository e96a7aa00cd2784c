#include "interpreter/Variables.h"

#include "interpreter/Scanner.h"

namespace interpreter {
namespace {

bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

}  // namespace

// Plotting loops rebind a one-letter name at every point: it is compared as
// it stands, folding case on the fly, without building a lowered copy.
int VariableList::Find(std::string_view name) const {
    const int n = static_cast<int>(cells_.size());
    for (int i = 0; i < n; ++i)
        if (SameAsciiFolded(cells_[i].name, name)) return i;
    return IsAscii(name) ? -1 : FindLowered(name);
}

int VariableList::FindLowered(std::string_view name) const {
    const std::string lower = LowerCase(name);
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i].name == lower) return static_cast<int>(i);
    return -1;
}

int VariableList::CellFor(std::string_view lowerName) {
    if (int i = Find(lowerName); i >= 0) return i;
    cells_.push_back({std::string(lowerName), 0, false});
    return static_cast<int>(cells_.size()) - 1;
}

void VariableList::BindSearching(std::string_view name, double value) {
    int i = Find(name);
    if (i < 0) {
        cells_.push_back({LowerCase(name), 0, false});
        i = static_cast<int>(cells_.size()) - 1;
    }
    lastBound_ = static_cast<std::size_t>(i);
    Set(lastBound_, value);
}

void VariableList::Remove(std::string_view name) {
    if (int i = Find(name); i >= 0) {
        cells_[i].bound = false;
        changes_ |= BitOf(static_cast<std::size_t>(i));
    }
}

void VariableList::Clear() {
    for (Variable& v : cells_) v.bound = false;
    changes_ = ~std::uint64_t{0};
}

double VariableList::Value(std::string_view name) const {
    const int i = Find(name);
    return i >= 0 && cells_[i].bound ? cells_[i].value : 0;
}

}  // namespace interpreter
