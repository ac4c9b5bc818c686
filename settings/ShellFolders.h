#pragma once
// The per-user folders: where a user's configuration lives, and the small
// path helpers that go with it. Nothing here knows Kestrine's own files;
// standard C++ and POSIX only.

#include <string>

// The per-user folder registered under Name, with "/" appended. "AppData" is
// the configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// ~/.config. Any other name, or no home folder at all, gives "/".
std::string GetShellFolder(const std::string& Name);

// S with a trailing "/" when it is not empty and does not already end with one.
std::string AddBackslash(const std::string& S);

// Creates a folder and the folders above it; failures are ignored.
void ForceDirectories(const std::string& folder);
