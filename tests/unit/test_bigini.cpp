// TBigIniFile: parsing, lookups, conversions and the saved text, in memory.
#include "settings/uBigIni.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// An engine object without a file, holding the given file content.
std::unique_ptr<TBigIniFile> Parse(const std::string& Text) {
    auto ini = std::make_unique<TBigIniFile>("");
    // The length goes along with the bytes, so a NUL inside the text does not end it.
    ini->LoadFromBuffer(Text.data(), Text.size());
    return ini;
}

std::string Saved(const TBigIniFile& Ini) {
    std::string bytes;
    Ini.SaveToBuffer(bytes);
    return bytes;
}

// One lookup in one file text. Where Expected is "<def>" the lookup has to miss, which is not the
// same as finding an empty value: "k=" gives "", not the default.
struct ReadCase {
    const char* Name;
    std::string File;
    const char* Section;
    const char* Ident;
    const char* Expected; // with default "<def>"
};

class ReadStringTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadStringTest, FindsTheValue) {
    const ReadCase& c = GetParam();
    auto ini = Parse(c.File);
    EXPECT_EQ(ini->ReadString(c.Section, c.Ident, "<def>"), c.Expected);
}

// A line splits at its first "=" and nothing is trimmed: "Hour = 7" has the name "Hour " and the
// value " 7", so asking for "Hour" misses. Names match without regard to case for ASCII letters
// only, so the UTF-8 bytes of a capital and a small a-umlaut stay different. The literal with \x1A
// before "34" is in two pieces because a hex escape would otherwise take in the digits after it.
const ReadCase ReadCases[] = {
    {"CaseOfNamesIgnored", "[TIMER]\r\ntimer=5\r\n", "Timer", "Timer", "5"},
    {"BlanksAroundEqualsBelongToNameAndValue", "[Alarm]\r\nHour = 7\r\n", "Alarm", "Hour", "<def>"},
    {"BlankBeforeEqualsIsPartOfName", "[Alarm]\r\nHour = 7\r\n", "Alarm", "Hour ", " 7"},
    {"OnlyFirstEqualsSeparates", "[S]\r\nKey=a=b\r\n", "S", "Key", "a=b"},
    {"IdentWithEqualsNeverMatches", "[S]\r\nKey=a=b\r\n", "S", "Key=a", "<def>"},
    {"FirstOfTwoSameKeys", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},
    {"FirstOfTwoSameSections", "[S]\r\na=1\r\n[s]\r\na=2\r\nb=3\r\n", "S", "a", "1"},
    {"LaterSameSectionIsGone", "[S]\r\na=1\r\n[s]\r\na=2\r\nb=3\r\n", "s", "b", "<def>"},
    {"HeaderWithTrailingBlankIsALine", "[A]\r\n[Timer] \r\nx=1\r\n", "A", "x", "1"},
    {"HeaderWithLeadingBlankIsALine", "[A]\r\n [Timer]\r\nx=1\r\n", "Timer", "x", "<def>"},
    {"LinesBeforeFirstHeaderDropped", "x=1\r\n[A]\r\ny=2\r\n", "A", "x", "<def>"},
    {"LineWithoutEqualsHasNoKey", "[A]\r\nflag\r\nflag=1\r\n", "A", "flag", "1"},
    {"EmptyKeyName", "[A]\r\n=v\r\n", "A", "", "v"},
    {"EmptyValue", "[A]\r\nk=\r\n", "A", "k", ""},
    {"EmptySectionName", "[]\r\nk=1\r\n", "", "k", "1"},
    {"BracketInsideName", "[a]b]\r\nk=1\r\n", "a]b", "k", "1"},
    {"LfLineEnds", "[A]\nk=1\nj=2", "A", "j", "2"},
    {"CrLineEnds", "[A]\rk=1\rj=2\r", "A", "j", "2"},
    {"CrCrLfIsTwoEnds", "[A]\r\r\nk=1\r\r\n", "A", "k", "1"},
    {"LastLineWithoutEnd", "[A]\r\nk=1", "A", "k", "1"},
    {"ByteOrderMarkSkipped", "\xEF\xBB\xBF[Timer]\r\nTimer=60000\r\n", "Timer", "Timer", "60000"},
    {"CtrlZEndsText", "[A]\r\nk=1\x1A\r\nj=2\r\n", "A", "j", "<def>"},
    {"CtrlZInsideLine",
     "[A]\r\nk=12\x1A"
     "34\r\n",
     "A", "k", "12"},
    {"NonAsciiNotFolded", "[\xC3\x84]\r\nk=1\r\n", "\xC3\xA4", "k", "<def>"},
    {"MissingSection", "[A]\r\nk=1\r\n", "B", "k", "<def>"},
    {"EmptyFile", "", "A", "k", "<def>"},
};

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ReadStringTest, testing::ValuesIn(ReadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(BigIniParse, NulByteValueIsWholeValue) {
    // The explicit length is needed: a std::string made from the bare literal would end at the
    // NUL.
    auto ini = Parse(std::string("[A]\r\nk=a\0b\r\n", 11));
    EXPECT_EQ(ini->ReadString("A", "k", ""), std::string("a\0b", 3));
}

// The text after "v=" and the number it gives. 12 is the default passed to ReadInteger, so it
// stands for text that is not accepted as a number.
struct IntCase {
    const char* Text;
    int32_t Expected; // with default 12
};

class ReadIntegerTest : public testing::TestWithParam<IntCase> {};

TEST_P(ReadIntegerTest, Converts) {
    const IntCase& c = GetParam();
    auto ini = Parse(std::string("[S]\r\nv=") + c.Text + "\r\n");
    // The text is printed in quotes on failure, since some cases differ only in a blank or a tab.
    EXPECT_EQ(ini->ReadInteger("S", "v", 12), c.Expected) << '"' << c.Text << '"';
}

// Blanks before the number are skipped, but one after it spoils it. Decimal text must fit 32
// signed bits. Hex text may fill all 32 bits and is then taken as signed: $FFFFFFFF is -1, and
// with a minus in front it is 1. $100000000 needs a 33rd bit and gives the default, while leading
// zeros do not count.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadIntegerTest,
    testing::Values(IntCase{"0x1F", 31}, IntCase{"0X1f", 31}, IntCase{"$1F", 31},
                    IntCase{" 42", 42}, IntCase{"\t42", 42}, IntCase{"42 ", 12}, IntCase{"", 12},
                    IntCase{"abc", 12}, IntCase{"1.5", 12}, IntCase{"+5", 5}, IntCase{"-7", -7},
                    IntCase{"- 7", 12}, IntCase{"$", 12}, IntCase{"0x", 12}, IntCase{"-", 12},
                    IntCase{"007", 7}, IntCase{"2147483647", INT32_MAX},
                    IntCase{"-2147483648", INT32_MIN}, IntCase{"2147483648", 12},
                    IntCase{"-2147483649", 12}, IntCase{"99999999999999999999999", 12},
                    IntCase{"$7FFFFFFF", INT32_MAX}, IntCase{"$FFFFFFFF", -1},
                    IntCase{"$80000000", INT32_MIN}, IntCase{"$100000000", 12},
                    IntCase{"$000000000001", 1}, IntCase{"-$1F", -31}, IntCase{"-$FFFFFFFF", 1},
                    IntCase{" 0x10", 16}, IntCase{"-0x10", -16}, IntCase{"$1G", 12},
                    IntCase{"12abc", 12}));

