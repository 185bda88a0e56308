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
    if (r.x > r.y) throw ContentError(kFile, Content::Join(path, key), "must be [min, max] with min <= max");
    return r;
}
}  // namespace

const WeatherContent& WeatherContent::Get() {
    EnsureLoaded();
    return RunState<WeatherState>().weather;
}

void WeatherContent::EnsureLoaded() {
    if (!RunState<WeatherState>().loaded) Load();
}

void WeatherContent::Load() {
    nlohmann::json root = Content::LoadFile(kFile);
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
        if (z.id.empty() || !ids.insert(z.id).second)
            throw ContentError(kFile, Content::Join(zp, "id"), "must be a name used once");
        z.pos = Content::Vec2(e, "pos", {-100000.0f, 100000.0f}, kFile, zp);
        z.radiusMin = Ranged(e, "radiusMin", 0.0f, 10000.0f, zp);
        z.radiusMax = Ranged(e, "radiusMax", 1.0f, 10000.0f, zp);
        if (z.radiusMax <= z.radiusMin)
            throw ContentError(kFile, Content::Join(zp, "radiusMax"), "must be larger than radiusMin");
        if (!Content::Has(e, "color")) throw ContentError(kFile, Content::Join(zp, "color"), "missing");
        z.color = Content::ColorOr(e, "color", z.color, kFile, zp);
        c.zones.push_back(std::move(z));
    }
    WeatherState& st = RunState<WeatherState>();
    st.weather = std::move(c);
    st.loaded = true;
}

}  // namespace gw
