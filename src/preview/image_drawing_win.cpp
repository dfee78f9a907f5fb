/*
 * Draws an image block's bitmap into a device context and keeps the back buffers that windows
 * paint from. LoadAndDrawImage loads a file, places its rectangle with PlaceImage, and passes
 * ImageToDrawFrom's settings to DrawImage. DrawImage clips to the image, follows PlanDrawImage's
 * copy, tile or stretch plan, then frames the clip region. BackBuffer owns a memory DC with its
 * bitmap selected; Paint draws nothing until Create has run.
 */
#include "preview/image_drawing_win.h"

#include "preview/image_placement.h"

namespace gux::preview {
namespace {

// Each piece keeps its own size, so StretchBlt only copies, while TransparentBlt also leaves out
// TransparentColour.
void CopyPiece(const ImagePiece& piece, const ImageToDraw& image, HDC source, HDC target) {
    if (image.Transparent) {
        TransparentBlt(target, piece.X, piece.Y, piece.Width, piece.Height, source, piece.SourceX, piece.SourceY,
                       piece.Width, piece.Height, image.TransparentColour);
    } else {
        StretchBlt(target, piece.X, piece.Y, piece.Width, piece.Height, source, piece.SourceX, piece.SourceY,
                   piece.Width, piece.Height, SRCCOPY);
    }
}

}  // namespace

ImageToDraw ImageToDrawFrom(const ImageBlock& block, const Rect32& placed) {
    ImageToDraw image;
    image.Rect = placed;
    image.DrawMode = block.DrawMode;
    // The block's flags count as set only when they equal 1.
    image.Transparent = block.Transparent == 1;
    image.TransparentColour = static_cast<COLORREF>(block.TransparentColor);
    image.Frame = block.Frame == 1;
    image.FrameColour = static_cast<COLORREF>(block.FrameColor);
    image.FrameWidth = block.FrameWidth;
    image.FrameHeight = block.FrameHeight;
    return image;
}

void DrawImage(const ImageToDraw& image, SIZE bitmapSize, HDC source, HDC target) {
    const Rect32 clip = ImageClipRect(image.Rect);
    // The same region clips every blit and is what FrameRgn outlines, so the frame follows the
    // clip rectangle rather than the bitmap.
    win::UniqueHandle<HRGN, win::DeleteGdiObject> region(CreateRectRgn(clip.Left, clip.Top, clip.Right, clip.Bottom));
    SelectClipRgn(target, region.Get());

    const DrawPlan plan = PlanDrawImage(image.DrawMode, image.Rect, bitmapSize.cx, bitmapSize.cy);
    switch (plan.How) {
        case DrawPlan::Kind::Copy:
        case DrawPlan::Kind::Tile:
            for (const ImagePiece& piece : plan.Pieces) CopyPiece(piece, image, source, target);
            break;
        case DrawPlan::Kind::Stretch: {
            const int width = image.Rect.Right - image.Rect.Left;
            const int height = image.Rect.Bottom - image.Rect.Top;
            if (image.Transparent) {
                // The whole bitmap is scaled into the image rectangle.
                TransparentBlt(target, image.Rect.Left, image.Rect.Top, width, height, source, 0, 0, bitmapSize.cx,
                               bitmapSize.cy, image.TransparentColour);
            } else {
                StretchBlt(target, image.Rect.Left, image.Rect.Top, width, height, source, 0, 0, bitmapSize.cx,
                           bitmapSize.cy, SRCCOPY);
            }
            break;
        }
        case DrawPlan::Kind::Nothing:
            break;
    }

    if (image.Frame) {
        win::UniqueBrush frame(CreateSolidBrush(image.FrameColour));
        FrameRgn(target, region.Get(), frame.Get(), image.FrameWidth, image.FrameHeight);
    }
    // Removes the clip so later drawing on `target` is not limited to this image.
    SelectClipRgn(target, nullptr);
}

void BackBuffer::Create(HWND window, int width, int height) {
    // Releases any earlier buffer first, so Create can be called again, for example with a new
    // size.
    Release();
    const win::WindowDcScope windowDc(window);
    dc_.Reset(CreateCompatibleDC(windowDc.Dc()));
    bitmap_.Reset(CreateCompatibleBitmap(windowDc.Dc(), width, height));
    SetStretchBltMode(dc_.Get(), COLORONCOLOR);
    // The DC's own bitmap is kept so Release can select it back before the buffer bitmap is
    // deleted.
    previous_ = SelectObject(dc_.Get(), bitmap_.Get());
    width_ = width;
    height_ = height;
}

void BackBuffer::Release() {
    // Selecting the old bitmap back before the resets frees the buffer bitmap only once it is no
    // longer selected, and before its DC.
    if (dc_ && previous_ != nullptr) SelectObject(dc_.Get(), previous_);
    previous_ = nullptr;
    bitmap_.Reset();
    dc_.Reset();
    width_ = height_ = 0;
}

void BackBuffer::Paint(HDC windowDc, const RECT& client) const {
    if (!dc_) return;
    // Copies a client-sized area from the buffer's origin.
    BitBlt(windowDc, 0, 0, client.right - client.left, client.bottom - client.top, dc_.Get(), 0, 0, SRCCOPY);
}

Rect32 LoadAndDrawImage(const std::filesystem::path& file, const ImageBlock& block, int placementMode,
                        bool sizeFromImage, std::int32_t width, std::int32_t height, std::int32_t offsetX,
                        std::int32_t offsetY, const Rect32& area, HDC target, const Rect32* drawAt) {
    win::UniqueBitmap bitmap(LoadBitmapFile(file));
    const SIZE size = BitmapSize(bitmap.Get());
    const Rect32 unplaced = sizeFromImage ? Rect32{0, 0, size.cx, size.cy} : Rect32{0, 0, width, height};
    const Rect32 placed = PlaceImage(placementMode, unplaced, area, offsetX, offsetY);
    // The placed rectangle is still returned, so callers can lay out around a missing picture.
    if (!bitmap) return placed;  // a missing file draws nothing, not even its frame
    UniqueDc source(CreateCompatibleDC(target));
    SetStretchBltMode(source.Get(), COLORONCOLOR);
    {
        // The scope ends before `source` is destroyed, so the bitmap is deselected first.
        win::SelectionScope selected(source.Get(), bitmap.Get());
        // drawAt changes only where the image is drawn; the return value is still `placed`.
        DrawImage(ImageToDrawFrom(block, drawAt != nullptr ? *drawAt : placed), size, source.Get(), target);
    }
    return placed;
}

}  // namespace gux::preview
