#include "engine/scene_loader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>

#include "engine/field_codecs.h"
#include "engine/scene_json.h"
#include "engine/services/bounded_file.h"
#include "engine/world.h"

namespace lootline::engine {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Bounds that no designer's scene comes near and that keep a hostile file from exhausting
// memory or the stack: the shipped scene is some 100 KiB, ten files and a dozen levels deep.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{16} << 20;
constexpr std::size_t kMaxFileDepth = 32;
constexpr int kMaxObjectDepth = 100;
constexpr std::string_view kAssetsPrefix = "assets:";

std::string OneLine(const std::string& message) {
    std::string out;
    out.reserve(message.size());
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            constexpr char kHex[] = "0123456789abcdef";
            out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
        }
    }
    return out;
}

// One object read from a file, waiting for its components and their fields.
struct Pending {
    Node* node;
    json* components;
    std::string file;
    std::string path;
};

}  // namespace

SceneFileError::SceneFileError(const std::string& message) : std::runtime_error(OneLine(message)) {}

namespace {

class Loader final : public LoadContext {
public:
    Loader(World& world, fs::path assetsDir) : world_(world), assetsDir_(std::move(assetsDir)) {}

    void LoadFile(const std::string& file, Node* mount, const std::string& mountPath,
                  const std::string& includedBy);
    void CreateComponents();
    void LoadFields();
    void ApplyOverrides();

    Object& ResolveObject(const std::string& path) override;
    const Registry& registry() const override { return world_.registry(); }

private:
    friend class FileStream;

    [[noreturn]] void Fail(const std::string& file, const std::string& path,
                           const std::string& message) const {
        throw SceneFileError(file + ": " + (path.empty() ? "" : path + ": ") + message);
    }
    void ReadSettings(const json& settings, const std::string& file);
    std::string Resolve(const std::string& file, const std::string& name, std::string_view key) const;
    void Override(const std::string& file, const std::string& objectPath, const std::string& fieldPath,
                  const json& value);

    World& world_;
    fs::path assetsDir_;
    // The components of every object and the variants' overrides, as the library's values:
    // Pending and overrides_ point into them, and an override changes them before it loads.
    std::deque<json> kept_;
    std::vector<Pending> pending_;
    std::vector<fs::path> loading_;  // the files being read, outermost first: a cycle shows here
    // The variants' field overrides, outermost file last, so that it has the last word.
    std::vector<std::pair<std::string, const json*>> overrides_;
    Node* current_ = nullptr;  // the object whose fields are loading, for relative paths
};

// A file that cannot be read as JSON at all, told apart from a fault in what it says.
struct Unreadable : SceneFileError {
    using SceneFileError::SceneFileError;
};

// What a file holds before it is parsed: only a regular file of a sane size, and no NUL byte,
// at which the JSON reader would end the document without a word.
std::string ReadSceneText(const std::string& file) {
    std::string text;
    try {
        text = ReadBoundedFile(file, kMaxFileBytes);
    } catch (const BoundedFileError& e) {
        throw Unreadable(file + ": " + e.what());
    }
    if (const auto nul = text.find('\0'); nul != std::string::npos)
        throw Unreadable(file + ": not valid JSON: a NUL byte at offset " + std::to_string(nul));
    return text;
}

int DepthOf(const Node* node) {
    int depth = 0;
    for (; node; node = node->parent()) ++depth;
    return depth;
}

std::optional<std::string> UnknownKey(const json& object, std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) return std::string(key);
    }
    return std::nullopt;
}

void CheckKeys(const json& object, std::initializer_list<std::string_view> allowed, const std::string& file,
               const std::string& path, std::string_view what) {
    if (const auto key = UnknownKey(object, allowed))
        throw SceneFileError(file + ": " + (path.empty() ? "" : path + ": ") + "unknown " +
                             std::string(what) + " key '" + *key + "'");
}

