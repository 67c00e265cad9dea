#pragma once

#include <cstdint>
#include <vector>

// Collects the bytes of a file; Windows image formats store every number little-endian.
class LittleEndianWriter {
public:
    void u8(std::uint8_t value);
    void u16(std::uint16_t value);
    void u32(std::uint32_t value);
    void i32(std::int32_t value);
    void append(const std::vector<std::uint8_t>& bytes);

    std::size_t size() const { return m_bytes.size(); }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};
