/*
 * Encodes and parses the journal's bytes. They start with a 24-byte head: the 8-byte magic, the
 * base size, the base CRC and a CRC-32 of the 20 bytes before it. Records follow, each a
 * little-endian kind and length, the payload and a CRC-32 of those three. The encoders build a
 * payload and wrap it with EncodeRecord. SplitRecords checks the head and walks the records,
 * returning payload views into the caller's bytes, which DecodeFileBefore, DecodeStepDone and
 * DecodeSaving then parse. Reader keeps a failure once it happens, so a decoder can read every
 * field and check only once.
 */
#include "session/journal_records.h"

#include "model/crc32.h"

namespace gux::journal {
namespace {

constexpr std::string_view kMagic = "GUXJRNL1";

void PutInt(std::string& out, std::uint32_t value) {
    // The low byte goes first: 0x11223344 is written as 44 33 22 11.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void PutLong(std::string& out, std::uint64_t value) {
    // The low half goes first, so the 64-bit value is little-endian as a whole.
    PutInt(out, static_cast<std::uint32_t>(value & 0xFFFFFFFFu));
    PutInt(out, static_cast<std::uint32_t>(value >> 32));
}

// Reads little-endian integers from the front of a payload; a read past its end fails and every later one too.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::uint32_t Int() {
        const std::string_view taken = Take(4);
        std::uint32_t value = 0;
        // After a failed Take, taken is empty and the value read is 0.
        for (std::size_t i = 0; i < taken.size(); ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(taken[i])) << (8 * i);
        return value;
    }
    std::uint64_t Long() {
        const std::uint64_t low = Int();
        return low | (static_cast<std::uint64_t>(Int()) << 32);
    }
    std::uint8_t Byte() {
        const std::string_view taken = Take(1);
        return taken.empty() ? 0 : static_cast<std::uint8_t>(taken[0]);
    }
    std::string_view Take(std::size_t count) {
        // Once one read has failed, every later Take fails too, even when enough bytes remain.
        if (!ok_ || bytes_.size() < count) {
            ok_ = false;
            return {};
        }
        const std::string_view taken = bytes_.substr(0, count);
        bytes_.remove_prefix(count);
        return taken;
    }
    std::string_view Rest() {
        const std::string_view rest = bytes_;
        // Rest consumes everything, so AtEnd is then true whenever no earlier read failed.
        bytes_ = {};
        return rest;
    }
    [[nodiscard]] bool Ok() const { return ok_; }
    [[nodiscard]] bool AtEnd() const { return ok_ && bytes_.empty(); }

private:
    std::string_view bytes_;
    bool ok_ = true;
};

std::string EncodeRecord(RecordKind kind, std::string_view payload) {
    std::string record;
    // The 12 extra bytes are the kind, the length and the CRC, 4 bytes each.
    record.reserve(payload.size() + 12);
    PutInt(record, static_cast<std::uint32_t>(kind));
    PutInt(record, static_cast<std::uint32_t>(payload.size()));
    record.append(payload);
    // The CRC covers everything appended so far: the kind, the length and the payload.
    PutInt(record, Crc32(record));
    return record;
}

bool KnownKind(std::uint32_t kind) {
    // Only kinds 1 to 3 are accepted; any other kind is treated like a CRC mismatch.
    return kind >= static_cast<std::uint32_t>(RecordKind::FileBefore) &&
           kind <= static_cast<std::uint32_t>(RecordKind::Saving);
}

}  // namespace

std::string EncodeHead(std::uint64_t baseSize, std::uint32_t baseCrc) {
    std::string head(kMagic);
    PutLong(head, baseSize);
    PutInt(head, baseCrc);
    PutInt(head, Crc32(head));
    return head;
}

std::string EncodeFileBefore(std::string_view name, const std::optional<std::string>& bytes) {
    std::string payload;
    payload.reserve(9 + name.size() + (bytes ? bytes->size() : 0));
    // The flag is 1 when the file existed and 0 when it was absent. The bytes carry no length of
    // their own and run to the payload's end, which is why the decoder takes them with Rest.
    payload.push_back(bytes ? '\1' : '\0');
    PutInt(payload, static_cast<std::uint32_t>(name.size()));
    payload.append(name);
    if (bytes) payload.append(*bytes);
    return EncodeRecord(RecordKind::FileBefore, payload);
}

