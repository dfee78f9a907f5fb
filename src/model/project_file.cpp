#include "model/project_file.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "model/atomic_file.h"
#include "model/designer_signature.h"
#include "model/project_layout.h"

namespace gux {
namespace {

class ProjectWriter {
public:
    explicit ProjectWriter(std::string& out) : out_(out) {}

    void Int(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        const char bytes[4] = {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                               static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
        out_.append(bytes, 4);
    }
    void Byte(std::uint8_t value) { out_.push_back(static_cast<char>(value)); }
    template <std::size_t N>
    void Text(const FixedText<N>& text) {
        out_.append(text.bytes.data(), N);
    }
    void Signature(int block) {
        for (std::int32_t value : EncodeSignatureBlock(block, DesignerText)) Int(value);
    }
    void Count(std::int32_t count, int, const char*) { Int(count); }
    bool SkipRecords(std::int32_t, std::size_t, const char*) { return false; }
    void WindowCount(std::int32_t count) { Int(count); }
    void Enter(const char*, int, int) {}
    [[nodiscard]] bool Ok() const { return true; }

private:
    std::string& out_;
};

class ProjectReader {
public:
    explicit ProjectReader(std::string_view bytes) : bytes_(bytes) {}

    // While not storing, items are only checked and skipped; counts are always stored.
    void SetStoring(bool storing) { storing_ = storing; }

