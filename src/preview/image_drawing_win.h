#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

#include "model/records.h"
#include "preview/preview_handles_win.h"

// Drawing of background and wallpaper images into a back buffer: the placed rectangle, the draw mode,
// the transparent colour and the frame. The image block of the record is read only; the placed
// rectangle is the drawing's own.

namespace gux::preview {

// The drawing fields of an image block, with the rectangle PlaceImage gave it.
struct ImageToDraw {
    Rect32 Rect;
    std::int32_t DrawMode = 0;
    bool Transparent = false;
    COLORREF TransparentColour = 0;
    bool Frame = false;
    COLORREF FrameColour = 0;
    std::int32_t FrameWidth = 0;
    std::int32_t FrameHeight = 0;
};
ImageToDraw ImageToDrawFrom(const ImageBlock& block, const Rect32& placed);

// Draws `bitmap` (already selected into `source`, of size `bitmapSize`) into `target` as the draw mode
// says, clipped to the rectangle grown by one pixel, then the frame along that clipping region.
void DrawImage(const ImageToDraw& image, SIZE bitmapSize, HDC source, HDC target);

// A memory bitmap of a window's client size that the window paints itself from.
class BackBuffer {
public:
    BackBuffer() = default;
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;
    ~BackBuffer() { Release(); }

    // A buffer of `width` x `height` compatible with `window`, with COLORONCOLOR stretching.
    void Create(HWND window, int width, int height);
    void Release();

    [[nodiscard]] HDC Dc() const { return dc_.Get(); }
    [[nodiscard]] HBITMAP Bitmap() const { return bitmap_.Get(); }
    [[nodiscard]] RECT Rect() const { return {0, 0, width_, height_}; }
    // Copies the buffer onto the window's device context at (0, 0) over `client`.
    void Paint(HDC windowDc, const RECT& client) const;

private:
    UniqueDc dc_;
    win::UniqueBitmap bitmap_;
    HGDIOBJ previous_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// Loads `file`, places it in `area` (ImageRect (0, 0, bitmap size) when `sizeFromImage`, else (0, 0,
// width, height)) and draws it into `target`, or into `drawAt` when given (an image being placed by hand).
// Returns the placed rectangle. A file that cannot be loaded draws nothing.
Rect32 LoadAndDrawImage(const std::filesystem::path& file, const ImageBlock& block, int placementMode,
                        bool sizeFromImage, std::int32_t width, std::int32_t height, std::int32_t offsetX,
                        std::int32_t offsetY, const Rect32& area, HDC target, const Rect32* drawAt = nullptr);

}  // namespace gux::preview