TEST(BigIniReadInteger, HexAfterZeroXIsCutTo255Characters) {
    // "0x" becomes "$" and the text is cut to 255 characters: the digits past
    // that are not seen.
    const std::string zeros(254, '0');
    // For v, "$" and 254 zeros fill the 255 characters, so "1F" is lost and 0 remains. For w there
    // is one zero less, so the "1" still fits and only the "F" is cut.
    auto ini = Parse("[S]\r\nv=0x" + zeros + "1F\r\nw=0x" + zeros.substr(1) + "1F\r\n");
    EXPECT_EQ(ini->ReadInteger("S", "v", 12), 0);
    EXPECT_EQ(ini->ReadInteger("S", "w", 12), 1);
}

TEST(BigIniReadBool, NonZeroIsTrueOtherTextGivesDefault) {
    auto ini = Parse("[S]\r\ntwo=2\r\nminus=-1\r\nzero=0\r\nword=true\r\nempty=\r\n");
    // With both defaults tried, a stored number that was ignored in favour of the default would
    // fail in one of the two rounds.
    for (bool def : {false, true}) {
        EXPECT_TRUE(ini->ReadBool("S", "two", def));
        EXPECT_TRUE(ini->ReadBool("S", "minus", def));
        EXPECT_FALSE(ini->ReadBool("S", "zero", def));
        EXPECT_EQ(ini->ReadBool("S", "word", def), def);
        EXPECT_EQ(ini->ReadBool("S", "empty", def), def);
        EXPECT_EQ(ini->ReadBool("S", "missing", def), def);
    }
}

