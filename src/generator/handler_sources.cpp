#include "generator/handler_sources.h"

#include "generator/button_handlers.h"
#include "generator/control_handlers.h"
#include "generator/text_file_writer.h"
#include "generator/window_event_handlers.h"

namespace gux {
namespace {

// The text that `write(project, writer)` produces.
template <typename Write>
HandlerSource Generated(const Project& project, std::string_view name, Write write) {
    TextFileWriter text(RecordLimit::FortranComments);
    write(project, text);
    return {name, text.Contents()};
}

}  // namespace

std::vector<HandlerSource> HandlerSources(const Project& project) {
    std::vector<HandlerSource> sources;
    sources.push_back(Generated(project, kButtonHandlersFileName, WriteButtonHandlers));
    sources.push_back(Generated(project, kStaticHandlersFileName, WriteStaticHandlers));
    sources.push_back(Generated(project, kEditBoxHandlersFileName, WriteEditBoxHandlers));
    sources.push_back(Generated(project, kListBoxHandlersFileName, WriteListBoxHandlers));
    for (const WindowEventSource& source : WindowEventSources()) {
        sources.push_back(Generated(project, source.FileName, [&](const Project& p, TextFileWriter& text) {
            WriteWindowEventHandler(p, source, text);
        }));
    }
    return sources;
}

}  // namespace gux
