#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

#include "model/designer_signature.h"
#include "model/file_status.h"
#include "model/plain_file_name.h"
#include "model/records.h"
#include "model/windows_1252.h"

namespace gux {

// What a reader does with the records it reads.
enum class RecordKeeping {
    Keep,     // into the project, each list sized by its count
    Discard,  // each into one scratch record of its kind: the file is verified without holding it
};

// One record `count` times over: what a reader that discards records transfers them into.
template <class Record>
class RepeatedRecord {
public:
    RepeatedRecord(Record& record, int count) : record_(record), count_(count) {}

    class Iterator {
    public:
        Iterator(Record& record, int index) : record_(&record), index_(index) {}
        Record& operator*() const { return *record_; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return index_ != other.index_; }

    private:
        Record* record_;
        int index_;
    };
    Iterator begin() { return {record_, 0}; }
    Iterator end() { return {record_, count_}; }

private:
    Record& record_;
    int count_;
};

// Reads the items of a project file from `Source` (see byte_source.h) for the stored layout.
// It refuses, with a reason, counts the model cannot hold and a file that ends early; Finish
// also refuses trailing bytes and a designer signature that does not match. Whether it keeps the
// records or not, it accepts and refuses the same files with the same reasons.
template <class Source, RecordKeeping Keeping = RecordKeeping::Keep>
class ProjectReader {
public:
    explicit ProjectReader(Source& source) : source_(source) {}

    void Int(std::int32_t& value) { TakeInt(value); }
    void Byte(std::uint8_t& value) { Take(&value, 1); }
    template <std::size_t N>
    void Text(FixedText<N>& text) {
        Take(text.bytes.data(), N);
    }
    // A name joined to the project folder: a plain file name, or none.
    void FileName(PathText& name, const char* field) {
        Text(name);
        if (!Ok()) return;
        const std::string_view visible = name.Visible();
        if (visible.empty()) return;
        if (const std::string fault = PlainFileNameFault(visible); !fault.empty()) {
            Refuse(Where() + ": " + field + " \"" + Utf8FromWindows1252(visible) + "\" " + fault);
        }
    }
    // A run of integers is taken in one piece and decoded in place.
    template <std::size_t N>
    void Ints(std::array<std::int32_t, N>& integers) {
        if (!Take(integers.data(), N * 4)) return;
        if constexpr (std::endian::native != std::endian::little) {
            for (auto& value : integers) value = FromLittleEndian(reinterpret_cast<const unsigned char*>(&value));
        }
    }
    // Decodes the block into its copy. The integers must also be exactly the encoding of what they
    // carry: a changed integer is refused even where its low byte still decodes to the right character.
    void Signature(int block) {
        SignatureBlock integers{};
        Ints(integers);
        if (!Ok()) return;
        const auto copy = static_cast<std::size_t>(SignatureCopyOfBlock(block));
        DecodeSignatureBlock(block, integers, copies_[copy]);
        if (integers != EncodeSignatureBlock(block, copies_[copy])) exact_[copy] = false;
    }
    // The count is checked before the list grows, so a file never makes the model pass its capacity.
    template <class List>
    void Count(List& records, const char* kind) {
        std::int32_t count = 0;
        if (!TakeInt(count)) return;
        if (!Accept(records, count, 0)) {
            Refuse(Where() + " declares " + std::to_string(count) + " " + Plural(kind) + " (at most " +
                   std::to_string(List::kCapacity) + " are possible)");
        }
    }
    template <class List>
    void WindowCount(List& windows) {
        std::int32_t count = 0;
        if (!TakeInt(count)) return;
        declaredWindows_ = count;
        if (!Accept(windows, count, 1)) {
            Refuse("the project declares " + std::to_string(count) + " windows (1 to " +
                   std::to_string(List::kCapacity) + " are possible)");
        }
    }
    // The number of windows the file declares, once read.
    [[nodiscard]] int DeclaredWindows() const { return declaredWindows_; }
    // The records that follow the count just read: the list itself, or its kind's scratch record as many
    // times as the count says.
    template <class List>
    decltype(auto) Records(List& records) {
        if constexpr (Keeping == RecordKeeping::Keep) {
            return (records);
        } else {
            auto& scratch = std::get<Scratch<typename List::value_type>>(scratch_);
            return RepeatedRecord(scratch.Record, scratch.Count);
        }
    }
    void Enter(const char* kind, int window, int number) {
        kind_ = kind;
        window_ = window;
        number_ = number;
    }
    [[nodiscard]] bool Ok() const { return error_.empty(); }

