// The program structure tree as the File page and the Edit page show it: items, pictures and codes read
// back from the real tree control, the item selected after a rebuild, and what a selection opens.

#include <gtest/gtest.h>
#include <windows.h>
// commctrl.h needs the types of windows.h
#include <commctrl.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "model/new_controls.h"
#include "session/editor_selection.h"
#include "shell/edit_page_win.h"
#include "shell/file_page_win.h"
#include "shell/main_window_win.h"
#include "shell/structure_tree_win.h"
#include "tree_view_items.h"
#include "wizard_fixture.h"

namespace gux::test {
namespace {

// One tree item as the tests compare it: its depth below the root, its text, its image index and
// the code held in its lParam. Equality and printing let whole trees be compared and shown on
// failure.
struct Row {
    int Depth;
    std::string Text;
    int Image;
    int Code;
    friend bool operator==(const Row&, const Row&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Row& row) {
        return out << "{" << row.Depth << ", \"" << row.Text << "\", image " << row.Image << ", code " << row.Code
                   << "}";
    }
};

// The row plus what the comparison leaves out: the handle for selecting, the selected-state image
// and the state bits.
struct TreeItem {
    HTREEITEM Handle;
    Row Shown;
    int SelectedImage;
    UINT State;
};

// One TVM_GETITEMA fetches the text, both images, lParam and state; text of 256 characters or more
// comes back cut. Depth counts parents up to the root, so the root is 0 and a window's control is
// 2.
TreeItem ReadItem(HWND tree, HTREEITEM item) {
    char text[256] = {};
    TVITEMA read{};
    read.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
    read.hItem = item;
    read.pszText = text;
    read.cchTextMax = sizeof text;
    read.stateMask = TVIS_SELECTED | TVIS_EXPANDED;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&read));
    int depth = 0;
    for (HTREEITEM parent = TreeView_GetParent(tree, item); parent != nullptr;
         parent = TreeView_GetParent(tree, parent))
        ++depth;
    return {item, {depth, text, read.iImage, static_cast<int>(read.lParam)}, read.iSelectedImage, read.state};
}

// The items as they are now, in display order: those inside items never opened are not in the tree yet.
std::vector<TreeItem> ReadInsertedItems(HWND tree) {
    std::vector<TreeItem> items;
    // Depth-first, each item before its children, which is the display order of an expanded tree.
    // It reads only what the control holds now and opens nothing.
    std::function<void(HTREEITEM)> walk = [&](HTREEITEM item) {
        for (; item != nullptr; item = TreeView_GetNextSibling(tree, item)) {
            items.push_back(ReadItem(tree, item));
            walk(TreeView_GetChild(tree, item));
        }
    };
    walk(TreeView_GetRoot(tree));
    return items;
}

// Every item in display order, each opened as a user opens it. The states are read before the opening.
std::vector<TreeItem> ReadTree(HWND tree) {
    std::vector<TreeItem> items;
    // Because each item is opened as it is visited, a window's controls are read even when they
    // are only inserted on opening.
    OpenedTreeItemsOf(tree, [&](HTREEITEM item) { items.push_back(ReadItem(tree, item)); });
    return items;
}

std::vector<Row> RowsOf(const std::vector<TreeItem>& items) {
    std::vector<Row> rows;
    for (const TreeItem& item : items) rows.push_back(item.Shown);
    return rows;
}

// A named change to the project and the rows both pages must then show.
struct TreeCase {
    const char* Name;
    std::function<void(Project&)> Change;
    std::vector<Row> Expected;
};

// An ASSERT here returns from this helper only, so the calling test carries on after a failed
// resize.
void SetCounts(WindowRecord& window, int images, int buttons, int statics, int editBoxes, int listBoxes) {
    ASSERT_TRUE(window.Images.Resize(images));
    ASSERT_TRUE(window.Buttons.Resize(buttons));
    ASSERT_TRUE(window.Statics.Resize(statics));
    ASSERT_TRUE(window.EditBoxes.Resize(editBoxes));
    ASSERT_TRUE(window.ListBoxes.Resize(listBoxes));
}

