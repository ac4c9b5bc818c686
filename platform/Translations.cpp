#include "platform/Translations.h"

#include "platform/DataFiles.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace platform {

namespace {

const QString kPrefix = QStringLiteral("kestrine");
const QString kEnglish = QStringLiteral("en");

// What the last call installed, to be replaced by the next.
QList<QPointer<QTranslator>>& installed() {
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

void removeInstalled() {
    for (const QPointer<QTranslator>& translator : std::as_const(installed()))
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    installed().clear();
}

// A loaded translator goes to the application, which looks in the one
// installed last first.
void install(std::unique_ptr<QTranslator> translator) {
    QTranslator* t = translator.release();
    t->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(t);
    installed() << t;
}

// "de_DE" and "de" alike are German.
QString languageOf(const QString& name) {
    return QLocale(name).name().section(QLatin1Char('_'), 0, 0);
}

} // namespace

QString installTranslations(const QLocale& locale, const QString& folder) {
    removeInstalled();
    if (!QCoreApplication::instance())
        return kEnglish;

    auto plurals = std::make_unique<QTranslator>();
    const bool pluralsLoaded = plurals->load(kPrefix + QLatin1Char('_') + kEnglish, folder);
    const QString pluralsFile = plurals->filePath();
    if (pluralsLoaded)
        install(std::move(plurals));

    auto own = std::make_unique<QTranslator>();
    if (!own->load(locale, kPrefix, QStringLiteral("_"), folder) || own->filePath() == pluralsFile)
        return kEnglish;
    const QString language = languageOf(own->language());
    if (language.isEmpty() || language == kEnglish || language == QLatin1String("C"))
        return kEnglish;
    install(std::move(own));

    // Qt's own texts in the language Kestrine speaks, not in a language
    // further down the user's list that Kestrine does not know.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(std::move(qt));
    return language;
}

QString installTranslations() {
    return installTranslations(QLocale::system(), translationsFolder());
}

} // namespace platform
