/*
 * Holds the static control editor's model rules. These are option tables for the static, window
 * and extended style switches plus the value choices, the three usable kinds and the tabs each
 * shows, text and number fields, and colour and font commands. It also covers the image kind's
 * bitmap or icon files. Kind ids and option ids share one state query, and the header's kind ids
 * are answered from StaticKind. Both picture paths come from the one stored image name, so
 * choosing bitmap or icon sets the type flag and ImageKind together and copies a template file
 * into place.
 */
#include "editors/controls/static_editor.h"

#include "dialogs/integer_field.h"
#include "editors/framework/control_colours.h"
#include "editors/framework/control_images.h"
#include "editors/framework/control_options.h"
#include "model/plain_file_name.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

// Fallback handed to LiveFieldValue for position and size fields.
constexpr int kLiveFallback = 5;

// Switch array accessors, one per style table, used by the flag rows below.
std::span<std::int32_t> StaticSwitches(StaticRecord& s) {
    return s.StaticStyleFlags;
}
std::span<std::int32_t> WindowSwitches(StaticRecord& s) {
    return s.WindowStyleFlags;
}
std::span<std::int32_t> ExSwitches(StaticRecord& s) {
    return s.ExStyleFlags;
}

// The low bits of a static's style hold one type value (text alignment, simple text, graphics, image),
// not flags: two of them ORed give a third type. Every option that stands for a type value is therefore one
// exclusive group.
constexpr int kTypeGroup = 1;

using Flag = FlagOption<StaticRecord>;
constexpr const StyleTable* kSs = &kStaticStyleTable;
constexpr const StyleTable* kWs = &kWindowStyleTable;
constexpr const StyleTable* kEx = &kExStyleTable;

// The kTypeGroup rows are the type values: alignment, simple text, non-wrapped text, graphics
// shapes, bitmap and icon. The ellipsis, image layout, notify, no-prefix and sunken rows are group
// 0 and combine with any type. Row order is not id order; for example, 167 sits between 163 and
// 164.
const Flag kFlags[] = {
    {153, kSs, StaticSwitches, "SS_SIMPLE", kTypeGroup},
    {154, kSs, StaticSwitches, "SS_NOTIFY", 0},
    {155, kSs, StaticSwitches, "SS_NOPREFIX", 0},
    {156, kSs, StaticSwitches, "SS_SUNKEN", 0},
    {148, kSs, StaticSwitches, "SS_LEFT", kTypeGroup},
    {149, kSs, StaticSwitches, "SS_CENTER", kTypeGroup},
    {150, kSs, StaticSwitches, "SS_RIGHT", kTypeGroup},
    {151, kSs, StaticSwitches, "SS_LEFTNOWORDWRAP", kTypeGroup},
    {152, kSs, StaticSwitches, "SS_ENDELLIPSIS", 0},
    {157, kSs, StaticSwitches, "SS_PATHELLIPSIS", 0},
    {158, kSs, StaticSwitches, "SS_WORDELLIPSIS", 0},
    {159, kSs, StaticSwitches, "SS_BLACKFRAME", kTypeGroup},
    {160, kSs, StaticSwitches, "SS_BLACKRECT", kTypeGroup},
    {161, kSs, StaticSwitches, "SS_ETCHEDFRAME", kTypeGroup},
    {162, kSs, StaticSwitches, "SS_ETCHEDHORZ", kTypeGroup},
    {163, kSs, StaticSwitches, "SS_ETCHEDVERT", kTypeGroup},
    {167, kSs, StaticSwitches, "SS_GRAYFRAME", kTypeGroup},
    {164, kSs, StaticSwitches, "SS_GRAYRECT", kTypeGroup},
    {165, kSs, StaticSwitches, "SS_WHITEFRAME", kTypeGroup},
    {166, kSs, StaticSwitches, "SS_WHITERECT", kTypeGroup},
    {kBitmapStaticId, kSs, StaticSwitches, "SS_BITMAP", kTypeGroup},
    {kIconStaticId, kSs, StaticSwitches, "SS_ICON", kTypeGroup},
    {170, kSs, StaticSwitches, "SS_CENTERIMAGE", 0},
    {171, kSs, StaticSwitches, "SS_REALSIZECONTROL", 0},
    {172, kSs, StaticSwitches, "SS_REALSIZEIMAGE", 0},
    {173, kSs, StaticSwitches, "SS_RIGHTJUST", 0},
    {113, kWs, WindowSwitches, "WS_BORDER", 0},
    {114, kWs, WindowSwitches, "WS_DISABLED", 0},
    {115, kWs, WindowSwitches, "WS_DLGFRAME", 0},
    {118, kWs, WindowSwitches, "WS_VISIBLE", 0},
    {119, kEx, ExSwitches, "WS_EX_CLIENTEDGE", 0},
    {120, kEx, ExSwitches, "WS_EX_STATICEDGE", 0},
    {121, kEx, ExSwitches, "WS_EX_DLGMODALFRAME", 0},
};

