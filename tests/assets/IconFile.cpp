/*
 * Decodes an .ico image held in memory: the directory at the front says where each picture lies,
 * and each picture is kept both as raw bytes and as a decoded bitmap.
 */
#include "IconFile.h"

#include "ByteReader.h"

IconFile decodeIconFile(std::span<const std::uint8_t> bytes) {
    const ByteReader in(bytes);
    IconFile file{in.u16(0), in.u16(2), {}};
    const int count = in.u16(4);
    for (int i = 0; i < count; ++i) {
        // The header takes 6 bytes and each entry 16, so entry 2 starts at 38.
        const std::size_t at = 6 + 16 * static_cast<std::size_t>(i);
        IconEntry entry{in.u8(at),
                        in.u8(at + 1),
                        in.u8(at + 2),
                        in.u16(at + 4),
                        in.u16(at + 6),
                        in.u32(at + 8),
                        in.u32(at + 12),
                        {},
                        {}};
        const auto data = in.slice(entry.offset, entry.bytesInResource);
        entry.bitmapBytes.assign(data.begin(), data.end());
        entry.bitmap = decodeBitmap(data, std::nullopt, true);
        file.entries.push_back(std::move(entry));
    }
    return file;
}
