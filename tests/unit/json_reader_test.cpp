#include "cli/json_reader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "json_tree_as_json.h"

namespace gux {
namespace {

using nlohmann::json;

// What a reader of the whole text makes of it, streaming the items of `member` aside into `items`.
struct Reading {
    bool ok = false;
    std::string problem;
    json document;
    std::vector<std::pair<std::size_t, json>> items;
};

template <class Input>
Reading Read(Input& input, std::string_view member = "Windows") {
    Reading reading;
    StreamedJsonList streamed{
        member, [&reading](std::size_t number, JsonValue item) { reading.items.emplace_back(number, JsonOf(item)); }};
    JsonSource source(input);
    JsonTree tree;
    reading.ok = source.ReadTree(tree, streamed, reading.problem);
    if (reading.ok) reading.document = JsonOf(tree.Root());
    return reading;
}

// Read from memory and from a stream alike, the same as nlohmann's parser reads it.
void ExpectReadAsNlohmannReadsIt(const std::string& text, bool isJson) {
    EXPECT_EQ(json::accept(text), isJson) << "the case itself is wrong";
    std::string_view view = text;
    const Reading fromMemory = Read(view, "none");
    std::istringstream stream(text);
    const Reading fromStream = Read(stream, "none");
    ASSERT_EQ(fromMemory.ok, isJson) << fromMemory.problem;
    ASSERT_EQ(fromStream.ok, isJson) << fromStream.problem;
    if (!isJson) {
        EXPECT_FALSE(fromMemory.problem.empty());
        EXPECT_EQ(fromStream.problem, fromMemory.problem);
        return;
    }
    const json expected = json::parse(text);
    EXPECT_TRUE(SameJson(fromMemory.document, expected)) << fromMemory.document.dump() << " for " << expected.dump();
    EXPECT_TRUE(SameJson(fromStream.document, expected)) << fromStream.document.dump() << " for " << expected.dump();
}

TEST(JsonReader, AcceptsExactlyWhatNlohmannAcceptsWithTheSameValues) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        bool isJson;
    } cases[] = {
        // structure
        {"{}", true},
        {" [ ] ", true},
        {"\t{\"a\" :\r\n [1, -2, 3.5e1, true, false, null, \"x\", {}, []]}\n", true},
        {"", false},
        {"   ", false},
        {"[1,]", false},
        {"{\"a\":1,}", false},
        {"{\"a\" 1}", false},
        {"{1:2}", false},
        {"[1 2]", false},
        {"{\"a\":1}}", false},
        {"[", false},
        // a byte order mark at the very start only; a NUL ends the text
        {"\xEF\xBB\xBF{}", true},
        {" \xEF\xBB\xBF{}", false},
        {"\xEF\xBB{}", false},
        {"{} \0 anything"s, true},
        {"{\"a\":1\0}"s, false},
        {"{} x", false},
        // literals
        {"[true,false,null]", true},
        {"[tru]", false},
        {"[nul]", false},
        {"[trueX]", false},
        // numbers: whole ones that 64 bits hold keep their kind, all others are doubles
        {"[0, -0, 12, -12]", true},
        {"[18446744073709551615, 18446744073709551616]", true},
        {"[-9223372036854775808, -9223372036854775809]", true},
        {"[1e+5, 1E-5, 0.25, -0.0, 1e-999]", true},
        {"[01]", false},
        {"[1.]", false},
        {"[.5]", false},
        {"[-]", false},
        {"[1e]", false},
        {"[+1]", false},
        {"[1e999]", false},
        {"[" + std::string(400, '9') + "]", false},
        // strings: escapes, surrogate pairs, and well-formed UTF-8 only
        {R"(["\"\\\/\b\f\n\r\t", "\u00e9\u00E9", "\ud83d\ude00", "\u0000"])", true},
        {"[\"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xEF\xBF\xBF \xF4\x8F\xBF\xBF\"]", true},
        {R"(["\ude00"])", false},
        {R"(["\ud83d"])", false},
        {R"(["\ud83dx"])", false},
        {R"(["\ud83d\u0041"])", false},
        {R"(["\x"])", false},
        {R"(["\u00g0"])", false},
        {"[\"a\tb\"]", false},
        {"[\"\xC0\xAF\"]", false},
        {"[\"\xE0\x9F\xBF\"]", false},
        {"[\"\xED\xA0\x80\"]", false},
        {"[\"\xF0\x8F\xBF\xBF\"]", false},
        {"[\"\xF4\x90\x80\x80\"]", false},
        {"[\"\xE2\x82\"]", false},
        {"[\"\x80\"]", false},
        {"[\"open", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        ExpectReadAsNlohmannReadsIt(c.text, c.isJson);
    }
}

