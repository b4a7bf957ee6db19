#include "engine/scene_loader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/field_codecs.h"
#include "engine/world.h"

namespace lootline::engine {
namespace {

using nlohmann::json;

// One object read from a file, waiting for its components and their fields.
struct Pending {
    Node* node;
    const json* components;
    std::string file;
    std::string path;
};

class Loader final : public LoadContext {
public:
    explicit Loader(World& world) : world_(world) {}

    void LoadFile(const std::string& file, Node* mount, const std::string& mountPath);
    void CreateComponents();
    void LoadFields();

    Object& ResolveObject(const std::string& path) override;
    const Registry& registry() const override { return world_.registry(); }

private:
    [[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& message) const {
        throw SceneFileError(file + ": " + (path.empty() ? "" : path + ": ") + message);
    }
    std::unique_ptr<Node> BuildObject(const json& object, const std::string& file, const std::string& parentPath);
    void ReadRect(const json& rect, RectTransform& out, const std::string& file, const std::string& path);

    World& world_;
    std::vector<std::unique_ptr<json>> documents_;  // kept alive: Pending points into them
    std::vector<Pending> pending_;
    Node* current_ = nullptr;  // the object whose fields are loading, for relative paths
};

json ReadJson(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneFileError(file + ": cannot open the file");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
    } catch (const json::parse_error& e) {
        throw SceneFileError(file + ": not valid JSON: " + e.what());
    }
}

void CheckKeys(const json& object, std::initializer_list<std::string_view> allowed, const std::string& file,
               const std::string& path, std::string_view what) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            throw SceneFileError(file + ": " + (path.empty() ? "" : path + ": ") + "unknown " + std::string(what) + " key '" +
                             key + "'");
    }
}

void Loader::LoadFile(const std::string& file, Node* mount, const std::string& mountPath) {
    const bool top = documents_.empty();
    documents_.push_back(std::make_unique<json>(ReadJson(file)));
    const json& doc = *documents_.back();
    if (!doc.is_object()) Fail(file, "", "the scene must be a JSON object");
    CheckKeys(doc, {"settings", "include", "prefabs", "objects"}, file, "", "scene");

    if (const auto it = doc.find("settings"); it != doc.end()) {
        if (!top) Fail(file, "", "settings belong in the top scene file");
        CheckKeys(*it, {"referenceSize", "worldHeight"}, file, "settings", "settings");
        try {
            if (it->contains("referenceSize")) LoadFloats((*it)["referenceSize"], &world_.settings.referenceSize.x, 2, "[width, height]");
            if (it->contains("worldHeight")) {
                if (!(*it)["worldHeight"].is_number()) ExpectedButFound("a number", (*it)["worldHeight"]);
                world_.settings.worldHeight = (*it)["worldHeight"].get<float>();
            }
        } catch (const FieldError& e) {
            Fail(file, "settings", e.what());
        }
    }

    auto list = [&](const char* key) -> const json* {
        const auto it = doc.find(key);
        if (it == doc.end()) return nullptr;
        if (!it->is_array()) Fail(file, "", std::string("'") + key + "' must be an array");
        return &*it;
    };
    if (const json* prefabs = list("prefabs")) {
        for (const json& p : *prefabs) world_.AddPrefab(BuildObject(p, file, "prefab:"));
    }
    if (const json* objects = list("objects")) {
        for (const json& o : *objects) {
            if (mount) mount->AddChild(BuildObject(o, file, mountPath + "/"));
            else world_.AddRoot(BuildObject(o, file, ""));
        }
    }
    if (const json* includes = list("include")) {
        const auto dir = std::filesystem::path(file).parent_path();
        for (const json& inc : *includes) {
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
            LoadFile((dir / name).string(), target, under);
        }
    }
}

std::unique_ptr<Node> Loader::BuildObject(const json& object, const std::string& file, const std::string& parentPath) {
    if (!object.is_object()) Fail(file, parentPath, "an object must be a JSON object");
    const auto name = object.find("name");
    if (name == object.end() || !name->is_string()) Fail(file, parentPath, "an object needs a string 'name'");
    const std::string path = parentPath + name->get<std::string>();
    CheckKeys(object, {"name", "active", "tag", "rect", "components", "children"}, file, path, "object");

    auto node = std::make_unique<Node>(world_, name->get<std::string>());
    if (const auto it = object.find("active"); it != object.end()) {
        if (!it->is_boolean()) Fail(file, path, "active: expected true or false, found " + JsonKind(*it));
        node->SetActiveRaw(it->get<bool>());
    }
    if (const auto it = object.find("tag"); it != object.end()) {
        if (!it->is_string()) Fail(file, path, "tag: expected a string, found " + JsonKind(*it));
        node->SetTag(it->get<std::string>());
    }
    if (const auto it = object.find("rect"); it != object.end()) ReadRect(*it, node->rect(), file, path);
    if (const auto it = object.find("components"); it != object.end()) {
        if (!it->is_array()) Fail(file, path, "components: expected an array, found " + JsonKind(*it));
        pending_.push_back({node.get(), &*it, file, path});
    }
    if (const auto it = object.find("children"); it != object.end()) {
        if (!it->is_array()) Fail(file, path, "children: expected an array, found " + JsonKind(*it));
        for (const json& c : *it) node->AddChild(BuildObject(c, file, path + "/"));
    }
    return node;
}

void Loader::ReadRect(const json& rect, RectTransform& out, const std::string& file, const std::string& path) {
    if (!rect.is_object()) Fail(file, path, "rect: expected an object, found " + JsonKind(rect));
    CheckKeys(rect, {"anchorMin", "anchorMax", "anchor", "pivot", "position", "size", "rotation", "scale"}, file, path,
              "rect");
    for (const auto& [key, value] : rect.items()) {
        try {
            if (key == "rotation") {
                if (!value.is_number()) ExpectedButFound("a number", value);
                out.rotation = value.get<float>();
                continue;
            }
            Vec2 v;
            LoadFloats(value, &v.x, 2, "[x, y]");
            if (key == "anchorMin") out.anchorMin = v;
            else if (key == "anchorMax") out.anchorMax = v;
            else if (key == "anchor") out.anchorMin = out.anchorMax = v;
            else if (key == "pivot") out.pivot = v;
            else if (key == "position") out.anchoredPosition = v;
            else if (key == "size") out.sizeDelta = v;
            else out.scale = v;
        } catch (const FieldError& e) {
            Fail(file, path, "rect." + key + ": " + e.what());
        }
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
                    field->load(info.self(component), value, *this);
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
            if (step == "..") found = found->parent();
            else if (step != ".") found = found->FindChild(step);
        }
    } else {
        found = world_.Find(path);
    }
    if (!found) throw FieldError("no object at '" + path + "'");
    return *found;
}

}  // namespace

void LoadScene(World& world, const std::string& file) {
    Loader loader(world);
    loader.LoadFile(file, nullptr, "");
    loader.CreateComponents();
    loader.LoadFields();
}

}  // namespace lootline::engine
