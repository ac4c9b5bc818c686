// TBigIniFile: Kestrine's reader and writer of INI text files.
#include "uBigIni.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <thread>
#include <unistd.h>

namespace bigini {

namespace {

constexpr unsigned char FoldByte(unsigned char C) {
    return (C >= 'A' && C <= 'Z') ? static_cast<unsigned char>(C + ('a' - 'A')) : C;
}

} // namespace

bool SameText(std::string_view A, std::string_view B) {
    if (A.size() != B.size())
        return false;
    for (size_t i = 0; i < A.size(); ++i) {
        const auto a = static_cast<unsigned char>(A[i]);
        const auto b = static_cast<unsigned char>(B[i]);
        if (a != b && FoldByte(a) != FoldByte(b))
            return false;
    }
    return true;
}

uint32_t NameHash(std::string_view Name) {
    // FNV-1a over the folded bytes, then mixed down to 32 bits.
    uint64_t h = 0xcbf29ce484222325ull;
    for (char c : Name) {
        h ^= FoldByte(static_cast<unsigned char>(c));
        h *= 0x100000001b3ull;
    }
    h ^= h >> 32;
    return static_cast<uint32_t>(h);
}

void TNameIndex::Clear() {
    FSlots.clear();
    FSlots.shrink_to_fit();
    FMask = 0;
    FUsed = 0;
}

void TNameIndex::Reset(size_t Expected) {
    size_t size = 16;
    while (size < Expected * 2 + 2)
        size *= 2;
    FSlots.assign(size, TSlot{-1, 0});
    FMask = size - 1;
    FUsed = 0;
}

void TNameIndex::Grow() {
    std::vector<TSlot> old = std::move(FSlots);
    const size_t size = old.empty() ? 16 : old.size() * 2;
    FSlots.assign(size, TSlot{-1, 0});
    FMask = size - 1;
    for (const TSlot& s : old) {
        if (s.Pos < 0)
            continue;
        size_t i = s.Hash & FMask;
        while (FSlots[i].Pos >= 0)
            i = (i + 1) & FMask;
        FSlots[i] = s;
    }
}

std::string FillIn(std::string_view Template, const std::vector<std::string>& Args) {
    std::string out;
    out.reserve(Template.size());
    for (size_t i = 0; i < Template.size(); ++i) {
        const char c = Template[i];
        if (c == '%' && i + 1 < Template.size() && Template[i + 1] >= '1' &&
            Template[i + 1] <= '9') {
            const size_t n = static_cast<size_t>(Template[i + 1] - '1');
            if (n < Args.size()) {
                out += Args[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace bigini

EInOutError::EInOutError(const char* summary, std::vector<std::string> args, std::string reason,
                         std::vector<std::string> reasonArgs, int errorCode)
    : std::runtime_error([&] {
          std::vector<std::string> all = args;
          all.push_back(bigini::FillIn(reason, reasonArgs));
          return bigini::FillIn(summary, all);
      }()),
      ErrorCode(errorCode), Summary(summary), Args(std::move(args)), Reason(std::move(reason)),
      ReasonArgs(std::move(reasonArgs)) {}

// The engine's texts for the user. Kestrine shows them in the user's
// language; the engine itself knows no Qt, so the mark that the translation
// tools look for stands for the text itself here.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

using bigini::NameHash;
using bigini::SameText;

namespace {

// Lists shorter than these are searched linearly; an index does not pay off.
constexpr size_t KeyIndexThreshold = 12;
constexpr int32_t SectionIndexThreshold = 8;

constexpr char CtrlZ = 26;

// First CR or LF in [P, End), or End. Looks at eight bytes at a time: a byte
// equal to the one searched for becomes zero after the exclusive or, and the
// lowest byte flagged by the zero-byte test is always a real one.
const char* FindLineEnd(const char* P, const char* End) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t ones = 0x0101010101010101ull;
        constexpr uint64_t highs = 0x8080808080808080ull;
        while (End - P >= 8) {
            uint64_t w;
            std::memcpy(&w, P, 8);
            const uint64_t lf = w ^ (ones * '\n');
            const uint64_t cr = w ^ (ones * '\r');
            const uint64_t hit = ((lf - ones) & ~lf & highs) | ((cr - ones) & ~cr & highs);
            if (hit != 0)
                return P + (std::countr_zero(hit) >> 3);
            P += 8;
        }
    }
    while (P < End && *P != '\n' && *P != '\r')
        ++P;
    return P;
}

// True when Line's key name (the text before its first "=") equals Ident,
// ignoring case. Ident must hold no "=".
bool KeyIs(const std::string& Line, std::string_view Ident) {
    const size_t k = Ident.size();
    return Line.size() > k && Line[k] == '=' && SameText(std::string_view(Line.data(), k), Ident);
}

// Key name of a line, or false when the line has no "=".
bool KeyOf(const std::string& Line, std::string_view& Key) {
    const void* eq = std::memchr(Line.data(), '=', Line.size());
    if (eq == nullptr)
        return false;
    Key = std::string_view(Line.data(), static_cast<const char*>(eq) - Line.data());
    return true;
}

// What failed, and on which file: a summary with %1 (and %2) for the paths
// and one more for the reason.
struct TFailure {
    const char* Summary;
    std::vector<std::string> Paths;
};

TFailure CannotOpen(const std::string& Path) {
    return {QT_TRANSLATE_NOOP("TBigIniFile", "Cannot open \"%1\": %2"), {Path}};
}
TFailure CannotRead(const std::string& Path) {
    return {QT_TRANSLATE_NOOP("TBigIniFile", "Cannot read \"%1\": %2"), {Path}};
}
TFailure CannotResolve(const std::string& Path) {
    return {QT_TRANSLATE_NOOP("TBigIniFile", "Cannot resolve \"%1\": %2"), {Path}};
}
TFailure CannotCreate(const std::string& Path) {
    return {QT_TRANSLATE_NOOP("TBigIniFile", "Cannot create \"%1\": %2"), {Path}};
}
TFailure CannotWrite(const std::string& Path) {
    return {QT_TRANSLATE_NOOP("TBigIniFile", "Cannot write \"%1\": %2"), {Path}};
}
TFailure CannotSave(const std::string& Path) {
    return {QT_TRANSLATE_NOOP("TBigIniFile", "Cannot save \"%1\": %2"), {Path}};
}
TFailure CannotLock(const std::string& Path, const std::string& LockPath) {
    return {QT_TRANSLATE_NOOP("TBigIniFile", "Cannot lock \"%1\" with \"%2\": %3"),
            {Path, LockPath}};
}

[[noreturn]] void ThrowIo(const TFailure& What, int Error) {
    throw EInOutError(What.Summary, What.Paths, std::strerror(Error), {}, Error);
}

// The same for the error in errno, read before anything can change it.
[[noreturn]] void ThrowErrno(TFailure (*What)(const std::string&), const std::string& Path) {
    const int error = errno;
    ThrowIo(What(Path), error);
}

// Largest file the engine reads: a settings file is a few kilobytes, and a
// larger one is far more likely a mistake (a link to a disk image, a log)
// than settings, so it is refused before it can exhaust memory.
constexpr size_t MaxFileSize = size_t{256} * 1024 * 1024;
constexpr const char* MaxFileSizeText = "256 MB";

const char* NotRegular(mode_t Mode) {
    if (S_ISFIFO(Mode))
        return QT_TRANSLATE_NOOP("TBigIniFile", "it is a FIFO (named pipe), not a regular file");
    if (S_ISCHR(Mode))
        return QT_TRANSLATE_NOOP("TBigIniFile", "it is a character device, not a regular file");
    if (S_ISBLK(Mode))
        return QT_TRANSLATE_NOOP("TBigIniFile", "it is a block device, not a regular file");
    if (S_ISSOCK(Mode))
        return QT_TRANSLATE_NOOP("TBigIniFile", "it is a socket, not a regular file");
    if (S_ISLNK(Mode))
        return QT_TRANSLATE_NOOP("TBigIniFile", "it is a symbolic link, not a regular file");
    return QT_TRANSLATE_NOOP("TBigIniFile", "it is a special file, not a regular file");
}

// "<What> "<Path>": it is a FIFO (named pipe), not a regular file". A folder
// gets the system's own words for it, "Is a directory".
[[noreturn]] void ThrowNotRegular(const TFailure& What, mode_t Mode) {
    if (S_ISDIR(Mode))
        ThrowIo(What, EISDIR);
    throw EInOutError(What.Summary, What.Paths, NotRegular(Mode), {}, EINVAL);
}

[[noreturn]] void ThrowTooLarge(const std::string& Path) {
    throw EInOutError(
        CannotRead(Path).Summary, {Path},
        QT_TRANSLATE_NOOP("TBigIniFile", "it is larger than %1, too large for a settings file"),
        {MaxFileSizeText}, EFBIG);
}

// Only regular files of a sane size are read.
void CheckReadable(const std::string& Path, const struct stat& St) {
    if (!S_ISREG(St.st_mode))
        ThrowNotRegular(CannotRead(Path), St.st_mode);
    if (St.st_size > 0 && static_cast<uintmax_t>(St.st_size) > MaxFileSize)
        ThrowTooLarge(Path);
}

// Closes a descriptor when it goes out of scope.
struct TFd {
    int Fd = -1;
    explicit TFd(int Value) : Fd(Value) {}
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    ~TFd() {
        if (Fd >= 0)
            ::close(Fd);
    }
};

// The bytes of a whole file, in a buffer that is not cleared first.
struct TFileBytes {
    std::unique_ptr<char[]> Data;
    size_t Size = 0;
};

// Reads a whole file, with one read() when its size is known. Returns false
// when it does not exist; throws EInOutError when it exists but cannot be
// read, is no regular file, or is larger than MaxFileSize.
bool ReadWholeFile(const std::string& Path, TFileBytes& Bytes) {
    Bytes.Data.reset();
    Bytes.Size = 0;
    // Looked at before it is opened, so that no device is ever opened (some
    // act on open alone), and after, in case it was swapped meanwhile. The
    // open itself never blocks, even on a FIFO.
    struct stat st {};
    if (::stat(Path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return false;
        ThrowErrno(CannotOpen, Path);
    }
    CheckReadable(Path, st);
    int fd;
    do
        fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return false;
        ThrowErrno(CannotOpen, Path);
    }
    const TFd file(fd);
    if (::fstat(fd, &st) != 0)
        ThrowErrno(CannotRead, Path);
    CheckReadable(Path, st);
    // A regular file is read with one read() of the size fstat reported, and
    // no further: a file that grows meanwhile is taken as it was. Files that
    // report no size are read to their end, up to the bound.
    const size_t known = st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    size_t capacity = known > 0 ? known : 4096;
    Bytes.Data.reset(new char[capacity]);
    size_t used = 0;
    for (;;) {
        if (used == capacity) {
            if (known > 0)
                break;
            if (used > MaxFileSize) {
                Bytes.Data.reset();
                ThrowTooLarge(Path);
            }
            const size_t bigger = std::min(capacity * 2, MaxFileSize + 1);
            std::unique_ptr<char[]> data(new char[bigger]);
            std::memcpy(data.get(), Bytes.Data.get(), used);
            Bytes.Data = std::move(data);
            capacity = bigger;
        }
        const ssize_t n = ::read(fd, Bytes.Data.get() + used, capacity - used);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int e = errno;
            Bytes.Data.reset();
            ThrowIo(CannotRead(Path), e);
        }
        if (n == 0)
            break;
        used += static_cast<size_t>(n);
    }
    Bytes.Size = used;
    return true;
}

std::string DirName(const std::string& Path) {
    const size_t slash = Path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return Path.substr(0, slash);
}

std::string BaseName(const std::string& Path) {
    const size_t slash = Path.rfind('/');
    return slash == std::string::npos ? Path : Path.substr(slash + 1);
}

// Follows symbolic links from Path to the file a save must replace, so that a
// link stays a link. A dangling link leads to the path its target would have.
std::string ResolveLinks(const std::string& Path) {
    std::string p = Path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return p;
        std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        for (;;) {
            const ssize_t n = ::readlink(p.c_str(), target.data(), target.size());
            if (n < 0)
                return p;
            if (static_cast<size_t>(n) < target.size()) {
                target.resize(static_cast<size_t>(n));
                break;
            }
            target.resize(target.size() * 2);
        }
        if (target.empty())
            return p;
        p = target[0] == '/' ? target : DirName(p) + "/" + target;
    }
    ThrowIo(CannotResolve(Path), ELOOP);
}

void WriteAll(int Fd, const char* Data, size_t Size, size_t Chunk, const std::string& Path) {
    size_t done = 0;
    while (done < Size) {
        const size_t want = std::min(Size - done, Chunk);
        const ssize_t n = ::write(Fd, Data + done, want);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(CannotWrite, Path);
        }
        if (n == 0)
            ThrowIo(CannotWrite(Path), EIO);
        done += static_cast<size_t>(n);
    }
}

// Names of the temporary files of saves of Target begin with this: hidden,
// and followed by "<pid>-<number>" of the writer.
std::string TempPrefix(const std::string& Target) {
    return "." + BaseName(Target) + ".tmp-";
}

// Removes the temporary files that saves of Target left behind when their
// process died before it could rename or remove them (a crash, kill -9, a
// power cut). Only names of exactly that pattern are touched, and only when
// their pid runs no more; a failure here fails nothing.
void RemoveOrphanedTemporaries(const std::string& Target) {
    const std::string dir = DirName(Target);
    const std::string prefix = TempPrefix(Target);
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr)
        return;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name(e->d_name);
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        // "<pid>-<number>", digits only, pid without leading zero.
        const std::string_view rest = name.substr(prefix.size());
        const size_t dash = rest.find('-');
        if (dash == std::string_view::npos || dash == 0 || dash > 9 || rest[0] == '0' ||
            dash + 1 == rest.size())
            continue;
        const auto digits = [](std::string_view t) {
            return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)))
            continue;
        const auto pid = static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
        // EPERM: alive, but someone else's.
        if (::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(::dirfd(d), e->d_name, 0);
    }
    ::closedir(d);
}

