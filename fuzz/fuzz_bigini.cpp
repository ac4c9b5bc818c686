// libFuzzer target for TBigIniFile.
//
// The input is INI text followed by a script: the bytes at the end pick the
// load options, a mode and a list of operations (FuzzedDataProvider takes
// numbers from the end and the text from the front, so a plain INI file is a
// good seed). Checked, besides the sanitizers:
// - a written value reads back at once;
// - the saved bytes are stable: loading them and saving again gives them
//   back exactly when the run was "clean" (no load option, every write valid,
//   see ValidWrite), and after one such round in every case;
// - a reloaded save answers every key as the object that saved it;
// - on disk, the file holds exactly the bytes of SaveToBuffer;
// - two objects on one file: the second save equals the first save's file
//   with the second object's own changes applied on top.
#include "settings/uBigIni.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* What) {
    std::fprintf(stderr, "fuzz_bigini: check failed: %s\n", What);
    std::abort();
}

#define CHECK(cond)                                                                                \
    do {                                                                                           \
        if (!(cond))                                                                               \
            Fail(#cond);                                                                           \
    } while (0)

struct Op {
    uint8_t Kind;
    std::string Section;
    std::string Ident;
    std::string Value;
    int32_t Number;
};

enum : uint8_t {
    kWrite,
    kWriteInteger,
    kWriteBool,
    kWriteColor,
    kErase,
    kDelete,
    kReadString,
    kReadInteger,
    kReadBool,
    kReadColor,
    kList,
    kKinds
};

std::string MakeText(FuzzedDataProvider& In, size_t MaxLen) {
    // Mostly letters that differ in case only, so that names collide; now and
    // then the characters that matter to the format.
    static const char plain[] = "aAbBkK01";
    static const char wild[] = "aA[]=; \t\r\n\x1A\"'$x-\xEF\xBB\xBF";
    const bool isWild = In.ConsumeIntegralInRange<int>(0, 3) == 0;
    const size_t len = In.ConsumeIntegralInRange<size_t>(0, MaxLen);
    std::string s;
    for (size_t i = 0; i < len; ++i) {
        const uint8_t b = In.ConsumeIntegral<uint8_t>();
        s += isWild ? wild[b % (sizeof wild - 1)] : plain[b % (sizeof plain - 1)];
    }
    return s;
}

std::vector<Op> MakeOps(FuzzedDataProvider& In) {
    std::vector<Op> ops(In.ConsumeIntegralInRange<size_t>(0, 24));
    for (Op& op : ops) {
        op.Kind = In.ConsumeIntegralInRange<uint8_t>(0, kKinds - 1);
        op.Section = MakeText(In, 5);
        op.Ident = MakeText(In, 5);
        op.Value = MakeText(In, 8);
        op.Number = In.ConsumeIntegral<int32_t>();
    }
    return ops;
}

// Text that survives a save and a load unchanged inside a line or a name.
bool CleanText(const std::string& S) {
    return S.find_first_of("\r\n\x1A") == std::string::npos;
}

// A write whose line reads back after a save and a load: an ident that can
// be found (not empty, no "="), nothing that ends a line or the text, and a
// line that does not look like a section header.
bool ValidWrite(const std::string& Section, const std::string& Ident, const std::string& Value) {
    if (Ident.empty() || Ident.find('=') != std::string::npos)
        return false;
    if (!CleanText(Section) || !CleanText(Ident) || !CleanText(Value))
        return false;
    return !(Ident[0] == '[' && !Value.empty() && Value.back() == ']');
}

bool Findable(const std::string& Ident) {
    return !Ident.empty() && Ident.find('=') == std::string::npos;
}

// Everything the object holds, as seen through its interface.
std::vector<std::string> Snapshot(TBigIniFile& Ini) {
    std::vector<std::string> names;
    Ini.ReadSections(names);
    std::vector<std::string> all = names;
    for (const std::string& name : names) {
        all.emplace_back(1, '\0');
        Ini.ReadSectionValues(name, all);
    }
    return all;
}

// Runs one operation; returns false when it was a mutation that is not
// valid in the sense of ValidWrite.
bool Apply(TBigIniFile& Ini, const Op& Op) {
    switch (Op.Kind) {
    case kWrite:
        Ini.WriteString(Op.Section, Op.Ident, Op.Value);
        if (Findable(Op.Ident))
            CHECK(Ini.ReadString(Op.Section, Op.Ident, Op.Value + "?") == Op.Value);
        return Op.Ident.empty() || ValidWrite(Op.Section, Op.Ident, Op.Value);
    case kWriteInteger:
        Ini.WriteInteger(Op.Section, Op.Ident, Op.Number);
        if (Findable(Op.Ident))
            CHECK(Ini.ReadInteger(Op.Section, Op.Ident, ~Op.Number) == Op.Number);
        return ValidWrite(Op.Section, Op.Ident, "0");
    case kWriteBool:
        Ini.WriteBool(Op.Section, Op.Ident, (Op.Number & 1) != 0);
        if (Findable(Op.Ident))
            CHECK(Ini.ReadBool(Op.Section, Op.Ident, (Op.Number & 1) == 0) ==
                  ((Op.Number & 1) != 0));
        return ValidWrite(Op.Section, Op.Ident, "0");
    case kWriteColor:
        Ini.WriteColor(Op.Section, Op.Ident, Op.Number);
        if (Findable(Op.Ident))
            CHECK(Ini.ReadColor(Op.Section, Op.Ident, ~Op.Number) == Op.Number);
        return ValidWrite(Op.Section, Op.Ident, "0");
    case kErase: {
        Ini.EraseSection(Op.Section);
        std::vector<std::string> names;
        Ini.ReadSections(names);
        for (const std::string& name : names)
            CHECK(!bigini::SameText(name, Op.Section));
        return true;
    }
    case kDelete:
        Ini.DeleteKey(Op.Section, Op.Ident);
        return true;
    case kReadString:
        Ini.ReadString(Op.Section, Op.Ident, Op.Value);
        return true;
    case kReadInteger:
        Ini.ReadInteger(Op.Section, Op.Ident, Op.Number);
        return true;
    case kReadBool:
        Ini.ReadBool(Op.Section, Op.Ident, (Op.Number & 1) != 0);
        return true;
    case kReadColor:
        try {
            Ini.ReadColor(Op.Section, Op.Ident, Op.Number);
        } catch (const EConvertError&) {
        }
        return true;
    case kList: {
        std::vector<std::string> lines;
        Ini.ReadSection(Op.Section, lines);
        Ini.ReadSectionValues(Op.Section, lines);
        Ini.SaveToStrings(lines);
        return true;
    }
    }
    return true;
}

void SetOptions(TBigIniFile& Ini, uint8_t Options) {
    Ini.SetDropComments(Options & 1);
    Ini.SetKeyLinesOnly(Options & 2);
    Ini.SetTrimAroundEquals(Options & 4);
    Ini.SetStripQuotes(Options & 8);
    Ini.SetTrimRight(Options & 16);
}

std::string Saved(const TBigIniFile& Ini) {
    std::string bytes;
    Ini.SaveToBuffer(bytes);
    return bytes;
}

std::unique_ptr<TBigIniFile> Load(const std::string& Bytes) {
    auto ini = std::make_unique<TBigIniFile>("");
    ini->LoadFromBuffer(Bytes.data(), Bytes.size());
    return ini;
}

// The saved bytes are stable, and a reload answers like the saver.
void CheckRoundTrip(TBigIniFile& Ini, bool Clean) {
    const std::string first = Saved(Ini);
    auto again = Load(first);
    const std::string second = Saved(*again);
    CHECK(Saved(*Load(second)) == second);
    if (!Clean)
        return;
    CHECK(second == first);
    std::vector<std::string> names;
    Ini.ReadSections(names);
    for (const std::string& name : names) {
        std::vector<std::string> lines;
        Ini.ReadSectionValues(name, lines);
        for (const std::string& line : lines) {
            const std::string key = line.substr(0, line.find('='));
            if (line.find('=') != std::string::npos)
                CHECK(again->ReadString(name, key, "\x01") == Ini.ReadString(name, key, "\x02"));
        }
    }
    // SaveToStrings lists the same lines.
    std::vector<std::string> lines;
    Ini.SaveToStrings(lines);
    std::string joined;
    for (const std::string& line : lines)
        joined += line + "\r\n";
    CHECK(first.compare(0, joined.size(), joined) == 0);
}

// A folder for the files of the runs on disk (in memory when /dev/shm is
// there), removed when the fuzzer ends.
struct TWorkDir {
    std::string Path;
    TWorkDir() {
        const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        Path = std::string(base) + "/kestrine-fuzz-XXXXXX";
        if (mkdtemp(Path.data()) == nullptr)
            std::abort();
    }
    ~TWorkDir() {
        for (const char* name : {"one.ini", "two.ini", "one.ini.lock", "two.ini.lock"})
            unlink((Path + "/" + name).c_str());
        rmdir(Path.c_str());
    }
};

const std::string& WorkDir() {
    static const TWorkDir dir;
    return dir.Path;
}

void PutFile(const std::string& Path, const std::string& Bytes) {
    const int fd = open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    CHECK(fd >= 0);
    CHECK(write(fd, Bytes.data(), Bytes.size()) == static_cast<ssize_t>(Bytes.size()));
    close(fd);
}

std::string GetFile(const std::string& Path) {
    std::string bytes;
    const int fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    char buf[65536];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0)
        bytes.append(buf, static_cast<size_t>(n));
    close(fd);
    return bytes;
}

