#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <string>
#include <string_view>

#include "cli/json_tree.h"

// A JSON text read into a JsonTree as it streams in, at the speed of the disk rather than of a general-purpose
// document: a project's text is a hundred megabytes. It accepts exactly the texts that ParseJsonDocument accepts
// but for keys named twice, with the same values, and refuses the others with the same reasons (which it takes
// from ParseJsonDocument, the one that words them, once the text is known to be faulty).

namespace gux {

// A list member of the text's top object whose items are handed on one at a time, each as soon as it has been
// read, and then dropped: a large list is never held whole. The document keeps the member as an empty list.
struct StreamedJsonList {
    std::string_view Member;
    // Told the item's number, counted from 1, and the item, valid during the call.
    std::function<void(std::size_t number, JsonValue item)> TakeItem;
    std::size_t Count = 0;  // the items handed on
};

// A JSON text, in memory or a stream from where it stands, which can be read more than once: quickly into a tree,
// and, once the text is known to be faulty, again by ParseJsonDocument to word the fault as it does. A stream that
// cannot go back (a pipe) is read whole into memory first.
class JsonSource {
public:
    explicit JsonSource(std::string_view text);
    explicit JsonSource(std::istream& in);
    JsonSource(const JsonSource&) = delete;
    JsonSource& operator=(const JsonSource&) = delete;

    // Fills `document` with the value that the text holds, the items of `streamed` excepted; or returns false
    // with the reason in `problem`, the line and column where the text is not JSON. The text is read on a thread
    // of its own, and items are handed on, in order and on the calling thread, while it reads on; also when the
    // text turns out to be faulty further on. A key named twice is not looked for: the
    // tree keeps both members, a reader that takes each member once finds one left over, and FaultOfText names
    // the key.
    bool ReadTree(JsonTree& document, StreamedJsonList& streamed, std::string& problem);
    // The text's first fault (not JSON, or a key named twice) read again from its start, as ParseJsonDocument
    // words it; empty when there is none.
    std::string FaultOfText(std::string_view streamedMember);

private:
    std::string_view text_;
    std::string owned_;  // the text of a stream that cannot go back to where it stood
    std::istream* in_ = nullptr;
    std::istream::pos_type start_;
};

}  // namespace gux
