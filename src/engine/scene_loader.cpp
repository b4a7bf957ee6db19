/*
 * Builds a world from a JSON scene file and the files it names, in four passes over shared lists.
 * LoadFile goes through the files recursively, puts their objects into the world and keeps
 * components and overrides as JSON. CreateComponents then makes the components, and LoadFields
 * fills them, by which time a reference can point at any object whatever the file order.
 * ApplyOverrides comes last, changes the kept JSON and loads the touched fields again. Faults in
 * the scene are thrown with the file and the place inside it.
 */
#include "engine/scene_loader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <deque>
#include <filesystem>

#include "engine/field_codecs.h"
#include "engine/scene_json.h"
#include "engine/scene_stream.h"
#include "engine/services/bounded_file.h"
#include "engine/world.h"

namespace lootline::engine {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Bounds that no designer's scene comes near and that keep a hostile file from exhausting
// memory or the stack: the shipped scene is some 500 KiB in twenty files.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{16} << 20;
constexpr std::size_t kMaxFileDepth = 32;
constexpr std::string_view kAssetsPrefix = "assets:";

// Error messages quote names from the scene, which may hold control characters; escaping them
// keeps a message on one line. A byte of 0x1b comes out as \x1b, while UTF-8 bytes from 0x80 up
// pass unchanged.
std::string OneLine(const std::string& message) {
    std::string out;
    out.reserve(message.size());
    for (const char c : message) {
        // Plain char may be signed, and then a UTF-8 byte would be negative, fail the test against
        // 0x20 and give a negative index into kHex.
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

}  // namespace

// Escaping in the constructor covers every place that throws this error, so callers can put raw
// names into the message.
SceneFileError::SceneFileError(const std::string& message) : std::runtime_error(OneLine(message)) {}

namespace {

// Holds what the passes share and is itself the LoadContext given to the field loaders, which come
// back to it to resolve object paths. The passes must run in the order LoadScene calls them, each
// relying on what the one before left in the lists.
class Loader final : public LoadContext {
public:
    Loader(World& world, fs::path assetsDir) : world_(world), assetsDir_(std::move(assetsDir)) {}

    // An empty includedBy marks the top file, "base" marks a variant's base, and otherwise it is
    // the file with the include. A null mount makes the objects roots; mountPath is the path of
    // the mount and serves to name objects in messages.
    void LoadFile(const std::string& file, Node* mount, const std::string& mountPath,
                  const std::string& includedBy);
    void CreateComponents();
    void LoadFields();
    void ApplyOverrides();

    Object& ResolveObject(const std::string& path) override;
    const Registry& registry() const override { return world_.registry(); }

private:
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
    // pending_ and overrides_ point into them, and an override changes them before it loads.
    std::deque<json> kept_;
    // An object's entry pairs its node with the JSON array of its components. The index in that
    // array is also the component's index on the node, which LoadFields and Override both rely on.
    std::vector<PendingObject> pending_;
    std::vector<fs::path> loading_;  // the files being read, outermost first: a cycle shows here
    // The variants' field overrides, outermost file last, so that it has the last word.
    std::vector<std::pair<std::string, const json*>> overrides_;
    Node* current_ = nullptr;  // the object whose fields are loading, for relative paths
};

// What a file holds before it is parsed: only a regular file of a sane size, and no NUL byte,
// at which the JSON reader would end the document without a word.
std::string ReadSceneText(const std::string& file) {
    std::string text;
    try {
        text = ReadBoundedFile(file, kMaxFileBytes);
    } catch (const BoundedFileError& e) {
        // Rethrown as UnreadableScene so that LoadFile can add which file asked for this one.
        throw UnreadableScene(file + ": " + e.what());
    }
    if (const auto nul = text.find('\0'); nul != std::string::npos)
        throw UnreadableScene(file + ": not valid JSON: a NUL byte at offset " + std::to_string(nul));
    return text;
}

// Counts the node itself: null gives 0, a root 1 and its child 2.
int DepthOf(const Node* node) {
    int depth = 0;
    for (; node; node = node->parent()) ++depth;
    return depth;
}

void CheckKeys(const json& object, std::initializer_list<std::string_view> allowed, const std::string& file,
               const std::string& path, std::string_view what) {
    if (const auto key = UnknownKey(object, allowed))
        throw SceneFileError(file + ": " + (path.empty() ? "" : path + ": ") + "unknown " +
                             std::string(what) + " key '" + *key + "'");
}

// A file read as a whole scene (the top file, or a variant's base) may carry settings and a
// base of its own; an included file adds objects and prefabs only.
void Loader::LoadFile(const std::string& file, Node* mount, const std::string& mountPath,
                      const std::string& includedBy) {
    const bool top = includedBy.empty() || includedBy == "base";
    FileParts parts;
    try {
        const std::string text = ReadSceneText(file);
        // Objects under a mount go on from its path and depth: for "Canvas/Center" the prefix is
        // "Canvas/Center/" and the first depth is 3, so nesting adds up across files and does not
        // start again in each.
        FileStream stream(world_, pending_, kept_, file, mount ? mountPath + "/" : "",
                          mount ? DepthOf(mount) + 1 : 1, parts);
        json::sax_parse(text, &stream, json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
        stream.Finish();
    } catch (const UnreadableScene& e) {
        // This file is not in loading_ yet, so back() is the file that named it. The top file has
        // no such file, and its error passes through unchanged, type included.
        if (includedBy.empty()) throw;
        throw SceneFileError(std::string(e.what()) + " (" +
                             (includedBy == "base" ? "the base of " : "included by ") +
                             loading_.back().string() + ")");
    }
    std::error_code ignored;
    // Stored in canonical form so that two spellings of one path compare equal in Resolve. The
    // overload with an error code reports a failure without throwing.
    loading_.push_back(fs::weakly_canonical(file, ignored));

    if (parts.base) {
        if (!top) Fail(file, "", "only a whole scene can have a base, not an included file");
        if (!parts.base->is_string())
            Fail(file, "base", "expected the path of a scene file, found " + JsonKind(*parts.base));
        // The base goes in before anything of the variant's: settings read later replace its
        // settings, includes can mount under its objects, and its overrides come earlier in the
        // list. Passing "base" lets it have settings, overrides and a base of its own.
        LoadFile(Resolve(file, parts.base->get<std::string>(), "base"), nullptr, "", "base");
    }
    if (parts.settings) {
        if (!top) Fail(file, "", "settings belong in the top scene file");
        ReadSettings(*parts.settings, file);
    }
    for (auto& prefab : parts.prefabs) world_.AddPrefab(std::move(prefab));
    // The file's own objects join the world before its includes are read, because an include may
    // name one of them in "under".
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
                // contains() has to come before the brackets, since operator[] on a const json
                // requires the key to exist.
                if (inc.contains("under")) {
                    if (!inc["under"].is_string()) Fail(file, "include", "'under' must be an object path");
                    under = inc["under"].get<std::string>();
                }
            } else {
                Fail(file, "include", "each include is a file name or {\"file\": ..., \"under\": ...}");
            }
            Node* target = nullptr;
            if (!under.empty()) {
                // Finds objects loaded so far, so an include can mount under an object of an
                // earlier include but not of a later one.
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
        // The pointer stays good while more files are read, because a deque does not move its
        // elements when it grows at the end; a vector would.
        overrides_.emplace_back(file, &kept_.emplace_back(std::move(*parts.override)));
    }
    // Taking the file off again allows it to be included twice side by side; just a file inside
    // itself counts as a cycle. A throw skips this line, but it also ends the whole load.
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
        // A plain name is relative to the file that contains it: "pages/shop.json" in
        // "scenes/main.json" gives "scenes/pages/shop.json".
        target = fs::path(file).parent_path() / name;
    }
    // The list includes the top file, so a chain of 32 files loads and the 33rd is refused.
    if (loading_.size() >= kMaxFileDepth)
        Fail(file, where, "includes nest more than " + std::to_string(kMaxFileDepth) + " files deep");
    std::error_code ignored;
    if (std::find(loading_.begin(), loading_.end(), fs::weakly_canonical(target, ignored)) != loading_.end())
        Fail(file, where, name + " is already being loaded (a cycle of includes)");
    return target.string();
}

// Changes just the settings that are present, so a variant's file keeps those of its base that it
// does not mention. Each value is tested before it is stored, and the tests negate the wanted
// range, as in !(height > 0), so that a NaN is refused as well.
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
        // FieldError knows nothing of files; the file name is added here for the readers' errors
        // and for the range tests above.
        Fail(file, "settings", e.what());
    }
}

