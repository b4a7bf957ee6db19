#pragma once

#include <functional>
#include <string>

namespace lootline {

enum class ShowResult { Failed, Skipped, Finished };

class AdService {
public:
    virtual ~AdService() = default;

    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual void Show(const std::string& placement) = 0;
    // `done` is called once, on the game's thread; a device that cannot show calls it at once.
    virtual void Show(const std::string& placement, std::function<void(ShowResult)> done) = 0;
    // An advert covers the game now (a rewarded one waiting for its answer included).
    virtual bool IsShowing() const = 0;
};

}  // namespace lootline
