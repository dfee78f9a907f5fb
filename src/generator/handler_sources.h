#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "generator/text_file_writer.h"
#include "model/menus.h"
#include "model/records.h"

namespace gux {

// One of the Fortran handler sources: its file name and what writes its text for a project and its menus.
struct HandlerSourceKind {
    std::string_view FileName;
    std::function<void(const Project&, const ProjectMenus&, TextFileWriter&)> Write;
    bool OnlyWithMenus = false;  // a project without menus has no such file (and its text is empty)

    [[nodiscard]] bool IsWrittenFor(const ProjectMenus& menus) const { return !OnlyWithMenus || !menus.Empty(); }
};

// The handler sources in the order they are written: the button, static control, edit box and listbox handlers,
// the five window event handlers, then the menu handlers, which only a project with menus has.
std::span<const HandlerSourceKind> HandlerSourceKinds();

// The whole text of one handler source of `project` with `menus`, as the generator writes it.
std::string HandlerSourceText(const Project& project, const ProjectMenus& menus, const HandlerSourceKind& kind);

// The text of one handler source held in memory (a source with the user's lines merged in).
struct HandlerSource {
    std::string_view FileName;
    std::string Text;
};

}  // namespace gux
