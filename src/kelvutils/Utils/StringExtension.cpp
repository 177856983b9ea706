/*
 * Joins by std::filesystem rules: "a/" and "b" give "a/b".
 */
#include "kelvutils/Utils/StringExtension.h"

#include <filesystem>

std::string StringExtension::AddPath(std::string_view s, std::string_view path) {
    return (std::filesystem::path(s) / std::filesystem::path(path)).string();
}
