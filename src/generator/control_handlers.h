#pragma once

#include <string_view>

#include "generator/text_file_writer.h"
#include "model/records.h"

namespace gux {

inline constexpr std::string_view kStaticHandlersFileName = "GUX_StaticControl_OnInit.f90";
inline constexpr std::string_view kEditBoxHandlersFileName = "GUX_EditBox_Handlers.f90";
inline constexpr std::string_view kListBoxHandlersFileName = "GUX_ListBox_Handlers.f90";

// GUX_StaticControl_OnInit: one stub per text static control.
void WriteStaticHandlers(const Project& project, TextFileWriter& writer);

// GUX_EditBox_OnInit and EditBoxDefinedAction: one stub per edit box in each.
void WriteEditBoxHandlers(const Project& project, TextFileWriter& writer);

// GUX_ListBox_PreCreate (windows with a directory listbox only), GUX_ListBox_OnInit and ListBoxDefinedAction.
void WriteListBoxHandlers(const Project& project, TextFileWriter& writer);

}  // namespace gux
