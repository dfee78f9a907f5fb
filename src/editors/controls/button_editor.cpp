/*
 * Holds the button editor's model logic. Two tables map option ids either to style switches or to
 * field values, and the exported functions apply options, edit text and number fields, pick fonts
 * and images, and choose the window a button opens. Style switches live in ButtonStyleFlags at
 * positions given by kButtonStyleTable, and Switch turns a style name into its slot. Image files
 * are resolved inside a folder by StoredFileIn and seeded from templates in the program folder
 * when missing. Choices, refusals and reminders go through the Ui passed in.
 */
#include "editors/controls/button_editor.h"

#include <array>
#include <span>

#include "dialogs/integer_field.h"
#include "editors/framework/control_colours.h"
#include "editors/framework/control_images.h"
#include "editors/framework/control_options.h"
#include "model/atomic_file.h"
#include "model/bitmap_header.h"
#include "model/plain_file_name.h"
#include "model/style_tables.h"
#include "model/window_names.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

// Given to LiveFieldValue together with each number field's text.
constexpr int kLiveFallback = 5;

// These accessors let a table entry name which of the three flag arrays holds its switch.
std::span<std::int32_t> ButtonSwitches(ButtonRecord& b) {
    return b.ButtonStyleFlags;
}
std::span<std::int32_t> WindowSwitches(ButtonRecord& b) {
    return b.WindowStyleFlags;
}
std::span<std::int32_t> ExSwitches(ButtonRecord& b) {
    return b.ExStyleFlags;
}

using Flag = FlagOption<ButtonRecord>;
constexpr const StyleTable* kBs = &kButtonStyleTable;
constexpr const StyleTable* kWs = &kWindowStyleTable;
constexpr const StyleTable* kEx = &kExStyleTable;

// Each entry pairs an option id with a style table, its flag array and a constant name. The last
// number groups entries: 1 for the nine button types, 2 and 3 for horizontal and vertical
// alignment, 4 for BS_BITMAP and BS_ICON, and 0 for the rest.
const Flag kFlagOptions[] = {
    {81, kBs, ButtonSwitches, "BS_PUSHBUTTON", 1},
    {82, kBs, ButtonSwitches, "BS_DEFPUSHBUTTON", 1},
    {83, kBs, ButtonSwitches, "BS_CHECKBOX", 1},
    {84, kBs, ButtonSwitches, "BS_AUTOCHECKBOX", 1},
    {85, kBs, ButtonSwitches, "BS_3STATE", 1},
    {86, kBs, ButtonSwitches, "BS_AUTO3STATE", 1},
    {87, kBs, ButtonSwitches, "BS_RADIOBUTTON", 1},
    {88, kBs, ButtonSwitches, "BS_AUTORADIOBUTTON", 1},
    {89, kBs, ButtonSwitches, "BS_GROUPBOX", 1},
    {102, kBs, ButtonSwitches, "BS_LEFT", 2},
    {103, kBs, ButtonSwitches, "BS_CENTER", 2},
    {104, kBs, ButtonSwitches, "BS_RIGHT", 2},
    {105, kBs, ButtonSwitches, "BS_TOP", 3},
    {106, kBs, ButtonSwitches, "BS_VCENTER", 3},
    {107, kBs, ButtonSwitches, "BS_BOTTOM", 3},
    {108, kBs, ButtonSwitches, "BS_LEFTTEXT", 0},
    {109, kBs, ButtonSwitches, "BS_FLAT", 0},
    {110, kBs, ButtonSwitches, "BS_MULTILINE", 0},
    {111, kBs, ButtonSwitches, "BS_PUSHLIKE", 0},
    {112, kBs, ButtonSwitches, "BS_NOTIFY", 0},
    {113, kWs, WindowSwitches, "WS_BORDER", 0},
    {114, kWs, WindowSwitches, "WS_DISABLED", 0},
    {115, kWs, WindowSwitches, "WS_DLGFRAME", 0},
    {116, kWs, WindowSwitches, "WS_GROUP", 0},
    {117, kWs, WindowSwitches, "WS_TABSTOP", 0},
    {118, kWs, WindowSwitches, "WS_VISIBLE", 0},
    {119, kEx, ExSwitches, "WS_EX_CLIENTEDGE", 0},
    {120, kEx, ExSwitches, "WS_EX_STATICEDGE", 0},
    {121, kEx, ExSwitches, "WS_EX_DLGMODALFRAME", 0},
    {kBitmapButtonId, kBs, ButtonSwitches, "BS_BITMAP", 4},
    {kIconButtonId, kBs, ButtonSwitches, "BS_ICON", 4},
};