    void Int(std::int32_t& value) {
        const unsigned char* p = Take(4);
        if (p == nullptr || !storing_) return;
        StoreInt(p, value);
    }
    void Byte(std::uint8_t& value) {
        const unsigned char* p = Take(1);
        if (p != nullptr && storing_) value = *p;
    }
    template <std::size_t N>
    void Text(FixedText<N>& text) {
        const unsigned char* p = Take(N);
        if (p != nullptr && storing_) std::memcpy(text.bytes.data(), p, N);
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
        const std::size_t available = bytes_.size() - offset_;
        const std::size_t needed = static_cast<std::size_t>(count) * recordSize;
        // A file that ends early names the record it ends in.
        if (available < needed) Enter(kind, window_, static_cast<int>(available / recordSize) + 1);
        Take(needed);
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

    [[nodiscard]] FileStatus Finish(const ProgramParameters& parameters) {
        if (!Ok()) return FileStatus::Failure(FileErrorKind::Damaged, "The project file is damaged: " + error_ + ".");
        if (offset_ != bytes_.size()) {
            const std::size_t extra = bytes_.size() - offset_;
            return FileStatus::Failure(FileErrorKind::Damaged,
                                       "The project file is damaged: " + std::to_string(extra) +
                                           (extra == 1 ? " unexpected byte follows" : " unexpected bytes follow") +
                                           " the last record (at byte " + std::to_string(offset_) + ").");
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
    static void StoreInt(const unsigned char* p, std::int32_t& value) {
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                          (static_cast<std::uint32_t>(p[2]) << 16) |
                                          (static_cast<std::uint32_t>(p[3]) << 24));
    }
    void TakeInt(std::int32_t& value) {
        if (const unsigned char* p = Take(4)) StoreInt(p, value);
    }
    const unsigned char* Take(std::size_t count) {
        if (!Ok()) return nullptr;
        if (bytes_.size() - offset_ < count) {
            Refuse("the file ends early, at byte " + std::to_string(bytes_.size()) + ", while reading " + Where());
            return nullptr;
        }
        const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + offset_);
        offset_ += count;
        return p;
    }
    void Refuse(std::string reason) {
        if (Ok()) error_ = std::move(reason);
    }
    [[nodiscard]] std::string Where() const {
        const std::string kind = kind_;
        if (kind == "head" || kind == "wallpaper") return "the " + (kind == "head" ? std::string("file head") : kind);
        std::string where = "window " + std::to_string(window_);
        if (number_ > 0) where += ", " + kind + " " + std::to_string(number_);
        return where;
    }
    static std::string Plural(const char* kind) {
        const std::string text = kind;
        return text.ends_with("x") ? text + "es" : text + "s";
    }

    std::string_view bytes_;
    std::size_t offset_ = 0;
    std::string error_;
    const char* kind_ = "head";
    int window_ = 0;
    int number_ = 0;
    bool storing_ = true;
    std::array<FixedText<100>, 3> copies_;
    std::array<bool, 3> exact_{true, true, true};
};

// Checks the whole file without building a project: the head is read, every window is walked
// through one scratch record, and only counts are kept. Cheap for files that are refused.
FileStatus VerifyProjectBytes(std::string_view bytes) {
    auto parameters = std::make_unique<ProgramParameters>();
    auto scratch = std::make_unique<WindowRecord>();
    ProjectReader reader(bytes);
    layout::TransferHead(reader, *parameters);
    reader.SetStoring(false);
    for (int number = 1; reader.Ok() && number <= parameters->WindowCount; ++number) {
        layout::TransferWindow(reader, number, *scratch);
    }
    return reader.Finish(*parameters);
}

FileStatus ReadWholeFile(const std::filesystem::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return FileStatus::Failure(FileErrorKind::CannotOpen, "Cannot open the file \"" + file.string() + "\".");
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0 || !in) {
        return FileStatus::Failure(FileErrorKind::CannotOpen, "Cannot read the file \"" + file.string() + "\".");
    }
    bytes.resize(static_cast<std::size_t>(size));
    if (!in.read(bytes.data(), size)) {
        return FileStatus::Failure(FileErrorKind::CannotOpen, "Cannot read the file \"" + file.string() + "\".");
    }
    return FileStatus::Success();
}

// The exact size of the file, so that it is built in one allocation.
std::size_t SerializedSize(const Project& project) {
    std::size_t size = kProjectHeadSize;
    for (int number = 1; number <= project.Parameters.WindowCount; ++number) {
        const WindowRecord& window = project.Window(number);
        size += kEmptyWindowSectionSize + static_cast<std::size_t>(window.ImageCount) * kBackgroundImageSize +
                static_cast<std::size_t>(window.ButtonCount) * kButtonRecordSize +
                static_cast<std::size_t>(window.StaticCount) * kStaticRecordSize +
                static_cast<std::size_t>(window.EditBoxCount) * kEditBoxRecordSize +
                static_cast<std::size_t>(window.ListBoxCount) * kListBoxRecordSize;
    }
    return size;
}

}  // namespace

std::filesystem::path ProjectFilePath(const std::filesystem::path& folder, std::string_view name) {
    const auto last = name.find_last_not_of(' ');
    const std::string_view trimmed = last == std::string_view::npos ? std::string_view{} : name.substr(0, last + 1);
    return folder / (std::string(trimmed) + ".gux");
}

std::string SerializeProject(const Project& project) {
    std::string bytes;
    bytes.reserve(SerializedSize(project));
    ProjectWriter writer(bytes);
    layout::TransferProject(writer, project);
    return bytes;
}

FileStatus ParseProject(std::string_view bytes, std::unique_ptr<Project>& project) {
    FileStatus status = VerifyProjectBytes(bytes);
    if (!status.Ok()) return status;
    auto fresh = std::make_unique<Project>();
    ProjectReader reader(bytes);
    layout::TransferProject(reader, *fresh);
    project = std::move(fresh);
    return status;
}

FileStatus WriteProjectFile(const Project& project, const std::filesystem::path& file) {
    return WriteFileAtomically(file, SerializeProject(project));
}

FileStatus ReadProjectFile(const std::filesystem::path& file, std::unique_ptr<Project>& project) {
    std::string bytes;
    FileStatus status = ReadWholeFile(file, bytes);
    if (!status.Ok()) return status;
    return ParseProject(bytes, project);
}

}  // namespace gux
