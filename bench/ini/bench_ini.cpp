// Speed of Kestrine's INI engine (TBigIniFile) against SimpleIni, inih's
// INIReader and QSettings' INI format, on generated files of S sections with
// K keys each (CRLF line ends, comments, names in mixed case). A plain split
// of the file into one std::string per line is the floor for loading.
//
// Benchmarks are named <scenario>/<library>/<S>x<K>:
//   load       read and parse the file, then free it (QSettings splits the
//              file into sections here and parses a section on first use)
//   read_order every key read once, in file order (time per key)
//   read_shuf  every key read once, in shuffled order (time per key)
//   read_hot   one key read over and over (time per read)
//   save_one   one key changed, then saved
//   save_none  the stored value written again, then saved: must write nothing
//
// bench/ini/report.py turns the JSON output into the table in
// bench/README.md.
#include "settings/uBigIni.h"

#include <INIReader.h>
#include <QSettings>
#include <QString>
// SimpleIni used header-only (Debian's header keeps its code behind
// SI_IMPLEMENTATION), handling bytes as they are: no UTF conversion.
#define SI_IMPLEMENTATION
#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// One key in the forms the libraries take. Path is built ahead so that the timed QSettings reads
// do not pay for joining and converting strings.
struct Key {
    std::string Section;
    std::string Name;
    QString Path; // "Section/Name" for QSettings
};

// A generated file with its keys in two orders. The benchmarks share it and only read it; those
// that save work on a Copy().
struct Dataset {
    std::string File;
    std::vector<Key> InOrder;
    std::vector<Key> Shuffled;
    Key Hot;
};

