/*
 * Builds the run's colour and picture catalogues from JSON and finds them by id. Load passes each
 * entry to ReadCatalogue, which fills the common fields and leaves the item itself to a callback.
 * The result gathers in a local State that replaces the registry only at the end, so a
 * ContentError leaves the earlier registry as it was. The Find methods do not load anything, so
 * EnsureLoaded has to come first.
 */
#include "game/customisation/Catalogues.h"

#include <set>

#include "engine/core/RunContext.h"
#include "game/core/Content.h"

namespace gw {

Catalogues::State& Catalogues::Get() { return RunState<State>(); }
bool Catalogues::IsLoaded() { return Get().loaded; }
void Catalogues::EnsureLoaded() {
    if (!IsLoaded()) Load();
}

namespace {

// Reads the items common to both forms; readItem fills the item from its JSON entry.
template <typename F, typename ReadItem>
void ReadCatalogue(F& factory, const nlohmann::json& entry, const std::string& path, ReadItem readItem,
                   std::set<std::string>& ids) {
    const std::string file = Catalogues::kFile;
    factory.factoryId = Content::String(entry, "id", file, path);
    if (factory.factoryId.empty()) throw ContentError(file, Content::Join(path, "id"), "must not be empty");
    // One set serves both kinds, because ownership keys hold the id but not the kind: a colour and
    // a picture catalogue both called "a" would share "sha_3" for item 3.
    if (!ids.insert(factory.factoryId).second)
        throw ContentError(file, Content::Join(path, "id"), "the id '" + factory.factoryId + "' is used twice");
    const auto& items = Content::Array(entry, "items", file, path);
    std::string itemsPath = Content::Join(path, "items");
    for (size_t i = 0; i < items.size(); ++i) {
        std::string p = Content::Index(itemsPath, i);
        typename F::ItemDetails d;
        d.index = Content::Int(items[i], "index", {0, 9999}, file, p);          // stored as the player's choice
        d.cost = Content::IntOr(items[i], "cost", 0, {0, 100000000}, file, p);  // gold; 0 is free
        readItem(d, items[i], p);
        factory.items.push_back(std::move(d));
    }
}

}  // namespace

void Catalogues::Load() {
    const std::string file = kFile;
    nlohmann::json root = Content::LoadFile(file);
    State fresh;
    std::set<std::string> ids;
    const auto& colors = Content::Array(root, "colors", file, "");
    for (size_t i = 0; i < colors.size(); ++i) {
        auto f = std::make_unique<ColorsFactory>();
        ReadCatalogue(*f, colors[i], Content::Index("colors", i),
                      [&](ColorsFactory::ItemDetails& d, const nlohmann::json& e, const std::string& p) {
                          // Checked first because ColorOr would quietly turn a missing colour into
                          // the default one.
                          if (!Content::Has(e, "color")) throw ContentError(file, Content::Join(p, "color"), "missing");
                          d.item = Content::ColorOr(e, "color", Color{}, file, p);
                      },
                      ids);
        fresh.colors.push_back(std::move(f));
    }
    const auto& icons = Content::Array(root, "icons", file, "");
    for (size_t i = 0; i < icons.size(); ++i) {
        auto f = std::make_unique<IconsFactory>();
        ReadCatalogue(*f, icons[i], Content::Index("icons", i),
                      [&](IconsFactory::ItemDetails& d, const nlohmann::json& e, const std::string& p) {
                          d.item = Content::String(e, "sprite", file, p);
                      },
                      ids);
        fresh.icons.push_back(std::move(f));
    }
    // Only colour catalogues count here; a picture catalogue with the id "sails" does not meet the
    // need.
    for (const char* needed : {kSailsPalette, kHullPalette}) {
        bool found = false;
        for (auto& c : fresh.colors) found = found || c->factoryId == needed;
        if (!found) throw ContentError(file, "colors", std::string("needs a catalogue with id '") + needed + "'");
    }
    fresh.loaded = true;
    // The move frees the factories of an earlier load, so pointers from FindColors or FindIcons
    // would dangle after a second Load. EnsureLoaded avoids that.
    Get() = std::move(fresh);
}

ColorsFactory* Catalogues::FindColors(const std::string& id) {
    for (auto& c : Get().colors)
        if (c->factoryId == id) return c.get();
    return nullptr;
}

IconsFactory* Catalogues::FindIcons(const std::string& id) {
    for (auto& c : Get().icons)
        if (c->factoryId == id) return c.get();
    return nullptr;
}

}  // namespace gw