// A rectangle's fields; a fault names the field, "rect.size: expected [x, y]".
void ReadRect(const json& rect, RectTransform& out) {
    if (!rect.is_object()) throw FieldError("rect: expected an object, found " + JsonKind(rect));
    if (const auto key = UnknownKey(
            rect, {"anchorMin", "anchorMax", "anchor", "pivot", "position", "size", "rotation", "scale"}))
        throw FieldError("unknown rect key '" + *key + "'");
    out = RectTransform{};
    for (const auto& [key, value] : rect.items()) {
        try {
            if (key == "rotation") {
                out.rotation = ReadFloat(SceneValue(value));
                continue;
            }
            float xy[2];
            ReadFloats(SceneValue(value), xy, 2, "[x, y]");
            const Vec2 v{xy[0], xy[1]};
            if (key == "anchorMin")
                out.anchorMin = v;
            else if (key == "anchorMax")
                out.anchorMax = v;
            else if (key == "anchor")
                out.anchorMin = out.anchorMax = v;
            else if (key == "pivot")
                out.pivot = v;
            else if (key == "position")
                out.anchoredPosition = v;
            else if (key == "size")
                out.sizeDelta = v;
            else
                out.scale = v;
        } catch (const FieldError& e) {
            throw FieldError("rect." + key + ": " + e.what());
        }
    }
}

// What a file gives beside its objects, held until the file is read to its end: its base
// loads before its objects join the scene, wherever in the file either is written.
struct FileParts {
    std::optional<json> base, settings, include, override;
    std::vector<std::unique_ptr<Node>> prefabs, objects;
};

// Reads one scene file in a single pass of the JSON library's events, building its objects as
// they come: only the components, and the parts above, become the library's values. The
// messages are those of a file read whole. A fault inside an object is told once the object
// that holds it at the top of the file is read, when every name on its path is known, and
// the first object on that path without a name is what is told instead.
class FileStream {
public:
    FileStream(Loader& loader, const std::string& file, std::string prefix, int depth, FileParts& parts)
        : loader_(loader), file_(file), prefix_(std::move(prefix)), rootDepth_(depth), parts_(parts) {}

