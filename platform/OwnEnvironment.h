#pragma once
// Environment variables Kestrine sets for itself alone: only where the user
// has not set them, and left out of the environment of the programs it
// starts, which get the user's environment as it was.

#include <vector>

namespace platform {

// Sets name to value unless the user has set it; true when it set it.
bool setForKestrineOnly(const char* name, const char* value);
// Whether name is one Kestrine set for itself.
bool setByKestrine(const char* name);
// The environment for a program Kestrine starts: Kestrine's own, without
// the variables it set for itself. The strings stay Kestrine's: valid until
// the environment changes.
std::vector<char*> inheritedEnvironment();

} // namespace platform
