// The style switch tables and lookup tables: sizes, composed style words, 1-based lookups and descriptions.

#include "model/style_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/style_descriptions.h"

namespace gux {
namespace {

// Pairs a table with a short label for failure messages in the description test.
struct NamedTable {
    const StyleTable* table;
    const char* label;
};

// All thirteen tables. Their sizes sum to the 214 descriptions counted at the end of this file.
const NamedTable kAllTables[] = {
    {&kClassStyleTable, "CS"},          {&kWindowStyleTable, "WS"},     {&kExStyleTable, "WS_EX"},
    {&kDialogStyleTable, "DS"},         {&kButtonStyleTable, "BS"},     {&kStaticStyleTable, "SS"},
    {&kEditStyleTable, "ES"},           {&kListBoxStyleTable, "LBS"},   {&kDirAttrTable, "DDL"},
    {&kStandardCursorTable, "cursors"}, {&kStandardIconTable, "icons"}, {&kSystemColourTable, "colours"},
    {&kStockBrushTable, "brushes"},
};

// Summing these sizes gives 11+27+26+14+25+28+14+16+9+13+6+19+6 = 214.
TEST(StyleTables, HaveTheDocumentedSizes) {
    const struct {
        const StyleTable* table;
        int size;
    } cases[] = {
        {&kClassStyleTable, 11},  {&kWindowStyleTable, 27},    {&kExStyleTable, 26},     {&kDialogStyleTable, 14},
        {&kButtonStyleTable, 25}, {&kStaticStyleTable, 28},    {&kEditStyleTable, 14},   {&kListBoxStyleTable, 16},
        {&kDirAttrTable, 9},      {&kStandardCursorTable, 13}, {&kStandardIconTable, 6}, {&kSystemColourTable, 19},
        {&kStockBrushTable, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.table->Size(), c.size) << c.table->Title;
    }
}

// ComposeStyle ORs the values of the entries whose switch is on. An empty set gives 0 for every
// switch table. Two names for one value count once, and zero-valued names such as WS_OVERLAPPED or
// BS_PUSHBUTTON add nothing.
TEST(StyleTables, ComposeTheOrOfTheSwitchesThatAreOn) {
    const struct {
        const StyleTable* table;
        std::vector<std::string_view> on;
        std::uint32_t expected;
    } cases[] = {
        {&kClassStyleTable, {}, 0},
        {&kWindowStyleTable, {}, 0},
        {&kExStyleTable, {}, 0},
        {&kDialogStyleTable, {}, 0},
        {&kButtonStyleTable, {}, 0},
        {&kStaticStyleTable, {}, 0},
        {&kEditStyleTable, {}, 0},
        {&kListBoxStyleTable, {}, 0},
        {&kDirAttrTable, {}, 0},
        // 0x00C00000 | 0x04000000 | 0x00080000 | 0x10000000
        {&kWindowStyleTable, {"WS_CAPTION", "WS_CLIPSIBLINGS", "WS_SYSMENU", "WS_VISIBLE"}, 0x14C80000},
        // Two names of one value contribute it once.
        {&kWindowStyleTable, {"WS_CHILD", "WS_CHILDWINDOW"}, 0x40000000},
        {&kWindowStyleTable, {"WS_OVERLAPPEDWINDOW", "WS_TILEDWINDOW", "WS_VISIBLE"}, 0x10CF0000},
        {&kWindowStyleTable, {"WS_OVERLAPPED", "WS_TILED"}, 0},
        {&kClassStyleTable, {"CS_HREDRAW", "CS_VREDRAW", "CS_OWNDC"}, 0x23},
        {&kExStyleTable, {"WS_EX_OVERLAPPEDWINDOW", "WS_EX_CLIENTEDGE", "WS_EX_TOPMOST"}, 0x308},
        {&kDialogStyleTable, {"DS_SHELLFONT", "DS_SETFONT", "DS_MODALFRAME"}, 0xC8},
        // BS_PUSHBUTTON is 0; 0x300 | 0xC00
        {&kButtonStyleTable, {"BS_PUSHBUTTON", "BS_CENTER", "BS_VCENTER"}, 0xF00},
        {&kButtonStyleTable, {"BS_AUTOCHECKBOX", "BS_LEFTTEXT", "BS_RIGHTBUTTON"}, 0x23},
        {&kStaticStyleTable, {"SS_ICON", "SS_CENTERIMAGE", "SS_SUNKEN"}, 0x1203},
        // 0x4 | 0x40 | 0x1000
        {&kEditStyleTable, {"ES_MULTILINE", "ES_AUTOVSCROLL", "ES_WANTRETURN"}, 0x1044},
        // 0x40 | 0x100 | 0x800
        {&kListBoxStyleTable, {"LBS_HASSTRINGS", "LBS_NOINTEGRALHEIGHT", "LBS_EXTENDEDSEL"}, 0x940},
        {&kListBoxStyleTable, {"LBS_NOTIFY", "LBS_SORT", "LBS_STANDARD"}, 0xA00003},
        // The eight attributes the listbox editor offers: 0x20 | 0x10 | 0x4000 | 0x8000 | 0x2 | 0x1 | 0 | 0x4
        {&kDirAttrTable,
         {"DDL_ARCHIVE", "DDL_DIRECTORY", "DDL_DRIVES", "DDL_EXCLUSIVE", "DDL_HIDDEN", "DDL_READONLY", "DDL_READWRITE",
          "DDL_SYSTEM"},
         0xC037},
    };
    for (const auto& c : cases) {
        // One switch per table entry, all off, so only the names in c.on are set.
        std::vector<std::int32_t> switches(static_cast<std::size_t>(c.table->Size()), 0);
        std::string context(c.table->Title);
        for (const std::string_view name : c.on) {
            SetSwitch(*c.table, switches, name);
            // The names that were set are collected so a wrong word shows which switches produced
            // it.
            context += " " + std::string(name);
        }
        EXPECT_EQ(ComposeStyle(*c.table, switches), c.expected) << context;
    }
}

// ByIndex counts from 1. IndexOf returns that same index for an exact name and 0 for any name the
// table lacks. Indices outside 1..Size() give nullptr.
TEST(StyleTables, LookUpByOneBasedIndexAndByName) {
    const struct {
        const StyleTable* table;
        int index;
        std::string_view name;
        std::uint32_t value;
    } cases[] = {
        {&kStandardCursorTable, 1, "IDC_APPSTARTING", 32650},
        {&kStandardCursorTable, 2, "IDC_ARROW", 32512},
        {&kStandardCursorTable, 13, "IDC_WAIT", 32514},
        {&kStandardIconTable, 1, "IDI_APPLICATION", 32512},
        {&kStandardIconTable, 6, "IDI_WINLOGO", 32517},
        {&kSystemColourTable, 4, "COLOR_BACKGROUND", 1},
        {&kSystemColourTable, 5, "COLOR_BTNFACE", 15},
        {&kSystemColourTable, 16, "COLOR_SCROLLBAR", 0},
        {&kSystemColourTable, 19, "COLOR_WINDOWTEXT", 8},
        {&kStockBrushTable, 1, "BLACK_BRUSH", 4},
        {&kStockBrushTable, 6, "WHITE_BRUSH", 0},
        // Switch order is stored in project files, so positions matter in the switch tables too.
        {&kButtonStyleTable, 1, "BS_3STATE", 5},
        {&kButtonStyleTable, 2, "BS_AUTO3STATE", 6},
        {&kButtonStyleTable, 12, "BS_BITMAP", 0x80},
        {&kButtonStyleTable, 25, "BS_VCENTER", 0xC00},
        {&kWindowStyleTable, 3, "WS_CHILD", 0x40000000},
        {&kWindowStyleTable, 4, "WS_CHILDWINDOW", 0x40000000},
        {&kWindowStyleTable, 27, "WS_VSCROLL", 0x00200000},
        {&kExStyleTable, 26, "WS_EX_WINDOWEDGE", 0x100},
        {&kDirAttrTable, 9, "DDL_POSTMSGS", 0x2000},
    };
    for (const auto& c : cases) {
        const std::string context = std::string(c.table->Title) + " #" + std::to_string(c.index);
        const StyleConstant* entry = c.table->ByIndex(c.index);
        // ASSERT stops before a null entry could be dereferenced.
        ASSERT_NE(entry, nullptr) << context;
        EXPECT_EQ(entry->Name, c.name) << context;
        EXPECT_EQ(entry->Value, c.value) << context;
        // The round trip holds even for WS_CHILD and WS_CHILDWINDOW, which share a value but sit
        // at different indices.
        EXPECT_EQ(c.table->IndexOf(c.name), c.index) << context;
    }

    EXPECT_EQ(kStandardIconTable.IndexOf("IDI_WINLOGO"), 6);
    EXPECT_EQ(kStandardCursorTable.IndexOf("IDC_SIZE"), 0);             // names match exactly, not by prefix
    EXPECT_EQ(kExStyleTable.IndexOf("WS_CHILD"), 0);                    // each table holds only its own names
    EXPECT_EQ(kStandardCursorTable.ByIndex(kCursorKindNone), nullptr);  // 14: no cursor
    EXPECT_EQ(kStandardIconTable.ByIndex(kIconKindNone), nullptr);      // 7: no icon
    EXPECT_EQ(kStandardCursorTable.ByIndex(0), nullptr);                // 0: a cursor file
    EXPECT_EQ(kStockBrushTable.ByIndex(-1), nullptr);
}

// Each entry is padded to 30 characters. For example, "IDC_ARROW" is 9 characters, plus a NUL
// makes 10, plus 20 blanks makes 30. "WS_EX_NOINHERITLAYOUT" is 21, plus the NUL is 22, plus 8
// blanks.
TEST(StyleTables, NameEntryIsTheNameANulThenBlanksToThirty) {
    const struct {
        const StyleTable* table;
        int index;
        std::string expected;
    } cases[] = {
        {&kStandardCursorTable, 2, std::string("IDC_ARROW\0", 10) + std::string(20, ' ')},
        {&kExStyleTable, 15, std::string("WS_EX_NOINHERITLAYOUT\0", 22) + std::string(8, ' ')},
        {&kStockBrushTable, 5, std::string("NULL_BRUSH\0", 11) + std::string(19, ' ')},
    };
    for (const auto& c : cases) {
        // The expected string holds the NUL and the blanks, so Raw() must carry all 30 characters
        // for the comparison to pass.
        EXPECT_EQ(std::string(c.table->NameEntry(c.index).Raw()), c.expected) << c.table->Title << " #" << c.index;
    }
}

// Every description must start with the name and " - " and carry text after it. StyleDescription
// must find that same text by name alone.
TEST(StyleTables, EveryEntryHasADescriptionThatBeginsWithItsName) {
    int described = 0;
    for (const NamedTable& t : kAllTables) {
        for (const StyleConstant& constant : t.table->Constants) {
            const std::string lead = std::string(constant.Name) + " - ";
            EXPECT_GT(constant.Description.size(), lead.size()) << t.label << " " << constant.Name;
            EXPECT_EQ(constant.Description.substr(0, lead.size()), lead) << t.label << " " << constant.Name;
            EXPECT_EQ(StyleDescription(constant.Name), constant.Description) << t.label << " " << constant.Name;
            ++described;
        }
    }
    // 214 is the sum of all table sizes, so this confirms that every entry of every table was
    // visited.
    EXPECT_EQ(described, 214);

    // An unknown name, a bare prefix and an empty name all give an empty description.
    EXPECT_TRUE(StyleDescription("WS_NOSUCHSTYLE").empty());
    EXPECT_TRUE(StyleDescription("WS_").empty());
    EXPECT_TRUE(StyleDescription("").empty());
}

}  // namespace
}  // namespace gux
