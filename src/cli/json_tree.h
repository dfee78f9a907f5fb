#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// A JSON value held as compactly as a reader can fill it: its nodes in one list, in the order of the text, and
// its texts (keys and strings, unescaped) in one buffer. Clearing keeps both allocations, so that a tree filled
// again and again (one list item after another) allocates nothing once it has grown.

namespace gux {

class JsonTree;

// A value in a tree, valid while the tree is neither cleared nor added to.
class JsonValue {
public:
    // Numbers as JSON readers commonly keep them: a whole number written with a sign, one without, and any other.
    enum class Kind : std::uint8_t { Null, Boolean, Signed, Unsigned, Real, String, List, Object };

    // No value: what a search that found nothing gives.
    JsonValue() = default;
    JsonValue(const JsonTree& tree, std::uint32_t node) : tree_(&tree), node_(node) {}
    // Whether this is a value rather than none.
    explicit operator bool() const { return tree_ != nullptr; }

    [[nodiscard]] Kind Type() const;
    [[nodiscard]] bool IsObject() const { return Type() == Kind::Object; }
    [[nodiscard]] bool IsList() const { return Type() == Kind::List; }
    [[nodiscard]] bool IsString() const { return Type() == Kind::String; }
    // A whole number: one written without a fraction or exponent that 64 bits hold, signed or not.
    [[nodiscard]] bool IsWhole() const { return Type() == Kind::Signed || Type() == Kind::Unsigned; }

    [[nodiscard]] std::string_view Text() const;   // of a string
    [[nodiscard]] std::int64_t Signed() const;     // of a whole number written with a sign
    [[nodiscard]] std::uint64_t Unsigned() const;  // of one written without
    [[nodiscard]] double Real() const;             // of any other number
    [[nodiscard]] bool Boolean() const { return Unsigned() != 0; }
    [[nodiscard]] std::string WholeText() const;  // a whole number in decimal
    [[nodiscard]] std::size_t Size() const;       // the members of an object, the items of a list

    // The first item of a list or member of an object, and the one after this: a walk of Size() steps.
    [[nodiscard]] JsonValue First() const { return {*tree_, node_ + 1}; }
    [[nodiscard]] JsonValue Next() const;
    // The key of a member of an object.
    [[nodiscard]] std::string_view Key() const;

private:
    const JsonTree* tree_ = nullptr;
    std::uint32_t node_ = 0;
};

// The texts of a tree, one after another. Room is kept after the last, so that a reader may store a whole block
// of bytes at the end and count only those that belong to the text.
class JsonTexts {
public:
    static constexpr std::size_t kSlack = 16;

    [[nodiscard]] std::size_t Size() const { return size_; }
    [[nodiscard]] std::string_view At(std::uint32_t start, std::uint32_t length) const {
        return {bytes_.data() + start, length};
    }
    void Clear() { size_ = 0; }

    // Where `count` more bytes go, with kSlack more bytes of room after them; Added counts those that were put.
    char* Room(std::size_t count) {
        if (bytes_.size() - size_ < count + kSlack) bytes_.resize(std::max(2 * bytes_.size(), size_ + count + kSlack));
        return bytes_.data() + size_;
    }
    void Added(std::size_t count) { size_ += count; }
    void Append(std::string_view bytes) {
        std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
        size_ += bytes.size();
    }
    void Append(char byte) {
        *Room(1) = byte;
        ++size_;
    }

private:
    std::vector<char> bytes_;
    std::size_t size_ = 0;
};

class JsonTree {
public:
    // 32 bytes: a string's text and a number's bits share their place, as no value has both.
    struct Node {
        JsonValue::Kind kind = JsonValue::Kind::Null;
        std::uint32_t end = 0;    // the node after this one and its members or items
        std::uint32_t count = 0;  // its members or items
        std::uint32_t key = 0;    // where the key of a member starts in the texts
        std::uint32_t keyLength = 0;
        union {
            struct {
                std::uint32_t text;  // where a string starts in the texts
                std::uint32_t textLength;
            };
            std::uint64_t number = 0;  // a number's bits; a boolean's value
        };
    };
    static_assert(sizeof(Node) == 32);

    void Clear() {
        nodes_.clear();
        texts_.Clear();
    }
    [[nodiscard]] JsonValue Root() const { return {*this, 0}; }
    [[nodiscard]] std::uint32_t NodeCount() const { return static_cast<std::uint32_t>(nodes_.size()); }
    [[nodiscard]] const Node& At(std::uint32_t node) const { return nodes_[node]; }
    [[nodiscard]] std::string_view TextAt(std::uint32_t start, std::uint32_t length) const {
        return texts_.At(start, length);
    }

    // For the reader that fills the tree.
    Node& Add(JsonValue::Kind kind) {
        Node& node = nodes_.emplace_back();
        node.kind = kind;
        node.end = NodeCount();
        return node;
    }
    Node& NodeAt(std::uint32_t node) { return nodes_[node]; }
    JsonTexts& Texts() { return texts_; }

private:
    std::vector<Node> nodes_;
    JsonTexts texts_;
};

inline JsonValue::Kind JsonValue::Type() const {
    return tree_->At(node_).kind;
}

inline std::string_view JsonValue::Text() const {
    const JsonTree::Node& node = tree_->At(node_);
    return tree_->TextAt(node.text, node.textLength);
}

inline std::int64_t JsonValue::Signed() const {
    return static_cast<std::int64_t>(tree_->At(node_).number);
}

inline std::uint64_t JsonValue::Unsigned() const {
    return tree_->At(node_).number;
}

inline double JsonValue::Real() const {
    return std::bit_cast<double>(tree_->At(node_).number);
}

inline std::size_t JsonValue::Size() const {
    return tree_->At(node_).count;
}

inline JsonValue JsonValue::Next() const {
    return {*tree_, tree_->At(node_).end};
}

inline std::string_view JsonValue::Key() const {
    const JsonTree::Node& node = tree_->At(node_);
    return tree_->TextAt(node.key, node.keyLength);
}

}  // namespace gux
