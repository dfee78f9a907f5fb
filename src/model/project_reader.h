#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/designer_signature.h"
#include "model/file_status.h"
#include "model/records.h"

namespace gux {

// Reads the items of a project file from `Source` (see byte_source.h) for the stored layout.
// It refuses, with a reason, counts the model cannot hold and a file that ends early; Finish
// also refuses trailing bytes and a designer signature that does not match.
template <class Source>
class ProjectReader {
public:
    explicit ProjectReader(Source& source) : source_(source) {}

    // While not storing, items are only checked and skipped; counts are always stored.
    void SetStoring(bool storing) { storing_ = storing; }

    void Int(std::int32_t& value) {
        if (!storing_) return Skip(4);
        TakeInt(value);
    }
    void Byte(std::uint8_t& value) {
        if (!storing_) return Skip(1);
        Take(&value, 1);
    }
    template <std::size_t N>
    void Text(FixedText<N>& text) {
        if (!storing_) return Skip(N);
        Take(text.bytes.data(), N);
    }
    // Decodes the block into its copy. The integers must also be exactly the encoding of what they
    // carry: a changed integer is refused even where its low byte still decodes to the right character.
    void Signature(int block) {
        SignatureBlock integers{};
        for (auto& value : integers) TakeInt(value);
        if (!Ok()) return;
        const auto copy = static_cast<std::size_t>(SignatureCopyOfBlock(block));
        DecodeSignatureBlock(block, integers, copies_[copy]);
        if (integers != EncodeSignatureBlock(block, copies_[copy])) exact_[copy] = false;
    }
    void Count(std::int32_t& count, int capacity, const char* kind) {
        TakeInt(count);
        if (Ok() && (count < 0 || count > capacity)) {
            Refuse(Where() + " declares " + std::to_string(count) + " " + Plural(kind) + " (at most " +
                   std::to_string(capacity) + " are possible)");
        }
    }
    // While only checking, a run of records is passed over by its size.
    bool SkipRecords(std::int32_t count, std::size_t recordSize, const char* kind) {
        if (storing_) return false;
        const std::size_t available = source_.Size() - source_.Offset();
        const std::size_t needed = static_cast<std::size_t>(count) * recordSize;
        // A file that ends early names the record it ends in.
        if (available < needed) Enter(kind, window_, static_cast<int>(available / recordSize) + 1);
        Skip(needed);
        return true;
    }
    void WindowCount(std::int32_t& count) {
        TakeInt(count);
        if (Ok() && (count < 1 || count > kMaxWindows)) {
            Refuse("the project declares " + std::to_string(count) + " windows (1 to " + std::to_string(kMaxWindows) +
                   " are possible)");
        }
    }
    void Enter(const char* kind, int window, int number) {
        kind_ = kind;
        window_ = window;
        number_ = number;
    }
    [[nodiscard]] bool Ok() const { return error_.empty(); }

    [[nodiscard]] FileStatus Finish(const ProgramParameters& parameters) const {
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
    void TakeInt(std::int32_t& value) {
        unsigned char p[4];
        if (!Take(p, 4)) return;
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                          (static_cast<std::uint32_t>(p[2]) << 16) |
                                          (static_cast<std::uint32_t>(p[3]) << 24));
    }
    bool Take(void* destination, std::size_t count) {
        if (!Ok()) return false;
        if (source_.Read(destination, count)) return true;
        RefuseShortRead();
        return false;
    }
    void Skip(std::size_t count) {
        if (Ok() && !source_.Skip(count)) RefuseShortRead();
    }
    void RefuseShortRead() {
        if (source_.Failed()) {
            Refuse("it could not be read while reading " + Where());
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
    static std::string Plural(const char* kind) {
        const std::string text = kind;
        return text.ends_with("x") ? text + "es" : text + "s";
    }

    Source& source_;
    std::string error_;
    const char* kind_ = "head";
    int window_ = 0;
    int number_ = 0;
    bool storing_ = true;
    std::array<FixedText<100>, 3> copies_;
    std::array<bool, 3> exact_{true, true, true};
};

}  // namespace gux
