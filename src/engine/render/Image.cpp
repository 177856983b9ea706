/*
 * Writes RGBA8 pixels to PNG files by one of two routes and reads single pixels with a bounds
 * check. A whole image goes to the stb encoder in one call. A picture supplied by callback is
 * fetched in bands of up to 16 rows. The browser build joins those bands and uses the first route,
 * while other builds filter each row, deflate it and write the output as PNG chunks. That
 * streaming route keeps the previous unfiltered row between steps, because PNG filters predict a
 * row from the one above.
 */
#include "engine/render/Image.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <memory>
#include <stdexcept>

#ifndef __EMSCRIPTEN__
#include <zlib.h>
#endif

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

// The caller gets a pointer to four bytes inside Rgba, valid until the vector reallocates. With
// Width 10, pixel (3, 2) starts at (2 * 10 + 3) * 4 = 92. Only x and y are checked, so Rgba must
// hold Width * Height * 4 bytes.
const uint8_t* Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) throw std::out_of_range("pixel outside the image");
    return Rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * 4;
}

bool WritePng(const Image& image, const std::string& path) {
    // The encoder trusts the dimensions it is given, so a buffer of another size is refused before
    // it could be read past its end.
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Rgba.size() != static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height) * 4) {
        Log::Error(fmt::format("Cannot write {}: the image is empty", path));
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.Width, image.Height, 4, image.Rgba.data(), image.Width * 4)) {
        Log::Error(fmt::format("Cannot write {}", path));
        return false;
    }
    return true;
}

namespace {

// Rows asked for at a time: small next to a frame, large enough that reading back is not
// dominated by the per-call cost.
constexpr int BandRows = 16;

// The callback fills the band itself, so its shape is checked before rows are addressed by stride;
// a short buffer would be read out of bounds.
bool BandOk(const Image& band, int width, int rows) {
    return band.Width == width && band.Height == rows &&
           band.Rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(rows) * 4;
}

} // namespace

#ifdef __EMSCRIPTEN__

// The browser build has no zlib: the picture is gathered whole and written by the stb encoder.
bool WritePng(int width, int height, const PixelRows& rows, const std::string& path) {
    // An empty Image takes the other overload's error path, which logs and returns false.
    if (width <= 0 || height <= 0) return WritePng(Image{}, path);
    Image whole{width, height, {}};
    whole.Rgba.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    Image band;
    for (int top = 0; top < height; top += BandRows) {
        const int count = std::min(BandRows, height - top);
        if (!rows(top, count, band) || !BandOk(band, width, count)) {
            Log::Error(fmt::format("Cannot write {}: the picture's rows cannot be read", path));
            return false;
        }
        whole.Rgba.insert(whole.Rgba.end(), band.Rgba.begin(), band.Rgba.end());
    }
    return WritePng(whole, path);
}

#else

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// PNG stores integers high byte first: 1280 becomes 0, 0, 5, 0.
void PutBigEndian(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value >> 24);
    at[1] = static_cast<uint8_t>(value >> 16);
    at[2] = static_cast<uint8_t>(value >> 8);
    at[3] = static_cast<uint8_t>(value);
}

bool WriteChunk(std::FILE* file, const char type[4], const uint8_t* data, size_t size) {
    uint8_t head[8];
    PutBigEndian(head, static_cast<uint32_t>(size));
    std::copy(type, type + 4, head + 4);
    uLong crc = crc32(0L, head + 4, 4);
    // The checksum covers the type and the data but not the length. The size test matters for
    // IEND: crc32 given a null buffer returns its starting value and would lose the type's
    // checksum.
    if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
    uint8_t tail[4];
    PutBigEndian(tail, static_cast<uint32_t>(crc));
    return std::fwrite(head, 1, 8, file) == 8 && (size == 0 || std::fwrite(data, 1, size, file) == size) &&
           std::fwrite(tail, 1, 4, file) == 4;
}

