// The rules of the edit box, listbox and static control editors.

#include <gtest/gtest.h>

#include "bitmap_files.h"
#include "bytes.h"
#include "editors/controls/edit_box_editor.h"
#include "editors/controls/list_box_editor.h"
#include "editors/controls/static_editor.h"
#include "editors/framework/control_images.h"
#include "file_bytes.h"
#include "model/bitmap_header.h"
#include "model/new_controls.h"
#include "model/style_tables.h"
#include "program_folder_fixture.h"
#include "scripted_ui.h"

namespace gux {
namespace {

namespace fs = std::filesystem;
using Shown = ScriptedUi::Shown;

// Reads one switch of a style array by name. The table's IndexOf is one-based, so 1 is subtracted:
// a name at index 1 reads switches[0]. Any non-zero entry counts as on.
template <std::size_t N>
bool On(const StyleTable& table, const std::array<std::int32_t, N>& switches, std::string_view name) {
    return switches[static_cast<std::size_t>(table.IndexOf(name) - 1)] != 0;
}

// Every option of a page stands for a flag or a value that exists: choosing it turns it on.
template <class Record, class State, class Apply>
void ExpectEveryOptionTurnsOn(Record record, std::initializer_list<int> ids, State state, Apply apply) {
    // Record is taken by value, so every option is tried on a copy and the caller's record keeps
    // its starting state.
    for (int id : ids) {
        SCOPED_TRACE(id);
        // The state is read first so an option that is already on is not applied again. A toggling
        // option applied twice would end up off, as 202 does below.
        if (state(record, id) != true) apply(record, id);
        EXPECT_EQ(state(record, id), true);
    }
}

TEST(EditBoxEditor, OptionsFieldsAndTwoColourSchemes) {
    EditBoxRecord box = NewEditBox(1, 1);
    // These ids are the ones the edit box pages offer. Since the box is copied, box still holds
    // NewEditBox's state for the checks below.
    ExpectEveryOptionTurnsOn(box, {90,  91,  92,  93,  142, 143, 146, 147, 184, 185, 188, 189, 190, 191, 192, 193, 194,
                                   195, 196, 197, 198, 199, 200, 201, 202, 203, 113, 114, 115, 118, 119, 120, 121},
                             EditBoxOptionState, ApplyEditBoxOption);
    ApplyEditBoxOption(box, 191);  // " Centered text"
    // The three alignments exclude each other: choosing centred clears ES_LEFT and ES_RIGHT as
    // well as setting ES_CENTER.
    EXPECT_TRUE(On(kEditStyleTable, box.EditStyleFlags, "ES_CENTER"));
    EXPECT_FALSE(On(kEditStyleTable, box.EditStyleFlags, "ES_LEFT"));
    EXPECT_FALSE(On(kEditStyleTable, box.EditStyleFlags, "ES_RIGHT"));
    // 202 is a toggle. The first apply sets ES_READONLY and the second clears it again.
    ApplyEditBoxOption(box, 202);
    EXPECT_TRUE(On(kEditStyleTable, box.EditStyleFlags, "ES_READONLY"));
    ApplyEditBoxOption(box, 202);
    EXPECT_FALSE(On(kEditStyleTable, box.EditStyleFlags, "ES_READONLY"));

    // An empty width leaves the field at 10.
    SetEditBoxField(box, kFieldWidthId, "");
    EXPECT_EQ(box.Width, 10);
    // Text that is not a number still leaves XLeft at 10.
    SetEditBoxField(box, kFieldXLeftId, "seven");
    EXPECT_EQ(box.XLeft, 10);
    // The leading blank is dropped, so the field reads back as "24".
    SetEditBoxField(box, kFieldHeightId, " 24");
    EXPECT_EQ(EditBoxFieldText(box, kFieldHeightId), "24");
    // The caption field keeps the text as typed. "0.25" is not read as a number.
    SetEditBoxField(box, kCaptionFieldId, "0.25");
    EXPECT_EQ(EditBoxFieldText(box, kCaptionFieldId), "0.25");

    // The read-only state keeps its own scheme.
    ScriptedUi ui;
    // Colour answers are used in call order: the text-colour picker gets 0x0000FF and the
    // background picker gets 0x00FF00.
    ui.colourAnswers = {0x0000FF, 0x00FF00};
    // The custom read-only scheme is chosen first, so the two colour commands write to
    // ReadOnlyColours and not to Colours.
    ApplyEditBoxOption(box, kReadOnlySchemeCustomId);
    EditBoxCommand(box, kReadOnlyTextColourId, ui);
    EditBoxCommand(box, kReadOnlyBackgroundColourId, ui);
    EXPECT_EQ(box.ReadOnlyColours.TextColor, 0x0000FF);
    // A picked background is stored as brush kind 1 with the picked colour as its value.
    EXPECT_EQ(std::pair(box.ReadOnlyColours.BrushKind, box.ReadOnlyColours.BrushValue), std::pair(1, 0x00FF00));
    EXPECT_EQ(box.ReadOnlyColours.CustomColors, 1);
    const EditBoxRecord fresh = NewEditBox(1, 1);
    // The normal scheme still equals a new box's scheme: the read-only picks did not leak into it.
    EXPECT_EQ(box.Colours, fresh.Colours);
    EXPECT_EQ(ui.pickers, (std::vector<ScriptedUi::PickerRun>{{"colour", "Select new text color"},
                                                              {"colour", "Select new background color"}}));
    // A nullopt answer is a cancelled picker. The colours stay as they were and a notice is shown.
    ui.colourAnswers = {std::nullopt};
    EditBoxCommand(box, kBackgroundColourId, ui);
    EXPECT_EQ(box.Colours, fresh.Colours);
    ui.fontAnswers = {std::nullopt};
    EditBoxCommand(box, kSelectFontId, ui);
    // Only the two cancel notices appear. The successful picks above showed no message.
    EXPECT_EQ(ui.shown, (std::vector<Shown>{
                            {"Operation was canceled...", "New background color selection...", MessageStyle::Notice},
                            {"Operation was canceled...", "New Font Selection", MessageStyle::Notice}}));
    EXPECT_EQ(EditBoxTabs().size(), 2u);
}

TEST(ListBoxEditor, OnlyTheStandardKindAndTheColumnWidthFallsBackTo50) {
    ListBoxRecord box = NewListBox(1, 1);
    ExpectEveryOptionTurnsOn(
        box, {90,  91,  92,  93,  142, 143, 146, 147, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 206, 207,
              208, 209, 211, 212, 213, 214, 215, 216, 217, 218, 219, 113, 114, 115, 118, 230, 231, 119, 120, 121},
        ListBoxOptionState, ApplyListBoxOption);
    // A new list box is of the standard kind, and owner-drawn cannot be chosen: applying it leaves
    // its state false.
    EXPECT_EQ(ListBoxOptionState(box, kStandardListBoxId), true);
    EXPECT_EQ(ListBoxOptionState(box, kOwnerDrawnListBoxId), false);
    ApplyListBoxOption(box, kOwnerDrawnListBoxId);
    EXPECT_EQ(ListBoxOptionState(box, kOwnerDrawnListBoxId), false);
    ApplyListBoxOption(box, kDirectoryContentId);
    EXPECT_EQ(box.DirList, 1);
    ApplyListBoxOption(box, 226);  // DDL_HIDDEN
    EXPECT_TRUE(On(kDirAttrTable, box.DirAttrFlags, "DDL_HIDDEN"));
    EXPECT_TRUE(On(kDirAttrTable, box.DirAttrFlags, "DDL_ARCHIVE")) << "attributes are toggles";

    // The last argument selects the column-width meaning of the width field. Left empty, it falls
    // back to 50 for the column width but to 10 for Width.
    SetListBoxField(box, kFieldWidthId, "", true);
    EXPECT_EQ(box.ColumnWidth, 50);
    SetListBoxField(box, kFieldWidthId, "", false);
    EXPECT_EQ(box.Width, 10);
    SetListBoxField(box, kFieldWidthId, "80", true);
    EXPECT_EQ(ListBoxFieldText(box, kFieldWidthId, true), "80");
    SetListBoxField(box, kCaptionFieldId, "*.dat", false);
    // DirPath holds a raw buffer, so the first six bytes are compared to check that the
    // terminating NUL follows "*.dat".
    EXPECT_EQ(box.DirPath.Raw().substr(0, 6), std::string("*.dat\0", 6));
    EXPECT_EQ(ListBoxTabs().size(), 3u);
}

class StaticEditorTest : public ProgramFolderFixture {
protected:
    // Each test edits static 1 of window 1 through an EditorSession. Working returns the session's
    // working copy of that record.
    void SetUp() override {
        ProgramFolderFixture::SetUp();
        editor_ = std::make_unique<EditorSession>(session_, EditorSelection{ElementKind::Static, 1, 1});
    }
    StaticRecord& Working() { return editor_->Working<StaticRecord>(); }
    fs::path Folder() const { return session_.CurrentProjectFolder(); }