// Holds the lock that serialises saves of one file across processes, from
// the moment a save reads the file again to the moment its new content is
// in place. The lock is flock() on a file beside the target,
// "<target>.lock", which is created once and never removed, so no process
// can ever lock a file that another has just unlinked.
class TSaveLock {
public:
    TSaveLock(const std::string& Target, const struct stat* TargetStat, int32_t WaitMs);
    TSaveLock(const TSaveLock&) = delete;
    TSaveLock& operator=(const TSaveLock&) = delete;
    ~TSaveLock() {
        if (FFd >= 0) {
            // Unlocked explicitly: a child forked meanwhile may share the
            // descriptor until it calls exec.
            ::flock(FFd, LOCK_UN);
            ::close(FFd);
        }
    }

private:
    int FFd = -1;
};

TSaveLock::TSaveLock(const std::string& Target, const struct stat* TargetStat, int32_t WaitMs) {
    const std::string path = Target + ".lock";
    const TFailure what = CannotLock(Target, path);
    // Never follows a link and never blocks on a FIFO planted there.
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    const mode_t mode = TargetStat != nullptr ? (TargetStat->st_mode & 0666) : 0666;
    // Made at the first save only; later saves just open it.
    bool created = false;
    TFd lock(::open(path.c_str(), O_RDWR | flags));
    if (lock.Fd < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        lock.Fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | flags, mode);
        if (lock.Fd >= 0)
            created = true;
        else if (errno == EEXIST) // made meanwhile by another save
            lock.Fd = ::open(path.c_str(), O_RDWR | flags);
        else // a folder that is missing, read-only or full: as the save would
            ThrowErrno(CannotCreate, Target);
    }
    // A lock file this user may only read (someone else's, or on a
    // read-only file system) still locks.
    if (lock.Fd < 0 && (errno == EACCES || errno == EROFS))
        lock.Fd = ::open(path.c_str(), O_RDONLY | flags);
    if (lock.Fd < 0) {
        const int e = errno;
        struct stat st {};
        if ((e == ELOOP || e == EISDIR) && ::lstat(path.c_str(), &st) == 0)
            ThrowNotRegular(what, st.st_mode);
        ThrowIo(what, e);
    }
    struct stat st {};
    if (::fstat(lock.Fd, &st) != 0)
        ThrowIo(what, errno);
    if (!S_ISREG(st.st_mode))
        ThrowNotRegular(what, st.st_mode);
    // Made by another user (root) for a file that is not theirs: hand it to
    // the file's owner, as the saved file itself is.
    if (created && TargetStat != nullptr &&
        (st.st_uid != TargetStat->st_uid || st.st_gid != TargetStat->st_gid) &&
        ::fchown(lock.Fd, TargetStat->st_uid, TargetStat->st_gid) != 0) {
        // Best effort: the lock works all the same, only its owner differs.
    }

    // Waits in short sleeps, so that a lock held by a hung process ends in an
    // error instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WaitMs);
    auto pause = std::chrono::microseconds(500);
    for (;;) {
        if (::flock(lock.Fd, LOCK_EX | LOCK_NB) == 0) {
            std::swap(FFd, lock.Fd);
            return;
        }
        const int e = errno;
        if (e == EINTR)
            continue;
        // A file system without flock(): saved as before, unserialised.
        if (e == ENOLCK || e == EOPNOTSUPP || e == ENOSYS)
            return;
        if (e != EWOULDBLOCK)
            ThrowIo(what, e);
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            char waited[32];
            std::snprintf(waited, sizeof waited, "%.3g s", WaitMs / 1000.0);
            throw EInOutError(CannotSave(Target).Summary, {Target},
                              QT_TRANSLATE_NOOP("TBigIniFile",
                                                "another program holds its lock file \"%1\" and "
                                                "did not release it within %2"),
                              {path, waited}, EWOULDBLOCK);
        }
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::microseconds(20000));
    }
}

