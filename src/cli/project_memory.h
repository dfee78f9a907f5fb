#pragma once

#include <cstdint>

namespace gux {

// Prepares the heap of this process for a project read from a file of `fileBytes` bytes, so that its records can
// live on 2 MB pages where the system gives them on request (Linux with transparent huge pages): otherwise every 4 KB
// page of a large project costs a page fault when it is first touched, which takes longer than reading the file.
// Elsewhere, and for small files, it does nothing. Call it before the project is read.
void PrepareMemoryForProject(std::uintmax_t fileBytes);

}  // namespace gux
