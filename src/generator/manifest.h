#pragma once

#include "generator/text_file_writer.h"
#include "model/records.h"

namespace gux {

// The side-by-side manifest of the generated program: its identity and the dependency on the common
// controls version 6.
void WriteManifest(const Project& project, TextFileWriter& writer);

}  // namespace gux