// Attaches all components before any field is loaded, so that a field may refer to a component of
// an object that comes later. They are attached in the order of the JSON array, which keeps the
// indexes equal.
void Loader::CreateComponents() {
    for (const PendingObject& p : pending_) {
        for (const json& c : *p.components) {
            // The order of the tests matters: contains() is asked of an object, and the brackets
            // need a key that exists.
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                Fail(p.file, p.path, "each component needs a string 'type'");
            const std::string type = c["type"].get<std::string>();
            const ComponentInfo* info = registry().Find(type);
            if (!info) Fail(p.file, p.path, "unknown component type '" + type + "'");
            Lifecycle::AttachRaw(*p.node, info->create());
        }
    }
}

// Loads the fields the files name; a field they leave out keeps the value the component was
// created with.
void Loader::LoadFields() {
    for (const PendingObject& p : pending_) {
        current_ = p.node;
        for (std::size_t i = 0; i < p.components->size(); ++i) {
            const json& c = (*p.components)[i];
            Component& component = p.node->component(i);
            // Dereferenced without a test because CreateComponents made the component from a
            // registry entry.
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
    // With no current object, a relative path resolves to nothing and is reported, instead of
    // being taken from the last object loaded.
    current_ = nullptr;
}

// Takes three forms: "prefab:" and a name, a path relative to the object being loaded, or a path
// from a root. Failure is a FieldError without a file, which LoadFields and Override catch to add
// the place.
Object& Loader::ResolveObject(const std::string& path) {
    Node* found = nullptr;
    constexpr std::string_view prefab = "prefab:";
    if (path.starts_with(prefab)) {
        found = world_.FindPrefab(std::string_view(path).substr(prefab.size()));
    } else if (path == "." || path.starts_with("./") || path.starts_with("../") || path == "..") {
        found = current_;
        std::string_view rest = path;
        // Takes one step per turn. "../Panel/Title" goes to the parent, then to its child "Panel",
        // then to that one's child "Title"; a missing child or a step above a root gives null and
        // ends the walk.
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
    // Goes through the list from the innermost base outwards, so when two files set the same field
    // the outer one is applied later and stays.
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

// Writes the value into the kept JSON and loads the whole field again from there. For
// "Items.item[3].itemsPricent" the type is "Items" and the field "item"; the walk then goes to
// element 3 and its key "itemsPricent". As the JSON keeps earlier changes, several overrides
// within one field add up.
void Loader::Override(const std::string& file, const std::string& objectPath, const std::string& fieldPath,
                      const json& value) {
    const std::string where = "override: " + objectPath;
    Node* node = nullptr;
    try {
        // The downcast holds because ResolveObject returns nothing but nodes.
        node = static_cast<Node*>(&ResolveObject(objectPath));
    } catch (const FieldError& e) {
        Fail(file, where, e.what());
    }
    const auto dot = fieldPath.find('.');
    const std::string type = fieldPath.substr(0, dot);
    const auto pending = std::find_if(pending_.begin(), pending_.end(),
                                      [&](const PendingObject& p) { return p.node == node; });
    // Stops at the first component of the type, so a second one of the same type on the object is
    // not reached. An object without a pending entry skips the loop and gets the error at the end.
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
        // On a json object that can be changed, the brackets add a missing key as null. A field
        // the files left out can therefore be set as a whole, while a path that goes further into
        // it meets the null test below.
        json* target = &component[field];
        while (!rest.empty()) {
            if (target->is_null())
                Fail(file, where, fieldPath + ": the scene gives no value there to change");
            if (rest.front() == '[') {
                const auto close = rest.find(']');
                std::size_t index = 0;
                // Without a closing bracket digits is empty, which from_chars also reports as an
                // error.
                const auto digits = rest.substr(1, close == std::string_view::npos ? 0 : close - 1);
                const auto [end, error] =
                    std::from_chars(digits.data(), digits.data() + digits.size(), index);
                // Comparing end with the end of the digits refuses "[3x]", where from_chars would
                // stop after the 3. "[-1]" fails as well, since no minus sign is accepted for an
                // unsigned number.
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
                // A key the record lacks is added here, so the last step of a path can give a
                // record a value the files did not.
                target = &(*target)[key];
            }
        }
        *target = value;
        // Relative paths inside the new value start from the object being overridden, as they do
        // in LoadFields.
        current_ = node;
        try {
            described->load(info.self(node->component(i)), SceneValue(component[field]), *this);
        } catch (const FieldError& e) {
            Fail(file, where, info.name + "." + field + ": " + e.what());
        }
        return;
    }
    // Reached when no component of that type was found, since the loop returns after a successful
    // override.
    Fail(file, where, "'" + objectPath + "' carries no " + type);
}

}  // namespace

// The loader and its kept JSON last until this returns. An error leaves the world with whatever
// had been added by then, so a caller that catches it has a partly loaded world.
void LoadScene(World& world, const std::string& file, const std::filesystem::path& assetsDir) {
    Loader loader(world, assetsDir);
    loader.LoadFile(file, nullptr, "", "");
    loader.CreateComponents();
    loader.LoadFields();
    loader.ApplyOverrides();
}

}  // namespace lootline::engine
