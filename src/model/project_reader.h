#pragma once

#include <array>
#include <bit>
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

    void Int(std::int32_t& value) { TakeInt(value); }
    void Byte(std::uint8_t& value) { Take(&value, 1); }
    template <std::size_t N>
    void Text(FixedText<N>& text) {
        Take(text.bytes.data(), N);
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
        if (!records.Resize(count)) {
            Refuse(Where() + " declares " + std::to_string(count) + " " + Plural(kind) + " (at most " +
                   std::to_string(List::kCapacity) + " are possible)");
        }
    }
    template <class List>
    void WindowCount(List& windows) {
        std::int32_t count = 0;
        if (!TakeInt(count)) return;
        if (count < 1 || !windows.Resize(count)) {
            Refuse("the project declares " + std::to_string(count) + " windows (1 to " +
                   std::to_string(List::kCapacity) + " are possible)");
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
    std::array<FixedText<100>, 3> copies_;
    std::array<bool, 3> exact_{true, true, true};
};

}  // namespace gux
