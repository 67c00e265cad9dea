#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A block of a version resource: VS_VERSIONINFO, StringFileInfo, a string table, a string,
// VarFileInfo or a Var, each a key with an optional value and child blocks.
struct VersionBlock {
    std::string key;
    bool isText;
    std::vector<std::uint8_t> value;
    std::string text; // the value read as text, for text blocks
    std::vector<VersionBlock> children;

    // The child with this key; throws when there is none.
    const VersionBlock& child(const std::string& childKey) const;
};

VersionBlock decodeVersionBlock(std::span<const std::uint8_t> bytes);
