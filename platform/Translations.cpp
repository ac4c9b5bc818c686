#include "platform/Translations.h"

#include "platform/DataFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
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

QString installTranslations(const QStringList& languages, const QString& folder) {
    removeInstalled();
    if (!QCoreApplication::instance())
        return kEnglish;

    // English is whole in every language and wherever the program runs
    // from: its plural forms are built into the program.
    auto plurals = std::make_unique<QTranslator>();
    if (plurals->load(QStringLiteral(":/translations/kestrine_en.qm")))
        install(std::move(plurals));

    // The first of the user's languages that Kestrine speaks: "de_AT" finds
    // kestrine_de_AT.qm, else kestrine_de.qm.
    for (QString name : languages) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = languageOf(name);
        if (language == kEnglish)
            return kEnglish;
        if (language.isEmpty() || language == QLatin1String("C"))
            continue;
        // "zh_Hans_CN" is the kestrine_zh_CN.qm of Simplified Chinese: the
        // script goes, the country stays ("zh_Hant_TW" is not it).
        const QStringList parts = name.split(QLatin1Char('_'));
        if (parts.size() == 3 && parts[1].size() == 4)
            name = parts[0] + QLatin1Char('_') + parts[2];
        auto own = std::make_unique<QTranslator>();
        if (!own->load(kPrefix + QLatin1Char('_') + name, folder) ||
            languageOf(own->language()) != language)
            continue;
        // "de", or with its country where the translation has one ("pt_BR",
        // "zh_CN").
        const QString spoken =
            QFileInfo(own->filePath()).completeBaseName().mid(kPrefix.size() + 1);
        install(std::move(own));
        // Qt's own texts in the language Kestrine speaks, not in a language
        // further down the user's list that Kestrine does not know.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QLocale(spoken), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            install(std::move(qt));
        return spoken;
    }
    return kEnglish;
}

QString installTranslations(const QLocale& locale, const QString& folder) {
    return installTranslations(locale.uiLanguages(), folder);
}

QString installTranslations() {
    return installTranslations(QLocale::system(), translationsFolder());
}

} // namespace platform