using Value = ValueOption<ButtonRecord>;
// Each entry ties an option id to one int32 field and the value that id stands for, so several ids
// share a field. For example, 122, 123, 124 and kOpenWindowActionId set Action to 0 through 3.
const Value kValueOptions[] = {
    {kTooltipYesId, [](ButtonRecord& b) -> std::int32_t& { return b.Tooltip; }, 1},
    {kTooltipNoId, [](ButtonRecord& b) -> std::int32_t& { return b.Tooltip; }, 0},
    {kStandardFontId, [](ButtonRecord& b) -> std::int32_t& { return b.CustomFont; }, 0},
    {kCustomFontId, [](ButtonRecord& b) -> std::int32_t& { return b.CustomFont; }, 1},
    {122, [](ButtonRecord& b) -> std::int32_t& { return b.Action; }, 0},
    {123, [](ButtonRecord& b) -> std::int32_t& { return b.Action; }, 1},
    {124, [](ButtonRecord& b) -> std::int32_t& { return b.Action; }, 2},
    {kOpenWindowActionId, [](ButtonRecord& b) -> std::int32_t& { return b.Action; }, 3},
    {135, [](ButtonRecord& b) -> std::int32_t& { return b.CheckState; }, 1},
    {136, [](ButtonRecord& b) -> std::int32_t& { return b.CheckState; }, 0},
    {137, [](ButtonRecord& b) -> std::int32_t& { return b.CheckState; }, 2},
    {kXpAlignFirstId, [](ButtonRecord& b) -> std::int32_t& { return b.ImageAlign; }, 0},
    {kXpAlignFirstId + 1, [](ButtonRecord& b) -> std::int32_t& { return b.ImageAlign; }, 1},
    {kXpAlignFirstId + 2, [](ButtonRecord& b) -> std::int32_t& { return b.ImageAlign; }, 2},
    {kXpAlignFirstId + 3, [](ButtonRecord& b) -> std::int32_t& { return b.ImageAlign; }, 3},
    {kXpAlignFirstId + 4, [](ButtonRecord& b) -> std::int32_t& { return b.ImageAlign; }, 4},
};

const OptionTable<ButtonRecord> kButtonOptions{kFlagOptions, kValueOptions};

std::int32_t& Switch(ButtonRecord& button, std::string_view name) {
    // The table index minus one is the slot in ButtonStyleFlags; for example, a style at index 1
    // lives in element 0.
    return button.ButtonStyleFlags[static_cast<std::size_t>(kButtonStyleTable.IndexOf(name) - 1)];
}

bool IsOn(const ButtonRecord& button, std::string_view name) {
    // The const_cast only reaches the shared accessor, and nothing is written through it.
    return Switch(const_cast<ButtonRecord&>(button), name) != 0;
}

// BS_LEFTTEXT and BS_PUSHLIKE mean something only for radio buttons and check boxes.
bool IsRadioOrCheckBox(const ButtonRecord& button) {
    // Any type other than push, default push or group box counts, so the checkbox, three-state and
    // radio types all pass.
    return !IsOn(button, "BS_PUSHBUTTON") && !IsOn(button, "BS_DEFPUSHBUTTON") && !IsOn(button, "BS_GROUPBOX");
}

