// Where the default sound is found: beside the program in the build tree,
// in the data folder of an installed tree, else a stable name.

#include "QStringPrinter.h"
#include "platform/DataFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What to create at a candidate path. File and Folder are kept apart because something of the
// wrong kind must be passed over as if it were missing.
enum class Node { None, File, Folder };
enum class Expect { BesideProgram, Installed };

struct SoundCase {
    const char* name;
    Node besideProgram; // <root>/bin/kestrine.wav
    Node installed;     // <root>/share/kestrine/kestrine.wav
    Expect expected;
};

// Missing parent folders are made as well. The file stays empty, so the lookup is tested on what
// kind of thing is there, not on its content. With None not even the parent is made.
void make(const QString& path, Node node) {
    if (node == Node::None)
        return;
    if (node == Node::Folder) {
        ASSERT_TRUE(QDir().mkpath(path));
        return;
    }
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

class DefaultSoundPath : public ::testing::TestWithParam<SoundCase> {};

TEST_P(DefaultSoundPath, FindsTheChime) {
    const SoundCase& c = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The program file is not created, just its folder; the lookup gets its path as text.
    const QString program = root.filePath(QStringLiteral("bin/kestrine"));
    const QString beside = program + QStringLiteral(".wav");
    const QString installed = root.filePath(QStringLiteral("share/kestrine/kestrine.wav"));
    ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("bin"))));
    make(beside, c.besideProgram);
    make(installed, c.installed);

    // The paths are compared as strings, so the result must have the same form as the expected
    // path, not merely lead to the same file.
    EXPECT_EQ(platform::defaultSoundPath(program),
              c.expected == Expect::BesideProgram ? beside : installed);
}

// When neither place holds a file the path beside the program is the answer, though nothing is
// there; a folder in the installed place changes nothing about that.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultSoundPath,
    ::testing::Values(
        SoundCase{"BuildTree", Node::File, Node::None, Expect::BesideProgram},
        SoundCase{"BothPreferTheBuildTree", Node::File, Node::File, Expect::BesideProgram},
        SoundCase{"Installed", Node::None, Node::File, Expect::Installed},
        SoundCase{"FolderBesideProgramIsNoSound", Node::Folder, Node::File, Expect::Installed},
        SoundCase{"NeitherGivesTheProgramPath", Node::None, Node::None, Expect::BesideProgram},
        SoundCase{"InstalledFolderIsNoSound", Node::None, Node::Folder, Expect::BesideProgram}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// This reopens the same unnamed namespace, so Node, Expect and make from above are used again.
struct TranslationsCase {
    const char* name;
    Node besideProgram; // <root>/bin/translations
    Node installed;     // <root>/share/kestrine/translations
    Expect expected;
};

void PrintTo(const TranslationsCase& c, std::ostream* os) {
    *os << c.name;
}

class TranslationsFolder : public ::testing::TestWithParam<TranslationsCase> {};

TEST_P(TranslationsFolder, FindsTheTranslations) {
    const TranslationsCase& c = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString program = root.filePath(QStringLiteral("bin/kestrine"));
    // The folder has a fixed name next to the program, unlike the sound, whose name is the
    // program's path with ".wav" added.
    const QString beside = root.filePath(QStringLiteral("bin/translations"));
    const QString installed = root.filePath(QStringLiteral("share/kestrine/translations"));
    ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("bin"))));
    make(beside, c.besideProgram);
    make(installed, c.installed);

    EXPECT_EQ(platform::translationsFolder(program),
              c.expected == Expect::BesideProgram ? beside : installed);
}

// The fallback is the other way round from the sound's: with neither folder present the installed
// path is the answer. A folder beside the program still wins when both exist, and a plain file
// there is passed over.
INSTANTIATE_TEST_SUITE_P(
    Cases, TranslationsFolder,
    ::testing::Values(TranslationsCase{"BuildTree", Node::Folder, Node::None,
                                       Expect::BesideProgram},
                      TranslationsCase{"BothPreferTheBuildTree", Node::Folder, Node::Folder,
                                       Expect::BesideProgram},
                      TranslationsCase{"Installed", Node::None, Node::Folder, Expect::Installed},
                      TranslationsCase{"AFileBesideTheProgramIsNoFolder", Node::File, Node::Folder,
                                       Expect::Installed},
                      TranslationsCase{"NeitherGivesTheInstalledFolder", Node::None, Node::None,
                                       Expect::Installed}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
