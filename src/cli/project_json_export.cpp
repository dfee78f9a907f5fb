// Export: the fields of project_json_fields.h written one a line as they are walked.

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "cli/colour_text.h"
#include "cli/json_text_form.h"
#include "cli/json_text_writer.h"
#include "cli/project_json.h"
#include "cli/project_json_fields.h"

namespace gux {
namespace {

// A number's decimal text, made without allocating: an export writes millions of them.
class Decimal {
public:
    // std::to_chars writes no terminator; end_ marks where the digits stop, so Text needs no
    // length search.
    explicit Decimal(std::int32_t value) : end_(std::to_chars(digits_, digits_ + sizeof digits_, value).ptr) {}
    [[nodiscard]] std::string_view Text() const { return {digits_, static_cast<std::size_t>(end_ - digits_)}; }

private:
    // Twelve bytes hold the longest int32 text, -2147483648, which is eleven characters.
    char digits_[12];
    char* end_;
};

class Exporter {
public:
    explicit Exporter(JsonTextWriter& writer) : writer_(writer) {}

    void Int(std::string_view name, std::int32_t value) { writer_.Member(name, Decimal(value).Text()); }
    // The byte widens to int32 for Decimal, so 255 is written as the number 255, not as a
    // character.
    void Byte(std::string_view name, std::uint8_t value) { writer_.Member(name, Decimal(value).Text()); }
    // A value that is no colour (a byte above the blue one set) stays a number.
    void Colour(std::string_view name, std::int32_t value) {
        if (const std::optional<std::string> text = ColourText(value)) {
            writer_.QuotedMember(name, *text);
        } else {
            Int(name, value);
        }
    }
    void BrushValue(std::string_view name, std::int32_t value, std::int32_t kind) {
        // Other brush kinds keep the plain number, and import refuses a colour text for them, so
        // the two sides agree.
        if (kind == json_fields::kSolidColourBrush) {
            Colour(name, value);
        } else {
            Int(name, value);
        }
    }
    template <std::size_t N>
    void Text(std::string_view name, const FixedText<N>& text) {
        // form_ splits the stored bytes into the visible text and the bytes after it; After is
        // written under the name plus '+' (WindowTitle+) only when it is not empty.
        FillJsonTextForm(text.Raw(), form_);
        writer_.QuotedMember(name, form_.Visible);
        if (!form_.After.empty()) writer_.QuotedMember(std::string(name) + json_fields::kAfterSuffix, form_.After);
    }
    void FileName(std::string_view name, const PathText& text) { Text(name, text); }
    void Designer(std::string_view name, const FixedText<100>& text) { Text(name, text); }
    template <std::size_t N>
    void Numbers(std::string_view name, const std::array<std::int32_t, N>& numbers) {
        std::vector<std::string> items;
        // Each number becomes its own string, as InlineList takes texts.
        for (const std::int32_t number : numbers) items.emplace_back(Decimal(number).Text());
        writer_.InlineList(name, items);
    }
    // A switch that is on is its name; any value but 0 and 1 is kept beside its name.
    template <std::size_t N>
    void Switches(std::string_view name, const std::array<std::int32_t, N>& switches, const StyleTable& table) {
        std::vector<std::string> items;
        for (std::size_t i = 0; i < N; ++i) {
            // A switch that is off is left out, and import reads any switch it does not find as 0.
            if (switches[i] == 0) continue;
            const std::string switchName = JsonTextWriter::Quoted(table.Constants[i].Name);
            // A value of 3 for switch "X" is written as {"X": 3}.
            items.push_back(switches[i] == 1 ? switchName
                                             : "{" + switchName + ": " + std::to_string(switches[i]) + "}");
        }
        writer_.InlineList(name, items);
    }
    template <class R, class F>
    void Object(std::string_view name, const R& record, F fields) {
        writer_.OpenObject(name);
        // fields walks the record, calling back into this exporter for each member.
        fields(*this, record);
        writer_.CloseObject();
    }
    template <class Records, class F>
    void Objects(std::string_view name, const Records& records, F fields) {
        writer_.OpenList(name);
        // List items have no name, so each object opens without a key.
        for (const auto& record : records) Object({}, record, fields);
        writer_.CloseList();
    }
    template <class Records, class F>
    void List(std::string_view name, const Records& list, const char*, int, F fields) {
        if constexpr (!std::is_same_v<typename Records::value_type, WindowRecord>) {
            Objects(name, list, fields);
        } else {
            // The windows are most of the text: two are written at a time.
            writer_.OpenList(name);
            // Item i, counted from 0, is window At(i + 1), as the record list counts from 1.
            writer_.ItemsAlongside(static_cast<std::size_t>(list.Count()),
                                   [&list, fields](JsonTextWriter& writer, std::size_t item) {
                                       // A fresh Exporter for each item, on the writer
                                       // ItemsAlongside hands in, so items written together share
                                       // no form_.
                                       Exporter exporter(writer);
                                       exporter.Object({}, list.At(static_cast<int>(item) + 1), fields);
                                   });
            writer_.CloseList();
        }
    }

private:
    JsonTextWriter& writer_;
    JsonTextForm form_;  // kept from one text to the next for its room
};

}  // namespace

void ExportProject(const Project& project, std::ostream& out) {
    JsonTextWriter writer(out);
    Exporter exporter(writer);
    // The project is the one unnamed top object.
    exporter.Object({}, project, json_fields::Project);
}

std::string ExportedProject(const Project& project) {
    std::ostringstream out;
    // The whole text is built in memory and then returned.
    ExportProject(project, out);
    return out.str();
}

}  // namespace gux
