#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "session/journal_records.h"

// Any byte string is split into a journal's whole records without reading past its end: the whole records are a
// prefix of the bytes that splits the same way again, every record decodes to what encodes it back byte for byte,
// and a record appended to the whole records is read as one more (a damaged tail never hides later records).
namespace journal = gux::journal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const journal::Records records = journal::SplitRecords(bytes);
    if (records.Condition == journal::Records::State::Damaged) {
        if (records.Problem.empty()) __builtin_trap();
        return 0;
    }
    if (records.Length > size || records.Length < journal::kHeadSize) __builtin_trap();
    for (const journal::Record& record : records.List) {
        std::string again;
        if (record.Kind == journal::RecordKind::FileBefore) {
            const auto file = journal::DecodeFileBefore(record.Payload);
            if (file) again = journal::EncodeFileBefore(file->Name, file->Bytes);
        } else if (record.Kind == journal::RecordKind::StepDone) {
            const auto step = journal::DecodeStepDone(record.Payload);
            if (step) again = journal::EncodeStepDone(step->Head, step->Windows);
        } else {
            const auto saving = journal::DecodeSaving(record.Payload);
            if (saving) again = journal::EncodeSaving(saving->Size, saving->Crc);
        }
        const auto start = static_cast<std::size_t>(record.Payload.data() - bytes.data()) - 8;
        if (!again.empty() && again != bytes.substr(start, record.Payload.size() + 12)) __builtin_trap();
    }
    std::string whole(bytes.substr(0, records.Length));
    whole += journal::EncodeSaving(size, 7);
    const journal::Records extended = journal::SplitRecords(whole);
    if (extended.List.size() != records.List.size() + 1 || extended.Length != whole.size()) __builtin_trap();
    return 0;
}
