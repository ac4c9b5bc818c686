#pragma once
// The settings file's texts as Qt strings: the engine keeps UTF-8 bytes.

#include "settings/uBigIni.h"
#include "settings/uSettingsFile.h"

#include <QCoreApplication>
#include <QString>

#include <string_view>

inline QString ReadText(TBigIniFile& ini, const char* section, const char* key, const char* def) {
    return QString::fromStdString(ini.ReadString(section, key, def));
}

// A default text of the settings file in the user's language; where one
// English text stands for two things, the disambiguation tells which.
inline QString ShownDefault(const char* def, const char* disambiguation = nullptr) {
    return QCoreApplication::translate("ShownDefault", def, disambiguation);
}

// A text the program shows from the settings file. Where the file has no
// such key, the read site's default is shown in the user's language; it is
// only shown, never written back, so the file keeps what it always held.
inline QString ReadShownText(TBigIniFile& ini, const char* section, const char* key,
                             const char* def) {
    return QString::fromStdString(ini.ReadString(section, key, ShownDefault(def).toStdString()));
}

// The defaults ReadShownText is given, marked for the translators: a default
// that changes in uSettingsFile.h without its mark here stops the build.
static_assert(std::string_view(QT_TRANSLATE_NOOP("ShownDefault", "Kestrine - Alarm!")) ==
              cfg::expiry::Title);
static_assert(std::string_view(QT_TRANSLATE_NOOP("ShownDefault",
                                                 "This is a Kestrine alarm message!")) ==
              cfg::expiry::Message);
static_assert(std::string_view(QT_TRANSLATE_NOOP("ShownDefault", "Alarm!")) ==
              cfg::alarm::TitleText);
static_assert(std::string_view(cfg::alarm::MessageText) == cfg::alarm::TitleText);
// The settings dialog proposes its own defaults, also in the user's language.
static_assert(std::string_view(QT_TRANSLATE_NOOP("ShownDefault", "Kestrine Timer!")) ==
              cfg::dialog::TimerTitle);
static_assert(std::string_view(QT_TRANSLATE_NOOP("ShownDefault",
                                                 "This is a Kestrine timer alarm message!")) ==
              cfg::dialog::TimerMessage);
static_assert(std::string_view(cfg::dialog::AlarmTitle) == cfg::alarm::TitleText);
// The Alarm page's message: the daily alarm's, not the countdown's.
struct TMarkedText {
    const char* source;
    const char* disambiguation;
};
inline constexpr TMarkedText kAlarmPageMessage = QT_TRANSLATE_NOOP3(
    "ShownDefault", "This is a Kestrine alarm message!", "the daily alarm's message");
static_assert(std::string_view(kAlarmPageMessage.source) == cfg::dialog::AlarmMessage);

// A sound's volume (percent): a value outside 0 to 100, or no number, reads
// as def.
inline int32_t ReadVolume(TBigIniFile& ini, const char* section, int32_t def) {
    const int32_t volume = ini.ReadInteger(section, cfg::kVolume, def);
    return volume < cfg::sound::MinVolume || volume > cfg::sound::MaxVolume ? def : volume;
}

inline void WriteText(TBigIniFile& ini, const char* section, const char* key,
                      const QString& value) {
    ini.WriteString(section, key, value.toStdString());
}