// A folder for the generated files, removed when the program ends.
struct TWorkDir {
    std::string Path;
    TWorkDir() {
        // mkdtemp() replaces the six X characters in place, so the template has to end in them and
        // the buffer must be writable; afterwards Path holds the real name.
        Path = std::filesystem::temp_directory_path().string() + "/bench-ini-XXXXXX";
        if (::mkdtemp(Path.data()) == nullptr)
            std::abort();
    }
    ~TWorkDir() {
        // With an error code remove_all() reports failure without throwing, which matters in a
        // destructor that runs while the program exits.
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
};

// The folder is made on the first call and removed at normal program exit, so it outlives every
// benchmark.
const std::string& WorkDir() {
    static const TWorkDir dir;
    return dir.Path;
}

// The number keeps names unique even when case is ignored, while the suffix varies the case: 4 % 3
// is 1, so section 4 is "Sect4_UPPER".
std::string SectionName(int i) {
    static const char* const suffix[] = {"_Main", "_UPPER", "_lower"};
    return "Sect" + std::to_string(i) + suffix[i % 3];
}

// Same scheme with the case in the prefix: key 4 is "KEY_4" and key 5 is "key_5".
std::string KeyName(int j) {
    static const char* const prefix[] = {"Key", "KEY_", "key_"};
    return prefix[j % 3] + std::to_string(j);
}

// The file and its keys, made once per size.
const Dataset& Data(int Sections, int Keys) {
    // Each set is built when a benchmark first asks for its size, ahead of that benchmark's timed
    // loop. The data sits behind a pointer that is never reset, so returned references stay valid
    // until the program exits.
    static std::map<std::pair<int, int>, std::unique_ptr<Dataset>> cache;
    auto& slot = cache[{Sections, Keys}];
    if (slot)
        return *slot;
    slot = std::make_unique<Dataset>();
    Dataset& d = *slot;
    d.File = WorkDir() + "/data-" + std::to_string(Sections) + "x" + std::to_string(Keys) + ".ini";
    std::string text = "; Generated benchmark file\r\n\r\n";
    for (int i = 0; i < Sections; ++i) {
        const std::string section = SectionName(i);
        text += "[" + section + "]\r\n";
        for (int j = 0; j < Keys; ++j) {
            // One comment line for every ten keys: a section of 10 keys has one, a section of
            // 10000 has 1000.
            if (j % 10 == 0)
                text += "; comment before key " + std::to_string(j) + "\r\n";
            const std::string key = KeyName(j);
            text += key + "=value of key " + std::to_string(j) + " in section " +
                    std::to_string(i) + "\r\n";
            // Appended in the order of writing, which is what makes read_order follow the file.
            d.InOrder.push_back({section, key, QString::fromStdString(section + "/" + key)});
        }
        text += "\r\n";
    }
    FILE* f = std::fopen(d.File.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    d.Shuffled = d.InOrder;
    // The fixed seed repeats the same shuffled order on each run, so results can be compared
    // between runs.
    std::shuffle(d.Shuffled.begin(), d.Shuffled.end(), std::mt19937(42));
    // Takes the key in the middle, so a library that searches from the start gets neither its best
    // nor its worst case. For 10x10 that is index 50 of 100: section 5, key 0. Both counts must be
    // at least 1, or there is no key to take.
    d.Hot = d.InOrder[d.InOrder.size() / 2];
    return d;
}

// Gives a file a new modification time, so that QSettings parses it again
// instead of answering from its cache of parsed files.
void Touch(const std::string& File) {
    // Shared by all calls and only ever rising, so no two calls set the same time. Whole seconds
    // are used, so the change shows even where a file system keeps no finer times.
    static long tick = 0;
    // The two entries are access and modification time. Braced values are evaluated from left to
    // right, so the second sees the raised tick and both are equal.
    struct timespec times[2] = {{1000000000 + ++tick, 0}, {1000000000 + tick, 0}};
    ::utimensat(AT_FDCWD, File.c_str(), times, 0);
}

// Gives a saving benchmark its own file, so the shared data stays as generated. The name carries
// no size: the next size, or a repeated run of the same benchmark, overwrites the copy and starts
// from the original content again.
std::string Copy(const Dataset& D, const char* Tag) {
    const std::string copy = WorkDir() + "/" + Tag + ".ini";
    std::filesystem::copy_file(D.File, copy, std::filesystem::copy_options::overwrite_existing);
    return copy;
}

// SaveNoneBigIni compares this before and after its loop to find out whether a save touched the
// file.
struct timespec ModTime(const std::string& File) {
    struct stat st {};
    ::stat(File.c_str(), &st);
    return st.st_mtim;
}

// ---------------------------------------------------------------------------
// Floor: the file split into one string per line.

std::vector<std::string> SplitLines(const std::string& File) {
    // Holds a separate string per line, so the floor includes one object per line and not just the
    // reading of the bytes.
    std::vector<std::string> lines;
    const int fd = ::open(File.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    ::fstat(fd, &st);
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t used = 0;
    // read() may deliver less than asked, so it is repeated until the buffer is full. An error or
    // an early end of file stops it, and only the first "used" bytes are split.
    while (used < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n <= 0)
            break;
        used += static_cast<size_t>(n);
    }
    ::close(fd);
    const char* p = bytes.data();
    const char* end = p + used;
    while (p < end) {
        const char* nl =
            static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        // A last line without a line end runs to the end of the data and is kept, while a closing
        // line end adds no empty line: "a\r\nb" and "a\r\nb\r\n" both give two lines.
        const char* stop = nl ? nl : end;
        // Drops the carriage return of a CRLF. The test against p comes first so that an empty
        // line does not look at the byte before its own start.
        const char* cut = (stop > p && stop[-1] == '\r') ? stop - 1 : stop;
        lines.emplace_back(p, cut);
        p = nl ? nl + 1 : end;
    }
    return lines;
}

// The list is a temporary, so freeing it falls inside the timed loop, as it does for the
// libraries.
void LoadSplit(benchmark::State& State, int S, int K) {
    const Dataset& d = Data(S, K);
    benchmark::DoNotOptimize(SplitLines(d.File)); // warm-up
    for (auto _ : State)
        benchmark::DoNotOptimize(SplitLines(d.File));
}

// ---------------------------------------------------------------------------
// Loading

void LoadBigIni(benchmark::State& State, int S, int K) {
    // An untimed first load brings the file into the system's file cache, so the loop measures
    // parsing and not the disk. The other loaders do the same.
    const Dataset& d = Data(S, K);
    { TBigIniFile warmUp(d.File); }
    for (auto _ : State) {
        // Built and destroyed within each iteration, so the time covers parsing and freeing.
        TBigIniFile ini(d.File);
        benchmark::DoNotOptimize(ini.Sections().Count());
    }
}

void LoadSimpleIni(benchmark::State& State, int S, int K) {
    const Dataset& d = Data(S, K);
    {
        CSimpleIniA warmUp;
        warmUp.LoadFile(d.File.c_str());
    }
    for (auto _ : State) {
        CSimpleIniA ini;
        // SimpleIni reports errors as negative values.
        if (ini.LoadFile(d.File.c_str()) < 0)
            State.SkipWithError("SimpleIni cannot load");
        benchmark::DoNotOptimize(ini.GetSectionSize(""));
    }
}

void LoadInih(benchmark::State& State, int S, int K) {
    const Dataset& d = Data(S, K);
    { INIReader warmUp(d.File); }
    for (auto _ : State) {
        INIReader ini(d.File);
        // inih gives 0 for a clean parse and a nonzero value for a syntax error or a file that
        // cannot be opened.
        if (ini.ParseError() != 0)
            State.SkipWithError("INIReader cannot load");
        benchmark::DoNotOptimize(ini.ParseError());
    }
}

void LoadQSettings(benchmark::State& State, int S, int K) {
    const Dataset& d = Data(S, K);
    const QString file = QString::fromStdString(d.File);
    {
        QSettings warmUp(file, QSettings::IniFormat);
        warmUp.contains(d.Hot.Path);
    }
    for (auto _ : State) {
        // The timer is paused so that setting the file time is not counted as loading.
        State.PauseTiming();
        Touch(d.File);
        State.ResumeTiming();
        QSettings ini(file, QSettings::IniFormat);
        // Asking for one key makes QSettings parse that key's section; the other sections stay
        // split but unparsed, so this is less work than a full parse.
        benchmark::DoNotOptimize(ini.contains(d.Hot.Path));
    }
}

// ---------------------------------------------------------------------------
// Reading every key; items are keys, so the rate per key shows whether the
// cost grows faster than the number of keys.

template <class TRead>
void ReadAll(benchmark::State& State, const std::vector<Key>& Keys, TRead Read) {
    // One iteration is a full pass over the keys. The reader is a template parameter, so the call
    // can be inlined and adds little to the cost of a lookup.
    for (auto _ : State)
        for (const Key& k : Keys)
            Read(k);
    // Turns passes into single reads: 500 passes over 10000 keys count as 5000000 items.
    State.SetItemsProcessed(static_cast<int64_t>(State.iterations() * Keys.size()));
}

// The file is loaded once before ReadAll() starts the clock, so only lookups are timed. The other
// readers are built the same way.
void ReadBigIni(benchmark::State& State, const std::vector<Key>& Keys, const std::string& File) {
    TBigIniFile ini(File);
    ReadAll(State, Keys, [&](const Key& k) {
        benchmark::DoNotOptimize(ini.ReadString(k.Section, k.Name, std::string()));
    });
}

void ReadSimpleIni(benchmark::State& State, const std::vector<Key>& Keys, const std::string& File) {
    CSimpleIniA ini;
    ini.LoadFile(File.c_str());
    ReadAll(State, Keys, [&](const Key& k) {
        // SimpleIni returns a pointer into its own storage, so no string is built here, whereas
        // inih's Get() returns a new std::string.
        benchmark::DoNotOptimize(ini.GetValue(k.Section.c_str(), k.Name.c_str(), ""));
    });
}

void ReadInih(benchmark::State& State, const std::vector<Key>& Keys, const std::string& File) {
    INIReader ini(File);
    ReadAll(State, Keys,
            [&](const Key& k) { benchmark::DoNotOptimize(ini.Get(k.Section, k.Name, "")); });
}

void ReadQSettings(benchmark::State& State, const std::vector<Key>& Keys, const std::string& File) {
    // Sections are parsed on first use, so the first pass also pays for parsing, and the passes
    // after it spread that cost.
    QSettings ini(QString::fromStdString(File), QSettings::IniFormat);
    ReadAll(State, Keys, [&](const Key& k) { benchmark::DoNotOptimize(ini.value(k.Path)); });
}

using TReader = void (*)(benchmark::State&, const std::vector<Key>&, const std::string&);

// The reader is a template argument, so each combination becomes a plain function that fits TBench
// and can stand in the table in main().
template <TReader Reader> void ReadOrder(benchmark::State& State, int S, int K) {
    const Dataset& d = Data(S, K);
    Reader(State, d.InOrder, d.File);
}

template <TReader Reader> void ReadShuffled(benchmark::State& State, int S, int K) {
    const Dataset& d = Data(S, K);
    Reader(State, d.Shuffled, d.File);
}

template <TReader Reader> void ReadHot(benchmark::State& State, int S, int K) {
    const Dataset& d = Data(S, K);
    // A list of one key turns each pass of ReadAll() into a single read, so time per iteration is
    // time per read.
    Reader(State, std::vector<Key>{d.Hot}, d.File);
}

// ---------------------------------------------------------------------------
// Saving

void SaveOneBigIni(benchmark::State& State, int S, int K) {
    const Dataset& d = Data(S, K);
    const std::string file = Copy(d, "save-bigini");
    // Counts up across iterations so that each save has a changed value. The file keeps the last
    // one, and writing it again would give the save nothing to do.
    int n = 0;
    for (auto _ : State) {
        State.PauseTiming();
        // Loaded afresh with the clock stopped, so every timed save starts from a newly read file
        // and covers only the change and the write.
        auto ini = std::make_unique<TBigIniFile>(file);
        State.ResumeTiming();
        ini->WriteInteger(d.Hot.Section, d.Hot.Name, ++n);
        ini->UpdateFile();
        State.PauseTiming();
        // Freed while the clock is stopped; otherwise the destructor would run at the next
        // assignment or scope end and could be timed.
        ini.reset();
        State.ResumeTiming();
    }
}

void SaveOneSimpleIni(benchmark::State& State, int S, int K) {
    const Dataset& d = Data(S, K);
    const std::string file = Copy(d, "save-simpleini");
    int n = 0;
    for (auto _ : State) {
        State.PauseTiming();
        auto ini = std::make_unique<CSimpleIniA>();
        ini->LoadFile(file.c_str());
        State.ResumeTiming();
        // As with the other libraries, the new number replaces the text value of the hot key, and
        // the whole file is then written back.
        ini->SetLongValue(d.Hot.Section.c_str(), d.Hot.Name.c_str(), ++n);
        ini->SaveFile(file.c_str());
        State.PauseTiming();
        ini.reset();
        State.ResumeTiming();
    }
}

void SaveOneQSettings(benchmark::State& State, int S, int K) {
    const Dataset& d = Data(S, K);
    const std::string file = Copy(d, "save-qsettings");
    const QString name = QString::fromStdString(file);
    int n = 0;
    for (auto _ : State) {
        State.PauseTiming();
        auto ini = std::make_unique<QSettings>(name, QSettings::IniFormat);
        // Forces the section to be parsed before the clock starts, so the timed part does not
        // include a first use.
        ini->contains(d.Hot.Path);
        State.ResumeTiming();
        ini->setValue(d.Hot.Path, ++n);
        // setValue() alone only changes memory; sync() makes the write happen inside the timed
        // part and not later in the destructor.
        ini->sync();
        State.PauseTiming();
        ini.reset();
        State.ResumeTiming();
    }
}

void SaveNoneBigIni(benchmark::State& State, int S, int K) {
    const Dataset& d = Data(S, K);
    const std::string file = Copy(d, "none-bigini");
    // Taken after the copy is made, because copying sets the time itself.
    const struct timespec before = ModTime(file);
    TBigIniFile ini(file);
    // The value is read back from the file, so writing it again is no change.
    const std::string value = ini.ReadString(d.Hot.Section, d.Hot.Name, "");
    for (auto _ : State) {
        ini.WriteString(d.Hot.Section, d.Hot.Name, value);
        ini.UpdateFile();
    }
    const struct timespec after = ModTime(file);
    // Both parts are compared, since a write within the same second changes only the nanoseconds.
    // The check runs once after the loop, outside the timing, and marks the result as failed.
    if (after.tv_sec != before.tv_sec || after.tv_nsec != before.tv_nsec)
        State.SkipWithError("the unchanged save wrote the file");
}

void SaveNoneSimpleIni(benchmark::State& State, int S, int K) {
    // SimpleIni keeps no modified state: its save always writes.
    const Dataset& d = Data(S, K);
    const std::string file = Copy(d, "none-simpleini");
    CSimpleIniA ini;
    ini.LoadFile(file.c_str());
    // Copied into a string because GetValue() points into storage owned by ini, which the
    // SetValue() calls below may replace.
    const std::string value = ini.GetValue(d.Hot.Section.c_str(), d.Hot.Name.c_str(), "");
    for (auto _ : State) {
        ini.SetValue(d.Hot.Section.c_str(), d.Hot.Name.c_str(), value.c_str());
        ini.SaveFile(file.c_str());
    }
}

void SaveNoneQSettings(benchmark::State& State, int S, int K) {
    const Dataset& d = Data(S, K);
    const std::string file = Copy(d, "none-qsettings");
    QSettings ini(QString::fromStdString(file), QSettings::IniFormat);
    // Kept as the QVariant that was read, so the same value goes back without a conversion in the
    // timed loop.
    const QVariant value = ini.value(d.Hot.Path);
    for (auto _ : State) {
        ini.setValue(d.Hot.Path, value);
        ini.sync();
    }
}

using TBench = void (*)(benchmark::State&, int, int);

// One row per library, one function per scenario. A null entry means that the library has no such
// scenario, and main() registers nothing for it: inih only reads, and the split floor only loads.
struct Library {
    const char* Name;
    TBench Load, Order, Shuffled, Hot, SaveOne, SaveNone;
};

} // namespace

// Registers 23 benchmarks for each of the six sizes, 138 in all, and then lets the library run
// them. No data is generated during registration; Data() does that when a benchmark runs.
int main(int argc, char** argv) {
    const Library libraries[] = {
        {"bigini", LoadBigIni, ReadOrder<ReadBigIni>, ReadShuffled<ReadBigIni>, ReadHot<ReadBigIni>,
         SaveOneBigIni, SaveNoneBigIni},
        {"simpleini", LoadSimpleIni, ReadOrder<ReadSimpleIni>, ReadShuffled<ReadSimpleIni>,
         ReadHot<ReadSimpleIni>, SaveOneSimpleIni, SaveNoneSimpleIni},
        {"inih", LoadInih, ReadOrder<ReadInih>, ReadShuffled<ReadInih>, ReadHot<ReadInih>, nullptr,
         nullptr},
        {"qsettings", LoadQSettings, ReadOrder<ReadQSettings>, ReadShuffled<ReadQSettings>,
         ReadHot<ReadQSettings>, SaveOneQSettings, SaveNoneQSettings},
        {"split", LoadSplit, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    // The sizes vary the number of sections and their length separately: 100x100 has 10000 keys in
    // short sections, 10x10000 has 100000 in long ones, which shows up a search that slows down
    // with section length.
    const std::pair<int, int> sizes[] = {{1, 10},    {10, 10},     {10, 100},
                                         {100, 100}, {1000, 1000}, {10, 10000}};
    for (const auto& [s, k] : sizes) {
        const std::string size = std::to_string(s) + "x" + std::to_string(k);
        for (const Library& lib : libraries) {
            auto add = [&](const char* scenario, TBench fn) {
                // Returns a null pointer for a missing scenario, which the callers test before
                // setting options. The cast gives both returns the same type, as a lambda without
                // a declared return type requires.
                if (fn == nullptr)
                    return static_cast<benchmark::internal::Benchmark*>(nullptr);
                const std::string name = std::string(scenario) + "/" + lib.Name + "/" + size;
                // Captured by value because the benchmarks run after these loops have ended. The
                // form s = s is needed since C++17 does not let a lambda capture a structured
                // binding directly.
                return benchmark::RegisterBenchmark(
                    name.c_str(), [fn, s = s, k = k](benchmark::State& st) { fn(st, s, k); });
            };
            // Loads run long enough for several iterations even on the
            // largest file: the first allocation of that much memory is slow.
            if (auto* b = add("load", lib.Load))
                b->Unit(benchmark::kMicrosecond)->MinTime(1.5);
            for (auto* b : {add("read_order", lib.Order), add("read_shuf", lib.Shuffled)})
                if (b)
                    b->Unit(benchmark::kMicrosecond);
            // A fixed count skips the library's search for a suitable number of iterations and
            // gives each library the same number of reads.
            if (auto* b = add("read_hot", lib.Hot))
                b->Iterations(1000000)->Unit(benchmark::kNanosecond);
            for (auto* b : {add("save_one", lib.SaveOne), add("save_none", lib.SaveNone)})
                if (b)
                    b->Unit(benchmark::kMicrosecond);
        }
    }
    // Must come before the run, because it takes the library's own options, such as filter and
    // output format, out of the command line.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
