/*
 * Turns settings text into checked values and back, so that a bad entry in the file reads as a
 * default instead of reaching the schedulers. Day sets are bit masks in memory and comma lists in
 * the file; WeekDaysText and ParseWeekDays convert between them, and ReadAlarmDays puts the
 * fallback on top. The added-key readers first ask DefaultOf which default suits this file, then
 * read as usual. TSettingsFile hands the same key table to its base class.
 */
#include "settings/uSettingsFile.h"

#include "settings/uBigIni.h"

#include <array>
#include <cctype>
#include <string_view>
#include <utility>
#include <vector>

std::string SettingsFolderIn(const std::string& shellFolder) {
    return AddBackslash(shellFolder) + cfg::kFolder;
}

namespace cfg {

namespace {
constexpr std::array<const char*, 7> kDayNames{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

std::string trimmed(const std::string& text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1])))
        --last;
    return text.substr(first, last - first);
}

// Both texts must end together: "Monday" against "Mon" stops at i = 3 with letters left over, so
// it does not match.
bool sameLetters(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && b[i] == '\0';
}
} // namespace

std::string WeekDaysText(TWeekDays days) {
    std::string text;
    for (size_t i = 0; i < kDayNames.size(); ++i)
        if (days >> i & 1) {
            if (!text.empty())
                text += ',';
            text += kDayNames[i];
        }
    return text;
}

// "Mon, wed" sets bits 0 and 2, giving 5. Blank text is a valid empty set, but an empty name
// between or after commas matches no day, so "Mon," is refused as a whole.
std::optional<TWeekDays> ParseWeekDays(const std::string& text) {
    if (trimmed(text).empty())
        return kNoDay;
    TWeekDays days = kNoDay;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string name = trimmed(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        bool known = false;
        for (size_t i = 0; i < kDayNames.size(); ++i)
            if (sameLetters(name, kDayNames[i])) {
                if (days >> i & 1)
                    return std::nullopt;
                days = TWeekDays(days | 1u << i);
                known = true;
            }
        if (!known)
            return std::nullopt;
        if (comma == std::string::npos)
            return days;
        start = comma + 1;
    }
}

int32_t ReadBoundedInteger(TBigIniFile& ini, const char* section, const char* key, int32_t def,
                           int32_t low, int32_t high) {
    const int32_t value = ini.ReadInteger(section, key, def);
    // Out of range means def, not the nearest bound; def itself is not checked.
    return value < low || value > high ? def : value;
}

TWeekDays ReadAlarmDays(TBigIniFile& ini) {
    // A value no day list can be is read as the default, as a bad integer
    // is; the file keeps it until the dialog writes the key.
    // A missing key reads as either default; a stored value as itself.
    const std::string text = ini.ReadString(sAlarm, kDays, "");
    // A stored "-" also lands here, which agrees with the parser, since it names no day.
    if (text.empty() && ini.ReadString(sAlarm, kDays, "-") == "-")
        return kEveryDay;
    return ParseWeekDays(text).value_or(kEveryDay);
}

} // namespace cfg

namespace cfg::added {

bool ReadBool(TBigIniFile& ini, const TKey& key) {
    return ini.ReadBool(key.Section, key.Ident, std::string_view(DefaultOf(ini, key)) == "1");
}

int32_t ReadBoundedInteger(TBigIniFile& ini, const TKey& key, int32_t low, int32_t high) {
    int32_t def = 0;
    TBigIniFile::TryStrToInt(DefaultOf(ini, key), def);
    return cfg::ReadBoundedInteger(ini, key.Section, key.Ident, def, low, high);
}

} // namespace cfg::added

TSettingsFile::TSettingsFile(const std::string& FileName) : TBigIniFile(FileName) {
    std::vector<TNewFileKey> keys;
    // A key left out of All is not passed on for new files, so it would read as New before the
    // file exists and as Old afterwards.
    for (const cfg::added::TKey& key : cfg::added::All)
        keys.push_back({key.Section, key.Ident, key.New});
    SetNewFileKeys(std::move(keys));
}