// On the image margins page, the four number ids edit ImageMargins Left, Top, Right and Bottom
// instead of XLeft, YTop, Width and Height. Any other id gives nullptr.
std::int32_t* NumberField(ButtonRecord& button, int id, bool marginsPage) {
    switch (id) {
        case kFieldXLeftId:
            return marginsPage ? &button.ImageMargins.Left : &button.XLeft;
        case kFieldYTopId:
            return marginsPage ? &button.ImageMargins.Top : &button.YTop;
        case kFieldWidthId:
            return marginsPage ? &button.ImageMargins.Right : &button.Width;
        case kFieldHeightId:
            return marginsPage ? &button.ImageMargins.Bottom : &button.Height;
        default:
            return nullptr;
    }
}

// XP state n is seeded from entry n, in the order up, focus, down and DIS.
constexpr std::array<const char*, 4> kXpTemplates{"XP_BUTTON_UP.bmp", "XP_BUTTON_FOCUS.bmp", "XP_BUTTON_DOWN.bmp",
                                                  "XP_BUTTON_DIS.bmp"};

}  // namespace

// The four entries line up with the four tabs ButtonTabs returns for kind 1.
const char* const kButtonTabTooltips[4] = {
    "Here you can set basic parameters - button type, size and position...",
    "Here you can select additional styles for the button...",
    "Here you can select extended styles for the button...",
    "Here you can insert background image to be displayed on the button...",
};

std::vector<ControlTab> ButtonTabs(int kind) {
    // Kind 1 gets four tabs, kind 2 three, and every other kind two.
    switch (kind) {
        case 1:
            return {{"Standard Parameters", "GUX Owner-Drawn ( by Windows ) Button - Basic Properties"},
                    {"Styles", "GUX Owner-Drawn ( by Windows ) Button Additional Styles"},
                    {"Extended Styles", "GUX Owner-Drawn ( by Windows ) Button Extended Styles"},
                    {"Misc. Parameters", "GUX Owner-Drawn ( by Windows ) Button Miscellaneous Parameters"}};
        case 2:
            return {{"Standard Parameters", "GUX Owner-Drawn (XP style) Button - Basic Properties"},
                    {"Styles", "GUX Owner-Drawn (XP style) Button - Styles"},
                    {"Extended Styles", "GUX Owner-Drawn (XP style) Button - Additional Styles"}};
        default:
            return {{"Standard Parameters", "GUX \"Classic\" Button - Basic Properties"},
                    {"Styles", "GUX \"Classic\" Button Additional Styles"}};
    }
}

void ChooseButtonKind(EditorSession& editor, int kind) {
    // Kinds outside 0 to 2, or the kind already set, change nothing.
    if (kind < 0 || kind > 2 || editor.Working<ButtonRecord>().ButtonKind == kind) return;
    const Project& project = *editor.CurrentSession().Current;
    const EditorSelection& s = editor.Selection();
    // committed is the button as stored in the project, not the working copy, so its image flags
    // survive a round trip through another kind.
    const ButtonRecord& committed = project.Window(s.WndNumber).Button(s.ControlNumber);
    editor.ChangeSubKind<ButtonRecord>([&](ButtonRecord& button) {
        button.ButtonKind = kind;
        std::int32_t& bitmap = Switch(button, "BS_BITMAP");
        std::int32_t& icon = Switch(button, "BS_ICON");
        // Only kind 1 keeps BS_BITMAP or BS_ICON. Returning to kind 1 restores the stored flags
        // when the stored button is kind 1, and otherwise starts as a bitmap button. For example,
        // a stored kind-1 icon button switched to 2 and back gets icon 1 and bitmap 0 again.
        if (kind != 1) {
            bitmap = icon = 0;
        } else if (committed.ButtonKind == 1) {
            bitmap = IsOn(committed, "BS_BITMAP") ? 1 : 0;
            icon = IsOn(committed, "BS_ICON") ? 1 : 0;
        } else {
            bitmap = 1;
            icon = 0;
        }
    });
}

