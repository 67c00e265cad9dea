/*
 * Writes a byte vector to disk in one go and reports failure by a single check at the end.
 */
#include "BinaryFile.h"

#include <fstream>
#include <stdexcept>

void writeBinaryFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check below also catches a late write error, as well as a
    // failed open.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}
