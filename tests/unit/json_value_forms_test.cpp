// The forms single values take in the JSON twin of a project: texts in Windows-1252, the escaped bytes after a
// text's visible part, colours.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>
#include <string>

#include "cli/colour_text.h"
#include "cli/escaped_bytes.h"
#include "cli/json_text_form.h"
#include "model/windows_1252.h"

namespace gux {
namespace {

// Checks that decoding is one-to-one over all 256 byte values. Each byte decodes to a character
// and that character encodes back to the same byte. The set reaches 256 members only if no two
// bytes share a character.
TEST(Windows1252, EveryByteStandsForACharacterOfItsOwnAndBack) {
    std::set<char32_t> characters;
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t character = Windows1252Character(static_cast<unsigned char>(byte));
        characters.insert(character);
        EXPECT_EQ(Windows1252Byte(character), static_cast<unsigned char>(byte)) << byte;
    }
    EXPECT_EQ(characters.size(), 256u);
    // The anchors pin chosen bytes, from ASCII and from both sides of the upper range, to fixed
    // characters. A table that is one-to-one but shifted would still fail here.
    const struct {
        unsigned char byte;
        char32_t character;
    } anchors[] = {{'A', U'A'},       {0x80, U'\u20AC'}, {0x81, U'\u0081'}, {0x8A, U'\u0160'},
                   {0x9F, U'\u0178'}, {0xA0, U'\u00A0'}, {0xE9, U'\u00E9'}, {0xFF, U'\u00FF'}};
    for (const auto& anchor : anchors) EXPECT_EQ(Windows1252Character(anchor.byte), anchor.character);
    // Encoding refuses characters that no byte decodes to. That includes U+0080 and U+009F, even
    // though byte 0x81 decodes to U+0081, so the mapping in that range is not the identity
    // throughout.
    for (const char32_t outside : {U'\u0080', U'\u009F', U'\u0100', U'\u4E2D', U'\U0001F600'}) {
        // The cast makes the trace print the code point as a number.
        EXPECT_EQ(Windows1252Byte(outside), std::nullopt) << static_cast<unsigned>(outside);
    }
}

TEST(EscapedBytes, PrintableAsciiStaysEverythingElseIsEscapedRunsAreCounted) {
    // The expected forms show the rules. Printable ASCII other than '%' and '*' is kept, and every
    // other byte becomes %HH in upper case. A run becomes one byte plus "*count" only when that is
    // shorter, so "aaa" stays while "aaaa" becomes "a*4". A digit right after a count is escaped,
    // as in "x *5%312", so the count cannot absorb it.
    const struct {
        std::string bytes;
        const char* escaped;
    } cases[] = {
        {"", ""},
        {"plain text, with (marks)!", "plain text, with (marks)!"},
        {std::string("\0", 1), "%00"},
        {std::string("\0\0", 2), "%00*2"},
        {"aaa", "aaa"},  // "a*3" is no shorter
        {"   x", "   x"},
        {"aaaa", "a*4"},
        {std::string(259, ' ') + '\0', " *259%00"},
        {"100% *", "100%25 %2A"},
        {"x     12", "x *5%312"},  // a digit right after a count is escaped
        {"aaaa5555", "a*4%35*4"},
        {"\x7F\x80\xFF\x1F\t\n", "%7F%80%FF%1F%09%0A"},
        {"**", "%2A*2"},
        {"\\\"", "\\\""},
    };
    // "**" shows the run rule applied to escaped bytes: "%2A%2A" is six characters and "%2A*2" is
    // five, so the counted form wins.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.escaped);
        EXPECT_EQ(EscapedBytes(c.bytes), c.escaped);
        std::string bytes;
        // The limit of 260 equals the longest decoded case, 259 blanks plus a NUL, so a form that
        // exactly fills the room is accepted.
        EXPECT_EQ(UnescapeBytes(c.escaped, 260, bytes), "");
        EXPECT_EQ(bytes, c.bytes);
    }
    std::string bytes;
    // Unescaping also accepts lower-case hex and a count of 1, which EscapedBytes never writes, so
    // this check sits outside the round-trip table.
    EXPECT_EQ(UnescapeBytes("%0a%Ff*2x*1", 260, bytes), "");  // either case, a count of 1
    EXPECT_EQ(bytes, "\n\xFF\xFFx");
}

TEST(EscapedBytes, MalformedFormsAndFormsTooLongAreRefused) {
    // Positions in the problem texts count characters from 1, and an empty problem means the form
    // is accepted. A count cannot itself be repeated ("a*2*2"). A count too large for any integer
    // is reported as too long, not as malformed. Both "" at limit 0 and "ab" at limit 2 fit
    // exactly.
    const struct {
        const char* escaped;
        std::size_t limit;
        const char* problem;
    } cases[] = {
        {"%", 10, "'%' at character 1 is not followed by two hexadecimal digits"},
        {"ab%4", 10, "'%' at character 3 is not followed by two hexadecimal digits"},
        {"%GG", 10, "'%' at character 1 is not followed by two hexadecimal digits"},
        {"*2", 10, "'*' at character 1 repeats nothing"},
        {"a*2*2", 10, "'*' at character 4 repeats nothing"},
        {"a*", 10, "'*' at character 2 is not followed by a count"},
        {"a*x", 10, "'*' at character 2 is not followed by a count"},
        {"a*0", 10, "the count at character 3 is 0"},
        {"a\tb", 10, "character 2 is neither printable ASCII nor an escape (%HH)"},
        {"\xC3\xA9", 10, "character 1 is neither printable ASCII nor an escape (%HH)"},
        {"abc", 2, "stands for more than the 2 bytes there is room for"},
        {"a*3", 2, "stands for more than the 2 bytes there is room for"},
        {"a*99999999999999999999999", 260, "stands for more than the 260 bytes there is room for"},
        {"", 0, ""},
        {"ab", 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.escaped);
        std::string bytes;
        EXPECT_EQ(UnescapeBytes(c.escaped, c.limit, bytes), c.problem);
    }
}

