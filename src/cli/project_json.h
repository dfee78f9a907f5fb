#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "model/file_status.h"
#include "model/records.h"

// The JSON twin of a project file, a text that git can show and merge: every stored field under the model's
// name, in file order, one a line (project_json_fields.h says what each looks like). Importing the export of
// a project gives its file again byte for byte.

namespace gux {

// Writes the project's JSON text to `out`, field by field.
void ExportProject(const Project& project, std::ostream& out);
std::string ExportedProject(const Project& project);

// Reads a JSON text into a project that writes a file the reader accepts. On success `project` is replaced by
// the new project; otherwise it is left as it was and the reason names the field and what is wrong with it
// ("Windows[1].Buttons[2].Width: missing", records counted from 1 as the wizard numbers them), or the line and
// column of a text that is not JSON.
// The windows are imported one at a time as the text is read, so that the text and its document are never held
// whole; the refusals are those of a text read whole.
FileStatus ImportProject(std::string_view json, std::unique_ptr<Project>& project);
FileStatus ImportProject(std::istream& json, std::unique_ptr<Project>& project);

// Told each window of a text being imported, in order from 1, as soon as it was imported without a fault; the
// window is valid during the call.
using ImportedWindowSink = std::function<void(int number, const WindowRecord& window)>;
// Imports as ImportProject does, but hands the windows on rather than keeping them: a project file can then be
// written while the text is read. On success `parameters` and `windowCount` tell the rest of the project; a fault
// found after some windows were handed on still fails the import.
FileStatus ImportProjectWindowByWindow(std::istream& json, ProgramParameters& parameters, int& windowCount,
                                       const ImportedWindowSink& takeWindow);

}  // namespace gux
