/*
 * Finds the game's data folder, parses JSON files from it and reads typed, checked values out of
 * them. The folder is looked up through DataDir, which keeps the result in the run's state;
 * LoadFile parses a file there, and SharedFile adds a cache that lives as long as a ParseOnce
 * scope is open. The field readers build on each other: Field finds the value, the Value functions
 * check kind and range, and the Or variants put a fallback in front. Callers pass file and path
 * along purely so that an error can name the exact place.
 */
#include "game/core/Content.h"

#include <cstdint>
#include <cstdlib>
#include <fmt/format.h>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/RunContext.h"
#include "engine/device/Device.h"

namespace gw {

// The base class is initialised before the members, so the message is built from file and field
// before they are moved from. An empty field, as for a problem with the file as a whole, leaves
// the field part out of the message.
ContentError::ContentError(std::string file, std::string field, const std::string& problem)
    : std::runtime_error(field.empty() ? fmt::format("content error in {0}: {1}", file, problem)
                                       : fmt::format("content error in {0}, field {1}: {2}", file, field, problem)),
      file_(std::move(file)),
      field_(std::move(field)) {}

namespace {
struct ContentState {
    std::string dataDir;    // set for this run (tests); empty: looked up
    std::string foundDir;   // the looked-up folder, once found
    int parseOnce = 0;      // ParseOnce scopes open
    std::map<std::string, std::shared_ptr<const nlohmann::json>> parsed;   // by full path, while one is open
};

const char* KindName(const nlohmann::json& v) { return v.type_name(); }

// The stated range as a reader shows it: "0..20".
std::string RangeText(Content::IntRange r) { return fmt::format("{0}..{1}", r.min, r.max); }
std::string RangeText(Content::FloatRange r) { return fmt::format("{0}..{1}", r.min, r.max); }
}  // namespace

namespace Content {

// Takes the first source that applies. Only the installed folder is checked for existence; the
// other two are taken as given, so a wrong GW_CONTENT_DIR shows up later, when LoadFile cannot
// open a file in it.
DataLocation FindDataDir(const std::string& exeDir, const std::string& contentDir, const std::string& sourceData) {
    // An installed game keeps its data in ../share/games/gullwake/data beside games/gullwake.
    std::string installed = "../share/games/gullwake/data beside the executable";
    if (!exeDir.empty()) {
        std::error_code ec;
        std::filesystem::path path = std::filesystem::path(exeDir) / ".." / "share" / "games" / "gullwake" / "data";
        // Resolves the ".." so that logs and errors show a readable path. If that fails, the
        // unresolved path is used instead.
        installed = std::filesystem::weakly_canonical(path, ec).string();
        if (ec) installed = path.string();
        // With an error code passed in, a folder that cannot be examined counts as absent instead
        // of throwing.
        if (std::filesystem::is_directory(path, ec)) return {installed, "beside the executable"};
    }
    if (!contentDir.empty()) return {contentDir, "GW_CONTENT_DIR"};
    if (!sourceData.empty()) return {sourceData, "the source tree"};
    // On failure dir is empty and from holds the reason, worded so that LoadFile can put "the game
    // data was " in front of it.
    return {"", fmt::format("not found: {0} is missing and GW_CONTENT_DIR is not set", installed)};
}

DataLocation FindDataDir() {
    const char* env = std::getenv("GW_CONTENT_DIR");
#ifdef GW_SOURCE_DATA_DIR
    // A development build run in place reads the data of the source tree it was built from.
    const std::string sourceData = GW_SOURCE_DATA_DIR;
#else
    const std::string sourceData;   // a packaged build knows no build paths
#endif
    // An unset variable becomes "", which the lookup treats like one set to nothing. std::string
    // must not be built from a null pointer.
    return FindDataDir(Device::ExecutableDir(), env ? env : "", sourceData);
}

std::string DataDir() {
    RunContext* run = RunContext::CurrentOrNull();
    // Without a current run there is no state to keep the folder in, so the lookup is repeated on
    // each call and not logged.
    if (!run) return FindDataDir().dir;
    ContentState& st = run->Get<ContentState>();
    // The set folder wins and leaves foundDir alone, so a reset with "" goes back to the folder
    // found earlier without a new lookup.
    if (!st.dataDir.empty()) return st.dataDir;
    if (st.foundDir.empty()) {
        DataLocation where = FindDataDir();
        // A failed lookup stores an empty string, which is the same as not yet looked up, so the
        // next call tries again.
        st.foundDir = where.dir;
        if (!where.dir.empty()) Log::Info("Game data from {0} ({1})", where.dir, where.from);
    }
    return st.foundDir;
}

void SetDataDir(const std::string& dir) { RunState<ContentState>().dataDir = dir; }

nlohmann::json LoadFile(const std::string& fileName) {
    const std::string dir = DataDir();
    if (dir.empty()) throw ContentError(fileName, "", "the game data was " + FindDataDir().from);
    std::string path = dir + "/" + fileName;
    std::ifstream in(path);
    if (!in) throw ContentError(fileName, "", fmt::format("cannot open {0}", path));
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(fileName, "", fmt::format("not valid JSON ({0})", e.what()));
    }
}

std::shared_ptr<const nlohmann::json> SharedFile(const std::string& fileName) {
    ContentState& st = RunState<ContentState>();
    if (st.parseOnce == 0) return std::make_shared<const nlohmann::json>(LoadFile(fileName));
    // The key holds the folder too, so after SetDataDir the same file name does not return a
    // document from the old folder.
    const std::string path = DataDir() + "/" + fileName;
    auto it = st.parsed.find(path);
    if (it != st.parsed.end()) return it->second;
    auto doc = std::make_shared<const nlohmann::json>(LoadFile(fileName));
    // Reached only when LoadFile did not throw, so a file that failed to load is not remembered
    // and would be read again.
    st.parsed.emplace(path, doc);
    return doc;
}

// A count, not a flag, so scopes may nest: the cache stays until the outermost one ends.
ParseOnce::ParseOnce() { ++RunState<ContentState>().parseOnce; }
ParseOnce::~ParseOnce() {
    ContentState& st = RunState<ContentState>();
    // Clearing drops only the cache's own references; a reader that still holds a document's
    // shared_ptr keeps it alive.
    if (--st.parseOnce == 0) st.parsed.clear();
}

int32_t IntValue(const nlohmann::json& v, IntRange range, const std::string& file, const std::string& field) {
    // The JSON library stores 2.0 as a floating-point number, so it is refused here even though
    // its value is whole.
    if (!v.is_number_integer())
        throw ContentError(file, field, fmt::format("expected a whole number, found {0}", KindName(v)));
    // Unsigned first: 18446744073709551615 read as a signed 64-bit number is -1.
    bool fits = !v.is_number_unsigned() || v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
    // The order matters: fits is tested first, so a value too large for a signed 64-bit number is
    // never converted to one. With the range {0, 20}, 20 passes and 21 is reported as "must lie in
    // 0..20, found 21".
    bool inRange = fits && v.get<int64_t>() >= range.min && v.get<int64_t>() <= range.max;
    if (!inRange) throw ContentError(file, field, fmt::format("must lie in {0}, found {1}", RangeText(range), v.dump()));
    return static_cast<int32_t>(v.get<int64_t>());
}

float FloatValue(const nlohmann::json& v, FloatRange range, const std::string& file, const std::string& field) {
    if (!v.is_number()) throw ContentError(file, field, fmt::format("expected a number, found {0}", KindName(v)));
    // Compared as read (double), so a value beyond float's range never reaches the cast.
    double x = v.get<double>();
    // Written as a negated test because NaN compares false with both bounds; the plain form (x <
    // min || x > max) would let it through.
    if (!(x >= range.min && x <= range.max))
        throw ContentError(file, field, fmt::format("must lie in {0}, found {1}", RangeText(range), v.dump()));
    return static_cast<float>(x);
}

int32_t Int(const nlohmann::json& obj, const char* key, IntRange range, const std::string& file,
            const std::string& path) {
    return IntValue(Field(obj, key, file, path), range, file, Join(path, key));
}

int32_t IntOr(const nlohmann::json& obj, const char* key, int32_t fallback, IntRange range, const std::string& file,
              const std::string& path) {
    // Only an absent or null field takes the fallback. One that is present but of the wrong kind
    // or out of range still throws.
    return Has(obj, key) ? Int(obj, key, range, file, path) : fallback;
}

float Float(const nlohmann::json& obj, const char* key, FloatRange range, const std::string& file,
            const std::string& path) {
    return FloatValue(Field(obj, key, file, path), range, file, Join(path, key));
}

float FloatOr(const nlohmann::json& obj, const char* key, float fallback, FloatRange range, const std::string& file,
              const std::string& path) {
    return Has(obj, key) ? Float(obj, key, range, file, path) : fallback;
}

namespace {
// Shared by the two- and three-part readers. The length must be exactly N, and shape is the text
// that tells the reader of the error what was expected.
template <int N>
glm::vec<N, float> Vec(const nlohmann::json& v, Content::FloatRange range, const std::string& file,
                       const std::string& field, const char* shape) {
    if (!v.is_array() || v.size() != N) throw ContentError(file, field, fmt::format("must be {0}", shape));
    glm::vec<N, float> out{0.0f};
    // Each element is checked under its own index, so a bad second number in "pos" is reported as
    // "pos[1]".
    for (int i = 0; i < N; ++i) out[i] = Content::FloatValue(v[i], range, file, Content::Index(field, i));
    return out;
}
}  // namespace

Vector2 Vec2Value(const nlohmann::json& v, FloatRange range, const std::string& file, const std::string& field) {
    return Vec<2>(v, range, file, field, "[x, z]");
}

Vector3 Vec3Value(const nlohmann::json& v, FloatRange range, const std::string& file, const std::string& field) {
    return Vec<3>(v, range, file, field, "[x, y, z]");
}

Vector2 Vec2(const nlohmann::json& obj, const char* key, FloatRange range, const std::string& file,
             const std::string& path) {
    return Vec2Value(Field(obj, key, file, path), range, file, Join(path, key));
}

Vector3 Vec3(const nlohmann::json& obj, const char* key, FloatRange range, const std::string& file,
             const std::string& path) {
    return Vec3Value(Field(obj, key, file, path), range, file, Join(path, key));
}

std::string Join(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }
std::string Index(const std::string& path, size_t i) { return fmt::format("{0}[{1}]", path, i); }

// An explicit null counts as absent. Anything but an object gives false as well, so the Or readers
// return their fallback for it, while Field throws.
bool Has(const nlohmann::json& obj, const char* key) {
    return obj.is_object() && obj.contains(key) && !obj.at(key).is_null();
}

// Returns a reference into obj, so obj must outlive it.
const nlohmann::json& Field(const nlohmann::json& obj, const char* key, const std::string& file,
                            const std::string& path) {
    // Tested before the key so that the error names the parent's path: the parent is what is
    // wrong, not the field.
    if (!obj.is_object()) throw ContentError(file, path, "expected an object");
    if (!Has(obj, key)) throw ContentError(file, Join(path, key), "missing");
    return obj.at(key);
}

std::string String(const nlohmann::json& obj, const char* key, const std::string& file, const std::string& path) {
    const auto& v = Field(obj, key, file, path);
    if (!v.is_string()) throw ContentError(file, Join(path, key), fmt::format("expected a text, found {0}", KindName(v)));
    return v.get<std::string>();
}

std::string StringOr(const nlohmann::json& obj, const char* key, const std::string& fallback, const std::string& file,
                     const std::string& path) {
    return Has(obj, key) ? String(obj, key, file, path) : fallback;
}

bool BoolOr(const nlohmann::json& obj, const char* key, bool fallback, const std::string& file,
            const std::string& path) {
    if (!Has(obj, key)) return fallback;
    const auto& v = obj.at(key);
    if (!v.is_boolean()) throw ContentError(file, Join(path, key), "expected true or false");
    return v.get<bool>();
}

Color ColorOr(const nlohmann::json& obj, const char* key, const Color& fallback, const std::string& file,
              const std::string& path) {
    if (!Has(obj, key)) return fallback;
    const auto& v = obj.at(key);
    if (!v.is_array() || v.size() < 3 || v.size() > 4)
        throw ContentError(file, Join(path, key), "expected a colour [r, g, b] or [r, g, b, a]");
    // Alpha starts at 1, so a colour of three numbers is opaque.
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) throw ContentError(file, Index(Join(path, key), i), "expected a number");
        float x = v[i].get<float>();
        // The negated form refuses NaN too.
        if (!(x >= 0.0f && x <= 1.0f)) throw ContentError(file, Index(Join(path, key), i), "must lie in 0..1");
        c[i] = x;
    }
    return {c[0], c[1], c[2], c[3]};
}

const nlohmann::json& Array(const nlohmann::json& obj, const char* key, const std::string& file,
                            const std::string& path) {
    const auto& v = Field(obj, key, file, path);
    if (!v.is_array()) throw ContentError(file, Join(path, key), "expected a list");
    // An empty list is an error here, so callers may take the first element without a check. The
    // result is a reference into obj, as with Field.
    if (v.empty()) throw ContentError(file, Join(path, key), "must not be empty");
    return v;
}

}  // namespace Content
}  // namespace gw
