// Stored names (Windows-1252 text) as path elements and back, the UTF-8 of messages and arguments as paths and wide
// text, and the folder listings that offer names a project may take.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "model/plain_file_name.h"
#include "model/unicode_text.h"
#include "shell/folder_operations.h"
#include "temp_folder.h"

namespace gux {
namespace {

namespace fs = std::filesystem;

TEST(Windows1252Path, EveryByteBecomesItsCharacterAndComesBack) {
    const struct {
        const char* Text;  // Windows-1252
        const char8_t* Element;
    } cases[] = {
        {"Beam 1", u8"Beam 1"},
        {"Caf\xE9", u8"Café"},
        {"\x80 sign", u8"€ sign"},
        {"\x82\x84\x85", u8"‚„…"},
        {"\x8A\x8C\x8E", u8"ŠŒŽ"},
        {"\x91quoted\x92", u8"‘quoted’"},
        {"\x93\x94\x96\x97", u8"“”–—"},
        {"\x99\x9A\x9C\x9E\x9F", u8"™šœžŸ"},
        {"\x81\x8D\x8F\x90\x9D", u8"\u0081\u008D\u008F\u0090\u009D"},  // undefined: the control characters
        {"\xA0\xC4\xD6\xDC\xDF\xFF", u8"\u00A0ÄÖÜßÿ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Windows1252Path(c.Text), fs::path(c.Element));
        EXPECT_EQ(Windows1252Text(fs::path(c.Element)), std::optional<std::string>(c.Text));
    }
}

TEST(Windows1252Path, AnElementWithALetterTheCodePageLacksHasNoText) {
    for (const char8_t* element : {u8"Дмитрий", u8"数据", u8"🙂", u8"Café 🙂", u8"\u0100"}) {
        EXPECT_EQ(Windows1252Text(fs::path(element)), std::nullopt);
    }
}

TEST(UnicodeText, Utf8AndWideTextAndPathsCarryEveryLetter) {
    const struct {
        const char* Utf8;
        const wchar_t* Wide;
        const char8_t* Element;
    } cases[] = {
        {"Beam", L"Beam", u8"Beam"},
        {"Caf\xC3\xA9", L"Caf\u00E9", u8"Café"},
        {"\xD0\x94\xD0\xBC", L"\u0414\u043C", u8"Дм"},
        {"\xE6\x95\xB0\xE6\x8D\xAE", L"\u6570\u636E", u8"数据"},
        {"\xF0\x9F\x99\x82", L"\U0001F642", u8"🙂"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Utf8);
        EXPECT_EQ(WideFromUtf8(c.Utf8), c.Wide);
        EXPECT_EQ(Utf8FromWide(c.Wide), c.Utf8);
        EXPECT_EQ(PathFromUtf8(c.Utf8), fs::path(c.Element));
        EXPECT_EQ(Utf8FromPath(fs::path(c.Element)), c.Utf8);
    }
}

TEST(UnicodeText, WhatIsNotUnicodeBecomesTheReplacementCharacter) {
    EXPECT_EQ(WideFromUtf8("a\xFF"
                           "b"),
              L"a\uFFFDb");
    EXPECT_EQ(WideFromUtf8("\xE6\x95"), L"\uFFFD\uFFFD");  // cut short
    EXPECT_EQ(Utf8FromWide(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
}

// A name the code page cannot hold could never be a project's name: the name dialogs do not offer it.
TEST(FolderEntries, OffersTheNamesTheCodePageHoldsInWindows1252) {
    TempFolder folder;
    for (const char8_t* name : {u8"Beam", u8"Café", u8"Дмитрий", u8"plate €", u8"数据 🙂"}) {
        fs::create_directory(folder.Path() / fs::path(name));
    }
    std::ofstream(folder.Path() / fs::path(u8"notes ™.txt")) << "x";
    EXPECT_EQ(FolderEntries(folder.Path()),
              (std::vector<std::string>{"Beam", "Caf\xE9", "notes \x99.txt", "plate \x80"}));
}

}  // namespace
}  // namespace gux
