#pragma once
// TBigIniFile: Kestrine's reader and writer of INI text files.
//
// An object loads the whole file when it is created, answers reads and takes
// writes in memory, and writes the whole file back when it is saved
// (UpdateFile) or destroyed, but only when something changed.
// Standard C++ and POSIX only, so the engine builds on its own.
//
// Choices made by this engine (see also the comments at each operation):
// - Names of sections and keys are compared with ASCII case folding: only the
//   letters A-Z and a-z are folded, every other byte must match exactly.
// - A UTF-8 byte-order mark at the very start of a file is skipped; saves never
//   write one.
// - A Ctrl-Z byte (26) ends the text that is read. The bytes after it are kept
//   and written back, after a Ctrl-Z, behind the sections, so nothing the user
//   put there is lost; a bare Ctrl-Z at the very end carries nothing and is
//   dropped at the next save.
// - Only regular files are read. Opening never blocks: a FIFO, a device, a
//   socket or a folder in place of the file is an EInOutError that names the
//   file and what it is, and so is a file larger than 256 MB, which is no
//   settings file (a link to a disk image, say) and would be read until
//   memory ran out.
// - Saves are atomic: a temporary file next to the target is written, synced
//   and renamed over it. Symbolic links are followed and stay links; the
//   permission bits of the old file are kept. Only a regular file, or none,
//   is replaced: a link to a device or a FIFO is refused (EInOutError) and
//   nothing is created.
//   A file that exists but is read-only is not replaced (EInOutError), as if
//   it were rewritten in place. No folders are created.
// - Temporary files are named ".<name>.tmp-<pid>-<number>". A save removes
//   those of its own file whose process no longer runs (left by a crash or
//   kill -9 mid-save); files of live processes and other names stay.
// - Saves of one file are serialised across processes and objects by an
//   flock() on "<name>.lock" beside the file (after following links). It is
//   created at the first save, with the file's permission bits, and never
//   removed, so it is the one extra file in the folder. The lock is held
//   from the re-read described below to the rename; a save that cannot get
//   it within LockWait (5 s) fails with EInOutError. A save that has nothing
//   to write takes no lock. On a file system without flock() saves go on
//   unserialised.
// - Several objects may be open on one file. Each keeps a journal of its own
//   changes (WriteString, EraseSection, DeleteKey calls that changed its copy)
//   and the bytes it last read from or wrote to the file. A save reads the
//   file again first; when its bytes differ (or the file appeared or
//   vanished), the object parses them and replays its journal on top, in
//   order, then writes. So a save never undoes another object's save, and on
//   the same key the last saver wins. A write of the value already held is no
//   change and is not replayed. A file deleted meanwhile counts as an empty
//   file. An object alone on its file writes exactly its own copy.
// - ReadInteger: decimal text outside the signed 32-bit range gives Default.
//   Hexadecimal ("$" or "0x") takes up to 32 bits as two's complement, so
//   "$FFFFFFFF" is -1 and "$100000000" gives Default; a minus sign negates
//   the result ("-$1F" is -31, "-$FFFFFFFF" is 1).
// - Colours are stored as 0x00BBGGRR; WriteColor writes a name from a small
//   table (clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal,
//   clGray, clSilver, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua,
//   clWhite, clMoneyGreen, clSkyBlue, clCream, clMedGray, clNone, clDefault)
//   when the value has one, else "$" and eight hexadecimal digits. ReadColor
//   also accepts clLtGray and clDkGray, and names in any letter case.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Input/output error of the engine: a file that cannot be read or written.
// Its text is English. The engine's own errors also keep their parts, so
// that a program can say them in its user's language: Summary is a fixed
// English text with %1, %2, ... for Args and one more for the reason; Reason
// is a fixed English text with %1, ... for ReasonArgs, or the system's own
// text for ErrorCode (which the system translates itself).
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(const std::string& what, int errorCode = 0)
        : std::runtime_error(what), ErrorCode(errorCode) {}
    EInOutError(const char* summary, std::vector<std::string> args, std::string reason,
                std::vector<std::string> reasonArgs, int errorCode);
    int ErrorCode;                 // errno, or 0
    const char* Summary = nullptr; // nullptr: only the text is known
    std::vector<std::string> Args;
    std::string Reason;
    std::vector<std::string> ReasonArgs;
};

