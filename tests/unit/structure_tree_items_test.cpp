// The program structure tree: items, pictures and codes, and the decoding of codes.

#include "shell/structure_tree_items.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/default_project.h"
#include "session/editor_selection.h"

namespace gux {
namespace {

// One expected tree row: the index of its parent item (-1 for the root), its text, its picture and
// its code.
struct Expected {
    int parent;
    const char* text;
    TreeImage image;
    int code;
};

// The sizes are compared with ASSERT first, so the loop never indexes past either vector.
void ExpectItems(const std::vector<StructureTreeItem>& items, const std::vector<Expected>& expected) {
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].Parent, expected[i].parent);
        EXPECT_EQ(items[i].Text, expected[i].text);
        EXPECT_EQ(items[i].Image, expected[i].image);
        EXPECT_EQ(items[i].Code, expected[i].code);
    }
}

// Codes 0 to 3 are fixed for the program, the wallpaper, the wallpaper's image and a window. A
// control's code is K*1000000 + window*1000 + control, where K is 5 for a button and 6 for a
// static. For example, 5001001 is button 1 of window 1.
TEST(StructureTree, DefaultProject) {
    auto project = std::make_unique<Project>();
    FillDefaultProject(*project);
    ExpectItems(StructureTreeItems(*project), {
                                                  {-1, "GUX Program - Default project", TreeImage::Program, 0},
                                                  {0, "GUX Wallpaper", TreeImage::Wallpaper, 1},
                                                  {1, "GUX Background Image", TreeImage::Image, 2},
                                                  {0, "GUX Window", TreeImage::Window, 3},
                                                  {3, "GUX Button", TreeImage::Button, 5001001},
                                                  {3, "GUX Static Control", TreeImage::Static, 6001001},
                                              });
}

// With ApplicationType 1 the window gets the dialog picture and code 4. Without a wallpaper it
// becomes item 1 and parents every control. Its own image uses the content code 2001001, not 2.
// The items follow the order image, buttons, statics, edit boxes, listboxes.
TEST(StructureTree, DialogBasedProjectWithoutWallpaperAndWithEveryKind) {
    auto project = std::make_unique<Project>();
    FillDefaultProject(*project);
    project->Parameters.WallpaperPresent = 0;
    project->Parameters.ApplicationType = 1;
    WindowRecord& window = project->Window(1);
    // Resize returns whether it succeeded, so each call is asserted before the tree is built.
    ASSERT_TRUE(window.Images.Resize(1));
    ASSERT_TRUE(window.Buttons.Resize(3));
    ASSERT_TRUE(window.Statics.Resize(0));
    ASSERT_TRUE(window.EditBoxes.Resize(1));
    ASSERT_TRUE(window.ListBoxes.Resize(2));
    ExpectItems(StructureTreeItems(*project), {
                                                  {-1, "GUX Program - Default project", TreeImage::Program, 0},
                                                  {0, "GUX Window", TreeImage::DialogWindow, 4},
                                                  {1, "GUX Background Image", TreeImage::Image, 2001001},
                                                  {1, "GUX Button", TreeImage::Button, 5001001},
                                                  {1, "GUX Button", TreeImage::Button, 5001002},
                                                  {1, "GUX Button", TreeImage::Button, 5001003},
                                                  {1, "GUX Edit Box", TreeImage::EditBox, 7001001},
                                                  {1, "GUX Listbox", TreeImage::ListBox, 8001001},
                                                  {1, "GUX Listbox", TreeImage::ListBox, 8001002},
                                              });
}

// With no wallpaper image there is no image item. The count is 1 program + 1 wallpaper + 3 (window
// 1, its button, its static) + 1 window 2 + 100 buttons = 106. Both window items carry code 3.
// Button 100 of window 2 is 5002100, parented to item 5.
TEST(StructureTree, WallpaperWithoutImageAndASecondWindow) {
    auto project = std::make_unique<Project>();
    FillDefaultProject(*project);
    project->Parameters.Wallpaper.ImagePresent = 0;
    ASSERT_TRUE(project->Windows.Resize(2));
    ASSERT_TRUE(project->Window(2).Buttons.Resize(100));
    const auto items = StructureTreeItems(*project);
    ASSERT_EQ(items.size(), 1u + 1u + 3u + 1u + 100u);
    EXPECT_EQ(items[1].Text, "GUX Wallpaper");
    EXPECT_EQ(items[2].Text, "GUX Window");
    EXPECT_EQ(items[5].Text, "GUX Window");
    EXPECT_EQ(items[5].Code, 3);
    EXPECT_EQ(items.back().Parent, 5);
    EXPECT_EQ(items.back().Code, 5002100);
}

