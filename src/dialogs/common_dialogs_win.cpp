#include "dialogs/common_dialogs_win.h"

#include <commdlg.h>

#include <array>

#include "model/unicode_text.h"
#include "win/common_dialog_filter.h"
#include "win/log_font_win.h"

namespace gux {
namespace {

// The common dialogs' library is loaded when a dialog is first shown, not at start: under Wine it brings the shell,
// OLE and the printing libraries with it, which would otherwise hold memory for the whole run.
template <typename Function>
Function* CommonDialog(const char* name) {
    static HMODULE library = LoadLibraryW(L"comdlg32.dll");
    return library ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}

BOOL ShowColourDialog(CHOOSECOLORA* choose) {
    auto* show = CommonDialog<decltype(ChooseColorA)>("ChooseColorA");
    return show != nullptr && show(choose);
}

BOOL ShowFontDialog(CHOOSEFONTA* choose) {
    auto* show = CommonDialog<decltype(ChooseFontA)>("ChooseFontA");
    return show != nullptr && show(choose);
}

BOOL ShowOpenFileDialog(OPENFILENAMEW* open) {
    auto* show = CommonDialog<decltype(GetOpenFileNameW)>("GetOpenFileNameW");
    return show != nullptr && show(open);
}

// ChooseColorA has no title of its own: the hook gives it one.
UINT_PTR CALLBACK TitleHook(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto& choose = *reinterpret_cast<const CHOOSECOLORA*>(lParam);
        SetWindowTextA(dialog, reinterpret_cast<const char*>(choose.lCustData));
    }
    return 0;
}

}  // namespace

std::optional<std::int32_t> RunColourChooser(HWND owner, std::string_view title, std::int32_t initial) {
    static std::array<COLORREF, 16> customColours{};  // kept for the run, as users expect
    const std::string caption(title);
    CHOOSECOLORA choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = owner;
    choose.rgbResult = static_cast<COLORREF>(initial);
    choose.lpCustColors = customColours.data();
    choose.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK;
    choose.lCustData = reinterpret_cast<LPARAM>(caption.c_str());
    choose.lpfnHook = TitleHook;
    if (!ShowColourDialog(&choose)) return std::nullopt;
    return static_cast<std::int32_t>(choose.rgbResult);
}

std::optional<LogFont> RunFontChooser(HWND owner, const LogFont& initial) {
    LOGFONTA font = win::ToLogFontA(initial);
    CHOOSEFONTA choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = owner;
    choose.lpLogFont = &font;
    choose.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
    if (!ShowFontDialog(&choose)) return std::nullopt;
    return win::FromLogFontA(font);
}

std::optional<std::filesystem::path> RunOpenFileDialog(HWND owner, std::string_view title, std::string_view filter) {
    const std::wstring filters = WideFromUtf8(win::CommonDialogFilter(filter));
    const std::wstring caption = WideFromUtf8(title);
    // Room for a long path: the folder a user picks from may be longer than MAX_PATH.
    std::wstring file(32768, L'\0');
    OPENFILENAMEW open{};
    open.lStructSize = sizeof open;
    open.hwndOwner = owner;
    open.lpstrFilter = filters.c_str();
    open.lpstrFile = file.data();
    open.nMaxFile = static_cast<DWORD>(file.size());
    open.lpstrTitle = caption.c_str();
    // The working directory is the current project's folder: the dialog must not move it.
    open.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!ShowOpenFileDialog(&open)) return std::nullopt;
    file.resize(file.find(L'\0'));
    return std::filesystem::path(file);
}

}  // namespace gux
