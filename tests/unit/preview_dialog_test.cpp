// The template of a preview dialog: the default project's window 1 as a dialog, byte by byte.

#include "preview/preview_dialog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "model/default_project.h"
#include "win/dialog_template.h"

namespace gux::preview {
namespace {

std::vector<std::uint8_t> Utf16(const char* text) {
    std::vector<std::uint8_t> bytes;
    for (const char* c = text; *c != '\0'; ++c) {
        bytes.push_back(static_cast<std::uint8_t>(*c));
        bytes.push_back(0);
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

TEST(PreviewDialogDescription, DefaultWindowAsDialogTemplate) {
    auto project = std::make_unique<Project>();
    FillDefaultProject(*project);
    const WindowRecord& window = project->Window(1);
    const win::DialogDescription dialog = PreviewDialogDescription(window, {181, 142, 150, 100});

    std::vector<std::uint8_t> expected{
        0x44, 0x00, 0xC8, 0x14,  // DS_3DLOOK | DS_SETFONT | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_VISIBLE
        0x00, 0x00, 0x00, 0x00,  // no extended style
        0x00, 0x00,              // no items
        0xB5, 0x00, 0x8E, 0x00, 0x96, 0x00, 0x64, 0x00,  // 181, 142, 150 x 100 dialog units
        0x00, 0x00,                                      // no menu
        0x00, 0x00,                                      // the dialog class
    };
    const auto title = Utf16("First Application Window");  // cut at the NUL that follows the title
    expected.insert(expected.end(), title.begin(), title.end());
    expected.insert(expected.end(), {0x10, 0x00});  // 16 points
    const auto face = Utf16("Arial");
    expected.insert(expected.end(), face.begin(), face.end());
    EXPECT_EQ(win::BuildDialogTemplate(dialog), expected);
}

TEST(PreviewDialogDescription, CoordinatesOutsideSixteenBitsAreClamped) {
    auto window = std::make_unique<WindowRecord>();
    const win::DialogDescription dialog = PreviewDialogDescription(*window, {-40000, 40000, 70000, 5});
    EXPECT_EQ(dialog.Rect.X, -32768);
    EXPECT_EQ(dialog.Rect.Y, 32767);
    EXPECT_EQ(dialog.Rect.Cx, 32767);
    EXPECT_EQ(dialog.Rect.Cy, 5);
    EXPECT_EQ(dialog.Caption, "");
    EXPECT_EQ(dialog.Style, 0u);
}

}  // namespace
}  // namespace gux::preview