// Picks the neighbour (a left, b above, c above left) nearest to a + b - c. For 10, 20, 15 the
// estimate is 15, so c wins. Ties go to a, then b, the order a PNG decoder repeats.
int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The row filtered each of PNG's five ways; the one with the smallest sum of magnitudes goes
// in (the usual heuristic: it compresses about as well as trying them all).
void FilterRow(const uint8_t* row, const uint8_t* above, size_t bytes, std::array<std::vector<uint8_t>, 5>& trial,
               std::vector<uint8_t>& out) {
    long best = -1;
    int bestFilter = 0;
    for (int filter = 0; filter < 5; ++filter) {
        auto& t = trial[static_cast<size_t>(filter)];
        t.resize(bytes + 1);
        t[0] = static_cast<uint8_t>(filter);
        long sum = 0;
        for (size_t i = 0; i < bytes; ++i) {
            // The left neighbour is the same channel one pixel back, hence 4 bytes; neighbours
            // outside the picture count as 0.
            const int a = i >= 4 ? row[i - 4] : 0, b = above ? above[i] : 0, c = i >= 4 && above ? above[i - 4] : 0;
            const int predicted = filter == 0 ? 0 : filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2 : Paeth(a, b, c);
            const auto value = static_cast<uint8_t>(row[i] - predicted);
            t[i + 1] = value;
            // Differences wrap modulo 256, so 5 - 10 is stored as 251 and weighed as 5.
            sum += value < 128 ? value : 256 - value;
        }
        if (best < 0 || sum < best) {
            best = sum;
            bestFilter = filter;
        }
    }
    // Swapping hands the old output buffer back to the trials, so after the first rows no more
    // memory is allocated.
    out.swap(trial[static_cast<size_t>(bestFilter)]);
}

} // namespace

bool WritePng(int width, int height, const PixelRows& rows, const std::string& path) {
    if (width <= 0 || height <= 0) return WritePng(Image{}, path);
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        Log::Error(fmt::format("Cannot write {}", path));
        return false;
    }
    // Closes the file before removing it, since some platforms refuse to delete an open file, and
    // leaves no partial picture behind.
    auto fail = [&](const char* why) {
        file.reset();
        std::remove(path.c_str());
        Log::Error(fmt::format("Cannot write {}{}", path, why));
        return false;
    };
    static constexpr uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    uint8_t header[13] = {};
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header + 4, static_cast<uint32_t>(height));
    header[8] = 8; // bits per channel
    header[9] = 6; // RGBA
    if (std::fwrite(Signature, 1, 8, file.get()) != 8 || !WriteChunk(file.get(), "IHDR", header, sizeof header))
        return fail("");

    // The full 32 KB window with a smaller hash and symbol buffer (memory level 5 of 9): zlib's
    // state is about 150 KB instead of 270 (the screenshot is written at exit, where it set the
    // program's peak), for a file 2-3% larger.
    z_stream z{};
    if (deflateInit2(&z, 6, Z_DEFLATED, 15, 5, Z_DEFAULT_STRATEGY) != Z_OK) return fail(": the compressor does not start");
    // Declared right after a successful start, so each later return releases zlib's state.
    std::unique_ptr<z_stream, int (*)(z_stream*)> zGuard(&z, deflateEnd);
    std::vector<uint8_t> compressed(16 * 1024);
    // Runs deflate until it leaves room in the output buffer, which means the pending input is
    // used up and the row buffer may be replaced. Each filled piece becomes an IDAT chunk;
    // decoders join them, so the cuts may fall anywhere. Z_BUF_ERROR is let through because it
    // only reports that no progress was possible.
    auto pump = [&](int flush) {
        do {
            z.next_out = compressed.data();
            z.avail_out = static_cast<uInt>(compressed.size());
            if (deflate(&z, flush) == Z_STREAM_ERROR) return false;
            const size_t produced = compressed.size() - z.avail_out;
            if (produced > 0 && !WriteChunk(file.get(), "IDAT", compressed.data(), produced)) return false;
        } while (z.avail_out == 0);
        return true;
    };

    const size_t stride = static_cast<size_t>(width) * 4;
    Image band;
    std::vector<uint8_t> above(stride), filtered;
    std::array<std::vector<uint8_t>, 5> trial;
    for (int top = 0; top < height; top += BandRows) {
        // A height of 40 gives bands of 16, 16 and 8 rows.
        const int count = std::min(BandRows, height - top);
        if (!rows(top, count, band) || !BandOk(band, width, count)) return fail(": the picture's rows cannot be read");
        for (int r = 0; r < count; ++r) {
            const uint8_t* row = band.Rgba.data() + static_cast<size_t>(r) * stride;
            FilterRow(row, top + r > 0 ? above.data() : nullptr, stride, trial, filtered);
            // Copied unfiltered after filtering: the next row is predicted from the original
            // bytes, and the next band overwrites this one.
            std::copy(row, row + stride, above.begin());
            z.next_in = filtered.data();
            z.avail_in = static_cast<uInt>(filtered.size());
            if (!pump(Z_NO_FLUSH)) return fail("");
        }
    }
    if (!pump(Z_FINISH) || !WriteChunk(file.get(), "IEND", nullptr, 0)) return fail("");
    // Buffered bytes may reach the disk only here, so a failed close counts as a failed write.
    // release() keeps the guard from closing the file twice.
    if (std::fclose(file.release()) != 0) {
        std::remove(path.c_str());
        Log::Error(fmt::format("Cannot write {}", path));
        return false;
    }
    return true;
}

#endif

} // namespace engine
