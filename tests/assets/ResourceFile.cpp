/*
 * Splits a .res file into its resources by walking from record to record, each a header with
 * sizes, type, name and language, followed by the data. The sizes carry the walk onward, while the
 * type and name must be read in order because their lengths vary.
 */
#include "ResourceFile.h"

#include "ByteReader.h"

namespace {
std::size_t utf16Bytes(const ByteReader& in, std::size_t at) {
    std::size_t length = 0;
    while (in.u16(at + length) != 0) {
        length += 2;
    }
    // The terminating zero counts too: "AB" takes 6 bytes.
    return length + 2;
}

// A type or name field: 0xFFFF and a number, or zero-terminated text. Returns where it ends.
std::size_t readIdentifier(const ByteReader& in, std::span<const std::uint8_t> bytes,
                           std::size_t at, int& number, std::string& text) {
    if (in.u16(at) == 0xFFFF) {
        number = in.u16(at + 2);
        return at + 4;
    }
    number = -1;
    text = asciiFromUtf16(bytes, at);
    return at + utf16Bytes(in, at);
}
} // namespace

std::string asciiFromUtf16(std::span<const std::uint8_t> bytes, std::size_t at) {
    const ByteReader in(bytes);
    std::string text;
    for (std::uint16_t unit = in.u16(at); unit != 0; at += 2, unit = in.u16(at)) {
        text += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return text;
}

std::vector<Resource> decodeResourceFile(std::span<const std::uint8_t> bytes) {
    const ByteReader in(bytes);
    std::vector<Resource> resources;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::uint32_t dataSize = in.u32(at);
        const std::uint32_t headerSize = in.u32(at + 4);
        Resource resource{};
        std::size_t field =
            readIdentifier(in, bytes, at + 8, resource.typeNumber, resource.typeText);
        field = readIdentifier(in, bytes, field, resource.nameNumber, resource.nameText);
        // Text can end halfway through a four-byte unit; the fields after it start on the next
        // boundary.
        field = alignToFour(field);
        // A four-byte data version and two bytes of memory flags come before the language.
        resource.language = in.u16(field + 6);
        const auto data = in.slice(at + headerSize, dataSize);
        resource.data.assign(data.begin(), data.end());
        // A type given by text has number -1 and so is kept.
        if (resource.typeNumber != 0) {
            resources.push_back(std::move(resource));
        }
        // Padding is not part of dataSize: a 32-byte header with 5 data bytes ends at 37, and the
        // next record starts at 40.
        at = alignToFour(at + headerSize + dataSize);
    }
    return resources;
}
