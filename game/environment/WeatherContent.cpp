#include "game/environment/WeatherContent.h"

#include <set>

#include <fmt/format.h>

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
    const auto& v = Content::Field(obj, key, kFile, path);
    std::string field = Content::Join(path, key);
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw ContentError(kFile, field, "must be [min, max]");
    Vector2 r(v[0].get<float>(), v[1].get<float>());
    if (!(r.x >= lo && r.y <= hi && r.x <= r.y))
        throw ContentError(kFile, field, fmt::format("must be [min, max] with {0} <= min <= max <= {1}", lo, hi));
    return r;
}

Vector2 Point(const nlohmann::json& obj, const char* key, float limit, const std::string& path) {
    const auto& v = Content::Field(obj, key, kFile, path);
    std::string field = Content::Join(path, key);
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw ContentError(kFile, field, "must be [x, z]");
    Vector2 p(v[0].get<float>(), v[1].get<float>());
    if (!(std::abs(p.x) <= limit && std::abs(p.y) <= limit))
        throw ContentError(kFile, field, fmt::format("must lie within {0} of the origin", limit));
    return p;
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
    const auto& speed = Content::Field(mist, "speed", kFile, mp);
    if (!speed.is_array() || speed.size() != 2 || !speed[0].is_number() || !speed[1].is_number() ||
        std::abs(speed[0].get<float>()) > 10.0f || std::abs(speed[1].get<float>()) > 10.0f)
        throw ContentError(kFile, Content::Join(mp, "speed"), "must be [x, z], each within -10..10");
    c.mistSpeed = {speed[0].get<float>(), speed[1].get<float>()};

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
        z.pos = Point(e, "pos", 100000.0f, zp);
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
