#include "engine/world.h"

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/animation_system.h"
#include "engine/field_codecs.h"
#include "engine/layout/layout_pass.h"
#include "engine/lifecycle.h"
#include "engine/services/no_save_keeping.h"
#include "platform/log.h"
#include "platform/write_failure_notice.h"

namespace lootline::engine {
namespace {

// Up to this many objects leaving in one round, each parent finds its own among its children's
// pointers; more, and it reads every child's mark, which costs no more than freeing them.
constexpr std::size_t kFewLeaving = 256;

// A backend without copies of the save for the player (every one but the browser's) leaves
// the service out.
SaveKeeping& Filled(std::unique_ptr<SaveKeeping>& saveKeeping) {
    if (!saveKeeping) saveKeeping = std::make_unique<NoSaveKeeping>();
    return *saveKeeping;
}

Node* FindIn(const std::vector<std::unique_ptr<Node>>& roots, std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->name() != head) continue;
        return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
    }
    return nullptr;
}

std::unique_ptr<Node> CopyTree(World& world, const Node& original, CloneMap& map,
                               std::vector<std::pair<const Component*, Component*>>& components) {
    auto copy = std::make_unique<Node>(world, original.name());
    copy->SetTag(original.tag());
    copy->ReserveLike(original);
    copy->SetActiveRaw(original.activeSelf());
    copy->rect() = original.rect();
    map.Add(original, *copy);
    for (std::size_t i = 0; i < original.componentCount(); ++i) {
        const Component& c = original.component(i);
        const ComponentInfo* info = world.registry().Find(c);
        if (!info)
            throw std::logic_error("cannot clone '" + original.name() +
                                   "': a component type is not registered");
        auto made = info->create();
        map.Add(c, *made);
        components.emplace_back(&c, made.get());
        Lifecycle::AttachRaw(*copy, std::move(made));
    }
    for (std::size_t i = 0; i < original.childCount(); ++i) {
        copy->AddChild(CopyTree(world, original.child(i), map, components));
    }
    return copy;
}

// A list of a hundred thousand buttons is a million small blocks. glibc keeps small freed blocks
// unmerged and merges them all at the next large request, a walk over the whole freed list that
// misses the cache once it outgrows it: closing such a list cost more per button the longer it
// was. Merged as each is freed, while it is still in the cache, the cost stays per button.
void MergeFreedBlocksAtOnce() {
#if defined(__GLIBC__)
    static const bool once = mallopt(M_MXFAST, 0) == 1;
    (void)once;
#endif
}

}  // namespace

World::World(const Registry& registry, Services services)
    : registry_(registry),
      services_(std::move(services)),
      watch_(*services_.prefs, *services_.ledger, *services_.files),
      platform_{*this,
                watch_.prefs(),
                watch_.ledger(),
                watch_.files(),
                *services_.xml,
                *services_.random,
                *services_.clock,
                *services_.log,
                *services_.audio,
                *services_.physics,
                *services_.language,
                *services_.textCase,
                *services_.ads,
                *services_.urls,
                stores_,
                services_.storeRecovery ? *services_.storeRecovery : noRecovery_,
                Filled(services_.saveKeeping)} {
    MergeFreedBlocksAtOnce();
    services_.physics->Attach(*this);
    services_.ads->Attach(*this);
    services_.urls->Attach(*this);
}

// Teardown runs no lifecycle call; members go in reverse order, the tree before the services.
World::~World() = default;

Node* World::Find(std::string_view path) { return FindIn(roots_, path); }

const std::string& World::Intern(std::string_view text) { return interned_.Intern(text); }

std::uint32_t World::TagNumber(std::string_view tag) { return NumberIn(tags_, &Intern(tag)); }

Node* World::FindPrefab(std::string_view path) const { return FindIn(prefabs_, path); }

Node& World::AddRoot(std::unique_ptr<Node> root) {
    roots_.push_back(std::move(root));
    Node& node = *roots_.back();
    if (awake_) Lifecycle::Activate(node);
    return node;
}

Node& World::AddPrefab(std::unique_ptr<Node> prefab) {
    prefab->SetTemplate(true);
    prefabs_.push_back(std::move(prefab));
    return *prefabs_.back();
}