    // Inside a value taken whole, each event goes to the library's own builder.
    bool null() { return Taking() ? dom_->null() : Scalar(json(nullptr)); }
    bool boolean(bool value) { return Taking() ? dom_->boolean(value) : Scalar(json(value)); }
    bool number_integer(json::number_integer_t value) {
        return Taking() ? dom_->number_integer(value) : Scalar(json(value));
    }
    bool number_unsigned(json::number_unsigned_t value) {
        return Taking() ? dom_->number_unsigned(value) : Scalar(json(value));
    }
    bool number_float(json::number_float_t value, const std::string& text) {
        return Taking() ? dom_->number_float(value, text) : Scalar(json(value));
    }
    // The strings are the reader's own buffer, copied and never moved from.
    bool string(std::string& value) { return Taking() ? dom_->string(value) : Scalar(json(value)); }
    bool binary(json::binary_t&) { return true; }  // JSON text has none
    bool start_object(std::size_t);
    bool key(std::string& key);
    bool end_object();
    bool start_array(std::size_t);
    bool end_array();
    // After the last event: the first fault the file holds, if any. A file that is not JSON
    // has been told before, as a whole read would.
    void Finish() const {
        if (fault_) throw SceneFileError(fault_->told);
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        // The library's "[json.exception...] " tag says nothing to a designer.
        std::string_view what = e.what();
        if (what.starts_with('[')) what.remove_prefix(std::min(what.size(), what.find("] ") + 2));
        throw Unreadable(file_ + ": not valid JSON: " + std::string(what));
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
    bool Scalar(json value);
    // The first event of a value for the key of the frame on top: where it is to be taken
    // whole (`into_`), or a fault and the value passed over.
    void Begin(bool container);
    bool BeginContainer(bool object);
    void Captured();
    void Apply(Frame& frame, const std::string& key, json& value);
    void Note(const Node* anchor, At at, std::string message);
    void Freeze();
    bool NotAScene(bool container);
    void EndObject();
    const std::string& Prefix() const;
    std::string PathOf(const Node* node) const;
    std::string Told(const Fault& fault) const;

    Loader& loader_;
    const std::string& file_;
    std::string prefix_;
    int rootDepth_;
    FileParts& parts_;
    std::vector<Frame> stack_;
    int skipping_ = 0;  // the depth inside a value that is passed over
    std::optional<Fault> fault_;
    // The value being taken whole, for the key of the frame on top.
    json captured_;
    json* into_ = nullptr;
    std::optional<nlohmann::detail::json_sax_dom_parser<json>> dom_;
    int captureDepth_ = 0;
};

bool FileStream::Scalar(json value) {
    if (skipping_) return true;
    if (stack_.empty()) return NotAScene(false);
    Frame& top = stack_.back();
    if (top.kind == Kind::Roots || top.kind == Kind::Children) {
        Note(top.kind == Kind::Children ? top.node : nullptr, At::Under, "an object must be a JSON object");
        return true;
    }
    Begin(false);
    if (into_) {
        *into_ = std::move(value);
        Captured();
    }
    return true;
}

bool FileStream::start_object(std::size_t) {
    if (skipping_) return ++skipping_;
    if (dom_) return ++captureDepth_, dom_->start_object(std::size_t(-1));
    if (stack_.empty()) {
        stack_.emplace_back(Kind::Document);
        return true;
    }
    Frame& top = stack_.back();
    if (top.kind == Kind::Roots || top.kind == Kind::Children) {
        const int depth = top.depth;
        Node* parent = top.kind == Kind::Children ? top.node : nullptr;
        // The tree's own walks recurse, so a tree deeper than this is refused here, before them.
        if (depth > kMaxObjectDepth) {
            Note(parent, At::Parent,
                 "objects nest more than " + std::to_string(kMaxObjectDepth) + " levels deep");
            skipping_ = 1;
            return true;
        }
        Frame object{Kind::Object};
        object.owned = std::make_unique<Node>(loader_.world_, std::string_view{});
        object.node = object.owned.get();
        object.depth = depth;
        object.faultBefore = fault_.has_value();
        object.pending = loader_.pending_.size();
        loader_.pending_.push_back({object.node, nullptr, file_, {}});
        stack_.push_back(std::move(object));
        return true;
    }
    return BeginContainer(true);
}

bool FileStream::start_array(std::size_t) {
    if (skipping_) return ++skipping_;
    if (dom_) return ++captureDepth_, dom_->start_array(std::size_t(-1));
    if (stack_.empty()) return NotAScene(true);
    Frame& top = stack_.back();
    if (top.kind == Kind::Roots || top.kind == Kind::Children) {
        Note(top.kind == Kind::Children ? top.node : nullptr, At::Under, "an object must be a JSON object");
        skipping_ = 1;
        return true;
    }
    const std::string key = top.key;
    if (top.kind == Kind::Document && (key == "prefabs" || key == "objects")) {
        auto& roots = key == "prefabs" ? parts_.prefabs : parts_.objects;
        if (!roots.empty()) {
            Note(nullptr, At::File, "'" + key + "' is given twice");
            skipping_ = 1;
            return true;
        }
        Frame list{Kind::Roots};
        list.roots = &roots;
        list.depth = key == "prefabs" ? 1 : rootDepth_;
        list.prefix = key == "prefabs" ? "prefab:" : prefix_;
        stack_.push_back(std::move(list));
        return true;
    }
    if (top.kind == Kind::Object && key == "children") {
        if (top.node->childCount() > 0) Note(top.node, At::Object, "'children' is given twice");
        Frame list{Kind::Children};
        list.node = top.node;
        list.depth = top.depth + 1;
        stack_.push_back(std::move(list));
        return true;
    }
    return BeginContainer(false);
}

bool FileStream::BeginContainer(bool object) {
    Begin(true);
    if (!into_) return true;
    dom_.emplace(*into_);
    captureDepth_ = 1;
    return object ? dom_->start_object(std::size_t(-1)) : dom_->start_array(std::size_t(-1));
}

// A value for the key of the document or of an object, other than a list of objects: taken
// whole as the library's value, into the file's parts or to be applied to the object.
void FileStream::Begin(bool container) {
    Frame& top = stack_.back();
    into_ = nullptr;
    if (top.kind == Kind::Document) {
        const std::string& key = top.key;
        if (key == "base")
            into_ = &parts_.base.emplace();
        else if (key == "settings")
            into_ = &parts_.settings.emplace();
        else if (key == "include")
            into_ = &parts_.include.emplace();
        else if (key == "override")
            into_ = &parts_.override.emplace();
        else
            Note(nullptr, At::File,
                 key == "prefabs" || key == "objects" ? "'" + key + "' must be an array"
                                                      : "unknown scene key '" + key + "'");
        if (!into_ && container) skipping_ = 1;
        return;
    }
    captured_ = json();
    into_ = &captured_;
}

void FileStream::Captured() {
    Frame& top = stack_.back();
    if (top.kind == Kind::Object) Apply(top, top.key, captured_);
    into_ = nullptr;
}

bool FileStream::key(std::string& key) {
    if (skipping_) return true;
    if (dom_) return dom_->key(key);
    stack_.back().key = key;  // a copy: the reader keeps its buffer for the next token
    return true;
}

bool FileStream::end_object() {
    if (skipping_) {
        --skipping_;
        return true;
    }
    if (dom_) {
        dom_->end_object();
        if (--captureDepth_ == 0) {
            dom_.reset();
            Captured();
        }
        return true;
    }
    if (stack_.back().kind == Kind::Object)
        EndObject();
    else
        stack_.pop_back();
    return true;
}

bool FileStream::end_array() {
    if (skipping_) {
        --skipping_;
        return true;
    }
    if (dom_) {
        dom_->end_array();
        if (--captureDepth_ == 0) {
            dom_.reset();
            Captured();
        }
        return true;
    }
    stack_.pop_back();
    return true;
}

void FileStream::Apply(Frame& frame, const std::string& key, json& value) {
    Node& node = *frame.node;
    if (key == "name") {
        frame.named = value.is_string();
        if (frame.named) node.SetName(value.get<std::string>());
    } else if (key == "active") {
        if (!value.is_boolean())
            return Note(&node, At::Object, "active: expected true or false, found " + JsonKind(value));
        node.SetActiveRaw(value.get<bool>());
    } else if (key == "tag") {
        if (!value.is_string())
            return Note(&node, At::Object, "tag: expected a string, found " + JsonKind(value));
        node.SetTag(value.get<std::string>());
    } else if (key == "rect") {
        try {
            ReadRect(value, node.rect());
        } catch (const FieldError& e) {
            Note(&node, At::Object, e.what());
        }
    } else if (key == "components") {
        if (!value.is_array())
            return Note(&node, At::Object, "components: expected an array, found " + JsonKind(value));
        json*& components = loader_.pending_[frame.pending].components;
        if (components)
            *components = std::move(value);
        else
            components = &loader_.kept_.emplace_back(std::move(value));
    } else if (key == "children") {
        Note(&node, At::Object, "children: expected an array, found " + JsonKind(value));
    } else {
        Note(&node, At::Object, "unknown object key '" + key + "'");
    }
}

bool FileStream::NotAScene(bool container) {
    Note(nullptr, At::File, "the scene must be a JSON object");
    skipping_ = container ? 1 : 0;
    return true;
}

void FileStream::Note(const Node* anchor, At at, std::string message) {
    if (fault_) return;
    fault_ = Fault{anchor, at, std::move(message), {}};
    // One outside every object has all of its path at once.
    if (std::none_of(stack_.begin(), stack_.end(), [](const Frame& f) { return f.kind == Kind::Object; }))
        Freeze();
}

void FileStream::Freeze() {
    if (fault_ && fault_->told.empty()) fault_->told = Told(*fault_);
}

void FileStream::EndObject() {
    Frame object = std::move(stack_.back());
    stack_.pop_back();
    Frame& list = stack_.back();
    Node* parent = list.kind == Kind::Children ? list.node : nullptr;
    // The name is what a reader of the whole file looks at first.
    if (!object.named && !object.faultBefore) {
        fault_.reset();
        Note(parent, At::Under, "an object needs a string 'name'");
    }
    if (parent)
        parent->AddChild(std::move(object.owned));
    else
        list.roots->push_back(std::move(object.owned));
    if (parent) return;
    if (fault_) return Freeze();
    // The object and all below it are named: their paths are known, and the ones without
    // components need no place in the list.
    auto& pending = loader_.pending_;
    for (std::size_t i = object.pending; i < pending.size(); ++i) pending[i].path = PathOf(pending[i].node);
    pending.erase(std::remove_if(pending.begin() + static_cast<std::ptrdiff_t>(object.pending), pending.end(),
                                 [](const Pending& p) { return !p.components; }),
                  pending.end());
}

// Faults are told, and paths worked out, while the list of the file's roots is open.
const std::string& FileStream::Prefix() const {
    const auto roots =
        std::find_if(stack_.begin(), stack_.end(), [](const Frame& f) { return f.kind == Kind::Roots; });
    return roots == stack_.end() ? prefix_ : roots->prefix;
}

std::string FileStream::PathOf(const Node* node) const {
    std::vector<const std::string*> names;
    for (; node; node = node->parent()) names.push_back(&node->name());
    std::string path = Prefix();
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (it != names.rbegin()) path += '/';
        path += **it;
    }
    return path;
}

