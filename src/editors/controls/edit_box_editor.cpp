/*
 * Defines the edit box editor's tabs, options, live fields and commands on top of the shared
 * option tables. Style flags and fixed-value choices sit in one OptionTable, which the exported
 * state, constant and apply functions search by option id. The four number fields are reached
 * through NumberField. Colour and font commands go to the shared choosers, separately for the
 * normal and the read-only colour sets.
 */
#include "editors/controls/edit_box_editor.h"

#include "dialogs/integer_field.h"
#include "editors/framework/control_colours.h"
#include "editors/framework/control_options.h"

namespace gux {
namespace {

// This is the fallback handed to LiveFieldValue for the position and size fields.
constexpr int kLiveFallback = 10;

// These accessors give the option table each flag array of the record as a span, one per style
// table.
std::span<std::int32_t> EditSwitches(EditBoxRecord& e) {
    return e.EditStyleFlags;
}
std::span<std::int32_t> WindowSwitches(EditBoxRecord& e) {
    return e.WindowStyleFlags;
}
std::span<std::int32_t> ExSwitches(EditBoxRecord& e) {
    return e.ExStyleFlags;
}

using Flag = FlagOption<EditBoxRecord>;
constexpr const StyleTable* kEs = &kEditStyleTable;
constexpr const StyleTable* kWs = &kWindowStyleTable;
constexpr const StyleTable* kEx = &kExStyleTable;

// Each row ties an option id to a style table, the accessor of the matching flag array and the
// constant the option stands for. Ids 113..121 are the same window and extended style ids the
// button pages use. ES_LEFT, ES_CENTER and ES_RIGHT are the only rows with 1 in the last column.
const Flag kFlags[] = {
    {190, kEs, EditSwitches, "ES_LEFT", 1},           {191, kEs, EditSwitches, "ES_CENTER", 1},
    {192, kEs, EditSwitches, "ES_RIGHT", 1},          {193, kEs, EditSwitches, "ES_LOWERCASE", 0},
    {194, kEs, EditSwitches, "ES_UPPERCASE", 0},      {195, kEs, EditSwitches, "ES_NUMBER", 0},
    {196, kEs, EditSwitches, "ES_OEMCONVERT", 0},     {197, kEs, EditSwitches, "ES_AUTOHSCROLL", 0},
    {198, kEs, EditSwitches, "ES_AUTOVSCROLL", 0},    {199, kEs, EditSwitches, "ES_MULTILINE", 0},
    {200, kEs, EditSwitches, "ES_NOHIDESEL", 0},      {201, kEs, EditSwitches, "ES_PASSWORD", 0},
    {202, kEs, EditSwitches, "ES_READONLY", 0},       {203, kEs, EditSwitches, "ES_WANTRETURN", 0},
    {113, kWs, WindowSwitches, "WS_BORDER", 0},       {114, kWs, WindowSwitches, "WS_DISABLED", 0},
    {115, kWs, WindowSwitches, "WS_DLGFRAME", 0},     {118, kWs, WindowSwitches, "WS_VISIBLE", 0},
    {119, kEx, ExSwitches, "WS_EX_CLIENTEDGE", 0},    {120, kEx, ExSwitches, "WS_EX_STATICEDGE", 0},
    {121, kEx, ExSwitches, "WS_EX_DLGMODALFRAME", 0},
};

using Value = ValueOption<EditBoxRecord>;
// A value option stores a fixed number in one field, so each pair acts as two radios over that
// field. For example, kOpaqueId stores 1 in Colours.OpaqueBackground and kTransparentId stores 0.
// The read-only scheme has its own pairs.
const Value kValues[] = {
    {kTooltipYesId, [](EditBoxRecord& e) -> std::int32_t& { return e.Tooltip; }, 1},
    {kTooltipNoId, [](EditBoxRecord& e) -> std::int32_t& { return e.Tooltip; }, 0},
    {kStandardFontId, [](EditBoxRecord& e) -> std::int32_t& { return e.CustomFont; }, 0},
    {kCustomFontId, [](EditBoxRecord& e) -> std::int32_t& { return e.CustomFont; }, 1},
    {kSchemeCustomId, [](EditBoxRecord& e) -> std::int32_t& { return e.Colours.CustomColors; }, 1},
    {kSchemeDefaultId, [](EditBoxRecord& e) -> std::int32_t& { return e.Colours.CustomColors; }, 0},
    {kTransparentId, [](EditBoxRecord& e) -> std::int32_t& { return e.Colours.OpaqueBackground; }, 0},
    {kOpaqueId, [](EditBoxRecord& e) -> std::int32_t& { return e.Colours.OpaqueBackground; }, 1},
    {kReadOnlySchemeCustomId, [](EditBoxRecord& e) -> std::int32_t& { return e.ReadOnlyColours.CustomColors; }, 1},
    {kReadOnlySchemeDefaultId, [](EditBoxRecord& e) -> std::int32_t& { return e.ReadOnlyColours.CustomColors; }, 0},
    {kReadOnlyTransparentId, [](EditBoxRecord& e) -> std::int32_t& { return e.ReadOnlyColours.OpaqueBackground; }, 0},
    {kReadOnlyOpaqueId, [](EditBoxRecord& e) -> std::int32_t& { return e.ReadOnlyColours.OpaqueBackground; }, 1},
};

// The state, constant and apply functions all read this one table, so a row added here reaches all
// three.
const OptionTable<EditBoxRecord> kOptions{kFlags, kValues};

// Returning nullptr for every other id lets the setter and the getter share one lookup and skip
// non-number ids.
std::int32_t* NumberField(EditBoxRecord& box, int id) {
    switch (id) {
        case kFieldXLeftId:
            return &box.XLeft;
        case kFieldYTopId:
            return &box.YTop;
        case kFieldWidthId:
            return &box.Width;
        case kFieldHeightId:
            return &box.Height;
        default:
            return nullptr;
    }
}

}  // namespace

const char* const kEditBoxTabTooltips[2] = {"Here you can set basic parameters - edit box size and position...",
                                            "Here you can select styles for the edit box..."};

std::vector<ControlTab> EditBoxTabs() {
    return {{"Standard Parameters", "GUX Edit Box - Basic Properties"},
            {"Styles", "GUX Edit Box - Size, Position, Styles"}};
}

std::optional<bool> EditBoxOptionState(const EditBoxRecord& box, int id) {
    return OptionState(kOptions, box, id);
}

std::optional<std::string_view> EditBoxOptionConstant(int id) {
    return OptionConstant(kOptions, id);
}

void ApplyEditBoxOption(EditBoxRecord& box, int id) {
    ApplyOption(kOptions, box, id);
}

bool IsEditBoxField(int id) {
    return id == kCaptionFieldId || id == kDescriptionFieldId || (id >= kFieldXLeftId && id <= kFieldHeightId);
}

void SetEditBoxField(EditBoxRecord& box, int id, std::string_view text) {
    if (id == kCaptionFieldId) {
        // The caption is cut to at most kTextFieldLength characters before it is assigned, so a
        // longer text keeps only its first kTextFieldLength.
        box.Text.AssignCaption(text.substr(0, std::min(text.size(), kTextFieldLength)));
    } else if (id == kDescriptionFieldId) {
        StoreTextField(box.Description, text);
    } else if (std::int32_t* field = NumberField(box, id)) {
        *field = LiveFieldValue(text, kLiveFallback);
    }
}

std::string EditBoxFieldText(const EditBoxRecord& box, int id) {
    if (id == kCaptionFieldId) return std::string(box.Text.Visible());
    if (id == kDescriptionFieldId) return std::string(box.Description.Visible());
    // The const_cast only reuses the non-const NumberField; the field is read here and not
    // written.
    if (const std::int32_t* field = NumberField(const_cast<EditBoxRecord&>(box), id)) return std::to_string(*field);
    return {};
}

// Ids other than the four colour commands and the font command are ignored, and the caller gets no
// result saying so.
void EditBoxCommand(EditBoxRecord& box, int id, Ui& ui) {
    switch (id) {
        case kTextColourId:
            ChooseTextColour(box.Colours.TextColor, ui);
            break;
        case kBackgroundColourId:
            ChooseBackgroundColour(box.Colours.BrushKind, box.Colours.BrushValue, ui);
            break;
        case kReadOnlyTextColourId:
            ChooseTextColour(box.ReadOnlyColours.TextColor, ui);
            break;
        case kReadOnlyBackgroundColourId:
            ChooseBackgroundColour(box.ReadOnlyColours.BrushKind, box.ReadOnlyColours.BrushValue, ui);
            break;
        case kSelectFontId:
            ChooseControlFont(box.Font, "New Font Selection", MessageStyle::Notice, ui);
            break;
        default:
            break;
    }
}

}  // namespace gux
