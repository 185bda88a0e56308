#pragma once
// Content: reading the game's data files (data/*.json) at start-up.
//
// A content error names the file and the field it found wrong; start-up prints it and
// exits with code 2. Readers below throw ContentError with the path of the field
// ("factions[2].sailsColor") so that every loader reports in the same form.
#include <nlohmann/json.hpp>
#include <stdexcept>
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
std::string DataDir();                                   // GW_CONTENT_DIR if set, else the source tree's data/
void SetDataDir(const std::string& dir);                 // use another folder for this run (tests); "" resets
nlohmann::json LoadFile(const std::string& fileName);    // parse DataDir()/fileName; ContentError when missing or bad

// Field readers: obj[key] of the given kind, or ContentError naming file and path.key.
const nlohmann::json& Field(const nlohmann::json& obj, const char* key, const std::string& file,
                            const std::string& path);
bool Has(const nlohmann::json& obj, const char* key);                     // key present and not null
int32_t Int(const nlohmann::json& obj, const char* key, const std::string& file, const std::string& path);
int32_t IntOr(const nlohmann::json& obj, const char* key, int32_t fallback, const std::string& file,
              const std::string& path);
float Float(const nlohmann::json& obj, const char* key, const std::string& file, const std::string& path);
std::string String(const nlohmann::json& obj, const char* key, const std::string& file, const std::string& path);
std::string StringOr(const nlohmann::json& obj, const char* key, const std::string& fallback,
                     const std::string& file, const std::string& path);
bool BoolOr(const nlohmann::json& obj, const char* key, bool fallback, const std::string& file,
            const std::string& path);
Color ColorOr(const nlohmann::json& obj, const char* key, const Color& fallback, const std::string& file,
              const std::string& path);                  // [r, g, b] or [r, g, b, a], each 0..1
const nlohmann::json& Array(const nlohmann::json& obj, const char* key, const std::string& file,
                            const std::string& path);    // a non-empty array
std::string Join(const std::string& path, const char* key);       // "a.b", or "b" at the top
std::string Index(const std::string& path, size_t i);             // "a[3]"
}  // namespace Content

}  // namespace gw
