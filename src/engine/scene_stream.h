#pragma once

// One scene file read in a single pass of the JSON library's events; for the scene loader only.

#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/scene_json.h"
#include "engine/scene_loader.h"

namespace lootline::engine {

// One object read from a file, waiting for its components and their fields.
struct PendingObject {
    Node* node;
    nlohmann::json* components;
    std::string file;
    std::string path;
};

// What a file gives beside its objects, held until the file is read to its end: its base
// loads before its objects join the scene, wherever in the file either is written.
struct FileParts {
    std::optional<nlohmann::json> base, settings, include, override;
    std::vector<std::unique_ptr<Node>> prefabs, objects;
};

// A file that cannot be read as JSON at all, told apart from a fault in what it says.
struct UnreadableScene : SceneFileError {
    using SceneFileError::SceneFileError;
};

// The first key of `object` that is not among `allowed`.
std::optional<std::string> UnknownKey(const nlohmann::json& object,
                                      std::initializer_list<std::string_view> allowed);

// Reads one scene file in a single pass of the JSON library's events, building its objects as
// they come: only the components, and the parts above, become the library's values. The
// messages are those of a file read whole. A fault inside an object is told once the object
// that holds it at the top of the file is read, when every name on its path is known, and
// the first object on that path without a name is what is told instead.
class FileStream {
public:
    // `prefix` starts the paths of the file's objects ("" or "Canvas/Center/"), and `depth` is
    // the level of its roots; what it reads goes to `parts`, and its objects with components
    // to `pending`, their components kept in `kept`.
    FileStream(World& world, std::vector<PendingObject>& pending, std::deque<nlohmann::json>& kept,
               const std::string& file, std::string prefix, int depth, FileParts& parts)
        : world_(world),
          pending_(pending),
          kept_(kept),
          file_(file),
          prefix_(std::move(prefix)),
          rootDepth_(depth),
          parts_(parts) {}

    // Inside a value taken whole, each event goes to the library's own builder.
    bool null() { return Taking() ? dom_->null() : Scalar(nlohmann::json(nullptr)); }
    bool boolean(bool value) { return Taking() ? dom_->boolean(value) : Scalar(nlohmann::json(value)); }
    bool number_integer(nlohmann::json::number_integer_t value) {
        return Taking() ? dom_->number_integer(value) : Scalar(nlohmann::json(value));
    }
    bool number_unsigned(nlohmann::json::number_unsigned_t value) {
        return Taking() ? dom_->number_unsigned(value) : Scalar(nlohmann::json(value));
    }
    bool number_float(nlohmann::json::number_float_t value, const std::string& text) {
        return Taking() ? dom_->number_float(value, text) : Scalar(nlohmann::json(value));
    }
    // The strings are the reader's own buffer, copied and never moved from.
    bool string(std::string& value) { return Taking() ? dom_->string(value) : Scalar(nlohmann::json(value)); }
    bool binary(nlohmann::json::binary_t&) { return true; }  // JSON text has none
    bool start_object(std::size_t);
    bool key(std::string& key);
    bool end_object() { return End(true); }
    bool start_array(std::size_t);
    bool end_array() { return End(false); }
    // After the last event: the first fault the file holds, if any. A file that is not JSON
    // has been told before, as a whole read would.
    void Finish() const {
        if (fault_) throw SceneFileError(fault_->told);
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        // The library's "[json.exception...] " tag says nothing to a designer.
        std::string_view what = e.what();
        if (what.starts_with('[')) what.remove_prefix(std::min(what.size(), what.find("] ") + 2));
        throw UnreadableScene(file_ + ": not valid JSON: " + std::string(what));
    }

private:
    enum class Kind { Document, Roots, Object, Children };
    struct Frame {
        explicit Frame(Kind k) : kind(k) {}
        Kind kind;
        Node* node = nullptr;         // Object: the object; Children: their parent
        std::unique_ptr<Node> owned;  // Object: until it joins its parent
        int depth = 0;                // Object: its level; Roots, Children: their objects'
        std::string key;              // Document, Object: whose value comes next
        bool named = false;           // Object
        bool faultBefore = false;     // Object: a fault was noted before it began
        std::size_t pending = 0;      // Object: its place in the loader's list
        std::vector<std::unique_ptr<Node>>* roots = nullptr;  // Roots
        std::string prefix;                                   // Roots: their paths' start
    };
    // Where a fault is told: at the object, under it ("A/: ..."), at the object itself when
    // `anchor` is its parent ("A: objects nest..."), or at the file's own level.
    enum class At { Object, Under, Parent, File };
    struct Fault {
        const Node* anchor;
        At at;
        std::string message;
        std::string told;  // the whole message, once every name on its path is known
    };

    bool Taking() const { return dom_ && !skipping_; }
    bool Scalar(nlohmann::json value);
    // The first event of a value for the key of the frame on top: where it is to be taken
    // whole (`into_`), or a fault and the value passed over.
    void Begin(bool container);
    bool BeginContainer(bool object);
    void Captured();
    void Apply(Frame& frame, const std::string& key, nlohmann::json& value);
    void Note(const Node* anchor, At at, std::string message);
    void Freeze();
    bool NotAScene(bool container);
    bool End(bool object);
    void EndObject();
    const std::string& Prefix() const;
    std::string PathOf(const Node* node) const;
    std::string Told(const Fault& fault) const;

    World& world_;
    std::vector<PendingObject>& pending_;
    std::deque<nlohmann::json>& kept_;
    const std::string& file_;
    std::string prefix_;
    int rootDepth_;
    FileParts& parts_;
    std::vector<Frame> stack_;
    int skipping_ = 0;  // the depth inside a value that is passed over
    std::optional<Fault> fault_;
    // The value being taken whole, for the key of the frame on top.
    nlohmann::json captured_;
    nlohmann::json* into_ = nullptr;
    std::optional<nlohmann::detail::json_sax_dom_parser<nlohmann::json>> dom_;
    int captureDepth_ = 0;
};

}  // namespace lootline::engine