std::string FileStream::Told(const Fault& fault) const {
    std::string path;
    switch (fault.at) {
        case At::Object: path = PathOf(fault.anchor); break;
        case At::Under: path = fault.anchor ? PathOf(fault.anchor) + "/" : Prefix(); break;
        case At::Parent:
            path = fault.anchor ? PathOf(fault.anchor) : Prefix().substr(0, Prefix().size() - 1);
            break;
        case At::File: break;
    }
    return file_ + ": " + (path.empty() ? "" : path + ": ") + fault.message;
}

// A file read as a whole scene (the top file, or a variant's base) may carry settings and a
// base of its own; an included file adds objects and prefabs only.
void Loader::LoadFile(const std::string& file, Node* mount, const std::string& mountPath,
                      const std::string& includedBy) {
    const bool top = includedBy.empty() || includedBy == "base";
    FileParts parts;
    try {
        const std::string text = ReadSceneText(file);
        FileStream stream(*this, file, mount ? mountPath + "/" : "", mount ? DepthOf(mount) + 1 : 1, parts);
        json::sax_parse(text, &stream, json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
        stream.Finish();
    } catch (const Unreadable& e) {
        if (includedBy.empty()) throw;
        throw SceneFileError(std::string(e.what()) + " (" +
                             (includedBy == "base" ? "the base of " : "included by ") +
                             loading_.back().string() + ")");
    }
    std::error_code ignored;
    loading_.push_back(fs::weakly_canonical(file, ignored));

    if (parts.base) {
        if (!top) Fail(file, "", "only a whole scene can have a base, not an included file");
        if (!parts.base->is_string())
            Fail(file, "base", "expected the path of a scene file, found " + JsonKind(*parts.base));
        LoadFile(Resolve(file, parts.base->get<std::string>(), "base"), nullptr, "", "base");
    }
    if (parts.settings) {
        if (!top) Fail(file, "", "settings belong in the top scene file");
        ReadSettings(*parts.settings, file);
    }
    for (auto& prefab : parts.prefabs) world_.AddPrefab(std::move(prefab));
    for (auto& object : parts.objects) {
        if (mount)
            mount->AddChild(std::move(object));
        else
            world_.AddRoot(std::move(object));
    }
    if (parts.include) {
        if (!parts.include->is_array()) Fail(file, "", "'include' must be an array");
        for (const json& inc : *parts.include) {
            // "pages/shop.json", or {"file": "pages/shop.json", "under": "Canvas/Center"}
            std::string name, under;
            if (inc.is_string()) {
                name = inc.get<std::string>();
            } else if (inc.is_object() && inc.contains("file") && inc["file"].is_string()) {
                CheckKeys(inc, {"file", "under"}, file, "include", "include");
                name = inc["file"].get<std::string>();
                if (inc.contains("under")) {
                    if (!inc["under"].is_string()) Fail(file, "include", "'under' must be an object path");
                    under = inc["under"].get<std::string>();
                }
            } else {
                Fail(file, "include", "each include is a file name or {\"file\": ..., \"under\": ...}");
            }
            Node* target = nullptr;
            if (!under.empty()) {
                target = world_.Find(under);
                if (!target) Fail(file, "include", "no object at '" + under + "' to hold " + name);
            }
            LoadFile(Resolve(file, name, "include"), target, under, file);
        }
    }
    if (parts.override) {
        if (!top) Fail(file, "", "only a whole scene can override fields, not an included file");
        if (!parts.override->is_object())
            Fail(file, "override", "expected an object of object paths, found " + JsonKind(*parts.override));
        overrides_.emplace_back(file, &kept_.emplace_back(std::move(*parts.override)));
    }
    loading_.pop_back();
}

// A name from the assets folder ("assets:scenes/main.json") or from the folder of `file`.
std::string Loader::Resolve(const std::string& file, const std::string& name, std::string_view key) const {
    const std::string where(key);
    fs::path target;
    if (name.starts_with(kAssetsPrefix)) {
        if (assetsDir_.empty()) Fail(file, where, name + ": this run has no assets folder");
        target = assetsDir_ / name.substr(kAssetsPrefix.size());
    } else {
        target = fs::path(file).parent_path() / name;
    }
    if (loading_.size() >= kMaxFileDepth)
        Fail(file, where, "includes nest more than " + std::to_string(kMaxFileDepth) + " files deep");
    std::error_code ignored;
    if (std::find(loading_.begin(), loading_.end(), fs::weakly_canonical(target, ignored)) != loading_.end())
        Fail(file, where, name + " is already being loaded (a cycle of includes)");
    return target.string();
}

void Loader::ReadSettings(const json& settings, const std::string& file) {
    CheckKeys(settings,
              {"referenceSize", "worldHeight", "matchWidthOrHeight", "columnAspect", "legibleScale"}, file,
              "settings", "settings");
    try {
        if (const auto it = settings.find("referenceSize"); it != settings.end()) {
            float size[2];
            ReadFloats(SceneValue(*it), size, 2, "[width, height]");
            if (!(size[0] > 0 && size[1] > 0))
                throw FieldError("referenceSize: the sides must be more than 0");
            world_.settings.referenceSize = {size[0], size[1]};
        }
        if (const auto it = settings.find("worldHeight"); it != settings.end()) {
            const float height = ReadFloat(SceneValue(*it));
            if (!(height > 0)) throw FieldError("worldHeight: must be more than 0");
            world_.settings.worldHeight = height;
        }
        if (const auto it = settings.find("matchWidthOrHeight"); it != settings.end()) {
            const float match = ReadFloat(SceneValue(*it));
            if (!(match >= 0 && match <= 1))
                throw FieldError("matchWidthOrHeight: must be from 0 (width) to 1 (height)");
            world_.settings.matchWidthOrHeight = match;
        }
        if (const auto it = settings.find("columnAspect"); it != settings.end()) {
            const float aspect = ReadFloat(SceneValue(*it));
            if (!(aspect >= 0)) throw FieldError("columnAspect: must be 0 (no limit) or more");
            world_.settings.columnAspect = aspect;
        }
        if (const auto it = settings.find("legibleScale"); it != settings.end()) {
            const float scale = ReadFloat(SceneValue(*it));
            if (!(scale >= 0)) throw FieldError("legibleScale: must be 0 (none) or more");
            world_.settings.legibleScale = scale;
        }
    } catch (const FieldError& e) {
        Fail(file, "settings", e.what());
    }
}

void Loader::CreateComponents() {
    for (const Pending& p : pending_) {
        for (const json& c : *p.components) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                Fail(p.file, p.path, "each component needs a string 'type'");
            const std::string type = c["type"].get<std::string>();
            const ComponentInfo* info = registry().Find(type);
            if (!info) Fail(p.file, p.path, "unknown component type '" + type + "'");
            Lifecycle::AttachRaw(*p.node, info->create());
        }
    }
}

