#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "model/project_file.h"

// Any byte string must be either refused with a reason or read into a project that writes back
// to exactly the same bytes; the check that holds no records must come to the same outcome.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<gux::Project> project;
    const gux::FileStatus status = gux::ParseProject(bytes, project);
    if (status.Ok()) {
        if (gux::SerializeProject(*project) != bytes) __builtin_trap();
    } else if (project != nullptr || status.Reason.empty()) {
        __builtin_trap();
    }
    const gux::FileStatus checked = gux::CheckProject(bytes);
    if (checked.Kind != status.Kind || checked.Reason != status.Reason) __builtin_trap();
    return 0;
}
