/*
 * Loads a file whole and reads little-endian integers from a byte block; the wider reads are built
 * from u8, which goes through slice, so one bounds check covers them all.
 */
#include "ByteReader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint8_t ByteReader::u8(std::size_t at) const {
    return slice(at, 1)[0];
}

std::uint16_t ByteReader::u16(std::size_t at) const {
    return static_cast<std::uint16_t>(u8(at) | u8(at + 1) << 8);
}

std::uint32_t ByteReader::u32(std::size_t at) const {
    return u16(at) | static_cast<std::uint32_t>(u16(at + 2)) << 16;
}

std::int32_t ByteReader::i32(std::size_t at) const {
    // Reinterprets the same 32 bits as two's complement: 0xFFFFFFFF becomes -1.
    return static_cast<std::int32_t>(u32(at));
}

std::span<const std::uint8_t> ByteReader::slice(std::size_t at, std::size_t length) const {
    // Testing at first keeps the subtraction from wrapping, and at + length is never formed
    // because it could overflow.
    if (at > m_bytes.size() || length > m_bytes.size() - at) {
        throw std::out_of_range("read past the end of the data");
    }
    return m_bytes.subspan(at, length);
}
