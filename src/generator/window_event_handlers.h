#pragma once

#include <span>
#include <string_view>

#include "generator/handler_source_parts.h"
#include "generator/text_file_writer.h"
#include "model/records.h"

namespace gux {

// One of the five window event sources: its file name and the header of its subroutine.
struct WindowEventSource {
    std::string_view FileName;
    SubroutineHeader Header;
};

// The window event sources in the order they are written.
std::span<const WindowEventSource> WindowEventSources();

// The subroutine of `source`: an empty case for every window, where the user adds code.
void WriteWindowEventHandler(const Project& project, const WindowEventSource& source, TextFileWriter& writer);

}  // namespace gux
