/*
 * Builds the ordered table of handler sources, each pairing a file name with the function that
 * writes its text, and renders one entry into a string. The table is a function-local static
 * filled on the first call. Writers that need only the project are wrapped so they accept the
 * menus and ignore them.
 */
#include "generator/handler_sources.h"

#include <vector>

#include "generator/button_handlers.h"
#include "generator/control_handlers.h"
#include "generator/menu_handlers.h"
#include "generator/window_event_handlers.h"

namespace gux {

std::span<const HandlerSourceKind> HandlerSourceKinds() {
    // A function-local static is initialised once, so every call returns a span over the same
    // entries in the same order.
    static const std::vector<HandlerSourceKind> kinds = [] {
        // The sources of controls and window events do not depend on the menus.
        const auto ofProject = [](void (*write)(const Project&, TextFileWriter&)) {
            // The function pointer is captured by value, so each wrapper calls its own writer.
            return [write](const Project& project, const ProjectMenus&, TextFileWriter& writer) {
                write(project, writer);
            };
        };
        std::vector<HandlerSourceKind> all{
            {kButtonHandlersFileName, ofProject(WriteButtonHandlers)},
            {kStaticHandlersFileName, ofProject(WriteStaticHandlers)},
            {kEditBoxHandlersFileName, ofProject(WriteEditBoxHandlers)},
            {kListBoxHandlersFileName, ofProject(WriteListBoxHandlers)},
        };
        for (const WindowEventSource& source : WindowEventSources()) {
            all.push_back({source.FileName,
                           [&source](const Project& project, const ProjectMenus&, TextFileWriter& writer) {
                               WriteWindowEventHandler(project, source, writer);
                           }});
        }
        // The menu handlers come last and are the only entry whose third field, OnlyWithMenus, is
        // true, so IsWrittenFor drops it for a project without menus.
        all.push_back({kMenuHandlersFileName,
                       [](const Project&, const ProjectMenus& menus, TextFileWriter& writer) {
                           WriteMenuHandlers(menus, writer);
                       },
                       true});
        return all;
    }();
    return kinds;
}

std::string HandlerSourceText(const Project& project, const ProjectMenus& menus, const HandlerSourceKind& kind) {
    // Handed on piece by piece, so that the whole text is not copied once more at the end.
    std::string text;
    // HoldsGeneratedSource sets up its writer the same way, so the text built here matches what
    // that comparison generates.
    TextFileWriter writer(RecordLimit::FortranComments, [&text](std::string_view piece) { text += piece; });
    kind.Write(project, menus, writer);
    // Finish is called before the text is returned so that any piece still held by the writer
    // reaches the callback.
    writer.Finish();
    return text;
}

}  // namespace gux
