#include "generator/handler_sources.h"

#include <vector>

#include "generator/button_handlers.h"
#include "generator/control_handlers.h"
#include "generator/window_event_handlers.h"

namespace gux {

std::span<const HandlerSourceKind> HandlerSourceKinds() {
    static const std::vector<HandlerSourceKind> kinds = [] {
        std::vector<HandlerSourceKind> all{
            {kButtonHandlersFileName, WriteButtonHandlers},
            {kStaticHandlersFileName, WriteStaticHandlers},
            {kEditBoxHandlersFileName, WriteEditBoxHandlers},
            {kListBoxHandlersFileName, WriteListBoxHandlers},
        };
        for (const WindowEventSource& source : WindowEventSources()) {
            all.push_back({source.FileName, [&source](const Project& project, TextFileWriter& writer) {
                               WriteWindowEventHandler(project, source, writer);
                           }});
        }
        return all;
    }();
    return kinds;
}

std::string HandlerSourceText(const Project& project, const HandlerSourceKind& kind) {
    // Handed on piece by piece, so that the whole text is not copied once more at the end.
    std::string text;
    TextFileWriter writer(RecordLimit::FortranComments, [&text](std::string_view piece) { text += piece; });
    kind.Write(project, writer);
    writer.Finish();
    return text;
}

}  // namespace gux
