#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

// The fuzzer's input read from the front, one byte per choice, so a seed can be written by
// hand. Past the end every byte reads as 0.
class FuzzBytes {
public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_position == m_size; }

    std::uint8_t next() { return empty() ? 0 : m_data[m_position++]; }

    // The next `length` bytes as a text, or as many as are left.
    std::string text(std::size_t length) {
        const std::size_t taken = std::min(length, m_size - m_position);
        std::string result(reinterpret_cast<const char*>(m_data + m_position), taken);
        m_position += taken;
        return result;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};
