// Runs the engine-demo program: in a virtual X display for the picture, headless and with bad
// input for its errors.
#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace {

// The macro has to be a string literal set by the build, since it is joined to the program's name
// at compile time.
const std::string Demo = PIPPATH_BINARY_DIR "/engine-demo";

// An exit code of -1 means that the command could not be started or did not end by a normal exit,
// for example because of a signal.
struct Result {
    int ExitCode = -1;
    std::string Output; // standard output and error together
};

// The command goes through the shell, which lets callers quote arguments and set variables in
// front of it. Output is read to its end before pclose, so a program that prints a lot is not held
// up by a full pipe.
Result RunCommand(const std::string& command) {
    Result result;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    std::array<char, 512> buffer;
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) result.Output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

struct Picture {
    int Width = 0, Height = 0;
    std::vector<unsigned char> Rgb;
    // Pixel at x and y counted from the bottom (the engine's screen convention).
    std::array<int, 3> At(int x, int yFromBottom) const {
        // Rows are stored from the top, so the row is flipped: in a picture 720 high, y = 710
        // reads row 9. Both coordinates must lie inside the picture.
        const size_t i = (static_cast<size_t>(Height - 1 - yFromBottom) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * 3;
        return {Rgb[i], Rgb[i + 1], Rgb[i + 2]};
    }
};

Picture Load(const std::string& path) {
    Picture p;
    int channels = 0;
    // The last argument asks for three channels whatever the file holds, which is why the copy
    // below takes width * height * 3 bytes. If loading fails, the pixels stay empty.
    unsigned char* data = stbi_load(path.c_str(), &p.Width, &p.Height, &channels, 3);
    if (data) {
        p.Rgb.assign(data, data + static_cast<size_t>(p.Width) * static_cast<size_t>(p.Height) * 3);
        stbi_image_free(data);
    }
    return p;
}

// "probe NAME X Y" and "bar X0 Y0 X1 Y1 FILL" lines of --probes.
std::map<std::string, std::vector<float>> ReadProbes(const std::string& output) {
    std::map<std::string, std::vector<float>> probes;
    std::istringstream in(output);
    std::string word;
    while (in >> word) {
        if (word == "probe") {
            std::string name;
            float x = 0, y = 0;
            in >> name >> x >> y;
            probes[name] = {x, y};
        } else if (word == "bar") {
            // The five numbers are the left, bottom, right and top edges and then the filled
            // share, which the test reads as bar[4]. Words that start neither kind of line are
            // skipped.
            std::vector<float> v(5);
            for (auto& f : v) in >> f;
            probes["bar"] = v;
        }
    }
    return probes;
}

bool HaveXvfb() { return RunCommand("command -v xvfb-run").ExitCode == 0; }

TEST(EngineDemoTest, ScreenshotShowsTheSceneAndTheOverlayWhereExpected) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string png = (std::filesystem::temp_directory_path() / ("engine-demo-" + std::to_string(::getpid()) + ".png")).string();
    // The virtual screen has the size expected of the picture, which the fixed pixel positions
    // below depend on. The -a option picks a free display number, so other X servers do not get in
    // the way.
    const Result run = RunCommand("xvfb-run -a -s \"-screen 0 1280x720x24\" " + Demo + " --screenshot " + png + " --frames 12 --probes");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const Picture picture = Load(png);
    std::filesystem::remove(png);
    ASSERT_EQ(picture.Width, 1280);
    ASSERT_EQ(picture.Height, 720);
    const auto probes = ReadProbes(run.Output);
    // Each count is 0 or 1, so a sum of 4 means that all four are there and the lookups with at()
    // below cannot throw.
    ASSERT_EQ(probes.count("sphere") + probes.count("cylinder") + probes.count("tile") + probes.count("bar"), 4u) << run.Output;

    auto at = [&](const std::string& name, int dx = 0, int dy = 0) {
        const auto& p = probes.at(name);
        return picture.At(static_cast<int>(p[0]) + dx, static_cast<int>(p[1]) + dy);
    };
    // Lit meshes: the red sphere and the blue cylinder keep their hue; the ivory tile is bright.
    const auto sphere = at("sphere", 0, -15);
    // Channels are compared with each other and with loose limits, not with exact colours, because
    // lighting changes the shade.
    EXPECT_GT(sphere[0], 120);
    EXPECT_GT(sphere[0], 2 * sphere[1]);
    const auto cylinder = at("cylinder");
    EXPECT_GT(cylinder[2], 100);
    EXPECT_GT(cylinder[2], 2 * cylinder[0]);
    const auto tile = at("tile");
    EXPECT_GT(tile[0] + tile[1] + tile[2], 3 * 180);
    // The sky behind everything, top right.
    const auto sky = picture.At(1270, 710);
    EXPECT_GT(sky[2], sky[0]);
    EXPECT_GT(sky[2], 180);

