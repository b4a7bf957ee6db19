/*
 * Builds a full-screen advert out of ordinary nodes and adds it to the attached world as a root.
 * Both Show calls first ask CanShow, which needs adverts to be supported, a world to be attached
 * and no other advert to be active. Build then makes the same screen for both kinds, differing in
 * the control's label and click method, and a rewarded Show adds the countdown time and the
 * callback to its AdvertScreen. The service keeps only a reference to the screen, through which it
 * later tells whether the advert is still up.
 */
#include "engine/services/local_ad_service.h"

#include <memory>

#include "engine/services/advert_screen.h"
#include "engine/ui/sorting_order.h"
#include "engine/world.h"
#include "platform/log.h"
#include "platform/system_language.h"
#include "platform/widgets.h"

namespace lootline::engine {
namespace {

// Over everything the game draws, its own overlays included.
constexpr int kAdvertOrder = 1000;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGold{1, 0.84f, 0.3f, 1};

// Filled by position, so both tables below must keep this order of fields.
struct Words {
    const char* badge;
    const char* title;
    const char* body;
    const char* close;
    const char* skip;
};

constexpr Words kEnglish{"ADVERT", "lootline community",
                         "New cases, promo codes and news every week on our community page.", "CLOSE",
                         "SKIP"};
constexpr Words kRussian{"РЕКЛАМА", "Сообщество lootline",
                         "Новые кейсы, промокоды и новости каждую неделю на странице нашего сообщества.",
                         "ЗАКРЫТЬ", "ПРОПУСТИТЬ"};

// The parent takes ownership of the node; the returned reference is for adding components and
// children.
Node& Child(Node& parent, const char* name, Vec2 position, Vec2 size) {
    auto node = std::make_unique<Node>(parent.world(), name);
    node->rect().anchoredPosition = position;
    node->rect().sizeDelta = size;
    return parent.AddChild(std::move(node));
}

Text& Label(Node& node, const char* text, int fontSize, Color color, bool bold) {
    Text& label = node.world().AddComponent<Text>(node);
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    label.bestFit = true;
    // Whole-number division: a size of 44 may shrink to 29, one of 66 to 44.
    label.minFontSize = fontSize * 2 / 3;
    // A label must not catch the tap meant for the button picture behind it.
    label.raycastTarget = false;
    return label;
}

Image& Picture(Node& node, const char* sprite, Color color) {
    Image& image = node.world().AddComponent<Image>(node);
    image.sprite = Sprite{sprite};
    image.color = color;
    return image;
}

}  // namespace

void LocalAdService::Initialize(const std::string& gameId, bool testMode) {
    // Without an attached world there is no log to write to.
    if (world_)
        world_->platform().log.Info("local adverts for '" + gameId + "'" + (testMode ? " in test mode" : ""));
}

// A screen that is gone or has been deactivated does not count, so the next advert may show.
Object* LocalAdService::showing() const {
    Object* screen = screen_.get();
    return screen && screen->activeSelf() ? screen : nullptr;
}

bool LocalAdService::CanShow() const { return supported_ && world_ && !showing(); }

void LocalAdService::Show(const std::string& /*placement*/) {
    // With no callback to tell, a placement that cannot show is dropped silently.
    if (CanShow()) Build(false);
}

void LocalAdService::Show(const std::string& /*placement*/, std::function<void(ShowResult)> done) {
    // The callback runs before Show returns, so callers must be ready for an immediate answer.
    if (!CanShow()) return done(ShowResult::Failed);
    Node& screen = Build(true);
    // Build always adds this component, so the pointer needs no check.
    AdvertScreen& advert = *screen.GetComponent<AdvertScreen>();
    advert.remaining = rewardedSeconds_;
    advert.done = std::move(done);
}

// The advert is a root of its own, added last, so that it is drawn over everything and its
// backdrop takes every tap meant for the game below.
Node& LocalAdService::Build(bool rewarded) {
    World& world = *world_;
    // Every kind but Other gets the Russian words, Ukrainian and Belarusian included.
    const bool russian = world.platform().language.Get() != SystemLanguageKind::Other;
    const Words& words = russian ? kRussian : kEnglish;

    auto root = std::make_unique<Node>(world, "Advert");
    // Anchors at opposite corners with no extra size stretch the backdrop over the whole parent
    // area.
    root->rect().anchorMin = {0, 0};
    root->rect().anchorMax = {1, 1};
    root->rect().sizeDelta = {0, 0};
    Picture(*root, "", {0.03f, 0.02f, 0.08f, 0.96f});
    world.AddComponent<SortingOrder>(*root).order = kAdvertOrder;

    Node& card = Child(*root, "Card", {0, 80}, {920, 1240});
    // The card's pictures are no tap targets, which leaves taps to the backdrop and the control.
    Picture(card, "ui/panel", kWhite).raycastTarget = false;
    Node& badge = Child(card, "Badge", {0, 540}, {330, 80});
    Picture(badge, "ui/button", kGold).raycastTarget = false;
    Label(Child(badge, "Text", {0, 0}, {310, 70}), words.badge, 44, {0.1f, 0.07f, 0.16f, 1}, true);
    Picture(Child(card, "Glow", {0, 200}, {560, 560}), "ui/glow", {0.6f, 0.45f, 1, 0.6f}).raycastTarget =
        false;
    Image& art = Picture(Child(card, "Art", {0, 200}, {400, 400}), "ui/cases/case_05", kWhite);
    art.preserveAspect = true;
    art.raycastTarget = false;
    Label(Child(card, "Title", {0, -90}, {860, 100}), words.title, 66, kWhite, true);
    Text& body =
        Label(Child(card, "Body", {0, -250}, {820, 190}), words.body, 44, {0.85f, 0.85f, 0.95f, 1}, false);
    // Undoes what Label set, so the body stays at size 44 instead of being fitted.
    body.bestFit = false;
    // Starts empty; AdvertScreen gets a reference to it below.
    Text& countdown = Label(Child(card, "Countdown", {0, -460}, {820, 80}), "", 48, kGold, true);

    Node& control = Child(*root, "Close", {0, -720}, {600, 130});
    Picture(control, "ui/button", {0.45f, 0.32f, 0.92f, 1});
    Label(Child(control, "Label", {0, 0}, {560, 110}), rewarded ? words.skip : words.close, 46, kWhite, true);

    AdvertScreen& advert = world.AddComponent<AdvertScreen>(*root);
    advert.rewarded = rewarded;
    advert.russian = russian;
    advert.countdown = RefOf(countdown);
    Button& button = world.AddComponent<Button>(control);
    // The click finds its method by type and method name. These are strings, so the compiler will
    // not notice when a method of AdvertScreen is renamed.
    button.onClick.push_back(
        {root->ref(), std::string(AdvertScreen::kTypeName), rewarded ? "Skip" : "Close", {}});

    // The move empties root, so from here on the node is reached through the returned reference.
    Node& added = world.AddRoot(std::move(root));
    screen_ = added.ref();
    return added;
}

}  // namespace lootline::engine
