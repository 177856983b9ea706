#pragma once
// A private copy of the game's configuration and level files for the asset-loader fuzz targets:
// each input replaces one file, the loaders run on the copy, and the file is put back.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace PipPathFuzz {

class AssetCopy {
public:
    AssetCopy() {
        engine::Log::SetSink([](engine::ELogLevel, std::string_view) {});
        char pattern[] = "/tmp/pippath-fuzz-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        _root = pattern;
        const std::filesystem::path source = std::filesystem::path(PIPPATH_SOURCE_DIR) / "assets";
        for (const char* folder : {"config", "levels"}) {
            std::filesystem::create_directories(_root / folder);
            for (const auto& entry : std::filesystem::directory_iterator(source / folder)) {
                const auto relative = std::filesystem::path(folder) / entry.path().filename();
                std::ifstream in(entry.path(), std::ios::binary);
                _originals[relative.generic_string()] = std::string(std::istreambuf_iterator<char>(in), {});
                std::filesystem::copy_file(entry.path(), _root / relative);
            }
        }
    }
    ~AssetCopy() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    const std::filesystem::path& Root() const { return _root; }

    // Makes `bytes` the content of `relative` (e.g. "levels/Level_0.json") until Restore.
    void Replace(const std::string& relative, std::string_view bytes) const { Write(relative, bytes); }
    void Restore(const std::string& relative) const { Write(relative, _originals.at(relative)); }

private:
    void Write(const std::string& relative, std::string_view bytes) const {
        std::ofstream out(_root / relative, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) std::abort();
    }

    std::filesystem::path _root;
    std::map<std::string, std::string> _originals;
};

} // namespace PipPathFuzz