namespace bigini {
// Template with %1 to %9 replaced by Args, in one pass (an argument that
// holds "%2" stays as it is).
std::string FillIn(std::string_view Template, const std::vector<std::string>& Args);
} // namespace bigini

// Raised by ReadColor for a text that is neither a colour name nor an integer.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using TColor = int32_t;

// Decides which of two same-named sections survives loading: true keeps the
// earlier one, false the later one.
using TDuplicateSectionEvent =
    std::function<bool(const std::string& Section, const std::vector<std::string>& EarlierLines,
                       const std::vector<std::string>& LaterLines)>;

namespace bigini {

// ASCII case folding used for every name comparison.
bool SameText(std::string_view A, std::string_view B);
// Hash of a name that agrees with SameText.
uint32_t NameHash(std::string_view Name);

// Open-addressing table from a name's hash to the first position holding that
// name. The names themselves live elsewhere; the caller supplies an equality
// test for a position.
class TNameIndex {
public:
    void Clear();
    bool Empty() const { return FSlots.empty(); }
    // Prepares an empty table for about Expected names.
    void Reset(size_t Expected);
    // The position stored for a name equal to the one tested by Equal, or -1.
    template <class TEqual> int32_t Find(uint32_t Hash, TEqual Equal) const {
        if (FSlots.empty())
            return -1;
        for (size_t i = Hash & FMask;; i = (i + 1) & FMask) {
            const TSlot& s = FSlots[i];
            if (s.Pos < 0)
                return -1;
            if (s.Hash == Hash && Equal(s.Pos))
                return s.Pos;
        }
    }
    // Stores Pos unless an equal name is stored already; returns whether it
    // was stored.
    template <class TEqual> bool Insert(uint32_t Hash, int32_t Pos, TEqual Equal) {
        if ((FUsed + 1) * 2 > FSlots.size())
            Grow();
        for (size_t i = Hash & FMask;; i = (i + 1) & FMask) {
            TSlot& s = FSlots[i];
            if (s.Pos < 0) {
                s.Pos = Pos;
                s.Hash = Hash;
                ++FUsed;
                return true;
            }
            if (s.Hash == Hash && Equal(s.Pos))
                return false;
        }
    }

private:
    struct TSlot {
        int32_t Pos;
        uint32_t Hash;
    };
    void Grow();
    std::vector<TSlot> FSlots;
    size_t FMask = 0;
    size_t FUsed = 0;
};

} // namespace bigini

// The lines of one section, in file order, exactly as read or written. A key
// line is name "=" value; the key name is the text before the first "=".
// Lookups of a key by name use an index that is built on first use in larger
// sections and kept up to date by Append.
class TSectionLines {
public:
    size_t Count() const { return FLines.size(); }
    const std::string& operator[](size_t Index) const { return FLines[Index]; }
    const std::vector<std::string>& Strings() const { return FLines; }

    void Append(std::string Line);
    void Append(const char* Data, size_t Size);
    void Replace(size_t Index, std::string Line);
    void Delete(size_t Index);
    void Clear();
    void Reserve(size_t Count) { FLines.reserve(Count); }

    // Position of the first line whose key name equals Ident (ignoring case),
    // or -1.
    int32_t FindKey(std::string_view Ident) const;

private:
    void AfterAppend();
    void BuildIndex() const;
    void DropIndex() const;
    std::vector<std::string> FLines;
    mutable bigini::TNameIndex FIndex;
    mutable bool FIndexed = false;
};

// The sections of a file, in order: each entry is a name and the line list it
// owns. Not sorted. FLastIndex is where the last successful IndexOf found its
// entry; the next IndexOf starts looking there.
class TSectionList {
public:
    TSectionList() = default;
    TSectionList(const TSectionList&) = delete;
    TSectionList& operator=(const TSectionList&) = delete;
    virtual ~TSectionList();

    // Finds an entry by name, ignoring case: positions FLastIndex up to the
    // last, then 0 up to FLastIndex - 1. On a match FLastIndex is set to it.
    virtual int32_t IndexOf(const std::string& Name);

    int32_t Count() const { return static_cast<int32_t>(FEntries.size()); }
    const std::string& Names(int32_t Index) const { return FEntries[Index].Name; }
    TSectionLines& Lines(int32_t Index) { return *FEntries[Index].Lines; }
    const TSectionLines& Lines(int32_t Index) const { return *FEntries[Index].Lines; }

