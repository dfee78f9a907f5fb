#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

#include "model/records.h"
#include "win/handles_win.h"

// Owners for the handles the preview makes, and the few conversions from record fields to GDI objects.
// A record may name a shared system object (a standard icon, a system-colour or stock brush) or a file
// or colour the preview creates an object for; only the created ones are released.

namespace gux::preview {

struct DestroyIconHandle {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
struct DestroyCursorHandle {
    void operator()(HCURSOR cursor) const { DestroyCursor(cursor); }
};
struct DeleteDcHandle {
    void operator()(HDC dc) const { DeleteDC(dc); }
};

using UniqueIcon = win::UniqueHandle<HICON, DestroyIconHandle>;
using UniqueCursor = win::UniqueHandle<HCURSOR, DestroyCursorHandle>;
using UniqueDc = win::UniqueHandle<HDC, DeleteDcHandle>;

// A handle that is either created (and released by this owner) or shared with the system (never released).
template <class Unique, class Handle>
class MaybeOwned {
public:
    MaybeOwned() = default;
    static MaybeOwned Owned(Handle handle) {
        MaybeOwned result;
        result.owned_.Reset(handle);
        return result;
    }
    static MaybeOwned Shared(Handle handle) {
        MaybeOwned result;
        result.shared_ = handle;
        return result;
    }
    [[nodiscard]] Handle Get() const { return owned_ ? owned_.Get() : shared_; }
    void Reset() {
        owned_.Reset();
        shared_ = Handle{};
    }

private:
    Unique owned_;
    Handle shared_{};
};

using Brush = MaybeOwned<win::UniqueBrush, HBRUSH>;
using Icon = MaybeOwned<UniqueIcon, HICON>;
using Cursor = MaybeOwned<UniqueCursor, HCURSOR>;

// Kind 1 makes a solid brush; kinds 2 (GetSysColorBrush) and 3 (GetStockObject) share the system's.
// Anything else is no brush.
Brush MakeBrush(std::int32_t brushKind, std::int32_t brushValue);

// The class background of a brush coding: kind 2 is the system colour + 1 as Windows expects it in a
// class; `fallback` (also a colour + 1, or a stock brush) stands for the default kind 0.
Brush MakeClassBrush(std::int32_t brushKind, std::int32_t brushValue, HBRUSH fallback);

// A standard icon of the lookup table (kinds 1..6, shared), an icon file (kind 0, `file` with ".ico"
// already added, owned), or none.
Icon MakeIcon(std::int32_t iconKind, const std::filesystem::path& file);

// CreateFontIndirectA of a stored LOGFONTA.
HFONT CreateStoredFont(const LogFont& font);

// The bitmap of `file` from the picture source; null when there is none.
HBITMAP LoadBitmapFile(const std::filesystem::path& file);

// Every picture the engine shows by its file (IMAGE_BITMAP, IMAGE_ICON or IMAGE_CURSOR) comes through one
// source: the file itself, unless another source was set (a generated program looks in its own resources
// first). Null when there is no such picture.
using PictureSource = HANDLE (*)(const std::filesystem::path& file, UINT type);
void UsePictureSource(PictureSource source);
[[nodiscard]] HANDLE LoadPicture(const std::filesystem::path& file, UINT type);

// The size of a bitmap (0 x 0 for a null handle).
SIZE BitmapSize(HBITMAP bitmap);

}  // namespace gux::preview
