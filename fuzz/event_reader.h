// Takes numbers off the front of the fuzzer's byte string, little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace fuzz {

class EventReader {
public:
    EventReader(const std::uint8_t* data, std::size_t size) : Data(data), Left(size) {}

    // Nothing once fewer than `Bytes` bytes are left, so that a cut-off event is dropped.
    template <std::size_t Bytes> std::optional<std::uint32_t> Take() {
        static_assert(Bytes >= 1 && Bytes <= 4);
        if (Left < Bytes) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < Bytes; ++i) {
            value |= std::uint32_t{Data[i]} << (8 * i);
        }
        Data += Bytes;
        Left -= Bytes;
        return value;
    }

private:
    const std::uint8_t* Data;
    std::size_t Left;
};

} // namespace fuzz
