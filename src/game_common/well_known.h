#pragma once

#include <string_view>

#include "game_common/scene_lookup.h"
#include "platform/platform.h"

namespace lootline {

// The objects the game finds by path rather than through a designer's link, each path written
// here once. The scene files must have them where these paths say: `lootline check` reports a
// scene that lacks one.
namespace well_known {

// The player's data: the wallet, the inventory and the profile.
inline constexpr std::string_view kCamera = "Camera";
// The item catalogue.
inline constexpr std::string_view kItemsList = "ItemsList";
// The click that a choice of item on the mini-game pages makes.
inline constexpr std::string_view kCategoriesSystems = "CategoriesSystems";
// The sound that ends loading.
inline constexpr std::string_view kSettings = "Settings";
// Messages to the player over every page, and the offer to go back to a kept inventory.
inline constexpr std::string_view kNotice = "Canvas/Notice";
inline constexpr std::string_view kRestorePrompt = "Canvas/RestorePrompt";
// The short confirmations of what the player just did.
inline constexpr std::string_view kToast = "Canvas/Toast";
// The mini-game pages, and the list of items to bet at the roulette.
inline constexpr std::string_view kContractPage = "Canvas/Center/MiniGamesContracts";
inline constexpr std::string_view kCraftPage = "Canvas/Center/MiniGamesCraft";
inline constexpr std::string_view kRoulettePage = "Canvas/Center/MiniGamesRoulette";
inline constexpr std::string_view kRouletteItemChoice = "Canvas/Center/MiniGamesRoulette/Choice/ChoiceDrop";

}  // namespace well_known

// The component of type T on each well-known object; a SceneError names the path when the
// object or the component is missing.
template <class T>
T& OnCamera(Platform& platform) {
    return WellKnown<T>(platform, well_known::kCamera);
}

template <class T>
T& OnItemsList(Platform& platform) {
    return WellKnown<T>(platform, well_known::kItemsList);
}

template <class T>
T& OnCategoriesSystems(Platform& platform) {
    return WellKnown<T>(platform, well_known::kCategoriesSystems);
}

template <class T>
T& OnContractPage(Platform& platform) {
    return WellKnown<T>(platform, well_known::kContractPage);
}

template <class T>
T& OnCraftPage(Platform& platform) {
    return WellKnown<T>(platform, well_known::kCraftPage);
}

template <class T>
T& OnRoulettePage(Platform& platform) {
    return WellKnown<T>(platform, well_known::kRoulettePage);
}

template <class T>
T& OnRouletteItemChoice(Platform& platform) {
    return WellKnown<T>(platform, well_known::kRouletteItemChoice);
}

}  // namespace lootline
