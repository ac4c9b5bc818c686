/*
 * Builds the icon lists that actions draw from, and turns whatever an event handler throws into
 * text for the user. runGuarded catches the exception, describeError rethrows it to pick the
 * wording by type, and the text goes to the installed report or, failing that, to stderr. The
 * report is one value for the whole process, so installing another replaces it for every later
 * handler.
 */
#include "app/Components.h"

#include "settings/uBigIni.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>
#include <utility>

namespace {

// The pictures of both image lists, by index.
const char* const kActionImages[] = {
    ":/resources/icons/action-0-exit.svg",      ":/resources/icons/action-1-settings.svg",
    ":/resources/icons/action-2-clock.svg",     ":/resources/icons/action-3-start.svg",
    ":/resources/icons/action-4-stop.svg",      ":/resources/icons/action-5-info.svg",
    ":/resources/icons/action-6-stopwatch.svg", ":/resources/icons/action-7-alarmclock.svg",
    ":/resources/icons/action-8-about.svg",
};

// Made empty on first use and returned by reference, so the setter can assign to it.
std::function<void(const QString&)>& errorReport() {
    static std::function<void(const QString&)> report;
    return report;
}

// A settings file that cannot be read or saved, in the user's language: the
// engine's summary and reason translated, the paths and the system's own
// words (already in the user's language) as they are.
QString describeIoError(const EInOutError& e) {
    const auto translated = [](const char* text) {
        return QCoreApplication::translate("TBigIniFile", text).toStdString();
    };
    std::vector<std::string> args = e.Args;
    // The reason is filled with its own arguments first, then added last, after the summary's
    // other arguments.
    args.push_back(bigini::FillIn(translated(e.Reason.c_str()), e.ReasonArgs));
    return QString::fromStdString(bigini::FillIn(translated(e.Summary), args));
}

QIcon pictureAt(const char* path, int size) {
    QIcon icon;
    icon.addFile(QString::fromLatin1(path), QSize(size, size));
    return icon;
}

} // namespace

TImageList::TImageList(int size) : FSize(size) {
    for (const char* path : kActionImages)
        FImages << pictureAt(path, size);
}

TImageList::TImageList(int size, std::initializer_list<const char*> paths) : FSize(size) {
    for (const char* path : paths)
        FImages << pictureAt(path, size);
}

QIcon TImageList::icon(int index) const {
    // With the nine action pictures, 0 to 8 give a picture; -1 or 9 gives a null icon.
    return index >= 0 && index < count() ? FImages[index] : QIcon();
}

// An empty function uninstalls the report.
void setHandlerErrorReport(std::function<void(const QString&)> report) {
    errorReport() = std::move(report);
}

QString describeError(const std::exception_ptr& error) {
    try {
        // Rethrowing recovers the exception's type; error must not be null.
        std::rethrow_exception(error);
    } catch (const EInOutError& e) {
        return e.Summary ? describeIoError(e) : QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QCoreApplication::translate("TApplication", "Unknown error");
    }
}

bool runGuarded(const std::function<void()>& handler) noexcept {
    try {
        handler();
        return true;
    } catch (...) {
        const QString text = describeError(std::current_exception());
        // A report that itself throws is swallowed here, and the text still reaches stderr below.
        try {
            if (errorReport()) {
                errorReport()(text);
                return false;
            }
        } catch (...) {
        }
        std::fprintf(stderr, "kestrine: %s\n", text.toLocal8Bit().constData());
        return false;
    }
}
