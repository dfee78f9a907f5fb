// Import: the fields of project_json_fields.h taken from the parsed document, each checked against what its
// place in the file can hold; the first fault stops the import. The windows are taken one at a time as the text
// is read, and their faults count after those of the rest of the text: first one that is not JSON, then the
// fields in their order, as if the document had been read whole.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/colour_text.h"
#include "model/json_document.h"
#include "cli/json_text_form.h"
#include "cli/project_json.h"
#include "cli/project_json_fields.h"
#include "model/plain_file_name.h"
#include "model/windows_1252.h"

namespace gux {
namespace {

using nlohmann::json;

constexpr std::int64_t kLeastInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMostInt = std::numeric_limits<std::int32_t>::max();

// The windows, which are imported one at a time while the text is read, so that the text's largest part is never
// held whole; the list is then checked as the others are.
struct StreamedWindows {
    static constexpr std::string_view kMember = "Windows";
    std::size_t Count = 0;
    std::string Problem;  // the first fault of a window
};

class Importer {
public:
    Importer() = default;
    explicit Importer(const StreamedWindows* windows) : windows_(windows) {}

    [[nodiscard]] bool Ok() const { return problem_.empty(); }
    [[nodiscard]] const std::string& Problem() const { return problem_; }

    template <class R, class F>
    void Document(const json& document, R& record, F fields) {
        if (!document.is_object()) {
            problem_ = "the text must be one JSON object, the project";
            return;
        }
        Visit(document, {}, record, fields);
    }

