#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "cli/project_json.h"
#include "model/project_file.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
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