using Value = ValueOption<StaticRecord>;
// Same two-way pairs as the listbox editor, except that the colour fields sit directly on
// StaticRecord rather than in a nested colours member.
const Value kValues[] = {
    {kTooltipYesId, [](StaticRecord& s) -> std::int32_t& { return s.Tooltip; }, 1},
    {kTooltipNoId, [](StaticRecord& s) -> std::int32_t& { return s.Tooltip; }, 0},
    {kStandardFontId, [](StaticRecord& s) -> std::int32_t& { return s.CustomFont; }, 0},
    {kCustomFontId, [](StaticRecord& s) -> std::int32_t& { return s.CustomFont; }, 1},
    {kSchemeCustomId, [](StaticRecord& s) -> std::int32_t& { return s.CustomColors; }, 1},
    {kSchemeDefaultId, [](StaticRecord& s) -> std::int32_t& { return s.CustomColors; }, 0},
    {kTransparentId, [](StaticRecord& s) -> std::int32_t& { return s.OpaqueBackground; }, 0},
    {kOpaqueId, [](StaticRecord& s) -> std::int32_t& { return s.OpaqueBackground; }, 1},
};

const OptionTable<StaticRecord> kOptions{kFlags, kValues};

// Maps position and size ids to record fields; any other id gives nullptr.
std::int32_t* NumberField(StaticRecord& control, int id) {
    switch (id) {
        case kFieldXLeftId:
            return &control.XLeft;
        case kFieldYTopId:
            return &control.YTop;
        case kFieldWidthId:
            return &control.Width;
        case kFieldHeightId:
            return &control.Height;
        default:
            return nullptr;
    }
}

// Reads one SS_ switch by constant name. IndexOf is treated as 1-based here, so a result of 1
// reads slot 0 of StaticStyleFlags.
bool IsOn(const StaticRecord& control, std::string_view name) {
    return control.StaticStyleFlags[static_cast<std::size_t>(kStaticStyleTable.IndexOf(name) - 1)] != 0;
}

}  // namespace

const char* const kStaticTabTooltips[2] = {"Here you can set basic parameters - static control size and position...",
                                           "Here you can select styles or the image of the static control..."};

// Kind 1 (simple graphics) has one tab and kind 2 (image) adds the background image tab. Any other
// value, including 0 for text, gets the text tabs.
std::vector<ControlTab> StaticTabs(int kind) {
    switch (kind) {
        case 1:
            return {{"Standard Parameters", "GUX Simple Graphics Static Control - Basic Parameters"}};
        case 2:
            return {{"Standard Parameters", "GUX Image Static Control - Basic Parameters"},
                    {"Background Image", "GUX Image Static Control - Background Image"}};
        default:
            return {{"Standard Parameters", "GUX Text Static Control - Basic Properties"},
                    {"Styles", "GUX Text Static Control Styles"}};
    }
}

void ChooseStaticKind(EditorSession& editor, int kind) {
    // Kinds outside 0..2 are ignored, so owner-drawn (3) can never be set. Picking the current
    // kind returns early, so ChangeSubKind runs only on a real change.
    if (kind < 0 || kind > 2 || editor.Working<StaticRecord>().StaticKind == kind) return;
    editor.ChangeSubKind<StaticRecord>([kind](StaticRecord& control) { control.StaticKind = kind; });
}

std::optional<bool> StaticOptionState(const StaticRecord& control, int id) {
    // Header ids 138..141 map to kinds 0..3 by offset. For example, 140 − 138 gives 2, so the
    // image header reads as on exactly when StaticKind is 2.
    if (id >= kTextStaticId && id <= kOwnerDrawnStaticId) return control.StaticKind == id - kTextStaticId;
    return OptionState(kOptions, control, id);
}

std::optional<std::string_view> StaticOptionConstant(int id) {
    return OptionConstant(kOptions, id);
}

void ApplyStaticOption(StaticRecord& control, int id) {
    ApplyOption(kOptions, control, id);
}

