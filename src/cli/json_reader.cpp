#include "cli/json_reader.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <limits>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "cli/json_byte_blocks.h"
#include "cli/json_tree_handoff.h"
#include "model/json_document.h"
#include "model/windows_1252.h"

namespace gux {
namespace {

using Kind = JsonValue::Kind;

constexpr int kEnd = -1;
// Texts and nodes are found by 32-bit offsets.
constexpr std::size_t kMostTextBytes = std::numeric_limits<std::uint32_t>::max();

constexpr std::array<bool, 256> kWhitespace = [] {
    std::array<bool, 256> space{};
    space[' '] = space['\t'] = space['\n'] = space['\r'] = true;
    return space;
}();

unsigned WhitespaceMask(__m128i block) {
    return MaskOf(_mm_or_si128(_mm_or_si128(Matches(block, ' '), Matches(block, '\n')),
                               _mm_or_si128(Matches(block, '\r'), Matches(block, '\t'))));
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The bytes of the text: all of them in memory, or a stream read a large piece at a time.
class ByteCursor {
public:
    explicit ByteCursor(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}
    explicit ByteCursor(std::istream& in) : in_(&in), piece_(kPieceSize) {}

    // The byte here, or kEnd after the last.
    int Peek() {
        if (at_ == end_ && !ReadPiece()) return kEnd;
        return static_cast<unsigned char>(*at_);
    }
    void Skip() { ++at_; }
    // Whether a byte that is not whitespace is here, within what was read.
    [[nodiscard]] bool AtToken() const { return at_ != end_ && !kWhitespace[static_cast<unsigned char>(*at_)]; }
    // Skips one blank before a byte that is not whitespace, within what was read, as after every colon of a
    // pretty-printed text; false, with nothing skipped, for anything else.
    bool SkipOneBlank() {
        if (end_ - at_ < 2 || *at_ != ' ' || kWhitespace[static_cast<unsigned char>(at_[1])]) return false;
        ++at_;
        return true;
    }
    // Skips the whitespace from here on, within what was read: true when it stopped at a byte that is not
    // whitespace, false at the end of what was read. A pretty-printed text is mostly line breaks each followed by
    // blanks, which are measured a block at a time, without a branch for each byte.
    bool SkipWhitespace() {
        const char* at = at_;
        for (; end_ - at >= kBlock; at += kBlock) {
            if (const unsigned other = ~WhitespaceMask(BlockAt(at)) & 0xFFFF; other != 0) {
                at_ = at + std::countr_zero(other);
                return true;
            }
        }
        while (at != end_ && kWhitespace[static_cast<unsigned char>(*at)]) ++at;
        at_ = at;
        return at != end_;
    }
    // The plain bytes of a string from here on (see kPlainStringBytes), within what was read, added to `texts`
    // and skipped. A block is stored whole as it is scanned, and only its plain bytes are counted.
    void TakePlainStringBytes(JsonTexts& texts) {
        const char* at = at_;
        for (; end_ - at >= kBlock; at += kBlock) {
            const __m128i block = BlockAt(at);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(texts.Room(kBlock)), block);
            if (const unsigned special = SpecialStringMask(block); special != 0) {
                const int plain = std::countr_zero(special);
                texts.Added(static_cast<std::size_t>(plain));
                at_ = at + plain;
                return;
            }
            texts.Added(kBlock);
        }
        const char* start = at;
        while (at != end_ && kPlainStringBytes[static_cast<unsigned char>(*at)]) ++at;
        texts.Append(std::string_view(start, static_cast<std::size_t>(at - start)));
        at_ = at;
    }
    // A whole number of at most 18 digits, as most are, skipped and told by its magnitude and sign; or false,
    // with nothing skipped, for any other number, or one that may go on beyond what was read.
    bool ShortWholeNumber(std::uint64_t& magnitude, bool& negative) {
        const char* at = at_;
        negative = at != end_ && *at == '-';
        if (negative) ++at;
        const char* digits = at;
        std::uint64_t value = 0;
        for (; at != end_ && at - digits <= 18 && IsDigit(*at); ++at) value = value * 10 + (*at - '0');
        const std::ptrdiff_t count = at - digits;
        if (count == 0 || count > 18 || at == end_ || (count > 1 && *digits == '0')) return false;
        if (IsDigit(*at) || *at == '.' || *at == 'e' || *at == 'E') return false;
        at_ = at;
        magnitude = value;
        return true;
    }

private:
    static constexpr std::size_t kPieceSize = 1 << 18;

    bool ReadPiece() {
        if (in_ == nullptr || !*in_) return false;
        in_->read(piece_.data(), static_cast<std::streamsize>(piece_.size()));
        at_ = piece_.data();
        end_ = at_ + in_->gcount();
        return at_ != end_;
    }

    std::istream* in_ = nullptr;
    std::vector<char> piece_;
    const char* at_ = nullptr;
    const char* end_ = nullptr;
};

// Reads the text into the trees, handing each item of the streamed list on as soon as it was read.
class TreeReader {
public:
    TreeReader(ByteCursor bytes, JsonTree& document, std::string_view streamedMember, JsonTreeHandoff& items)
        : bytes_(std::move(bytes)),
          document_(document),
          streamedMember_(streamedMember),
          items_(items),
          tree_(&document) {}

