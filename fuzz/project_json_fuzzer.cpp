#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cli/json_reader.h"
#include "cli/project_json.h"
#include "json_tree_as_json.h"
#include "model/project_file.h"

// Any input is read by the fast JSON reader exactly as nlohmann's parser reads it: the same texts are JSON, with
// the same values, the items of the streamed list included.
// An input that the project file's reader accepts (a file of the project-file fuzzer's corpus, or one made from
// it) exports to a JSON text that imports to exactly the same bytes. Any other input is taken as JSON text: it is
// either refused with a reason, leaving the caller's project alone, or it makes a project whose file the reader
// accepts and whose export imports to that same file again.

namespace {

std::string ImportedFile(const std::string& json) {
    std::unique_ptr<gux::Project> project;
    if (!gux::ImportProject(json, project).Ok()) __builtin_trap();
    return gux::SerializeProject(*project);
}

void ExpectReadAsNlohmannReadsIt(std::string_view bytes) {
    std::vector<nlohmann::json> items;
    gux::StreamedJsonList streamed{"Windows", [&items](std::size_t number, gux::JsonValue item) {
                                       if (number != items.size() + 1) __builtin_trap();
                                       items.push_back(gux::JsonOf(item));
                                   }};
    gux::JsonSource source(bytes);
    gux::JsonTree tree;
    std::string problem;
    const bool read = source.ReadTree(tree, streamed, problem);
    if (read != nlohmann::json::accept(bytes)) __builtin_trap();
    if (!read) {
        if (problem.empty()) __builtin_trap();
        return;
    }
    nlohmann::json document = gux::JsonOf(tree.Root());
    if (tree.Root().Type() == gux::JsonValue::Kind::Object) {
        // Where the list is named twice, its items cannot be put back: such a text is compared no further.
        std::size_t named = 0;
        bool list = false;
        gux::JsonValue member = tree.Root().First();
        for (std::size_t i = 0; i < tree.Root().Size(); ++i, member = member.Next()) {
            if (member.Key() != "Windows") continue;
            ++named;
            list = member.IsList();
        }
        if (named > 1) return;
        if (list) document["Windows"] = items;
    }
    if (!gux::SameJson(document, nlohmann::json::parse(bytes))) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ExpectReadAsNlohmannReadsIt(bytes);
    std::unique_ptr<gux::Project> project;
    if (gux::ParseProject(bytes, project).Ok()) {
        if (ImportedFile(gux::ExportedProject(*project)) != bytes) __builtin_trap();
        return 0;
    }
    const gux::FileStatus status = gux::ImportProject(bytes, project);
    if (!status.Ok()) {
        if (project != nullptr || status.Reason.empty()) __builtin_trap();
        return 0;
    }
    const std::string file = gux::SerializeProject(*project);
    std::unique_ptr<gux::Project> read;
    if (!gux::ParseProject(file, read).Ok()) __builtin_trap();
    if (ImportedFile(gux::ExportedProject(*project)) != file) __builtin_trap();
    return 0;
}
