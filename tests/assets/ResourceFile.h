#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A resource of a compiled Windows resource (.res) file. Types and names given by number keep
// the number with an empty text; those given by text have number -1.
struct Resource {
    int typeNumber;
    std::string typeText;
    int nameNumber;
    std::string nameText;
    int language;
    std::vector<std::uint8_t> data;
};

inline constexpr int iconResourceType = 3;
inline constexpr int iconGroupResourceType = 14;
inline constexpr int versionResourceType = 16;

// Reads UTF-16 text up to its terminating zero, keeping ASCII and turning the rest into '?'.
std::string asciiFromUtf16(std::span<const std::uint8_t> bytes, std::size_t at);

// Every resource of the file but the empty one that opens each 32-bit .res file.
std::vector<Resource> decodeResourceFile(std::span<const std::uint8_t> bytes);