    std::unique_ptr<EditorSession> editor_;
    ScriptedUi ui_;
};

TEST_F(StaticEditorTest, KindsOptionsAndFields) {
    // Working() is copied into the helper, so the session's record is not changed by these option
    // checks.
    ExpectEveryOptionTurnsOn(Working(), {90,  91,  92,  93,  142, 143, 146, 147, 148, 149, 150, 151, 152, 153,
                                         154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167,
                                         168, 169, 170, 171, 172, 173, 113, 114, 115, 118, 119, 120, 121},
                             StaticOptionState, ApplyStaticOption);
    // BeginEdit puts the session in Edit mode. A refused kind leaves it there, while an accepted
    // kind sets StaticKind and returns the session to View.
    editor_->BeginEdit();
    ChooseStaticKind(*editor_, 3);  // owner-drawn is never chosen
    EXPECT_EQ(Working().StaticKind, 0);
    EXPECT_EQ(editor_->Mode(), EditorMode::Edit);
    ChooseStaticKind(*editor_, 1);
    EXPECT_EQ(Working().StaticKind, 1);
    EXPECT_EQ(editor_->Mode(), EditorMode::View);
    EXPECT_EQ(StaticOptionState(Working(), kGraphicsStaticId), true);
    // A static of kind 1 has a single tab.
    EXPECT_EQ(StaticTabs(1).size(), 1u);
    // 162 makes the static a horizontal line, previewed as fixed-height. The 0x1F mask keeps only
    // the type bits of the composed style.
    ApplyStaticOption(Working(), 162);
    EXPECT_EQ(PlacementElementOf(Working()), preview::PlacementElement::FixedHeightStatic);
    // The text alignment of the former text static does not add itself to the line's type value.
    EXPECT_EQ(ComposeStyle(kStaticStyleTable, Working().StaticStyleFlags) & 0x1F, 0x10u);  // SS_ETCHEDHORZ
    ApplyStaticOption(Working(), 163);
    EXPECT_EQ(PlacementElementOf(Working()), preview::PlacementElement::FixedWidthStatic);
    ApplyStaticOption(Working(), 167);  // after the rectangles, SS_GRAYFRAME all the same
    EXPECT_TRUE(On(kStaticStyleTable, Working().StaticStyleFlags, "SS_GRAYFRAME"));
    EXPECT_FALSE(On(kStaticStyleTable, Working().StaticStyleFlags, "SS_ETCHEDVERT"));
    EXPECT_EQ(PlacementElementOf(Working()), preview::PlacementElement::Static);
    // An empty height falls back to 5.
    SetStaticField(Working(), kFieldHeightId, "");
    EXPECT_EQ(Working().Height, 5);
    // Restore puts back the record as it stood before BeginEdit, so the kind returns to 0.
    editor_->Restore();
    EXPECT_EQ(Working().StaticKind, 0);
}

TEST_F(StaticEditorTest, TheImageKindsPicturesAndTheirFlows) {
    // The bitmap is removed first so that choosing the bitmap kind must copy the template into the
    // project folder.
    fs::remove(Folder() / "Static_001_001.bmp");
    ChooseStaticImageKind(Working(), false, folder_.Path(), Folder());
    EXPECT_TRUE(On(kStaticStyleTable, Working().StaticStyleFlags, "SS_BITMAP"));
    EXPECT_EQ(Working().ImageKind, 2);
    EXPECT_EQ(FileBytes(Folder() / "Static_001_001.bmp"),
              FileBytes(folder_.Path() / "Templates" / "STATIC_BITMAP.bmp"));
    const auto header = ReadBitmapHeader(Folder() / "Static_001_001.bmp");
    ASSERT_TRUE(header.has_value());
    // The control takes the width and height read from the bitmap's header.
    SetStaticDimensionsFromImage(Working(), kImageDimensionsId, Folder());
    EXPECT_EQ(std::pair(Working().Width, Working().Height), std::pair(header->Width, header->Height));

    PutFileBytes(folder_.Path() / "logo.bmp", BitmapFile(12, 34, 24));
    // The file picker returns logo.bmp, and the replace question is answered Yes.
    ui_.fileAnswers = {(folder_.Path() / "logo.bmp").string()};
    ui_.questionAnswers = {Answer::Yes};
    SelectStaticBitmap(Working(), Folder(), ui_);
    // The control now reports the 12 by 34 size of the new bitmap.
    EXPECT_EQ(StaticImageSize(Working(), Folder()), (RectangleSize{12, 34}));
    EXPECT_EQ(
        ui_.shown,
        (std::vector<Shown>{{"You selected new image for static control.\rWould you like to replace current image?",
                             "New image selection...", MessageStyle::Question},
                            {"Static control image was replaced...", "New image selection...", MessageStyle::Notice}}));

    ui_.shown.clear();
    // Passing true switches to the icon kind, which clears SS_BITMAP.
    ChooseStaticImageKind(Working(), true, folder_.Path(), Folder());
    EXPECT_FALSE(On(kStaticStyleTable, Working().StaticStyleFlags, "SS_BITMAP"));
    PutFileBytes(folder_.Path() / "mine.ico", "icon");
    ui_.fileAnswers = {(folder_.Path() / "mine.ico").string()};
    // The icon's bytes are copied as they are. Only a notice is shown, with no question before it.
    SelectStaticIcon(Working(), false, Folder(), ui_);
    EXPECT_EQ(FileBytes(Folder() / "Static_001_001.ico"), "icon");
    EXPECT_EQ(
        ui_.shown,
        (std::vector<Shown>{{"Icon for static control was copied...", "New icon selection...", MessageStyle::Notice}}));
}

}  // namespace
}  // namespace gux
