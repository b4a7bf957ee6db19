#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/scene.h"
#include "platform/types.h"
#include "platform/widgets.h"

namespace lootline {

class PreferenceStore;

// The settings panel: background, sound-effect and music volumes, the sound switch, language
// code and its picture, avatar. Each choice is stored by its operation and restored at start.
// The sound source on the panel's own object is the music. With the sound switched off every
// source is silent, and the volumes stay stored and on their sliders for when it is back on.
class SettingsGames : public Component {
public:
    static constexpr std::string_view kTypeName = "SettingsGames";
    template <class D>
    static void Describe(D& d) {
        d.Field("soundAudioSource", &SettingsGames::soundAudioSource)
            .Field("bg", &SettingsGames::bg)
            .Field("bgImage", &SettingsGames::bgImage)
            .Field("soundSlider", &SettingsGames::soundSlider)
            .Field("musicSlider", &SettingsGames::musicSlider)
            .Field("languageImage", &SettingsGames::languageImage)
            .Field("languageSprite", &SettingsGames::languageSprite)
            .Operation("ApplySettings", &SettingsGames::ApplySettings)
            .Operation("SaveSettings", &SettingsGames::SaveSettings)
            .Operation("saveBG", &SettingsGames::saveBG)
            .Operation("SaveAvatar", &SettingsGames::SaveAvatar)
            .Operation("SaveLanguageGames", &SettingsGames::SaveLanguageGames)
            .Operation("SaveLanguageImage", &SettingsGames::SaveLanguageImage);
    }

    std::vector<ComponentRef<AudioSource>> soundAudioSource;
    ComponentRef<Image> bg;
    std::vector<Sprite> bgImage;
    ComponentRef<Slider> soundSlider;
    ComponentRef<Slider> musicSlider;
    ComponentRef<Image> languageImage;
    // Entry 0 stands for Russian, entry 1 for English.
    std::vector<Sprite> languageSprite;

    // "SoundOff" is stored as 1 while the sound is switched off.
    static bool SoundOn(PreferenceStore& prefs);

    void Start() override;

    void ApplySettings();
    void SaveSettings();
    void saveBG(std::int32_t bgId);
    void SaveAvatar(std::int32_t id);
    void SaveLanguageGames(std::string language);
    void SaveLanguageImage(std::int32_t idImage);

private:
    // The volumes as the scene gives them, for one never stored: the sound sources', then
    // the music's.
    std::optional<std::vector<float>> sceneVolumes_;

    AudioSource& Source(std::size_t i);
    const Sprite* Picture(const std::vector<Sprite>& pictures, std::string_view field, std::int32_t index);
};

}  // namespace lootline