std::optional<bool> ButtonOptionState(const ButtonRecord& button, int id) {
    return OptionState(kButtonOptions, button, id);
}

std::optional<std::string_view> ButtonOptionConstant(int id) {
    return OptionConstant(kButtonOptions, id);
}

void ApplyButtonOption(ButtonRecord& button, int id, Ui& ui) {
    // BS_LEFTTEXT (108) and BS_PUSHLIKE (111) are refused for push buttons and group boxes only
    // while their state is off. When already on, the call goes through, so the style can still be
    // cleared after the button type changes.
    const bool refused = (id == 108 || id == 111) && !IsRadioOrCheckBox(button) &&
                         !OptionState(kButtonOptions, button, id).value_or(false);
    if (refused) {
        ui.ShowMessage("You can't select this style, because your button\r is not radiobutton ( or checkbox )...",
                       "Error", MessageStyle::Error);
        return;
    }
    ApplyOption(kButtonOptions, button, id);
}

void SetButtonField(ButtonRecord& button, int id, std::string_view text, bool marginsPage) {
    if (id == kButtonCaptionId) {
        // The caption is cut to kTextFieldLength characters before it is stored.
        button.Text.AssignCaption(text.substr(0, std::min(text.size(), kTextFieldLength)));
    } else if (id == kButtonDescriptionId) {
        StoreTextField(button.Description, text);
    } else if (std::int32_t* field = NumberField(button, id, marginsPage)) {
        *field = LiveFieldValue(text, kLiveFallback);
    }
}

std::string ButtonFieldText(const ButtonRecord& button, int id, bool marginsPage) {
    // Reverses SetButtonField: the same ids and marginsPage choose the field, and an unknown id
    // gives an empty string.
    if (id == kButtonCaptionId) return std::string(button.Text.Visible());
    if (id == kButtonDescriptionId) return std::string(button.Description.Visible());
    if (const std::int32_t* field = NumberField(const_cast<ButtonRecord&>(button), id, marginsPage)) {
        return std::to_string(*field);
    }
    return {};
}

void ChooseButtonFont(ButtonRecord& button, Ui& ui) {
    // A cancelled font dialog is reported as an error message with this caption.
    ChooseControlFont(button.Font, "New Button Font Selection", MessageStyle::Error, ui);
}

fs::path ButtonBitmapFile(const ButtonRecord& button, const fs::path& folder) {
    // Bitmap and icon share the ImageFile name and differ only in extension.
    return StoredFileIn(folder, button.ImageFile().Visible(), ".bmp");
}

fs::path ButtonIconFile(const ButtonRecord& button, const fs::path& folder) {
    return StoredFileIn(folder, button.ImageFile().Visible(), ".ico");
}

fs::path XpStateFile(const ButtonRecord& button, int state, const fs::path& folder) {
    // Each XP state has its own slot with its own image file name.
    const PathText& name = button.ImageSlots.at(static_cast<std::size_t>(state)).Image.ImageFile;
    return StoredFileIn(folder, name.Visible(), ".bmp");
}

void ChooseButtonImageKind(ButtonRecord& button, bool icon, const fs::path& programFolder, const fs::path& folder) {
    std::int32_t& bitmapFlag = Switch(button, "BS_BITMAP");
    std::int32_t& iconFlag = Switch(button, "BS_ICON");
    // The two flags are kept mutually exclusive, and ImageKind records 1 for icon and 2 for
    // bitmap.
    bitmapFlag = icon ? 0 : 1;
    iconFlag = icon ? 1 : 0;
    button.ImageKind = icon ? 1 : 2;
    if (icon) {
        // The program folder's template is copied only when the button's file does not exist yet.
        CopyTemplateIfMissing(programFolder, "BUTTON_ICON.ico", ButtonIconFile(button, folder));
    } else {
        CopyTemplateIfMissing(programFolder, "BUTTON_BITMAP.bmp", ButtonBitmapFile(button, folder));
    }
}

