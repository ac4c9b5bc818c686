// Entry point of the Qt tests: a pinned zone and locale, the offscreen
// platform, and one application object for every test.
#include "TestEnvironment.h"
#include "app/TApplication.h"
#include "platform/Translations.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
    testing_support::pinTestEnvironment();
    TApplication app(argc, argv);
    testing_support::pinTestLocale();
    // Kestrine's texts as the program has them for the pinned locale:
    // English, with its plural forms from the build tree. A run that asks
    // for a language (KESTRINE_TEST_LANGUAGE=de) gets that one, or fails.
    const QString asked = qEnvironmentVariable("KESTRINE_TEST_LANGUAGE");
    const QString spoken =
        platform::installTranslations(asked.isEmpty() ? QLocale::system() : QLocale(asked),
                                      QStringLiteral(KESTRINE_TRANSLATIONS_DIR));
    if (!asked.isEmpty() && spoken != asked) {
        std::fprintf(stderr, "no translation for %s in %s\n", qPrintable(asked),
                     KESTRINE_TRANSLATIONS_DIR);
        return 1;
    }
    // Dates, times and numbers in that language's own way too, as its
    // speakers have them (the direction comes with the translation).
    if (!asked.isEmpty())
        QLocale::setDefault(QLocale(asked));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
