#include "game/localisation/Texts.h"

#include <unordered_map>

#include "engine/core/RunContext.h"
#include "game/core/Content.h"

namespace gw {
namespace {
struct TextsState {
    bool loaded = false;
    std::string language = "English";
    std::unordered_map<std::string, std::string> texts;
};

void ReadTable(const std::string& file, std::unordered_map<std::string, std::string>& out) {
    nlohmann::json root = Content::LoadFile(file);
    const auto& texts = Content::Field(root, "texts", file, "");
    if (!texts.is_object()) throw ContentError(file, "texts", "must be an object of key: text");
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (!it.value().is_string()) throw ContentError(file, "texts." + it.key(), "must be a string");
        out[it.key()] = it.value().get<std::string>();
    }
}
}  // namespace

void Texts::Load() {
    TextsState fresh;
    ReadTable("lang_en.json", fresh.texts);
    fresh.language = "English";
    fresh.loaded = true;
    RunState<TextsState>() = std::move(fresh);
}

void Texts::EnsureLoaded() {
    if (!RunState<TextsState>().loaded) Load();
}

std::string Texts::Get(const std::string& key) {
    EnsureLoaded();
    auto& t = RunState<TextsState>().texts;
    auto it = t.find(key);
    return it == t.end() ? key : it->second;
}

const std::string& Texts::language() { return RunState<TextsState>().language; }

}  // namespace gw