// Only a regular file is ever replaced: never a device or a FIFO that a link
// leads to. A file the user made read-only stays untouched, as it would if
// it were rewritten in place.
void CheckReplaceable(const std::string& Target, const struct stat& St) {
    if (!S_ISREG(St.st_mode))
        ThrowNotRegular(CannotSave(Target), St.st_mode);
    if (::access(Target.c_str(), W_OK) != 0)
        ThrowErrno(CannotCreate, Target);
}

// Replaces the file at Target (no symbolic link) with Bytes: a temporary
// file in the same folder is written in full, synced and renamed over it, so
// the file holds either the old or the new content whatever happens.
void ReplaceFile(const std::string& Target, const std::string& Bytes, int32_t BufferSize) {
    struct stat old {};
    const bool exists = ::stat(Target.c_str(), &old) == 0;
    if (exists)
        CheckReplaceable(Target, old);
    const mode_t mode = exists ? (old.st_mode & 07777) : 0666;

    const std::string dir = DirName(Target);
    const std::string stem = dir + "/" + TempPrefix(Target);
    static unsigned counter = 0;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, "%ld-%u", static_cast<long>(::getpid()), ++counter);
        temp = stem + suffix;
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST && errno != EINTR)
            ThrowErrno(CannotCreate, Target);
    }
    if (fd < 0)
        ThrowIo(CannotCreate(Target), EEXIST);

    try {
        if (exists) {
            // The umask may have taken bits away; the old file's bits win.
            ::fchmod(fd, mode);
            struct stat now {};
            if (::fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
                if (::fchown(fd, old.st_uid, old.st_gid) == 0)
                    ::fchmod(fd, mode);
            }
        }
        const size_t chunk = BufferSize > 0 ? static_cast<size_t>(BufferSize) : Bytes.size() + 1;
        WriteAll(fd, Bytes.data(), Bytes.size(), chunk, Target);
        if (::fsync(fd) != 0)
            ThrowErrno(CannotWrite, Target);
        const int closed = ::close(fd);
        fd = -1;
        if (closed != 0)
            ThrowErrno(CannotWrite, Target);
        if (::rename(temp.c_str(), Target.c_str()) != 0)
            ThrowErrno(CannotWrite, Target);
    } catch (...) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    // Make the rename itself durable. The new content is in place already, so
    // a folder that cannot be synced is not an error.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