void Loader::LoadFields() {
    for (const Pending& p : pending_) {
        current_ = p.node;
        for (std::size_t i = 0; i < p.components->size(); ++i) {
            const json& c = (*p.components)[i];
            Component& component = p.node->component(i);
            const ComponentInfo& info = *registry().Find(component);
            for (const auto& [key, value] : c.items()) {
                if (key == "type") continue;
                const FieldInfo* field = info.FindField(key);
                if (!field) Fail(p.file, p.path, info.name + " has no field '" + key + "'");
                try {
                    field->load(info.self(component), SceneValue(value), *this);
                } catch (const FieldError& e) {
                    Fail(p.file, p.path, info.name + "." + key + ": " + e.what());
                }
            }
        }
    }
    current_ = nullptr;
}

Object& Loader::ResolveObject(const std::string& path) {
    Node* found = nullptr;
    constexpr std::string_view prefab = "prefab:";
    if (path.starts_with(prefab)) {
        found = world_.FindPrefab(std::string_view(path).substr(prefab.size()));
    } else if (path == "." || path.starts_with("./") || path.starts_with("../") || path == "..") {
        found = current_;
        std::string_view rest = path;
        while (found && !rest.empty()) {
            const auto slash = rest.find('/');
            const std::string_view step = rest.substr(0, slash);
            rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
            if (step == "..")
                found = found->parent();
            else if (step != ".")
                found = found->FindChild(step);
        }
    } else {
        found = world_.Find(path);
    }
    if (!found) throw FieldError("no object at '" + path + "'");
    return *found;
}

