/*
 * Reads the weather and decoration settings from the shared JSON document into one WeatherContent
 * per run. Get loads on first use through EnsureLoaded, while Load can also be called directly to
 * read again. Load checks ranges and the rules between fields as it goes, and throws ContentError
 * with the path of the field at fault. It fills a local object and stores it at the very end, so a
 * failed load leaves the earlier values and the loaded flag as they were.
 */
#include "game/environment/WeatherContent.h"

#include <set>

#include "engine/core/RunContext.h"
#include "game/core/Content.h"

namespace gw {
namespace {
constexpr const char* kFile = "world.json";

struct WeatherState {
    bool loaded = false;
    WeatherContent weather;
};

float Ranged(const nlohmann::json& obj, const char* key, float lo, float hi, const std::string& path) {
    return Content::Float(obj, key, {lo, hi}, kFile, path);
}

// [a, b] with lo <= a <= b <= hi.
Vector2 RangedPair(const nlohmann::json& obj, const char* key, float lo, float hi, const std::string& path) {
    Vector2 r = Content::Vec2(obj, key, {lo, hi}, kFile, path);
    // The range check covers the two numbers separately, so their order needs its own test: [300,
    // 180] lies in range but is refused.
    if (r.x > r.y) throw ContentError(kFile, Content::Join(path, key), "must be [min, max] with min <= max");
    return r;
}
}  // namespace

// The reference points into the run's state. A later Load assigns into that same object, so a
// holder sees the new values, but iterators into its lists do not survive.
const WeatherContent& WeatherContent::Get() {
    EnsureLoaded();
    return RunState<WeatherState>().weather;
}

void WeatherContent::EnsureLoaded() {
    // After a load that threw, the flag is still false, so the next call tries again.
    if (!RunState<WeatherState>().loaded) Load();
}

void WeatherContent::Load() {
    // Held until the end of the function, because root and the references taken from it point into
    // this document.
    const auto doc = Content::SharedFile(kFile);
    const nlohmann::json& root = *doc;
    const auto& w = Content::Field(root, "weather", kFile, "");
    const std::string p = "weather";
    WeatherContent c;
    c.snowStartPosition = Ranged(w, "snowStartPosition", -100000.0f, 100000.0f, p);
    c.delay = RangedPair(w, "delay", 1.0f, 36000.0f, p);
    c.length = RangedPair(w, "length", 1.0f, 36000.0f, p);
    c.fadeIn = Ranged(w, "fadeIn", 0.1f, 600.0f, p);
    c.fadeOut = Ranged(w, "fadeOut", 0.1f, 600.0f, p);
    const auto& mist = Content::Field(w, "mist", kFile, p);
    const std::string mp = Content::Join(p, "mist");
    c.mistHeight = Ranged(mist, "height", 0.0f, 50.0f, mp);
    c.mistRadius = Ranged(mist, "radius", 10.0f, 5000.0f, mp);
    c.mistSpeed = Content::Vec2(mist, "speed", {-10.0f, 10.0f}, kFile, mp);

    const auto& zones = Content::Field(w, "zones", kFile, p);
    if (!zones.is_array()) throw ContentError(kFile, Content::Join(p, "zones"), "expected a list");
    std::set<std::string> ids;
    for (size_t i = 0; i < zones.size(); ++i) {
        const auto& e = zones[i];
        std::string zp = Content::Index(Content::Join(p, "zones"), i);
        WeatherZoneContent z;
        z.id = Content::String(e, "id", kFile, zp);
        // insert reports false in second when the id is already in the set, so one test covers
        // both storing the id and finding a duplicate.
        if (z.id.empty() || !ids.insert(z.id).second)
            throw ContentError(kFile, Content::Join(zp, "id"), "must be a name used once");
        z.pos = Content::Vec2(e, "pos", {-100000.0f, 100000.0f}, kFile, zp);
        z.radiusMin = Ranged(e, "radiusMin", 0.0f, 10000.0f, zp);
        z.radiusMax = Ranged(e, "radiusMax", 1.0f, 10000.0f, zp);
        // Equal radii are refused too: with 50 and 50 there would be no band left for the colour
        // to fade across.
        if (z.radiusMax <= z.radiusMin)
            throw ContentError(kFile, Content::Join(zp, "radiusMax"), "must be larger than radiusMin");
        // ColorOr takes a fallback, so a missing colour is caught here first; otherwise a zone
        // could take the default without notice.
        if (!Content::Has(e, "color")) throw ContentError(kFile, Content::Join(zp, "color"), "missing");
        z.color = Content::ColorOr(e, "color", z.color, kFile, zp);
        c.zones.push_back(std::move(z));
    }
    const auto& d = Content::Field(root, "decorations", kFile, "");
    // Reads one list of points into out; lighthouses and buoys share it, so both get the same
    // limits and error paths.
    auto points = [&](const char* key, std::vector<Vector2>& out) {
        const auto& list = Content::Field(d, key, kFile, "decorations");
        if (!list.is_array()) throw ContentError(kFile, Content::Join("decorations", key), "expected a list of [x, z]");
        for (size_t i = 0; i < list.size(); ++i)
            out.push_back(Content::Vec2Value(list[i], {-100000.0f, 100000.0f}, kFile,
                                             Content::Index(Content::Join("decorations", key), i)));
    };
    points("lighthouses", c.lighthouses);
    points("buoys", c.buoys);
    c.bellPeriod = RangedPair(d, "bellPeriod", 1.0f, 3600.0f, "decorations");
    c.gulls = Content::Int(d, "gulls", {0, 50}, kFile, "decorations");
    c.gullRange = Ranged(d, "gullRange", 0.0f, 1000.0f, "decorations");
    c.cloudDistance = Ranged(d, "cloudDistance", 200.0f, 2500.0f, "decorations");
    WeatherState& st = RunState<WeatherState>();
    // Reached after the last check that can throw; the flag follows the data, so loaded means a
    // complete set.
    st.weather = std::move(c);
    st.loaded = true;
}

}  // namespace gw
