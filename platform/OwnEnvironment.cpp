/*
 * Keeps a list of the variables set through setForKestrineOnly(), so that inheritedEnvironment()
 * can leave them out by name.
 */
#include "platform/OwnEnvironment.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {
std::vector<std::string>& ownNames() {
    static std::vector<std::string> names;
    return names;
}
} // namespace

bool setForKestrineOnly(const char* name, const char* value) {
    // Checked before getenv(), which would take Kestrine's own earlier value for the user's.
    if (setByKestrine(name)) {
        ::setenv(name, value, 1);
        return true;
    }
    if (std::getenv(name) != nullptr)
        return false;
    ::setenv(name, value, 1);
    ownNames().emplace_back(name);
    return true;
}

bool setByKestrine(const char* name) {
    for (const std::string& own : ownNames())
        if (own == name)
            return true;
    return false;
}

std::vector<char*> inheritedEnvironment() {
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) {
        bool own = false;
        // The "=" must follow directly: "FOO" matches "FOO=1" but not "FOOBAR=1".
        for (const std::string& name : ownNames())
            own = own ||
                  (std::strncmp(*e, name.c_str(), name.size()) == 0 && (*e)[name.size()] == '=');
        if (!own)
            env.push_back(*e);
    }
    // The exec functions read up to a null pointer.
    env.push_back(nullptr);
    return env;
}

} // namespace platform
