#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "generator/text_file_writer.h"
#include "model/records.h"

namespace gux {

// One of the nine Fortran handler sources: its file name and what writes its text for a project.
struct HandlerSourceKind {
    std::string_view FileName;
    std::function<void(const Project&, TextFileWriter&)> Write;
};

// The nine handler sources in the order they are written: the button, static control, edit box and listbox
// handlers, then the five window event handlers.
std::span<const HandlerSourceKind> HandlerSourceKinds();

// The whole text of one handler source of `project`, as the generator writes it.
std::string HandlerSourceText(const Project& project, const HandlerSourceKind& kind);

// The text of one handler source held in memory (a source with the user's lines merged in).
struct HandlerSource {
    std::string_view FileName;
    std::string Text;
};

}  // namespace gux
