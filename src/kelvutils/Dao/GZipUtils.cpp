/*
 * Compresses a buffer into the caller's fixed array and expands a gzip file into a new vector,
 * both through zlib. Compression is one call whose result must fit the array. Decompression loops
 * over 64 KiB chunks, accepts several gzip members in a row and gives up beyond a size limit. Both
 * report failure by throwing.
 */
#include "kelvutils/Dao/GZipUtils.h"

#include <climits>
#include <stdexcept>

#include <zlib.h>

#include "kelvutils/Dao/FileHandling.h"

namespace KelvUtils {
namespace {

// 15 is zlib's largest window, 32 KiB; adding 16 selects the gzip header and trailer.
constexpr int GzipWindowBits = 15 + 16;

} // namespace

int64_t GZipUtils::Compress(std::span<const uint8_t> data, size_t count, std::span<uint8_t> compressed) {
    if (count > data.size()) throw std::invalid_argument("[GZipUtils] Count is beyond the data");
    // zlib counts available bytes in unsigned int, so larger sizes would be cut by the casts
    // below.
    if (count > UINT_MAX || compressed.size() > UINT_MAX) throw std::invalid_argument("[GZipUtils] Data too large");
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("[GZipUtils] Cannot start compression");
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(count);
    stream.next_out = compressed.data();
    stream.avail_out = static_cast<uInt>(compressed.size());
    const int result = deflate(&stream, Z_FINISH);
    const auto written = static_cast<int64_t>(stream.total_out);
    deflateEnd(&stream);
    // Any result but Z_STREAM_END means the stream is incomplete, so the bytes already in the
    // array are unusable.
    if (result != Z_STREAM_END) throw std::runtime_error("[GZipUtils] Compressed data does not fit the output array");
    return written;
}

std::vector<uint8_t> GZipUtils::DecompressFile(const std::string& filePath) {
    std::string input;
    if (!FileHandling::TryReadAllBytes(filePath, input, MaxDecompressedBytes).Ok())
        throw std::runtime_error("[GZipUtils] Cannot read " + filePath);
    std::vector<uint8_t> output;
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) throw std::runtime_error("[GZipUtils] Cannot start decompression");
    stream.next_in = reinterpret_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    uint8_t chunk[64 * 1024];
    int result = Z_OK;
    bool memberEnded = false;
    // Input can run out while zlib still holds output that did not fit the chunk, so the loop goes
    // on until the member ends.
    while (stream.avail_in > 0 || !memberEnded) {
        stream.next_out = chunk;
        stream.avail_out = sizeof(chunk);
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) break;
        output.insert(output.end(), chunk, chunk + (sizeof(chunk) - stream.avail_out));
        if (output.size() > MaxDecompressedBytes) {
            inflateEnd(&stream);
            throw std::runtime_error("[GZipUtils] Decompressed data too large in " + filePath);
        }
        memberEnded = result == Z_STREAM_END;
        if (memberEnded && stream.avail_in > 0) {
            // Starts the next member at the current input position, which the reset leaves alone;
            // trailing bytes that are not gzip then fail in inflate.
            inflateReset(&stream);
            memberEnded = false;
        } else if (!memberEnded && stream.avail_in == 0 && stream.avail_out != 0) {
            result = Z_DATA_ERROR; // the data ends inside a member
            break;
        }
    }
    inflateEnd(&stream);
    // An inflate error leaves the loop with memberEnded still false, so corrupt, truncated and
    // empty files end here.
    if (!memberEnded || (result != Z_STREAM_END && result != Z_OK))
        throw std::runtime_error("[GZipUtils] Damaged gzip data in " + filePath);
    return output;
}

} // namespace KelvUtils
