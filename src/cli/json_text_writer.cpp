/*
 * Builds the JSON text in the buffer `text_`, which is filled up to `used_` and only grows, and
 * writes it to the stream in pieces. `levels_` has one entry for each open object or list, telling
 * whether it is a list and whether it is still empty. Begin reads it to place the comma, line
 * break, indentation and key, while Open and Close push and pop it, so each Open needs a matching
 * Close. ItemsAlongside shares a list's items between the calling thread and one more thread.
 */
#include "cli/json_text_writer.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "cli/json_byte_blocks.h"

namespace gux {

void JsonTextWriter::OpenObject(std::string_view key) {
    Open(key, '{', false);
}

void JsonTextWriter::CloseObject() {
    Close('}');
}

void JsonTextWriter::OpenList(std::string_view key) {
    Open(key, '[', true);
}

void JsonTextWriter::CloseList() {
    Close(']');
}

void JsonTextWriter::Member(std::string_view key, std::string_view json) {
    Begin(key);
    Put(json);
}

void JsonTextWriter::InlineList(std::string_view key, const std::vector<std::string>& items) {
    Begin(key);
    Put("[");
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) Put(", ");
        Put(items[i]);
    }
    Put("]");
}

void JsonTextWriter::QuotedMember(std::string_view key, std::string_view text) {
    Begin(key);
    PutQuoted(text);
}

std::string JsonTextWriter::Quoted(std::string_view text) {
    // Anything but plain text is escaped, and its UTF-8 checked, by the library.
    if (!IsPlain(text)) return nlohmann::json(std::string(text)).dump();
    return '"' + std::string(text) + '"';
}

bool JsonTextWriter::IsPlain(std::string_view text) {
    return PlainStringEnd(text.data(), text.data() + text.size()) == text.data() + text.size();
}

// Grows at least twofold, so a long run of Puts copies the buffer few times: at size 100 with 90
// used, 20 more bytes make it 200.
void JsonTextWriter::Grow(std::size_t count) {
    text_.resize(std::max(2 * text_.size(), used_ + count));
}

void JsonTextWriter::PutQuoted(std::string_view text) {
    if (!IsPlain(text)) return Put(Quoted(text));
    char* at = Room(text.size() + 2);
    *at++ = '"';
    std::memcpy(at, text.data(), text.size());
    at[text.size()] = '"';
    used_ += text.size() + 2;
}

// The line break and indentation before a member or item, and the key of a member.
void JsonTextWriter::Begin(std::string_view key) {
    if (levels_.empty()) return;
    Level& level = levels_.back();
    const std::size_t indent = 2 * levels_.size();
    // Room for the comma, the line break and the indentation of two blanks for each open level; a
    // member of the top object gets two.
    char* const start = Room(2 + indent);
    char* at = start;
    if (!level.empty) *at++ = ',';
    *at++ = '\n';
    std::memset(at, ' ', indent);
    used_ += static_cast<std::size_t>(at - start) + indent;
    level.empty = false;
    if (!level.list) {
        PutQuoted(key);
        Put(": ");
    }
}

void JsonTextWriter::Open(std::string_view key, char opener, bool list) {
    Begin(key);
    Put(std::string_view(&opener, 1));
    // Pushed after Begin, so the opener stands at the parent's indentation; the new level starts
    // empty, which lets Close write {} or [] on one line.
    levels_.push_back({list, true});
}

// Needs an open level. A level that has members closes on a line of its own, at the indentation of
// the level counted after the pop.
void JsonTextWriter::Close(char closer) {
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty) {
        Put("\n");
        const std::size_t indent = 2 * levels_.size();
        std::memset(Room(indent), ' ', indent);
        used_ += indent;
    }
    Put(std::string_view(&closer, 1));
    if (levels_.empty()) {
        Put("\n");
        Flush();
    } else if (used_ >= kFlushSize) {
        Flush();
    }
}

void JsonTextWriter::Flush() {
    // The item writers of ItemsAlongside have no stream, so their text stays in text_ for the
    // caller to take.
    if (out_ == nullptr) return;
    out_->write(text_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
}

void JsonTextWriter::ItemsAlongside(std::size_t count, const ItemWriter& writeItem) {
    // The odd items are written apart, each after the item before it: their line begins with a comma.
    std::vector<Level> apartLevels = levels_;
    apartLevels.back().empty = false;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> written;  // the odd items written apart and not yet put in place, in order
    // The helper waits while two of its items are still queued, so it runs at most two items
    // ahead.
    constexpr std::size_t kMostAhead = 2;
    bool abandoned = false;
    std::exception_ptr failure;
    std::thread apart([&] {
        try {
            for (std::size_t item = 1; item < count; item += 2) {
                JsonTextWriter writer(apartLevels);
                writeItem(writer, item);
                std::string text(writer.text_.data(), writer.used_);
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return written.size() < kMostAhead || abandoned; });
                if (abandoned) return;
                written.push_back(std::move(text));
                changed.notify_all();
            }
        } catch (...) {
            const std::lock_guard lock(mutex);
            failure = std::current_exception();
            changed.notify_all();
        }
    });
    // Runs before every return or rethrow: the thread uses these locals by reference, and
    // destroying a joinable std::thread ends the program.
    const auto stopApart = [&] {
        {
            const std::lock_guard lock(mutex);
            abandoned = true;
            changed.notify_all();
        }
        apart.join();
    };
    try {
        for (std::size_t item = 0; item < count; ++item) {
            if (item % 2 == 0) {
                // Even items are written here while the helper writes odd ones, so writeItem is
                // called from two threads at once.
                writeItem(*this, item);
                continue;
            }
            std::string text;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return !written.empty() || failure; });
                // The queue is empty here only when the helper failed; its exception is rethrown
                // after the join.
                if (written.empty()) break;
                text = std::move(written.front());
                written.pop_front();
                changed.notify_all();
            }
            Put(text);
            // An item put from the queue has no Close on this writer to flush it, so the size is
            // checked here.
            if (used_ >= kFlushSize) Flush();
        }
    } catch (...) {
        stopApart();
        throw;
    }
    stopApart();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace gux
