#pragma once

#include <string>

#include "engine/services.h"
#include "engine/services/build_settings.h"

namespace lootline::engine {

// What every URL opener shares: the outside pages' addresses of the build, and the rule that
// only http and https addresses leave the game. Anything else (a file, a custom scheme, a
// command) is refused and logged, and the backend's Launch never sees it.
class PageOpener : public UrlBackend {
public:
    explicit PageOpener(OutsideAddresses addresses) : addresses_(std::move(addresses)) {}

    void Attach(World& world) override;
    void Open(const std::string& url) override;
    void Open(OutsidePage page) override;

    // True for an address with the scheme http or https (in any case) and something after it.
    static bool IsWebAddress(const std::string& url);

protected:
    // Hands a checked web address to the device.
    virtual void Launch(const std::string& url) = 0;
    Log* log() const { return log_; }

private:
    OutsideAddresses addresses_;
    Log* log_ = nullptr;
};

}  // namespace lootline::engine