TEST(BigIniWrite, IntegersAndBooleansAsText) {
    TBigIniFile ini("");
    ini.WriteInteger("S", "neg", -1);
    ini.WriteInteger("S", "min", INT32_MIN);
    ini.WriteInteger("S", "zero", 0);
    ini.WriteBool("S", "t", true);
    ini.WriteBool("S", "f", false);
    // Booleans are stored as 1 and 0, and the lines keep the order in which they were written.
    EXPECT_EQ(Saved(ini), "[S]\r\nneg=-1\r\nmin=-2147483648\r\nzero=0\r\nt=1\r\nf=0\r\n\r\n");
}

TEST(BigIniSave, RewritesTheFileInItsCanonicalForm) {
    // Blank lines, lines before the first header, empty sections and later
    // duplicates go; comments and odd lines stay in place; every section is
    // followed by exactly one empty line.
    auto ini = Parse("; preamble\r\nlost=1\r\n\r\n[A]\r\n; note\r\nk=1\r\n\r\n\r\nodd line\n"
                     "[Empty]\r\n[B]\rx=2\r[a]\r\nk=9\r\n");
    EXPECT_TRUE(ini->Modified()) << "a load that removed a duplicate reports a change";
    ini->WriteString("B", "y", "3");
    // The later [a] goes whole, so k stays 1 and does not become 9. The line ends in the input are
    // a mix of CRLF, LF and CR, and all are saved as CRLF.
    EXPECT_EQ(Saved(*ini), "[A]\r\n; note\r\nk=1\r\nodd line\r\n\r\n[B]\r\nx=2\r\ny=3\r\n\r\n");
}

TEST(BigIniSave, NoLinesGivesEmptyText) {
    auto ini = Parse("[A]\r\nk=1\r\n[B]\r\n");
    // This takes the only line of [A]; [B] had none from the start. Neither header is saved then.
    ini->DeleteKey("a", "K");
    EXPECT_TRUE(ini->Modified());
    EXPECT_EQ(Saved(*ini), "");
    std::vector<std::string> names;
    ini->ReadSections(names);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B"})) << "empty sections stay in memory";
}

TEST(BigIniSave, SaveToStringsListsTheSavedLines) {
    auto ini = Parse("[A]\r\nk=1\r\n[Empty]\r\n[B]\r\n;c\r\n");
    std::vector<std::string> lines{"kept"};
    ini->SaveToStrings(lines);
    // The lines are added behind what the list already held, and the empty strings are the blank
    // lines that close each section.
    EXPECT_EQ(lines, (std::vector<std::string>{"kept", "[A]", "k=1", "", "[B]", ";c", ""}));
}

TEST(BigIniSave, TextAfterCtrlZIsKeptBehindTheSections) {
    auto ini = Parse("\xEF\xBB\xBF[A]\r\nk=1\x1A"
                     "tail\r\n[B]\r\nz=1");
    ini->WriteString("A", "j", "2");
    const std::string once = Saved(*ini);
    // The byte order mark is not written back. What follows Ctrl-Z returns byte for byte: its [B]
    // was never read as a section, so it gets no line end or blank line of its own.
    EXPECT_EQ(once, "[A]\r\nk=1\r\nj=2\r\n\r\n\x1A"
                    "tail\r\n[B]\r\nz=1");
    // Loading the saved text again gives the same text.
    EXPECT_EQ(Saved(*Parse(once)), once);
    // A bare Ctrl-Z at the end carries nothing and is not written back.
    EXPECT_EQ(Saved(*Parse("[A]\r\nk=1\r\n\x1A")), "[A]\r\nk=1\r\n\r\n");
}

