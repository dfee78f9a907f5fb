#pragma once

#include <string_view>

#include "generator/text_file_writer.h"
#include "model/records.h"

namespace gux {

inline constexpr std::string_view kButtonHandlersFileName = "GUX_Button_Handlers.f90";

// GUX_Button_OnInit and ButtonDefinedAction: one commented stub per button, by window and button number.
void WriteButtonHandlers(const Project& project, TextFileWriter& writer);

}  // namespace gux
