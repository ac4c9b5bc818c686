#include "settings/uSettingsFile.h"

std::string SettingsFolderIn(const std::string& shellFolder) {
    return AddBackslash(shellFolder) + cfg::kFolder;
}
