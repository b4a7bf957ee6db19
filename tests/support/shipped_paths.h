#pragma once

namespace lootline::testing {

// What the game ships, in this checkout: the tests that play or check the real game read it
// from here, wherever the build folder is.
inline constexpr char kShippedAssets[] = LOOTLINE_SOURCE_DIR "/assets";
inline constexpr char kShippedScene[] = LOOTLINE_SOURCE_DIR "/assets/scenes/main.json";
inline constexpr char kShippedSprites[] = LOOTLINE_SOURCE_DIR "/assets/sprites";
// The demo scripts that `make run` plays, and the player the mini-games' demo starts from.
inline constexpr char kDemoScript[] = LOOTLINE_SOURCE_DIR "/assets/scripts/demo.txt";
inline constexpr char kMinigamesDemoScript[] = LOOTLINE_SOURCE_DIR "/assets/scripts/demo-minigames.txt";
inline constexpr char kMinigamesDemoSave[] = LOOTLINE_SOURCE_DIR "/assets/scripts/demo-minigames.save";
// The pictures of a legendary win and of the toasts, played with --seed 28.
inline constexpr char kFeedbackScript[] = LOOTLINE_SOURCE_DIR "/assets/scripts/feedback.txt";
inline constexpr char kItemDetailsScript[] = LOOTLINE_SOURCE_DIR "/assets/scripts/item_details.txt";

}  // namespace lootline::testing
