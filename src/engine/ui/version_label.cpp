/*
 * Replaces the label's text on waking with the full version line or the release alone; without a
 * Text, Awake throws.
 */
#include "engine/ui/version_label.h"

#include <stdexcept>

#include "engine/services/build_version.h"
#include "platform/widgets.h"

namespace lootline::engine {

void VersionLabel::Awake() {
    Text* label = GetComponent<Text>();
    if (!label) throw std::runtime_error("VersionLabel needs a Text on its object");
    label->text = releaseAlone ? ReleaseLine() : VersionLine();
}

}  // namespace lootline::engine
