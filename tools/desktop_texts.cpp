// Writes each language's words into Kestrine's desktop entry and AppStream
// file, at build time:
//
//   desktop_texts DESKTOP_IN DESKTOP_OUT METAINFO_IN METAINFO_OUT LANG=QM...
//
// The translators keep the texts in their .ts files (context "DesktopEntry",
// listed in resources/DesktopTexts.cpp); the build compiles those into .qm
// files, and this tool looks each English text up in each of them:
//  - the desktop entry gets GenericName[LANG]=, Comment[LANG]= and
//    Keywords[LANG]= after each English line;
//  - the AppStream file gets, after each <summary>, <p>, <li> and <caption>
//    whose text (with its white space folded) is a translated text, the same
//    element with xml:lang="LANG".
// A text a language has not translated gets no line for it: the desktop
// shows the English then.

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr const char* kContext = "DesktopEntry";

struct Language {
    QString code; // as the desktop and AppStream write it: de, pt_BR, zh_CN
    std::unique_ptr<QTranslator> translator;
};

bool readText(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "desktop_texts: cannot read %s\n", qPrintable(path));
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

bool writeText(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "desktop_texts: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A language's words for an English text, or nothing where it has none.
QString translated(const Language& language, const QString& english) {
    const QByteArray source = english.toUtf8();
    const QString words = language.translator->translate(kContext, source.constData());
    return words == english ? QString() : words;
}

// A desktop entry's value: no line breaks, and its escapes doubled.
QString desktopValue(QString words) {
    words.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    words.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return words;
}

QString xmlEscaped(const QString& words) {
    return words.toHtmlEscaped();
}

QString translateDesktopEntry(const QString& entry, const std::vector<Language>& languages) {
    static const QRegularExpression localised(QStringLiteral("^[A-Za-z]+\\[[^]]*\\]="));
    static const QStringList keys = {QStringLiteral("GenericName"), QStringLiteral("Comment"),
                                     QStringLiteral("Keywords")};
    QStringList out;
    for (const QString& line : entry.split(QLatin1Char('\n'))) {
        // The template's own translations, if any, give way to the .ts files'.
        if (localised.match(line).hasMatch())
            continue;
        out << line;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0 || !keys.contains(line.left(equals)))
            continue;
        const QString english = line.mid(equals + 1);
        for (const Language& language : languages) {
            const QString words = translated(language, english);
            if (!words.isEmpty())
                out << QStringLiteral("%1[%2]=%3")
                           .arg(line.left(equals), language.code, desktopValue(words));
        }
    }
    return out.join(QLatin1Char('\n'));
}

QString translateMetainfo(const QString& metainfo, const std::vector<Language>& languages) {
    // An element on its own lines, as the template writes them; one that
    // carries attributes (xml:lang among them) is not matched.
    static const QRegularExpression element(
        QStringLiteral("^([ \\t]*)<(summary|p|li|caption)>(.*?)</\\2>[ \\t]*$"),
        QRegularExpression::MultilineOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression localisedElement(
        QStringLiteral("\\n[ \\t]*<(summary|p|li|caption) xml:lang=\"[^\"]*\">.*?</\\1>"),
        QRegularExpression::DotMatchesEverythingOption);
    QString plain = metainfo;
    plain.remove(localisedElement);

    QString out;
    qsizetype done = 0;
    auto matches = element.globalMatch(plain);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        out += plain.mid(done, match.capturedEnd() - done);
        done = match.capturedEnd();
        const QString indent = match.captured(1);
        const QString tag = match.captured(2);
        // The template's XML escapes stand for their characters in the .ts.
        QString english = match.captured(3).simplified();
        english.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        for (const Language& language : languages) {
            const QString words = translated(language, english);
            if (!words.isEmpty())
                out += QStringLiteral("\n%1<%2 xml:lang=\"%3\">%4</%2>")
                           .arg(indent, tag, language.code, xmlEscaped(words));
        }
    }
    out += plain.mid(done);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(
            stderr,
            "usage: desktop_texts DESKTOP_IN DESKTOP_OUT METAINFO_IN METAINFO_OUT LANG=QM...\n");
        return 2;
    }
    std::vector<Language> languages;
    for (qsizetype i = 5; i < args.size(); ++i) {
        const qsizetype equals = args[i].indexOf(QLatin1Char('='));
        Language language{args[i].left(equals), std::make_unique<QTranslator>()};
        if (equals <= 0 || !language.translator->load(args[i].mid(equals + 1))) {
            std::fprintf(stderr, "desktop_texts: cannot load %s\n", qPrintable(args[i]));
            return 1;
        }
        languages.push_back(std::move(language));
    }
    QString entry, metainfo;
    if (!readText(args[1], entry) || !readText(args[3], metainfo))
        return 1;
    if (!writeText(args[2], translateDesktopEntry(entry, languages)) ||
        !writeText(args[4], translateMetainfo(metainfo, languages)))
        return 1;
    return 0;
}