void World::Awaken() {
    awake_ = true;
    // What the game writes while it starts (a new player's defaults) is one transaction, up
    // to the end of the first frame or the first press, whichever comes first: nothing the
    // player did is in it.
    startupBatch_ = dynamic_cast<PreferenceBackend*>(services_.prefs.get());
    if (startupBatch_) startupBatch_->BeginBatch();
    for (std::size_t i = 0; i < roots_.size(); ++i) Lifecycle::Activate(*roots_[i]);
}

void World::EndStartupBatch() {
    if (!startupBatch_) return;
    PreferenceBackend& store = *startupBatch_;
    startupBatch_ = nullptr;
    try {
        store.EndBatch();
    } catch (const std::exception& e) {
        platform_.log.Error(e.what());
    }
}

Node& World::Instantiate(const Object& original, Object& parent) {
    CloneMap map(registry_);
    std::vector<std::pair<const Component*, Component*>> components;
    auto copy = CopyTree(*this, static_cast<const Node&>(original), map, components);
    for (auto [from, to] : components) {
        const ComponentInfo& info = *registry_.Find(*from);
        const void* source = info.self(const_cast<Component&>(*from));
        void* target = info.self(*to);
        for (const FieldInfo& field : info.fields) field.copy(source, target, map);
    }
    copy->SetTemplate(false);
    copy->rect().rotation = 0;
    Node& node = static_cast<Node&>(parent).AddChild(std::move(copy));
    node.SetLocalPosition({});
    if (awake_) Lifecycle::Activate(node);
    return node;
}

void World::Destroy(Object& object) {
    auto& node = static_cast<Node&>(object);
    if (node.destroyPending()) return;
    node.MarkDestroyPending();
    pendingDestroy_.push_back(&node);
}

bool World::KeepAfterAll(Object& object) {
    auto& node = static_cast<Node&>(object);
    if (!node.destroyPending()) return false;
    node.MarkDestroyPending(false);
    return true;
}

template <class Visit>
void World::ForEachLiveComponent(Visit&& visit) {
    // A hook may switch objects off as the walk goes; their components are no longer live
    // then, which Lifecycle checks before each call.
    auto walk = [&](auto& self, Node& node) -> void {
        for (std::size_t i = 0; i < node.componentCount(); ++i) visit(node.component(i));
        if (!node.HoldsBelow(NodePart::FrameHooks)) return;
        for (std::size_t i = 0; i < node.childCount(); ++i) {
            Node& child = node.child(i);
            if (child.activeSelf() && child.Holds(NodePart::FrameHooks)) self(self, child);
        }
    };
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        Node& root = *roots_[i];
        if (root.activeInHierarchy() && root.Holds(NodePart::FrameHooks)) walk(walk, root);
    }
}

void World::SetScreen(const ScreenAreas& areas) {
    if (screen() == areas) return;
    screen_ = areas;
    for (const auto& root : roots_) root->Moved();
}

void World::TellIfAWriteFailed() {
    if (!watch_.TakeFailure()) return;
    // Rare, so the whole tree is searched, the objects switched off too: a notice shows itself.
    auto find = [&](auto& self, Node& node) -> WriteFailureNotice* {
        for (std::size_t i = 0; i < node.componentCount(); ++i) {
            if (auto* notice = dynamic_cast<WriteFailureNotice*>(&node.component(i))) return notice;
        }
        for (std::size_t i = 0; i < node.childCount(); ++i) {
            if (WriteFailureNotice* notice = self(self, node.child(i))) return notice;
        }
        return nullptr;
    };
    for (const auto& root : roots_) {
        if (WriteFailureNotice* notice = find(find, *root)) {
            try {
                notice->WriteFailed();
            } catch (const std::exception& e) {
                platform_.log.Error(std::string("cannot tell the player that a write failed: ") + e.what());
            }
            return;
        }
    }
}

void World::Frame() {
    services_.clock->Tick();
    const float dt = services_.clock->DeltaTime();
    time_ += dt;
    ForEachLiveComponent([](Component& c) { Lifecycle::StartIfDue(c); });
    ForEachLiveComponent([](Component& c) { Lifecycle::UpdateIfDue(c); });
    LayOut(*this, dt);
    StepPhysics(dt);
    AnimateAll(*this, dt);
    if (services_.renderer) services_.renderer->Render(*this);
    DestroyPending();
    EndStartupBatch();
}

