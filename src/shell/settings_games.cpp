#include "shell/settings_games.h"

#include <optional>
#include <string>

#include "game_common/follows_language.h"
#include "game_common/scene_lookup.h"
#include "game_common/well_known.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "shell/profil_end_gps.h"

namespace lootline {
namespace {

// A stored picture index wins over the language; a language that is neither "RU" nor "EN"
// leaves the picture as the scene has it.
std::optional<std::int32_t> StoredLanguagePicture(PreferenceStore& prefs) {
    if (prefs.HasKey("idImage")) return prefs.GetInt("idImage");
    const std::string language = prefs.GetString("Language");
    if (language == "RU") return 0;
    if (language == "EN") return 1;
    return std::nullopt;
}

}  // namespace

bool SettingsGames::SoundOn(PreferenceStore& prefs) { return prefs.GetInt("SoundOff") != 1; }

void SettingsGames::Start() {
    ApplySettings();
    const std::optional<std::int32_t> picture = StoredLanguagePicture(platform().prefs);
    if (!picture) return;
    if (const Sprite* sprite = Picture(languageSprite, "languageSprite", *picture))
        Required(languageImage, "languageImage").sprite = *sprite;
}

// Each stored setting is applied on its own, so one that cannot be shown keeps none of the
// others from taking effect.
void SettingsGames::ApplySettings() {
    PreferenceStore& prefs = platform().prefs;
    // Before the first settings change them: the volumes the scene gives.
    if (!sceneVolumes_) {
        sceneVolumes_.emplace();
        for (std::size_t i = 0; i < soundAudioSource.size(); ++i) sceneVolumes_->push_back(Source(i).volume);
        sceneVolumes_->push_back(ComponentOn<AudioSource>(gameObject()).volume);
    }
    if (prefs.HasKey("bg")) {
        if (const Sprite* sprite = Picture(bgImage, "bgImage", prefs.GetInt("bg")))
            Required(bg, "bg").sprite = *sprite;
    }
    const bool on = SoundOn(prefs);
    const bool soundStored = prefs.HasKey("sound");
    if (soundStored) Required(soundSlider, "soundSlider").value = prefs.GetFloat("sound");
    for (std::size_t i = 0; i < soundAudioSource.size(); ++i) {
        const float volume = soundStored ? prefs.GetFloat("sound") : sceneVolumes_->at(i);
        Source(i).volume = on ? volume : 0;
    }
    const bool musicStored = prefs.HasKey("music");
    if (musicStored) Required(musicSlider, "musicSlider").value = prefs.GetFloat("music");
    const float music = musicStored ? prefs.GetFloat("music") : sceneVolumes_->back();
    ComponentOn<AudioSource>(gameObject()).volume = on ? music : 0;
}

AudioSource& SettingsGames::Source(std::size_t i) {
    return Required(soundAudioSource[i], "soundAudioSource[" + std::to_string(i) + "]");
}

void SettingsGames::SaveSettings() {
    platform().prefs.SetFloat("sound", Required(soundSlider, "soundSlider").value);
    platform().prefs.SetFloat("music", Required(musicSlider, "musicSlider").value);
}

// A background the panel has no picture for is not stored: it would fail again at every start.
void SettingsGames::saveBG(std::int32_t bgId) {
    if (!Picture(bgImage, "bgImage", bgId)) return;
    platform().prefs.SetInt("bg", bgId);
    Required(bg, "bg").sprite = *Picture(bgImage, "bgImage", platform().prefs.GetInt("bg"));
}

void SettingsGames::SaveAvatar(std::int32_t id) {
    platform().prefs.SetInt("Avatar", id);
    OnCamera<ProfilEndGps>(platform()).LoadAvatar();
}

void SettingsGames::SaveLanguageGames(std::string language) {
    platform().prefs.SetString("Language", language);
    TellLanguageChanged(platform().scene);
}

void SettingsGames::SaveLanguageImage(std::int32_t idImage) {
    const Sprite* sprite = Picture(languageSprite, "languageSprite", idImage);
    if (!sprite) return;
    platform().prefs.SetInt("idImage", idImage);
    Required(languageImage, "languageImage").sprite = *sprite;
}

// The picture at `index`, or none with one error naming the panel when the array has no
// such entry; the picture on screen then stays as it is.
const Sprite* SettingsGames::Picture(const std::vector<Sprite>& pictures, std::string_view field,
                                     std::int32_t index) {
    if (index >= 0 && static_cast<std::size_t>(index) < pictures.size())
        return &pictures[static_cast<std::size_t>(index)];
    platform().log.Error("SettingsGames on '" + gameObject().name() + "': " + std::string(field) +
                         " has no entry " + std::to_string(index) + " (it has " +
                         std::to_string(pictures.size()) + "); the picture stays as it is");
    return nullptr;
}

}  // namespace lootline
