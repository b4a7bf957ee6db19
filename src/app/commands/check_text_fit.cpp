// Every label of every page measured with the game's own fonts, as the window lays it out, in
// both languages and with the longest names, the dearest items and the most coins a player can
// bring to it.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "app/commands/scene_checks.h"
#include "case_opening/case_bttn.h"
#include "case_opening/win_view.h"
#include "engine/layout/canvas_geometry.h"
#include "engine/node.h"
#include "engine/ui/canvas_view.h"
#include "engine/ui/scene_painter.h"
#include "engine/ui/text_fit.h"
#include "engine/ui/text_layout.h"
#include "game_common/follows_language.h"
#include "game_common/well_known.h"
#include "platform/ledger.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "player_data/coins.h"
#include "player_data/drop.h"
#include "player_data/inventory_store.h"
#include "player_data/items.h"
#include "shell/achievements.h"
#include "shell/load_app.h"
#include "shell/swich_categories.h"

namespace lootline {
namespace {

using engine::DrawCommand;
using engine::FittedText;
using engine::Intersect;
using engine::IsEmpty;

// The screens the game is played on, and the least a text may show there.
constexpr Vec2 kPhone{390, 844};
constexpr Vec2 kLandscape{1200, 675};
constexpr float kLegibleCssPixels = 12;
// Best fit may take a label down this far and no further: below, it looks smaller than its
// neighbours.
constexpr float kShrinkFloor = 0.8f;
// How many items of each kind the worst-case inventory takes.
constexpr std::size_t kWorstItems = 3;
// How often the worst-case player opened the longest-named case.
constexpr int kMostOpenings = 1000;

float ScaleOn(const engine::SceneSettings& settings, Vec2 window) {
    return engine::CanvasView(settings, window).scale();
}

std::string Units(float v) { return std::to_string(static_cast<int>(std::ceil(v))); }

// Tenths, rounded down, so that a size just short of a floor never reads as the floor itself.
std::string CssPixels(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", std::floor(v * 10) / 10);
    return buffer;
}

// Where a laid-out label's lines lie in canvas units, y up, as the window places them in the
// box (less the blank above and below a line's glyphs).
Rect InkOf(const DrawCommand& c, const FittedText& fitted, float scale) {
    const Vec2 align = engine::AlignmentFactors(c.text.alignment);
    const Vec2 size{fitted.width / scale * c.scale.x, fitted.height / scale * c.scale.y};
    const float left = c.quad.center.x - c.quad.size.x / 2 + (c.quad.size.x - size.x) * align.x;
    const float top = c.quad.center.y + c.quad.size.y / 2 - (c.quad.size.y - size.y) * align.y;
    const float blank = 0.15f * fitted.pixelSize / scale * c.scale.y;
    return {left, top - size.y + blank, size.x, std::max(0.0f, size.y - 2 * blank)};
}

bool Covers(const DrawCommand& c, const Rect& area) {
    if (c.kind == DrawCommand::Kind::Text || c.quad.rotation != 0 || c.color.a < 0.9f) return false;
    const Rect r = Intersect(c.quad.Bounds(), c.clip);
    return r.x <= area.x && r.y <= area.y && r.x + r.width >= area.x + area.width &&
           r.y + r.height >= area.y + area.height;
}

// Where an object's rectangle lies on the canvas, when it is not turned.
std::optional<Rect> OnCanvas(const Object& object, const engine::SceneSettings& settings) {
    const auto& node = static_cast<const engine::Node&>(object);
    if (node.worldRotation() != 0) return std::nullopt;
    const Rect world = node.worldRect();
    const float k = 1 / settings.UnitsPerUi();
    return Rect{world.x * k, world.y * k, world.width * k, world.height * k};
}

bool Holds(const Rect& r, Vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// What a label is drawn on: the nearest picture at or above it that holds its box's middle (a
// tile, a row, a frame); a caption under a picture is drawn on what holds them both.
std::optional<std::pair<const Object*, Rect>> FrameOf(const Object& label, Vec2 middle,
                                                      const engine::SceneSettings& settings) {
    for (const Object* up = &label; up; up = up->parent()) {
        const Image* image = up->GetComponent<Image>();
        if (!image || !image->enabled() || (!image->sprite && image->color.a <= 0)) continue;
        const std::optional<Rect> rect = OnCanvas(*up, settings);
        if (!rect) return std::nullopt;
        if (Holds(*rect, middle)) return std::pair{up, *rect};
    }
    return std::nullopt;
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

bool Within(const Object& object, const Object* subtree) {
    for (const Object* up = &object; up; up = up->parent())
        if (up == subtree) return true;
    return !subtree;
}

bool HoldsText(const Object& object) {
    if (object.GetComponent<Text>()) return true;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (HoldsText(object.child(i))) return true;
    return false;
}

class TextFit {
public:
    TextFit(SceneChecks& checks, engine::TextMetrics& fonts)
        : checks_(checks),
          world_(checks.scene().world()),
          fonts_(fonts),
          scales_{1, ScaleOn(world_.settings, kPhone), ScaleOn(world_.settings, kLandscape)},
          legible_(LegibleFontSize(world_.settings)) {}

    void Run() {
        CheckLoadingScreen();
        PrepareTheWorstCase();
        for (const char* language : {"EN", "RU"}) {
            language_ = language;
            world_.platform().prefs.SetString("Language", language);
            TellLanguageChanged(world_);
            Frames(2);
            CheckPages();
        }
        for (auto& [key, problem] : found_)
            checks_.Report(problem.path, problem.field, problem.wrong, problem.right);
    }

private:
    struct Shown {
        const DrawCommand* command;
        const Object* object;
        Rect ink;  // as the last of the scales lays it out
    };

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world_.Frame();
    }

    const char* LanguageName() const { return language_ == std::string("RU") ? "Russian" : "English"; }

    void Add(const Object& at, std::string kind, std::string wrong, std::string right) {
        const std::string path = PathOf(at);
        found_.try_emplace(path + "\n" + kind + "\n" + language_,
                           Problem{path, "Text", "in " + std::string(LanguageName()) + ", " + wrong, right});
    }

    // Each tip in turn on the loading screen, before it ends.
    void CheckLoadingScreen() {
        for (LoadApp* loader : checks_.scene().All<LoadApp>()) {
            Text* label = loader->tipsText.get();
            if (!label) continue;
            for (const Tips& tip : loader->tips) {
                for (const auto& [language, text] :
                     {std::pair{"RU", &tip.tipsText}, {"EN", &tip.tipsTextEN}}) {
                    language_ = language;
                    label->text = *text;
                    CheckScreen(&loader->gameObject());
                }
            }
        }
        // The loading screen lasts its bar's length; then the pages show.
        Frames(60 * 4);
    }

    // The player the labels have least room for: the most coins the wallet holds, the
    // longest-named and the dearest items of the catalogue, every achievement not yet earned.
    void PrepareTheWorstCase() {
        Platform& platform = world_.platform();
        for (Coins* coins : checks_.scene().All<Coins>()) coins->AddCoins(INT_MAX);
        for (const Achievements* row : checks_.scene().All<Achievements>())
            if (!platform.prefs.HasKey(row->achievementsTeg)) platform.prefs.SetInt(row->achievementsTeg, 0);
        std::vector<Items*> catalogues = checks_.scene().All<Items>();
        if (catalogues.empty()) return;
        const std::vector<ItemsParanetrs>& items = catalogues.front()->item;
        std::vector<std::int32_t> order(items.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::int32_t>(i);
        std::set<std::int32_t> chosen;
        const auto takeFirst = [&](auto longer) {
            std::stable_sort(order.begin(), order.end(), longer);
            for (std::size_t i = 0; i < std::min(kWorstItems, order.size()); ++i) chosen.insert(order[i]);
        };
        const auto width = [&](const std::string& name) { return fonts_.Width(name, 40, false); };
        takeFirst([&](auto a, auto b) { return width(items[a].nameRU) > width(items[b].nameRU); });
        takeFirst([&](auto a, auto b) { return width(items[a].nameEN) > width(items[b].nameEN); });
        takeFirst([&](auto a, auto b) { return items[a].itemsPricent > items[b].itemsPricent; });
        InventoryStore& store = InventoryStore::Of(platform);
        for (const std::int32_t index : chosen) {
            store.SaveInventory(store.NewInventoryEntry(index));
            worst_.push_back(items[static_cast<std::size_t>(index)]);
        }
        RecordOpenings(std::vector<std::int32_t>(chosen.begin(), chosen.end()));
    }

    // A history of openings for the statistics: every case opened, the longest-named a
    // thousand times, each giving one of the chosen items in turn.
    void RecordOpenings(const std::vector<std::int32_t>& items) {
        std::vector<Coins*> wallets = checks_.scene().All<Coins>();
        std::vector<CaseBttn*> cases = checks_.scene().All<CaseBttn>();
        if (wallets.empty() || cases.empty() || items.empty()) return;
        const auto longest = std::max_element(cases.begin(), cases.end(), [&](auto* a, auto* b) {
            return fonts_.Width(a->nameCaseRU, 40, false) < fonts_.Width(b->nameCaseRU, 40, false);
        });
        LedgerWrite write;
        std::size_t next = 0;
        for (const CaseBttn* box : cases) {
            for (int i = 0; i < (box == *longest ? kMostOpenings : 1); ++i) {
                LedgerRow row =
                    Coins::Row(StoredName(LedgerAction::ItemWon), {}, {{0, items[next++ % items.size()]}});
                row.subject = box->nameCaseEN;
                write.rows.push_back(std::move(row));
            }
        }
        wallets.front()->Commit(0, std::move(write));
    }

    // The win view of each of those items, as a draw hands it over.
    void CheckTheWins(const std::set<const Object*>& pages) {
        for (WinView* view : checks_.scene().All<WinView>()) {
            Object& at = view->gameObject();
            const Object* page = &at;
            while (page && !pages.contains(page)) page = page->parent();
            if (!page) continue;
            for (std::size_t i = 0; i < pages_->categories.size(); ++i)
                if (pages_->categories[i].get() == page)
                    pages_->ActiveCategories(static_cast<std::int32_t>(i));
            const bool wasShown = at.activeSelf();
            at.SetActive(true);
            for (const ItemsParanetrs& item : worst_) {
                view->Show(item);
                Frames(2);
                CheckScreen(&at);
            }
            at.SetActive(wasShown);
            Frames(1);
        }
    }

    // Each page as the page switch shows it, with its hidden parts one at a time; then the
    // hidden parts outside the pages (the notice, the toast, the adverts, the prompts). A scene
    // without pages is checked as it starts.
    void CheckPages() {
        Object* switcher = world_.Find(well_known::kCategoriesSystems);
        SwichCategories* pages = pages_ = switcher ? switcher->GetComponent<SwichCategories>() : nullptr;
        std::set<const Object*> skip;
        if (pages) {
            for (const ObjectRef& page : pages->categories)
                if (page) skip.insert(page.get());
            for (std::size_t i = 0; i < pages->categories.size(); ++i) {
                Object* page = pages->categories[i].get();
                if (!page) continue;
                pages->ActiveCategories(static_cast<std::int32_t>(i));
                Frames(2);
                if (!page->activeInHierarchy()) continue;
                CheckScreen(nullptr);
                ShowEachHidden(*page, skip);
                TapEachItem(*page, nullptr);
                pages->ActiveCategories(static_cast<std::int32_t>(i));
                Frames(2);
            }
            CheckTheWins(skip);
        } else {
            CheckScreen(nullptr);
        }
        for (std::size_t i = 0; i < world_.rootCount(); ++i) ShowEachHidden(world_.root(i), skip);
    }

    // Taps each item button `from` shows, in turn, as a player picks items: the sale window of
    // each, the contract's sum of all of them, the slots of a craft; checks what `subtree`
    // shows after each (the whole screen when none).
    void TapEachItem(Object& from, const Object* subtree) {
        std::vector<ComponentRef<Button>> items;
        for (const Drop* item : checks_.scene().All<Drop>()) {
            const Object& at = item->gameObject();
            Button* button = at.GetComponent<Button>();
            if (button && button->interactable && at.activeInHierarchy() && Within(at, &from))
                items.push_back(RefOf(*button));
        }
        for (const ComponentRef<Button>& button : items) {
            // A tap may rebuild the list: what went with it is not tapped.
            if (!button || !button->gameObject().activeInHierarchy()) continue;
            world_.Press(*button);
            Frames(2);
            CheckScreen(subtree);
        }
    }

    // Shows each hidden part of `from` that holds a label, one at a time, with its items tapped,
    // and what it hides in turn: the windows, results and messages a page shows when the player
    // gets there.
    void ShowEachHidden(Object& from, const std::set<const Object*>& skip) {
        for (std::size_t i = 0; i < from.childCount(); ++i) {
            Object& child = from.child(i);
            if (skip.contains(&child) || !HoldsText(child)) continue;
            if (child.activeSelf()) {
                ShowEachHidden(child, skip);
                continue;
            }
            child.SetActive(true);
            Frames(1);
            if (child.activeInHierarchy()) {
                CheckScreen(&child);
                TapEachItem(child, &child);
                ShowEachHidden(child, skip);
            }
            child.SetActive(false);
            Frames(1);
        }
    }

    // The labels on screen (of `subtree` only, when given): each fits its box at a legible size
    // not far below its own, and none lies over another unless something drawn between them
    // hides it.
    void CheckScreen(const Object* subtree) {
        engine::ScenePainter painter;
        engine::PointerInput input;
        engine::DrawList frame;
        painter.Paint(world_, input, frame);
        std::vector<std::pair<std::size_t, Shown>> shown;
        for (std::size_t i = 0; i < frame.commands.size(); ++i) {
            const DrawCommand& c = frame.commands[i];
            if (c.kind != DrawCommand::Kind::Text || !c.owner || c.text.text.empty()) continue;
            const Object& object = c.owner->gameObject();
            if (!Within(object, subtree)) continue;
            if (auto laid = Measure(c, object)) {
                CheckOnItsFrame(*laid);
                shown.emplace_back(i, std::move(*laid));
            }
        }
        for (std::size_t a = 0; a < shown.size(); ++a) {
            for (std::size_t b = a + 1; b < shown.size(); ++b) {
                const Rect both = Intersect(shown[a].second.ink, shown[b].second.ink);
                if (IsEmpty(both) || both.width < 2 || both.height < 2) continue;
                bool hidden = false;
                for (std::size_t k = shown[a].first + 1; k < shown[b].first && !hidden; ++k)
                    hidden = Covers(frame.commands[k], both);
                if (hidden) continue;
                const Shown& over = shown[b].second;
                const Shown& under = shown[a].second;
                Add(*over.object, "over " + PathOf(*under.object),
                    "\"" + over.command->text.text + "\" lies over \"" + under.command->text.text + "\" of " +
                        PathOf(*under.object),
                    "labels apart, each in a box of its own");
            }
        }
    }

    void CheckOnItsFrame(const Shown& label) {
        const auto frame = FrameOf(*label.object, label.command->quad.center, world_.settings);
        if (frame && !Inside(label.ink, frame->second, 2))
            Add(*label.object, "frame",
                "\"" + label.command->text.text + "\" runs past the edge of " +
                    (frame->first == label.object ? std::string("its own picture") : PathOf(*frame->first)),
                "a label inside what it is drawn on");
    }

    // The label laid out at each scale the game is drawn at; problems with its fit reported.
    // None when nothing of it shows.
    std::optional<Shown> Measure(const DrawCommand& c, const Object& at) {
        if (c.scale.x <= 0 || c.scale.y <= 0) return std::nullopt;
        const Vec2 own{c.quad.size.x / c.scale.x, c.quad.size.y / c.scale.y};
        const std::string quoted = "\"" + c.text.text + "\"";
        std::optional<Shown> shown;
        for (const float scale : scales_) {
            const FittedText fitted = engine::FitText(c.text, scale, own * scale, fonts_);
            const float width = fitted.width / scale;
            const float height = (fitted.height - 0.3f * fitted.pixelSize) / scale;
            const auto measure = [&](std::string_view s) {
                return fonts_.Width(s, fitted.pixelSize, c.text.bold);
            };
            // A word wider than the box is cut between two lines, which fit the box.
            const float word = engine::WidestWord(c.text.text, measure) / scale;
            if (c.text.wrap && word > own.x + 1) {
                Add(at, "word",
                    quoted + " cuts a word of " + Units(word) + " units over two lines, in a box of " +
                        Units(own.x) + " across",
                    "a box as wide as its widest word");
            }
            if (width > own.x + 1 || height > own.y + 1) {
                Add(at, "fit",
                    quoted + " takes " + Units(width) + " x " + Units(height) + " units at size " +
                        Units(fitted.pixelSize / scale) + ", in a box of " + Units(own.x) + " x " +
                        Units(own.y),
                    "a box that holds it (or a shorter text)");
            }
            const float size = fitted.pixelSize / scale;
            if (c.text.bestFit && size < kShrinkFloor * c.text.fontSize - 0.5f) {
                Add(at, "shrunk",
                    quoted + " is shrunk to size " + Units(size) + ", " +
                        std::to_string(static_cast<int>(100 * size / c.text.fontSize)) + "% of its " +
                        std::to_string(c.text.fontSize),
                    "at least " + std::to_string(static_cast<int>(kShrinkFloor * 100)) +
                        "% of its size: a box that holds it");
            }
            // The floor holds the design's sizes, before the window rounds them to its pixels;
            // best fit may take a longer text down to its least size.
            const float onCanvas = size * std::min(c.scale.x, c.scale.y);
            const float least = static_cast<float>(c.text.minFontSize) * std::min(c.scale.x, c.scale.y);
            if (scale == scales_.front() && c.text.bestFit && least < legible_ - 0.5f &&
                onCanvas >= legible_ - 0.5f) {
                Add(at, "least",
                    quoted + " may be shrunk by best fit to " + std::to_string(std::lround(least)) + " units",
                    "a minFontSize of at least " + std::to_string(legible_) + " units, " +
                        CssPixels(kLegibleCssPixels) +
                        " CSS px on a 390 x 844 phone and in a 1200 x 675 window");
            }
            if (scale == scales_.front() && onCanvas < legible_ - 0.5f) {
                Add(at, "small",
                    quoted + " shows at " + std::to_string(std::lround(onCanvas)) + " units, " +
                        CssPixels(onCanvas * *std::min_element(scales_.begin(), scales_.end())) +
                        " CSS px on the smallest screen",
                    "at least " + std::to_string(legible_) + " units, " + CssPixels(kLegibleCssPixels) +
                        " CSS px on a 390 x 844 phone and in a 1200 x 675 window");
            }
            shown = Shown{&c, &at, InkOf(c, fitted, scale)};
        }
        if (!shown || IsEmpty(Intersect(shown->ink, c.clip))) return std::nullopt;
        return shown;
    }

    SceneChecks& checks_;
    engine::World& world_;
    engine::TextMetrics& fonts_;
    // Pixels per canvas unit: the design's, then the phone's and the landscape window's at one
    // pixel per CSS pixel, where rounding to whole pixel sizes and hinting widen text most.
    std::vector<float> scales_;
    int legible_;
    std::string language_ = "EN";
    SwichCategories* pages_ = nullptr;
    std::vector<ItemsParanetrs> worst_;     // the longest-named and the dearest items
    std::map<std::string, Problem> found_;  // by object, kind and language: each once, by path
};

}  // namespace

int LegibleFontSize(const engine::SceneSettings& settings) {
    const float scale = std::min(ScaleOn(settings, kPhone), ScaleOn(settings, kLandscape));
    return static_cast<int>(std::ceil(kLegibleCssPixels / scale - 1e-3f));
}

void CheckTextFit(SceneChecks& checks, engine::TextMetrics& fonts) { TextFit(checks, fonts).Run(); }

}  // namespace lootline
