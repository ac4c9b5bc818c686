#pragma once
// The settings file's texts as Qt strings: the engine keeps UTF-8 bytes.

#include "settings/uBigIni.h"

#include <QString>

inline QString ReadText(TBigIniFile& ini, const char* section, const char* key, const char* def) {
    return QString::fromStdString(ini.ReadString(section, key, def));
}

inline void WriteText(TBigIniFile& ini, const char* section, const char* key,
                      const QString& value) {
    ini.WriteString(section, key, value.toStdString());
}