struct TColorName {
    TColor Value;
    const char* Name;
};

// Colour names, with values as 0x00BBGGRR (blue in the high byte). The first
// name of a value is the one written; clLtGray and clDkGray are accepted when
// reading only.
constexpr TColorName ColorNames[] = {
    {0x000000, "clBlack"},     {0x000080, "clMaroon"},     {0x008000, "clGreen"},
    {0x008080, "clOlive"},     {0x800000, "clNavy"},       {0x800080, "clPurple"},
    {0x808000, "clTeal"},      {0x808080, "clGray"},       {0xC0C0C0, "clSilver"},
    {0x0000FF, "clRed"},       {0x00FF00, "clLime"},       {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},      {0xFF00FF, "clFuchsia"},    {0xFFFF00, "clAqua"},
    {0xFFFFFF, "clWhite"},     {0xC0DCC0, "clMoneyGreen"}, {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},     {0xA4A0A0, "clMedGray"},    {0x1FFFFFFF, "clNone"},
    {0x20000000, "clDefault"}, {0xC0C0C0, "clLtGray"},     {0x808080, "clDkGray"},
};

} // namespace

// ---------------------------------------------------------------------------
// TSectionLines

void TSectionLines::Append(std::string Line) {
    FLines.push_back(std::move(Line));
    AfterAppend();
}

void TSectionLines::Append(const char* Data, size_t Size) {
    FLines.emplace_back(Data, Size);
    AfterAppend();
}

void TSectionLines::AfterAppend() {
    if (FIndexed) {
        std::string_view key;
        if (KeyOf(FLines.back(), key)) {
            const auto pos = static_cast<int32_t>(FLines.size() - 1);
            FIndex.Insert(NameHash(key), pos, [&](int32_t p) { return KeyIs(FLines[p], key); });
        }
    }
}

void TSectionLines::Replace(size_t Index, std::string Line) {
    if (FIndexed) {
        std::string_view before, after;
        const bool hadKey = KeyOf(FLines[Index], before);
        const bool hasKey = KeyOf(Line, after);
        if (hadKey != hasKey || (hadKey && !SameText(before, after)))
            DropIndex();
    }
    FLines[Index] = std::move(Line);
}

void TSectionLines::Delete(size_t Index) {
    FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(Index));
    DropIndex();
}

void TSectionLines::Clear() {
    FLines.clear();
    DropIndex();
}

void TSectionLines::DropIndex() const {
    if (FIndexed) {
        FIndex.Clear();
        FIndexed = false;
    }
}

void TSectionLines::BuildIndex() const {
    FIndex.Reset(FLines.size());
    for (size_t i = 0; i < FLines.size(); ++i) {
        std::string_view key;
        if (KeyOf(FLines[i], key))
            FIndex.Insert(NameHash(key), static_cast<int32_t>(i),
                          [&](int32_t p) { return KeyIs(FLines[p], key); });
    }
    FIndexed = true;
}

