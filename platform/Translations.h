#pragma once
// The language Kestrine speaks: its own translations and Qt's, chosen by the
// user's locale.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace platform {

// Installs on the running application the translations for Locale's
// languages (its uiLanguages, in order: LANGUAGE, then LC_ALL, LC_MESSAGES
// and LANG for the system locale): Kestrine's own from Folder, and Qt's for
// the same language from Qt's translations folder (the standard buttons,
// the file dialog, the command-line parser's errors), so that a window
// never mixes two languages. Where Kestrine has no translation for any of
// them, everything stays English. The English plural forms, built into
// the program, are installed under every language. Replaces what an
// earlier call installed; the translators belong to the application object
// and go with it. Returns the language Kestrine speaks now, as its
// translation names it: "de", "pt_BR", "zh_CN", or "en" for English.
QString installTranslations(const QLocale& locale, const QString& folder);

// The same for a list of languages, the user's first choice first ("de-AT",
// "fr", "en-GB"): the first that Kestrine speaks, English included.
QString installTranslations(const QStringList& languages, const QString& folder);

// The same for the system locale and the running program's translations
// folder (translationsFolder()).
QString installTranslations();

} // namespace platform
