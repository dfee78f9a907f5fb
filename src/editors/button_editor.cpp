/*
 * Edits a ButtonRecord from the button pages. Option ids map through two tables either to a style
 * switch or to a field value; a switch is one int per constant of the button, window or extended
 * style table. Flag options in a nonzero group act like radio buttons and clear the rest of their
 * group, while group 0 toggles. Text fields write into the record, and image commands copy files
 * into the project folder; files are named after the button's image file name and seeded from the
 * program's Templates folder when missing. Messages and pickers all go through the passed Ui.
 */
#include "editors/button_editor.h"

#include <array>
#include <span>

#include "editors/integer_field.h"
#include "model/atomic_file.h"
#include "model/bitmap_header.h"
#include "model/style_tables.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCanceled = "Operation was canceled...";
// Passed to LiveFieldValue as the fallback for the position, size and margin fields.
constexpr int kLiveFallback = 5;

// Selects which switch array, and its matching style table, a flag option addresses.
enum class Flags { Button, Window, Ex };

// An option that stands for a flag: its id, the flag's table and name, and the exclusive group it belongs to
// (0: a toggle).
struct FlagOption {
    int Id;
    Flags Array;
    std::string_view Name;
    int Group;
};

// Group 1 is the button type, 2 the horizontal and 3 the vertical alignment, and 4 bitmap versus
// icon. An id must not also appear in kValueOptions, because ApplyButtonOption searches values
// first while ButtonOptionState searches flags first.
constexpr FlagOption kFlagOptions[] = {
    {81, Flags::Button, "BS_PUSHBUTTON", 1},
    {82, Flags::Button, "BS_DEFPUSHBUTTON", 1},
    {83, Flags::Button, "BS_CHECKBOX", 1},
    {84, Flags::Button, "BS_AUTOCHECKBOX", 1},
    {85, Flags::Button, "BS_3STATE", 1},
    {86, Flags::Button, "BS_AUTO3STATE", 1},
    {87, Flags::Button, "BS_RADIOBUTTON", 1},
    {88, Flags::Button, "BS_AUTORADIOBUTTON", 1},
    {89, Flags::Button, "BS_GROUPBOX", 1},
    {102, Flags::Button, "BS_LEFT", 2},
    {103, Flags::Button, "BS_CENTER", 2},
    {104, Flags::Button, "BS_RIGHT", 2},
    {105, Flags::Button, "BS_TOP", 3},
    {106, Flags::Button, "BS_VCENTER", 3},
    {107, Flags::Button, "BS_BOTTOM", 3},
    {108, Flags::Button, "BS_LEFTTEXT", 0},
    {109, Flags::Button, "BS_FLAT", 0},
    {110, Flags::Button, "BS_MULTILINE", 0},
    {111, Flags::Button, "BS_PUSHLIKE", 0},
    {112, Flags::Button, "BS_NOTIFY", 0},
    {113, Flags::Window, "WS_BORDER", 0},
    {114, Flags::Window, "WS_DISABLED", 0},
    {115, Flags::Window, "WS_DLGFRAME", 0},
    {116, Flags::Window, "WS_GROUP", 0},
    {117, Flags::Window, "WS_TABSTOP", 0},
    {118, Flags::Window, "WS_VISIBLE", 0},
    {119, Flags::Ex, "WS_EX_CLIENTEDGE", 0},
    {120, Flags::Ex, "WS_EX_STATICEDGE", 0},
    {121, Flags::Ex, "WS_EX_DLGMODALFRAME", 0},
    {kBitmapButtonId, Flags::Button, "BS_BITMAP", 4},
    {kIconButtonId, Flags::Button, "BS_ICON", 4},
};

// An option that stands for a value of a field.
struct ValueOption {
    int Id;
    // Pointer to the int field that the option sets.
    std::int32_t ButtonRecord::*Field;
    std::int32_t Value;
};

