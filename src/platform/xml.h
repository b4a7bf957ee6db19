#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lootline {

struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct XmlAttribute {
    std::string_view name;
    std::string_view value;
    bool operator==(const XmlAttribute&) const = default;
};

// An element of an XmlDocument: attributes in document order, child elements in document
// order, and the element's own character data. Names, values and text are views of text
// that a document keeps, so an element is valid for as long as that document lives. Copying
// an element copies its child elements but none of the text: a tree made of another
// document's elements costs little and must not outlive it.
struct XmlElement {
    std::string_view name;
    std::span<const XmlAttribute> attributes;
    std::vector<XmlElement> children;
    std::string_view text;

    // The attribute's value, or none when the element has no such attribute.
    std::optional<std::string_view> Attribute(std::string_view key) const {
        for (const XmlAttribute& a : attributes) {
            // NOTE: spelled out, so that a key known where this is called is compared as a few
            // loads, not a library call for each attribute.
            if (a.name.size() == key.size() && std::memcmp(a.name.data(), key.data(), key.size()) == 0)
                return a.value;
        }
        return std::nullopt;
    }
};

// One document: its element `root` and all the text that its elements view, the text it was
// read from in one buffer and what elements made later brought in. Moving a document keeps
// every view valid; it is never copied.
class XmlDocument {
public:
    XmlDocument() = default;
    XmlDocument(XmlDocument&& other) noexcept { *this = std::move(other); }
    XmlDocument& operator=(XmlDocument&& other) noexcept {
        if (this == &other) return *this;
        root = std::move(other.root);
        source_ = std::move(other.source_);
        blocks_ = std::move(other.blocks_);
        // The moved-from document starts a block of its own if it is ever used again.
        next_ = std::exchange(other.next_, nullptr);
        left_ = std::exchange(other.left_, 0);
        return *this;
    }
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    XmlElement root;

    // An element without children, its name, attributes and text copied into the document.
    XmlElement Element(std::string_view name, std::initializer_list<XmlAttribute> attributes = {},
                       std::string_view text = {}) {
        XmlElement e;
        e.name = Keep(name);
        std::span<XmlAttribute> kept = KeepAttributes(attributes.size());
        std::transform(attributes.begin(), attributes.end(), kept.begin(), [this](const XmlAttribute& a) {
            return XmlAttribute{Keep(a.name), Keep(a.value)};
        });
        e.attributes = kept;
        e.text = Keep(text);
        return e;
    }

    // A copy of `text` that lives as long as the document.
    std::string_view Keep(std::string_view text) {
        if (text.empty()) return {};
        char* copy = static_cast<char*>(Allocate(text.size(), 1));
        std::memcpy(copy, text.data(), text.size());
        return {copy, text.size()};
    }

    // Room for `count` attributes that live as long as the document, to be filled in.
    std::span<XmlAttribute> KeepAttributes(std::size_t count) {
        if (count == 0) return {};
        auto* room =
            static_cast<XmlAttribute*>(Allocate(count * sizeof(XmlAttribute), alignof(XmlAttribute)));
        std::uninitialized_default_construct_n(room, count);
        return {room, count};
    }

    // Takes over the text a reader parses in place; the views into it stay valid.
    std::string& Source(std::string text) {
        source_ = std::make_unique<std::string>(std::move(text));
        return *source_;
    }

private:
    // NOTE: what is kept never moves: each block is allocated once and freed with the
    // document, which is what lets elements hold plain views of it.
    void* Allocate(std::size_t bytes, std::size_t align) {
        std::size_t pad = (align - reinterpret_cast<std::uintptr_t>(next_) % align) % align;
        if (!next_ || pad + bytes > left_) {
            const std::size_t size = std::max(bytes + align, kBlockBytes);
            // Left unset, as make_unique_for_overwrite would (not every library has it yet).
            std::unique_ptr<std::byte[]> block(new std::byte[size]);
            blocks_.push_back(std::move(block));
            next_ = blocks_.back().get();
            left_ = size;
            pad = (align - reinterpret_cast<std::uintptr_t>(next_) % align) % align;
        }
        std::byte* at = next_ + pad;
        next_ = at + bytes;
        left_ -= pad + bytes;
        return at;
    }

    static constexpr std::size_t kBlockBytes = 16 * 1024;

    std::unique_ptr<std::string> source_;
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
};

// The deepest nesting of elements a document may have; the inventory has two levels.
inline constexpr std::size_t kXmlMaxDepth = 256;

class Xml {
public:
    virtual ~Xml() = default;

    // Parses a whole document in place in `text`, which the document keeps. Throws XmlError
    // when the text is not well-formed XML (an empty text included), or nests elements more
    // than kXmlMaxDepth levels deep.
    virtual XmlDocument Parse(std::string text) const = 0;

    // Serialises a document whose only content is `root`: no declaration, one element per
    // line, two spaces of indent per level, childless elements self-closing.
    virtual std::string Serialize(const XmlElement& root) const = 0;
};

}  // namespace lootline
