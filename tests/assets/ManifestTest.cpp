// Checks the application manifest the resource compiler put among the program's resources:
// Windows reads it before the program starts, and a manifest it cannot read stops the start.
#include "ByteReader.h"
#include "ResourceFile.h"
#include "RowName.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int manifestResourceType = 24;
// The id Windows reads the manifest of a program (not a library) from.
constexpr int programManifestId = 1;

const QString assemblyV1 = QStringLiteral("urn:schemas-microsoft-com:asm.v1");
const QString assemblyV3 = QStringLiteral("urn:schemas-microsoft-com:asm.v3");
const QString compatibilityV1 = QStringLiteral("urn:schemas-microsoft-com:compatibility.v1");
const QString settings2005 =
    QStringLiteral("http://schemas.microsoft.com/SMI/2005/WindowsSettings");
const QString settings2016 =
    QStringLiteral("http://schemas.microsoft.com/SMI/2016/WindowsSettings");

// An element of the manifest: its namespace, its path of local names from the root, its
// attributes and its text.
struct Element {
    QString namespaceUri;
    QString path;
    QXmlStreamAttributes attributes;
    QString text;
};

std::vector<Resource> manifestResources() {
    std::vector<Resource> found;
    for (Resource& resource : decodeResourceFile(readFileBytes(ZARVO_RESOURCE_FILE))) {
        if (resource.typeNumber == manifestResourceType) {
            found.push_back(std::move(resource));
        }
    }
    return found;
}

struct Manifest {
    std::vector<Element> elements;
    QString error;
};

Manifest readManifest(const std::vector<std::uint8_t>& bytes) {
    Manifest manifest;
    QXmlStreamReader xml(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                    static_cast<qsizetype>(bytes.size())));
    std::vector<std::size_t> open;
    QStringList path;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            path.append(xml.name().toString());
            open.push_back(manifest.elements.size());
            manifest.elements.push_back(
                {xml.namespaceUri().toString(), path.join('/'), xml.attributes(), {}});
        } else if (xml.isCharacters() && !xml.isWhitespace() && !open.empty()) {
            manifest.elements[open.back()].text += xml.text();
        } else if (xml.isEndElement()) {
            path.removeLast();
            open.pop_back();
        }
    }
    if (xml.hasError()) {
        manifest.error = xml.errorString() + " at line " + QString::number(xml.lineNumber());
    }
    return manifest;
}

const Manifest& manifest() {
    static const Manifest read = [] {
        const std::vector<Resource> found = manifestResources();
        return found.empty() ? Manifest{{}, "no manifest"} : readManifest(found.front().data);
    }();
    return read;
}

std::vector<const Element*> elementsAt(const QString& namespaceUri, const QString& path) {
    std::vector<const Element*> found;
    for (const Element& element : manifest().elements) {
        if (element.namespaceUri == namespaceUri && element.path == path) {
            found.push_back(&element);
        }
    }
    return found;
}

// One manifest, under the id Windows reads for a program, that an XML reader reads whole.
TEST(Manifest, OneForTheProgramAndWellFormed) {
    const std::vector<Resource> found = manifestResources();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().nameNumber, programManifestId);
    EXPECT_EQ(manifest().error.toStdString(), "");
    ASSERT_FALSE(manifest().elements.empty());
    EXPECT_EQ(manifest().elements.front().namespaceUri.toStdString(), assemblyV1.toStdString());
    EXPECT_EQ(manifest().elements.front().path.toStdString(), "assembly");
    EXPECT_EQ(
        manifest().elements.front().attributes.value("manifestVersion").toString().toStdString(),
        "1.0");
}

// Windows refuses a manifest whose own version has fewer than four parts; it is the project's.
TEST(Manifest, IdentityVersionIsTheProjectsInFourParts) {
    const auto identities = elementsAt(assemblyV1, "assembly/assemblyIdentity");
    ASSERT_EQ(identities.size(), 1u);
    const QString version = identities.front()->attributes.value("version").toString();
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+\\.\\d+$").match(version).hasMatch())
        << version.toStdString();
    EXPECT_EQ(version.toStdString(), std::to_string(ZARVO_VERSION_MAJOR) + "." +
                                         std::to_string(ZARVO_VERSION_MINOR) + "." +
                                         std::to_string(ZARVO_VERSION_PATCH) + ".0");
}

// A setting Windows reads: the element in its namespace at its place, and an attribute's value
// or, with no attribute named, the element's text.
struct SettingRow {
    std::string name;
    QString namespaceUri;
    QString path;
    QString attribute;
    QString value;
    friend void PrintTo(const SettingRow& row, std::ostream* os) { *os << row.name; }
};

class ManifestSetting : public testing::TestWithParam<SettingRow> {};

TEST_P(ManifestSetting, IsThere) {
    const SettingRow& row = GetParam();
    const auto found = elementsAt(row.namespaceUri, row.path);
    ASSERT_FALSE(found.empty()) << row.path.toStdString() << " in "
                                << row.namespaceUri.toStdString();
    QStringList seen;
    for (const Element* element : found) {
        const QString value = row.attribute.isEmpty()
                                  ? element->text
                                  : element->attributes.value(row.attribute).toString();
        if (value == row.value) {
            return;
        }
        seen.append(value);
    }
    ADD_FAILURE() << "expected " << row.value.toStdString() << ", found "
                  << seen.join(", ").toStdString();
}

const QString compatibility = QStringLiteral("assembly/compatibility/application/supportedOS");
const QString windowsSettings = QStringLiteral("assembly/application/windowsSettings/");
const QString commonControls =
    QStringLiteral("assembly/dependency/dependentAssembly/assemblyIdentity");
const QString executionLevel =
    QStringLiteral("assembly/trustInfo/security/requestedPrivileges/requestedExecutionLevel");

INSTANTIATE_TEST_SUITE_P(
    Settings, ManifestSetting,
    testing::Values(
        // Windows 10 and 11, the Windows that Qt 6 runs on.
        SettingRow{"SupportsWindows10", compatibilityV1, compatibility, "Id",
                   "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"},
        // What Qt 6 asks for at start, so Windows and Qt agree from the first window on.
        SettingRow{"PerMonitorV2DpiAwareness", settings2016, windowsSettings + "dpiAwareness", "",
                   "PerMonitorV2"},
        SettingRow{"PerMonitorDpiAwareBeforeIt", settings2005, windowsSettings + "dpiAware", "",
                   "true/pm"},
        SettingRow{"CommonControls6", assemblyV1, commonControls, "name",
                   "Microsoft.Windows.Common-Controls"},
        SettingRow{"CommonControlsVersion", assemblyV1, commonControls, "version", "6.0.0.0"},
        SettingRow{"CommonControlsKey", assemblyV1, commonControls, "publicKeyToken",
                   "6595b64144ccf1df"},
        // No elevation prompt, and no guessing from the file name that it is a setup program.
        SettingRow{"RunsAsInvoker", assemblyV3, executionLevel, "level", "asInvoker"}),
    RowName{});

} // namespace
