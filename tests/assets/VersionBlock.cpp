#include "VersionBlock.h"

#include "ByteReader.h"
#include "ResourceFile.h"

#include <stdexcept>

namespace {
// Each block: its length in bytes, the length of its value (in characters for text), whether
// the value is text, the key as zero-terminated UTF-16, then the value and the children, each
// starting on a four-byte boundary.
VersionBlock decodeAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    const ByteReader in(bytes);
    const std::size_t end = at + in.u16(at);
    const std::size_t valueLength = in.u16(at + 2);
    VersionBlock block{asciiFromUtf16(bytes, at + 6), in.u16(at + 4) == 1, {}, {}, {}};
    std::size_t position = alignToFour(at + 6 + 2 * (block.key.size() + 1));
    const std::size_t valueBytes = block.isText ? 2 * valueLength : valueLength;
    const auto value = in.slice(position, valueBytes);
    block.value.assign(value.begin(), value.end());
    if (block.isText && valueLength > 0) {
        block.text = asciiFromUtf16(bytes, position);
    }
    position = alignToFour(position + valueBytes);
    while (position < end) {
        const std::size_t childLength = in.u16(position);
        if (childLength == 0) {
            throw std::runtime_error("empty block inside " + block.key);
        }
        block.children.push_back(decodeAt(bytes, position));
        position = alignToFour(position + childLength);
    }
    return block;
}
} // namespace

const VersionBlock& VersionBlock::child(const std::string& childKey) const {
    for (const VersionBlock& block : children) {
        if (block.key == childKey) {
            return block;
        }
    }
    throw std::runtime_error("no block " + childKey + " in " + key);
}

VersionBlock decodeVersionBlock(std::span<const std::uint8_t> bytes) {
    return decodeAt(bytes, 0);
}
