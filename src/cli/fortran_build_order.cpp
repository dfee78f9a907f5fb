#include "cli/fortran_build_order.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "model/ascii_case.h"

namespace gux {
namespace {

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The words of a statement line, without its comment; "::" and "," stand alone.
std::vector<std::string> Words(std::string_view line) {
    line = line.substr(0, line.find('!'));
    std::vector<std::string> words;
    for (std::size_t at = 0; at < line.size();) {
        if (IsNameCharacter(line[at])) {
            std::size_t end = at;
            while (end < line.size() && IsNameCharacter(line[end])) ++end;
            words.push_back(AsciiLowercase(line.substr(at, end - at)));
            at = end;
        } else if (line.substr(at, 2) == "::") {
            words.emplace_back("::");
            at += 2;
        } else {
            if (line[at] == ',') words.emplace_back(",");
            ++at;
        }
    }
    return words;
}

struct ModuleLines {
    std::set<std::string> Defined;
    std::set<std::string> Used;
};

// "module name", and "use name", "use, intrinsic :: name", "use :: name" with or without an "only" list.
ModuleLines ReadModuleLines(const std::string& text) {
    ModuleLines found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> words = Words(line);
        if (words.size() == 2 && words[0] == "module") found.Defined.insert(words[1]);
        if (words.empty() || words[0] != "use") continue;
        std::size_t name = 1;
        if (name < words.size() && words[name] == ",") name += 2;  // ", intrinsic" or ", non_intrinsic"
        if (name < words.size() && words[name] == "::") ++name;
        if (name < words.size()) found.Used.insert(words[name]);
    }
    return found;
}

// What each source waits for: the other sources whose modules it uses.
std::vector<std::set<std::size_t>> WaitsFor(const std::vector<FortranSource>& sources) {
    std::vector<ModuleLines> modules;
    std::map<std::string, std::size_t> definedIn;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        modules.push_back(ReadModuleLines(sources[i].Text));
        for (const std::string& name : modules.back().Defined) definedIn.try_emplace(name, i);
    }
    std::vector<std::set<std::size_t>> waitsFor(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        for (const std::string& name : modules[i].Used) {
            if (const auto defining = definedIn.find(name); defining != definedIn.end() && defining->second != i) {
                waitsFor[i].insert(defining->second);
            }
        }
    }
    return waitsFor;
}

}  // namespace

std::vector<std::vector<std::string>> ModuleSuppliers(const std::vector<FortranSource>& sources) {
    std::vector<std::vector<std::string>> suppliers;
    for (const std::set<std::size_t>& waited : WaitsFor(sources)) {
        suppliers.emplace_back();
        for (const std::size_t other : waited) suppliers.back().push_back(sources[other].Name);
    }
    return suppliers;
}

std::vector<std::string> BuildOrder(const std::vector<FortranSource>& sources) {
    const std::vector<std::set<std::size_t>> waitsFor = WaitsFor(sources);
    // Name order, each source preceded by the sources it waits for; a source met again while its own wait is
    // being resolved (a circle) is not waited for again, and the compiler tells what it cannot find.
    std::vector<std::string> order;
    std::vector<bool> visited(sources.size(), false);
    const auto place = [&](const auto& self, std::size_t i) -> void {
        if (visited[i]) return;
        visited[i] = true;
        for (const std::size_t other : waitsFor[i]) self(self, other);
        order.push_back(sources[i].Name);
    };
    for (std::size_t i = 0; i < sources.size(); ++i) place(place, i);
    return order;
}

}  // namespace gux