// "Camera": {"Coins.startCoins": 5000, "Items.item[3].itemsPricent": 40}: the field path
// starts with a component type and a field, and may go on into arrays and records.
void Loader::ApplyOverrides() {
    for (const auto& [file, objects] : overrides_) {
        for (const auto& [objectPath, fields] : objects->items()) {
            if (!fields.is_object())
                Fail(file, "override: " + objectPath,
                     "expected an object of field paths, found " + JsonKind(fields));
            for (const auto& [fieldPath, value] : fields.items())
                Override(file, objectPath, fieldPath, value);
        }
    }
    current_ = nullptr;
}

void Loader::Override(const std::string& file, const std::string& objectPath, const std::string& fieldPath,
                      const json& value) {
    const std::string where = "override: " + objectPath;
    Node* node = nullptr;
    try {
        node = static_cast<Node*>(&ResolveObject(objectPath));
    } catch (const FieldError& e) {
        Fail(file, where, e.what());
    }
    const auto dot = fieldPath.find('.');
    const std::string type = fieldPath.substr(0, dot);
    const auto pending =
        std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.node == node; });
    for (std::size_t i = 0; pending != pending_.end() && i < node->componentCount(); ++i) {
        const ComponentInfo& info = *registry().Find(node->component(i));
        if (info.name != type) continue;
        // The rest is a field name, then [index] and .field steps into the value the files gave.
        std::string_view rest =
            dot == std::string::npos ? std::string_view{} : std::string_view(fieldPath).substr(dot + 1);
        const std::string field(rest.substr(0, rest.find_first_of(".[")));
        rest.remove_prefix(field.size());
        const FieldInfo* described = info.FindField(field);
        if (!described) Fail(file, where, info.name + " has no field '" + field + "'");
        json& component = (*pending->components)[i];
        json* target = &component[field];
        while (!rest.empty()) {
            if (target->is_null())
                Fail(file, where, fieldPath + ": the scene gives no value there to change");
            if (rest.front() == '[') {
                const auto close = rest.find(']');
                std::size_t index = 0;
                const auto digits = rest.substr(1, close == std::string_view::npos ? 0 : close - 1);
                const auto [end, error] =
                    std::from_chars(digits.data(), digits.data() + digits.size(), index);
                if (close == std::string_view::npos || error != std::errc{} ||
                    end != digits.data() + digits.size())
                    Fail(file, where, fieldPath + ": an index is a number in brackets");
                if (!target->is_array() || index >= target->size())
                    Fail(file, where,
                         fieldPath + ": no element " + std::string(digits) + " in " + JsonKind(*target) +
                             (target->is_array() ? " of " + std::to_string(target->size()) : ""));
                target = &(*target)[index];
                rest.remove_prefix(close + 1);
            } else {
                rest.remove_prefix(1);
                const std::string key(rest.substr(0, rest.find_first_of(".[")));
                rest.remove_prefix(key.size());
                if (!target->is_object()) Fail(file, where, fieldPath + ": " + key + " is not in a record");
                target = &(*target)[key];
            }
        }
        *target = value;
        current_ = node;
        try {
            described->load(info.self(node->component(i)), SceneValue(component[field]), *this);
        } catch (const FieldError& e) {
            Fail(file, where, info.name + "." + field + ": " + e.what());
        }
        return;
    }
    Fail(file, where, "'" + objectPath + "' carries no " + type);
}

}  // namespace

void LoadScene(World& world, const std::string& file, const std::filesystem::path& assetsDir) {
    Loader loader(world, assetsDir);
    loader.LoadFile(file, nullptr, "", "");
    loader.CreateComponents();
    loader.LoadFields();
    loader.ApplyOverrides();
}

}  // namespace lootline::engine