    void Int(std::string_view name, std::int32_t& value) {
        if (const json* item = Take(name)) ReadInt(*item, Place(name), value);
    }
    void Byte(std::string_view name, std::uint8_t& value) {
        std::int64_t number = 0;
        if (const json* item = Take(name); item && Whole(*item, Place(name), 0, 255, number)) {
            value = static_cast<std::uint8_t>(number);
        }
    }
    void Colour(std::string_view name, std::int32_t& value) {
        if (const json* item = Take(name)) ReadColour(*item, Place(name), value);
    }
    void BrushValue(std::string_view name, std::int32_t& value, std::int32_t kind) {
        const json* item = Take(name);
        if (item == nullptr) return;
        if (item->is_string() && kind != json_fields::kSolidColourBrush) {
            Refuse(Place(name), "a colour is possible only where BrushKind is 1 (a solid colour)");
            return;
        }
        ReadColour(*item, Place(name), value);
    }
    template <std::size_t N>
    void Text(std::string_view name, FixedText<N>& text) {
        const json* visible = Take(name);
        if (visible == nullptr) return;
        const std::string afterName = std::string(name) + json_fields::kAfterSuffix;
        const json* after = TakeText(name, afterName);
        if (!visible->is_string()) return Refuse(Place(name), "must be a text");
        if (after != nullptr && !after->is_string()) return Refuse(Place(afterName), "must be a text");
        const JsonTextForm form{visible->get<std::string>(), after != nullptr ? after->get<std::string>() : ""};
        std::string bytes;
        bool afterProblem = false;
        const std::string problem = StoredBytesOf(form, N, bytes, afterProblem);
        if (!problem.empty()) return Refuse(Place(afterProblem ? std::string_view(afterName) : name), problem);
        text.Assign(bytes);
    }
    void FileName(std::string_view name, PathText& text) {
        Text(name, text);
        if (!Ok() || text.Visible().empty()) return;
        if (const std::string fault = PlainFileNameFault(text.Visible()); !fault.empty()) {
            Refuse(Place(name), "\"" + Utf8FromWindows1252(text.Visible()) + "\" " + fault);
        }
    }
    void Designer(std::string_view name, FixedText<100>& text) {
        Text(name, text);
        if (Ok() && text != DesignerText) {
            Refuse(Place(name), "must be \"" + std::string(DesignerText.Visible()) +
                                    "\", the designer signature that every project file carries");
        }
    }
    template <std::size_t N>
    void Numbers(std::string_view name, std::array<std::int32_t, N>& numbers) {
        const json* item = Take(name);
        if (item == nullptr) return;
        if (!item->is_array() || item->size() != N) {
            return Refuse(Place(name), "must be a list of " + std::to_string(N) + " whole numbers");
        }
        for (std::size_t i = 0; i < N && Ok(); ++i) ReadInt((*item)[i], ItemPlace(Place(name), i + 1), numbers[i]);
    }
    template <std::size_t N>
    void Switches(std::string_view name, std::array<std::int32_t, N>& switches, const StyleTable& table) {
        const json* item = Take(name);
        if (item == nullptr) return;
        const std::string place = Place(name);
        if (!item->is_array()) return Refuse(place, "must be a list of the names of the switches that are on");
        std::array<std::int32_t, N> read{};
        std::array<bool, N> named{};
        for (std::size_t i = 0; i < item->size() && Ok(); ++i) {
            const json& entry = (*item)[i];
            const std::string entryPlace = ItemPlace(place, i + 1);
            const bool valued = entry.is_object() && entry.size() == 1;
            if (!entry.is_string() && !valued) {
                return Refuse(entryPlace, "must be a switch name, or {\"NAME\": value} for a value other than 1");
            }
            const std::string switchName = valued ? entry.begin().key() : entry.get<std::string>();
            const int index = table.IndexOf(switchName);
            if (index == 0) {
                return Refuse(entryPlace, "\"" + switchName + "\" is not one of the " + std::to_string(N) +
                                              " switches of " + std::string(name));
            }
            const auto at = static_cast<std::size_t>(index - 1);
            if (named[at]) return Refuse(entryPlace, "\"" + switchName + "\" is named twice");
            named[at] = true;
            read[at] = 1;
            if (valued) ReadInt(entry.begin().value(), MemberPlace(entryPlace, switchName), read[at]);
        }
        if (Ok()) switches = read;
    }
    template <class R, class F>
    void Object(std::string_view name, R& record, F fields) {
        const json* item = Take(name);
        if (item == nullptr) return;
        if (!item->is_object()) return Refuse(Place(name), "must be an object");
        Visit(*item, Place(name), record, fields);
    }
    template <class R, std::size_t N, class F>
    void Objects(std::string_view name, std::array<R, N>& records, F fields) {
        const json* item = Take(name);
        if (item == nullptr) return;
        if (!item->is_array() || item->size() != N) {
            return Refuse(Place(name), "must be a list of " + std::to_string(N) + " objects");
        }
        VisitItems(*item, Place(name), records, fields);
    }
    // Item `number` of the top object's list `name`, read by itself: it grows the list to `number` items.
    template <class Records, class F>
    void ListItem(std::string_view name, std::size_t number, const json& item, Records& list, F fields) {
        (void)list.Resize(static_cast<int>(number));  // within the capacity, as the caller checked
        VisitItem(item, ItemPlace(name, number), list.At(static_cast<int>(number)), fields);
    }
    template <class Records, class F>
    void List(std::string_view name, Records& list, const char* kind, int least, F fields) {
        const json* item = Take(name);
        if (item == nullptr) return;
        if (!item->is_array()) return Refuse(Place(name), "must be a list");
        const bool streamed = windows_ != nullptr && frame_.place.empty() && name == StreamedWindows::kMember;
        const auto count = streamed ? windows_->Count : item->size();
        if (count < static_cast<std::size_t>(least) || count > static_cast<std::size_t>(Records::kCapacity)) {
            const std::string capacity = std::to_string(Records::kCapacity);
            return Refuse(Place(name),
                          std::to_string(count) + " " + kind +
                              (least > 0 ? " (" + std::to_string(least) + " to " + capacity : " (at most " + capacity) +
                              " are possible)");
        }
        if (streamed) {
            if (!windows_->Problem.empty()) problem_ = windows_->Problem;
            return;
        }
        (void)list.Resize(static_cast<int>(count));  // within the capacity, as checked
        VisitItems(*item, Place(name), list, fields);
    }

private:
    // The object whose members are being taken, and which of them were.
    struct Frame {
        const json* object = nullptr;
        std::string place;
        std::size_t taken = 0;
        std::vector<std::string_view> names;  // of the members taken or looked for
        std::vector<std::string> textNames;   // of the texts, whose stored bytes after them may follow
    };

    template <class R, class F>
    void Visit(const json& object, std::string place, R& record, F fields) {
        Frame outer = std::exchange(frame_, Frame{&object, std::move(place), 0, {}, {}});
        fields(*this, record);
        if (Ok() && frame_.taken != object.size()) RefuseUnknownMember();
        frame_ = std::move(outer);
    }
    template <class Records, class F>
    void VisitItems(const json& items, const std::string& place, Records& records, F fields) {
        std::size_t number = 0;
        for (auto& record : records) {
            const json& item = items[number++];
            if (!Ok()) return;
            VisitItem(item, ItemPlace(place, number), record, fields);
        }
    }
    template <class R, class F>
    void VisitItem(const json& item, std::string place, R& record, F fields) {
        if (!item.is_object()) return Refuse(place, "must be an object");
        Visit(item, std::move(place), record, fields);
    }