    // Appends an entry; returns its position.
    int32_t Add(const std::string& Name, std::unique_ptr<TSectionLines> Lines);
    // Removes the entry at Index and frees its lines.
    void Delete(int32_t Index);
    // Removes the entries whose flag is set, keeping the order of the others.
    void DeleteMarked(const std::vector<bool>& Marked);
    // Frees every entry's lines and empties the list.
    void Clear();

    int32_t LastIndex() const { return FLastIndex; }
    void SetLastIndex(int32_t Value) { FLastIndex = Value; }

    // First entry named Name at or after Start, wrapping around to 0; -1 when
    // there is none. Start must be a valid position. Changes nothing.
    int32_t FindFrom(std::string_view Name, int32_t Start) const;

protected:
    int32_t FLastIndex = 0;

private:
    struct TEntry {
        std::string Name;
        std::unique_ptr<TSectionLines> Lines;
    };
    bool EnsureIndex() const;
    std::vector<TEntry> FEntries;
    // Index of names, built on first use in larger lists. When two entries
    // share a name (only while a file is being loaded) it is not used.
    mutable bigini::TNameIndex FIndex;
    mutable bool FIndexed = false;
    mutable bool FIndexUnique = true;
};

class TBigIniFile {
public:
    explicit TBigIniFile(const std::string& FileName);
    TBigIniFile(const TBigIniFile&) = delete;
    TBigIniFile& operator=(const TBigIniFile&) = delete;
    // Saves when modified; never throws: a failed save prints one line to
    // standard error.
    virtual ~TBigIniFile();

    virtual std::string ReadString(const std::string& Section, const std::string& Ident,
                                   const std::string& Default);
    virtual void WriteString(const std::string& Section, const std::string& Ident,
                             const std::string& Value);
    virtual int32_t ReadInteger(const std::string& Section, const std::string& Ident,
                                int32_t Default);
    virtual void WriteInteger(const std::string& Section, const std::string& Ident, int32_t Value);
    virtual bool ReadBool(const std::string& Section, const std::string& Ident, bool Default);
    virtual void WriteBool(const std::string& Section, const std::string& Ident, bool Value);
    // Appends the key name of every key line of the section; lines without
    // "=" have no key name and add nothing.
    virtual void ReadSection(const std::string& Section, std::vector<std::string>& Strings);
    virtual void ReadSections(std::vector<std::string>& Strings);
    virtual void ReadSectionValues(const std::string& Section, std::vector<std::string>& Strings);
    virtual void EraseSection(const std::string& Section);
    virtual void DeleteKey(const std::string& Section, const std::string& Ident);
    // Appends the lines a save writes (without the kept text after a Ctrl-Z).
    virtual void SaveToStrings(std::vector<std::string>& Strings);
    // Writes the file when modified; throws EInOutError.
    virtual void UpdateFile();
    // Reads a file and appends its sections; throws EInOutError when the file
    // exists but cannot be read.
    virtual void LoadFromFile(const std::string& FileName);
    // Throws EConvertError for a text that is neither a colour name nor an
    // integer.
    virtual TColor ReadColor(const std::string& Section, const std::string& Ident, TColor Default);
    virtual void WriteColor(const std::string& Section, const std::string& Ident, TColor Value);

    // Parses file content held in memory and appends its sections, exactly as
    // LoadFromFile does with the content of a file.
    void LoadFromBuffer(const char* Data, size_t Size);
    // The exact bytes a save writes.
    void SaveToBuffer(std::string& Bytes) const;

    const std::string& FileName() const { return FFileName; }
    // Whether the file was there when this object last read or wrote it.
    bool FileExisted() const { return FDisk.Exists; }
    // Keys that a file made by this object's save starts with: the save that
    // creates the file adds each one the object does not hold. A file that
    // exists keeps what it has.
    struct TNewFileKey {
        std::string Section;
        std::string Ident;
        std::string Value;
    };
    void SetNewFileKeys(std::vector<TNewFileKey> Keys) { FNewFileKeys = std::move(Keys); }
    // Saves the current content, forgets it, and loads the named file (none
    // when empty). The object is clean afterwards.
    void SetFileName(const std::string& Value);
    bool Modified() const { return FModified; }
    int32_t SectionIndex() const { return FSectionIndex; }
    const TSectionList& Sections() const { return *FSections; }

