#pragma once

#include <string>

#include "engine/services/page_opener.h"

namespace lootline::engine {

// Opens web addresses in the device's browser through SDL, never through a shell, so an
// address cannot become a command.
class SdlUrlOpener final : public PageOpener {
public:
    explicit SdlUrlOpener(OutsideAddresses addresses = OutsideAddresses::OfThisBuild())
        : PageOpener(std::move(addresses)) {}

private:
    void Launch(const std::string& url) override;
};

}  // namespace lootline::engine
