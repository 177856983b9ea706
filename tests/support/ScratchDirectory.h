/*
 * Creates a randomly named directory under the system's temp folder and deletes it with its
 * contents in the destructor. The static helpers read and write whole files as raw bytes at any
 * path.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// A fresh directory per test, removed afterwards.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::random_device seed;
        _path = std::filesystem::temp_directory_path() / ("pippath-storage-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(_path);
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the same directory a second time, under the other owner.
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::string File(const std::string& name) const { return (_path / name).string(); }
    std::string Text() const { return _path.string() + "/"; }

    // Replaces existing content; the temporary stream closes at the end of the statement, so the
    // file can be read right after.
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A file that cannot be opened reads as an empty string.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path _path;
};
