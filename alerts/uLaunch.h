#pragma once

#include <QString>

// Asks the desktop to open Path with its default action: a document in its
// program, a web address in the browser. The outcome is not examined.
void LaunchFile(const QString& Path);
