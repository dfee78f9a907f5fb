#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace gux {

// The records of one kind, numbered from 1, holding only what the project has. The capacity is the
// model's contract: nothing grows the list beyond it. The count is the list's size, so a stored count
// and its records can never disagree.
template <class Record, int Capacity>
class RecordList {
public:
    using value_type = Record;
    static constexpr int kCapacity = Capacity;

    [[nodiscard]] int Count() const { return static_cast<int>(records_.size()); }
    [[nodiscard]] bool Full() const { return Count() >= Capacity; }

    // A number outside 1..Count() is a programming error: it throws std::out_of_range.
    Record& At(int number) { return records_[Index(number)]; }
    const Record& At(int number) const { return records_[Index(number)]; }

    // Appends `record` as number Count() + 1; refused (false, nothing changed) when the list is full.
    [[nodiscard]] bool Add(Record record = {}) {
        if (Full()) return false;
        records_.push_back(std::move(record));
        return true;
    }
    // Keeps the first `count` records and appends default ones up to `count`; refused (false, nothing
    // changed) outside 0..Capacity.
    [[nodiscard]] bool Resize(int count) {
        if (count < 0 || count > Capacity) return false;
        records_.resize(static_cast<std::size_t>(count));
        return true;
    }
    // Removes record `number`; the following records move down by one.
    void Remove(int number) { records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(Index(number))); }
    // Exchanges the places of two records.
    void Exchange(int first, int second) { std::swap(records_[Index(first)], records_[Index(second)]); }

    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

    friend bool operator==(const RecordList&, const RecordList&) = default;

private:
    [[nodiscard]] std::size_t Index(int number) const {
        if (number < 1 || number > Count()) {
            throw std::out_of_range("record " + std::to_string(number) + " of " + std::to_string(Count()));
        }
        return static_cast<std::size_t>(number - 1);
    }

    std::vector<Record> records_;
};

}  // namespace gux