TEST(BigIniWriteString, ReplacesInPlaceAppendsAtEndOfSection) {
    auto ini = Parse("[Timer]\r\nTimer=1\r\nx=0\r\ntimer=2\r\n[Other]\r\nq=1\r\n");
    // The whole line is replaced, so the key takes the caller's spelling, while the header keeps
    // the one from the file. The second line, timer=2, is left alone.
    ini->WriteString("TIMER", "TIMER", "5");
    ini->WriteString("timer", "New", "n");
    ini->WriteString("Third", "k", "v");
    EXPECT_EQ(Saved(*ini), "[Timer]\r\nTIMER=5\r\nx=0\r\ntimer=2\r\nNew=n\r\n\r\n"
                           "[Other]\r\nq=1\r\n\r\n[Third]\r\nk=v\r\n\r\n");
}

// What counts as a change is the whole stored line, name and value, compared with case.
TEST(BigIniWriteString, SameValueChangesNothing) {
    auto ini = Parse("[S]\r\nk=1\r\n");
    ini->WriteString("S", "k", "1");
    EXPECT_FALSE(ini->Modified());
    // A different case of the name is a different line: that is a change.
    ini->WriteString("s", "K", "1");
    EXPECT_TRUE(ini->Modified());
    EXPECT_EQ(Saved(*ini), "[S]\r\nK=1\r\n\r\n");
}

TEST(BigIniWriteString, EmptyIdentErasesTheSection) {
    auto ini = Parse("[A]\r\nk=1\r\n[B]\r\nk=2\r\n");
    // Reading with an empty ident looks for a line such as "=v", but writing with one erases the
    // section, and the value plays no part.
    ini->WriteString("a", "", "anything");
    EXPECT_TRUE(ini->Modified());
    EXPECT_EQ(Saved(*ini), "[B]\r\nk=2\r\n\r\n");
    // Section, Ident and Value all empty: a save, which without a file name
    // only clears the modified state.
    ini->WriteString("", "", "");
    EXPECT_FALSE(ini->Modified());
}

TEST(BigIniEraseSection, RemovesSectionAndKeepsPositionsValid) {
    auto ini = Parse("[A]\r\nk=1\r\n[B]\r\nk=2\r\n[C]\r\nk=3\r\n");
    // The read leaves position 2 remembered. Once [C] is erased only positions 0 and 1 exist, and
    // the next search would start past the end if the 2 were kept.
    EXPECT_EQ(ini->ReadString("C", "k", ""), "3");
    EXPECT_EQ(ini->SectionIndex(), 2);
    ini->EraseSection("c");
    EXPECT_EQ(ini->SectionIndex(), 0) << "no longer a valid position";
    EXPECT_EQ(ini->Sections().LastIndex(), 0);
    EXPECT_EQ(ini->ReadString("C", "k", "gone"), "gone");
    EXPECT_EQ(ini->ReadString("B", "k", ""), "2");
    ini->EraseSection("missing");
    EXPECT_EQ(Saved(*ini), "[A]\r\nk=1\r\n\r\n[B]\r\nk=2\r\n\r\n");
}

TEST(BigIniDeleteKey, RemovesFirstLineOfKeyOnly) {
    auto ini = Parse("[A]\r\nk=1\r\nj=2\r\nK=3\r\n");
    // Deleting what is not there must not mark the file as modified, whether the key or the whole
    // section is missing.
    ini->DeleteKey("A", "missing");
    ini->DeleteKey("Missing", "k");
    EXPECT_FALSE(ini->Modified());
    ini->DeleteKey("a", "k");
    EXPECT_TRUE(ini->Modified());
    // K=3 was hidden behind k=1 and answers now that the first line is gone.
    EXPECT_EQ(ini->ReadString("A", "k", ""), "3");
    EXPECT_EQ(Saved(*ini), "[A]\r\nj=2\r\nK=3\r\n\r\n");
}

TEST(BigIniListing, SectionKeysAndLines) {
    auto ini = Parse("[A]\r\nk=1\r\n;comment\r\n=e\r\nj=a=b\r\n[B]\r\nx=1\r\n");
    std::vector<std::string> keys{"before"};
    ini->ReadSection("a", keys);
    // Only lines with "=" have a key, so the comment is left out, while "=e" counts with an empty
    // name. The names are added behind what the list held.
    EXPECT_EQ(keys, (std::vector<std::string>{"before", "k", "", "j"}));
    std::vector<std::string> lines{"before"};
    ini->ReadSectionValues("A", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"before", "k=1", ";comment", "=e", "j=a=b"}));
    std::vector<std::string> none;
    ini->ReadSection("Z", none);
    ini->ReadSectionValues("Z", none);
    EXPECT_TRUE(none.empty());
    // Unlike the two listings above, ReadSections clears the list first, so "replaced" must be
    // gone.
    std::vector<std::string> names{"replaced"};
    ini->ReadSections(names);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
}