// Items here are 0 program, 1 wallpaper, 2 image, 3 window 1, 4 button, 5 static, 6 window 2. Code
// 3 appears twice and the later item 6 wins. A code that no item has falls back to item 0.
TEST(StructureTree, SelectsTheLastItemWithTheCodeElseTheProgram) {
    auto project = std::make_unique<Project>();
    FillDefaultProject(*project);
    ASSERT_TRUE(project->Windows.Resize(2));
    const auto items = StructureTreeItems(*project);
    EXPECT_EQ(ItemToSelect(items, 6001001), 5);
    EXPECT_EQ(ItemToSelect(items, 3), 6);        // the second window item
    EXPECT_EQ(ItemToSelect(items, 5001002), 0);  // a deleted button
    EXPECT_EQ(ItemToSelect(items, 0), 0);
}

// Items here are 0 to 5 as in the default project, then window 2 at 6 and window 3 at 7. A window
// number counts window items in order. A window or control that no longer exists maps to item 0.
TEST(StructureTree, TheItemShowingAnElementAfterAnUndo) {
    auto project = std::make_unique<Project>();
    FillDefaultProject(*project);
    ASSERT_TRUE(project->Windows.Resize(3));
    const auto items = StructureTreeItems(*project);
    const struct {
        EditorSelection selection;
        int item;
    } cases[]{
        {{ElementKind::Program, 0, 0}, 0},
        {{ElementKind::Wallpaper, 0, 0}, 1},
        {{ElementKind::BackgroundImage, 0, 1}, 2},
        {{ElementKind::Window, 1, 0}, 3},
        {{ElementKind::Window, 2, 0}, 6},
        {{ElementKind::Window, 3, 0}, 7},
        {{ElementKind::Window, 4, 0}, 0},  // gone
        {{ElementKind::Static, 1, 1}, 5},
        {{ElementKind::Button, 1, 9}, 0},  // gone
    };
    for (const auto& c : cases) {
        // The selection's element name labels a failing case.
        EXPECT_EQ(ItemShowing(items, c.selection), c.item) << ElementName(c.selection);
    }
}

// Codes 0 to 4 are fixed elements. Larger codes split into a kind digit, a window number
// (thousands up to millions) and a control number (last three digits). That is why 5001100 is
// control 100 of window 1 rather than control 0 of window 2.
TEST(StructureTree, CodesDecodeIntoEditorSelections) {
    const struct {
        int code;
        EditorSelection selection;
    } cases[] = {
        {0, {ElementKind::Program, 0, 0}},
        {1, {ElementKind::Wallpaper, 0, 0}},
        {2, {ElementKind::BackgroundImage, 0, 1}},
        {3, {ElementKind::Window, 1, 0}},
        {4, {ElementKind::DialogWindow, 1, 0}},
        {2001010, {ElementKind::BackgroundImage, 1, 10}},
        {5001001, {ElementKind::Button, 1, 1}},
        {5001100, {ElementKind::Button, 1, 100}},  // the 100th button stays in window 1
        {6100099, {ElementKind::Static, 100, 99}},
        {7002100, {ElementKind::EditBox, 2, 100}},
        {8100100, {ElementKind::ListBox, 100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(DecodeItemCode(c.code), c.selection);
        // Only content codes above 4 are checked to round-trip through ContentItemCode.
        if (c.code > 4) {
            EXPECT_EQ(ContentItemCode(c.selection.Kind, c.selection.WndNumber, c.selection.ControlNumber), c.code);
        }
    }
}

}  // namespace
}  // namespace gux
