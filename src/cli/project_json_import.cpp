// Import: the fields of project_json_fields.h taken from the parsed document, each checked against what its
// place in the file can hold; the first fault stops the import. The windows are taken one at a time as the text
// is read, and their faults count after those of the rest of the text: first one that is not JSON, then the
// fields in their order, as if the document had been read whole.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cli/colour_text.h"
#include "cli/json_reader.h"
#include "cli/json_text_form.h"
#include "cli/project_json.h"
#include "cli/project_json_fields.h"
#include "model/json_document.h"
#include "model/plain_file_name.h"
#include "model/windows_1252.h"

namespace gux {
namespace {

constexpr std::int64_t kLeastInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMostInt = std::numeric_limits<std::int32_t>::max();

std::uint64_t EightBytesAt(const char* at) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, at, sizeof bytes);
    return bytes;
}

// Most keys are of 8 to 16 characters: those are compared with two loads each, which overlap, rather than a call.
bool SameKey(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    if (size < 8 || size > 16) return a == b;
    return EightBytesAt(a.data()) == EightBytesAt(b.data()) &&
           EightBytesAt(a.data() + size - 8) == EightBytesAt(b.data() + size - 8);
}

// The windows, which are imported one at a time while the text is read, so that the text's largest part is never
// held whole; the list is then checked as the others are.
struct StreamedWindows {
    static constexpr std::string_view kMember = "Windows";
    std::size_t Count = 0;
    std::string Problem;  // the first fault of a window
};

class Importer {
    // The place of member `name`, worded only when a refusal needs it.
    [[nodiscard]] auto LazyPlace(std::string_view name) const {
        return [this, name] { return Place(name); };
    }

public:
    Importer() = default;
    explicit Importer(const StreamedWindows* windows) : windows_(windows) {}

    [[nodiscard]] bool Ok() const { return problem_.empty(); }
    [[nodiscard]] const std::string& Problem() const { return problem_; }

    template <class R, class F>
    void Document(JsonValue document, R& record, F fields) {
        if (!document.IsObject()) {
            problem_ = "the text must be one JSON object, the project";
            return;
        }
        Visit(document, nullptr, {}, 0, record, fields);
    }