int32_t TSectionLines::FindKey(std::string_view Ident) const {
    // A key name never holds "=", so such an Ident matches no line.
    if (Ident.find('=') != std::string_view::npos)
        return -1;
    if (FLines.size() < KeyIndexThreshold) {
        for (size_t i = 0; i < FLines.size(); ++i)
            if (KeyIs(FLines[i], Ident))
                return static_cast<int32_t>(i);
        return -1;
    }
    if (!FIndexed)
        BuildIndex();
    return FIndex.Find(NameHash(Ident), [&](int32_t p) { return KeyIs(FLines[p], Ident); });
}

// ---------------------------------------------------------------------------
// TSectionList

TSectionList::~TSectionList() = default;

bool TSectionList::EnsureIndex() const {
    if (!FIndexed) {
        FIndex.Reset(FEntries.size());
        FIndexUnique = true;
        for (size_t i = 0; i < FEntries.size(); ++i) {
            const std::string& name = FEntries[i].Name;
            if (!FIndex.Insert(NameHash(name), static_cast<int32_t>(i),
                               [&](int32_t p) { return SameText(FEntries[p].Name, name); }))
                FIndexUnique = false;
        }
        FIndexed = true;
    }
    return FIndexUnique;
}

int32_t TSectionList::FindFrom(std::string_view Name, int32_t Start) const {
    const int32_t n = Count();
    if (n == 0)
        return -1;
    // A run of accesses to one section finds it at the start at once.
    if (SameText(FEntries[Start].Name, Name))
        return Start;
    if (n >= SectionIndexThreshold && EnsureIndex()) {
        // Names are unique, so the first match from any start is the only one.
        return FIndex.Find(NameHash(Name),
                           [&](int32_t p) { return SameText(FEntries[p].Name, Name); });
    }
    for (int32_t i = Start + 1; i < n; ++i)
        if (SameText(FEntries[i].Name, Name))
            return i;
    for (int32_t i = 0; i < Start; ++i)
        if (SameText(FEntries[i].Name, Name))
            return i;
    return -1;
}

int32_t TSectionList::IndexOf(const std::string& Name) {
    const int32_t n = Count();
    // Positions FLastIndex..n-1 then 0..FLastIndex-1; a FLastIndex past the
    // end makes that simply 0..n-1.
    const int32_t start = (FLastIndex >= 0 && FLastIndex < n) ? FLastIndex : 0;
    const int32_t found = FindFrom(Name, start);
    if (found >= 0)
        FLastIndex = found;
    return found;
}

int32_t TSectionList::Add(const std::string& Name, std::unique_ptr<TSectionLines> Lines) {
    const auto pos = static_cast<int32_t>(FEntries.size());
    FEntries.push_back(TEntry{Name, std::move(Lines)});
    if (FIndexed) {
        if (!FIndex.Insert(NameHash(Name), pos,
                           [&](int32_t p) { return SameText(FEntries[p].Name, Name); }))
            FIndexUnique = false;
    }
    return pos;
}

void TSectionList::Delete(int32_t Index) {
    FEntries.erase(FEntries.begin() + Index);
    FIndex.Clear();
    FIndexed = false;
}

void TSectionList::DeleteMarked(const std::vector<bool>& Marked) {
    size_t out = 0;
    for (size_t i = 0; i < FEntries.size(); ++i) {
        if (i < Marked.size() && Marked[i])
            continue;
        if (out != i)
            FEntries[out] = std::move(FEntries[i]);
        ++out;
    }
    FEntries.resize(out);
    FIndex.Clear();
    FIndexed = false;
}

void TSectionList::Clear() {
    FEntries.clear();
    FIndex.Clear();
    FIndexed = false;
}

// ---------------------------------------------------------------------------
// TBigIniFile: construction, loading

TBigIniFile::TBigIniFile(const std::string& FileName) : FSections(new TSectionList) {
    SetFileName(FileName);
}

TBigIniFile::~TBigIniFile() {
    try {
        UpdateFile();
    } catch (const std::exception& e) {
        std::string text = e.what();
        std::replace(text.begin(), text.end(), '\n', ' ');
        std::fprintf(stderr, "kestrine: settings not saved: %s\n", text.c_str());
    } catch (...) {
        std::fprintf(stderr, "kestrine: settings not saved: %s\n", FFileName.c_str());
    }
    ClearSections();
}

void TBigIniFile::SetFileName(const std::string& Value) {
    UpdateFile();
    ClearSections();
    FTail.clear();
    FChanges.clear();
    FChangesComplete = true;
    FDisk = TDiskState{};
    FFileName = Value;
    if (!FFileName.empty()) {
        FLoadingOwnFile = true;
        try {
            LoadFromFile(FFileName);
        } catch (...) {
            FLoadingOwnFile = false;
            throw;
        }
        FLoadingOwnFile = false;
    }
    FModified = false;
}

void TBigIniFile::ClearSections() {
    FSections->Clear();
}

void TBigIniFile::LoadFromFile(const std::string& FileName) {
    const bool own = FLoadingOwnFile;
    FLoadingOwnFile = false;
    if (!own)
        FChangesComplete = false;
    FSectionIndex = 0;
    TFileBytes bytes;
    const bool exists = ReadWholeFile(FileName, bytes);
    if (own)
        FDisk.Exists = exists;
    if (!exists)
        return;
    Parse(bytes.Data.get(), bytes.Size);
    if (RemoveDuplicateSections())
        FModified = true;
    if (own) {
        // Kept to see at save time whether someone else changed the file.
        FDisk.Loaded = std::move(bytes.Data);
        FDisk.Size = bytes.Size;
    }
}

void TBigIniFile::LoadFromBuffer(const char* Data, size_t Size) {
    FChangesComplete = false;
    FSectionIndex = 0;
    Parse(Data, Size);
    if (RemoveDuplicateSections())
        FModified = true;
}