// The reader keeps its own list of open containers: a text nested far deeper than any project neither
// overflows the stack nor is refused.
TEST(JsonReader, ReadsNestingOfAnyDepth) {
    const std::size_t depth = 200000;
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed);
        const std::string text = std::string(depth, '[') + std::string(closed ? depth : depth - 1, ']');
        EXPECT_EQ(json::accept(text), closed);
        std::string_view view = text;
        JsonSource source(view);
        JsonTree tree;
        StreamedJsonList none{"none", [](std::size_t, JsonValue) {}};
        std::string problem;
        ASSERT_EQ(source.ReadTree(tree, none, problem), closed);
        if (!closed) {
            EXPECT_EQ(problem, "line 1, column " + std::to_string(2 * depth) +
                                   ": syntax error while parsing array - unexpected end of input; expected ']'");
            continue;
        }
        std::size_t lists = 1;
        for (JsonValue list = tree.Root(); list.Size() == 1; list = list.First()) ++lists;
        EXPECT_EQ(lists, depth);
    }
}

// A stream is read a large piece at a time: every kind of token, put across the end of the first piece at every
// one of its bytes, reads as it does whole.
TEST(JsonReader, TokensAcrossThePiecesOfAStreamReadAsWhole) {
    const std::string tokens =
        "[\"plain\", \"\\u00e9\\ud83d\\ude00\\n\", \"\xC3\xA9\xF0\x9F\x98\x80\", -1234567, 18446744073709551616, "
        "2.5e-3, true, false, null, {\"key\" :   {}}, [ ]]";
    ExpectReadAsNlohmannReadsIt(tokens, true);
    const json expected = json::array({json::parse(tokens)});
    const std::size_t piece = 1 << 18;
    for (std::size_t before = piece - tokens.size(); before <= piece; ++before) {
        SCOPED_TRACE(before);
        std::istringstream stream("[" + std::string(before - 1, ' ') + tokens + "]");
        const Reading reading = Read(stream);
        ASSERT_TRUE(reading.ok) << reading.problem;
        EXPECT_TRUE(SameJson(reading.document, expected)) << reading.document.dump();
    }
}

TEST(JsonReader, HandsOnTheItemsOfTheStreamedListOneAtATime) {
    const std::string text =
        R"({"Head": 1, "Windows": [{"a": [1, {"b": 2}]}, 2, [3], "four"], "Tail": {"Windows": [5]}})";
    for (const bool fromStream : {false, true}) {
        SCOPED_TRACE(fromStream);
        std::istringstream stream(text);
        std::string_view view = text;
        const Reading reading = fromStream ? Read(stream) : Read(view);
        ASSERT_TRUE(reading.ok) << reading.problem;
        // The list stays in the document, empty; a list of the same name further in is not the streamed one.
        EXPECT_TRUE(SameJson(reading.document, json::parse(R"({"Head": 1, "Windows": [], "Tail": {"Windows": [5]}})")))
            << reading.document.dump();
        const std::vector<std::pair<std::size_t, json>> expected = {
            {1, json::parse(R"({"a": [1, {"b": 2}]})")}, {2, json::parse("2")}, {3, json::parse("[3]")}, {4, "four"}};
        ASSERT_EQ(reading.items.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(reading.items[i].first, expected[i].first);
            EXPECT_TRUE(SameJson(reading.items[i].second, expected[i].second)) << reading.items[i].second.dump();
        }
    }
}