void RunInMemory(uint8_t Options, const std::vector<Op>& Ops, const std::string& Text) {
    TBigIniFile ini("");
    SetOptions(ini, Options);
    ini.LoadFromBuffer(Text.data(), Text.size());
    bool clean = (Options & 31) == 0;
    for (const Op& op : Ops)
        clean = Apply(ini, op) && clean;
    CheckRoundTrip(ini, clean);
}

void RunOnDisk(uint8_t Options, const std::vector<Op>& Ops, const std::string& Text) {
    const std::string path = WorkDir() + "/one.ini";
    PutFile(path, Text);
    {
        TBigIniFile ini("");
        SetOptions(ini, Options);
        ini.SetFileName(path);
        CHECK(!ini.Modified());
        for (const Op& op : Ops)
            Apply(ini, op);
        ini.UpdateFile();
        CHECK(!ini.Modified());
        const std::string expected = Saved(ini);
        const std::string onDisk = GetFile(path);
        // Untouched files keep their own bytes; saved ones hold the engine's.
        CHECK(onDisk == expected || onDisk == Text);
        TBigIniFile reread(path);
        CHECK(Saved(reread) == Saved(*Load(onDisk)));
    }
    unlink(path.c_str());
}

// Two objects on one file: B saves, then A saves over it.
void RunMerge(uint8_t Options, const std::vector<Op>& Ops, const std::string& Text) {
    const std::string path = WorkDir() + "/two.ini";
    PutFile(path, Text);
    const size_t split = Ops.size() / 2;
    TBigIniFile b("");
    SetOptions(b, Options);
    b.SetFileName(path);
    TBigIniFile a("");
    SetOptions(a, Options);
    a.SetFileName(path);
    for (size_t i = 0; i < split; ++i)
        Apply(b, Ops[i]);
    b.UpdateFile();
    const std::string afterB = GetFile(path);
    // A's changes: the operations that changed what A holds.
    std::vector<Op> changes;
    for (size_t i = split; i < Ops.size(); ++i) {
        const Op& op = Ops[i];
        if (op.Kind == kWrite && op.Ident.empty() && op.Section.empty() && op.Value.empty())
            continue; // that is a save, not a change
        const std::vector<std::string> before = Snapshot(a);
        Apply(a, op);
        // Every change shows in the section names or their lines.
        if (Snapshot(a) != before)
            changes.push_back(op);
    }
    a.UpdateFile();
    TBigIniFile expected("");
    SetOptions(expected, Options);
    expected.LoadFromBuffer(afterB.data(), afterB.size());
    for (const Op& op : changes)
        Apply(expected, op);
    if (changes.empty())
        CHECK(GetFile(path) == afterB);
    else
        CHECK(GetFile(path) == Saved(expected));
    unlink(path.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    FuzzedDataProvider in(Data, Size);
    const uint8_t options = in.ConsumeIntegral<uint8_t>();
    const uint8_t mode = in.ConsumeIntegral<uint8_t>();
    const std::vector<Op> ops = MakeOps(in);
    const std::string text = in.ConsumeRemainingBytesAsString();
    // Load options are rare, so most runs keep the strict checks.
    const uint8_t used = (options & 0xE0) == 0xE0 ? options : 0;
    switch (mode % 8) {
    case 0:
        RunOnDisk(used, ops, text);
        break;
    case 1:
        RunMerge(used, ops, text);
        break;
    default:
        RunInMemory(used, ops, text);
        break;
    }
    return 0;
}