    enum class Outcome { Read, NotJson, TooLarge };

    Outcome Read() {
        document_.Clear();
        if (!SkipByteOrderMark()) return Outcome::NotJson;
        SkipWhitespace();
        if (!Value()) return Fault();
        while (depth_ > 0) {
            SkipWhitespace();
            const int c = bytes_.Peek();
            const bool list = levels_[depth_ - 1].list;
            if (c == (list ? ']' : '}')) {
                bytes_.Skip();
                Close();
                continue;
            }
            if (levels_[depth_ - 1].count > 0) {
                if (c != ',') return Outcome::NotJson;
                bytes_.Skip();
                SkipWhitespace();
            }
            if (!list && !Key()) return Fault();
            if (!Value()) return Fault();
        }
        SkipWhitespace();
        // A NUL ends the text, as it does a C string.
        const int c = bytes_.Peek();
        return c == kEnd || c == 0 ? Outcome::Read : Outcome::NotJson;
    }

private:
    struct Level {
        JsonTree* tree = nullptr;
        std::uint32_t node = 0;
        bool list = false;
        bool streamed = false;    // the streamed list, whose items go to a tree of their own
        std::uint32_t count = 0;  // the members or items read
        std::uint32_t key = 0;    // of the member being read, in the texts of `tree`
        std::uint32_t keyLength = 0;
    };

    [[nodiscard]] Outcome Fault() const { return tooLarge_ ? Outcome::TooLarge : Outcome::NotJson; }

    bool SkipByteOrderMark() {
        if (bytes_.Peek() != 0xEF) return true;
        bytes_.Skip();
        return Expect(0xBB) && Expect(0xBF);
    }
    // Most tokens follow one another directly or after one blank: those cases are told here, and the rest is
    // left to a call.
    void SkipWhitespace() {
        if (!bytes_.AtToken() && !bytes_.SkipOneBlank()) SkipWhitespaceRun();
    }
    // Out of line, so that the check before it stays small enough to go inline where it is called.
    [[gnu::noinline]] void SkipWhitespaceRun() {
        while (!bytes_.SkipWhitespace() && bytes_.Peek() != kEnd) {
        }
    }
    bool Expect(int c) {
        if (bytes_.Peek() != c) return false;
        bytes_.Skip();
        return true;
    }

    // The key of the next member of the object open last, and the colon after it.
    bool Key() {
        Level& level = levels_[depth_ - 1];
        if (!Expect('"') || !String(*level.tree, level.key, level.keyLength)) return false;
        SkipWhitespace();
        if (!Expect(':')) return false;
        SkipWhitespace();
        return true;
    }

    // A value: read whole, or, for an object or a list, opened.
    bool Value() {
        switch (bytes_.Peek()) {
            case '{':
                bytes_.Skip();
                return Open(Kind::Object);
            case '[':
                bytes_.Skip();
                return Open(Kind::List);
            case '"': {
                bytes_.Skip();
                std::uint32_t text = 0;
                std::uint32_t length = 0;
                if (!String(*ValueTree(), text, length)) return false;
                JsonTree::Node& node = Add(Kind::String);
                node.text = text;
                node.textLength = length;
                return Done();
            }
            case 't':
                return Literal("true", Kind::Boolean, 1);
            case 'f':
                return Literal("false", Kind::Boolean, 0);
            case 'n':
                return Literal("null", Kind::Null, 0);
            default:
                return Number();
        }
    }
    bool Literal(std::string_view word, Kind kind, std::uint64_t value) {
        for (const char c : word) {
            if (!Expect(static_cast<unsigned char>(c))) return false;
        }
        Add(kind).number = value;
        return Done();
    }

    // The tree that the next value goes to: an item of the streamed list starts one of its own.
    JsonTree* ValueTree() {
        if (depth_ > 0 && levels_[depth_ - 1].streamed && tree_ == &document_) tree_ = &item_;
        return tree_;
    }
    JsonTree::Node& Add(Kind kind) {
        JsonTree& tree = *ValueTree();
        if (depth_ == 0) return tree.Add(kind);
        Level& parent = levels_[depth_ - 1];
        ++parent.count;
        JsonTree::Node& node = tree.Add(kind);
        if (!parent.list) {
            node.key = parent.key;
            node.keyLength = parent.keyLength;
        }
        return node;
    }
    // A value was read whole: an item of the streamed list goes on.
    bool Done() {
        if (depth_ > 0 && levels_[depth_ - 1].streamed) {
            items_.Hand(item_);
            tree_ = &document_;
        }
        return true;
    }