    // The progress bar: green up to its fill, grey after.
    const auto& bar = probes.at("bar");
    const int midY = static_cast<int>((bar[1] + bar[3]) / 2.0f) - 8; // below the caption text
    // Both samples keep well away from the end of the fill. For a bar from 100 to 300 with a fill
    // of 0.5, the fill ends at 200, the filled sample is at 130 and the empty one at 270.
    const int filledX = static_cast<int>(bar[0] + (bar[2] - bar[0]) * bar[4] * 0.3f);
    const int emptyX = static_cast<int>(bar[0] + (bar[2] - bar[0]) * (bar[4] + (1.0f - bar[4]) * 0.7f));
    const auto filled = picture.At(filledX, midY), empty = picture.At(emptyX, midY);
    EXPECT_GT(filled[1], 180);
    EXPECT_GT(filled[1], filled[0] + 80);
    EXPECT_LT(std::abs(empty[0] - empty[1]), 30);
    EXPECT_LT(empty[1], 130);

    // Text: the yellow world label above the scene and the white title in the panel.
    int yellow = 0, white = 0;
    // Counts pixels in a box centred across the picture, x from 440 to 839. Counting colours
    // instead of comparing glyphs leaves room for smoothed edges.
    for (int y = 520; y < 600; ++y)
        for (int x = 440; x < 840; ++x) {
            const auto c = picture.At(x, y);
            if (c[0] > 200 && c[1] > 190 && c[2] < 140) ++yellow;
        }
    for (int y = 640; y < 700; ++y)
        for (int x = 30; x < 200; ++x) {
            const auto c = picture.At(x, y);
            if (c[0] > 220 && c[1] > 220 && c[2] > 220) ++white;
        }
    EXPECT_GT(yellow, 500);
    EXPECT_GT(white, 300);

    // Sparks over the sphere: orange-yellow dots against the sky.
    int sparks = 0;
    const auto& s = probes.at("sphere");
    // The box starts 40 pixels above the sphere's probe point, is 200 wide and 120 high. A spark
    // pixel needs clearly more red than blue, so sky like that sampled above, with more blue than
    // red, is not counted.
    for (int y = static_cast<int>(s[1]) + 40; y < static_cast<int>(s[1]) + 160; ++y)
        for (int x = static_cast<int>(s[0]) - 100; x < static_cast<int>(s[0]) + 100; ++x) {
            const auto c = picture.At(x, y);
            if (c[0] > c[2] + 40 && c[0] > 150) ++sparks;
        }
    EXPECT_GT(sparks, 50);
}

TEST(EngineDemoTest, HeadlessRunsUseTheNullBackendsAndReportWhatCannotWork) {
    const Result headless = RunCommand(Demo + " --headless --frames 30");
    EXPECT_EQ(headless.ExitCode, 0) << headless.Output;

    // Without a window there is no picture to save, so the program must fail and name the file it
    // could not deliver.
    const Result screenshot = RunCommand(Demo + " --headless --frames 2 --screenshot /tmp/pippath-never.png");
    EXPECT_EQ(screenshot.ExitCode, 1);
    EXPECT_NE(screenshot.Output.find("/tmp/pippath-never.png"), std::string::npos) << screenshot.Output;

    const Result font = RunCommand(Demo + " --headless --font /no/such/font.ttf");
    EXPECT_EQ(font.ExitCode, 1);
    EXPECT_NE(font.Output.find("/no/such/font.ttf"), std::string::npos) << font.Output;

    // The clip is given without an extension, yet the message must show the name with .wav added,
    // which tells the user which file was looked for.
    const Result clip = RunCommand(Demo + " --headless --frames 1 --clip Sound/Fx/nothing-here");
    EXPECT_EQ(clip.ExitCode, 1);
    EXPECT_NE(clip.Output.find("Sound/Fx/nothing-here.wav"), std::string::npos) << clip.Output;

    // The variable is set for this one command only. With no usable video driver the window cannot
    // open, and the message has to point the user to --headless.
    const Result window = RunCommand("SDL_VIDEODRIVER=no-such-driver " + Demo + " --frames 1");
    EXPECT_EQ(window.ExitCode, 1);
    EXPECT_NE(window.Output.find("--headless"), std::string::npos) << window.Output;
}

} // namespace