    // Load options, all off by default; they act on the next load.
    bool DropComments() const { return FDropComments; }
    void SetDropComments(bool Value) { FDropComments = Value; }
    bool KeyLinesOnly() const { return FKeyLinesOnly; }
    void SetKeyLinesOnly(bool Value) { FKeyLinesOnly = Value; }
    bool TrimAroundEquals() const { return FTrimAroundEquals; }
    void SetTrimAroundEquals(bool Value) { FTrimAroundEquals = Value; }
    bool StripQuotes() const { return FStripQuotes; }
    void SetStripQuotes(bool Value) { FStripQuotes = Value; }
    bool TrimRight() const { return FTrimRight; }
    void SetTrimRight(bool Value) { FTrimRight = Value; }

    const TDuplicateSectionEvent& OnDuplicateSection() const { return FOnDuplicateSection; }
    void SetOnDuplicateSection(TDuplicateSectionEvent Value) {
        FOnDuplicateSection = std::move(Value);
    }
    // Largest number of bytes handed to one write() call when saving; 0 or
    // less writes everything in one call. Files are read with one read().
    int32_t TextBufferSize() const { return FTextBufferSize; }
    void SetTextBufferSize(int32_t Value) { FTextBufferSize = Value; }
    // Longest wait in milliseconds for another process's save of the same
    // file to end before a save gives up.
    int32_t LockWait() const { return FLockWait; }
    void SetLockWait(int32_t Value) { FLockWait = Value; }

    // Text as WriteColor writes it, and back (throws EConvertError).
    static std::string ColorToString(TColor Color);
    static TColor StringToColor(const std::string& Text);
    // Converts a text the way ReadInteger does; false when it is no integer.
    static bool TryStrToInt(std::string_view Text, int32_t& Value);

private:
    enum class TChangeKind : uint8_t { Write, Erase, Delete };
    struct TChange {
        TChangeKind Kind;
        std::string Section;
        std::string Ident;
        std::string Value;
    };
    // What the file on disk held when this object last read or wrote it.
    struct TDiskState {
        bool Exists = false;
        // The bytes as read (Loaded) or as written (Saved); one of them is
        // used, and the other is empty.
        std::unique_ptr<char[]> Loaded;
        std::string Saved;
        size_t Size = 0;
        const char* Bytes() const { return Loaded ? Loaded.get() : Saved.data(); }
    };

    // Returns the section's lines (null when missing and not created) and the
    // position of the key's line, or -1.
    int32_t LocateKey(const std::string& Section, const std::string& Ident, bool CreateSection,
                      TSectionLines*& Lines);
    bool RemoveDuplicateSections();
    void ClearSections();
    void Parse(const char* Data, size_t Size);
    void StoreLine(TSectionLines& Lines, const char* Data, size_t Size);
    // The changes themselves, without journal; true when something changed.
    bool ApplyWrite(const std::string& Section, const std::string& Ident, const std::string& Value);
    bool ApplyErase(const std::string& Section);
    bool ApplyDelete(const std::string& Section, const std::string& Ident);
    void Journal(TChangeKind Kind, const std::string& Section, const std::string& Ident,
                 const std::string& Value);
    void MergeWithDisk(std::unique_ptr<char[]> Data, size_t Size, bool Exists);

    std::string FFileName;
    bool FModified = false;
    std::unique_ptr<TSectionList> FSections;
    int32_t FSectionIndex = 0;
    TDuplicateSectionEvent FOnDuplicateSection;
    int32_t FTextBufferSize = 0x7FFFF;
    int32_t FLockWait = 5000;
    bool FDropComments = false;
    bool FKeyLinesOnly = false;
    bool FTrimAroundEquals = false;
    bool FStripQuotes = false;
    bool FTrimRight = false;

    // Bytes after the Ctrl-Z that ended the text, written back after one.
    std::string FTail;
    // This object's changes since it loaded or last saved its file, replayed
    // on top of the file when someone else changed it meanwhile.
    std::vector<TChange> FChanges;
    // False once content came from elsewhere than this object's own file
    // (LoadFromFile or LoadFromBuffer called directly); the journal then
    // does not describe the difference, and a save writes the whole copy.
    bool FChangesComplete = true;
    bool FLoadingOwnFile = false;
    TDiskState FDisk;
    std::vector<TNewFileKey> FNewFileKeys;
};