const std::vector<TreeCase>& TreeCases() {
    // As the rows show, a control's code joins its image number with its window and control:
    // 5001002 is button 2 of window 1. The program, wallpaper, wallpaper image and window carry
    // their image number alone.
    static const std::vector<TreeCase> cases{
        {"DefaultProjectWithWallpaperAndImage",
         [](Project&) {},
         {
             {0, "GUX Program - Default project", 0, 0},
             {1, "GUX Wallpaper", 1, 1},
             {2, "GUX Background Image", 2, 2},
             {1, "GUX Window", 3, 3},
             {2, "GUX Button", 5, 5001001},
             {2, "GUX Static Control", 6, 6001001},
         }},
        {"WithoutWallpaper",
         [](Project& p) { p.Parameters.WallpaperPresent = 0; },
         {
             {0, "GUX Program - Default project", 0, 0},
             {1, "GUX Window", 3, 3},
             {2, "GUX Button", 5, 5001001},
             {2, "GUX Static Control", 6, 6001001},
         }},
        {"WallpaperWithoutImage",
         [](Project& p) { p.Parameters.Wallpaper.ImagePresent = 0; },
         {
             {0, "GUX Program - Default project", 0, 0},
             {1, "GUX Wallpaper", 1, 1},
             {1, "GUX Window", 3, 3},
             {2, "GUX Button", 5, 5001001},
             {2, "GUX Static Control", 6, 6001001},
         }},
        {"SeveralControlsOfEachKind",
         [](Project& p) {
             // The program item's text follows the application name.
             p.Parameters.ApplicationName.Assign("Beams");
             // Window 1 gets 11 controls, which with the program, the wallpaper, its image and the
             // window make 15 rows.
             SetCounts(p.Window(1), 2, 3, 2, 2, 2);
         },
         {
             {0, "GUX Program - Beams", 0, 0},
             {1, "GUX Wallpaper", 1, 1},
             {2, "GUX Background Image", 2, 2},
             {1, "GUX Window", 3, 3},
             {2, "GUX Background Image", 2, 2001001},
             {2, "GUX Background Image", 2, 2001002},
             {2, "GUX Button", 5, 5001001},
             {2, "GUX Button", 5, 5001002},
             {2, "GUX Button", 5, 5001003},
             {2, "GUX Static Control", 6, 6001001},
             {2, "GUX Static Control", 6, 6001002},
             {2, "GUX Edit Box", 7, 7001001},
             {2, "GUX Edit Box", 7, 7001002},
             {2, "GUX Listbox", 8, 8001001},
             {2, "GUX Listbox", 8, 8001002},
         }},
        {"DialogBasedWithoutWallpaper",
         [](Project& p) {
             // With ApplicationType 1 the window item shows image 4 and code 4 instead of 3, as
             // the expected rows say.
             p.Parameters.ApplicationType = 1;
             p.Parameters.WallpaperPresent = 0;
             // Kinds with a count of zero leave no rows.
             SetCounts(p.Window(1), 1, 0, 0, 1, 1);
         },
         {
             {0, "GUX Program - Default project", 0, 0},
             {1, "GUX Window", 4, 4},
             {2, "GUX Background Image", 2, 2001001},
             {2, "GUX Edit Box", 7, 7001001},
             {2, "GUX Listbox", 8, 8001001},
         }},
    };
    return cases;
}

class StructureTreeTest : public WizardFixture, public ::testing::WithParamInterface<TreeCase> {};

// Both pages fill their tree when they open; the program item is expanded and selected.
TEST_P(StructureTreeTest, BothPagesShowTheProjectsElements) {
    // The change reaches the project before either page opens, so both trees are built from it.
    GetParam().Change(CurrentProject());
    ChooseMenu(kCmdFile);
    auto* file = dynamic_cast<FilePage*>(wizard_->Main()->CurrentPage());
    ASSERT_NE(file, nullptr);
    const std::vector<TreeItem> fileItems = ReadTree(file->Tree());
    EXPECT_EQ(RowsOf(fileItems), GetParam().Expected);
    // A selected item shows the same picture as an unselected one.
    for (const TreeItem& item : fileItems) EXPECT_EQ(item.SelectedImage, item.Shown.Image) << item.Shown;
    ASSERT_FALSE(fileItems.empty());
    EXPECT_EQ(TreeView_GetSelection(file->Tree()), fileItems.front().Handle);
    EXPECT_NE(fileItems.front().State & TVIS_EXPANDED, 0u);
    // The tree uses the shared list from the resources, not one of its own.
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(SendMessageA(file->Tree(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0)),
              wizard_->Resources().TreeImages.Get());
    EXPECT_EQ(ImageList_GetImageCount(wizard_->Resources().TreeImages.Get()), 9);

    ChooseMenu(kCmdEdit);
    auto* edit = dynamic_cast<EditPage*>(wizard_->Main()->CurrentPage());
    ASSERT_NE(edit, nullptr);
    const std::vector<TreeItem> editItems = ReadTree(edit->Panel().Tree());
    EXPECT_EQ(RowsOf(editItems), GetParam().Expected);
    EXPECT_EQ(TreeView_GetSelection(edit->Panel().Tree()), editItems.front().Handle);
    EXPECT_EQ(wizard_->OpenEditorSelection(), (EditorSelection{ElementKind::Program, 0, 0}))
        << "the page opens with the selected program node's editor, and filling the tree opens no other";
}

