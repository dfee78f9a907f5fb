// The default project's file, checked at the documented offsets with values worked out by hand.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "bytes.h"
#include "file_bytes.h"
#include "model/default_project.h"
#include "model/project_file.h"

namespace gux {
namespace {

// Each test serialises a fresh default project, so no test depends on another's state.
std::string DefaultBytes() {
    auto project = std::make_unique<Project>();
    FillDefaultProject(*project);
    return SerializeProject(*project);
}

// One window section holding one button and one static: 1376 + 2412 + 1368.
constexpr std::size_t kWindow = 2636;
// The button record follows the window's 176 fixed bytes, the 1184 bytes from PlacementPosition to
// ButtonCount, and the 4-byte ButtonCount: 2636 + 1364 = 4000.
constexpr std::size_t kButton = kWindow + 176 + 1184 + 4;
// The static follows the 2412-byte button and the 4-byte StaticCount: 4000 + 2416 = 6416.
constexpr std::size_t kStatic = kButton + 2412 + 4;

TEST(DefaultProjectFile, HasTheDocumentedSize) {
    // The total is 7792. The window section's 1376 bytes are the 1364 bytes before the button plus
    // three 4-byte counts: StaticCount, EditBoxCount and ListBoxCount.
    EXPECT_EQ(DefaultBytes().size(), 2636u + 1376u + 2412u + 1368u);
}

TEST(DefaultProjectFile, HeadTextsAndIntegers) {
    const std::string b = DefaultBytes();
    // Text fields have fixed widths and are padded to them: 8 bytes for the version, 100 each for
    // the name and the next text, and 260 for the description.
    EXPECT_EQ(TextAt(b, 0, 8), "3.02    ");
    EXPECT_EQ(TextAt(b, 108, 100), Padded("Default project", 100));
    EXPECT_EQ(TextAt(b, 308, 100), Padded("Gregori T.Halvorsenkov", 100));
    EXPECT_EQ(TextAt(b, 508, 260),
              Padded("Standard/default project - starting point for beginners. It could serve as initial template "
                     "for new applications.",
                     260));
    EXPECT_EQ(TextAt(b, 868, 40), Padded("01 December 2001", 40));
    // Integers are 4 bytes each and are read at their fixed offsets.
    EXPECT_EQ(IntAt(b, 1008), 1);  // WallpaperPresent
    EXPECT_EQ(IntAt(b, 1112), 0);  // ApplicationType
    EXPECT_EQ(IntAt(b, 1216), 1);  // WindowCount
}

TEST(DefaultProjectFile, SignatureBlocksEncodeTheDesignerText) {
    const std::string b = DefaultBytes();
    // 'G' = 71, 'r' = 114, 'v' = 118 (k = 14), ' ' = 32.
    EXPECT_EQ(IntAt(b, 8), 71 + 1 + 300);                // block 1, k = 1
    EXPECT_EQ(IntAt(b, 8 + 4), 114 + 4 + 300);           // block 1, k = 2
    EXPECT_EQ(IntAt(b, 8 + 13 * 4), 118 + 196 + 300);    // block 1, k = 14
    // Block 2 subtracts (k*k - k)*k, so values can be negative: 32 - 650 * 26 = -16868.
    EXPECT_EQ(IntAt(b, 208), 32 - (26 * 26 - 26) * 26);  // block 2, k = 26: -16868
    EXPECT_EQ(IntAt(b, 208), -16868);
    // Block 3 adds the same term instead of subtracting it: 32 + 2550 * 51 = 130082.
    EXPECT_EQ(IntAt(b, 408), 32 + (51 * 51 - 51) * 51);           // block 3, k = 51: 130082
    // The 25th int of block 4 uses k = 100 and subtracts (k*k + k)*k: 32 - 10100 * 100.
    EXPECT_EQ(IntAt(b, 768 + 24 * 4), 32 - (10000 + 100) * 100);  // block 4, k = 100: -1009968
    // Block 5 starts with k = 100, adding (k*k - k)*k and then subtracting k.
    EXPECT_EQ(IntAt(b, 908), 32 + 990000 - 100);                  // block 5 starts at k = 100
    EXPECT_EQ(IntAt(b, 1012), 32 + (75 * 75 - 75) * 75 + 75);     // block 6 starts at k = 75
    EXPECT_EQ(IntAt(b, 1116), 32 - (2500 + 50) * 50 + 50);        // block 7 starts at k = 50
    EXPECT_EQ(IntAt(b, 1220), 32 - (625 + 25) * 25 + 25);         // block 8 starts at k = 25
    // Block 8 counts k down from 25 to 1. Its last int is 71 - (1 + 1) * 1 + 1 = 70.
    EXPECT_EQ(IntAt(b, 1220 + 24 * 4), 71 - 2 + 1);               // block 8 ends at k = 1
    // Block 9 begins with the same value as block 1.
    EXPECT_EQ(IntAt(b, 1952), 71 + 1 + 300);                      // block 9 = block 1
    EXPECT_EQ(IntAt(b, 2056), 32 - (2500 + 50) * 50 + 50);        // block 10 starts at k = 50
    EXPECT_EQ(IntAt(b, 2172), 32 + (51 * 51 - 51) * 51);          // block 11 starts at k = 51
    EXPECT_EQ(IntAt(b, 2276), 32 + 990000 - 100);                 // block 12 starts at k = 100
}

TEST(DefaultProjectFile, WallpaperInFileOrder) {
    const std::string b = DefaultBytes();
    struct Item {
        std::size_t offset;
        std::int32_t value;
        const char* field;
    };
    // The wallpaper integers are listed in the order they appear in the file. Each entry names its
    // field so that a failure says which one moved.
    const Item items[] = {
        {1320, 0, "first-window handle"},
        {1324, 200, "TimeDelay"},
        {1328, 0, "opened flag"},
        {1332, 0, "timer id"},
        {1336, 0, "AppearanceAnimated"},
        {1340, 500, "AppearanceTime"},
        {1344, 2, "BrushKind"},
        {1348, 1, "PlacementMode"},
        {1352, 1, "ImagePresent"},
        {1356, 1, "SizeFromImage"},
        {1360, 0, "OffsetX"},
        {1364, 0, "OffsetY"},
        {1368, 100, "Width"},
        {1372, 100, "Height"},
        {1376, 4, "BrushValue"},
        {1900, 0, "back bitmap"},
        {1904, 0, "previous bitmap"},
        {1908, 0, "image number"},
        {1916, 0, "LoadFromResource"},
        {1920, 1, "DrawMode"},
        {1924, 0, "Transparent"},
        {1932, 0x00FFFFFF, "TransparentColor"},
        {1944, 2, "FrameWidth"},
        {1948, 2, "FrameHeight"},
        {2052, 1, "Frame"},
        {2156, 100, "ImageRect.left"},
        {2160, 100, "ImageRect.top"},
        {2164, 500, "ImageRect.right"},
        {2168, 500, "ImageRect.bottom"},
        {2272, 0x0000FFFF, "FrameColor"},
    };
    for (const Item& item : items) EXPECT_EQ(IntAt(b, item.offset), item.value) << item.field << " at " << item.offset;
    // Two 260-byte texts lie between BrushValue at 1376 and the bitmap handle at 1900: 1380 + 520
    // = 1900.
    EXPECT_EQ(TextAt(b, 1380, 260), Padded("GUX_W", 260));
    EXPECT_EQ(TextAt(b, 1640, 260), Padded("GUX_W", 260));
    EXPECT_EQ(TextAt(b, 2376, 260), Padded("Wallpaper", 260));
}

TEST(DefaultProjectFile, WindowSection) {
    const std::string b = DefaultBytes();
    // The title's NUL is part of the stored text, with padding after it.
    EXPECT_EQ(TextAt(b, kWindow, 120), Padded(std::string("First Application Window") + '\0', 120));
    // 176 is 128 bytes of text plus 12 ints from ParentMode to ImageCount. With ImageCount 0,
    // PlacementPosition follows directly.
    const std::size_t p = kWindow + 176;  // PlacementPosition: no images
    struct Item {
        std::size_t offset;
        std::int32_t value;
        const char* field;
    };
    // Flag arrays hold one int per style in table order. The comments' numbers are one-based, so
    // style n sits at (n - 1) * 4 past the array's start; for example, WS_SYSMENU (21) is at p +
    // 848 + 80.
    const Item items[] = {
        {kWindow + 128, 1, "ParentMode"},
        {kWindow + 132, 0, "ParentWndNumber"},
        {kWindow + 136, 0, "WindowType"},
        {kWindow + 140, 1, "AppearanceAnimated"},
        {kWindow + 144, 500, "AppearanceTime"},
        {kWindow + 148, 0, "SizeMode"},
        {kWindow + 152, 0, "PlacementMode"},
        {kWindow + 156, 50, "XLeft"},
        {kWindow + 160, 100, "YTop"},
        {kWindow + 164, 300, "WindowWidth"},
        {kWindow + 168, 200, "WindowHeight"},
        {kWindow + 172, 0, "ImageCount"},
        {p, 4, "PlacementPosition"},
        // ClassStyleFlags: CS_HREDRAW (6), CS_OWNDC (8), CS_SAVEBITS (10), CS_VREDRAW (11).
        {p + 4, 0, "CS_BYTEALIGNCLIENT"},
        {p + 4 + 5 * 4, 1, "CS_HREDRAW"},
        {p + 4 + 6 * 4, 0, "CS_NOCLOSE"},
        {p + 4 + 7 * 4, 1, "CS_OWNDC"},
        {p + 4 + 9 * 4, 1, "CS_SAVEBITS"},
        {p + 4 + 10 * 4, 1, "CS_VREDRAW"},
        {p + 48, 2, "BrushKind"},
        {p + 52, 4, "BrushValue"},
        {p + 56, 1, "IconKind"},
        {p + 320, 1, "SmallIconKind"},
        {p + 584, 2, "CursorKind"},
        // WindowStyleFlags: WS_CAPTION (2), WS_CLIPSIBLINGS (6), WS_SYSMENU (21), WS_VISIBLE (26).
        {p + 848, 0, "WS_BORDER"},
        {p + 848 + 1 * 4, 1, "WS_CAPTION"},
        {p + 848 + 5 * 4, 1, "WS_CLIPSIBLINGS"},
        {p + 848 + 20 * 4, 1, "WS_SYSMENU"},
        {p + 848 + 25 * 4, 1, "WS_VISIBLE"},
        {p + 848 + 26 * 4, 0, "WS_VSCROLL"},
        // ExStyleFlags: WS_EX_CLIENTEDGE (3), WS_EX_STATICEDGE (22).
        {p + 956 + 2 * 4, 1, "WS_EX_CLIENTEDGE"},
        {p + 956 + 21 * 4, 1, "WS_EX_STATICEDGE"},
        {p + 1124, 16, "DialogFontSize"},
        // DialogStyleFlags: DS_3DLOOK (1), DS_SETFONT (11).
        {p + 1128, 1, "DS_3DLOOK"},
        {p + 1128 + 10 * 4, 1, "DS_SETFONT"},
        {p + 1128 + 13 * 4, 0, "DS_SYSMODAL"},
        {p + 1184, 1, "ButtonCount"},
        {kStatic - 4, 1, "StaticCount"},
        {kStatic + 1368, 0, "EditBoxCount"},
        {kStatic + 1368 + 4, 0, "ListBoxCount"},
    };
    for (const Item& item : items) EXPECT_EQ(IntAt(b, item.offset), item.value) << item.field << " at " << item.offset;
    // The icon, small-icon and cursor names are 260-byte fields that follow their kind ints at p +
    // 56, p + 320 and p + 584.
    EXPECT_EQ(TextAt(b, p + 60, 260), Padded("Wnd_001", 260));
    EXPECT_EQ(TextAt(b, p + 324, 260), Padded("Wnd_001s", 260));
    EXPECT_EQ(TextAt(b, p + 588, 260), Padded("Wnd_001", 260));
    // The dialog font name takes 64 bytes, ending at DialogFontSize (p + 1124).
    EXPECT_EQ(TextAt(b, p + 1060, 64), Padded(std::string("Arial") + '\0', 64));
}

TEST(DefaultProjectFile, ButtonRecord) {
    const std::string b = DefaultBytes();
    EXPECT_EQ(TextAt(b, kButton, 260), Padded("Default window button. Purpose - start calculations...", 260));
    EXPECT_EQ(TextAt(b, kButton + 260, 260), Padded(std::string("Start") + '\0', 260));
    struct Item {
        std::size_t offset;
        std::int32_t value;
        const char* field;
    };
    // Offsets here are relative to kButton and are added in the loop below.
    const Item items[] = {
        {524, 1, "WndNumber"},
        {532, 0, "ButtonKind"},
        {540, 50, "Width"},
        {544, 35, "Height"},
        {548, 10, "XLeft"},
        {552, 10, "YTop"},
        {556, 2, "unused 1"},
        {560, 4, "unused 2"},
        {564, 10, "margin left"},
        {568, 0, "margin top"},
        {572, 40, "margin right"},
        {576, 20, "margin bottom"},
        {580, 0, "colour"},
        {584, 2, "ImageKind"},
        {588, 0, "StdIcon"},
        {592, 0, "CheckState"},
        // WS_CHILD (3), WS_TABSTOP (22), WS_VISIBLE (26).
        {2020 + 2 * 4, 1, "WS_CHILD"},
        {2020 + 3 * 4, 0, "WS_CHILDWINDOW"},
        {2020 + 21 * 4, 1, "WS_TABSTOP"},
        {2020 + 25 * 4, 1, "WS_VISIBLE"},
        // BS_PUSHBUTTON (10), BS_CENTER (14), BS_VCENTER (25).
        {2232 + 9 * 4, 1, "BS_PUSHBUTTON"},
        {2232 + 13 * 4, 1, "BS_CENTER"},
        {2232 + 24 * 4, 1, "BS_VCENTER"},
        {2232 + 0 * 4, 0, "BS_3STATE"},
        {2332, 0, "CustomFont"},
        {2336, -13, "lfHeight"},
        {2352, 400, "lfWeight"},
        {2396, 0, "FontHandle"},
        {2400, 1, "Tooltip"},
        {2404, 1, "ControlId"},
        {2408, 0, "Action"},
    };
    for (const Item& item : items) {
        EXPECT_EQ(IntAt(b, kButton + item.offset), item.value) << item.field << " at +" << item.offset;
    }
    // The four picture names are 352 bytes apart.
    EXPECT_EQ(TextAt(b, kButton + 704, 260), Padded("Button_001_001", 260));
    EXPECT_EQ(TextAt(b, kButton + 1056, 260), Padded("Button_001_001_Focus", 260));
    EXPECT_EQ(TextAt(b, kButton + 1408, 260), Padded("Button_001_001_Down", 260));
    EXPECT_EQ(TextAt(b, kButton + 1760, 260), Padded("Button_001_001_Dis", 260));
    // LOGFONT bytes 20..27: italic, underline, strike-out, charset, out 3, clip 2, quality 1, pitch 34.
    EXPECT_EQ(TextAt(b, kButton + 2336 + 20, 8), std::string("\0\0\0\0\3\2\1\42", 8));
    EXPECT_EQ(TextAt(b, kButton + 2336 + 28, 32), Padded(std::string("Arial") + '\0', 32));
}

TEST(DefaultProjectFile, StaticRecord) {
    const std::string b = DefaultBytes();
    EXPECT_EQ(TextAt(b, kStatic, 260), Padded("Standard Text Static Control...", 260));
    EXPECT_EQ(TextAt(b, kStatic + 260, 260), Padded(std::string("Text Static Control") + '\0', 260));
    struct Item {
        std::size_t offset;
        std::int32_t value;
        const char* field;
    };
    // The same layout rules apply to the static: offsets are relative to kStatic, and style n of
    // an array sits at (n - 1) * 4.
    const Item items[] = {
        {524, 1, "WndNumber"},
        {532, 0, "StaticKind"},
        {540, 190, "Width"},
        {544, 25, "Height"},
        {548, 20, "XLeft"},
        {552, 20, "YTop"},
        {556, 0, "CustomColors"},
        {560, 1, "BrushKind"},
        {564, 0x0000FF00, "BrushValue"},
        {572, 0, "OpaqueBackground"},
        {576, 10, "unused 1"},
        {580, 0, "unused 2"},
        {584, 40, "unused 3"},
        {588, 20, "unused 4"},
        {592, 0, "TextColor"},
        {596, 0, "ImageKind"},
        {600, 1, "StdIcon"},
        {972 + 2 * 4, 1, "WS_CHILD"},
        {972 + 25 * 4, 1, "WS_VISIBLE"},
        {1184 + 3 * 4, 1, "SS_CENTER"},
        {1184 + 13 * 4, 0, "SS_LEFT"},
        {1296, 0, "CustomFont"},
        {1300, -13, "lfHeight"},
        {1364, 0, "Tooltip"},
    };
    for (const Item& item : items) {
        EXPECT_EQ(IntAt(b, kStatic + item.offset), item.value) << item.field << " at +" << item.offset;
    }
    EXPECT_EQ(TextAt(b, kStatic + 712, 260), Padded("Static_001_001", 260));
}

TEST(DefaultProjectFile, ShippedFileEqualsTheDefaultProject) {
    const std::filesystem::path shipped =
        std::filesystem::path(GUX_DATA_DIR) / "Projects" / "Default project" / "Default project.gux";
    // The assertion stops the test before a missing file is read. GUX_DATA_DIR comes from the
    // build.
    ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
    EXPECT_EQ(FileBytes(shipped), DefaultBytes());
}

TEST(DefaultProjectFile, ReadsBackAndPassesTheSignatureCheck) {
    const std::string bytes = DefaultBytes();
    std::unique_ptr<Project> project;
    // ParseProject also checks the signature blocks, so its status fails if they do not match.
    const FileStatus status = ParseProject(bytes, project);
    ASSERT_TRUE(status.Ok()) << status.Reason;
    EXPECT_EQ(project->Parameters.ApplicationName.Visible(), "Default project");
    // Writing the parsed project again gives the same bytes, so no byte of the file is lost in the
    // round trip.
    EXPECT_EQ(SerializeProject(*project), bytes);
}

}  // namespace
}  // namespace gux
