// Draws the game's icon from its own art: a domino tile with the game's body, pip and side
// colours (read from the material asset), tilted on the sea blue of the track's water. Writes
// the PNG sizes the desktop (hicolor theme) and the web app manifest use, plain (a rounded
// square on transparency) and maskable (full bleed, the tile inside the central safe circle).
// The output is the same on every run, so the committed icons can be checked against it
// (--check).
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/render/Image.h"

namespace {

namespace fs = std::filesystem;

struct Rgb {
    float r = 0, g = 0, b = 0;
};

Rgb Hex(const std::string& text) {
    if (text.size() < 7 || text[0] != '#') throw std::runtime_error("colour " + text + " is not #RRGGBB");
    const auto channel = [&](size_t at) { return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
    return {channel(1), channel(3), channel(5)};
}

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// The colours the game draws its tiles with, by material name.
std::map<std::string, Rgb> ReadMaterials(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    const nlohmann::json doc = nlohmann::json::parse(in);
    std::map<std::string, Rgb> colours;
    for (const auto& [group, list] : doc.items()) {
        if (!list.is_array()) continue;
        for (const auto& element : list)
            if (element.contains("Material"))
                colours[element["Material"].at("Name").get<std::string>()] = Hex(element["Material"].at("Color").get<std::string>());
    }
    for (const char* name : {"DominoBody", "DominoBodyDark", "DominoSide_6", "DominoSide_3"})
        if (!colours.count(name)) throw std::runtime_error(fmt::format("{} has no material {}", file.string(), name));
    return colours;
}

// Signed distance to a box of half size (hx, hy) with rounded corners of radius r, centred on 0.
float RoundedBox(float x, float y, float hx, float hy, float r) {
    const float qx = std::abs(x) - hx + r, qy = std::abs(y) - hy + r;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

struct Palette {
    Rgb Body, BodyEdge, Dark, Top, Bottom, SeaTop, SeaBottom;
};

// The pip centres of a half showing `value`, in the half's own units (-1..1 each way), as the
// game's tiles lay them out.
std::vector<std::array<float, 2>> Pips(int value) {
    const float a = 1.0f;
    switch (value) {
    case 1: return {{0, 0}};
    case 2: return {{-a, -a}, {a, a}};
    case 3: return {{-a, -a}, {0, 0}, {a, a}};
    case 4: return {{-a, -a}, {a, -a}, {-a, a}, {a, a}};
    case 5: return {{-a, -a}, {a, -a}, {0, 0}, {-a, a}, {a, a}};
    case 6: return {{-a, -a}, {0, -a}, {a, -a}, {-a, a}, {0, a}, {a, a}};
    default: return {};
    }
}

struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
    void Over(Rgb c, float alpha) {
        r = c.r * alpha + r * (1 - alpha);
        g = c.g * alpha + g * (1 - alpha);
        b = c.b * alpha + b * (1 - alpha);
        a = alpha + a * (1 - alpha);
    }
};

// The icon at one point of the unit square (y down). `maskable`: the background fills the
// square and the tile keeps inside the central 80 % circle.
Premultiplied Sample(float u, float v, const Palette& p, bool maskable) {
    Premultiplied out;
    const float cx = u - 0.5f, cy = v - 0.5f;
    const float background = maskable ? -1.0f : RoundedBox(cx, cy, 0.46f, 0.46f, 0.2f);
    if (background > 0) return out;
    out.Over(Mix(p.SeaTop, p.SeaBottom, std::clamp(v, 0.0f, 1.0f)), 1.0f);

    // The tile's frame: scaled into the safe circle when maskable, tilted clockwise.
    const float scale = maskable ? 0.74f : 1.0f;
    const float angle = -0.32f;
    const float x = (cx * std::cos(angle) - cy * std::sin(angle)) / scale;
    const float y = (cx * std::sin(angle) + cy * std::cos(angle)) / scale;
    const float hx = 0.205f, hy = 0.37f;

    // A soft shadow on the water, then the tile's thickness, its face and the two halves.
    const float shadow = RoundedBox(x + 0.02f, y - 0.05f, hx, hy, 0.07f);
    out.Over(p.Dark, 0.35f * std::clamp(0.5f - shadow / 0.06f, 0.0f, 1.0f));
    if (RoundedBox(x, y - 0.035f, hx, hy, 0.07f) < 0) out.Over(p.BodyEdge, 1.0f);
    if (RoundedBox(x, y, hx, hy, 0.07f) < 0) out.Over(p.Body, 1.0f);
    const float inset = 0.035f, halfHeight = (hy - inset) * 0.5f - 0.01f, halfWidth = hx - inset;
    for (int half = 0; half < 2; ++half) {
        const float centre = half == 0 ? -(halfHeight + 0.01f) : (halfHeight + 0.01f);
        const float hxLocal = x, hyLocal = y - centre;
        if (RoundedBox(hxLocal, hyLocal, halfWidth, halfHeight, 0.045f) < 0) out.Over(half == 0 ? p.Top : p.Bottom, 1.0f);
        for (const auto& pip : Pips(half == 0 ? 6 : 3)) {
            const float px = hxLocal - pip[0] * halfWidth * 0.6f, py = hyLocal - pip[1] * halfHeight * 0.55f;
            if (std::hypot(px, py) < 0.036f) out.Over(p.Dark, 1.0f);
        }
    }
    if (std::abs(y) < 0.009f && std::abs(x) < halfWidth) out.Over(p.Dark, 1.0f);
    return out;
}

engine::Image Draw(int size, const Palette& palette, bool maskable) {
    engine::Image image{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4)};
    // Enough samples a pixel that the small sizes keep round pips.
    const int n = size <= 64 ? 8 : 4;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Premultiplied sum;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    const Premultiplied s = Sample((px + (sx + 0.5f) / n) / size, (py + (sy + 0.5f) / n) / size, palette, maskable);
                    sum.r += s.r, sum.g += s.g, sum.b += s.b, sum.a += s.a;
                }
            const float count = static_cast<float>(n * n), alpha = sum.a / count;
            const auto byte = [](float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
            uint8_t* pixel = image.Rgba.data() + (static_cast<size_t>(py) * size + px) * 4;
            pixel[0] = byte(alpha > 0 ? sum.r / sum.a : 0);
            pixel[1] = byte(alpha > 0 ? sum.g / sum.a : 0);
            pixel[2] = byte(alpha > 0 ? sum.b / sum.a : 0);
            pixel[3] = byte(alpha);
        }
    }
    return image;
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

