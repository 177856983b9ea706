#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace KelvUtils {

// gzip (RFC 1952) through zlib. Failures throw std::runtime_error (std::invalid_argument for a
// count beyond the data).
class GZipUtils {
public:
    GZipUtils() = delete;

    static constexpr size_t MaxDecompressedBytes = 256u * 1024u * 1024u;

    // Compresses the first `count` bytes of `data` into `compressed`, from its start, and answers
    // the number of bytes written. The output never grows: output that does not fit throws.
    static int64_t Compress(std::span<const uint8_t> data, size_t count, std::span<uint8_t> compressed);
    // Decompresses a whole gzip file (several members are read one after the other). A missing
    // file, damaged data or more than MaxDecompressedBytes of output throw.
    static std::vector<uint8_t> DecompressFile(const std::string& filePath);
};

} // namespace KelvUtils
