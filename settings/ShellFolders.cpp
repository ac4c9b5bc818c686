/*
 * Works out the configuration folder from the environment, with the user database as fallback for
 * the home folder, and creates folder chains one level at a time.
 */
#include "settings/ShellFolders.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return pw->pw_dir;
    return {};
}

} // namespace

std::string GetShellFolder(const std::string& Name) {
    std::string folder;
    if (Name == "AppData") {
        // Relative values of XDG_CONFIG_HOME are invalid and must be ignored.
        if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/')
            folder = xdg;
        else if (std::string home = homeFolder(); !home.empty())
            folder = home + "/.config";
    }
    return folder + "/";
}

std::string AddBackslash(const std::string& S) {
    if (S.empty() || S.back() == '/')
        return S;
    return S + "/";
}

void ForceDirectories(const std::string& folder) {
    std::string path;
    for (size_t i = 0; i < folder.size(); ++i) {
        path += folder[i];
        // For "/a/b" this makes "/a/" and then "/a/b": the size test skips the root, and the
        // last-index test catches an end without a slash.
        if ((folder[i] == '/' && path.size() > 1) || i + 1 == folder.size())
            if (mkdir(path.c_str(), 0777) != 0 && errno != EEXIST)
                return;
    }
}
