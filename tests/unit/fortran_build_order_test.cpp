// The order of compiling a program's Fortran sources: a module before its users, name order otherwise.

#include "cli/fortran_build_order.h"

#include <gtest/gtest.h>

namespace gux {
namespace {

// Each case gives sources as name and text pairs and the exact order BuildOrder must return, with
// the case's label added to any failure message. In the circle case, each module uses the other.
// The expected order holds b.f90 then a.f90, each once, so a cycle neither repeats nor drops a
// source.
TEST(BuildOrder, AModuleComesBeforeTheSourcesThatUseIt) {
    const struct {
        const char* what;
        std::vector<FortranSource> sources;
        std::vector<std::string> order;
    } cases[] = {
        {"no modules: name order", {{"a.f90", " x = 1\n"}, {"b.f90", " y = 2\n"}}, {"a.f90", "b.f90"}},
        {"a user module sorting after the handlers that use it",
         {{"GUX_Button_Handlers.f90", " subroutine B()\r\n use solver\r\n end\r\n"},
          {"GUX_Window_ON_WM_PAINT.f90", " subroutine P()\r\n end\r\n"},
          {"solver.f90", " module solver\r\n contains\r\n end module solver\r\n"}},
         {"solver.f90", "GUX_Button_Handlers.f90", "GUX_Window_ON_WM_PAINT.f90"}},
        {"a chain of modules, names in any case, every form of use",
         {{"a.f90", "  USE, Intrinsic :: iso_c_binding\n  Use :: Mesh, only: nodes ! the grid\n"},
          {"b.f90", "Module MESH\n use units\nend module\n"},
          {"c.f90", "module units\nend module units\n"}},
         {"c.f90", "b.f90", "a.f90"}},
        {"a commented use and a module procedure name nothing",
         {{"a.f90", "! use b_mod\n"}, {"b.f90", "module b_mod\n module procedure x\nend module\n"}},
         {"a.f90", "b.f90"}},
        {"a circle: each source once",
         {{"a.f90", "module one\n use two\nend module\n"}, {"b.f90", "module two\n use one\nend module\n"}},
         {"b.f90", "a.f90"}},
    };
    // EXPECT_EQ records a failure and goes on, so one failing case does not hide the cases after
    // it.
    for (const auto& c : cases) {
        EXPECT_EQ(BuildOrder(c.sources), c.order) << c.what;
    }
}

// The result has one list per input source, in input order, naming the sources that define the
// modules it uses. A source that uses nothing defined among the inputs gets an empty list. In the
// second case, a.f90 uses mesh twice and units once, so it gets b.f90 and c.f90 once each. b.f90's
// own use of units is not passed on to a.f90. The intrinsic iso_c_binding adds nothing. d.f90,
// which uses only the module it defines, gets no list entries.
TEST(ModuleSuppliers, AreTheSourcesDefiningTheModulesASourceUses) {
    const struct {
        const char* what;
        std::vector<FortranSource> sources;
        std::vector<std::vector<std::string>> suppliers;
    } cases[] = {
        {"no modules", {{"a.f90", " x = 1\n"}, {"b.f90", " y = 2\n"}}, {{}, {}}},
        {"direct users only, each supplier once, the compiler's own modules and its own module left out",
         {{"a.f90", " use mesh\n use units\n use mesh\n use, intrinsic :: iso_c_binding\n"},
          {"b.f90", "module mesh\n use units\nend module\n"},
          {"c.f90", "module units\nend module units\n"},
          {"d.f90", "module own\nend module\nsubroutine s\n use own\nend\n"}},
         {{"b.f90", "c.f90"}, {"c.f90"}, {}, {}}},
        {"a circle",
         {{"a.f90", "module one\n use two\nend module\n"}, {"b.f90", "module two\n use one\nend module\n"}},
         {{"b.f90"}, {"a.f90"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ModuleSuppliers(c.sources), c.suppliers) << c.what;
    }
}

}  // namespace
}  // namespace gux