void World::StepPhysics(float dt) {
    contacts_.clear();
    services_.physics->Step(*this, dt, contacts_);
    for (const TriggerContact& contact : contacts_) {
        auto deliver = [](Collider2D* to, Collider2D* other) {
            Object& object = to->gameObject();
            for (std::size_t i = 0; i < object.componentCount(); ++i)
                Lifecycle::TriggerEnter(object.component(i), *other);
        };
        deliver(contact.a, contact.b);
        deliver(contact.b, contact.a);
    }
}

void World::Press(Button& button) { Invoke(button.onClick, button.gameObject()); }

void World::Invoke(const BindingList& bound, Object& owner) {
    EndStartupBatch();
    // A copy, which keeps the array: the operation may rebuild the very list this button
    // belongs to.
    const BindingList bindings = bound;
    for (const ButtonBinding& binding : bindings) {
        Object* target = binding.targetsOwner ? &owner : binding.target.get();
        if (!target) continue;
        if (binding.component == kObjectBinding) {
            target->SetActive(std::get<bool>(binding.argument));
            continue;
        }
        const BindingArgument argument =
            binding.passesOwner ? BindingArgument(owner.ref()) : binding.argument;
        for (std::size_t i = 0; i < target->componentCount(); ++i) {
            Component& c = target->component(i);
            const ComponentInfo* info = registry_.Find(c);
            if (!info || info->name != binding.component) continue;
            if (const OperationInfo* op = info->FindOperation(binding.operation.str())) {
                ForgetFailedWrites();
                try {
                    op->call(c, argument);
                } catch (const std::exception& e) {
                    platform_.log.Error(binding.component + "." + binding.operation + " on '" +
                                        target->name() + "': " + e.what());
                    TellIfAWriteFailed();
                }
            }
            break;
        }
    }
}

// The one place where destroyed objects leave the tree: at the end of the frame, so that
// every call of the frame saw the same tree, and references expire all at once.
void World::DestroyPending() {
    while (!pendingDestroy_.empty()) {
        std::vector<Node*> batch;
        batch.swap(pendingDestroy_);
        // One destroyed, kept after all and destroyed again is listed twice, and leaves once.
        std::erase_if(batch, [](Node* n) {
            if (!n->destroyPending() || n->leaving_) return true;  // kept after all, or listed before
            for (Node* p = n->parent(); p; p = p->parent()) {
                if (p->destroyPending()) return true;  // goes with its ancestor
            }
            n->leaving_ = true;
            return false;
        });
        for (Node* n : batch) Lifecycle::Destroy(*n);
        // Each parent drops its leaving children in one pass that keeps the others in order, so
        // that a list of thousands is cleared in linear time, and a few buttons leaving it cost
        // a pass over its pointers only. Only this batch leaves: a hook above may have
        // destroyed more, which get their own calls in the next round.
        bool rootsLeave = false;
        for (Node* n : batch) {
            n->leaving_ = true;
            rootsLeave |= !n->parent();
        }
        std::erase_if(batch, [](const Node* n) { return !n->parent(); });
        if (batch.size() <= kFewLeaving) {
            const std::less<const Node*> before;
            std::sort(batch.begin(), batch.end(), [&](const Node* a, const Node* b) {
                return a->parent() != b->parent() ? before(a->parent(), b->parent()) : before(a, b);
            });
            for (auto from = batch.begin(); from != batch.end();) {
                Node* parent = (*from)->parent();
                const auto to =
                    std::find_if(from, batch.end(), [&](const Node* n) { return n->parent() != parent; });
                parent->DropFewChildren({&*from, static_cast<std::size_t>(to - from)});
                from = to;
            }
        } else {
            std::vector<Node*> parents;
            for (Node* n : batch) parents.push_back(n->parent());
            std::sort(parents.begin(), parents.end());
            parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
            for (Node* p : parents) p->DropLeavingChildren();
        }
        if (rootsLeave) std::erase_if(roots_, [](const std::unique_ptr<Node>& r) { return r->leaving_; });
    }
}

}  // namespace lootline::engine
