#pragma once

#include <cstdlib>

#include "model/records.h"

// Benchmarks measure projects at the model's full capacity.

template <class List>
void FillToCapacity(List& records) {
    if (!records.Resize(List::kCapacity)) std::abort();
}

inline void FillWindowToCapacity(gux::WindowRecord& window) {
    FillToCapacity(window.Images);
    FillToCapacity(window.Buttons);
    FillToCapacity(window.Statics);
    FillToCapacity(window.EditBoxes);
    FillToCapacity(window.ListBoxes);
}