// The range check relies on the four position and size ids being consecutive.
bool IsStaticField(int id) {
    return id == kCaptionFieldId || id == kDescriptionFieldId || (id >= kFieldXLeftId && id <= kFieldHeightId);
}

// The caption goes to Text, cut to kTextFieldLength characters, and the description goes through
// StoreTextField. Number fields fall back to 5. Other ids change nothing.
void SetStaticField(StaticRecord& control, int id, std::string_view text) {
    if (id == kCaptionFieldId) {
        control.Text.AssignCaption(text.substr(0, std::min(text.size(), kTextFieldLength)));
    } else if (id == kDescriptionFieldId) {
        StoreTextField(control.Description, text);
    } else if (std::int32_t* field = NumberField(control, id)) {
        *field = LiveFieldValue(text, kLiveFallback);
    }
}

std::string StaticFieldText(const StaticRecord& control, int id) {
    if (id == kCaptionFieldId) return std::string(control.Text.Visible());
    if (id == kDescriptionFieldId) return std::string(control.Description.Visible());
    // const_cast only to reach NumberField; the field is only read.
    if (const std::int32_t* field = NumberField(const_cast<StaticRecord&>(control), id)) {
        return std::to_string(*field);
    }
    return {};
}

// Only the two colour ids and the font id act; any other id does nothing.
void StaticCommand(StaticRecord& control, int id, Ui& ui) {
    switch (id) {
        case kTextColourId:
            ChooseTextColour(control.TextColor, ui);
            break;
        case kBackgroundColourId:
            ChooseBackgroundColour(control.BrushKind, control.BrushValue, ui);
            break;
        case kSelectFontId:
            ChooseControlFont(control.Font, "New Font Selection", MessageStyle::Notice, ui);
            break;
        default:
            break;
    }
}

// Bitmap and icon share the stored image name and differ only in the extension given to
// StoredFileIn, so the two kinds point at sibling files.
fs::path StaticBitmapFile(const StaticRecord& control, const fs::path& folder) {
    return StoredFileIn(folder, control.ImageFile().Visible(), ".bmp");
}

fs::path StaticIconFile(const StaticRecord& control, const fs::path& folder) {
    return StoredFileIn(folder, control.ImageFile().Visible(), ".ico");
}

void ChooseStaticImageKind(StaticRecord& control, bool icon, const fs::path& programFolder, const fs::path& folder) {
    ApplyOption(kOptions, control, icon ? kIconStaticId : kBitmapStaticId);
    control.ImageKind = icon ? 1 : 2;
    if (icon) {
        CopyTemplateIfMissing(programFolder, "STATIC_ICON.ico", StaticIconFile(control, folder));
    } else {
        CopyTemplateIfMissing(programFolder, "STATIC_BITMAP.bmp", StaticBitmapFile(control, folder));
    }
}

// Forwards the chosen icon source together with StdIcon and the control's icon file path.
void SelectStaticIcon(StaticRecord& control, bool standard, const fs::path& folder, Ui& ui) {
    SelectIcon(control.StdIcon, standard, StaticIconFile(control, folder), kStaticImageTexts, ui);
}

// Works only on the control's bitmap path; no record field is changed here.
void SelectStaticBitmap(StaticRecord& control, const fs::path& folder, Ui& ui) {
    ReplaceBitmap(StaticBitmapFile(control, folder), kStaticImageTexts, ui);
}

// Hands ImageKind, StdIcon and both candidate paths to PictureSize. An empty result is shown as
// "-" on the image page.
std::optional<RectangleSize> StaticImageSize(const StaticRecord& control, const fs::path& folder) {
    return PictureSize(control.ImageKind, control.StdIcon, StaticBitmapFile(control, folder),
                       StaticIconFile(control, folder));
}

// command says which of Width and Height to overwrite; the image size is looked up again on each
// call.
void SetStaticDimensionsFromImage(StaticRecord& control, int command, const fs::path& folder) {
    SetDimensionsFromPicture(control.Width, control.Height, command, StaticImageSize(control, folder));
}

// Only the graphics kind is checked, so a text or image static stays freely sized even if an
// etched line switch is still on. If both etched switches are on, horizontal wins.
preview::PlacementElement PlacementElementOf(const StaticRecord& control) {
    if (control.StaticKind == 1 && IsOn(control, "SS_ETCHEDHORZ")) return preview::PlacementElement::FixedHeightStatic;
    if (control.StaticKind == 1 && IsOn(control, "SS_ETCHEDVERT")) return preview::PlacementElement::FixedWidthStatic;
    return preview::PlacementElement::Static;
}

}  // namespace gux