void TBigIniFile::StoreLine(TSectionLines& Lines, const char* Data, size_t Size) {
    if (!FTrimAroundEquals && !FStripQuotes && !FTrimRight) {
        if (FKeyLinesOnly && std::memchr(Data, '=', Size) == nullptr)
            return;
        Lines.Append(Data, Size);
        return;
    }
    std::string line(Data, Size);
    auto blank = [](char c) {
        return c == ' ' || c == '\t';
    };
    if (FTrimAroundEquals) {
        size_t eq = line.find('=');
        if (eq != std::string::npos) {
            size_t from = eq;
            while (from > 0 && blank(line[from - 1]))
                --from;
            line.erase(from, eq - from);
            eq = from;
            if (eq > 0) {
                size_t to = eq + 1;
                while (to < line.size() && blank(line[to]))
                    ++to;
                line.erase(eq + 1, to - (eq + 1));
            }
        }
    }
    if (FStripQuotes) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos && eq > 0 && line.size() - eq - 1 >= 2) {
            const char q = line[eq + 1];
            if ((q == '"' || q == '\'') && line.back() == q) {
                line.pop_back();
                line.erase(eq + 1, 1);
            }
        }
    }
    if (FTrimRight) {
        size_t end = line.size();
        while (end > 0 && static_cast<unsigned char>(line[end - 1]) < 33)
            --end;
        line.resize(end);
    }
    if (FKeyLinesOnly && line.find('=') == std::string::npos)
        return;
    Lines.Append(std::move(line));
}

void TBigIniFile::Parse(const char* Data, size_t Size) {
    const char* p = Data;
    const char* end = Data + Size;
    // A UTF-8 byte-order mark is not part of the text.
    if (Size >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0)
        p += 3;
    // A Ctrl-Z ends the text; what follows it is kept for the next save.
    const void* z = p < end ? std::memchr(p, CtrlZ, static_cast<size_t>(end - p)) : nullptr;
    if (z != nullptr) {
        const char* stop = static_cast<const char*>(z);
        FTail.append(stop + 1, static_cast<size_t>(end - stop - 1));
        end = stop;
    }

    // The lines of the current section are collected first, so that its
    // line list is allocated once at its final size.
    TSectionLines* current = nullptr;
    std::vector<std::pair<const char*, size_t>> pending;
    auto flush = [&] {
        if (current != nullptr) {
            current->Reserve(current->Count() + pending.size());
            for (const auto& [line, len] : pending)
                StoreLine(*current, line, len);
        }
        pending.clear();
    };
    while (p < end) {
        const char* eol = FindLineEnd(p, end);
        const char* line = p;
        const size_t len = static_cast<size_t>(eol - line);
        p = eol;
        if (p < end) {
            if (*p == '\r' && p + 1 < end && p[1] == '\n')
                p += 2;
            else
                p += 1;
        }
        if (len == 0)
            continue;
        if (FDropComments && line[0] == ';')
            continue;
        if (line[0] == '[' && line[len - 1] == ']' && len >= 2) {
            flush();
            auto lines = std::make_unique<TSectionLines>();
            current = lines.get();
            FSections->Add(std::string(line + 1, len - 2), std::move(lines));
            continue;
        }
        // Lines before the first header belong to no section and are dropped.
        if (current != nullptr)
            pending.emplace_back(line, len);
    }
    flush();
}

bool TBigIniFile::RemoveDuplicateSections() {
    TSectionList& list = *FSections;
    const int32_t n = list.Count();
    if (n < 2)
        return false;
    // Quick test first: most files have no duplicates.
    {
        bigini::TNameIndex seen;
        seen.Reset(static_cast<size_t>(n));
        bool dup = false;
        for (int32_t i = 0; i < n && !dup; ++i) {
            const std::string& name = list.Names(i);
            dup = !seen.Insert(NameHash(name), i,
                               [&](int32_t p) { return SameText(list.Names(p), name); });
        }
        if (!dup)
            return false;
    }
    std::vector<int32_t> order(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        order[static_cast<size_t>(i)] = i;
    auto less = [&](int32_t a, int32_t b) {
        const std::string& x = list.Names(a);
        const std::string& y = list.Names(b);
        const size_t m = std::min(x.size(), y.size());
        for (size_t i = 0; i < m; ++i) {
            const auto cx = static_cast<unsigned char>(x[i]);
            const auto cy = static_cast<unsigned char>(y[i]);
            const unsigned char fx = (cx >= 'A' && cx <= 'Z') ? cx + 32 : cx;
            const unsigned char fy = (cy >= 'A' && cy <= 'Z') ? cy + 32 : cy;
            if (fx != fy)
                return fx < fy;
        }
        return x.size() < y.size();
    };
    // Equal names stay in file order, so the earlier of a pair always comes
    // first.
    std::stable_sort(order.begin(), order.end(), less);
    std::vector<bool> marked(static_cast<size_t>(n), false);
    bool removed = false;
    int32_t ref = order[0];
    for (size_t k = 1; k < order.size(); ++k) {
        const int32_t cur = order[k];
        if (!SameText(list.Names(ref), list.Names(cur))) {
            ref = cur;
            continue;
        }
        const int32_t earlier = std::min(ref, cur);
        const int32_t later = std::max(ref, cur);
        bool keepEarlier = true;
        if (FOnDuplicateSection)
            keepEarlier = FOnDuplicateSection(list.Names(earlier), list.Lines(earlier).Strings(),
                                              list.Lines(later).Strings());
        const int32_t loser = keepEarlier ? later : earlier;
        list.Lines(loser).Clear();
        marked[static_cast<size_t>(loser)] = true;
        removed = true;
        ref = keepEarlier ? earlier : later;
    }
    list.DeleteMarked(marked);
    if (list.LastIndex() >= list.Count())
        list.SetLastIndex(0);
    return removed;
}

// ---------------------------------------------------------------------------
// Lookups

int32_t TBigIniFile::LocateKey(const std::string& Section, const std::string& Ident,
                               bool CreateSection, TSectionLines*& Lines) {
    Lines = nullptr;
    const int32_t n = FSections->Count();
    int32_t found = -1;
    if (n > 0) {
        // Cyclic search from FSectionIndex; it stays at the match, or at the
        // entry just before the start when there is none.
        const int32_t start = (FSectionIndex >= 0 && FSectionIndex < n) ? FSectionIndex : 0;
        found = FSections->FindFrom(Section, start);
        FSectionIndex = found >= 0 ? found : (start == 0 ? n - 1 : start - 1);
    }
    if (found < 0) {
        if (CreateSection) {
            FSectionIndex = FSections->Add(Section, std::make_unique<TSectionLines>());
            Lines = &FSections->Lines(FSectionIndex);
        }
        return -1;
    }
    Lines = &FSections->Lines(found);
    return Lines->FindKey(Ident);
}

std::string TBigIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                    const std::string& Default) {
    TSectionLines* lines;
    const int32_t pos = LocateKey(Section, Ident, false, lines);
    if (pos < 0)
        return Default;
    const std::string& line = (*lines)[static_cast<size_t>(pos)];
    return line.substr(line.find('=') + 1);
}

