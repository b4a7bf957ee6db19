/*
 * Builds a tree of nodes straight from JSON parse events, with a stack of frames for the document,
 * its open lists of objects and the objects themselves. An event meets three states in turn:
 * inside a passed-over value it only moves a depth counter, inside a value taken whole it goes to
 * the library's builder, and otherwise the top frame decides. A fault in the content does not stop
 * the reading: the first is noted, worded once its path is known, and thrown by Finish, so that
 * call must come before the result is used.
 */
#include "engine/scene_stream.h"

#include <algorithm>

#include "engine/field_codecs.h"

namespace lootline::engine {

using nlohmann::json;

namespace {

// The tree's own walks recurse, so a tree deeper than this is refused as it is read.
constexpr int kMaxObjectDepth = 100;

// A rectangle's fields; a fault names the field, "rect.size: expected [x, y]".
void ReadRect(const json& rect, RectTransform& out) {
    if (!rect.is_object()) throw FieldError("rect: expected an object, found " + JsonKind(rect));
    if (const auto key = UnknownKey(
            rect, {"anchorMin", "anchorMax", "anchor", "pivot", "position", "size", "rotation", "scale"}))
        throw FieldError("unknown rect key '" + *key + "'");
    // Starting from the defaults makes a second 'rect' on the same object replace the first
    // instead of adding to it.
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

}  // namespace

std::optional<std::string> UnknownKey(const json& object, std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) return std::string(key);
    }
    return std::nullopt;
}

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
    // The count is at least 1 here, so it converts to true and the parse goes on.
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
        // With the limit at 100, an object at level 100 is built and one at 101 is passed over up
        // to its closing brace, which brings skipping_ from 1 back to 0.
        if (depth > kMaxObjectDepth) {
            Note(parent, At::Parent,
                 "objects nest more than " + std::to_string(kMaxObjectDepth) + " levels deep");
            skipping_ = 1;
            return true;
        }
        Frame object{Kind::Object};
        // The node is made before its name is known, since keys come in any order. Its pending
        // slot is taken ahead of its children's, so while the object is open, the slots from
        // object.pending onward belong to it and to what is below it.
        object.owned = std::make_unique<Node>(world_, std::string_view{});
        object.node = object.owned.get();
        object.depth = depth;
        object.faultBefore = fault_.has_value();
        object.pending = pending_.size();
        pending_.push_back({object.node, nullptr, file_, {}});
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
        // Only noted: the second list is still read into the same node, and the fault makes Finish
        // refuse the file.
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
    // The builder writes into the value behind into_, which must stay in place until the matching
    // end event. The depth starts at 1 for the container opened here.
    dom_.emplace(*into_);
    captureDepth_ = 1;
    return object ? dom_->start_object(std::size_t(-1)) : dom_->start_array(std::size_t(-1));
}

// A value for the key of the document or of an object, other than a list of objects: taken
// whole as the library's value, into the file's parts or to be applied to the object.
void FileStream::Begin(bool container) {
    Frame& top = stack_.back();
    into_ = nullptr;
    // The document's values go straight into parts_, and emplace starts a repeated key over, so
    // the last one stands.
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
        // A scalar has no end event, so only a container may set the counter; set after a scalar,
        // it would swallow what follows.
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

// The end of a container: of a value taken whole, of one passed over, or of a frame.
bool FileStream::End(bool object) {
    if (skipping_) {
        --skipping_;
        return true;
    }
    if (dom_) {
        if (object)
            dom_->end_object();
        else
            dom_->end_array();
        // At depth 0 the value is whole: for [[1], 2] the count runs 1, 2, 1, 0.
        if (--captureDepth_ == 0) {
            dom_.reset();
            Captured();
        }
        return true;
    }
    if (object && stack_.back().kind == Kind::Object)
        EndObject();
    else
        stack_.pop_back();
    return true;
}

void FileStream::Apply(Frame& frame, const std::string& key, json& value) {
    Node& node = *frame.node;
    if (key == "name") {
        // A name of another type is not noted here: it leaves the object unnamed, and EndObject
        // tells that when the object closes.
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
        // The slot is found by index because pending_ may move its entries as it grows. A deque
        // growing at the back keeps its elements where they are, so the stored pointer holds. A
        // repeated 'components' overwrites the value in place.
        json*& components = pending_[frame.pending].components;
        if (components)
            *components = std::move(value);
        else
            components = &kept_.emplace_back(std::move(value));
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
    // Once worded, a fault keeps its text, so the end of a later root can call this again without
    // changing it.
    if (fault_ && fault_->told.empty()) fault_->told = Told(*fault_);
}

void FileStream::EndObject() {
    Frame object = std::move(stack_.back());
    stack_.pop_back();
    Frame& list = stack_.back();
    Node* parent = list.kind == Kind::Children ? list.node : nullptr;
    // The name is what a reader of the whole file looks at first.
    if (!object.named && !object.faultBefore) {
        // A fault from inside a nameless object gives way to the missing name, and Note keeps only
        // the first, hence the reset. With a bad tag in Y, Y in a nameless X and X in Canvas, the
        // end of Y keeps the tag fault and the end of X turns it into "Canvas/: an object needs a
        // string 'name'".
        fault_.reset();
        Note(parent, At::Under, "an object needs a string 'name'");
    }
    // Joining the parent comes before any path is worked out, because PathOf climbs through
    // parent().
    if (parent)
        parent->AddChild(std::move(object.owned));
    else
        list.roots->push_back(std::move(object.owned));
    // Below a root, names further up may still be unread, so paths wait for the root's end.
    if (parent) return;
    if (fault_) return Freeze();
    // The object and all below it are named: their paths are known, and the ones without
    // components need no place in the list.
    auto& pending = pending_;
    for (std::size_t i = object.pending; i < pending.size(); ++i) pending[i].path = PathOf(pending[i].node);
    // Entries are erased only here, with no object frame open, so no frame's index into pending_
    // goes stale. If the root filled slots 3 to 7 and only 3 and 6 have components, the list ends
    // with 5 entries, still in order.
    pending.erase(std::remove_if(pending.begin() + static_cast<std::ptrdiff_t>(object.pending), pending.end(),
                                 [](const PendingObject& p) { return !p.components; }),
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
    // The names were gathered from the node upwards and are joined backwards: Label in Box under
    // the prefix "Canvas/Center/" gives "Canvas/Center/Box/Label".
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
            // Without an anchor the parent is what the prefix names, less its last character:
            // "Canvas/Center/" becomes "Canvas/Center". For an empty prefix the count wraps to the
            // largest size, and substr still returns an empty string.
            path = fault.anchor ? PathOf(fault.anchor) : Prefix().substr(0, Prefix().size() - 1);
            break;
        case At::File: break;
    }
    return file_ + ": " + (path.empty() ? "" : path + ": ") + fault.message;
}

}  // namespace lootline::engine
