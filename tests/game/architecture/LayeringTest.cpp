// Reads every include of src/ and holds the tree to its layering: each layer includes only the
// layers under it (engine, utility library, window framework, services, game, screens, shell,
// programs), the window framework may use the utility library, and no loop of files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct SourceFile {
    std::string Path; // relative to src/, e.g. "engine/core/Log.h"
    std::vector<std::string> Includes; // project includes, relative to src/
};

std::string LayerOf(const std::string& path) { return path.substr(0, path.find('/')); }

std::vector<SourceFile> ReadTree(const fs::path& srcRoot) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
    std::set<std::string> layers;
    for (const auto& entry : fs::directory_iterator(srcRoot))
        if (entry.is_directory()) layers.insert(entry.path().filename().string());

    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".hpp" && ext != ".cpp") continue;
        SourceFile file{fs::relative(entry.path(), srcRoot).generic_string(), {}};
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, includeLine)) continue;
            const std::string target = match[1];
            if (layers.count(LayerOf(target))) file.Includes.push_back(target);
        }
        files.push_back(std::move(file));
    }
    return files;
}

// The layers from the bottom up (shared/ARCHITECTURE.md's order): a layer may include only the
// layers under it, with one exception: the window framework and the utility library sit side by
// side, and the window framework may use the utility library.
const std::vector<std::string>& LayerOrder() {
    static const std::vector<std::string> order = {"engine", "kelvutils", "quilvo", "services", "game", "screens", "shell", "app"};
    return order;
}

// Which layers a layer may include (itself always allowed).
const std::map<std::string, std::set<std::string>>& AllowedLayers() {
    static const std::map<std::string, std::set<std::string>> allowed = [] {
        std::map<std::string, std::set<std::string>> result;
        const auto& order = LayerOrder();
        for (std::size_t i = 0; i < order.size(); ++i) result[order[i]] = std::set<std::string>(order.begin(), order.begin() + i);
        result["kelvutils"] = {"engine"};
        return result;
    }();
    return allowed;
}

std::vector<std::string> LayerViolations(const std::vector<SourceFile>& files) {
    std::vector<std::string> problems;
    for (const auto& file : files) {
        const auto layer = LayerOf(file.Path);
        auto it = AllowedLayers().find(layer);
        for (const auto& target : file.Includes) {
            const auto targetLayer = LayerOf(target);
            if (targetLayer == layer) continue;
            if (it == AllowedLayers().end() || !it->second.count(targetLayer))
                problems.push_back(file.Path + " includes " + target);
        }
    }
    return problems;
}

// Depth-first search over headers and sources; answers the first loop found, as a path.
std::vector<std::string> FindIncludeLoop(const std::vector<SourceFile>& files) {
    std::map<std::string, const SourceFile*> byPath;
    for (const auto& f : files) byPath[f.Path] = &f;
    std::map<std::string, int> state; // 0 new, 1 on the stack, 2 done
    std::vector<std::string> stack;
    std::vector<std::string> loop;

    std::function<bool(const std::string&)> visit = [&](const std::string& path) {
        state[path] = 1;
        stack.push_back(path);
        if (auto it = byPath.find(path); it != byPath.end()) {
            for (const auto& next : it->second->Includes) {
                if (state[next] == 1) {
                    auto start = std::find(stack.begin(), stack.end(), next);
                    loop.assign(start, stack.end());
                    loop.push_back(next);
                    return true;
                }
                if (state[next] == 0 && visit(next)) return true;
            }
        }
        stack.pop_back();
        state[path] = 2;
        return false;
    };
    for (const auto& f : files)
        if (state[f.Path] == 0 && visit(f.Path)) break;
    return loop;
}

std::string Join(const std::vector<std::string>& items, const char* sep) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : sep) + item;
    return out;
}

} // namespace

TEST(LayeringTest, NoIncludePointsUpALayer) {
    const auto files = ReadTree(fs::path(PIPPATH_SOURCE_DIR) / "src");
    ASSERT_FALSE(files.empty());
    const auto problems = LayerViolations(files);
    EXPECT_TRUE(problems.empty()) << Join(problems, "\n");
}

TEST(LayeringTest, NoLoopOfIncludes) {
    const auto files = ReadTree(fs::path(PIPPATH_SOURCE_DIR) / "src");
    const auto loop = FindIncludeLoop(files);
    EXPECT_TRUE(loop.empty()) << Join(loop, " -> ");
}

TEST(LayeringTest, CheckerCatchesAnUpwardIncludeAndALoop) {
    const std::vector<SourceFile> files = {
        {"engine/core/A.h", {"game/ecs/B.h"}},
        {"game/ecs/B.h", {"game/ecs/C.h"}},
        {"game/ecs/C.h", {"game/ecs/B.h"}},
        {"quilvo/Managers/M.h", {"kelvutils/K.h", "engine/core/A.h"}},
        {"kelvutils/K.h", {"quilvo/Managers/M.h"}},
        {"services/S.h", {"game/ecs/B.h"}},
        {"game/ecs/D.h", {"screens/InGameMenu/W.h", "services/S.h"}},
        {"screens/InGameMenu/W.h", {"shell/signals/X.h", "game/ecs/D.h"}},
    };
    const auto problems = LayerViolations(files);
    EXPECT_EQ(problems, (std::vector<std::string>{"engine/core/A.h includes game/ecs/B.h",
                                                  "kelvutils/K.h includes quilvo/Managers/M.h",
                                                  "services/S.h includes game/ecs/B.h",
                                                  "game/ecs/D.h includes screens/InGameMenu/W.h",
                                                  "screens/InGameMenu/W.h includes shell/signals/X.h"}));
    EXPECT_EQ(FindIncludeLoop(files), (std::vector<std::string>{"game/ecs/B.h", "game/ecs/C.h", "game/ecs/B.h"}));
}