std::string EncodeStepDone(std::string_view head, const std::vector<StepWindow>& windows) {
    std::string payload;
    // 8 bytes cover the head's length and the window count; each window adds a tag byte and a
    // 4-byte value.
    std::size_t size = 8 + head.size();
    for (const StepWindow& window : windows) size += 5 + window.Bytes.size();
    payload.reserve(size);
    PutInt(payload, static_cast<std::uint32_t>(head.size()));
    payload.append(head);
    PutInt(payload, static_cast<std::uint32_t>(windows.size()));
    for (const StepWindow& window : windows) {
        // Tag 0 carries the index of the earlier window this one equals; tag 1 carries a length
        // followed by that many bytes.
        payload.push_back(window.SameAs ? '\0' : '\1');
        PutInt(payload, window.SameAs ? *window.SameAs : static_cast<std::uint32_t>(window.Bytes.size()));
        if (!window.SameAs) payload.append(window.Bytes);
    }
    return EncodeRecord(RecordKind::StepDone, payload);
}

std::string EncodeSaving(std::uint64_t size, std::uint32_t crc) {
    std::string payload;
    PutLong(payload, size);
    PutInt(payload, crc);
    return EncodeRecord(RecordKind::Saving, payload);
}

Records SplitRecords(std::string_view bytes) {
    Records records;
    // The Reader sees at most 24 bytes, so a file shorter than the head fails its reads and is
    // reported as a damaged head.
    Reader head(bytes.substr(0, kHeadSize));
    const std::string_view magic = head.Take(kMagic.size());
    records.Base.BaseSize = head.Long();
    records.Base.BaseCrc = head.Int();
    const std::uint32_t headCrc = head.Int();
    if (!head.Ok() || magic != kMagic || headCrc != Crc32(bytes.substr(0, kHeadSize - 4))) {
        records.Condition = Records::State::Damaged;
        records.Problem = "its head is damaged";
        return records;
    }
    std::size_t at = kHeadSize;
    // Length starts just past the head, so a journal with only a head gives Length 24 and an empty
    // list.
    records.Length = at;
    while (at < bytes.size()) {
        Reader reader(bytes.substr(at));
        const std::uint32_t kind = reader.Int();
        const std::uint32_t length = reader.Int();
        const std::string_view payload = reader.Take(length);
        const std::uint32_t crc = reader.Int();
        // A record cut off by the end of the file is the one a crash interrupted: the journal ends before it.
        if (!reader.Ok()) return records;
        const std::size_t size = std::size_t{12} + length;
        if (!KnownKind(kind) || crc != Crc32(bytes.substr(at, size - 4))) {
            // A bad record that ends exactly at the file's end is taken for a torn last write and
            // dropped; the same record followed by more bytes makes the whole journal Damaged.
            if (at + size == bytes.size()) return records;
            records.Condition = Records::State::Damaged;
            records.Problem = "its record at byte " + std::to_string(at) + " is damaged";
            return records;
        }
        // The payload is a view into `bytes`, which is why they must outlive the result.
        records.List.push_back({static_cast<RecordKind>(kind), payload});
        at += size;
        records.Length = at;
    }
    return records;
}

std::optional<FileBefore> DecodeFileBefore(std::string_view payload) {
    Reader reader(payload);
    const std::uint8_t present = reader.Byte();
    const std::uint32_t nameLength = reader.Int();
    const std::string_view name = reader.Take(nameLength);
    const std::string_view bytes = reader.Rest();
    // Rejects a presence flag other than 0 or 1, an empty name, and an absent file that still
    // carries bytes.
    if (!reader.Ok() || present > 1 || name.empty() || (present == 0 && !bytes.empty())) return std::nullopt;
    FileBefore file{std::string(name), std::nullopt};
    if (present == 1) file.Bytes = std::string(bytes);
    return file;
}

std::optional<StepDone> DecodeStepDone(std::string_view payload) {
    Reader reader(payload);
    StepDone step;
    step.Head = reader.Take(reader.Int());
    const std::uint32_t count = reader.Int();
    // Every window takes at least 5 bytes, so a count larger than the payload comes from corrupt
    // data; the loop also stops as soon as a read fails.
    if (!reader.Ok() || count > payload.size()) return std::nullopt;
    for (std::uint32_t i = 0; i < count && reader.Ok(); ++i) {
        const std::uint8_t tag = reader.Byte();
        const std::uint32_t value = reader.Int();
        if (tag == 0) {
            step.Windows.push_back({value, {}});
        } else if (tag == 1) {
            // A length longer than the bytes left makes Take fail, and the AtEnd check below
            // rejects the record.
            step.Windows.push_back({std::nullopt, reader.Take(value)});
        } else {
            return std::nullopt;
        }
    }
    // AtEnd rejects both a failed read and bytes left over after the last window.
    if (!reader.AtEnd()) return std::nullopt;
    return step;
}

std::optional<Saving> DecodeSaving(std::string_view payload) {
    Reader reader(payload);
    Saving saving;
    saving.Size = reader.Long();
    saving.Crc = reader.Int();
    // Accepts only a payload of exactly 12 bytes: 8 for the size and 4 for the CRC.
    if (!reader.AtEnd()) return std::nullopt;
    return saving;
}

}  // namespace gux::journal
