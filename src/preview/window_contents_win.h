#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/records.h"
#include "preview/engine_host_win.h"
#include "preview/image_drawing_win.h"
#include "preview/preview_handles_win.h"

// Everything inside one preview window or dialog: the back buffer with the background brush and images,
// the controls with their fonts, images, image lists and brushes, and the tooltip control. The records
// are only read; every handle made here is owned here and released by Release().

namespace gux::preview {

// How a control asks to be coloured (WM_CTLCOLOR*): a copy of its colour block with the brush made for it.
struct ColourAnswer {
    bool Custom = false;
    bool Opaque = false;
    COLORREF TextColour = 0;
    Brush Background;
};

struct PreviewControl {
    HWND Hwnd = nullptr;
    win::UniqueFont Font;
    ColourAnswer Colours;
    ColourAnswer ReadOnlyColours;   // edit boxes: used while read-only or disabled
    Icon IconImage;                 // buttons and statics showing an icon
    win::UniqueBitmap BitmapImage;  // buttons and statics showing a bitmap
    win::UniqueImageList Images;    // the four-state buttons
};

// A tooltip waiting for the tooltip control: its text, and the control it belongs to. A static gets no mouse
// messages, so its tool is its rectangle in the window.
struct PendingTool {
    std::string Text;
    HWND Control = nullptr;
    bool ByRectangle = false;
};

// The background image being placed in the image placement preview: drawn at `DrawAt` when given; its
// placed rectangle comes back in `Placed`.
struct EditedImage {
    int Number = 0;
    std::optional<Rect32> DrawAt;
    Rect32 Placed;
};

class WindowContents {
public:
    WindowContents() = default;
    WindowContents(const WindowContents&) = delete;
    WindowContents& operator=(const WindowContents&) = delete;
    ~WindowContents() { Release(); }

    // A back buffer of `size` filled with the window's background brush (`defaultBrush` for BrushKind 0)
    // with the background images drawn over it in number order. Image files are relative to `folder`.
    void PrepareBackBuffer(HWND window, const WindowRecord& record, SIZE size, HBRUSH defaultBrush,
                           const std::filesystem::path& folder, EditedImage* edited = nullptr);

    // Controls made from now on as the design view wants them: clipped by their siblings, so that the selection
    // frames lying on them stay visible, and without the tooltip control, which no mouse reaches there.
    void ForDesignView() { forDesignView_ = true; }

    // Statics, edit boxes, listboxes and buttons in that order; the tooltip control follows (OnMouseOver). A host given
    // with the window's number hears of each control (and of each listbox before it is made).
    void CreateControls(HWND window, HINSTANCE instance, const WindowRecord& record,
                        const std::filesystem::path& folder, EngineHost* host = nullptr, int windowNumber = 0);

    // Frees the controls' fonts, images, image lists and brushes, destroys the tooltip control and the
    // back buffer. The controls themselves go with their window.
    void Release();

    // Copies the back buffer to the window in its WM_PAINT; the host, when given, paints after it.
    void Paint(HWND window, EngineHost* host = nullptr, int windowNumber = 0);

    // The answer to WM_CTLCOLORSTATIC / WM_CTLCOLOREDIT / WM_CTLCOLORLISTBOX for `control`, or nothing
    // when the default handling should answer.
    [[nodiscard]] std::optional<HBRUSH> AnswerColour(UINT message, HDC dc, HWND control) const;

    // The tooltip control and its tools, made when the mouse first comes over the painted window (its WM_SETCURSOR,
    // which the window also gets for its controls before their mouse messages): the tools subclass their controls, and
    // under Wine every message to a subclassed control costs a call to the server, so a window of many controls
    // made them at once took a quarter longer to show.
    void OnMouseOver(HWND window);

    // Statics get no mouse messages, so the window hands its mouse moves to the tooltip control.
    void RelayMouseMove(HWND window, WPARAM wParam, LPARAM lParam) const;

    // The control of a kind by its number, or null.
    using Kind = ControlKind;
    [[nodiscard]] HWND ControlHandle(Kind kind, int number) const;
    [[nodiscard]] const BackBuffer& Buffer() const { return buffer_; }

private:
    void CreateStatic(HWND window, HINSTANCE instance, const StaticRecord& record, const std::filesystem::path& folder);
    void CreateEditBox(HWND window, HINSTANCE instance, const EditBoxRecord& record);
    void CreateListBox(HWND window, HINSTANCE instance, const ListBoxRecord& record,
                       const std::filesystem::path& folder);
    void CreateButton(HWND window, HINSTANCE instance, const ButtonRecord& record, const std::filesystem::path& folder);
    void CollectTooltips(const WindowRecord& record);
    [[nodiscard]] DWORD ChildStyle() const { return forDesignView_ ? WS_CHILD | WS_CLIPSIBLINGS : WS_CHILD; }

    BackBuffer buffer_;
    std::vector<PreviewControl> statics_;
    std::vector<PreviewControl> editBoxes_;
    std::vector<PreviewControl> listBoxes_;
    std::vector<PreviewControl> buttons_;
    win::UniqueWindow tooltip_;
    HINSTANCE instance_ = nullptr;
    std::vector<PendingTool> pendingTools_;
    bool painted_ = false;
    bool forDesignView_ = false;
};

}  // namespace gux::preview
