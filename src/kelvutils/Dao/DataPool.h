#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace KelvUtils {

// A fixed byte buffer reused for encoding and writing records, so that saves do not allocate.
// `Position` bytes of `Buffer`, from index 0, are in use.
struct DataPool {
    static constexpr size_t Size = 2'097'152;

    DataPool() : Buffer(Size, 0) {}

    std::vector<uint8_t> Buffer;
    int32_t Position = 0;
};

using DataPoolPtr = std::shared_ptr<DataPool>;

} // namespace KelvUtils