// The text is read on a thread of its own: many items, each taken slowly, still come in order, whole, and on the
// thread that asked; and a taker that gives up with an exception has it come back from ReadTree, which does not
// wait for a reader stuck ahead.
TEST(JsonReader, ItemsReadAheadAreTakenInOrderOnTheCallingThread) {
    std::string text = R"({"Windows": [)";
    const std::size_t count = 2000;
    for (std::size_t i = 1; i <= count; ++i) {
        text += (i > 1 ? ", " : "") + std::string(R"({"number": )") + std::to_string(i) + R"(, "name": "w)" +
                std::to_string(i) + R"("})";
    }
    text += R"(], "Tail": true})";
    const std::thread::id caller = std::this_thread::get_id();
    std::size_t taken = 0;
    bool allOnCaller = true;
    StreamedJsonList streamed{"Windows", [&](std::size_t number, JsonValue item) {
                                  allOnCaller = allOnCaller && std::this_thread::get_id() == caller;
                                  ASSERT_EQ(number, taken + 1);
                                  ASSERT_EQ(item.First().Unsigned(), number);
                                  ASSERT_EQ(item.First().Next().Text(), "w" + std::to_string(number));
                                  ++taken;
                                  if (number % 500 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                              }};
    std::istringstream stream(text);
    JsonSource source(stream);
    JsonTree tree;
    std::string problem;
    ASSERT_TRUE(source.ReadTree(tree, streamed, problem)) << problem;
    EXPECT_EQ(taken, count);
    EXPECT_EQ(streamed.Count, count);
    EXPECT_TRUE(allOnCaller);
    EXPECT_TRUE(SameJson(JsonOf(tree.Root()), json::parse(R"({"Windows": [], "Tail": true})")));

    struct GaveUp {};
    StreamedJsonList failing{"Windows", [](std::size_t number, JsonValue) {
                                 if (number == 3) throw GaveUp{};
                             }};
    std::string_view view = text;
    JsonSource again(view);
    EXPECT_THROW(again.ReadTree(tree, failing, problem), GaveUp);
}

// A key named twice is kept twice; the fault of the text is worded by reading it again, from where the stream
// stood when it was handed over.
TEST(JsonReader, WordsTheFaultsOfTheTextReadAgainFromWhereItStood) {
    const std::string duplicate = R"({"a": 1, "b": {"c": 2, "c": 3}})";
    std::string_view view = duplicate;
    JsonSource source(view);
    JsonTree tree;
    StreamedJsonList none{"none", [](std::size_t, JsonValue) {}};
    std::string problem;
    ASSERT_TRUE(source.ReadTree(tree, none, problem));
    const JsonValue b = tree.Root().First().Next();
    ASSERT_EQ(b.Size(), 2U);
    EXPECT_EQ(b.First().Key(), "c");
    EXPECT_EQ(b.First().Next().Key(), "c");
    EXPECT_EQ(source.FaultOfText("none"), "b.c: named twice");

    std::istringstream clean(R"({"a": 1})");
    EXPECT_EQ(JsonSource(clean).FaultOfText("none"), "");

    // The stream starts past a prefix that is not part of the text.
    std::istringstream faulty("PREFIX{\"a\": tru}");
    faulty.seekg(6);
    std::string_view faultyText = "{\"a\": tru}";
    const Reading fromStream = Read(faulty);
    const Reading fromMemory = Read(faultyText);
    EXPECT_FALSE(fromStream.ok);
    EXPECT_EQ(fromStream.problem,
              "line 1, column 10: syntax error while parsing value - invalid literal; last read: '\"a\": tru}'");
    EXPECT_EQ(fromMemory.problem, fromStream.problem);

    // A pipe cannot go back: its text is kept to be read again.
    struct Pipe : std::streambuf {
        explicit Pipe(std::string& text) { setg(text.data(), text.data(), text.data() + text.size()); }
    };
    std::string pipedText(faultyText);
    Pipe pipe(pipedText);
    std::istream piped(&pipe);
    ASSERT_EQ(piped.tellg(), std::istream::pos_type(-1));
    EXPECT_EQ(Read(piped).problem, fromMemory.problem);
    std::string pipedDuplicate = duplicate;
    Pipe duplicatePipe(pipedDuplicate);
    std::istream pipedWithDuplicate(&duplicatePipe);
    EXPECT_EQ(JsonSource(pipedWithDuplicate).FaultOfText("none"), "b.c: named twice");
}

}  // namespace
}  // namespace gux
