/*
 * Reads the advertising settings into one AdsContent per run and builds store addresses from them.
 * Load fills a local copy, checking fields as it goes, and replaces the run's settings only at the
 * end, so a ContentError leaves the earlier ones in place. Get loads on first use if start-up has
 * not done so. The Text, Address and Package helpers turn a bad value into an error that names its
 * full field path.
 */
#include "game/ads/AdsContent.h"

#include <cctype>

#include "engine/core/RunContext.h"
#include "engine/device/Device.h"
#include "game/core/Content.h"

namespace gw {
namespace {
constexpr const char* kFile = AdsContent::kFile;

// The flag is needed because a default AdsContent already holds plausible values, so its contents
// can't show whether the file was read.
struct AdsState {
    bool loaded = false;
    AdsContent ads;
};

std::string Text(const nlohmann::json& obj, const char* key, const std::string& path) {
    std::string s = Content::String(obj, key, kFile, path);
    if (s.empty() || s.size() > 200) throw ContentError(kFile, Content::Join(path, key), "must be 1 to 200 characters");
    return s;
}

std::string Address(const nlohmann::json& obj, const char* key, const std::string& path, Device::AddressKind kind) {
    std::string s = Content::String(obj, key, kFile, path);
    if (!Device::IsAllowedAddress(s, kind))
        throw ContentError(kFile, Content::Join(path, key),
                           kind == Device::AddressKind::Secure
                               ? "must be an https address of a public host without spaces or shell characters"
                               : "must be an http or https address of a public host without spaces or shell characters");
    return s;
}

std::string Package(const nlohmann::json& obj, const char* key, const std::string& path) {
    std::string s = Content::String(obj, key, kFile, path);
    if (!AdsContent::IsPackageId(s))
        throw ContentError(kFile, Content::Join(path, key), "must be a package id such as com.example.game");
    return s;
}
}  // namespace

// The empty test comes first because front() and back() need at least one character. "com..game"
// fails at its second dot, where prev is already a dot, while a single word without dots passes.
bool AdsContent::IsPackageId(const std::string& id) {
    if (id.empty() || id.size() > 150 || id.front() == '.' || id.back() == '.') return false;
    char prev = '.';
    for (char c : id) {
        // The cast matters: isalnum is undefined for negative values, which bytes above 127 have
        // where char is signed.
        const bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
        if (!ok || (c == '.' && prev == '.')) return false;
        prev = c;
    }
    return true;
}

// The id is appended unescaped, so it should have passed IsPackageId, which admits no character
// that would need escaping.
std::string AdsContent::StorePage(const std::string& packageId) const {
    return storeWeb + "/store/apps/details?id=" + packageId;
}

std::string AdsContent::RatePage() const { return "market://details?id=" + package; }

// The reference points into the run's state, so a later Load changes what its holder sees. The
// first call can throw ContentError.
const AdsContent& AdsContent::Get() {
    EnsureLoaded();
    return RunState<AdsState>().ads;
}

void AdsContent::EnsureLoaded() {
    if (!RunState<AdsState>().loaded) Load();
}

void AdsContent::Load() {
    const nlohmann::json root = Content::LoadFile(kFile);
    AdsContent c;
    const auto& r = Content::Field(root, "rewarded", kFile, "");
    c.unitAndroid = Text(r, "unitAndroid", "rewarded");
    c.unitIos = Text(r, "unitIos", "rewarded");
    // The member starts with default devices, and without this the file's entries would be added
    // after them.
    c.testDevices.clear();
    const auto& devices = Content::Array(r, "testDevices", kFile, "rewarded");
    for (size_t i = 0; i < devices.size(); ++i) {
        const std::string field = Content::Index("rewarded.testDevices", i);
        if (!devices[i].is_string() || devices[i].get<std::string>().empty())
            throw ContentError(kFile, field, "must be a device identifier (text)");
        c.testDevices.push_back(devices[i].get<std::string>());
    }
    if (c.testDevices.size() > 8) throw ContentError(kFile, "rewarded.testDevices", "at most 8 devices");
    c.loadSeconds = Content::Float(r, "loadSeconds", {0.0f, 10.0f}, kFile, "rewarded");
    c.countdownSeconds = Content::Float(r, "countdownSeconds", {1.0f, 60.0f}, kFile, "rewarded");

    const auto& l = Content::Field(root, "links", kFile, "");
    c.package = Package(l, "package", "links");
    c.storeWeb = Address(l, "storeWeb", "links", Device::AddressKind::Web);
    // StorePage adds its own leading slash, so a trailing one here would give "//store".
    if (c.storeWeb.back() == '/') c.storeWeb.pop_back();
    c.privacy = Address(l, "privacy", "links", Device::AddressKind::Secure);
    c.terms = Address(l, "terms", "links", Device::AddressKind::Secure);
    c.moreGamesPackage = Package(l, "moreGamesPackage", "links");
    // Comes after both package and host are read, because it tests the assembled address. It uses
    // the same Store kind as ApplicationOpener, so an unusable host stops the load and not a later
    // click.
    if (!Device::IsAllowedAddress(c.StorePage(c.moreGamesPackage), Device::AddressKind::Store))
        throw ContentError(kFile, "links.storeWeb", "does not make a store page address that may be opened");

    const auto& m = Content::Field(root, "moreGames", kFile, "");
    c.moreGamesDelayMin = Content::Float(m, "delayMin", {0.0f, 86400.0f}, kFile, "moreGames");
    c.moreGamesDelayMax = Content::Float(m, "delayMax", {0.0f, 86400.0f}, kFile, "moreGames");
    // Equal limits pass and leave a fixed delay: 600 and 600 is accepted, 900 and 600 throws.
    if (c.moreGamesDelayMax < c.moreGamesDelayMin)
        throw ContentError(kFile, "moreGames.delayMax", "must not be less than delayMin");
    c.moreGamesOnce = Content::BoolOr(m, "showAnimationOnce", true, kFile, "moreGames");
    c.moreGamesAnimation = Content::Float(m, "animationSeconds", {1.0f, 600.0f}, kFile, "moreGames");

    const auto& a = Content::Field(root, "analytics", kFile, "");
    // The limits are 4 KiB and 64 MiB (64 << 20 is 67,108,864 bytes).
    c.analyticsRotateBytes = Content::Int(a, "rotateBytes", {4096, 64 << 20}, kFile, "analytics");

    AdsState& st = RunState<AdsState>();
    st.ads = c;
    st.loaded = true;
}

}  // namespace gw
