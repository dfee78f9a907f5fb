#pragma once

// The meanings of a window record's type, placement and size fields, shared by whatever creates, places or
// writes code for a window.

namespace gux {

enum class PlacementMode { Cell = 0, Coordinates = 1, SystemDefault = 2 };
enum class SizeMode { Outer = 0, ClientFromImage = 1, Client = 2 };
enum class WindowType { Window = 0, ModelessDialog = 1, ModalDialog = 2 };

}  // namespace gux
