#pragma once
// A private copy of the game's assets folder for one test, removed afterwards, so a test can
// break one file and see what the loader or the validator makes of it.
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

class TempAssets {
public:
    TempAssets() {
        static std::atomic<int> counter{0};
        _dir = std::filesystem::temp_directory_path() /
            ("pippath-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_dir);
        std::filesystem::copy(std::filesystem::path(PIPPATH_SOURCE_DIR) / "assets", _dir,
                              std::filesystem::copy_options::recursive);
    }
    ~TempAssets() { std::filesystem::remove_all(_dir); }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& Dir() const { return _dir; }
    std::filesystem::path File(const std::string& rel) const { return _dir / rel; }

    void Edit(const std::string& rel, const std::function<void(nlohmann::json&)>& change) const {
        nlohmann::json doc;
        {
            std::ifstream in(File(rel));
            in >> doc;
        }
        change(doc);
        Write(rel, doc.dump(2));
    }
    void Write(const std::string& rel, const std::string& text) const {
        std::ofstream(File(rel), std::ios::trunc) << text;
    }

private:
    std::filesystem::path _dir;
};
