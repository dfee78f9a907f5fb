/*
 * Tests JsonTextWriter, which writes JSON to an output stream through paired Open and Close calls
 * for objects and lists, with members written in between. The first test's expected string fixes
 * the layout: each member on its own line, two spaces more for each level, empty containers
 * written as {} or [], and a comma added only when another member follows. The second test drives
 * ItemsAlongside, which calls a callback once for each item number and hands it a writer for that
 * item. It checks that the items come out in number order and that a thrown exception reaches the
 * caller.
 */
#include "cli/json_text_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

namespace gux {
namespace {

// One member a line, two blanks a level, plain texts as they are and others escaped.
TEST(JsonTextWriter, WritesTheOneLayoutOfTheTwin) {
    std::ostringstream out;
    JsonTextWriter writer(out);
    writer.OpenObject();
    // Member writes the value unquoted, so "120" comes out as a number; QuotedMember quotes and
    // escapes its text instead.
    writer.Member("Width", "120");
    writer.QuotedMember("Title", "Say \"hi\"");
    writer.QuotedMember("Plain", "C:\\x");
    writer.QuotedMember("Accent", "\xC3\xA9t\xC3\xA9");
    // InlineList writes its items on one line exactly as given, so each item must already be valid
    // JSON text.
    writer.InlineList("Flags", {"\"WS_CHILD\"", "{\"WS_X\": 2}"});
    writer.OpenObject("Font");
    writer.CloseObject();
    writer.OpenList("Items");
    writer.OpenObject();
    writer.Member("A", "1");
    writer.CloseObject();
    writer.OpenObject();
    writer.CloseObject();
    writer.CloseList();
    writer.CloseObject();
    EXPECT_EQ(out.str(),
              "{\n"
              "  \"Width\": 120,\n"
              "  \"Title\": \"Say \\\"hi\\\"\",\n"
              "  \"Plain\": \"C:\\\\x\",\n"
              "  \"Accent\": \"\xC3\xA9t\xC3\xA9\",\n"
              "  \"Flags\": [\"WS_CHILD\", {\"WS_X\": 2}],\n"
              "  \"Font\": {},\n"
              "  \"Items\": [\n"
              "    {\n"
              "      \"A\": 1\n"
              "    },\n"
              "    {}\n"
              "  ]\n"
              "}\n");
}

// Items written two at a time, half of them on a thread of their own, come out in their order and layout; a
// fault in an item on either thread comes back to the caller.
TEST(JsonTextWriter, ItemsWrittenAlongsideComeInTheirOrder) {
    // The item callback writes only through the writer it is handed; the expected text shows the
    // numbers starting at 0.
    const auto item = [](JsonTextWriter& writer, std::size_t number) {
        writer.OpenObject();
        writer.Member("N", std::to_string(number));
        writer.OpenList("L");
        writer.CloseList();
        writer.CloseObject();
    };
    for (const std::size_t count : {0u, 1u, 2u, 5u}) {
        SCOPED_TRACE(count);
        std::ostringstream out;
        JsonTextWriter writer(out);
        writer.OpenObject();
        writer.OpenList("Windows");
        writer.ItemsAlongside(count, item);
        writer.CloseList();
        writer.CloseObject();
        std::string expected = "{\n  \"Windows\": [";
        for (std::size_t i = 0; i < count; ++i) {
            expected += (i == 0 ? "\n" : ",\n");
            expected += "    {\n      \"N\": " + std::to_string(i) + ",\n      \"L\": []\n    }";
        }
        // With count 0, no item opens a new line, so the list closes on its own line: "{\n
        // \"Windows\": []\n}\n".
        expected += count == 0 ? "]\n}\n" : "\n  ]\n}\n";
        EXPECT_EQ(out.str(), expected);
    }
    for (const std::size_t failing : {2u, 3u}) {
        SCOPED_TRACE(failing);
        std::ostringstream out;
        JsonTextWriter writer(out);
        writer.OpenObject();
        writer.OpenList("Windows");
        EXPECT_THROW(writer.ItemsAlongside(200,
                                           [&](JsonTextWriter& itemWriter, std::size_t number) {
                                               // Throwing at item 2 and then at item 3 covers two
                                               // neighbouring items; either way, the same
                                               // runtime_error must leave ItemsAlongside.
                                               if (number == failing) throw std::runtime_error("no room");
                                               item(itemWriter, number);
                                           }),
                     std::runtime_error);
    }
}

}  // namespace
}  // namespace gux