    void Int(std::string_view name, std::int32_t& value) {
        if (const auto item = Take(name)) ReadInt(item, LazyPlace(name), value);
    }
    void Byte(std::string_view name, std::uint8_t& value) {
        std::int64_t number = 0;
        if (const auto item = Take(name); item && Whole(item, LazyPlace(name), 0, 255, number)) {
            value = static_cast<std::uint8_t>(number);
        }
    }
    void Colour(std::string_view name, std::int32_t& value) {
        if (const auto item = Take(name)) ReadColour(item, LazyPlace(name), value);
    }
    void BrushValue(std::string_view name, std::int32_t& value, std::int32_t kind) {
        const auto item = Take(name);
        if (!item) return;
        if (item.IsString() && kind != json_fields::kSolidColourBrush) {
            Refuse(Place(name), "a colour is possible only where BrushKind is 1 (a solid colour)");
            return;
        }
        ReadColour(item, LazyPlace(name), value);
    }
    template <std::size_t N>
    void Text(std::string_view name, FixedText<N>& text) {
        const auto visible = Take(name);
        if (!visible) return;
        const auto after = TakeText(name);
        if (!visible.IsString()) return Refuse(Place(name), "must be a text");
        if (after && !after.IsString()) return Refuse(Place(AfterName(name)), "must be a text");
        bool afterProblem = false;
        const std::string problem =
            StoredBytesOf(visible.Text(), after ? after.Text() : std::string_view(), N, bytes_, afterProblem);
        if (!problem.empty()) return Refuse(afterProblem ? Place(AfterName(name)) : Place(name), problem);
        text.Assign(bytes_);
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
        const auto item = Take(name);
        if (!item) return;
        if (!item.IsList() || item.Size() != N) {
            return Refuse(Place(name), "must be a list of " + std::to_string(N) + " whole numbers");
        }
        JsonValue entry = item.First();
        for (std::size_t i = 0; i < N && Ok(); ++i, entry = entry.Next()) {
            ReadInt(
                entry, [&] { return ItemPlace(Place(name), i + 1); }, numbers[i]);
        }
    }
    template <std::size_t N>
    void Switches(std::string_view name, std::array<std::int32_t, N>& switches, const StyleTable& table) {
        const auto item = Take(name);
        if (!item) return;
        if (!item.IsList()) return Refuse(Place(name), "must be a list of the names of the switches that are on");
        std::array<std::int32_t, N> read{};
        std::array<bool, N> named{};
        JsonValue entry = item.First();
        for (std::size_t i = 0; i < item.Size() && Ok(); ++i, entry = entry.Next()) {
            const auto entryPlace = [&] { return ItemPlace(Place(name), i + 1); };
            const bool valued = entry.IsObject() && entry.Size() == 1;
            if (!entry.IsString() && !valued) {
                return Refuse(entryPlace(), "must be a switch name, or {\"NAME\": value} for a value other than 1");
            }
            const std::string_view switchName = valued ? entry.First().Key() : entry.Text();
            const int index = table.IndexOf(switchName);
            if (index == 0) {
                return Refuse(entryPlace(), "\"" + std::string(switchName) + "\" is not one of the " +
                                                std::to_string(N) + " switches of " + std::string(name));
            }
            const auto at = static_cast<std::size_t>(index - 1);
            if (named[at]) return Refuse(entryPlace(), "\"" + std::string(switchName) + "\" is named twice");
            named[at] = true;
            read[at] = 1;
            if (valued)
                ReadInt(
                    entry.First(), [&] { return MemberPlace(entryPlace(), switchName); }, read[at]);
        }
        if (Ok()) switches = read;
    }
    template <class R, class F>
    void Object(std::string_view name, R& record, F fields) {
        const auto item = Take(name);
        if (!item) return;
        if (!item.IsObject()) return Refuse(Place(name), "must be an object");
        Visit(item, frame_, name, 0, record, fields);
    }
    template <class R, std::size_t N, class F>
    void Objects(std::string_view name, std::array<R, N>& records, F fields) {
        const auto item = Take(name);
        if (!item) return;
        if (!item.IsList() || item.Size() != N) {
            return Refuse(Place(name), "must be a list of " + std::to_string(N) + " objects");
        }
        VisitItems(item, name, records, fields);
    }
    // Item `number` of the top object's list `name`, read by itself into `record`.
    template <class R, class F>
    void ListItem(std::string_view name, std::size_t number, JsonValue item, R& record, F fields) {
        VisitItem(item, nullptr, name, number, record, fields);
    }
    template <class Records, class F>
    void List(std::string_view name, Records& list, const char* kind, int least, F fields) {
        const auto item = Take(name);
        if (!item) return;
        if (!item.IsList()) return Refuse(Place(name), "must be a list");
        const bool streamed =
            windows_ != nullptr && frame_->parent == nullptr && frame_->key.empty() && name == StreamedWindows::kMember;
        const auto count = streamed ? windows_->Count : item.Size();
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
        VisitItems(item, name, list, fields);
    }

private:
    // The object whose members are being taken, and which of them were. Its place in the text is the member
    // `key` of its parent's object, or item `item` (counted from 1) of the list there; at the top, neither.
    struct Frame {
        JsonValue object;
        const Frame* parent;
        std::string_view key;
        std::size_t item;
        std::size_t taken = 0;
        std::size_t firstName = 0;  // of its names in names_, and of its texts in textNames_
        std::size_t firstText = 0;
        // The member after the one taken last, where the search for the next starts: the fields come in the
        // order of the text.
        JsonValue next;
        std::size_t nextIndex = 0;
        // The members that hold a text's stored bytes after it, and those taken. At first they are looked for
        // only right after their text, where a text written in field order has them; an object that turns out
        // to have one elsewhere is read again, looking for each everywhere (`thorough`).
        std::size_t aftersTaken = 0;
        bool thorough = false;
        std::optional<std::size_t> afters;  // counted when first looked for, in a thorough reading
    };

    template <class R, class F>
    void Visit(JsonValue object, const Frame* parent, std::string_view key, std::size_t item, R& record, F fields) {
        Frame frame{object, parent, key, item, 0, names_.size(), textNames_.size(), object.First(), 0, 0, false, {}};
        Frame* outer = std::exchange(frame_, &frame);
        fields(*this, record);
        if ((!Ok() || frame.taken != object.Size()) && AfterCount(frame) != frame.aftersTaken) {
            // Nothing was refused before this object, so what was refused came from reading it.
            problem_.clear();
            frame =
                Frame{object, parent, key, item, 0, frame.firstName, frame.firstText, object.First(), 0, 0, true, {}};
            names_.resize(frame.firstName);
            textNames_.resize(frame.firstText);
            fields(*this, record);
        }
        if (Ok() && frame.taken != object.Size()) RefuseUnknownMember();
        frame_ = outer;
        names_.resize(frame.firstName);
        textNames_.resize(frame.firstText);
    }
    template <class Records, class F>
    void VisitItems(JsonValue items, std::string_view name, Records& records, F fields) {
        std::size_t number = 0;
        JsonValue item = items.First();
        for (auto& record : records) {
            if (!Ok()) return;
            VisitItem(item, frame_, name, ++number, record, fields);
            item = item.Next();
        }
    }
    template <class R, class F>
    void VisitItem(JsonValue item, const Frame* parent, std::string_view name, std::size_t number, R& record,
                   F fields) {
        if (!item.IsObject()) return Refuse(ItemPlace(MemberPlace(PlaceOf(parent), name), number), "must be an object");
        Visit(item, parent, name, number, record, fields);
    }