INSTANTIATE_TEST_SUITE_P(Projects, StructureTreeTest, ::testing::ValuesIn(TreeCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

using StructureTreeSelectionTest = WizardFixture;

TEST_F(StructureTreeSelectionTest, SelectingOnTheEditPageOpensTheDecodedElement) {
    SetCounts(CurrentProject().Window(1), 2, 3, 2, 2, 2);
    ChooseMenu(kCmdEdit);
    auto* edit = dynamic_cast<EditPage*>(wizard_->Main()->CurrentPage());
    ASSERT_NE(edit, nullptr);
    HWND tree = edit->Panel().Tree();
    const std::vector<TreeItem> items = ReadTree(tree);
    // The same 15 rows as in the SeveralControlsOfEachKind case.
    ASSERT_EQ(items.size(), 15u);
    struct Pick {
        std::size_t Row;
        EditorSelection Expected;
    };
    // Row 5 is the second background image of window 1, so it opens with window 1 and control 2,
    // while the wallpaper's image opens with window 0. The program comes last because it is
    // already selected when the page opens, so selecting it first would change nothing.
    const Pick picks[] = {
        {1, {ElementKind::Wallpaper, 0, 0}}, {2, {ElementKind::BackgroundImage, 0, 1}},
        {3, {ElementKind::Window, 1, 0}},    {5, {ElementKind::BackgroundImage, 1, 2}},
        {8, {ElementKind::Button, 1, 3}},    {10, {ElementKind::Static, 1, 2}},
        {11, {ElementKind::EditBox, 1, 1}},  {14, {ElementKind::ListBox, 1, 2}},
        {0, {ElementKind::Program, 0, 0}},
    };
    for (const Pick& pick : picks) {
        SCOPED_TRACE(items[pick.Row].Shown);
        // TVGN_CARET makes the item the selection as a click does, and that change of selection is
        // what reaches the editor.
        SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(items[pick.Row].Handle));
        const auto opened = wizard_->OpenEditorSelection();
        ASSERT_TRUE(opened.has_value());
        // The fields are compared one by one so that a failure names the field that differs.
        EXPECT_EQ(opened->Kind, pick.Expected.Kind);
        EXPECT_EQ(opened->WndNumber, pick.Expected.WndNumber);
        EXPECT_EQ(opened->ControlNumber, pick.Expected.ControlNumber);
    }
    // Leaving the page closes the editor.
    ChooseMenu(kCmdFile);
    EXPECT_EQ(wizard_->OpenEditorSelection(), std::nullopt);
}

TEST_F(StructureTreeSelectionTest, TheFilePageTreeOpensNothing) {
    ChooseMenu(kCmdFile);
    auto* file = dynamic_cast<FilePage*>(wizard_->Main()->CurrentPage());
    ASSERT_NE(file, nullptr);
    const std::vector<TreeItem> items = ReadTree(file->Tree());
    ASSERT_GE(items.size(), 5u);
    // Row 4 is the default project's button, so not even a control item opens an editor here.
    SendMessageA(file->Tree(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(items[4].Handle));
    EXPECT_EQ(TreeView_GetSelection(file->Tree()), items[4].Handle);
    EXPECT_EQ(wizard_->OpenEditorSelection(), std::nullopt);
}

TEST_F(StructureTreeSelectionTest, RebuildSelectsTheCodesItemOrElseTheProgram) {
    // With no images, 3 buttons and 1 static, the tree has 8 rows: program, wallpaper, its image,
    // window, three buttons and the static.
    SetCounts(CurrentProject().Window(1), 0, 3, 1, 0, 0);
    ChooseMenu(kCmdFile);
    auto* file = dynamic_cast<FilePage*>(wizard_->Main()->CurrentPage());
    ASSERT_NE(file, nullptr);
    HWND tree = file->Tree();

    StructureTree& shown = file->ProjectTree();
    // Clear empties the control; Show then rebuilds it and selects the item whose code it is
    // given.
    shown.Clear();
    EXPECT_EQ(TreeView_GetCount(tree), 0u);
    // ContentItemCode(Button, 1, 2) gives 5001002, the code of row 5, and selecting that item
    // needs its window at row 3 to be open.
    shown.Show(CurrentProject(), ContentItemCode(ElementKind::Button, 1, 2));
    std::vector<TreeItem> items = ReadTree(tree);
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(TreeView_GetSelection(tree), items[5].Handle);  // the second button
    EXPECT_EQ(items[5].Shown.Code, 5001002);
    EXPECT_NE(items[3].State & TVIS_EXPANDED, 0u) << "its window is open";

    // The third button is deleted: its code names nothing any more.
    ASSERT_TRUE(CurrentProject().Window(1).Buttons.Resize(2));
    // Only buttons 1 and 2 remain, 7 rows in all, so the code of button 3 matches no item and row
    // 0 is selected instead.
    shown.Show(CurrentProject(), ContentItemCode(ElementKind::Button, 1, 3));
    items = ReadTree(tree);
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(TreeView_GetSelection(tree), items[0].Handle);
}

// A large project's tree holds its windows' controls only once their windows are opened: what is never opened costs
// nothing to load. Opening by the user and selecting an item inside a window both insert the window's items.
TEST_F(StructureTreeSelectionTest, AWindowsItemsAreInsertedWhenItFirstOpens) {
    // Window 1 gets 2 buttons; the window added next gets a static and an edit box.
    SetCounts(CurrentProject().Window(1), 0, 2, 0, 0, 0);
    (void)CurrentProject().Windows.Add(NewWindow(2));
    SetCounts(CurrentProject().Window(2), 0, 0, 1, 1, 0);
    ChooseMenu(kCmdFile);
    auto* file = dynamic_cast<FilePage*>(wizard_->Main()->CurrentPage());
    ASSERT_NE(file, nullptr);
    HWND tree = file->Tree();
    const auto texts = [](const std::vector<TreeItem>& items) {
        std::vector<std::string> shown;
        for (const TreeItem& item : items) shown.push_back(item.Shown.Text);
        return shown;
    };
    // Reads the item's children value, which is nonzero when the item shows an expand button, even
    // while no child has been inserted yet.
    const auto hasButton = [&](HTREEITEM item) {
        TVITEMA read{};
        read.mask = TVIF_HANDLE | TVIF_CHILDREN;
        read.hItem = item;
        SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&read));
        return read.cChildren != 0;
    };

    std::vector<TreeItem> inserted = ReadInsertedItems(tree);
    // Before any opening, only the program's children are present; the wallpaper's image and the
    // windows' controls are not inserted yet.
    ASSERT_EQ(texts(inserted),
              (std::vector<std::string>{"GUX Program - Default project", "GUX Wallpaper", "GUX Window", "GUX Window"}));
    EXPECT_TRUE(hasButton(inserted[1].Handle)) << "the wallpaper holds its image";
    EXPECT_TRUE(hasButton(inserted[2].Handle));
    EXPECT_TRUE(hasButton(inserted[3].Handle));

    // The user opens the second window: its items come, the first window's do not.
    SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(inserted[3].Handle));
    inserted = ReadInsertedItems(tree);
    EXPECT_EQ(texts(inserted), (std::vector<std::string>{"GUX Program - Default project", "GUX Wallpaper", "GUX Window",
                                                         "GUX Window", "GUX Static Control", "GUX Edit Box"}));
    // 7002001 is edit box 1 of window 2.
    EXPECT_EQ(inserted[5].Shown.Code, 7002001);
    // Closed and opened again, the window holds its items once.
    SendMessageA(tree, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(inserted[3].Handle));
    SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(inserted[3].Handle));
    // Six items: the second opening did not insert the static and the edit box again.
    EXPECT_EQ(ReadInsertedItems(tree).size(), 6u);

    // A selection inside the first window inserts that window's items and opens it.
    file->ProjectTree().Show(CurrentProject(), ContentItemCode(ElementKind::Button, 1, 2));
    // Show rebuilds the tree and inserts only what the selection needs. Window 1's two buttons
    // come in, but neither the wallpaper's image nor window 2's items, which were inserted before
    // the rebuild, are present now.
    inserted = ReadInsertedItems(tree);
    ASSERT_EQ(texts(inserted), (std::vector<std::string>{"GUX Program - Default project", "GUX Wallpaper", "GUX Window",
                                                         "GUX Button", "GUX Button", "GUX Window"}));
    EXPECT_EQ(TreeView_GetSelection(tree), inserted[4].Handle);
    EXPECT_EQ(inserted[4].Shown.Code, 5001002);
    EXPECT_NE(inserted[2].State & TVIS_EXPANDED, 0u);
}

}  // namespace
}  // namespace gux::test
