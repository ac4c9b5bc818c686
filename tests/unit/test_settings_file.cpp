// Where the settings file lies: the per-user folder and the trailing "/".

#include "settings/ShellFolders.h"
#include "settings/uSettingsFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : FName(name) {
        // The old value is copied before setenv or unsetenv runs, since either may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name))
            FOld = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (FOld)
            setenv(FName, FOld->c_str(), 1);
        else
            unsetenv(FName);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals used
    // here do.
    const char* FName;
    // Empty when the variable was unset, which the destructor restores by unsetting it; a variable
    // set to "" holds an empty string instead.
    std::optional<std::string> FOld;
};

bool isFolder(const std::string& path) {
    struct stat st {};
    // A path that is missing or can't be reached makes stat fail and counts as no folder.
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

TEST(SettingsFile, AppDataIsTheConfigurationFolder) {
    // A nullptr unsets the variable while "" sets it empty. The separator is added
    // unconditionally: "/cfg/" gives "/cfg//", and "Desktop" gives just "/".
    const struct {
        const char* xdg;
        const char* home;
        const char* name;
        std::string expected;
    } cases[] = {
        {"/cfg", "/home/u", "AppData", "/cfg/"},
        {"/cfg/", "/home/u", "AppData", "/cfg//"},
        {nullptr, "/home/u", "AppData", "/home/u/.config/"},
        {"", "/home/u", "AppData", "/home/u/.config/"},
        // A relative XDG_CONFIG_HOME is invalid and ignored.
        {"rel/cfg", "/home/u", "AppData", "/home/u/.config/"},
        {"/cfg", "/home/u", "Desktop", "/"},
    };
    for (const auto& c : cases) {
        // Both guards end with each pass, so no case sees the values of the one before.
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(GetShellFolder(c.name), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(SettingsFile, AddBackslashAppendsOneSeparator) {
    // Unlike above, an existing final "/" is kept as is, and an empty path stays empty rather than
    // becoming the root.
    const struct {
        std::string in, out;
    } cases[] = {{"", ""}, {"/", "/"}, {"/a", "/a/"}, {"/a/", "/a/"}, {"a//", "a//"}};
    for (const auto& c : cases)
        EXPECT_EQ(AddBackslash(c.in), c.out) << c.in;
    EXPECT_EQ(SettingsFolderIn("/cfg/"), "/cfg/Velmor/");
    EXPECT_EQ(SettingsFolderIn("/cfg"), "/cfg/Velmor/");
}

TEST(SettingsFile, ForceDirectoriesMakesEveryMissingFolderAndIgnoresFailures) {
    char tmpl[] = "/tmp/kestrine-sf-XXXXXX";
    // mkdtemp replaces the X's in place, so tmpl must be a writable array and root is copied from
    // it afterwards.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string root = tmpl;
    ForceDirectories(root + "/a/b/Velmor/");
    EXPECT_TRUE(isFolder(root + "/a/b/Velmor"));
    ForceDirectories(root + "/a/b/Velmor/"); // already there: nothing happens

    // A file in the way: nothing is made and nothing is thrown.
    FILE* f = std::fopen((root + "/file").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ForceDirectories(root + "/file/Velmor/");
    EXPECT_FALSE(isFolder(root + "/file/Velmor"));

    EXPECT_EQ(std::system(("rm -rf " + root).c_str()), 0);
}