    bool Open(Kind kind) {
        const bool streamed = kind == Kind::List && depth_ == 1 && !levels_[0].list &&
                              document_.TextAt(levels_[0].key, levels_[0].keyLength) == streamedMember_;
        Add(kind);
        if (depth_ == levels_.size()) levels_.emplace_back();
        Level& level = levels_[depth_++];
        level.tree = tree_;
        level.node = tree_->NodeCount() - 1;
        level.list = kind == Kind::List;
        level.streamed = streamed;
        level.count = 0;
        return true;
    }
    void Close() {
        const Level& level = levels_[--depth_];
        JsonTree::Node& node = level.tree->NodeAt(level.node);
        node.count = level.streamed ? 0 : level.count;
        node.end = level.tree->NodeCount();
        Done();
    }

    // The rest of a string after its opening quote, unescaped into the texts of `tree`.
    bool String(JsonTree& tree, std::uint32_t& start, std::uint32_t& length) {
        JsonTexts& texts = tree.Texts();
        const std::size_t first = texts.Size();
        for (;;) {
            bytes_.TakePlainStringBytes(texts);
            const int c = bytes_.Peek();
            if (c == '"') {
                bytes_.Skip();
                break;
            }
            if (c == '\\') {
                bytes_.Skip();
                if (!Escape(texts)) return false;
            } else if (c >= 0x80) {
                if (!Utf8Sequence(texts)) return false;
            } else if (c == kEnd || c < 0x20) {
                return false;
            }
        }
        if (texts.Size() > kMostTextBytes) {
            tooLarge_ = true;
            return false;
        }
        start = static_cast<std::uint32_t>(first);
        length = static_cast<std::uint32_t>(texts.Size() - first);
        return true;
    }
    bool Escape(JsonTexts& out) {
        const int c = bytes_.Peek();
        if (c == kEnd) return false;
        bytes_.Skip();
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out.Append(static_cast<char>(c));
                return true;
            case 'b':
                out.Append('\b');
                return true;
            case 'f':
                out.Append('\f');
                return true;
            case 'n':
                out.Append('\n');
                return true;
            case 'r':
                out.Append('\r');
                return true;
            case 't':
                out.Append('\t');
                return true;
            case 'u':
                return UnicodeEscape(out);
            default:
                return false;
        }
    }
    // \uXXXX after its backslash and u; a character beyond the first plane as the two of a surrogate pair.
    bool UnicodeEscape(JsonTexts& out) {
        std::optional<char32_t> c = Hex4();
        if (!c || (*c >= 0xDC00 && *c <= 0xDFFF)) return false;
        if (*c >= 0xD800 && *c <= 0xDBFF) {
            if (!Expect('\\') || !Expect('u')) return false;
            const std::optional<char32_t> low = Hex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF) return false;
            c = 0x10000 + ((*c - 0xD800) << 10) + (*low - 0xDC00);
        }
        std::string character;
        AppendUtf8(*c, character);
        out.Append(character);
        return true;
    }
    std::optional<char32_t> Hex4() {
        char32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const int c = bytes_.Peek();
            int digit = 0;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            } else {
                return std::nullopt;
            }
            bytes_.Skip();
            value = value * 16 + static_cast<char32_t>(digit);
        }
        return value;
    }
    // A character of two to four bytes, well formed: no overlong form, no surrogate, nothing beyond U+10FFFF.
    bool Utf8Sequence(JsonTexts& out) {
        const int lead = bytes_.Peek();
        int following = 0;
        int least = 0x80;  // the bounds of the second byte
        int most = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            following = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            following = 2;
            if (lead == 0xE0) least = 0xA0;
            if (lead == 0xED) most = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            following = 3;
            if (lead == 0xF0) least = 0x90;
            if (lead == 0xF4) most = 0x8F;
        } else {
            return false;
        }
        out.Append(static_cast<char>(lead));
        bytes_.Skip();
        for (int i = 0; i < following; ++i) {
            const int c = bytes_.Peek();
            if (c < (i == 0 ? least : 0x80) || c > (i == 0 ? most : 0xBF)) return false;
            out.Append(static_cast<char>(c));
            bytes_.Skip();
        }
        return true;
    }

    // A number: a whole one that 64 bits hold keeps its value; any other must be a finite double.
    bool Number() {
        std::uint64_t magnitude = 0;
        bool negative = false;
        if (bytes_.ShortWholeNumber(magnitude, negative)) {
            Add(negative ? Kind::Signed : Kind::Unsigned).number = negative ? 0 - magnitude : magnitude;
            return Done();
        }
        number_.clear();
        const bool sign = bytes_.Peek() == '-';
        if (sign) TakeByte();
        if (bytes_.Peek() == '0') {
            TakeByte();
        } else if (!Digits()) {
            return false;
        }
        bool whole = true;
        if (bytes_.Peek() == '.') {
            whole = false;
            TakeByte();
            if (!Digits()) return false;
        }
        if (bytes_.Peek() == 'e' || bytes_.Peek() == 'E') {
            whole = false;
            TakeByte();
            if (bytes_.Peek() == '+' || bytes_.Peek() == '-') TakeByte();
            if (!Digits()) return false;
        }
        const char* first = number_.data();
        const char* last = first + number_.size();
        if (whole) {
            std::uint64_t bits = 0;
            if (sign) {
                std::int64_t value = 0;
                whole = std::from_chars(first, last, value).ec == std::errc{};
                bits = static_cast<std::uint64_t>(value);
            } else {
                whole = std::from_chars(first, last, bits).ec == std::errc{};
            }
            if (whole) {
                Add(sign ? Kind::Signed : Kind::Unsigned).number = bits;
                return Done();
            }
        }
        const double value = std::strtod(number_.c_str(), nullptr);
        if (!std::isfinite(value)) return false;
        Add(Kind::Real).number = std::bit_cast<std::uint64_t>(value);
        return Done();
    }
    void TakeByte() {
        number_ += static_cast<char>(bytes_.Peek());
        bytes_.Skip();
    }
    // One digit or more.
    bool Digits() {
        const std::size_t before = number_.size();
        for (int c = bytes_.Peek(); c != kEnd && IsDigit(static_cast<char>(c)); c = bytes_.Peek()) TakeByte();
        return number_.size() > before;
    }

    ByteCursor bytes_;
    JsonTree& document_;
    std::string_view streamedMember_;
    JsonTreeHandoff& items_;     // of the streamed list, to be taken
    JsonTree item_;              // the item of the streamed list being read
    JsonTree* tree_;             // the tree being filled
    std::vector<Level> levels_;  // the containers open, outermost first, and deeper ones kept for reuse
    std::size_t depth_ = 0;
    std::string number_;
    bool tooLarge_ = false;
};

}  // namespace

