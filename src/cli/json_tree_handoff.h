#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "cli/json_tree.h"

// Trees filled on one thread and taken, in the order they were filled, on another: a reader hands on the items of
// a long list while its taker works on the ones before. The reader waits while the taker is behind by every tree
// there is, so a text is never held much further than it has been taken.

namespace gux {

class JsonTreeHandoff {
public:
    JsonTreeHandoff();
    JsonTreeHandoff(const JsonTreeHandoff&) = delete;
    JsonTreeHandoff& operator=(const JsonTreeHandoff&) = delete;

    // The reader's side. Hands on `filled`, which becomes an empty tree to fill next; dropped once the taker gave
    // up.
    void Hand(JsonTree& filled);
    // No tree comes after the ones handed on.
    void Close();

    // The taker's side. The next tree, waited for, which is the taker's until the next call; or null once all
    // were taken and the reader closed.
    const JsonTree* Take();
    // No tree is taken any more: the reader no longer waits for the taker.
    void Abandon();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<JsonTree> empty_;  // for the reader to fill
    std::deque<JsonTree> filled_;  // not yet taken
    std::optional<JsonTree> taken_;
    bool closed_ = false;
    bool abandoned_ = false;
};

}  // namespace gux
