#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The bytes of the journal of unsaved changes. It starts with a head naming the project file it begins from (its
// size and CRC-32) and goes on with records appended one after another, each "kind, length, payload, CRC-32 of the
// three": a record that a crash cut off, or that the disk damaged, is recognised.

namespace gux::journal {

inline constexpr std::size_t kHeadSize = 24;

enum class RecordKind : std::uint32_t {
    FileBefore = 1,  // a file of the folder as it is before a change: its name and its bytes, or that it is absent
    StepDone = 2,    // the project after a step, an undo or a redo: its head and each window, or which earlier one
    Saving = 3,      // the project file about to be written in place: its size and CRC-32
};

// A window of a step's project: the same as a window of the project of the step before (or of the project file
// the journal begins from), or its bytes as the project file stores them.
struct StepWindow {
    std::optional<std::uint32_t> SameAs;
    std::string_view Bytes;
};

std::string EncodeHead(std::uint64_t baseSize, std::uint32_t baseCrc);
std::string EncodeFileBefore(std::string_view name, const std::optional<std::string>& bytes);
// The project's head bytes (parameters, wallpaper and signatures) and its windows.
std::string EncodeStepDone(std::string_view head, const std::vector<StepWindow>& windows);
std::string EncodeSaving(std::uint64_t size, std::uint32_t crc);

struct Head {
    std::uint64_t BaseSize = 0;
    std::uint32_t BaseCrc = 0;
};

struct Record {
    RecordKind Kind;
    std::string_view Payload;
};

// The whole records of a journal's bytes, in order.
struct Records {
    enum class State {
        Whole,     // every byte belongs to a whole record, or the last record was cut off (Length ends before it)
        Damaged,   // the head is damaged, or a record is damaged with more bytes after it: nothing can be trusted
    };
    State Condition = State::Whole;
    std::string Problem;
    Head Base;
    std::vector<Record> List;
    std::size_t Length = 0;  // the bytes of the head and the whole records
};

// Splits `bytes` (which must outlive the result) into the head and the whole records.
Records SplitRecords(std::string_view bytes);

struct FileBefore {
    std::string Name;
    std::optional<std::string> Bytes;
};
[[nodiscard]] std::optional<FileBefore> DecodeFileBefore(std::string_view payload);

struct StepDone {
    std::string_view Head;
    std::vector<StepWindow> Windows;
};
[[nodiscard]] std::optional<StepDone> DecodeStepDone(std::string_view payload);

struct Saving {
    std::uint64_t Size = 0;
    std::uint32_t Crc = 0;
};
[[nodiscard]] std::optional<Saving> DecodeSaving(std::string_view payload);

}  // namespace gux::journal
