/*
 * Shows a bitmap in a modal dialog and returns the colour of the pixel clicked. The constructor
 * caps the shown size at four fifths of the screen. At WM_INITDIALOG the window is resized in
 * pixels and the controls are moved under the picture. ColourAt turns client points into bitmap
 * pixels and reads them from the bitmap itself. Mouse moves update the swatch and RGB text, and a
 * click inside the picture stores the colour and ends the dialog.
 */
#include "dialogs/colour_from_image_win.h"

#include <algorithm>

#include "model/unicode_text.h"
#include "win/dialog_template_win.h"
#include "win/handles_win.h"
#include "win/unicode_win.h"
#include "win/window_appearance_win.h"
#include "win/window_thunk_win.h"

namespace gux {
namespace {

using win::ChildItem;
using win::ControlAtom;

constexpr int kMargin = kColourFromImageMargin;
constexpr int kStripHeight = 40;  // the prompt, the colour under the mouse and "Cancel" under the picture
constexpr int kMinimumWidth = 360;

class ColourFromImagePicker : public win::DialogBase<ColourFromImagePicker> {
public:
    // On a 1920 by 1080 screen the cap is 1536 by 824 pixels (four fifths, less the strip). A 2000
    // by 500 bitmap is then shown as 1536 by 500.
    explicit ColourFromImagePicker(HBITMAP bitmap) : bitmap_(bitmap) {
        BITMAP description{};
        GetObjectA(bitmap, sizeof description, &description);
        const int largestWidth = GetSystemMetrics(SM_CXSCREEN) * 4 / 5;
        const int largestHeight = GetSystemMetrics(SM_CYSCREEN) * 4 / 5 - kStripHeight;
        shown_ = {std::min<LONG>(description.bmWidth, largestWidth),
                  std::min<LONG>(description.bmHeight, largestHeight)};
    }
    [[nodiscard]] std::optional<std::int32_t> Chosen() const { return chosen_; }

    static win::DialogDescription Template() {
        win::DialogDescription dialog;
        dialog.Caption = kColourFromImageCaption;
        dialog.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK;
        dialog.FontName = "Arial";
        dialog.PointSize = 10;
        dialog.Rect = {0, 0, 200, 100};  // fitted to the picture at WM_INITDIALOG
        dialog.Items.push_back(ChildItem(ControlAtom::Static, "Click the pixel of the transparent color...",
                                         win::kNoItemId, SS_LEFT, 0, {0, 0, 10, 10}));
        dialog.Items.push_back(
            ChildItem(ControlAtom::Static, "", kColourFromImageSwatchId, SS_SUNKEN, 0, {0, 0, 10, 10}));
        dialog.Items.push_back(ChildItem(ControlAtom::Static, "", kColourFromImageValueId, SS_LEFT, 0, {0, 0, 10, 10}));
        dialog.Items.push_back(
            ChildItem(ControlAtom::Button, "Cancel", IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, 0, {0, 0, 10, 10}));
        return dialog;
    }

    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case WM_INITDIALOG:
                Layout();
                win::CentreOnOwner(Hwnd());
                return TRUE;
            case WM_PAINT:
                Paint();
                return TRUE;
            case WM_MOUSEMOVE:
                ShowColourAt(Point(lParam));
                return TRUE;
            case WM_LBUTTONDOWN:
                // Clicks in the margin or the strip find no colour and leave the dialog open. The
                // COLORREF is stored as it is, with red in the low byte.
                if (const std::optional<COLORREF> colour = ColourAt(Point(lParam))) {
                    chosen_ = static_cast<std::int32_t>(*colour);
                    EndDialog(Hwnd(), IDOK);
                }
                return TRUE;
            // The swatch is painted with the brush of the last colour shown. Before the mouse
            // first crosses the picture there is no brush, and FALSE leaves the default
            // background.
            case WM_CTLCOLORSTATIC:
                if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == kColourFromImageSwatchId && swatch_.Get()) {
                    return reinterpret_cast<INT_PTR>(swatch_.Get());
                }
                return FALSE;
            case WM_COMMAND:
                if (LOWORD(wParam) == IDCANCEL) EndDialog(Hwnd(), IDCANCEL);
                return TRUE;
            default:
                return FALSE;
        }
    }