bool TBigIniFile::ApplyWrite(const std::string& Section, const std::string& Ident,
                             const std::string& Value) {
    std::string line;
    line.reserve(Ident.size() + 1 + Value.size());
    line.append(Ident).append(1, '=').append(Value);
    TSectionLines* lines;
    const int32_t pos = LocateKey(Section, Ident, true, lines);
    if (pos < 0) {
        lines->Append(std::move(line));
        FModified = true;
        return true;
    }
    if ((*lines)[static_cast<size_t>(pos)] == line)
        return false;
    lines->Replace(static_cast<size_t>(pos), std::move(line));
    FModified = true;
    return true;
}

bool TBigIniFile::ApplyErase(const std::string& Section) {
    const int32_t pos = FSections->IndexOf(Section);
    if (pos < 0)
        return false;
    FSections->Delete(pos);
    FSections->SetLastIndex(0);
    FModified = true;
    if (FSectionIndex >= FSections->Count())
        FSectionIndex = 0;
    return true;
}

bool TBigIniFile::ApplyDelete(const std::string& Section, const std::string& Ident) {
    TSectionLines* lines;
    const int32_t pos = LocateKey(Section, Ident, false, lines);
    if (pos < 0)
        return false;
    lines->Delete(static_cast<size_t>(pos));
    FModified = true;
    return true;
}

void TBigIniFile::Journal(TChangeKind Kind, const std::string& Section, const std::string& Ident,
                          const std::string& Value) {
    FChanges.push_back(TChange{Kind, Section, Ident, Value});
}

void TBigIniFile::WriteString(const std::string& Section, const std::string& Ident,
                              const std::string& Value) {
    if (Ident.empty()) {
        if (Section.empty() && Value.empty())
            UpdateFile();
        else
            EraseSection(Section);
        return;
    }
    if (ApplyWrite(Section, Ident, Value))
        Journal(TChangeKind::Write, Section, Ident, Value);
}

