#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path);

// Windows formats start many of their parts on four-byte boundaries.
inline std::size_t alignToFour(std::size_t offset) {
    return (offset + 3) / 4 * 4;
}

// Little-endian numbers at given offsets of a byte block; reading past its end throws, so a
// truncated file fails the test that reads it instead of reading garbage.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::size_t size() const { return m_bytes.size(); }
    std::uint8_t u8(std::size_t at) const;
    std::uint16_t u16(std::size_t at) const;
    std::uint32_t u32(std::size_t at) const;
    std::int32_t i32(std::size_t at) const;
    std::span<const std::uint8_t> slice(std::size_t at, std::size_t length) const;

private:
    std::span<const std::uint8_t> m_bytes;
};