    // The member `key` of the current object, or nothing.
    JsonValue Find(std::string_view key) {
        Frame& frame = *frame_;
        const std::size_t size = frame.object.Size();
        for (std::size_t step = 0; step < size; ++step) {
            if (frame.nextIndex == size) {
                frame.next = frame.object.First();
                frame.nextIndex = 0;
            }
            const JsonValue member = frame.next;
            frame.next = member.Next();
            ++frame.nextIndex;
            if (SameKey(member.Key(), key)) return member;
        }
        return {};
    }
    // The member `name` of the current object, or nothing (and the import refused) when it is missing.
    JsonValue Take(std::string_view name) {
        if (!Ok()) return {};
        names_.push_back(name);
        const JsonValue found = Find(name);
        if (!found) {
            Refuse(Place(name), "missing");
            return {};
        }
        ++frame_->taken;
        return found;
    }
    static std::string AfterName(std::string_view name) { return std::string(name) + json_fields::kAfterSuffix; }
    // The stored bytes after text `name`, which only a text with more than blanks after it has.
    JsonValue TakeText(std::string_view name) {
        textNames_.push_back(name);
        Frame& frame = *frame_;
        if (!frame.thorough) {
            if (frame.nextIndex == frame.object.Size() || !IsAfterName(frame.next.Key(), name)) return {};
            const JsonValue found = Find(frame.next.Key());
            ++frame.taken;
            ++frame.aftersTaken;
            return found;
        }
        if (!frame.afters) frame.afters = AfterCount(frame);
        if (*frame.afters == frame.aftersTaken) return {};
        const JsonValue found = Find(AfterName(name));
        if (found) {
            ++frame.taken;
            ++frame.aftersTaken;
        }
        return found;
    }
    static bool IsAfterName(std::string_view key, std::string_view name) {
        return key.size() == name.size() + 1 && key.back() == json_fields::kAfterSuffix && key.starts_with(name);
    }
    // The members of the frame's object that hold a text's stored bytes after it.
    static std::size_t AfterCount(const Frame& frame) {
        std::size_t afters = 0;
        JsonValue member = frame.object.First();
        for (std::size_t i = 0; i < frame.object.Size(); ++i, member = member.Next()) {
            afters += member.Key().ends_with(json_fields::kAfterSuffix) ? 1 : 0;
        }
        return afters;
    }
    // Not every member was taken: one is unknown, or a key is named twice.
    void RefuseUnknownMember() {
        const auto names = std::span(names_).subspan(frame_->firstName);
        const auto texts = std::span(textNames_).subspan(frame_->firstText);
        JsonValue member = frame_->object.First();
        for (std::size_t i = 0; i < frame_->object.Size(); ++i, member = member.Next()) {
            const std::string_view key = member.Key();
            const bool afterText = !key.empty() && key.back() == json_fields::kAfterSuffix &&
                                   std::find(texts.begin(), texts.end(), key.substr(0, key.size() - 1)) != texts.end();
            if (!afterText && std::find(names.begin(), names.end(), key) == names.end()) {
                return Refuse(Place(key), "unknown field");
            }
        }
        RefuseKeyNamedTwice();
    }
    void RefuseKeyNamedTwice() {
        JsonValue member = frame_->object.First();
        for (std::size_t i = 0; i < frame_->object.Size(); ++i, member = member.Next()) {
            JsonValue earlier = frame_->object.First();
            for (std::size_t j = 0; j < i; ++j, earlier = earlier.Next()) {
                if (earlier.Key() == member.Key()) return Refuse(Place(member.Key()), "named twice");
            }
        }
    }