private:
    // Read as signed 16-bit values, so points left of or above the client area stay negative and
    // fail ColourAt's bounds check.
    static POINT Point(LPARAM lParam) {
        return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    }

    // The client area holds the picture with a margin, and the strip under it.
    void Layout() {
        // Client size in pixels, turned into a window size for the current styles. A 100 by 50
        // picture gives a 360 by 106 client area, because the minimum width wins, and the strip
        // starts at y 66.
        const int width = std::max<int>(shown_.cx + 2 * kMargin, kMinimumWidth);
        const int height = shown_.cy + 2 * kMargin + kStripHeight;
        RECT frame{0, 0, width, height};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(Hwnd(), GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongPtrA(Hwnd(), GWL_EXSTYLE)));
        SetWindowPos(Hwnd(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER);
        const int top = shown_.cy + 2 * kMargin;
        // The prompt leaves 90 pixels at the right for the 80-wide Cancel button. The swatch and
        // the RGB text sit below the prompt.
        MoveWindow(GetDlgItem(Hwnd(), win::kNoItemId), kMargin, top, width - 2 * kMargin - 90, 16, FALSE);
        MoveWindow(GetDlgItem(Hwnd(), kColourFromImageSwatchId), kMargin, top + 18, 30, 16, FALSE);
        MoveWindow(GetDlgItem(Hwnd(), kColourFromImageValueId), kMargin + 36, top + 19, 150, 16, FALSE);
        MoveWindow(GetDlgItem(Hwnd(), IDCANCEL), width - kMargin - 80, top + 6, 80, 24, FALSE);
    }

    // Only shown_ is copied, so a capped picture is cut at its right and bottom. The inner scope
    // deselects the bitmap before its memory DC is deleted.
    void Paint() {
        win::PaintScope paint(Hwnd());
        const HDC source = CreateCompatibleDC(paint.Dc());
        {
            win::SelectionScope selected(source, bitmap_);
            BitBlt(paint.Dc(), kMargin, kMargin, shown_.cx, shown_.cy, source, 0, 0, SRCCOPY);
        }
        DeleteDC(source);
    }

    // The client point less the margin is the bitmap pixel. GetPixel reads the bitmap in a memory
    // DC, not the screen, so covered parts of the window still give the bitmap's colour.
    std::optional<COLORREF> ColourAt(POINT point) const {
        const int x = point.x - kMargin;
        const int y = point.y - kMargin;
        if (x < 0 || y < 0 || x >= shown_.cx || y >= shown_.cy) return std::nullopt;
        win::WindowDcScope screen(Hwnd());
        const HDC source = CreateCompatibleDC(screen.Dc());
        COLORREF colour = CLR_INVALID;
        {
            win::SelectionScope selected(source, bitmap_);
            colour = GetPixel(source, x, y);
        }
        DeleteDC(source);
        if (colour == CLR_INVALID) return std::nullopt;
        return colour;
    }

    // Points outside the picture keep the last colour shown. Invalidating the swatch makes its
    // repaint ask WM_CTLCOLORSTATIC for the new brush.
    void ShowColourAt(POINT point) {
        const std::optional<COLORREF> colour = ColourAt(point);
        if (!colour) return;
        swatch_.Reset(CreateSolidBrush(*colour));
        char text[48];
        wsprintfA(text, "RGB(%d, %d, %d)", GetRValue(*colour), GetGValue(*colour), GetBValue(*colour));
        SetDlgItemTextA(Hwnd(), kColourFromImageValueId, text);
        InvalidateRect(GetDlgItem(Hwnd(), kColourFromImageSwatchId), nullptr, TRUE);
    }

    HBITMAP bitmap_;
    SIZE shown_{};
    win::UniqueBrush swatch_;
    std::optional<std::int32_t> chosen_;
};

}  // namespace

// If the file cannot be loaded, the user is told and nothing is returned. The bitmap's owner
// outlives the dialog, whose address is passed as the creation parameter.
std::optional<std::int32_t> RunColourFromImagePicker(HINSTANCE instance, HWND owner,
                                                     const std::filesystem::path& file) {
    win::UniqueBitmap bitmap(
        static_cast<HBITMAP>(LoadImageW(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
    if (!bitmap.Get()) {
        win::ShowUtf8MessageBox(owner, "The image \"" + Utf8FromPath(file) + "\" cannot be loaded...",
                                kColourFromImageCaption, MB_ICONHAND | MB_TASKMODAL);
        return std::nullopt;
    }
    ColourFromImagePicker dialog(bitmap.Get());
    win::RunDialogFromDescription(instance, owner, ColourFromImagePicker::Template(), ColourFromImagePicker::Procedure,
                                  reinterpret_cast<LPARAM>(&dialog));
    return dialog.Chosen();
}

}  // namespace gux
