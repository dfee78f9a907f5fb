#pragma once

#include <string>
#include <vector>

// The order in which the Fortran sources of a program are compiled: a source that defines a module comes before
// the sources that use it, since the compiler reads a used module from the file the defining source made.

namespace gux {

// A source: its file name and its text.
struct FortranSource {
    std::string Name;
    std::string Text;
};

// The names of `sources` (given in name order) in an order that compiles: the name order, each source preceded
// by the sources that define the modules it uses. Modules of no source (the compiler's own) change nothing;
// sources that use each other's modules in a circle cannot all compile, but each still comes once.
[[nodiscard]] std::vector<std::string> BuildOrder(const std::vector<FortranSource>& sources);

// For each of `sources`, in the same order, the names of the other sources that define a module it uses (in the
// order of `sources`): what must be compiled again before it when one of them changes.
[[nodiscard]] std::vector<std::vector<std::string>> ModuleSuppliers(const std::vector<FortranSource>& sources);

}  // namespace gux
