/*
 * Passes filled trees from a reader thread to a taker through one mutex and condition variable:
 * Hand swaps each filled tree for an empty one, and Take gives the previous tree back to the empty
 * ones.
 */
#include "cli/json_tree_handoff.h"

#include <utility>

namespace gux {
namespace {

// Enough for the reader to fill the next tree while the taker is still at the one before.
constexpr std::size_t kTreesAhead = 2;

}  // namespace

// These two and the reader's tree are all the trees that circulate.
JsonTreeHandoff::JsonTreeHandoff() : empty_(kTreesAhead) {}

void JsonTreeHandoff::Hand(JsonTree& filled) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !empty_.empty() || abandoned_; });
    if (abandoned_) {
        filled.Clear();
        return;
    }
    filled_.push_back(std::move(filled));
    filled = std::move(empty_.back());
    empty_.pop_back();
    filled.Clear();
    changed_.notify_all();
}

void JsonTreeHandoff::Close() {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
}

const JsonTree* JsonTreeHandoff::Take() {
    std::unique_lock lock(mutex_);
    // The tree returned last time stays valid until this call, so only now is it recycled.
    if (taken_) {
        empty_.push_back(std::move(*taken_));
        taken_.reset();
        changed_.notify_all();
    }
    changed_.wait(lock, [this] { return !filled_.empty() || closed_; });
    if (filled_.empty()) return nullptr;
    taken_ = std::move(filled_.front());
    filled_.pop_front();
    return &*taken_;
}

void JsonTreeHandoff::Abandon() {
    const std::lock_guard lock(mutex_);
    abandoned_ = true;
    changed_.notify_all();
}

}  // namespace gux