    [[nodiscard]] FileStatus Finish(const ProgramParameters& parameters) const {
        if (unreadable_) return FileStatus::Failure(FileErrorKind::CannotOpen, "The project file " + error_ + ".");
        if (!Ok()) return FileStatus::Failure(FileErrorKind::Damaged, "The project file is damaged: " + error_ + ".");
        if (source_.Offset() != source_.Size()) {
            const std::size_t extra = source_.Size() - source_.Offset();
            return FileStatus::Failure(FileErrorKind::Damaged,
                                       "The project file is damaged: " + std::to_string(extra) +
                                           (extra == 1 ? " unexpected byte follows" : " unexpected bytes follow") +
                                           " the last record (at byte " + std::to_string(source_.Offset()) + ").");
        }
        static constexpr std::array<const char*, 3> kCopyNames{"first", "second", "third"};
        for (std::size_t copy = 0; copy < copies_.size(); ++copy) {
            if (copies_[copy] != DesignerText || !exact_[copy]) {
                return FileStatus::Failure(FileErrorKind::SignatureMismatch,
                                           std::string("The project file is damaged or corrupted: the ") +
                                               kCopyNames[copy] + " copy of the designer signature does not match.");
            }
        }
        if (parameters.Designer != DesignerText) {
            return FileStatus::Failure(FileErrorKind::SignatureMismatch,
                                       "The project file is damaged or corrupted: its Designer field does not match "
                                       "the designer signature.");
        }
        return FileStatus::Success();
    }

private:
    static std::int32_t FromLittleEndian(const unsigned char* p) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                         (static_cast<std::uint32_t>(p[2]) << 16) |
                                         (static_cast<std::uint32_t>(p[3]) << 24));
    }
    bool TakeInt(std::int32_t& value) {
        unsigned char p[4];
        if (!Take(p, 4)) return false;
        value = FromLittleEndian(p);
        return true;
    }
    bool Take(void* destination, std::size_t count) {
        if (!Ok()) return false;
        if (source_.Read(destination, count)) return true;
        RefuseShortRead();
        return false;
    }
    void RefuseShortRead() {
        if (source_.Failed()) {
            // An input/output error says nothing of the bytes: the file is unreadable, not damaged.
            unreadable_ = Ok();
            Refuse("could not be read while reading " + Where());
        } else {
            Refuse("the file ends early, at byte " + std::to_string(source_.Size()) + ", while reading " + Where());
        }
    }
    void Refuse(std::string reason) {
        if (Ok()) error_ = std::move(reason);
    }
    [[nodiscard]] std::string Where() const {
        const std::string kind = kind_;
        if (kind == "head") return "the file head";
        if (kind == "wallpaper") return "the wallpaper";
        std::string where = "window " + std::to_string(window_);
        if (number_ > 0) where += ", " + kind + " " + std::to_string(number_);
        return where;
    }
    // Sizes the list by `count`, or only notes the count when records are discarded; false outside
    // least..capacity.
    template <class List>
    bool Accept(List& records, std::int32_t count, int least) {
        if (count < least) return false;
        if constexpr (Keeping == RecordKeeping::Keep) {
            return records.Resize(count);
        } else {
            if (count > List::kCapacity) return false;
            std::get<Scratch<typename List::value_type>>(scratch_).Count = count;
            return true;
        }
    }
    static std::string Plural(const char* kind) {
        const std::string text = kind;
        return text.ends_with("x") ? text + "es" : text + "s";
    }

    Source& source_;
    std::string error_;
    int declaredWindows_ = 0;
    bool unreadable_ = false;
    const char* kind_ = "head";
    int window_ = 0;
    int number_ = 0;
    std::array<FixedText<100>, 3> copies_;
    std::array<bool, 3> exact_{true, true, true};

    template <class R>
    struct Scratch {
        R Record;
        int Count = 0;
    };
    struct NoScratch {};
    using ScratchRecords = std::tuple<Scratch<WindowRecord>, Scratch<BackgroundImageRecord>, Scratch<ButtonRecord>,
                                      Scratch<StaticRecord>, Scratch<EditBoxRecord>, Scratch<ListBoxRecord>>;
    [[no_unique_address]] std::conditional_t<Keeping == RecordKeeping::Discard, ScratchRecords, NoScratch> scratch_;
};

}  // namespace gux
