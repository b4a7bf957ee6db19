/*
 * Checks what is to be opened before a backend's Launch gets it. A page is looked up among the
 * build's addresses and, when it has one, goes through the string Open, so it meets the same
 * scheme rule as an address from a caller. Refusals are logged only after Attach has supplied the
 * log.
 */
#include "engine/services/page_opener.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/world.h"

namespace lootline::engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts matter because tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

std::string_view PageName(OutsidePage page) {
    switch (page) {
        case OutsidePage::CommunityPage: return "community page";
        case OutsidePage::OtherGamePage: return "other game's store page";
        case OutsidePage::StorePage: break;
    }
    // Also answers for a value outside the enum.
    return "store page";
}

}  // namespace

void PageOpener::Attach(World& world) { log_ = &world.platform().log; }

bool PageOpener::IsWebAddress(const std::string& url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

void PageOpener::Open(const std::string& url) {
    if (IsWebAddress(url)) return Launch(url);
    if (log_) log_->Error("refused to open '" + url + "': only http and https addresses are opened");
}

void PageOpener::Open(OutsidePage page) {
    const std::string& url = addresses_.Of(page);
    if (!url.empty()) return Open(url);
    if (log_)
        log_->Warning("this build has no address for the " + std::string(PageName(page)) + "; nothing opens");
}

}  // namespace lootline::engine
