// Checks the resources the resource compiler made of the resource script: the program icon
// and the version record.
#include "ByteReader.h"
#include "IconFile.h"
#include "ResourceFile.h"
#include "RowName.h"
#include "VersionBlock.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

const std::vector<Resource>& resources() {
    static const std::vector<Resource> all = decodeResourceFile(readFileBytes(ZARVO_RESOURCE_FILE));
    return all;
}

const Resource* findResource(int type, int name) {
    for (const Resource& resource : resources()) {
        if (resource.typeNumber == type && resource.nameNumber == name) {
            return &resource;
        }
    }
    return nullptr;
}

const Resource& firstOfType(int type) {
    const auto found = std::find_if(resources().begin(), resources().end(),
                                    [type](const Resource& r) { return r.typeNumber == type; });
    if (found == resources().end()) {
        throw std::runtime_error("no resource of type " + std::to_string(type));
    }
    return *found;
}

const VersionBlock& versionInfo() {
    static const VersionBlock root = decodeVersionBlock(firstOfType(versionResourceType).data);
    return root;
}

// The first icon group is the program icon, and its pictures are those of assets/zarvo.ico
// byte for byte.
TEST(VersionRecord, FirstIconIsTheProgramIcon) {
    const IconFile file =
        decodeIconFile(readFileBytes(std::string(ZARVO_ASSETS_DIR) + "/zarvo.ico"));
    const Resource& group = firstOfType(iconGroupResourceType);
    const ByteReader in(group.data);
    ASSERT_EQ(in.u16(4), file.entries.size());
    for (std::size_t i = 0; i < file.entries.size(); ++i) {
        const std::size_t at = 6 + 14 * i;
        const Resource* picture = findResource(iconResourceType, in.u16(at + 12));
        ASSERT_NE(picture, nullptr) << "picture " << i;
        EXPECT_EQ(picture->data, file.entries[i].bitmapBytes) << "picture " << i;
    }
}

// File and product version are the project's major.minor.patch and 0, each part in 16 bits of the
// fixed part of the record.
TEST(VersionRecord, FixedVersionsAreTheProjectVersion) {
    ASSERT_EQ(versionInfo().key, "VS_VERSION_INFO");
    const ByteReader fixed(versionInfo().value);
    const std::uint32_t majorMinor = ZARVO_VERSION_MAJOR << 16 | ZARVO_VERSION_MINOR;
    const std::uint32_t patchAndZero = ZARVO_VERSION_PATCH << 16;
    EXPECT_EQ(fixed.u32(0), 0xFEEF04BDu) << "VS_FIXEDFILEINFO signature";
    EXPECT_EQ(fixed.u32(8), majorMinor) << "file version major.minor";
    EXPECT_EQ(fixed.u32(12), patchAndZero) << "file version patch.0";
    EXPECT_EQ(fixed.u32(16), majorMinor) << "product version major.minor";
    EXPECT_EQ(fixed.u32(20), patchAndZero) << "product version patch.0";
}

// US English in the Unicode code page: 0x0409 and 1200.
TEST(VersionRecord, TranslationIsUsEnglishUnicode) {
    const VersionBlock& translation = versionInfo().child("VarFileInfo").child("Translation");
    EXPECT_EQ(translation.value, (std::vector<std::uint8_t>{0x09, 0x04, 0xB0, 0x04}));
}

struct TextRow {
    std::string name;
    std::string text;
    friend void PrintTo(const TextRow& row, std::ostream* os) { *os << row.name; }
};

class VersionText : public testing::TestWithParam<TextRow> {};

// The texts of the string table for US English, Unicode.
TEST_P(VersionText, IsInTheUsEnglishTable) {
    const VersionBlock& table = versionInfo().child("StringFileInfo").child("040904B0");
    const VersionBlock& value = table.child(GetParam().name);
    EXPECT_TRUE(value.isText);
    EXPECT_EQ(value.text, GetParam().text);
}

// The record's form of the version: major.minor with two digits of minor, 1.0.0 as "1.00".
std::string versionText() {
    return std::to_string(ZARVO_VERSION_MAJOR) + (ZARVO_VERSION_MINOR < 10 ? ".0" : ".") +
           std::to_string(ZARVO_VERSION_MINOR);
}

INSTANTIATE_TEST_SUITE_P(Texts, VersionText,
                         testing::Values(TextRow{"FileVersion", versionText()},
                                         TextRow{"ProductVersion", versionText()},
                                         TextRow{"ProductName", ZARVO_PROGRAM_NAME},
                                         TextRow{"InternalName", "zarvo"},
                                         TextRow{"OriginalFilename", "zarvo.exe"}),
                         RowName{});

} // namespace