    // The member `name` of the current object, or nothing (and the import refused) when it is missing.
    const json* Take(std::string_view name) {
        if (!Ok()) return nullptr;
        frame_.names.push_back(name);
        const auto found = frame_.object->find(std::string(name));
        if (found == frame_.object->end()) {
            Refuse(Place(name), "missing");
            return nullptr;
        }
        ++frame_.taken;
        return &*found;
    }
    // The stored bytes after text `name`, which only a text with more than blanks after it has.
    const json* TakeText(std::string_view name, const std::string& afterName) {
        frame_.textNames.emplace_back(name);
        const auto found = frame_.object->find(afterName);
        if (found == frame_.object->end()) return nullptr;
        ++frame_.taken;
        return &*found;
    }
    void RefuseUnknownMember() {
        for (const auto& [key, value] : frame_.object->items()) {
            const auto& names = frame_.names;
            const auto& texts = frame_.textNames;
            const bool afterText = !key.empty() && key.back() == json_fields::kAfterSuffix &&
                                   std::find(texts.begin(), texts.end(), key.substr(0, key.size() - 1)) != texts.end();
            if (!afterText && std::find(names.begin(), names.end(), key) == names.end()) {
                return Refuse(MemberPlace(frame_.place, key), "unknown field");
            }
        }
    }

    bool Whole(const json& item, const std::string& place, std::int64_t least, std::int64_t most,
               std::int64_t& number) {
        if (!item.is_number_integer()) {
            Refuse(place, "must be a whole number");
            return false;
        }
        const bool inRange = item.is_number_unsigned()
                                 ? item.get<std::uint64_t>() <= static_cast<std::uint64_t>(most)
                                 : item.get<std::int64_t>() >= least && item.get<std::int64_t>() <= most;
        if (!inRange) {
            Refuse(place,
                   item.dump() + " is out of range (" + std::to_string(least) + " to " + std::to_string(most) + ")");
            return false;
        }
        number = item.get<std::int64_t>();
        return true;
    }
    void ReadInt(const json& item, const std::string& place, std::int32_t& value) {
        std::int64_t number = 0;
        if (Whole(item, place, kLeastInt, kMostInt, number)) value = static_cast<std::int32_t>(number);
    }
    void ReadColour(const json& item, const std::string& place, std::int32_t& value) {
        if (!item.is_string()) return ReadInt(item, place, value);
        const std::optional<std::int32_t> colour = ColourOfText(item.get<std::string>());
        if (!colour) return Refuse(place, item.dump() + " is not a colour: write \"#RRGGBB\" or a number");
        value = *colour;
    }

    [[nodiscard]] std::string Place(std::string_view name) const { return MemberPlace(frame_.place, name); }
    void Refuse(const std::string& place, const std::string& reason) {
        if (Ok()) problem_ = place + ": " + reason;
    }

    const StreamedWindows* windows_ = nullptr;
    Frame frame_;
    std::string problem_;
};

template <class Input>
FileStatus Import(Input&& input, std::unique_ptr<Project>& project) {
    auto fresh = std::make_unique<Project>();
    StreamedWindows windows;
    Importer windowImporter;
    StreamedList streamed{StreamedWindows::kMember, [&](std::size_t number, const json& item) {
                              windows.Count = number;
                              // Beyond the capacity only the count matters, which the list refuses.
                              if (!windowImporter.Ok() || number > static_cast<std::size_t>(kMaxWindows)) return;
                              windowImporter.ListItem(StreamedWindows::kMember, number, item, fresh->Windows,
                                                      json_fields::Window);
                              windows.Problem = windowImporter.Problem();
                          }};
    std::string problem;
    const std::optional<nlohmann::json> document = ParseJsonDocument(std::forward<Input>(input), streamed, problem);
    if (!document) return FileStatus::Failure(FileErrorKind::Damaged, problem);
    Importer importer(&windows);
    importer.Document(*document, *fresh, json_fields::Project);
    if (!importer.Ok()) return FileStatus::Failure(FileErrorKind::Damaged, importer.Problem());
    project = std::move(fresh);
    return FileStatus::Success();
}

}  // namespace

FileStatus ImportProject(std::string_view json, std::unique_ptr<Project>& project) {
    return Import(json, project);
}

FileStatus ImportProject(std::istream& json, std::unique_ptr<Project>& project) {
    return Import(json, project);
}

}  // namespace gux
