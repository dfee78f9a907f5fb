/*
 * Builds and owns the child controls, back buffer and tooltip of one preview window or dialog from
 * its WindowRecord. PrepareBackBuffer draws the background brush and images off-screen, and Paint
 * copies that buffer to the screen. CreateControls makes statics, edit boxes, list boxes and
 * buttons in that order, one vector per kind, where index k-1 holds record number k;
 * ControlHandle, CollectTooltips and AnswerColour rely on that match. Tooltip texts are gathered
 * at creation, but the tooltip control is made only on the first mouse-over after a paint.
 */
#include "preview/window_contents_win.h"

#include <commctrl.h>

#include <filesystem>
#include <string>

#include "model/plain_file_name.h"
#include "model/style_tables.h"
#include "preview/preview_rules.h"
#include "win/unicode_win.h"

namespace gux::preview {
namespace {

// The tip background colour, and the width in pixels beyond which TTM_SETMAXTIPWIDTH makes tip
// text wrap.
constexpr COLORREF kTooltipBackground = RGB(255, 255, 128);
constexpr int kTooltipMaxWidth = 222;

// The positions of switches the preview itself looks at.
constexpr int kGroupBoxSwitch = 6;     // BS_GROUPBOX in the button table
// These index the records' per-switch flag arrays, so they must stay in step with the positions in
// the style tables.
constexpr int kMultiColumnSwitch = 3;  // LBS_MULTICOLUMN in the listbox table

// These values match the integer kinds stored in the records.
enum StaticKind { kTextStatic = 0, kGraphicsStatic = 1, kImageStatic = 2 };
enum ButtonKind { kStandardButton = 0, kWindowsImageButton = 1, kFourImageButton = 2 };
enum ImageKind { kIconImage = 1, kBitmapImage = 2 };

// A stored caption as Win32 reads it: the bytes up to the first NUL (the whole field when it has none).
std::string AsCString(std::string_view stored) {
    // For a field stored as "OK" followed by NULs the result is "OK"; with no NUL, find gives npos
    // and substr takes the whole field.
    return std::string(stored.substr(0, stored.find('\0')));
}

std::filesystem::path PathIn(const std::filesystem::path& folder, const PathText& stored, std::string_view extension) {
    return StoredFileIn(folder, AdjustedName(stored.Raw()), extension);
}

HMENU IdAsMenu(int id) {
    // A child window's id travels in the HMENU parameter of CreateWindowExA; going through INT_PTR
    // widens the int before the pointer cast.
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

ColourAnswer MakeColourAnswer(const ColourBlock& block) {
    ColourAnswer answer;
    answer.Custom = block.CustomColors == 1;
    // With custom colours off, no brush or text colour is filled in; every use of an answer checks
    // Custom first.
    if (!answer.Custom) return answer;
    answer.Opaque = block.OpaqueBackground == 1;
    answer.TextColour = static_cast<COLORREF>(block.TextColor);
    answer.Background = MakeBrush(block.BrushKind, block.BrushValue);
    return answer;
}

HBRUSH Answer(const ColourAnswer& answer, HDC dc) {
    // TRANSPARENT lets the returned background brush show behind the text instead of a solid text
    // cell.
    SetBkMode(dc, answer.Opaque ? OPAQUE : TRANSPARENT);
    SetTextColor(dc, answer.TextColour);
    // The brush stays owned by the answer, so the returned handle is valid only while the
    // control's entry exists.
    return answer.Background.Get();
}

const PreviewControl* FindControl(const std::vector<PreviewControl>& controls, HWND hwnd) {
    // A control whose creation failed holds a null handle, so a null query must not match it.
    if (hwnd == nullptr) return nullptr;
    for (const PreviewControl& control : controls) {
        if (control.Hwnd == hwnd) return &control;
    }
    return nullptr;
}

void SetCustomFont(PreviewControl& control, std::int32_t customFont, const LogFont& font) {
    if (customFont != 1) return;
    // The font is kept in the control's entry so it lives as long as the control draws with it;
    // TRUE asks for a redraw.
    control.Font.Reset(CreateStoredFont(font));
    SendMessageA(control.Hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(control.Font.Get()), TRUE);
}

// An icon from the standard table (StdIcon 1..6) or from `file`.
Icon LoadControlIcon(std::int32_t stdIcon, const std::filesystem::path& file) {
    // A standard icon comes from the system and is wrapped as shared; only an icon loaded from the
    // file is wrapped as owned.
    if (const auto standard = StandardIcon(stdIcon))
        return Icon::Shared(LoadIconA(nullptr, MAKEINTRESOURCEA(*standard)));
    return Icon::Owned(static_cast<HICON>(LoadPicture(file, IMAGE_ICON)));
}

// Lists `path` (the stored Windows-1252 text) into the listbox the way DlgDirListW does. It may change the current
// directory when the path names one, so the wizard's own working directory is put back afterwards.
void FillDirectoryListing(HWND window, const std::filesystem::path& folder, std::string_view path, int listBoxId,
                          UINT attributes) {
    const std::filesystem::path previous = win::CurrentFolder();
    SetCurrentDirectoryW(folder.c_str());
    std::wstring buffer = Windows1252Path(path).wstring();
    // Truncate first, then pad. A 300-character path keeps 260 characters and is padded with NULs
    // to 261, so DlgDirListW always has MAX_PATH characters plus a terminator to write into.
    buffer.resize(std::min<std::size_t>(buffer.size(), MAX_PATH));
    buffer.resize(MAX_PATH + 1, L'\0');  // DlgDirListW writes the folder part back into it
    DlgDirListW(window, buffer.data(), listBoxId, 0, attributes);
    // The previous directory is put back whatever DlgDirListW did.
    SetCurrentDirectoryW(previous.c_str());
}

}  // namespace

// Fills the buffer with the record's brush, or with `defaultBrush` when MakeBrush yields none,
// then draws the images in record order, so later images cover earlier ones. For the image being
// edited, `edited->DrawAt` (when set) replaces the computed placement, and the rectangle actually
// used is handed back in `edited->Placed`.
void WindowContents::PrepareBackBuffer(HWND window, const WindowRecord& record, SIZE size, HBRUSH defaultBrush,
                                       const std::filesystem::path& folder, EditedImage* edited) {
    buffer_.Create(window, size.cx, size.cy);
    const RECT rect = buffer_.Rect();
    const Brush background = MakeBrush(record.BrushKind, record.BrushValue);
    FillRect(buffer_.Dc(), &rect, background.Get() != nullptr ? background.Get() : defaultBrush);

    const Rect32 area{0, 0, size.cx, size.cy};
    for (int number = 1; number <= record.ImageCount(); ++number) {
        const BackgroundImageRecord& image = record.Image(number);
        const bool isEdited = edited != nullptr && edited->Number == number;
        const Rect32* drawAt = isEdited && edited->DrawAt ? &*edited->DrawAt : nullptr;
        const Rect32 placed = LoadAndDrawImage(PathIn(folder, image.Image.ImageFile, ".bmp"), image.Image,
                                               image.PlacementMode, image.SizeFromImage == 1, image.Width, image.Height,
                                               image.OffsetX, image.OffsetY, area, buffer_.Dc(), drawAt);
        if (isEdited) edited->Placed = placed;
    }
}

// Each control is reported to the host right after it is made, with the handle that ControlHandle
// now finds. BeforeListBox runs before each list box so the host can act before any directory
// listing fills it. The instance is kept for the tooltip made later, and design views collect no
// tooltips.
void WindowContents::CreateControls(HWND window, HINSTANCE instance, const WindowRecord& record,
                                    const std::filesystem::path& folder, EngineHost* host, int windowNumber) {
    const auto created = [&](ControlKind kind, int number) {
        if (host != nullptr) host->OnControlCreated(windowNumber, window, kind, number, ControlHandle(kind, number));
    };
    for (int k = 1; k <= record.StaticCount(); ++k) {
        CreateStatic(window, instance, record.Static(k), folder);
        created(ControlKind::Static, k);
    }
    for (int k = 1; k <= record.EditBoxCount(); ++k) {
        CreateEditBox(window, instance, record.EditBox(k));
        created(ControlKind::EditBox, k);
    }
    for (int k = 1; k <= record.ListBoxCount(); ++k) {
        if (host != nullptr) host->BeforeListBox(windowNumber, k);
        CreateListBox(window, instance, record.ListBox(k), folder);
        created(ControlKind::ListBox, k);
    }
    for (int k = 1; k <= record.ButtonCount(); ++k) {
        CreateButton(window, instance, record.Button(k), folder);
        created(ControlKind::Button, k);
    }
    instance_ = instance;
    // This must follow control creation, because the tooltip lists take handles from the per-kind
    // vectors by record number.
    if (!forDesignView_) CollectTooltips(record);
}

void WindowContents::CreateStatic(HWND window, HINSTANCE instance, const StaticRecord& record,
                                  const std::filesystem::path& folder) {
    const DWORD style = ComposeStyle(kStaticStyleTable, record.StaticStyleFlags) |
                        ComposeStyle(kWindowStyleTable, record.WindowStyleFlags) | ChildStyle() | WS_VISIBLE;
    const DWORD exStyle = ComposeStyle(kExStyleTable, record.ExStyleFlags);
    // Only text statics get a caption; graphic and image statics are created with empty text.
    const std::string text = record.StaticKind == kTextStatic ? AsCString(record.Text.Raw()) : std::string();
    PreviewControl& control = statics_.emplace_back();
    // Statics keep id 0: they carry no command of their own.
    control.Hwnd = CreateWindowExA(exStyle, "static", text.c_str(), style, record.XLeft, record.YTop, record.Width,
                                   record.Height, window, IdAsMenu(0), instance, nullptr);
    if (record.StaticKind == kTextStatic) SetCustomFont(control, record.CustomFont, record.Font);
    // Every kind answers with its colour block when its switch is on, so the brush is made for every kind.
    control.Colours = MakeColourAnswer(
        {record.CustomColors, record.BrushKind, record.BrushValue, 0, record.OpaqueBackground, record.TextColor});
    // An ImageKind other than icon or bitmap leaves the static without an image.
    if (record.StaticKind == kImageStatic) {
        if (record.ImageKind == kIconImage) {
            control.IconImage = LoadControlIcon(record.StdIcon, PathIn(folder, record.ImageFile(), ".ico"));
            // The icon is held in the control's entry, so the handle given to the static stays
            // valid.
            SendMessageA(control.Hwnd, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(control.IconImage.Get()));
        } else if (record.ImageKind == kBitmapImage) {
            control.BitmapImage.Reset(LoadBitmapFile(PathIn(folder, record.ImageFile(), ".bmp")));
            SendMessageA(control.Hwnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(control.BitmapImage.Get()));
        }
    }
}

void WindowContents::CreateEditBox(HWND window, HINSTANCE instance, const EditBoxRecord& record) {
    const DWORD style = ComposeStyle(kEditStyleTable, record.EditStyleFlags) |
                        ComposeStyle(kWindowStyleTable, record.WindowStyleFlags) | ChildStyle();
    const DWORD exStyle = ComposeStyle(kExStyleTable, record.ExStyleFlags);
    PreviewControl& control = editBoxes_.emplace_back();
    // The edit box is created empty and its text is set afterwards.
    control.Hwnd = CreateWindowExA(exStyle, "edit", "", style, record.XLeft, record.YTop, record.Width, record.Height,
                                   window, IdAsMenu(record.ControlId), instance, nullptr);
    // The whole field as stored, trailing blanks included: the generated program shows it so too.
    SetWindowTextA(control.Hwnd, AsCString(record.Text.Raw()).c_str());
    SetCustomFont(control, record.CustomFont, record.Font);
    control.Colours = MakeColourAnswer(record.Colours);
    // Two blocks are kept because an edit box asks through WM_CTLCOLOREDIT normally, but through
    // WM_CTLCOLORSTATIC when read-only or disabled.
    control.ReadOnlyColours = MakeColourAnswer(record.ReadOnlyColours);
}

void WindowContents::CreateListBox(HWND window, HINSTANCE instance, const ListBoxRecord& record,
                                   const std::filesystem::path& folder) {
    const DWORD style = ComposeStyle(kListBoxStyleTable, record.ListBoxStyleFlags) |
                        ComposeStyle(kWindowStyleTable, record.WindowStyleFlags) | ChildStyle();
    const DWORD exStyle = ComposeStyle(kExStyleTable, record.ExStyleFlags);
    PreviewControl& control = listBoxes_.emplace_back();
    control.Hwnd = CreateWindowExA(exStyle, "listbox", "", style, record.XLeft, record.YTop, record.Width,
                                   record.Height, window, IdAsMenu(record.ControlId), instance, nullptr);
    // A column width only means something to a multi-column list box.
    if (record.ListBoxStyleFlags[kMultiColumnSwitch] != 0) {
        SendMessageA(control.Hwnd, LB_SETCOLUMNWIDTH, static_cast<WPARAM>(record.ColumnWidth), 0);
    }
    SetCustomFont(control, record.CustomFont, record.Font);
    control.Colours = MakeColourAnswer(record.Colours);
    // DlgDirListW finds the list box by its id inside `window`, so the listing can only be filled
    // after the control exists.
    if (record.DirList == 1) {
        FillDirectoryListing(window, folder, record.DirPath.Visible(), record.ControlId,
                             ComposeStyle(kDirAttrTable, record.DirAttrFlags));
    }
}

void WindowContents::CreateButton(HWND window, HINSTANCE instance, const ButtonRecord& record,
                                  const std::filesystem::path& folder) {
    const DWORD style = ComposeStyle(kButtonStyleTable, record.ButtonStyleFlags) |
                        ComposeStyle(kWindowStyleTable, record.WindowStyleFlags) | ChildStyle();
    const DWORD exStyle = ComposeStyle(kExStyleTable, record.ExStyleFlags);
    PreviewControl& control = buttons_.emplace_back();
    control.Hwnd =
        CreateWindowExA(exStyle, "button", AsCString(record.Text.Raw()).c_str(), style, record.XLeft, record.YTop,
                        record.Width, record.Height, window, IdAsMenu(record.ControlId), instance, nullptr);
    // When InitialCheck gives no state, the button keeps the check state it was created with.
    if (const auto check = InitialCheck(record)) SendMessageA(control.Hwnd, BM_SETCHECK, *check, 0);

    switch (record.ButtonKind) {
        case kStandardButton:
            SetCustomFont(control, record.CustomFont, record.Font);
            break;
        // Image buttons show the picture through BM_SETIMAGE and get no custom font.
        case kWindowsImageButton:
            if (record.ImageKind == kIconImage) {
                control.IconImage = LoadControlIcon(record.StdIcon, PathIn(folder, record.ImageFile(), ".ico"));
                SendMessageA(control.Hwnd, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(control.IconImage.Get()));
            } else if (record.ImageKind == kBitmapImage) {
                control.BitmapImage.Reset(LoadBitmapFile(PathIn(folder, record.ImageFile(), ".bmp")));
                SendMessageA(control.Hwnd, BM_SETIMAGE, IMAGE_BITMAP,
                             reinterpret_cast<LPARAM>(control.BitmapImage.Get()));
            }
            break;
        // The image list takes each image's size from the normal-state bitmap and has room for the
        // five entries added below.
        case kFourImageButton: {
            SetCustomFont(control, record.CustomFont, record.Font);
            const win::UniqueBitmap states[] = {
                win::UniqueBitmap(LoadBitmapFile(PathIn(folder, record.ImageFile(), ".bmp"))),
                win::UniqueBitmap(LoadBitmapFile(PathIn(folder, record.HotImageFile(), ".bmp"))),
                win::UniqueBitmap(LoadBitmapFile(PathIn(folder, record.PushedImageFile(), ".bmp"))),
                win::UniqueBitmap(LoadBitmapFile(PathIn(folder, record.DisabledImageFile(), ".bmp"))),
            };
            const SIZE size = BitmapSize(states[0].Get());
            control.Images.Reset(ImageList_Create(size.cx, size.cy, ILC_COLOR24, 5, 1));
            // Normal, hot, pushed, disabled, and the normal one again for the default button.
            for (const win::UniqueBitmap& state : states) ImageList_Add(control.Images.Get(), state.Get(), nullptr);
            ImageList_Add(control.Images.Get(), states[0].Get(), nullptr);
            BUTTON_IMAGELIST list{};
            list.himl = control.Images.Get();
            list.margin = {record.ImageMargins.Left, record.ImageMargins.Top, record.ImageMargins.Right,
                           record.ImageMargins.Bottom};
            // The stored alignment value is passed through unchanged as the image list's
            // alignment.
            list.uAlign = static_cast<UINT>(record.ImageAlign);
            SendMessageA(control.Hwnd, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&list));
            break;
        }
        default:
            break;
    }
}

// Leading blanks are stripped, so "  Save" becomes "Save"; a description of only blanks gives
// npos, erase then empties it, and the tool is still added with empty text.
void WindowContents::CollectTooltips(const WindowRecord& record) {
    pendingTools_.clear();
    auto add = [&](const FixedText<260>& description, HWND control, bool byRectangle) {
        std::string text(description.Visible());
        text.erase(0, text.find_first_not_of(' '));
        pendingTools_.push_back({std::move(text), control, byRectangle});
    };
    for (int k = 1; k <= record.ListBoxCount(); ++k) {
        if (record.ListBox(k).Tooltip == 1) add(record.ListBox(k).Description, listBoxes_[k - 1].Hwnd, false);
    }
    for (int k = 1; k <= record.EditBoxCount(); ++k) {
        if (record.EditBox(k).Tooltip == 1) add(record.EditBox(k).Description, editBoxes_[k - 1].Hwnd, false);
    }
    for (int k = 1; k <= record.ButtonCount(); ++k) {
        const ButtonRecord& button = record.Button(k);
        // A group box is a frame, not something to point at.
        if (button.Tooltip == 1 && button.ButtonStyleFlags[kGroupBoxSwitch] == 0) {
            add(button.Description, buttons_[k - 1].Hwnd, false);
        }
    }
    for (int k = 1; k <= record.StaticCount(); ++k) {
        const StaticRecord& item = record.Static(k);
        // Statics are registered as a rectangle on the parent window, whose mouse moves
        // RelayMouseMove forwards, rather than being subclassed; graphic statics get no tip.
        if (item.Tooltip == 1 && item.StaticKind != kGraphicsStatic) add(item.Description, statics_[k - 1].Hwnd, true);
    }
}

void WindowContents::OnMouseOver(HWND window) {
    // Not before the window is painted: a window that appears under the mouse hears of it at once.
    if (!painted_ || pendingTools_.empty() || tooltip_) return;
    // The pending list is moved out first, so any later call returns early. If the tooltip cannot
    // be created, the texts are already gone and no retry happens.
    const std::vector<PendingTool> tools = std::move(pendingTools_);
    pendingTools_.clear();
    // TTS_ALWAYSTIP shows tips even while the window is inactive.
    tooltip_.Reset(CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_BALLOON | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, instance_, nullptr));
    if (!tooltip_) return;
    SendMessageA(tooltip_.Get(), TTM_SETTIPBKCOLOR, kTooltipBackground, 0);
    SendMessageA(tooltip_.Get(), TTM_SETMAXTIPWIDTH, 0, kTooltipMaxWidth);
    for (const PendingTool& pending : tools) {
        TOOLINFOA tool{};
        tool.cbSize = TTTOOLINFOA_V1_SIZE;
        tool.hwnd = window;
        tool.hinst = instance_;
        tool.lpszText = const_cast<char*>(pending.Text.c_str());
        if (pending.ByRectangle) {
            // The static's rectangle in the window, shared id 1.
            tool.uId = 1;
            GetWindowRect(pending.Control, &tool.rect);
            // GetWindowRect gives screen coordinates; mapping both corners turns them into the
            // window's client coordinates that the rectangle tool needs.
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&tool.rect), 2);
        } else {
            // TTF_SUBCLASS makes the tooltip watch the control's own mouse messages, so these
            // tools need no relaying.
            tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
            tool.uId = reinterpret_cast<UINT_PTR>(pending.Control);
        }
        SendMessageA(tooltip_.Get(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// Resetting `painted_` means that after contents are rebuilt, the tooltip again waits for the
// first paint before it is created.
void WindowContents::Release() {
    tooltip_.Reset();
    pendingTools_.clear();
    painted_ = false;
    for (auto* controls : {&statics_, &editBoxes_, &listBoxes_, &buttons_}) controls->clear();
    buffer_.Release();
}

// Numbers are 1-based: with two buttons, number 2 gives the second handle and 0 or 3 give nullptr.
// Any kind other than Button, Static or EditBox reads the list boxes.
HWND WindowContents::ControlHandle(Kind kind, int number) const {
    const std::vector<PreviewControl>& controls = kind == Kind::Button    ? buttons_
                                                  : kind == Kind::Static  ? statics_
                                                  : kind == Kind::EditBox ? editBoxes_
                                                                          : listBoxes_;
    if (number < 1 || static_cast<std::size_t>(number) > controls.size()) return nullptr;
    return controls[static_cast<std::size_t>(number - 1)].Hwnd;
}

void WindowContents::Paint(HWND window, EngineHost* host, int windowNumber) {
    // Set before drawing, so the next mouse-over may create the tooltip.
    painted_ = true;
    win::PaintScope paint(window);
    RECT client{};
    GetClientRect(window, &client);
    buffer_.Paint(paint.Dc(), client);
    // The host draws after the buffer has been copied, so its drawing appears on top of the
    // background.
    if (host != nullptr) host->OnPaint(windowNumber, window, paint.Dc());
}

// nullopt tells the caller to fall back to default handling for the message.
std::optional<HBRUSH> WindowContents::AnswerColour(UINT message, HDC dc, HWND control) const {
    switch (message) {
        case WM_CTLCOLORSTATIC:
            // A matching static without custom colours returns nullopt here, without looking among
            // the edit boxes.
            if (const PreviewControl* item = FindControl(statics_, control)) {
                if (item->Colours.Custom) return Answer(item->Colours, dc);
                return std::nullopt;
            }
            // Read-only and disabled edit boxes ask as statics do.
            if (const PreviewControl* item = FindControl(editBoxes_, control); item && item->ReadOnlyColours.Custom) {
                return Answer(item->ReadOnlyColours, dc);
            }
            return std::nullopt;
        case WM_CTLCOLOREDIT:
            if (const PreviewControl* item = FindControl(editBoxes_, control); item && item->Colours.Custom) {
                return Answer(item->Colours, dc);
            }
            return std::nullopt;
        case WM_CTLCOLORLISTBOX:
            if (const PreviewControl* item = FindControl(listBoxes_, control); item && item->Colours.Custom) {
                return Answer(item->Colours, dc);
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

void WindowContents::RelayMouseMove(HWND window, WPARAM wParam, LPARAM lParam) const {
    // Only statics use rectangle tools, which depend on forwarded moves; without statics or a
    // tooltip there is nothing to relay.
    if (!tooltip_ || statics_.empty()) return;
    MSG message{};
    message.hwnd = window;
    message.message = WM_MOUSEMOVE;
    message.wParam = wParam;
    message.lParam = lParam;
    // The relayed message carries the current message time and cursor position, as a real queued
    // WM_MOUSEMOVE would.
    message.time = static_cast<DWORD>(GetMessageTime());
    GetCursorPos(&message.pt);
    SendMessageA(tooltip_.Get(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
}

}  // namespace gux::preview