struct IconFile {
    const char* Name;
    int Size;
    bool Maskable;
};
// The hicolor sizes, the web app's 192 and 512, their maskable forms, and the home-screen icon
// of browsers that take no manifest icon (full bleed: they round the corners themselves).
constexpr IconFile Icons[] = {
    {"pippath-48.png", 48, false},   {"pippath-64.png", 64, false},   {"pippath-128.png", 128, false},
    {"pippath-192.png", 192, false}, {"pippath-256.png", 256, false}, {"pippath-512.png", 512, false},
    {"pippath-maskable-192.png", 192, true}, {"pippath-maskable-512.png", 512, true}, {"apple-touch-icon.png", 180, true},
};

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the game's icons from its tile art."};
    std::string out = PIPPATH_SOURCE_ICONS;
    std::string materials = std::string(PIPPATH_ASSETS_DIR) + "/config/MaterialBase.json";
    bool check = false;
    app.add_option("--out", out, "Folder to write the PNG files to")->capture_default_str();
    app.add_option("--materials", materials, "The material asset with the tile colours")->capture_default_str();
    app.add_flag("--check", check, "Compare with the files there instead of writing; exit 1 on a difference");
    CLI11_PARSE(app, argc, argv);

    try {
        const auto colours = ReadMaterials(materials);
        const Rgb body = colours.at("DominoBody");
        const Palette palette{.Body = body,
                              .BodyEdge = Mix(body, colours.at("DominoBodyDark"), 0.22f),
                              .Dark = colours.at("DominoBodyDark"),
                              .Top = colours.at("DominoSide_6"),
                              .Bottom = colours.at("DominoSide_3"),
                              .SeaTop = Hex("#3C9BE0"),
                              .SeaBottom = Hex("#1E5C9B")};
        int differences = 0;
        std::error_code ignored;
        fs::create_directories(out, ignored);
        const fs::path scratch = fs::temp_directory_path() / fmt::format("pippath-icon-{}.png", static_cast<long>(::getpid()));
        for (const IconFile& icon : Icons) {
            const fs::path file = fs::path(out) / icon.Name;
            const engine::Image image = Draw(icon.Size, palette, icon.Maskable);
            const fs::path target = check ? scratch : file;
            if (!engine::WritePng(image, target.string())) return 2;
            if (check) {
                if (ReadFile(target) != ReadFile(file)) {
                    fmt::print(stderr, "differs: {} (run icon-generator to redraw it)\n", file.string());
                    ++differences;
                }
                fs::remove(scratch, ignored);
            } else {
                fmt::print("{} ({} x {})\n", file.string(), icon.Size, icon.Size);
            }
        }
        return differences ? 1 : 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "icon-generator: {}\n", error.what());
        return 2;
    }
}