// JsonTextFormOf splits the blank-padded field at its first NUL. Visible is the part before the
// NUL, converted to UTF-8 and without trailing blanks. After holds the escaped bytes from the NUL
// onward, minus the padding, so "Go \0" gives "Go" and " %00", and a field without a NUL leaves
// After empty.
TEST(JsonTextForm, VisibleTextUpToTheNulAndWhatFollowsOnlyWhereNeeded) {
    const struct {
        std::string stored;  // blank padded to 12 bytes
        const char* visible;
        const char* after;
    } cases[] = {
        {"", "", ""},
        {"Start", "Start", ""},
        {std::string("Start\0", 6), "Start", "%00"},
        {std::string("Go \0", 4), "Go", " %00"},
        {std::string("\0Go", 3), "", "%00Go"},
        {" x ", " x", ""},
        {"Caf\xE9 \x80", "Caf\xC3\xA9 \xE2\x82\xAC", ""},
        {std::string("a\0b   c", 7), "a", "%00b   c"},
        {"abcdefghijkl", "abcdefghijkl", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.visible);
        std::string stored = c.stored;
        // Padding to the field width gives every stored form the trailing blanks a real 12-byte
        // field would have.
        stored.resize(12, ' ');
        const JsonTextForm form = JsonTextFormOf(stored);
        EXPECT_EQ(form.Visible, c.visible);
        EXPECT_EQ(form.After, c.after);
        std::string bytes;
        bool afterProblem = true;
        // StoredBytesOf rebuilds the bytes from both parts. afterProblem starts true, so the check
        // proves that a successful call clears it.
        EXPECT_EQ(StoredBytesOf(form.Visible, form.After, 12, bytes, afterProblem), "");
        EXPECT_FALSE(afterProblem);
        // The rebuilt bytes may lack the trailing blanks, so they are padded back before
        // comparing.
        bytes.resize(12, ' ');
        EXPECT_EQ(bytes, stored);
    }
}

// Each form is fed into a 6-byte field. The flag says whether the problem came from After, so a
// caller can name the right part. In "abcd" with "%00*3", the visible part leaves 6 - 4 = 2 bytes
// of room, and the three NULs overflow it. "%00 " fills those two bytes exactly.
TEST(JsonTextForm, WhatCannotBeStoredIsRefusedNamingThePart) {
    const struct {
        JsonTextForm form;
        const char* problem;
        bool inAfter;
    } cases[] = {
        {{"abcdefg", ""}, "the text is 7 characters long; the field holds 6", false},
        {{"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", ""}, "", false},  // three characters, one byte each
        {{"\xE4\xB8\xAD", ""}, "the character U+4E2D cannot be stored: project files hold Windows-1252 text", false},
        {{"\xC2\x80", ""}, "the character U+0080 cannot be stored: project files hold Windows-1252 text", false},
        {{"\xC3", ""}, "is not UTF-8", false},
        {{"abcd", "%00*3"}, "stands for more than the 2 bytes there is room for", true},
        {{"abcd", "%0"}, "'%' at character 1 is not followed by two hexadecimal digits", true},
        {{"abcd", "%00 "}, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        std::string bytes;
        // The flag starts false, so the cases expecting true prove that the call sets it.
        bool inAfter = false;
        EXPECT_EQ(StoredBytesOf(c.form.Visible, c.form.After, 6, bytes, inAfter), c.problem);
        EXPECT_EQ(inAfter, c.inAfter);
    }
}

// ColourText takes the low byte as red, the next as green and the third as blue, so 0x563412
// prints as "#123456". ColourOfText reverses that.
TEST(ColourText, ColourrefsReadAsRedGreenBlue) {
    const struct {
        std::int32_t colour;
        const char* text;
    } cases[] = {
        {0x000000, "#000000"}, {0x0000FF, "#FF0000"}, {0x00FF00, "#00FF00"},
        {0xFF0000, "#0000FF"}, {0x563412, "#123456"}, {0xFFFFFF, "#FFFFFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColourText(c.colour), c.text);
        EXPECT_EQ(ColourOfText(c.text), c.colour);
    }
    // Lower-case hex is read too, while printing uses upper case, so this check sits outside the
    // round trip.
    EXPECT_EQ(ColourOfText("#abcdef"), 0xEFCDAB);
    // Any value with a bit set above the low 24, including every negative value, has no colour
    // text.
    for (const std::int32_t noColour : {0x01000000, -1, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_EQ(ColourText(noColour), std::nullopt) << noColour;
    }
    // Reading demands '#' followed by exactly six hex digits. Shorter or longer forms, a sign, a
    // missing '#' or a name all give nullopt.
    for (const char* noColour : {"", "#", "#12345", "#1234567", "123456", "#12345G", "#-12345", "red"}) {
        EXPECT_EQ(ColourOfText(noColour), std::nullopt) << noColour;
    }
}

}  // namespace
}  // namespace gux