TEST(BigIniPositions, RememberedSearchPositions) {
    auto ini = Parse("[A]\r\nk=1\r\n[B]\r\nk=2\r\n[C]\r\nk=3\r\n[D]\r\nk=4\r\n");
    EXPECT_EQ(ini->SectionIndex(), 0);
    ini->ReadString("C", "k", "");
    EXPECT_EQ(ini->SectionIndex(), 2);
    // A miss stops at the entry just before the start.
    ini->ReadString("Missing", "k", "");
    // A search starts at the remembered position and goes round once. From 2 it visits 2, 3, 0, 1
    // and stops at 1; from 1 it ends at 0, and from 0 at 3. Each miss therefore moves the position
    // back by one.
    EXPECT_EQ(ini->SectionIndex(), 1);
    ini->ReadString("Missing", "k", "");
    EXPECT_EQ(ini->SectionIndex(), 0);
    ini->ReadString("Missing", "k", "");
    EXPECT_EQ(ini->SectionIndex(), 3);
    // A created section becomes the remembered one.
    ini->WriteString("E", "k", "5");
    EXPECT_EQ(ini->SectionIndex(), 4);
    // IndexOf remembers a hit only.
    std::vector<std::string> lines;
    ini->ReadSectionValues("b", lines);
    EXPECT_EQ(ini->Sections().LastIndex(), 1);
    ini->ReadSectionValues("missing", lines);
    EXPECT_EQ(ini->Sections().LastIndex(), 1);
}

// A line to load with one option switched on, and the line expected in memory.
struct OptionCase {
    const char* Name;
    // The setter of the option under test. The other options stay off, as they are in a new
    // object.
    void (TBigIniFile::*Set)(bool);
    std::string Line;
    std::string Stored; // empty: the line is not stored
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const OptionCase& c, std::ostream* os) {
    *os << c.Name;
}

class LoadOptionTest : public testing::TestWithParam<OptionCase> {};

TEST_P(LoadOptionTest, ChangesTheStoredLine) {
    const OptionCase& c = GetParam();
    TBigIniFile ini("");
    (ini.*c.Set)(true);
    // The option is already on at this point, as it works on the lines while they are loaded.
    const std::string text = "[S]\r\n" + c.Line + "\r\n";
    ini.LoadFromBuffer(text.data(), text.size());
    std::vector<std::string> lines;
    ini.ReadSectionValues("S", lines);
    if (c.Stored.empty())
        EXPECT_TRUE(lines.empty());
    else
        EXPECT_EQ(lines, std::vector<std::string>{c.Stored});
}

