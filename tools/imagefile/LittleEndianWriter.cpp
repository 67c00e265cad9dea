/*
 * Appends numbers lowest byte first, the wider ones by splitting into narrower ones: u16 of 0x1234
 * adds 0x34, then 0x12.
 */
#include "LittleEndianWriter.h"

void LittleEndianWriter::u8(std::uint8_t value) {
    m_bytes.push_back(value);
}

void LittleEndianWriter::u16(std::uint16_t value) {
    u8(static_cast<std::uint8_t>(value & 0xFFu));
    u8(static_cast<std::uint8_t>(value >> 8));
}

void LittleEndianWriter::u32(std::uint32_t value) {
    u16(static_cast<std::uint16_t>(value & 0xFFFFu));
    u16(static_cast<std::uint16_t>(value >> 16));
}

void LittleEndianWriter::i32(std::int32_t value) {
    // The cast keeps the two's complement bits, so -1 becomes four 0xFF bytes.
    u32(static_cast<std::uint32_t>(value));
}

void LittleEndianWriter::append(const std::vector<std::uint8_t>& bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}