// Several ids share one field, so choosing one sets the field and thereby unselects the others;
// for example, ids 122 to 125 store Action 0 to 3.
constexpr ValueOption kValueOptions[] = {
    {kTooltipYesId, &ButtonRecord::Tooltip, 1},
    {kTooltipNoId, &ButtonRecord::Tooltip, 0},
    {kStandardFontId, &ButtonRecord::CustomFont, 0},
    {kCustomFontId, &ButtonRecord::CustomFont, 1},
    {122, &ButtonRecord::Action, 0},
    {123, &ButtonRecord::Action, 1},
    {124, &ButtonRecord::Action, 2},
    {125, &ButtonRecord::Action, 3},
    {135, &ButtonRecord::CheckState, 1},
    {136, &ButtonRecord::CheckState, 0},
    {137, &ButtonRecord::CheckState, 2},
    {kXpAlignFirstId, &ButtonRecord::ImageAlign, 0},
    {kXpAlignFirstId + 1, &ButtonRecord::ImageAlign, 1},
    {kXpAlignFirstId + 2, &ButtonRecord::ImageAlign, 2},
    {kXpAlignFirstId + 3, &ButtonRecord::ImageAlign, 3},
    {kXpAlignFirstId + 4, &ButtonRecord::ImageAlign, 4},
};

const StyleTable& TableOf(Flags array) {
    switch (array) {
        case Flags::Window:
            return kWindowStyleTable;
        case Flags::Ex:
            return kExStyleTable;
        case Flags::Button:
            break;
    }
    return kButtonStyleTable;
}

// Returns a view over the button's own array, so writes through it change the record.
std::span<std::int32_t> SwitchesOf(ButtonRecord& button, Flags array) {
    switch (array) {
        case Flags::Window:
            return button.WindowStyleFlags;
        case Flags::Ex:
            return button.ExStyleFlags;
        case Flags::Button:
            break;
    }
    return button.ButtonStyleFlags;
}

// The table's IndexOf counts from 1 while the switch array counts from 0, hence the minus one.
// Precondition: the name is in that table.
std::int32_t& Switch(ButtonRecord& button, Flags array, std::string_view name) {
    return SwitchesOf(button, array)[static_cast<std::size_t>(TableOf(array).IndexOf(name) - 1)];
}

bool IsOn(const ButtonRecord& button, Flags array, std::string_view name) {
    // The const_cast only serves the shared lookup; the switch is read, not written.
    return Switch(const_cast<ButtonRecord&>(button), array, name) != 0;
}

const FlagOption* FindFlagOption(int id) {
    for (const FlagOption& option : kFlagOptions) {
        if (option.Id == id) return &option;
    }
    return nullptr;
}

const ValueOption* FindValueOption(int id) {
    for (const ValueOption& option : kValueOptions) {
        if (option.Id == id) return &option;
    }
    return nullptr;
}

// BS_LEFTTEXT and BS_PUSHLIKE mean something only for radio buttons and check boxes.
bool IsRadioOrCheckBox(const ButtonRecord& button) {
    // Any type other than push button, default push button or group box counts, for example a
    // BS_AUTORADIOBUTTON or BS_3STATE button.
    return !IsOn(button, Flags::Button, "BS_PUSHBUTTON") && !IsOn(button, Flags::Button, "BS_DEFPUSHBUTTON") &&
           !IsOn(button, Flags::Button, "BS_GROUPBOX");
}

// The same four field ids address the position and size on the main page and the image margins on
// the margins page: X maps to Left, Y to Top, Width to Right and Height to Bottom. Other ids give
// null.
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

// A bitmap from a file dialog, copied over `target` after the question; true when it was replaced.
bool ReplaceBitmap(const fs::path& target, Ui& ui) {
    // The steps run in order: pick a .bmp, confirm the replacement, check that it reads as a
    // bitmap, then copy. A cancel, a No or a bad file each shows its message and leaves the target
    // alone.
    const std::optional<std::string> chosen = ui.ChooseFileToOpen("Select new image", "BMP-files (*.bmp)|*.bmp||");
    if (!chosen) {
        ui.ShowMessage(kCanceled, "New image selection...", MessageStyle::Notice);
        return false;
    }
    if (ui.ShowMessage("You selected new image for button.\rWould you like to replace current image?",
                       "New image selection...", MessageStyle::Question) != Answer::Yes) {
        ui.ShowMessage(kCanceled, "Saving...", MessageStyle::Notice);
        return false;
    }
    if (!ReadBitmapHeader(*chosen)) {
        ui.ShowMessage("The file \"" + *chosen + "\" is not a bitmap that can be used...", "Error",
                       MessageStyle::Error);
        return false;
    }
    std::error_code error;
    // When the chosen file already is the target, no copy is made. Otherwise a failed equivalence
    // check, such as one for a target that does not exist yet, falls through to the copy, whose
    // result replaces that error.
    if (fs::equivalent(*chosen, target, error) || !(error = CopyFileAtomically(*chosen, target))) {
        // A copy of a read-only file stays read-only; the project's copy must be replaceable next time.
        fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, error);
        ui.ShowMessage("Button image was replaced...", "New image selection...", MessageStyle::Notice);
        return true;
    }
    ui.ShowMessage("The image could not be copied into the project: " + error.message(), "Error", MessageStyle::Error);
    return false;
}

