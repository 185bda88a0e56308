#pragma once
// Content: reading the game's data files (data/*.json) at start-up.
//
// A content error names the file and the field it found wrong; start-up prints it and
// exits with code 2. Readers below throw ContentError with the path of the field
// ("factions[2].sailsColor") so that every loader reports in the same form.
//
// Every number read from data/ states the range it may take: a count, a radius, a price
// or a speed outside it is a content error, never a huge allocation, an overflow or a
// silently wrapped value later on. Ranges are closed ([min, max], both included).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace gw {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string field, const std::string& problem);
    const std::string& file() const { return file_; }
    const std::string& field() const { return field_; }

private:
    std::string file_;
    std::string field_;
};

namespace Content {

// A closed range [min, max] for a number read from data/.
struct IntRange {
    int32_t min;
    int32_t max;
};
struct FloatRange {
    float min;
    float max;
};

// Where the game's data is: the installed ../share/games/gullwake/data beside the executable,
// else the folder in GW_CONTENT_DIR, else (development builds only) the source tree's data/.
struct DataLocation {
    std::string dir;       // empty: not found
    std::string from;      // "beside the executable", "GW_CONTENT_DIR", "the source tree", or where it was looked for
};
DataLocation FindDataDir();
// The same lookup with its inputs given: the executable's folder, GW_CONTENT_DIR's value and the
// source tree's data folder ("" in a packaged build).
DataLocation FindDataDir(const std::string& exeDir, const std::string& contentDir, const std::string& sourceData);
std::string DataDir();                                   // SetDataDir's folder, else FindDataDir's (logged once a run)
void SetDataDir(const std::string& dir);                 // use another folder for this run (tests); "" resets
nlohmann::json LoadFile(const std::string& fileName);    // parse DataDir()/fileName; ContentError when missing or bad

// A data file read by several readers (world.json feeds four) is parsed once while a
// ParseOnce lives: SharedFile hands each of them the same document. Without one, or for
// another data folder, SharedFile parses afresh, as LoadFile does.
std::shared_ptr<const nlohmann::json> SharedFile(const std::string& fileName);
class ParseOnce {
public:
    ParseOnce();
    ~ParseOnce();   // the documents are dropped
    ParseOnce(const ParseOnce&) = delete;
    ParseOnce& operator=(const ParseOnce&) = delete;
};

// Field readers: obj[key] of the given kind, or ContentError naming file and path.key.
const nlohmann::json& Field(const nlohmann::json& obj, const char* key, const std::string& file,
                            const std::string& path);
bool Has(const nlohmann::json& obj, const char* key);                     // key present and not null
std::string String(const nlohmann::json& obj, const char* key, const std::string& file, const std::string& path);
std::string StringOr(const nlohmann::json& obj, const char* key, const std::string& fallback,
                     const std::string& file, const std::string& path);
bool BoolOr(const nlohmann::json& obj, const char* key, bool fallback, const std::string& file,
            const std::string& path);
Color ColorOr(const nlohmann::json& obj, const char* key, const Color& fallback, const std::string& file,
              const std::string& path);                  // [r, g, b] or [r, g, b, a], each 0..1
const nlohmann::json& Array(const nlohmann::json& obj, const char* key, const std::string& file,
                            const std::string& path);    // a non-empty array
// Range-checked numbers. A value outside the range, a fraction where a whole number is asked
// for, a value that does not fit 32 bits (18446744073709551615 too) or a non-finite number is
// a ContentError naming file and field and saying the range. Use these for every number.
int32_t Int(const nlohmann::json& obj, const char* key, IntRange range, const std::string& file,
            const std::string& path);                     // obj[key], required
int32_t IntOr(const nlohmann::json& obj, const char* key, int32_t fallback, IntRange range,
              const std::string& file, const std::string& path);   // fallback when absent (not checked)
float Float(const nlohmann::json& obj, const char* key, FloatRange range, const std::string& file,
            const std::string& path);                     // obj[key], required; whole numbers accepted
float FloatOr(const nlohmann::json& obj, const char* key, float fallback, FloatRange range,
              const std::string& file, const std::string& path);   // fallback when absent (not checked)
int32_t IntValue(const nlohmann::json& v, IntRange range, const std::string& file,
                 const std::string& field);               // a number already in hand (a list element)
float FloatValue(const nlohmann::json& v, FloatRange range, const std::string& file,
                 const std::string& field);               // field is the full path of v
Vector2 Vec2(const nlohmann::json& obj, const char* key, FloatRange range, const std::string& file,
             const std::string& path);                    // [x, z], each in range
Vector3 Vec3(const nlohmann::json& obj, const char* key, FloatRange range, const std::string& file,
             const std::string& path);                    // [x, y, z], each in range
Vector2 Vec2Value(const nlohmann::json& v, FloatRange range, const std::string& file,
                  const std::string& field);              // a list element [x, z]
Vector3 Vec3Value(const nlohmann::json& v, FloatRange range, const std::string& file,
                  const std::string& field);              // a list element [x, y, z]

std::string Join(const std::string& path, const char* key);       // "a.b", or "b" at the top
std::string Index(const std::string& path, size_t i);             // "a[3]"
}  // namespace Content

}  // namespace gw