bool TBigIniFile::TryStrToInt(std::string_view Text, int32_t& Value) {
    size_t i = 0;
    const size_t n = Text.size();
    while (i < n && (Text[i] == ' ' || Text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < n && (Text[i] == '+' || Text[i] == '-')) {
        negative = Text[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < n && Text[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < n && Text[i] == '0' && (Text[i + 1] == 'x' || Text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i >= n)
        return false;
    uint64_t magnitude = 0;
    // Hexadecimal: up to 32 bits, taken as two's complement. Decimal: the
    // signed 32-bit range.
    const uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    for (; i < n; ++i) {
        const char c = Text[i];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (hex && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (hex && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        magnitude = magnitude * (hex ? 16 : 10) + digit;
        if (magnitude > limit)
            return false;
    }
    auto bits = static_cast<uint32_t>(magnitude);
    if (negative)
        bits = 0u - bits;
    Value = static_cast<int32_t>(bits);
    return true;
}

int32_t TBigIniFile::ReadInteger(const std::string& Section, const std::string& Ident,
                                 int32_t Default) {
    std::string text = ReadString(Section, Ident, "");
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.replace(0, 2, "$");
        if (text.size() > 255)
            text.resize(255);
    }
    int32_t value;
    return TryStrToInt(text, value) ? value : Default;
}

void TBigIniFile::WriteInteger(const std::string& Section, const std::string& Ident,
                               int32_t Value) {
    WriteString(Section, Ident, std::to_string(Value));
}

bool TBigIniFile::ReadBool(const std::string& Section, const std::string& Ident, bool Default) {
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TBigIniFile::WriteBool(const std::string& Section, const std::string& Ident, bool Value) {
    WriteString(Section, Ident, Value ? "1" : "0");
}

void TBigIniFile::ReadSection(const std::string& Section, std::vector<std::string>& Strings) {
    const int32_t pos = FSections->IndexOf(Section);
    if (pos < 0)
        return;
    for (const std::string& line : FSections->Lines(pos).Strings()) {
        std::string_view key;
        if (KeyOf(line, key))
            Strings.emplace_back(key);
    }
}

void TBigIniFile::ReadSections(std::vector<std::string>& Strings) {
    Strings.clear();
    for (int32_t i = 0; i < FSections->Count(); ++i)
        Strings.push_back(FSections->Names(i));
}

void TBigIniFile::ReadSectionValues(const std::string& Section, std::vector<std::string>& Strings) {
    const int32_t pos = FSections->IndexOf(Section);
    if (pos < 0)
        return;
    const auto& lines = FSections->Lines(pos).Strings();
    Strings.insert(Strings.end(), lines.begin(), lines.end());
}

void TBigIniFile::EraseSection(const std::string& Section) {
    if (ApplyErase(Section))
        Journal(TChangeKind::Erase, Section, std::string(), std::string());
}

void TBigIniFile::DeleteKey(const std::string& Section, const std::string& Ident) {
    if (ApplyDelete(Section, Ident))
        Journal(TChangeKind::Delete, Section, Ident, std::string());
}

// ---------------------------------------------------------------------------
// Saving

void TBigIniFile::SaveToStrings(std::vector<std::string>& Strings) {
    for (int32_t i = 0; i < FSections->Count(); ++i) {
        const TSectionLines& lines = FSections->Lines(i);
        if (lines.Count() == 0)
            continue;
        Strings.push_back("[" + FSections->Names(i) + "]");
        Strings.insert(Strings.end(), lines.Strings().begin(), lines.Strings().end());
        Strings.emplace_back();
    }
}

void TBigIniFile::SaveToBuffer(std::string& Bytes) const {
    const TSectionList& list = *FSections;
    size_t size = 0;
    for (int32_t i = 0; i < list.Count(); ++i) {
        const TSectionLines& lines = list.Lines(i);
        if (lines.Count() == 0)
            continue;
        size += list.Names(i).size() + 6;
        for (const std::string& line : lines.Strings())
            size += line.size() + 2;
    }
    if (!FTail.empty())
        size += 1 + FTail.size();
    Bytes.clear();
    Bytes.reserve(size);
    for (int32_t i = 0; i < list.Count(); ++i) {
        const TSectionLines& lines = list.Lines(i);
        if (lines.Count() == 0)
            continue;
        Bytes.append(1, '[').append(list.Names(i)).append("]\r\n");
        for (const std::string& line : lines.Strings())
            Bytes.append(line).append("\r\n");
        Bytes.append("\r\n");
    }
    if (!FTail.empty())
        Bytes.append(1, CtrlZ).append(FTail);
}

void TBigIniFile::MergeWithDisk(std::unique_ptr<char[]> Data, size_t Size, bool Exists) {
    std::vector<TChange> changes = std::move(FChanges);
    ClearSections();
    FTail.clear();
    FSectionIndex = 0;
    FSections->SetLastIndex(0);
    if (Exists) {
        Parse(Data.get(), Size);
        RemoveDuplicateSections();
    }
    for (const TChange& c : changes) {
        switch (c.Kind) {
        case TChangeKind::Write:
            ApplyWrite(c.Section, c.Ident, c.Value);
            break;
        case TChangeKind::Erase:
            ApplyErase(c.Section);
            break;
        case TChangeKind::Delete:
            ApplyDelete(c.Section, c.Ident);
            break;
        }
    }
    FChanges = std::move(changes);
    FDisk.Exists = Exists;
    FDisk.Loaded = std::move(Data);
    FDisk.Size = Size;
    FDisk.Saved.clear();
    FModified = true;
}

void TBigIniFile::UpdateFile() {
    if (!FModified)
        return;
    if (FFileName.empty()) {
        FModified = false;
        FChanges.clear();
        return;
    }
    const std::string target = ResolveLinks(FFileName);
    // Refused before anything is created beside it; checked again once the
    // lock is held.
    struct stat targetStat {};
    const bool targetExists = ::stat(target.c_str(), &targetStat) == 0;
    if (targetExists)
        CheckReplaceable(target, targetStat);
    // From the re-read to the rename, no other save of the file runs.
    const TSaveLock lock(target, targetExists ? &targetStat : nullptr, FLockWait);
    RemoveOrphanedTemporaries(target);
    bool onDisk = targetExists;
    if (FChangesComplete) {
        // Take in what others saved since this object last read or wrote the
        // file. A file that cannot be read here is simply replaced.
        TFileBytes disk;
        bool exists = false;
        bool readable = true;
        try {
            exists = ReadWholeFile(target, disk);
        } catch (const EInOutError&) {
            readable = false;
        }
        const bool same =
            exists == FDisk.Exists && disk.Size == FDisk.Size &&
            (disk.Size == 0 || std::memcmp(disk.Data.get(), FDisk.Bytes(), disk.Size) == 0);
        if (readable)
            onDisk = exists;
        if (readable && !same)
            MergeWithDisk(std::move(disk.Data), disk.Size, exists);
    }
    // The save that makes the file starts it with the keys a new file has.
    if (!onDisk)
        for (const TNewFileKey& key : FNewFileKeys) {
            TSectionLines* lines = nullptr;
            if (LocateKey(key.Section, key.Ident, false, lines) < 0)
                ApplyWrite(key.Section, key.Ident, key.Value);
        }
    std::string bytes;
    SaveToBuffer(bytes);
    ReplaceFile(target, bytes, FTextBufferSize);
    FDisk.Exists = true;
    FDisk.Loaded.reset();
    FDisk.Size = bytes.size();
    FDisk.Saved = std::move(bytes);
    FChanges.clear();
    FChangesComplete = true;
    FModified = false;
}

// ---------------------------------------------------------------------------
// Colours

std::string TBigIniFile::ColorToString(TColor Color) {
    for (const TColorName& c : ColorNames)
        if (c.Value == Color)
            return c.Name;
    char text[16];
    std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(static_cast<uint32_t>(Color)));
    return text;
}

TColor TBigIniFile::StringToColor(const std::string& Text) {
    for (const TColorName& c : ColorNames)
        if (SameText(c.Name, Text))
            return c.Value;
    int32_t value;
    if (TryStrToInt(Text, value))
        return value;
    throw EConvertError("\"" + Text + "\" is not a valid colour");
}

TColor TBigIniFile::ReadColor(const std::string& Section, const std::string& Ident,
                              TColor Default) {
    std::string text = ReadString(Section, Ident, ColorToString(Default));
    if (text.size() > 255)
        text.resize(255);
    return StringToColor(text);
}

void TBigIniFile::WriteColor(const std::string& Section, const std::string& Ident, TColor Value) {
    WriteString(Section, Ident, ColorToString(Value));
}
