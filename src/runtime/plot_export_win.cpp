#include "runtime/plot_export_win.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "model/atomic_file.h"
#include "model/png_file.h"
#include "preview/plot_table.h"
#include "runtime/fortran_strings.h"
#include "runtime/static_drawing_win.h"
#include "runtime/user_dialogs_win.h"
#include "win/dialog_template_win.h"
#include "win/handles_win.h"

namespace gux::runtime {
namespace {

using preview::PlotData;

// What SaveGUXStaticPlot and SaveGUXStaticPlotData give back in ierror.
constexpr std::int32_t kSaved = 0;
constexpr std::int32_t kNoPlot = 1;
constexpr std::int32_t kNotWritten = 2;

enum MenuCommand : UINT { kCopyPicture = 1, kCopyData, kSavePictureAs, kSaveDataAs };

// A path of the program's ANSI code page, as its strings and dialogs give it.
std::filesystem::path AnsiPath(const std::string& path) {
    return std::filesystem::path(win::WidenAnsi(path));
}

std::optional<std::string> PngBytes(HWND control, const PlotData& data) {
    const std::optional<RgbPicture> picture = PlotPicture(control, data);
    if (!picture) return std::nullopt;
    return PngFileBytes(*picture);
}

std::int32_t SavePicture(HWND control, const PlotData& data, const std::string& path) {
    const std::optional<std::string> png = PngBytes(control, data);
    if (!png) return kNotWritten;
    return WriteFileAtomically(AnsiPath(path), *png).Ok() ? kSaved : kNotWritten;
}

std::int32_t SaveData(HWND, const PlotData& data, const std::string& path) {
    return WriteFileAtomically(AnsiPath(path), preview::PlotTableText(data, ',')).Ok() ? kSaved : kNotWritten;
}

// The plot of the static `number` of window `window` saved by `save` into the Fortran string `path`.
std::int32_t SaveShownPlot(std::int32_t window, std::int32_t number, const char* path, std::int32_t length,
                           std::int32_t (*save)(HWND, const PlotData&, const std::string&)) {
    const HWND control = StaticHandle(window, number);
    const PlotData* data = control != nullptr ? ShownPlot(control) : nullptr;
    if (data == nullptr) return kNoPlot;
    return save(control, *data, TrimmedFromFortran(path, length));
}

// Memory the clipboard takes over: `size` bytes filled by `fill`, or null.
template <typename Fill>
HGLOBAL ClipboardMemory(std::size_t size, Fill fill) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (memory == nullptr) return nullptr;
    void* bytes = GlobalLock(memory);
    if (bytes == nullptr) {
        GlobalFree(memory);
        return nullptr;
    }
    fill(static_cast<char*>(bytes));
    GlobalUnlock(memory);
    return memory;
}

// Puts `memory` on the clipboard in `format`, in place of what it held; it is freed when the clipboard
// refuses it.
void PutOnClipboard(HWND owner, UINT format, HGLOBAL memory) {
    if (memory == nullptr) return;
    if (OpenClipboard(owner) == FALSE) {
        GlobalFree(memory);
        return;
    }
    EmptyClipboard();
    if (SetClipboardData(format, memory) == nullptr) GlobalFree(memory);
    CloseClipboard();
}

// The picture as a device-independent bitmap of 32 bits, its rows from the bottom as CF_DIB has them.
void CopyPicture(HWND control, const PlotData& data) {
    const std::optional<RgbPicture> picture = PlotPicture(control, data);
    if (!picture) return;
    BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), picture->Width, picture->Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(picture->Width);
    const std::size_t size = sizeof header + rowBytes * static_cast<std::size_t>(picture->Height);
    PutOnClipboard(control, CF_DIB, ClipboardMemory(size, [&](char* bytes) {
                       std::memcpy(bytes, &header, sizeof header);
                       for (int y = 0; y < picture->Height; ++y) {
                           const std::size_t from = static_cast<std::size_t>(picture->Height - 1 - y) * picture->Width;
                           std::memcpy(bytes + sizeof header + rowBytes * static_cast<std::size_t>(y),
                                       picture->Pixels.data() + from, rowBytes);
                       }
                   }));
}

// The columns separated by tabs, as spreadsheets paste them into cells.
void CopyData(HWND control, const PlotData& data) {
    const std::string table = preview::PlotTableText(data, '\t');
    PutOnClipboard(control, CF_TEXT, ClipboardMemory(table.size() + 1, [&](char* bytes) {
                       std::memcpy(bytes, table.c_str(), table.size() + 1);
                   }));
}

void SaveAs(HWND control, const PlotData& data, bool picture) {
    const HWND owner = GetAncestor(control, GA_ROOT);
    FileQuestion question;
    question.Kind = FileDialogKind::Save;
    question.Title = picture ? "Save Picture As" : "Save Data As";
    question.Filter =
        picture ? "PNG pictures (*.png)|*.png|All files (*.*)|*.*" : "CSV files (*.csv)|*.csv|All files (*.*)|*.*";
    question.DefaultExtension = picture ? "png" : "csv";
    const std::optional<std::string> path = ChooseFile(owner, question);
    if (!path) return;
    if ((picture ? SavePicture : SaveData)(control, data, *path) == kSaved) return;
    const std::string text = "The " + std::string(picture ? "picture" : "data") + " cannot be written to " + *path +
                             ". Choose a folder you can write to.";
    MessageBoxA(owner, text.c_str(), question.Title.c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace

void ShowPlotMenu(HWND control, const PlotData& data, POINT screen) {
    // A menu asked for from the keyboard comes at (-1, -1): it opens at the plot's corner.
    if (screen.x == -1 && screen.y == -1) {
        screen = {0, 0};
        ClientToScreen(control, &screen);
    }
    const win::UniqueMenu menu(CreatePopupMenu());
    if (!menu) return;
    AppendMenuA(menu.Get(), MF_STRING, kCopyPicture, "Copy &Picture");
    AppendMenuA(menu.Get(), MF_STRING, kCopyData, "Copy &Data");
    AppendMenuA(menu.Get(), MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu.Get(), MF_STRING, kSavePictureAs, "&Save Picture As...");
    AppendMenuA(menu.Get(), MF_STRING, kSaveDataAs, "Save D&ata As...");
    // The plot is copied: a handler that runs while the menu is open may plot again.
    const PlotData shown = data;
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, 0, control, nullptr));
    switch (chosen) {
        case kCopyPicture:
            CopyPicture(control, shown);
            break;
        case kCopyData:
            CopyData(control, shown);
            break;
        case kSavePictureAs:
            SaveAs(control, shown, true);
            break;
        case kSaveDataAs:
            SaveAs(control, shown, false);
            break;
        default:
            break;
    }
}

}  // namespace gux::runtime

extern "C" {

// The plot of a static as a PNG file at the static's size; 0 when written, 1 when the static shows no plot, 2
// when the file cannot be written (nothing is then left at `path`).
std::int32_t gux_rt_save_plot_picture(std::int32_t window, std::int32_t number, const char* path, std::int32_t length) {
    return gux::runtime::SaveShownPlot(window, number, path, length, gux::runtime::SavePicture);
}

// The curves of a static's plot as a CSV file; the same answers.
std::int32_t gux_rt_save_plot_data(std::int32_t window, std::int32_t number, const char* path, std::int32_t length) {
    return gux::runtime::SaveShownPlot(window, number, path, length, gux::runtime::SaveData);
}

}  // extern "C"