void SelectButtonIcon(ButtonRecord& button, bool standard, const fs::path& folder, Ui& ui) {
    SelectIcon(button.StdIcon, standard, ButtonIconFile(button, folder), kButtonImageTexts, ui);
}

void SelectButtonBitmap(ButtonRecord& button, const fs::path& folder, Ui& ui) {
    ReplaceBitmap(ButtonBitmapFile(button, folder), kButtonImageTexts, ui);
}

void ProvideXpStateImages(const ButtonRecord& button, const fs::path& programFolder, const fs::path& folder) {
    // All four states are seeded, state n from kXpTemplates[n].
    for (int state = 0; state < 4; ++state) {
        CopyTemplateIfMissing(programFolder, kXpTemplates[static_cast<std::size_t>(state)],
                              XpStateFile(button, state, folder));
    }
}

void SelectXpStateImage(ButtonRecord& button, int state, const fs::path& folder, Ui& ui) {
    // The reminder appears only when ReplaceBitmap reports a replacement.
    if (!ReplaceBitmap(XpStateFile(button, state, folder), kButtonImageTexts, ui)) return;
    ui.ShowMessage(
        "Remember, please, that you must have four images for XP style button. Dimensions of these "
        "buttons ( width and height ) must be same for each image.",
        "New image selection...", MessageStyle::Notice);
}

std::optional<RectangleSize> ButtonImageSize(const ButtonRecord& button, const fs::path& folder) {
    // Both candidate files are passed, and PictureSize receives ImageKind and StdIcon alongside
    // them.
    return PictureSize(button.ImageKind, button.StdIcon, ButtonBitmapFile(button, folder),
                       ButtonIconFile(button, folder));
}

void SetButtonDimensionsFromImage(ButtonRecord& button, int command, const fs::path& folder) {
    // Width and Height are passed by reference, so the picture size can be written into them.
    SetDimensionsFromPicture(button.Width, button.Height, command, ButtonImageSize(button, folder));
}

std::vector<int> WindowsToOpen(const Project& project, int ownWindow) {
    std::vector<int> windows;
    // Windows are numbered from 1 to WindowCount. For example, with three windows and ownWindow 2
    // the list is {1, 3}.
    for (int number = 1; number <= project.WindowCount(); ++number) {
        if (number != ownWindow) windows.push_back(number);
    }
    return windows;
}

bool MayChooseWindowToOpen(const Project& project, int ownWindow, Ui& ui) {
    // Returns true as soon as another window exists; otherwise it explains how to add one and
    // returns false.
    if (!WindowsToOpen(project, ownWindow).empty()) return true;
    ui.ShowMessage(
        "This application has no other window to open...\rAdd one with \"Add New Window\" on the Program "
        "Parameters page first, please.",
        "Select Window to Open...", MessageStyle::Error);
    return false;
}

void ChooseWindowToOpen(ButtonRecord& button, int window) {
    // Picking a window also sets Action to 3, the value kValueOptions gives kOpenWindowActionId.
    button.Action = 3;
    button.WindowToOpen = window;
}

void TakeFirstWindowToOpen(ButtonRecord& button, const Project& project, int ownWindow) {
    // Only an open-window button whose WindowOpenedBy result is 0 is filled in. It gets the first
    // other window, or 0 when there is none.
    if (button.Action != 3 || WindowOpenedBy(project, button) != 0) return;
    const std::vector<int> windows = WindowsToOpen(project, ownWindow);
    button.WindowToOpen = windows.empty() ? 0 : windows.front();
}

std::string WindowToOpenText(const Project& project, const ButtonRecord& button) {
    // Buttons with any other action show no text.
    if (button.Action != 3) return "";
    const int window = WindowOpenedBy(project, button);
    return window == 0 ? "No window chosen to open" : "Opens " + WindowLabel(project, window);
}

}  // namespace gux
