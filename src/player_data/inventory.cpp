#include "player_data/inventory.h"

#include <charconv>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "player_data/coins.h"
#include "player_data/drop.h"
#include "player_data/inventory_list.h"
#include "player_data/items.h"
#include "game_common/sale_text.h"
#include "game_common/scene_lookup.h"

namespace lootline {
namespace {

constexpr std::string_view kEntry = "InventoryDrop";

std::int32_t EntryNumber(const XmlElement& entry, std::string_view attribute, const std::string& path) {
    const std::string* text = entry.Attribute(attribute);
    if (text) {
        std::int32_t value = 0;
        const char* end = text->data() + text->size();
        const auto [stop, error] = std::from_chars(text->data(), end, value);
        if (error == std::errc{} && stop == end) return value;
    }
    throw InventoryError(path + ": an entry's " + std::string(attribute) + " is " +
                         (text ? "\"" + *text + "\"" : std::string("missing")) + ", not a 32-bit integer");
}

// Moves the entries of `owner` to the end of `borrower` and, once out of scope, back to their
// own places. An append must leave the kept root as it was, and copying every entry instead
// would cost more than parsing the whole file.
class LentEntries {
public:
    LentEntries(XmlElement& owner, XmlElement& borrower) : owner_(owner), borrower_(borrower) {
        // Room for everything first, so that no entry is left half lent by a failed allocation.
        places_.reserve(owner.children.size());
        borrower.children.reserve(borrower.children.size() + owner.children.size() + 1);
        first_ = borrower.children.size();
        for (std::size_t i = 0; i < owner.children.size(); ++i) {
            if (owner.children[i].name != kEntry) continue;
            places_.push_back(i);
            borrower.children.push_back(std::move(owner.children[i]));
        }
    }
    LentEntries(const LentEntries&) = delete;
    LentEntries& operator=(const LentEntries&) = delete;
    ~LentEntries() {
        for (std::size_t k = 0; k < places_.size(); ++k) {
            owner_.children[places_[k]] = std::move(borrower_.children[first_ + k]);
        }
    }

private:
    XmlElement& owner_;
    XmlElement& borrower_;
    std::size_t first_ = 0;
    std::vector<std::size_t> places_;
};

XmlElement Element(std::string name) {
    XmlElement element;
    element.name = std::move(name);
    return element;
}

}  // namespace

void Inventory::Awake() {
    path = platform().files.PersistentDataPath() + "/Date.xml";
    if (!platform().prefs.HasKey("id")) platform().prefs.SetInt("id", 1);
}

void Inventory::Load() {
    Files& files = platform().files;
    if (!files.Exists(path)) return;
    XmlElement document;
    try {
        document = platform().xml.Parse(files.ReadAllText(path));
    } catch (const std::runtime_error& e) {
        // Forgetting the earlier root means no later write-back can put it over a file that
        // the player may still get repaired.
        globalRoot.reset();
        platform().log.Error("inventory file '" + path +
                             "' cannot be read; it is left as it is: " + e.what());
        throw InventoryError(path + ": " + e.what());
    }
    if (document.name == "root") {
        globalRoot = std::move(document);
    } else {
        globalRoot.reset();
    }
}

void Inventory::SaveInventory(XmlElement drop) {
    XmlElement root = Element("root");
    std::optional<LentEntries> kept;
    if (platform().files.Exists(path)) {
        Load();
        kept.emplace(KeptRoot(), root);
    }
    root.children.push_back(std::move(drop));
    const std::string text = platform().xml.Serialize(root);
    platform().log.Info(text);
    platform().files.WriteAllText(path, text);
}

void Inventory::CraftingDropDellit(std::int32_t idSaveItems) {
    Load();
    RemoveEntry(idSaveItems);
    WriteBack();
}

XmlElement Inventory::NewInventoryEntry(std::int32_t idItems) {
    PreferenceStore& prefs = platform().prefs;
    // Wraps rather than overflows; a save id that far is out of reach in play.
    const auto id = static_cast<std::int32_t>(static_cast<std::uint32_t>(prefs.GetInt("id")) + 1u);
    XmlElement drop = Element(std::string(kEntry));
    drop.SetAttribute("id", std::to_string(id));
    drop.SetAttribute("idItems", std::to_string(idItems));
    prefs.SetInt("id", id);
    return drop;
}

bool Inventory::RemoveEntry(std::int32_t idSaveItems) {
    auto& entries = KeptRoot().children;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (entry->name == kEntry && EntryNumber(*entry, "id", path) == idSaveItems) {
            entries.erase(entry);
            return true;
        }
    }
    return false;
}

void Inventory::WriteBack() { platform().files.WriteAllText(path, platform().xml.Serialize(KeptRoot())); }

void Inventory::ScanEntries(
    const std::function<void(std::int32_t idSaveItems, std::int32_t idItems)>& visit) {
    Load();
    if (!globalRoot) return;
    for (const XmlElement& entry : globalRoot->children) {
        if (entry.name == kEntry) visit(EntryNumber(entry, "id", path), EntryNumber(entry, "idItems", path));
    }
}

XmlElement& Inventory::KeptRoot() {
    if (!globalRoot) throw InventoryError(path + ": no inventory root was loaded in this run");
    return *globalRoot;
}

void Inventory::LoadInventory() {
    BuildInventoryList(platform(), *this, Required(bttnInv, "bttnInv"),
                       Required(conteinerDrop, "conteinerDrop"),
                       [this](std::int32_t count) { platform().log.Info(std::to_string(count)); });
}

void Inventory::WindowsSilling(Object* bttn) {
    sillingBttnDrop = Required(bttn, "the tapped item button").ref();
    Object& window = Required(windowsSilling, "windowsSilling");
    window.SetActive(true);
    const ItemsParanetrs& item = FindCatalogue(platform()).At(ComponentOn<Drop>(*bttn).idItems);
    ComponentOn<Image>(ChildAt(window, "Image/PanelDrop/Drop")).sprite = item.items;
    ComponentOn<Text>(ChildAt(window, "Image/Sell/Text")).text =
        SaleText(platform().prefs, item.itemsPricent);
}

void Inventory::SellingDrop() {
    Load();
    Object& bttn = Required(sillingBttnDrop, "the item button on sale");
    const Drop& drop = ComponentOn<Drop>(bttn);
    // The price is known before anything changes, so that an item missing from the catalogue
    // sells nothing rather than taking the entry away unpaid.
    const std::int32_t price = FindCatalogue(platform()).At(drop.idItems).itemsPricent;
    const bool sold = RemoveEntry(drop.idSaveItems);
    // The file goes first: a write that fails must not leave the item both paid for and owned.
    WriteBack();
    if (sold) {
        WellKnown<Coins>(platform(), "Camera").AddCoins(price);
        platform().scene.Destroy(bttn);
    }
    Required(windowsSilling, "windowsSilling").SetActive(false);
}

}  // namespace lootline