void CopyTemplateIfMissing(const fs::path& programFolder, const char* templateName, const fs::path& target) {
    std::error_code error;
    // If the existence check itself errors, the copy is still attempted. A failed copy is ignored
    // and leaves the file missing.
    if (fs::exists(target, error)) return;
    (void)CopyFileAtomically(programFolder / "Templates" / templateName, target);
}

constexpr std::array<const char*, 4> kXpTemplates{"XP_BUTTON_UP.bmp", "XP_BUTTON_FOCUS.bmp", "XP_BUTTON_DOWN.bmp",
                                                  "XP_BUTTON_DIS.bmp"};

}  // namespace

const char* const kButtonTabTooltips[4] = {
    "Here you can set basic parameters - button type, size and position...",
    "Here you can select additional styles for the button...",
    "Here you can select extended styles for the button...",
    "Here you can insert background image to be displayed on the button...",
};

// Kind 1 has four tabs, kind 2 has three, and any other kind has two.
std::vector<ButtonTab> ButtonTabs(int kind) {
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

// Ignores kinds outside 0 to 2 and a repeat of the current kind. Switching to kind 1 restores the
// committed BS_BITMAP and BS_ICON when the committed button was already kind 1, and otherwise
// turns on BS_BITMAP alone. Any other kind clears both.
void ChooseButtonKind(EditorSession& editor, int kind) {
    if (kind < 0 || kind > 2 || editor.Working<ButtonRecord>().ButtonKind == kind) return;
    // The committed button is the stored copy in the session's project, not the working copy being
    // edited.
    const Project& project = *editor.CurrentSession().Current;
    const EditorSelection& s = editor.Selection();
    const ButtonRecord& committed = project.Window(s.WndNumber).Button(s.ControlNumber);
    editor.ChangeSubKind<ButtonRecord>([&](ButtonRecord& button) {
        button.ButtonKind = kind;
        std::int32_t& bitmap = Switch(button, Flags::Button, "BS_BITMAP");
        std::int32_t& icon = Switch(button, Flags::Button, "BS_ICON");
        if (kind != 1) {
            bitmap = icon = 0;
        } else if (committed.ButtonKind == 1) {
            bitmap = IsOn(committed, Flags::Button, "BS_BITMAP") ? 1 : 0;
            icon = IsOn(committed, Flags::Button, "BS_ICON") ? 1 : 0;
        } else {
            bitmap = 1;
            icon = 0;
        }
    });
}

// Returns nothing for an id that is no option. A value option is on when its field holds its
// value; for example, id 136 is on when CheckState is 0.
std::optional<bool> ButtonOptionState(const ButtonRecord& button, int id) {
    if (const FlagOption* option = FindFlagOption(id)) return IsOn(button, option->Array, option->Name);
    if (const ValueOption* option = FindValueOption(id)) return button.*(option->Field) == option->Value;
    return std::nullopt;
}

// Only flag options carry a style constant name; value options give nothing.
std::optional<std::string_view> ButtonOptionConstant(int id) {
    if (const FlagOption* option = FindFlagOption(id)) return option->Name;
    return std::nullopt;
}

void ApplyButtonOption(ButtonRecord& button, int id, Ui& ui) {
    if (const ValueOption* option = FindValueOption(id)) {
        button.*(option->Field) = option->Value;
        return;
    }
    const FlagOption* option = FindFlagOption(id);
    if (option == nullptr) return;
    std::int32_t& flag = Switch(button, option->Array, option->Name);
    // A toggle flips between 0 and 1. BS_LEFTTEXT or BS_PUSHLIKE can be turned off at any time but
    // turned on only for radio buttons and check boxes.
    if (option->Group == 0) {
        if ((option->Name == "BS_LEFTTEXT" || option->Name == "BS_PUSHLIKE") && flag == 0 &&
            !IsRadioOrCheckBox(button)) {
            ui.ShowMessage("You can't select this style, because your button\r is not radiobutton ( or checkbox )...",
                           "Error", MessageStyle::Error);
            return;
        }
        flag = 1 - flag;
        return;
    }
    // Choosing the member that is already on changes nothing, so a click cannot turn a group
    // member off. Otherwise every member is cleared and this one set: picking BS_CENTER (103)
    // clears BS_LEFT, BS_CENTER and BS_RIGHT, then sets BS_CENTER.
    if (flag == 1) return;
    for (const FlagOption& member : kFlagOptions) {
        if (member.Group == option->Group) Switch(button, member.Array, member.Name) = 0;
    }
    flag = 1;
}

// The caption is cut to kTextFieldLength before it is stored, numeric fields take LiveFieldValue's
// reading with kLiveFallback, and unknown ids are ignored.
void SetButtonField(ButtonRecord& button, int id, std::string_view text, bool marginsPage) {
    if (id == kButtonCaptionId) {
        button.Text.AssignCaption(text.substr(0, std::min(text.size(), kTextFieldLength)));
    } else if (id == kButtonDescriptionId) {
        StoreTextField(button.Description, text);
    } else if (std::int32_t* field = NumberField(button, id, marginsPage)) {
        *field = LiveFieldValue(text, kLiveFallback);
    }
}

// Does the reverse of SetButtonField, giving the visible text or the number in decimal; unknown
// ids give an empty string.
std::string ButtonFieldText(const ButtonRecord& button, int id, bool marginsPage) {
    if (id == kButtonCaptionId) return std::string(button.Text.Visible());
    if (id == kButtonDescriptionId) return std::string(button.Description.Visible());
    if (const std::int32_t* field = NumberField(const_cast<ButtonRecord&>(button), id, marginsPage)) {
        return std::to_string(*field);
    }
    return {};
}

// Only a chosen font replaces the current one; a cancel keeps it and shows the notice in error
// style.
void ChooseButtonFont(ButtonRecord& button, Ui& ui) {
    if (const std::optional<LogFont> font = ui.ChooseFont(button.Font)) {
        button.Font = *font;
        return;
    }
    ui.ShowMessage(kCanceled, "New Button Font Selection", MessageStyle::Error);
}

// Both the bitmap and the icon take the button's image file name as their base name in `folder`.
fs::path ButtonBitmapFile(const ButtonRecord& button, const fs::path& folder) {
    return folder / (std::string(button.ImageFile().Visible()) + ".bmp");
}

fs::path ButtonIconFile(const ButtonRecord& button, const fs::path& folder) {
    return folder / (std::string(button.ImageFile().Visible()) + ".ico");
}

// `state` counts from 0 to 3 in the order of kXpTemplates, and each state has its own slot name.
fs::path XpStateFile(const ButtonRecord& button, int state, const fs::path& folder) {
    const PathText& name = button.ImageSlots.at(static_cast<std::size_t>(state)).Image.ImageFile;
    return folder / (std::string(name.Visible()) + ".bmp");
}

// Sets exactly one of BS_BITMAP and BS_ICON and records ImageKind as 1 for an icon or 2 for a
// bitmap. It then copies the template only when no file of that kind exists yet, so an existing
// image is kept.
void ChooseButtonImageKind(ButtonRecord& button, bool icon, const fs::path& programFolder, const fs::path& folder) {
    std::int32_t& bitmapFlag = Switch(button, Flags::Button, "BS_BITMAP");
    std::int32_t& iconFlag = Switch(button, Flags::Button, "BS_ICON");
    bitmapFlag = icon ? 0 : 1;
    iconFlag = icon ? 1 : 0;
    button.ImageKind = icon ? 1 : 2;
    if (icon) {
        CopyTemplateIfMissing(programFolder, "BUTTON_ICON.ico", ButtonIconFile(button, folder));
    } else {
        CopyTemplateIfMissing(programFolder, "BUTTON_BITMAP.bmp", ButtonBitmapFile(button, folder));
    }
}

void SelectButtonIcon(ButtonRecord& button, bool standard, const fs::path& folder, Ui& ui) {
    if (standard) {
        // The current stock icon is preselected only when it lies in 1 to 6, since 0 marks an icon
        // file.
        const std::optional<int> current =
            button.StdIcon >= 1 && button.StdIcon <= 6 ? std::optional<int>(button.StdIcon) : std::nullopt;
        if (const auto chosen = ui.PickFromList(ListPicker::StandardIcon, "Select new standard icon", current)) {
            button.StdIcon = *chosen;
        } else {
            ui.ShowMessage(kCanceled, "New button icon selection...", MessageStyle::Notice);
        }
        return;
    }
    const std::optional<std::string> chosen = ui.ChooseFileToOpen("Select new icon", "Icons (*.ico)|*.ico||");
    if (!chosen) {
        ui.ShowMessage(kCanceled, "New icon selection...", MessageStyle::Notice);
        return;
    }
    const fs::path target = ButtonIconFile(button, folder);
    std::error_code error;
    // As in ReplaceBitmap, a file that already is the target needs no copy. On a copy failure
    // StdIcon is left as it was.
    if (!fs::equivalent(*chosen, target, error) && (error = CopyFileAtomically(*chosen, target))) {
        ui.ShowMessage("The icon could not be copied into the project: " + error.message(), "Error",
                       MessageStyle::Error);
        return;
    }
    // Setting 0 switches the button from a stock icon to its icon file.
    button.StdIcon = 0;
    ui.ShowMessage("Icon for button was copied...", "New icon selection...", MessageStyle::Notice);
}

void SelectButtonBitmap(ButtonRecord& button, const fs::path& folder, Ui& ui) {
    ReplaceBitmap(ButtonBitmapFile(button, folder), ui);
}

// Seeds each of the four state files from its template when missing; existing images are kept.
void ProvideXpStateImages(const ButtonRecord& button, const fs::path& programFolder, const fs::path& folder) {
    for (int state = 0; state < 4; ++state) {
        CopyTemplateIfMissing(programFolder, kXpTemplates[static_cast<std::size_t>(state)],
                              XpStateFile(button, state, folder));
    }
}

void SelectXpStateImage(ButtonRecord& button, int state, const fs::path& folder, Ui& ui) {
    // The reminder appears only after a replacement succeeded.
    if (!ReplaceBitmap(XpStateFile(button, state, folder), ui)) return;
    ui.ShowMessage(
        "Remember, please, that you must have four images for XP style button. Dimensions of these "
        "buttons ( width and height ) must be same for each image.",
        "New image selection...", MessageStyle::Notice);
}

// ImageKind 1 is the icon: a stock icon 1 to 6 counts as 32 by 32, and an icon file is measured
// from its header. Any other kind reads the bitmap header, and an unreadable file gives nothing.
std::optional<RectangleSize> ButtonImageSize(const ButtonRecord& button, const fs::path& folder) {
    if (button.ImageKind != 1) {
        const std::optional<BitmapHeader> header = ReadBitmapHeader(ButtonBitmapFile(button, folder));
        if (!header) return std::nullopt;
        return RectangleSize{header->Width, header->Height};
    }
    if (button.StdIcon >= 1 && button.StdIcon <= 6) return RectangleSize{32, 32};
    const std::optional<BitmapHeader> icon = ReadIconHeader(ButtonIconFile(button, folder));
    if (!icon) return std::nullopt;
    return RectangleSize{icon->Width, icon->Height};
}

// kImageDimensionsId sets both width and height, while kImageWidthId or kImageHeightId sets only
// one. With no readable image, the button is unchanged.
void SetButtonDimensionsFromImage(ButtonRecord& button, int command, const fs::path& folder) {
    const std::optional<RectangleSize> size = ButtonImageSize(button, folder);
    if (!size) return;
    if (command == kImageDimensionsId || command == kImageWidthId) button.Width = size->Width;
    if (command == kImageDimensionsId || command == kImageHeightId) button.Height = size->Height;
}

}  // namespace gux