JsonSource::JsonSource(std::string_view text) : text_(text) {}

JsonSource::JsonSource(std::istream& in) : in_(&in), start_(in.tellg()) {
    if (start_ != std::istream::pos_type(-1)) return;
    // A pipe cannot be read again: its text is kept whole instead.
    owned_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    text_ = owned_;
    in_ = nullptr;
}

bool JsonSource::ReadTree(JsonTree& document, StreamedJsonList& streamed, std::string& problem) {
    // The text is read on a thread of its own while the items already read are taken here: on a machine of
    // more than one core, the import of a large text then takes the time of the slower of the two.
    JsonTreeHandoff items;
    auto outcome = TreeReader::Outcome::NotJson;
    std::exception_ptr readerFailure;
    std::thread reading([&] {
        try {
            outcome =
                TreeReader(in_ != nullptr ? ByteCursor(*in_) : ByteCursor(text_), document, streamed.Member, items)
                    .Read();
        } catch (...) {
            readerFailure = std::current_exception();
        }
        items.Close();
    });
    try {
        while (const JsonTree* item = items.Take()) streamed.TakeItem(++streamed.Count, item->Root());
    } catch (...) {
        items.Abandon();
        reading.join();
        throw;
    }
    reading.join();
    if (readerFailure) std::rethrow_exception(readerFailure);
    switch (outcome) {
        case TreeReader::Outcome::Read:
            return true;
        case TreeReader::Outcome::TooLarge:
            problem = "a single text of 4 GB or more cannot be read";
            return false;
        case TreeReader::Outcome::NotJson:
            break;
    }
    problem = FaultOfText(streamed.Member);
    if (problem.empty()) problem = "the text could not be read as JSON";
    return false;
}

std::string JsonSource::FaultOfText(std::string_view streamedMember) {
    StreamedList ignored{streamedMember, [](std::size_t, const nlohmann::json&) {}};
    std::string problem;
    if (in_ == nullptr) {
        (void)ParseJsonDocument(text_, ignored, problem);
        return problem;
    }
    in_->clear();
    if (!in_->seekg(start_)) return "the text could not be read again from its start";
    (void)ParseJsonDocument(*in_, ignored, problem);
    return problem;
}

}  // namespace gux
