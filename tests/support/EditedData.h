#pragma once
// A copy of the shipped data in a folder of its own, read in place of data/ while it lives,
// for tests that edit a file of it and load the content again.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/Content.h"

namespace gw::testing {

struct EditedData {
    std::filesystem::path dir;
    explicit EditedData(const std::string& tag) {
        namespace fs = std::filesystem;
        dir = fs::temp_directory_path() / ("gw_" + tag + "_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        for (const auto& f : fs::directory_iterator(fs::path(GW_SOURCE_DIR) / "data"))
            fs::copy_file(f.path(), dir / f.path().filename(), fs::copy_options::overwrite_existing);
        Content::SetDataDir(dir.string());
    }
    ~EditedData() {
        Content::SetDataDir("");
        std::filesystem::remove_all(dir);
    }
    void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& edit) const {
        nlohmann::json j = nlohmann::json::parse(std::ifstream(dir / file));
        edit(j);
        std::ofstream(dir / file) << j.dump(1);
    }
};

}  // namespace gw::testing
