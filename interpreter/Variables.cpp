/*
 * Finds, creates, binds and unbinds the cells of a VariableList. Find compares each stored
 * lower-case name with the given one, folding ASCII capitals on the fly, and searches again with
 * LowerCase only for names with bytes of 0x80 or above. A name with no cell gets a new one at the
 * end of both parallel vectors. Every change of a binding marks its cell's bit through Changed.
 */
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

bool SameAsciiFolded(const std::string& key, std::string_view name) {
    if (key.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        // Only the given name is folded, since keys are stored lower case: 'X' (0x58) plus 32 is
        // 'x' (0x78).
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != key[i]) return false;
    }
    return true;
}

// Plotting loops rebind a one-letter name at every point: it is compared as
// it stands, folding case on the fly, without building a lowered copy.
int VariableList::Find(std::string_view name) const {
    const int n = static_cast<int>(names_.size());
    for (int i = 0; i < n; ++i)
        if (SameAsciiFolded(names_[i], name)) return i;
    // Only a name holding a byte of 0x80 or above pays for a lowered copy and a second search.
    return IsAscii(name) ? -1 : FindLowered(name);
}

int VariableList::FindLowered(std::string_view name) const {
    const std::string lower = LowerCase(name);
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == lower) return static_cast<int>(i);
    return -1;
}

std::size_t VariableList::NewCell(std::string lowerName) {
    names_.push_back(std::move(lowerName));
    bindings_.emplace_back();
    // Both vectors grow together, so the new name's index is also its binding's cell.
    return names_.size() - 1;
}

int VariableList::CellFor(std::string_view lowerName) {
    if (int i = Find(lowerName); i >= 0) return i;
    return static_cast<int>(NewCell(std::string(lowerName)));
}

void VariableList::BindSearching(std::string_view name, double value) {
    const int found = Find(name);
    // Keeps the cell, its bit and the name as given, for Bind's fast path.
    lastBound_ = found >= 0 ? static_cast<std::size_t>(found) : NewCell(LowerCase(name));
    lastName_ = name;
    lastBit_ = BitOf(lastBound_);
    bindings_[lastBound_] = {value, true};
    Changed(lastBit_);
}

void VariableList::Remove(std::string_view name) {
    if (int i = Find(name); i >= 0) {
        // The cell and its name stay, so compiled cell indexes remain valid.
        bindings_[i].bound = false;
        Changed(BitOf(static_cast<std::size_t>(i)));
    }
}

void VariableList::Clear() {
    for (Binding& b : bindings_) b.bound = false;
    // All bits are set, as every cell may have changed.
    Changed(~std::uint64_t{0});
}

double VariableList::Value(std::string_view name) const {
    const int i = Find(name);
    // A name without a cell and an unbound cell both read as 0.
    return i >= 0 && bindings_[i].bound ? bindings_[i].value : 0;
}

}  // namespace interpreter
