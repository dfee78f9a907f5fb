// In-memory dialog templates, checked against bytes written out by hand from the DLGTEMPLATE and
// DLGITEMTEMPLATE layouts.

#include "win/dialog_template.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace gux::win {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(DialogTemplate, DialogWithoutItems) {
    DialogDescription dialog;
    dialog.Caption = "Ab";
    dialog.Style = 0x80C80000;  // WS_POPUP | WS_CAPTION | WS_SYSMENU
    dialog.ExStyle = 0x00000001;
    dialog.Rect = {1, 2, 300, 200};
    dialog.FontName = "Arial";
    dialog.PointSize = 10;
    // clang-format off
    const Bytes expected{
        0x40, 0x00, 0xC8, 0x80,                          // style with DS_SETFONT added
        0x01, 0x00, 0x00, 0x00,                          // extended style
        0x00, 0x00,                                      // no items
        0x01, 0x00, 0x02, 0x00, 0x2C, 0x01, 0xC8, 0x00,  // x 1, y 2, cx 300, cy 200
        0x00, 0x00,                                      // no menu
        0x00, 0x00,                                      // dialog class
        0x41, 0x00, 0x62, 0x00, 0x00, 0x00,              // "Ab"
        0x0A, 0x00,                                      // 10 points
        0x41, 0x00, 0x72, 0x00, 0x69, 0x00, 0x61, 0x00, 0x6C, 0x00, 0x00, 0x00,  // "Arial"
    };
    // clang-format on
    EXPECT_EQ(BuildDialogTemplate(dialog), expected);
}

TEST(DialogTemplate, ItemsStartOnFourByteBoundariesWithAtomOrClassName) {
    DialogDescription dialog;
    dialog.Style = 0x40000000;  // WS_CHILD
    dialog.Rect = {-3, 0, 10, 10};
    dialog.FontName = "A";
    dialog.PointSize = 8;
    dialog.Items.push_back({ControlAtom::Button, "OK", 25, 0x50010000, 0x00020000, {5, 6, 50, 14}});
    dialog.Items.push_back({std::string("Tr"), "", 1, 0x50000000, 0, {0, 0, 10, 10}});
    // clang-format off
    const Bytes expected{
        // header: 30 bytes
        0x40, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00,  // style, extended style, 2 items
        0xFD, 0xFF, 0x00, 0x00, 0x0A, 0x00, 0x0A, 0x00,              // x -3, y 0, cx 10, cy 10
        0x00, 0x00, 0x00, 0x00,                                      // menu, class
        0x00, 0x00,                                                  // empty caption
        0x08, 0x00, 0x41, 0x00, 0x00, 0x00,                          // 8 points, "A"
        0x00, 0x00,                                                  // padding to offset 32
        // item 1 at 32: 30 bytes
        0x00, 0x00, 0x01, 0x50, 0x00, 0x00, 0x02, 0x00,              // style, extended style
        0x05, 0x00, 0x06, 0x00, 0x32, 0x00, 0x0E, 0x00,              // 5, 6, 50 x 14
        0x19, 0x00,                                                  // id 25
        0xFF, 0xFF, 0x80, 0x00,                                      // the button atom
        0x4F, 0x00, 0x4B, 0x00, 0x00, 0x00,                          // "OK"
        0x00, 0x00,                                                  // no creation data
        0x00, 0x00,                                                  // padding to offset 64
        // item 2 at 64: 28 bytes
        0x00, 0x00, 0x00, 0x50, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x0A, 0x00,
        0x01, 0x00,                                                  // id 1
        0x54, 0x00, 0x72, 0x00, 0x00, 0x00,                          // class "Tr"
        0x00, 0x00,                                                  // empty text
        0x00, 0x00,                                                  // no creation data
    };
    // clang-format on
    EXPECT_EQ(BuildDialogTemplate(dialog), expected);
}

TEST(DialogTemplate, TextsGoThroughTheWidener) {
    DialogDescription dialog;
    dialog.Caption = "\xE9";  // e acute in the ANSI code page
    const Bytes plain = BuildDialogTemplate(dialog);
    ASSERT_GE(plain.size(), 24u);
    EXPECT_EQ(plain[22], 0xE9);
    EXPECT_EQ(plain[23], 0x00);

    const Bytes custom =
        BuildDialogTemplate(dialog, [](std::string_view text) { return std::u16string(text.size(), u'\x263A'); });
    EXPECT_EQ(custom[22], 0x3A);
    EXPECT_EQ(custom[23], 0x26);
}

}  // namespace
}  // namespace gux::win