// Comments are known by the first character alone, so " ;c" stays. Trimming touches only the first
// "=" and leaves blanks at the end of the line. Quotes go only as a matching pair around the whole
// value, so a single one stays, and a line with an empty name is not touched. Trimming on the
// right also takes control characters such as \x01.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadOptionTest,
    testing::Values(
        OptionCase{"DropComment", &TBigIniFile::SetDropComments, ";c=1", ""},
        OptionCase{"DropCommentOnlyAtStart", &TBigIniFile::SetDropComments, " ;c", " ;c"},
        OptionCase{"KeyLinesOnlyDrops", &TBigIniFile::SetKeyLinesOnly, "note", ""},
        OptionCase{"KeyLinesOnlyKeeps", &TBigIniFile::SetKeyLinesOnly, "a=", "a="},
        OptionCase{"TrimAroundEquals", &TBigIniFile::SetTrimAroundEquals, "a \t= \t b ", "a=b "},
        OptionCase{"TrimAroundEqualsLeadingBlanks", &TBigIniFile::SetTrimAroundEquals, "  = b",
                   "= b"},
        OptionCase{"TrimAroundEqualsFirstOnly", &TBigIniFile::SetTrimAroundEquals, "a = b = c",
                   "a=b = c"},
        OptionCase{"StripDoubleQuotes", &TBigIniFile::SetStripQuotes, "a=\"x y\"", "a=x y"},
        OptionCase{"StripApostrophes", &TBigIniFile::SetStripQuotes, "a='x'", "a=x"},
        OptionCase{"StripQuotesMustMatch", &TBigIniFile::SetStripQuotes, "a=\"x'", "a=\"x'"},
        OptionCase{"StripQuotesNeedsTwo", &TBigIniFile::SetStripQuotes, "a=\"", "a=\""},
        OptionCase{"StripQuotesEmpty", &TBigIniFile::SetStripQuotes, "a=\"\"", "a="},
        OptionCase{"StripQuotesNotAtLineStart", &TBigIniFile::SetStripQuotes, "=\"x\"", "=\"x\""},
        OptionCase{"TrimRight", &TBigIniFile::SetTrimRight, "a=b \t\x01", "a=b"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(BigIniLoadOptions, OffByDefaultAndAppliedInOrder) {
    TBigIniFile ini("");
    EXPECT_FALSE(ini.DropComments() || ini.KeyLinesOnly() || ini.TrimAroundEquals() ||
                 ini.StripQuotes() || ini.TrimRight());
    EXPECT_EQ(ini.TextBufferSize(), 0x7FFFF);
    // Quotes are stripped after trimming around "=", and before trimming on
    // the right, so a quote followed by a blank stays.
    ini.SetTrimAroundEquals(true);
    ini.SetStripQuotes(true);
    ini.SetTrimRight(true);
    // For a, trimming around "=" gives "a='x' ". The last character is a blank and not a quote, so
    // the quotes stay, and only then does the blank go. For b the quotes are at both ends and are
    // stripped.
    const std::string text = "[S]\r\na = 'x' \r\nb = 'y'\r\n";
    ini.LoadFromBuffer(text.data(), text.size());
    EXPECT_EQ(ini.ReadString("S", "a", ""), "'x'");
    EXPECT_EQ(ini.ReadString("S", "b", ""), "y");
}

TEST(BigIniDuplicates, CallbackChoosesTheSurvivor) {
    TBigIniFile ini("");
    std::vector<std::string> calls;
    ini.SetOnDuplicateSection([&](const std::string& name, const std::vector<std::string>& earlier,
                                  const std::vector<std::string>& later) {
        calls.push_back(name + ":" + earlier.front() + ">" + later.front());
        // True keeps the earlier section, false the later one.
        return earlier.front() == "k=keep";
    });
    const std::string text = "[A]\r\nk=1\r\n[B]\r\nk=keep\r\n[a]\r\nk=2\r\n[b]\r\nk=3\r\n"
                             "[A]\r\nk=4\r\n";
    ini.LoadFromBuffer(text.data(), text.size());
    // All sections of one name are settled before the next name. The first [A] loses to [a], which
    // then meets the last [A] and loses too. The name passed is the earlier section's spelling.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:k=1>k=2", "a:k=2>k=4", "B:k=keep>k=3"}));
    // A survivor keeps its own place and spelling: [B] was second in the text and [A] is the fifth
    // header, so [B] comes first.
    EXPECT_EQ(Saved(ini), "[B]\r\nk=keep\r\n\r\n[A]\r\nk=4\r\n\r\n");
}

// A plain model of the engine, with linear searches throughout, against
// which the indexed engine is checked on long random runs.
struct Model {
    // Sections and lines in file order, the lines as raw text, so that positions and saved text
    // can be compared with the engine's directly.
    std::vector<std::pair<std::string, std::vector<std::string>>> Sections;
    // Where the next search starts. It must stay below the number of sections, or be 0 when there
    // are none.
    int32_t SectionIndex = 0;

    static bool Same(const std::string& a, const std::string& b) { return bigini::SameText(a, b); }
    // The key is what stands before the first "="; a line without one matches no ident, not even
    // an empty one.
    static bool HasKey(const std::string& line, const std::string& ident) {
        const size_t eq = line.find('=');
        return eq != std::string::npos && Same(line.substr(0, eq), ident);
    }
    // Returns the position of the first line with key k, or -1, and sets sec to the section's
    // position, or -1. With create a missing section is added but never a line, so the caller gets
    // -1 together with a valid sec.
    int32_t Locate(const std::string& s, const std::string& k, bool create, int32_t& sec) {
        const auto n = static_cast<int32_t>(Sections.size());
        sec = -1;
        // Without sections there is nothing to start from, and the remainder below would divide by
        // zero.
        if (n > 0) {
            int32_t i = SectionIndex;
            for (;;) {
                if (Same(Sections[i].first, s)) {
                    sec = i;
                    break;
                }
                // Goes round once from the remembered position. It stops before coming back to the
                // start, so after a miss i is the entry just before it.
                const int32_t next = (i + 1) % n;
                if (next == SectionIndex)
                    break;
                i = next;
            }
            // Remembered after a hit and a miss alike.
            SectionIndex = i;
        }
        if (sec < 0) {
            if (create) {
                Sections.push_back({s, {}});
                // n was taken before the section was added, so it is the new section's position.
                sec = SectionIndex = n;
            }
            // Leaves here in both cases: a section just created has no lines to search, and
            // without create sec is -1 and must not be used as an index.
            return -1;
        }
        auto& lines = Sections[sec].second;
        for (size_t j = 0; j < lines.size(); ++j)
            if (HasKey(lines[j], k))
                return static_cast<int32_t>(j);
        return -1;
    }
    std::string Read(const std::string& s, const std::string& k, const std::string& def) {
        int32_t sec;
        const int32_t p = Locate(s, k, false, sec);
        // A line that was found surely has an "=", so find() cannot fail here.
        return p < 0 ? def : Sections[sec].second[p].substr(Sections[sec].second[p].find('=') + 1);
    }
    void Write(const std::string& s, const std::string& k, const std::string& v) {
        int32_t sec;
        const int32_t p = Locate(s, k, true, sec);
        // sec is valid even when p is -1, because Locate was told to create. A known key is
        // replaced in place, and a new one goes to the end.
        if (p < 0)
            Sections[sec].second.push_back(k + "=" + v);
        else
            Sections[sec].second[p] = k + "=" + v;
    }
    void Delete(const std::string& s, const std::string& k) {
        int32_t sec;
        // No create here: deleting from an unknown section must not add it. The search still moves
        // the remembered position, as a read does.
        const int32_t p = Locate(s, k, false, sec);
        if (p >= 0)
            Sections[sec].second.erase(Sections[sec].second.begin() + p);
    }
    // Searches from the front and not from the remembered position, which it leaves alone unless
    // that falls off the end. With 3 sections and position 2, erasing one leaves 2, so the
    // position becomes 0.
    void Erase(const std::string& s) {
        for (size_t i = 0; i < Sections.size(); ++i) {
            if (Same(Sections[i].first, s)) {
                Sections.erase(Sections.begin() + static_cast<std::ptrdiff_t>(i));
                if (SectionIndex >= static_cast<int32_t>(Sections.size()))
                    SectionIndex = 0;
                return;
            }
        }
    }
    std::string Save() const {
        std::string out;
        for (const auto& [name, lines] : Sections) {
            // Empty sections stay in memory and keep their position, but the saved text has no
            // trace of them.
            if (lines.empty())
                continue;
            out += "[" + name + "]\r\n";
            for (const auto& l : lines)
                out += l + "\r\n";
            out += "\r\n";
        }
        return out;
    }
};

TEST(BigIniIndexes, AgreeWithLinearSearchOnLongRandomRuns) {
    // Enough sections and keys for the engine to use its indexes; names that
    // differ in case only, so the case folding of the indexes is exercised.
    std::mt19937 rng(20240611);
    auto pick = [&](int n) {
        // A number from 0 to n - 1. The remainder is the same with each standard library, which
        // std::uniform_int_distribution does not promise.
        return static_cast<int>(rng() % static_cast<unsigned>(n));
    };
    // Gives the stem and a number below n, with each letter put in upper case about half the time:
    // "sec7" may come out as "SeC7". The same section or key thus returns in many spellings.
    auto name = [&](const char* stem, int n) {
        std::string s = stem + std::to_string(pick(n));
        for (char& c : s)
            if (pick(2) != 0)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    TBigIniFile ini("");
    Model model;
    for (int step = 0; step < 20000; ++step) {
        const std::string s = name("sec", 30);
        const std::string k = name("key", 60);
        // Of 20 picks one erases a section, three delete a key, six write and ten read. Erasing is
        // rare so that sections have time to fill up.
        switch (pick(20)) {
        case 0:
            ini.EraseSection(s);
            model.Erase(s);
            break;
        case 1:
        case 2:
        case 3:
            ini.DeleteKey(s, k);
            model.Delete(s, k);
            break;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9: {
            // The step number is a value no other write uses, so a read that hits the wrong line
            // shows.
            const std::string v = std::to_string(step);
            ini.WriteString(s, k, v);
            model.Write(s, k, v);
            break;
        }
        default:
            // ASSERT ends the run at the first difference, as the steps after it would start from
            // unequal states.
            ASSERT_EQ(ini.ReadString(s, k, "-"), model.Read(s, k, "-")) << "step " << step;
            break;
        }
        // Checked after each step, because a wrong start position changes what later searches
        // remember.
        ASSERT_EQ(ini.SectionIndex(), model.SectionIndex) << "step " << step;
        if (step % 500 == 0) {
            ASSERT_EQ(Saved(ini), model.Save()) << "step " << step;
        }
    }
    // The last step is 19999, which the check at each 500th step does not cover.
    EXPECT_EQ(Saved(ini), model.Save());
}

TEST(BigIniIndexes, DuplicateKeyLinesInLargeSection) {
    // The first line of a key is found, also after lines before it went.
    std::string text = "[S]\r\n";
    // Gives k0 to k19 twice, the second time with values higher by 20, so k5 is first 5 and later
    // 25.
    for (int i = 0; i < 40; ++i)
        text += "k" + std::to_string(i % 20) + "=" + std::to_string(i) + "\r\n";
    auto ini = Parse(text);
    EXPECT_EQ(ini->ReadString("S", "K5", ""), "5");
    ini->DeleteKey("S", "k5");
    EXPECT_EQ(ini->ReadString("S", "K5", ""), "25");
    // The deletion moved the later lines up by one. A position noted for k19 before that would now
    // point to the line after it.
    EXPECT_EQ(ini->ReadString("S", "k19", ""), "19");
    ini->WriteString("S", "K19", "x");
    EXPECT_EQ(ini->ReadString("S", "k19", ""), "x");
    // A key added after earlier lookups in this section must be found as well.
    ini->WriteString("S", "new", "n");
    EXPECT_EQ(ini->ReadString("S", "NEW", ""), "n");
}

struct ColorCase {
    const char* Text;
    TColor Color;
};

TEST(BigIniColor, NamesAndNumbers) {
    // These go both ways. A color with a name is written as that name, others as "$" and eight hex
    // digits. Red is the lowest byte, so clRed is 0x0000FF and clBlue 0xFF0000.
    const ColorCase written[] = {{"clBlack", 0x000000},   {"clRed", 0x0000FF},
                                 {"clBlue", 0xFF0000},    {"clSilver", 0xC0C0C0},
                                 {"clNone", 0x1FFFFFFF},  {"clDefault", 0x20000000},
                                 {"$00123456", 0x123456}, {"$FFFFFFFF", -1}};
    for (const ColorCase& c : written) {
        TBigIniFile ini("");
        ini.WriteColor("S", "c", c.Color);
        EXPECT_EQ(ini.ReadString("S", "c", ""), c.Text);
        // The default 7 is not among the expected colors, so falling back to it would fail.
        EXPECT_EQ(ini.ReadColor("S", "c", 7), c.Color) << c.Text;
    }
    // Forms that are read but not written: names in another case, plain numbers, and second names
    // such as clLtGray, whose value is written as clSilver.
    const ColorCase read[] = {{"CLRED", 0x0000FF},
                              {"clLtGray", 0xC0C0C0},
                              {"clDkGray", 0x808080},
                              {"0x10", 16},
                              {" 42", 42},
                              {"-1", -1}};
    for (const ColorCase& c : read) {
        auto ini = Parse(std::string("[S]\r\nc=") + c.Text + "\r\n");
        EXPECT_EQ(ini->ReadColor("S", "c", 7), c.Color) << c.Text;
    }
}

TEST(BigIniColor, DefaultAndBadText) {
    auto ini = Parse("[S]\r\nbad=reddish\r\nempty=\r\n");
    EXPECT_EQ(ini->ReadColor("S", "missing", 0x123456), 0x123456);
    // A default that has a color name comes back as the same number too.
    EXPECT_EQ(ini->ReadColor("S", "missing", 0x0000FF), 0x0000FF);
    // A key that is there with unusable text throws, even when the text is empty. ReadInteger
    // would give the default instead.
    EXPECT_THROW(ini->ReadColor("S", "bad", 0), EConvertError);
    EXPECT_THROW(ini->ReadColor("S", "empty", 0), EConvertError);
    EXPECT_THROW(TBigIniFile::StringToColor("clRedd"), EConvertError);
}

} // namespace