    // `place` words the place of `item` for a refusal: it is called only then.
    template <class P>
    bool Whole(JsonValue item, const P& place, std::int64_t least, std::int64_t most, std::int64_t& number) {
        if (!item.IsWhole()) {
            Refuse(place(), "must be a whole number");
            return false;
        }
        const bool isUnsigned = item.Type() == JsonValue::Kind::Unsigned;
        const bool inRange = isUnsigned ? item.Unsigned() <= static_cast<std::uint64_t>(most)
                                        : item.Signed() >= least && item.Signed() <= most;
        if (!inRange) {
            Refuse(place(), item.WholeText() + " is out of range (" + std::to_string(least) + " to " +
                                std::to_string(most) + ")");
            return false;
        }
        number = isUnsigned ? static_cast<std::int64_t>(item.Unsigned()) : item.Signed();
        return true;
    }
    template <class P>
    void ReadInt(JsonValue item, const P& place, std::int32_t& value) {
        std::int64_t number = 0;
        if (Whole(item, place, kLeastInt, kMostInt, number)) value = static_cast<std::int32_t>(number);
    }
    template <class P>
    void ReadColour(JsonValue item, const P& place, std::int32_t& value) {
        if (!item.IsString()) return ReadInt(item, place, value);
        const std::optional<std::int32_t> colour = ColourOfText(item.Text());
        if (!colour) {
            return Refuse(place(), nlohmann::json(std::string(item.Text())).dump() +
                                       " is not a colour: write \"#RRGGBB\" or a number");
        }
        value = *colour;
    }

    // The place of the object read in `frame` ("Windows[1].Font"); at the top, "".
    static std::string PlaceOf(const Frame* frame) {
        if (frame == nullptr || (frame->parent == nullptr && frame->key.empty())) return {};
        std::string place = MemberPlace(PlaceOf(frame->parent), frame->key);
        return frame->item == 0 ? place : ItemPlace(place, frame->item);
    }
    [[nodiscard]] std::string Place(std::string_view name) const { return MemberPlace(PlaceOf(frame_), name); }
    void Refuse(const std::string& place, const std::string& reason) {
        if (Ok()) problem_ = place + ": " + reason;
    }

    const StreamedWindows* windows_ = nullptr;
    Frame* frame_ = nullptr;                   // the object being read
    std::vector<std::string_view> names_;      // of the members taken or looked for, frame after frame
    std::vector<std::string_view> textNames_;  // of the texts, whose stored bytes after them may follow
    std::string bytes_;
    std::string problem_;
};

template <class Input>
FileStatus Import(Input& input, ProgramParameters& parameters, int& windowCount, const ImportedWindowSink& takeWindow) {
    auto head = std::make_unique<Project>();  // its list of windows stays empty: they go to takeWindow
    StreamedWindows windows;
    Importer windowImporter;
    const WindowRecord blank;
    WindowRecord window;  // one for all, so that its lists keep their room from one window to the next
    StreamedJsonList streamed{StreamedWindows::kMember, [&](std::size_t number, JsonValue item) {
                                  windows.Count = number;
                                  // Beyond the capacity only the count matters, which the list refuses.
                                  if (!windowImporter.Ok() || number > static_cast<std::size_t>(kMaxWindows)) return;
                                  window = blank;
                                  windowImporter.ListItem(StreamedWindows::kMember, number, item, window,
                                                          json_fields::Window);
                                  windows.Problem = windowImporter.Problem();
                                  if (windowImporter.Ok()) takeWindow(static_cast<int>(number), window);
                              }};
    JsonSource source(input);
    std::string problem;
    JsonTree document;
    if (!source.ReadTree(document, streamed, problem)) return FileStatus::Failure(FileErrorKind::Damaged, problem);
    Importer importer(&windows);
    importer.Document(document.Root(), *head, json_fields::Project);
    if (!importer.Ok()) {
        // A key named twice is a fault of the text, which comes before those of the fields; the tree does not
        // tell it from a field left over.
        const std::string textFault = source.FaultOfText(StreamedWindows::kMember);
        return FileStatus::Failure(FileErrorKind::Damaged, textFault.empty() ? importer.Problem() : textFault);
    }
    parameters = head->Parameters;
    windowCount = static_cast<int>(windows.Count);
    return FileStatus::Success();
}

template <class Input>
FileStatus ImportWhole(Input& input, std::unique_ptr<Project>& project) {
    auto fresh = std::make_unique<Project>();
    int windowCount = 0;
    const FileStatus status = Import(input, fresh->Parameters, windowCount,
                                     [&fresh](int, const WindowRecord& window) { (void)fresh->Windows.Add(window); });
    if (status.Ok()) project = std::move(fresh);
    return status;
}

}  // namespace

FileStatus ImportProject(std::string_view json, std::unique_ptr<Project>& project) {
    return ImportWhole(json, project);
}

FileStatus ImportProject(std::istream& json, std::unique_ptr<Project>& project) {
    return ImportWhole(json, project);
}

FileStatus ImportProjectWindowByWindow(std::istream& json, ProgramParameters& parameters, int& windowCount,
                                       const ImportedWindowSink& takeWindow) {
    return Import(json, parameters, windowCount, takeWindow);
}

}  // namespace gux
