// TBigIniFile on disk: loading, atomic saves, links, permissions, failures,
// and several objects open on one file.
#include "settings/uBigIni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// An error of the engine's own keeps its parts, and its text is them put
// together: a report can say it in another language and lose nothing.
void ExpectParts(const EInOutError& e, const char* summary, const std::string& reason) {
    // A null Summary ends this helper before the text is handed to FillIn. ASSERT returns from the
    // helper alone, so the calling test goes on with its later checks.
    ASSERT_NE(e.Summary, nullptr) << e.what();
    EXPECT_STREQ(e.Summary, summary);
    EXPECT_EQ(e.Reason, reason);
    std::vector<std::string> all = e.Args;
    // The reason is filled from its own arguments first and then joins Args as the last one. With
    // Args holding just the file name, it becomes %2 of "Cannot read \"%1\": %2".
    all.push_back(bigini::FillIn(e.Reason, e.ReasonArgs));
    EXPECT_EQ(bigini::FillIn(e.Summary, all), e.what());
}

// Gives each test a new private folder and a settings path inside it. SetUp does not create the
// settings file, so a test that wants one calls Put first. TearDown removes the folder with
// whatever the test left there.
class BigIniFiles : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so it needs a writable buffer and the
        // string then holds the real folder name.
        std::string pattern = testing::TempDir() + "kestrine-bigini-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        // Dir is set only once the folder exists. After a failed mkdtemp, TearDown works on an
        // empty path and removes nothing.
        Dir = pattern;
        File = Dir + "/Velmor.cfg";
    }
    void TearDown() override {
        // The error_code overload keeps a failed clean-up from throwing. The mode is put back
        // first because a test can stop while the folder is read-only, and entries cannot be
        // removed from such a folder without root rights.
        std::error_code ec;
        ::chmod(Dir.c_str(), 0700);
        std::filesystem::remove_all(Dir, ec);
    }

    static void Put(const std::string& Path, const std::string& Bytes) {
        // An existing file is truncated in place, so it keeps its inode and permission bits. Tests
        // that compare inodes or set modes depend on that.
        std::ofstream out(Path, std::ios::binary | std::ios::trunc);
        out << Bytes;
        ASSERT_TRUE(out.good()) << Path;
    }
    // A missing file reads as an empty string, the same as an empty one. Use Exists where the
    // difference matters.
    static std::string Get(const std::string& Path) {
        std::ifstream in(Path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static bool Exists(const std::string& Path) {
        // lstat looks at the entry itself, so a link counts as present even when its target is
        // missing.
        struct stat st {};
        return ::lstat(Path.c_str(), &st) == 0;
    }
    static struct stat Stat(const std::string& Path) {
        // Follows links, unlike Exists. If stat fails the test is marked failed, but the caller
        // still gets a zeroed struct and carries on.
        struct stat st {};
        EXPECT_EQ(::stat(Path.c_str(), &st), 0) << Path;
        return st;
    }
    // Names in the test folder, to see that no temporary file was left.
    std::vector<std::string> Listing() const {
        // Folder iteration has no fixed order, so the names are sorted before tests compare them
        // with literal lists. The order is by byte: "Velmor.cfg" comes before "real". Names with a
        // leading dot are included, which is how leftover temporary files show up.
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(Dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Sets a file's modification time well into the past, so that a rewrite
    // shows even on file systems with coarse timestamps.
    static void Age(const std::string& Path) {
        // The first entry is the access time, the second the modification time. Both are whole
        // seconds, so a file system that stores no finer time still gives the same value back.
        struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, Path.c_str(), times, 0), 0);
    }

    // Runs Body where permission bits bind. Root passes them by, and CI runs
    // as root: there Body runs in a child process that has dropped to an
    // unprivileged user (nobody) and owns the test folder; its failures are
    // reported in the child's output and fail the test here. Skipped only
    // where no user can be dropped to, saying why.
    void AsUnprivilegedUser(const std::function<void()>& Body) {
        // Without root the permission bits already apply, so Body runs in this process and its
        // failures are recorded directly.
        if (::geteuid() != 0) {
            Body();
            return;
        }
        const struct passwd* nobody = ::getpwnam("nobody");
        // Falls back to a fixed number where the user database has no such name, since setuid
        // needs no entry there.
        const uid_t uid = nobody ? nobody->pw_uid : 65534;
        const gid_t gid = nobody ? nobody->pw_gid : 65534;
        // mkdtemp made the folder with mode 0700 and root as owner, so without this the child
        // could not even enter it.
        ASSERT_EQ(::chown(Dir.c_str(), uid, gid), 0) << std::strerror(errno);
        // Carries the reason text from the child when it cannot drop its rights. An exit status
        // alone could not say why.
        int why[2];
        ASSERT_EQ(::pipe(why), 0);
        // Text still buffered at the fork would exist in both processes, and the child's own flush
        // before it exits would print it a second time.
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(why[0]);
            // Status 77 tells the parent to skip, and 3 means that even the reason could not be
            // sent. _exit runs no destructors and no TearDown, so the child never deletes the
            // folder the parent still uses.
            const auto cannot = [&why](const std::string& reason) {
                if (::write(why[1], reason.data(), reason.size()) < 0)
                    ::_exit(3);
                ::_exit(77);
            };
            // The order matters: groups and gid must change while the process is still root,
            // because after setuid it no longer has the right to change them.
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                cannot(std::string("cannot drop to user ") + std::to_string(uid) + ": " +
                       std::strerror(errno));
            // If root can be regained, the permission checks in Body would prove nothing, so this
            // counts as a failed drop.
            if (::setuid(0) == 0)
                cannot("dropped to user " + std::to_string(uid) + " but could become root again");
            // Owning the folder is not enough when a parent folder is closed to this user. Finding
            // out here gives a skip with a reason instead of puzzling failures inside Body.
            if (::access(Dir.c_str(), W_OK | X_OK) != 0)
                cannot("user " + std::to_string(uid) + " cannot reach " + Dir + ": " +
                       std::strerror(errno));
            ::close(why[1]);
            // Failures are recorded in the child's copy of the test state, which the parent never
            // sees. The exit status passes on whether there were any, and the flushed output
            // passes on the details.
            Body();
            std::fflush(stdout);
            ::_exit(HasFailure() ? 1 : 0);
        }
        ::close(why[1]);
        std::string reason;
        char buffer[256];
        // Reads until end of file, which comes once no process holds the write end. The parent
        // therefore closes its own copy before this loop, or it would wait for itself forever. A
        // child that ran Body sends nothing, so the reason stays empty.
        for (ssize_t n; (n = ::read(why[0], buffer, sizeof buffer)) > 0;)
            reason.append(buffer, static_cast<size_t>(n));
        ::close(why[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged run ended by signal";
        // GTEST_SKIP returns from this function only, so a test should have nothing after its call
        // to AsUnprivilegedUser that needs Body to have run.
        if (WEXITSTATUS(status) == 77)
            GTEST_SKIP() << "running as root, and " << reason;
        EXPECT_EQ(WEXITSTATUS(status), 0)
            << "the run as user " << uid << " failed (its failures are above)";
    }

    std::string Dir;
    std::string File;
};

// No UpdateFile is called: the save comes from the destructor at the closing brace, which is why
// the object sits in its own block. False is written as 0, a blank line ends the section, and the
// lock file stays behind after the save.
TEST_F(BigIniFiles, FourLineExampleOnMissingFile) {
    {
        TBigIniFile ini(File);
        ini.WriteInteger("Timer", "Timer", 30000);
        ini.WriteBool("Timer", "Enabled", false);
    }
    EXPECT_EQ(Get(File), "[Timer]\r\nTimer=30000\r\nEnabled=0\r\n\r\n");
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Velmor.cfg", "Velmor.cfg.lock"}));
}

// Reading with a default stores nothing, so UpdateFile and the destructor find no change and no
// file appears. In the second half one write is enough to create it, and UpdateFile clears
// Modified.
TEST_F(BigIniFiles, MissingFileGivesDefaultsAndIsCreatedOnlyByAWrite) {
    {
        TBigIniFile ini(File);
        EXPECT_EQ(ini.ReadString("Timer", "Title", "d"), "d");
        EXPECT_EQ(ini.ReadInteger("Timer", "Timer", 30000), 30000);
        EXPECT_TRUE(ini.ReadBool("General", "Notifiers", true));
        ini.UpdateFile();
    }
    EXPECT_FALSE(Exists(File));
    {
        TBigIniFile ini(File);
        ini.WriteInteger("General", "LastDay", 14);
        EXPECT_TRUE(ini.Modified());
        ini.UpdateFile();
        EXPECT_FALSE(ini.Modified());
    }
    EXPECT_EQ(Get(File), "[General]\r\nLastDay=14\r\n\r\n");
}

// Names match without regard to case, so [a] repeats [A] and the first value, 1, wins. Dropping
// the second section while loading is not a change: content and time on disk stay as they were.
// The later write to B rewrites the file from memory, and that is when the duplicate goes.
TEST_F(BigIniFiles, FreshObjectIsCleanEvenWhenLoadingDroppedDuplicates) {
    const std::string text = "[A]\r\nk=1\r\n[a]\r\nk=2\r\n";
    Put(File, text);
    Age(File);
    const struct stat before = Stat(File);
    {
        TBigIniFile ini(File);
        EXPECT_FALSE(ini.Modified());
        EXPECT_EQ(ini.ReadString("a", "k", ""), "1");
    }
    EXPECT_EQ(Get(File), text) << "both sections stay until a real change";
    EXPECT_EQ(Stat(File).st_mtim.tv_sec, before.st_mtim.tv_sec);
    {
        TBigIniFile ini(File);
        ini.WriteString("B", "x", "1");
    }
    EXPECT_EQ(Get(File), "[A]\r\nk=1\r\n\r\n[B]\r\nx=1\r\n\r\n");
}

TEST_F(BigIniFiles, UnchangedSaveWritesNothing) {
    Put(File, "[Timer]\r\nTimer=30000\r\n");
    Age(File);
    const struct stat before = Stat(File);
    {
        TBigIniFile ini(File);
        // Writing the value the object already holds is not a change, so neither UpdateFile nor
        // the destructor has anything to save.
        ini.WriteInteger("Timer", "Timer", 30000);
        EXPECT_FALSE(ini.Modified());
        ini.UpdateFile();
    }
    const struct stat after = Stat(File);
    EXPECT_EQ(Listing(), std::vector<std::string>{"Velmor.cfg"}) << "no lock taken";
    // A save puts a new file in place, so an unchanged inode shows that none took place even if
    // the times happened to match.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

    // After a real save, a second UpdateFile does not write again either.
    TBigIniFile ini(File);
    ini.WriteInteger("Timer", "Timer", 1);
    ini.UpdateFile();
    // Ageing the file after the real save makes a second write visible: it would bring a new inode
    // and a current time.
    Age(File);
    const struct stat saved = Stat(File);
    ini.UpdateFile();
    ini.WriteInteger("Timer", "Timer", 1);
    ini.UpdateFile();
    EXPECT_EQ(Stat(File).st_ino, saved.st_ino);
    EXPECT_EQ(Stat(File).st_mtim.tv_sec, saved.st_mtim.tv_sec);
}

TEST_F(BigIniFiles, ByteOrderMarkIsSkippedAndNotWritten) {
    Put(File, "\xEF\xBB\xBF[Timer]\r\nTimer=60000\r\nEnabled=1\r\n");
    {
        TBigIniFile ini(File);
        // If the three mark bytes were taken as text, the first line would not begin with a
        // bracket, Timer would not be found and the default 30000 would come back.
        EXPECT_EQ(ini.ReadInteger("Timer", "Timer", 30000), 60000);
        ini.WriteInteger("Alarm", "Hour", 7);
    }
    EXPECT_EQ(Get(File), "[Timer]\r\nTimer=60000\r\nEnabled=1\r\n\r\n[Alarm]\r\nHour=7\r\n\r\n");
}

TEST_F(BigIniFiles, TextAfterCtrlZSurvivesSaves) {
    const std::string tail = "\r\nnotes the user keeps\r\n[Not]\r\nread=1\r\n";
    // The byte 0x1A ends the part that is read as settings. A save writes the settings, then that
    // byte and what follows unchanged, so the blank line that closes the section lands in front of
    // it.
    Put(File, "[A]\r\nk=1\r\n\x1A" + tail);
    {
        TBigIniFile ini(File);
        EXPECT_EQ(ini.ReadString("Not", "read", "-"), "-");
        ini.WriteString("A", "k", "2");
    }
    EXPECT_EQ(Get(File), "[A]\r\nk=2\r\n\r\n\x1A" + tail);
}

TEST_F(BigIniFiles, UnreadableFileRaisesFromConstructor) {
    // A folder where the file should be fails for root too.
    ASSERT_EQ(::mkdir(File.c_str(), 0700), 0);
    // Loading happens in the constructor, so the error leaves from there and no object exists
    // afterwards, nor does a destructor run.
    try {
        TBigIniFile ini(File);
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, EISDIR);
        EXPECT_NE(std::string(e.what()).find(File), std::string::npos) << e.what();
    }
}

TEST_F(BigIniFiles, SaveIntoMissingFolderFailsAndStaysModified) {
    const std::string path = Dir + "/missing/Velmor.cfg";
    // A missing folder is no error while loading. It reads like a missing file, and the problem
    // first shows when the object saves.
    TBigIniFile ini(path);
    ini.WriteString("A", "k", "1");
    try {
        ini.UpdateFile();
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, ENOENT);
        EXPECT_NE(std::string(e.what()).find(std::strerror(ENOENT)), std::string::npos);
    }
    // The failed save must keep the change marked as pending, or the retry further down would find
    // nothing to write.
    EXPECT_TRUE(ini.Modified());
    EXPECT_FALSE(Exists(Dir + "/missing")) << "the engine creates no folders";
    // Once the folder exists, the same object saves.
    ASSERT_EQ(::mkdir((Dir + "/missing").c_str(), 0700), 0);
    ini.UpdateFile();
    EXPECT_FALSE(ini.Modified());
    EXPECT_EQ(Get(path), "[A]\r\nk=1\r\n\r\n");
}

TEST_F(BigIniFiles, FailedSaveInDestructorPrintsOneLine) {
    Put(Dir + "/plain", "x");
    // The parent is a file: fails for root too.
    const std::string path = Dir + "/plain/Velmor.cfg";
    // The capture has to begin before the block and end after it, because the message is printed
    // by the destructor at the closing brace. A destructor cannot report by throwing, so stderr is
    // its only way to tell.
    testing::internal::CaptureStderr();
    {
        TBigIniFile ini(path);
        ini.WriteString("A", "k", "1");
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(path), std::string::npos) << err;
    // Exactly one newline, and it is the last character: one complete line, with nothing after it.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.back(), '\n');
}

TEST_F(BigIniFiles, ReadOnlyFolderFailsAndLeavesFileAsItWas) {
    AsUnprivilegedUser([this] {
        const std::string text = "[A]\r\nk=1\r\n";
        Put(File, text);
        TBigIniFile ini(File);
        ini.WriteString("A", "k", "2");
        // The folder is closed only after loading and writing, so the save alone meets the missing
        // right. The file itself stays writable; what fails is creating a new entry beside it.
        ASSERT_EQ(::chmod(Dir.c_str(), 0500), 0);
        // ADD_FAILURE carries on where FAIL would return at once and leave the folder at 0500.
        try {
            ini.UpdateFile();
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode, EACCES);
            EXPECT_EQ(std::string(e.what()),
                      "Cannot create \"" + File + "\": " + std::strerror(EACCES));
        }
        // Done before ini goes out of scope: the change is still pending, and the destructor needs
        // a writable folder to save it.
        ASSERT_EQ(::chmod(Dir.c_str(), 0700), 0);
        EXPECT_TRUE(ini.Modified());
        EXPECT_EQ(Get(File), text);
        EXPECT_EQ(Listing(), std::vector<std::string>{"Velmor.cfg"});
    });
}

TEST_F(BigIniFiles, ReadOnlyFileIsNotReplaced) {
    AsUnprivilegedUser([this] {
        const std::string text = "[A]\r\nk=1\r\n";
        Put(File, text);
        // The folder stays writable, so a rename over the file would succeed in spite of its mode.
        // The engine has to respect the missing write bit itself.
        ASSERT_EQ(::chmod(File.c_str(), 0444), 0);
        TBigIniFile ini(File);
        ini.WriteString("A", "k", "2");
        EXPECT_THROW(ini.UpdateFile(), EInOutError);
        EXPECT_TRUE(ini.Modified());
        EXPECT_EQ(Get(File), text);
        // Not even a lock file exists, so the save is refused before the lock is taken.
        EXPECT_EQ(Listing(), std::vector<std::string>{"Velmor.cfg"}) << "nothing created";
    });
}

TEST_F(BigIniFiles, SaveCutShortLeavesOldFileWhole) {
    // The save runs in a child whose file size limit is far below the new
    // content: write() fails part way with EFBIG.
    std::string old = "[Timer]\r\n";
    // The old content comes to about 2000 bytes, well below the limit of 8192, while the new value
    // alone is 65536 bytes.
    for (int i = 0; i < 100; ++i)
        old += "Key" + std::to_string(i) + "=old value " + std::to_string(i) + "\r\n";
    old += "\r\n";
    Put(File, old);
    // A child takes the lowered limit and the ignored signal with it when it ends, so the other
    // tests do not run under them.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int code = 0;
        try {
            TBigIniFile ini(File);
            ini.SetTextBufferSize(1024); // several write() calls, the later ones fail
            ini.WriteString("Timer", "Big", std::string(64 * 1024, 'x'));
            ::signal(SIGXFSZ, SIG_IGN);
            // Going over the limit raises SIGXFSZ, which would end the process. Once that signal
            // is ignored, write() fails with EFBIG and the engine can report it. The buffer of
            // 1024 bytes lets the first writes succeed, so a partly written temporary file exists
            // when the failure comes.
            struct rlimit limit {};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 8192;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // The exit code tells the parent what went wrong: 10 is a save that succeeded, 11
            // another error number, 12 a lost Modified flag and 13 an exception from elsewhere. 0
            // is the expected run.
            try {
                ini.UpdateFile();
                code = 10; // saved despite the limit
            } catch (const EInOutError& e) {
                code = e.ErrorCode == EFBIG ? 0 : 11;
            }
            // The change must still be pending after the failure. That also means the destructor
            // saves again, and closing stderr first keeps its message out of the test output.
            if (code == 0 && !ini.Modified())
                code = 12;
            // The destructor tries again, fails again, and must not throw.
            ::close(2);
        } catch (...) {
            code = 13;
        }
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // An exception that escaped the destructor would end the child by a signal, and this check
    // would catch it.
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Get(File), old);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Velmor.cfg", "Velmor.cfg.lock"}))
        << "temporary file removed";
}

TEST_F(BigIniFiles, SymbolicLinkStaysALink) {
    ASSERT_EQ(::mkdir((Dir + "/real").c_str(), 0700), 0);
    const std::string target = Dir + "/real/settings.ini";
    Put(target, "[A]\r\nk=1\r\n");
    // The link text is relative and is resolved from the folder that holds the link, not from the
    // current folder of the process.
    ASSERT_EQ(::symlink("real/settings.ini", File.c_str()), 0);
    {
        TBigIniFile ini(File);
        EXPECT_EQ(ini.ReadString("A", "k", ""), "1");
        ini.WriteString("A", "k", "2");
    }
    struct stat st {};
    ASSERT_EQ(::lstat(File.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Get(target), "[A]\r\nk=2\r\n\r\n");
    // No Velmor.cfg.lock appears beside the link, so the lock of a linked file is not named after
    // the link's own path.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Velmor.cfg", "real"}));

    // A link whose target does not exist yet: the target is created.
    const std::string dangling = Dir + "/dangling.cfg";
    ASSERT_EQ(::symlink((Dir + "/real/new.ini").c_str(), dangling.c_str()), 0);
    {
        TBigIniFile ini(dangling);
        ini.WriteString("B", "x", "1");
    }
    // Replacing the link itself would leave a regular file here with the right content, so the
    // type is checked as well as the text at the target.
    ASSERT_EQ(::lstat(dangling.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Get(Dir + "/real/new.ini"), "[B]\r\nx=1\r\n\r\n");
}

TEST_F(BigIniFiles, PermissionBitsAreKept) {
    for (mode_t mode : {0600, 0640, 0604, 0664}) {
        Put(File, "[A]\r\nk=1\r\n");
        ASSERT_EQ(::chmod(File.c_str(), mode), 0);
        // The strict mask shows whether the mode is really copied. A new file created under 0077
        // loses its group and other bits, so 0664 would come out as 0600 unless the engine sets it
        // again.
        const mode_t mask = ::umask(0077);
        {
            TBigIniFile ini(File);
            ini.WriteString("A", "k", "2");
        }
        ::umask(mask);
        // The mask 07777 also covers the set-id and sticky bits, so a stray one would fail the
        // test.
        EXPECT_EQ(Stat(File).st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(Get(File), "[A]\r\nk=2\r\n\r\n");
    }
}

TEST_F(BigIniFiles, NewFileGetsDefaultModeUnderUmask) {
    // With no old file to copy a mode from, the usual 0666 is cut by the mask: 022 gives 0644, 077
    // gives 0600 and 002 gives 0664.
    for (mode_t mask : {022, 077, 002}) {
        ::unlink(File.c_str());
        // The save happens in the destructor, so the mask may be put back only after the inner
        // block has closed.
        const mode_t old = ::umask(mask);
        {
            TBigIniFile ini(File);
            ini.WriteString("A", "k", "1");
        }
        ::umask(old);
        EXPECT_EQ(Stat(File).st_mode & 07777, 0666 & ~mask) << std::oct << mask;
    }
}

TEST_F(BigIniFiles, SaveReplacesTheFileAtomically) {
    // The old file is never opened for writing: a reader that holds it open
    // keeps seeing the whole old content.
    Put(File, "[A]\r\nk=1\r\n");
    // This descriptor stays tied to the old inode, whatever the name points to later.
    const int fd = ::open(File.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    {
        TBigIniFile ini(File);
        ini.WriteString("A", "k", "a much longer value than before");
    }
    char buf[64] = {};
    // Had the save written into the same file, this would return the longer new value. A failed
    // read counts as empty text, so it fails the comparison.
    const ssize_t n = ::pread(fd, buf, sizeof buf, 0);
    ::close(fd);
    EXPECT_EQ(std::string(buf, n > 0 ? static_cast<size_t>(n) : 0), "[A]\r\nk=1\r\n");
    EXPECT_EQ(Get(File), "[A]\r\nk=a much longer value than before\r\n\r\n");
}

// Special files where the settings file should be.

TEST_F(BigIniFiles, OnlyRegularFilesAreRead) {
    // Opening a FIFO used to wait for a writer forever, and /dev/zero was
    // read until memory ran out. A hang fails here within seconds.
    ::alarm(20);
    // The alarm ends the whole test process by its default action, so it is cancelled at the end
    // of this test to spare those that follow.
    const std::string fifo = Dir + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = Dir + "/folder";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::string socketPath = Dir + "/socket";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and the last byte is never written, so the path stays terminated
    // even if it has to be cut.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Each case holds the path to link to, words expected in the full message, the error number
    // and the exact reason part. A folder gets the system's own error text, the others get the
    // engine's.
    const struct {
        std::string target;
        const char* kind;
        int code;
        std::string reason;
    } cases[] = {
        {fifo, "is a FIFO", EINVAL, "it is a FIFO (named pipe), not a regular file"},
        {"/dev/zero", "is a character device", EINVAL,
         "it is a character device, not a regular file"},
        {socketPath, "is a socket", EINVAL, "it is a socket, not a regular file"},
        {folder, "Is a directory", EISDIR, std::strerror(EISDIR)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        ::unlink(File.c_str());
        // Going through a link lets one path stand for each kind, /dev/zero included. The error
        // must still name File, the path the object was given, not the link's target.
        ASSERT_EQ(::symlink(c.target.c_str(), File.c_str()), 0);
        try {
            TBigIniFile ini(File);
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode, c.code);
            EXPECT_NE(std::string(e.what()).find(File), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.kind), std::string::npos) << e.what();
            ExpectParts(e, "Cannot read \"%1\": %2", c.reason);
            EXPECT_EQ(e.Args, std::vector<std::string>{File});
        }
    }
    ::close(sock);
    ::alarm(0);
}

TEST_F(BigIniFiles, FileLargerThanTheBoundIsRefusedUnread) {
    // Sparse: no disk space, and nothing of it may be read into memory.
    Put(File, "[A]\r\nk=1\r\n");
    // Makes the file 268435457 bytes long, one byte over 256 * 1024 * 1024, so it tests the bound
    // at its very edge. Extending with truncate leaves a hole that takes no space.
    ASSERT_EQ(::truncate(File.c_str(), off_t{256} * 1024 * 1024 + 1), 0);
    try {
        TBigIniFile ini(File);
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, EFBIG);
        EXPECT_NE(std::string(e.what()).find(File), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("larger than 256 MB"), std::string::npos) << e.what();
        // The %1 here belongs to the reason and is filled from ReasonArgs with the size. It has
        // nothing to do with the %1 of the summary, which is the file name.
        ExpectParts(e, "Cannot read \"%1\": %2",
                    "it is larger than %1, too large for a settings file");
    }
}

TEST_F(BigIniFiles, SaveNeverReplacesASpecialFile) {
    // A FIFO, and for root a device node (a copy of /dev/null's), at the
    // file's place or where a link from there points.
    auto make = [](const std::string& Path, mode_t Type) {
        return Type == S_IFIFO ? ::mkfifo(Path.c_str(), 0600)
                               : ::mknod(Path.c_str(), S_IFCHR | 0666, ::makedev(1, 3));
    };
    for (const mode_t type : {S_IFIFO, S_IFCHR}) {
        for (const bool viaLink : {false, true}) {
            SCOPED_TRACE(std::string(type == S_IFIFO ? "FIFO" : "device") +
                         (viaLink ? " through a link" : ""));
            const std::string special = viaLink ? Dir + "/special" : File;
            {
                // The object loads while nothing is at the path, so the constructor succeeds. The
                // special file appears afterwards and only the save meets it.
                TBigIniFile ini(File);
                ini.WriteString("A", "k", "1");
                if (make(special, type) != 0) {
                    // Making a FIFO needs no special right, so a failure there is a real one. For
                    // a device node the round is left out, and leaving the block still runs the
                    // destructor, which saves a plain file.
                    ASSERT_EQ(type, S_IFCHR) << std::strerror(errno);
                    continue; // no right to make device nodes
                }
                if (viaLink) {
                    ASSERT_EQ(::symlink(special.c_str(), File.c_str()), 0);
                }
                // Taken after the special file is in place. Earlier rounds may have left a lock
                // file, so the comparison is with this moment rather than with a fixed list.
                const std::vector<std::string> before = Listing();
                try {
                    ini.UpdateFile();
                    ADD_FAILURE() << "no error";
                } catch (const EInOutError& e) {
                    // The save names the place where it would write, so through a link the message
                    // holds the target's path and not the link's.
                    EXPECT_NE(std::string(e.what()).find(special), std::string::npos) << e.what();
                    EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos)
                        << e.what();
                }
                EXPECT_TRUE(ini.Modified());
                struct stat st {};
                ASSERT_EQ(::stat(File.c_str(), &st), 0);
                // stat follows the link, so this looks at the special file in both variants.
                EXPECT_EQ(st.st_mode & S_IFMT, type) << "left as it was";
                EXPECT_EQ(Listing(), before) << "nothing created";
                // Clears the way while ini still has its change pending. Without a link, special
                // is the same path as File and the second unlink simply finds nothing.
                ASSERT_EQ(::unlink(File.c_str()), 0);
                ::unlink(special.c_str());
                // The destructor saves into a plain file again.
            }
            EXPECT_EQ(Get(File), "[A]\r\nk=1\r\n\r\n");
            ::unlink(File.c_str());
        }
    }
}

// Temporary files left by saves that never finished.

TEST_F(BigIniFiles, SaveRemovesTemporaryFilesOfDeadWritersOnly) {
    // A child that has ended and been waited for gives a process number that was real and is now
    // free. Without the wait it would remain as a zombie, and its number would still count as in
    // use.
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string dead = std::to_string(gone);
    const std::string live = std::to_string(::getpid());
    // The engine's temporary names are a dot, the file name, ".tmp-", the writer's process number,
    // a dash and a further number. Both names fit that and belong to the dead process.
    const std::vector<std::string> removed = {
        ".Velmor.cfg.tmp-" + dead + "-1",
        ".Velmor.cfg.tmp-" + dead + "-42",
    };
    // Each of these misses one condition for removal, so a looser match on the name would delete
    // at least one of them.
    const std::vector<std::string> kept = {
        ".Velmor.cfg.tmp-" + live + "-1",   // its writer runs
        ".Other.cfg.tmp-" + dead + "-1",    // another file's
        "Velmor.cfg.tmp-" + dead + "-1",    // not the engine's name
        ".Velmor.cfg.tmp-" + dead,          // no number
        ".Velmor.cfg.tmp-" + dead + "-1.x", // more after it
        ".Velmor.cfg.tmp-0" + dead + "-1",  // not how a pid is written
    };
    for (const auto& name : removed)
        Put(Dir + "/" + name, "[A]\r\n");
    for (const auto& name : kept)
        Put(Dir + "/" + name, "[A]\r\n");
    {
        TBigIniFile ini(File);
        ini.WriteString("A", "k", "1");
    }
    std::vector<std::string> expected = kept;
    expected.push_back("Velmor.cfg");
    expected.push_back("Velmor.cfg.lock");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listing(), expected);
}

TEST_F(BigIniFiles, SaveOfAWriterKilledMidSaveIsCleanedUpByTheNext) {
    Put(File, "[A]\r\nk=1\r\n");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // One byte per write(): the save takes far longer than the parent
        // needs to see its temporary file and kill it.
        TBigIniFile ini(File);
        // At one byte per write(), the 16 MiB value needs more than 16 million calls.
        ini.SetTextBufferSize(1);
        ini.WriteString("A", "big", std::string(16 * 1024 * 1024, 'x'));
        try {
            ini.UpdateFile();
        } catch (...) {
        }
        ::_exit(0);
    }
    // The dash at the end matters: without it process 123 would also match a file of process 1234.
    const std::string temp = "." + std::string("Velmor.cfg.tmp-") + std::to_string(child) + "-";
    bool seen = false;
    // Looks up to 20000 times with a pause of a millisecond, so it gives up after some 20 seconds
    // if the temporary file never shows.
    for (int i = 0; i < 20000 && !seen; ++i) {
        for (const auto& name : Listing())
            seen = seen || name.compare(0, temp.size(), temp) == 0;
        if (!seen)
            ::usleep(1000);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    // The child is waited for before the checks on seen, so a failing check leaves no process
    // behind.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(seen) << "the child's save never started";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child's save finished before it was killed";
    {
        // The killed writer's lock went with it.
        TBigIniFile ini(File);
        // If the dead process still held the lock, this save would give up after its wait and
        // throw, which fails the test instead of hanging it.
        ini.SetLockWait(1000);
        ini.WriteString("A", "k", "2");
        ini.UpdateFile();
    }
    EXPECT_EQ(Get(File), "[A]\r\nk=2\r\n\r\n");
    // The new save also removed the killed writer's temporary file. The big value never reached
    // the settings file, because the rename had not happened.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Velmor.cfg", "Velmor.cfg.lock"}));
}

// Saves of several processes.

TEST_F(BigIniFiles, ConcurrentSavesOfTwoProcessesLoseNoKey) {
    // Each process writes its own keys, a few at a time, each batch through
    // a fresh object that saves. Without a lock between re-read and rename,
    // one save replaces a file the other has just written.
    constexpr int Processes = 2;
    constexpr int Rounds = 60;
    constexpr int PerRound = 5;
    Put(File, "[A]\r\nk=1\r\n");
    // A starting gate: the children block in read() and no byte is ever sent. They are let go by
    // end of file, once the parent closes its write end after the last fork. That works only
    // because each child closes its own copy of the write end too.
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < Processes; ++p) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(gate[1]);
            char c;
            if (::read(gate[0], &c, 1) < 0) // all start together
                ::_exit(2);
            int code = 0;
            try {
                for (int r = 0; r < Rounds; ++r) {
                    // A fresh object in each round loads what is on disk by then, which often
                    // includes keys of the other process.
                    TBigIniFile ini(File);
                    for (int k = 0; k < PerRound; ++k)
                        ini.WriteInteger("P" + std::to_string(p),
                                         "k" + std::to_string(r * PerRound + k), r);
                    ini.UpdateFile();
                }
            } catch (const std::exception& e) {
                std::fprintf(stderr, "child %d: %s\n", p, e.what());
                code = 1;
            }
            ::_exit(code);
        }
        children.push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    TBigIniFile ini(File);
    EXPECT_EQ(ini.ReadString("A", "k", ""), "1");
    // Each key holds the number of its round: k17 was written in round 3 as 3 * 5 + 2, and 17 / 5
    // gives 3 again. A missing key reads as -1, which no round has, so it is counted as lost.
    int lost = 0;
    for (int p = 0; p < Processes; ++p)
        for (int k = 0; k < Rounds * PerRound; ++k)
            if (ini.ReadInteger("P" + std::to_string(p), "k" + std::to_string(k), -1) !=
                k / PerRound)
                ++lost;
    EXPECT_EQ(lost, 0) << "of " << Processes * Rounds * PerRound << " keys";
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Velmor.cfg", "Velmor.cfg.lock"}));
}

TEST_F(BigIniFiles, SaveGivesUpWhenTheLockIsNotReleased) {
    const std::string text = "[A]\r\nk=1\r\n";
    Put(File, text);
    TBigIniFile ini(File);
    ini.WriteString("A", "k", "2");
    const std::string lockPath = File + ".lock";
    // A flock lock belongs to the open file, not to the process, so holding it through this
    // descriptor blocks the engine although both run in one process.
    const int held = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // Keeps the test short: the save gives up after this wait instead of the default one.
    ini.SetLockWait(50);
    try {
        ini.UpdateFile();
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, EWOULDBLOCK);
        EXPECT_NE(std::string(e.what()).find(lockPath), std::string::npos) << e.what();
        // The reason has two arguments of its own, the path of the lock file and the time waited.
        ExpectParts(e, "Cannot save \"%1\": %2",
                    "another program holds its lock file \"%1\" and did not release it "
                    "within %2");
        EXPECT_EQ(e.ReasonArgs.at(0), lockPath);
    }
    EXPECT_TRUE(ini.Modified());
    EXPECT_EQ(Get(File), text);
    ::close(held);
    // Closing the descriptor released the lock, and the pending change is saved by the same object
    // without writing the key again.
    ini.UpdateFile();
    EXPECT_EQ(Get(File), "[A]\r\nk=2\r\n\r\n");
}

TEST_F(BigIniFiles, LockFileThatIsNoRegularFileIsRefused) {
    // A link planted there is not followed: nothing is created at its target.
    const std::string lockPath = File + ".lock";
    const std::string elsewhere = Dir + "/elsewhere";
    // Each case puts something else at the lock path. The link's target never exists, so a file
    // appearing there would show that the link was followed while opening the lock.
    const struct {
        const char* kind;
        std::function<int()> make;
    } cases[] = {
        {"is a symbolic link",
         [&] {
             return ::symlink(elsewhere.c_str(), lockPath.c_str());
         }},
        {"Is a directory",
         [&] {
             return ::mkdir(lockPath.c_str(), 0700);
         }},
        {"is a FIFO",
         [&] {
             return ::mkfifo(lockPath.c_str(), 0600);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_EQ(c.make(), 0);
        {
            TBigIniFile ini(File);
            ini.WriteString("A", "k", "1");
            try {
                ini.UpdateFile();
                ADD_FAILURE() << "no error";
            } catch (const EInOutError& e) {
                EXPECT_NE(std::string(e.what()).find(lockPath), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find(c.kind), std::string::npos) << e.what();
            }
            EXPECT_FALSE(Exists(File));
            EXPECT_FALSE(Exists(elsewhere));
            // remove() takes away a link, an empty folder or a FIFO alike, where unlink would fail
            // on the folder. It must happen inside the block, so that the destructor finds the
            // path free and can save.
            std::filesystem::remove(lockPath);
        }
        EXPECT_EQ(Get(File), "[A]\r\nk=1\r\n\r\n") << "saved once the way is clear";
        ::unlink(File.c_str());
        ::unlink(lockPath.c_str());
    }
}

// Several objects open on one file.

TEST_F(BigIniFiles, SavesOfTwoObjectsCombine) {
    Put(File, "[Timer]\r\nTimer=30000\r\n");
    // Both objects load before either one saves, so a does not know of the section that b adds.
    // Its save has to read the file again and apply its own change to that, instead of writing out
    // its older copy.
    TBigIniFile a(File);
    TBigIniFile b(File);
    b.WriteString("General", "LastDay", "14");
    b.UpdateFile();
    a.WriteString("Timer", "Title", "Tea");
    a.UpdateFile();
    EXPECT_EQ(Get(File),
              "[Timer]\r\nTimer=30000\r\nTitle=Tea\r\n\r\n[General]\r\nLastDay=14\r\n\r\n");
    EXPECT_EQ(a.ReadString("General", "LastDay", ""), "14") << "A holds the combined copy";
}

TEST_F(BigIniFiles, LastSaverWinsOnTheSameKey) {
    Put(File, "[General]\r\nLastDay=1\r\nNotifiers=1\r\n");
    TBigIniFile a(File);
    TBigIniFile b(File);
    // A writes back a value it read: no change of its own, so no say.
    a.WriteString("General", "Notifiers", "1");
    // Now a has one change, LastDay, and b has two. b saves first with 14 and 0. Then a reads the
    // file again and sets LastDay to -1, while Notifiers keeps the 0 from b.
    a.WriteString("General", "LastDay", "-1");
    b.WriteString("General", "LastDay", "14");
    b.WriteString("General", "Notifiers", "0");
    b.UpdateFile();
    a.UpdateFile();
    EXPECT_EQ(Get(File), "[General]\r\nLastDay=-1\r\nNotifiers=0\r\n\r\n");
}

TEST_F(BigIniFiles, ChangesAreReplayedInTheirOrder) {
    Put(File, "[A]\r\nk=1\r\n[B]\r\nk=1\r\nj=1\r\n[C]\r\nk=1\r\n");
    TBigIniFile a(File);
    TBigIniFile b(File);
    // The save of a repeats three steps on the file b has written: erase section A, add A with
    // fresh, delete k from B. Doing the erase last would lose fresh as well.
    a.EraseSection("A");
    a.WriteString("A", "fresh", "1"); // after the erase: survives it
    a.DeleteKey("B", "k");
    a.WriteString("", "", "ignored"); // not a change
    b.WriteString("A", "fromB", "2"); // erased again by A's replay
    b.WriteString("B", "k", "2");     // deleted again by A's replay
    b.WriteString("C", "k", "2");     // untouched by A
    b.WriteString("D", "k", "2");
    b.UpdateFile();
    a.UpdateFile();
    // Section A comes last because it was removed whole and then created anew. C and D show the
    // changes of b that a had no part in.
    EXPECT_EQ(Get(File), "[B]\r\nj=1\r\n\r\n[C]\r\nk=2\r\n\r\n[D]\r\nk=2\r\n\r\n"
                         "[A]\r\nfresh=1\r\n\r\n");
}

TEST_F(BigIniFiles, FileDeletedMeanwhileGetsOnlyOwnChanges) {
    Put(File, "[A]\r\nk=1\r\nj=1\r\n");
    TBigIniFile a(File);
    a.WriteString("A", "k", "2");
    // The object still holds j=1 from loading, but that was never its own change. The save applies
    // its changes to an empty file, so k alone comes back and j stays deleted.
    ASSERT_EQ(::unlink(File.c_str()), 0);
    a.UpdateFile();
    EXPECT_EQ(Get(File), "[A]\r\nk=2\r\n\r\n");
}

TEST_F(BigIniFiles, SameSizeSameTimeChangeIsNoticed) {
    // Another writer changed the content, but size and modification time
    // look the same; the content itself shows the change.
    Put(File, "[A]\r\nk=1\r\n");
    Age(File);
    TBigIniFile a(File);
    // Put writes into the same inode, and k=7 is as long as k=1, so after Age nothing but the
    // bytes themselves differs. Trusting size and time would bring the old k=1 back.
    Put(File, "[A]\r\nk=7\r\n");
    Age(File);
    a.WriteString("A", "j", "2");
    a.UpdateFile();
    EXPECT_EQ(Get(File), "[A]\r\nk=7\r\nj=2\r\n\r\n");
}

TEST_F(BigIniFiles, MergeKeepsFailedSaveRetryable) {
    Put(File, "[A]\r\nk=1\r\n");
    TBigIniFile a(File);
    TBigIniFile b(File);
    a.WriteString("A", "mine", "1");
    // At 16384 bytes this value alone is four times the limit of 4096 set below, so the combined
    // content cannot be written.
    const std::string theirs(16 * 1024, 't');
    b.WriteString("A", "theirs", theirs);
    b.UpdateFile();
    const std::string saved = Get(File);
    // A's save takes in B's save, then fails to write: the file size limit is
    // below the combined content.
    auto* const oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlim_t oldLimit = limit.rlim_cur;
    limit.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    // The result is kept and checked later: while the limit is on, it applies to any file this
    // process writes, a redirected test log included.
    int error = 0;
    try {
        a.UpdateFile();
    } catch (const EInOutError& e) {
        error = e.ErrorCode;
    }
    limit.rlim_cur = oldLimit;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(error, EFBIG);
    EXPECT_TRUE(a.Modified());
    EXPECT_EQ(Get(File), saved);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Velmor.cfg", "Velmor.cfg.lock"}));
    // The failed save has already taken b's value into memory, so a read shows it although nothing
    // was written. The change called mine is still pending.
    EXPECT_EQ(a.ReadString("A", "theirs", ""), theirs);
    // The next save writes both.
    a.UpdateFile();
    EXPECT_FALSE(a.Modified());
    // The key theirs comes before mine because a's change was applied on top of the file as b had
    // saved it.
    EXPECT_EQ(Get(File), "[A]\r\nk=1\r\ntheirs=" + theirs + "\r\nmine=1\r\n\r\n");
}

TEST_F(BigIniFiles, SetFileNameSavesAndLoadsAnother) {
    const std::string other = Dir + "/Kestrine.cfg";
    Put(other, "[Clock]\r\nTop=5\r\n");
    TBigIniFile ini(File);
    ini.WriteString("A", "k", "1");
    // Pending changes go to the old file first, then the new one is loaded in place of the old
    // content. The keys of the two files do not mix.
    ini.SetFileName(other);
    EXPECT_EQ(Get(File), "[A]\r\nk=1\r\n\r\n");
    EXPECT_FALSE(ini.Modified());
    EXPECT_EQ(ini.FileName(), other);
    EXPECT_EQ(ini.ReadString("A", "k", "-"), "-");
    EXPECT_EQ(ini.ReadInteger("Clock", "Top", 0), 5);
}

TEST_F(BigIniFiles, LoadOptionsApplyWhenSetBeforeLoading) {
    Put(File, "[A]\r\n; comment\r\nk = 'v'\r\n");
    // With an empty name nothing is loaded yet, which leaves room to set the options. A
    // constructor given File would have read it before they could take effect.
    TBigIniFile ini("");
    ini.SetDropComments(true);
    ini.SetTrimAroundEquals(true);
    ini.SetStripQuotes(true);
    ini.SetFileName(File);
    // Trimming turns "k = 'v'" into the key k with the value 'v' in quotes, and stripping then
    // leaves v. The dropped comment does not count as a change.
    EXPECT_EQ(ini.ReadString("A", "k", ""), "v");
    EXPECT_FALSE(ini.Modified());
}

TEST_F(BigIniFiles, NoFileNameReadsAndWritesNothing) {
    TBigIniFile ini("");
    ini.WriteString("A", "k", "1");
    EXPECT_EQ(ini.ReadString("A", "k", ""), "1");
    // With no name there is nowhere to write, so this clears Modified without an error and the
    // values stay in memory only.
    ini.UpdateFile();
    EXPECT_FALSE(ini.Modified());
    EXPECT_TRUE(Listing().empty());
}

} // namespace

// A path that holds "%2" stays as it is: the parts are filled in one pass.
TEST(BigIniErrorText, PlaceholdersAreFilledInOnePass) {
    // Filling one placeholder after another would put the path in first and then replace the %2
    // inside it with "No such file".
    EXPECT_EQ(bigini::FillIn("Cannot read \"%1\": %2", {"/home/100%2/a.cfg", "No such file"}),
              "Cannot read \"/home/100%2/a.cfg\": No such file");
    // A placeholder without a matching argument stays as written, and so does a percent sign with
    // no number after it.
    EXPECT_EQ(bigini::FillIn("%1 and %3", {"a"}), "a and %3");
    EXPECT_EQ(bigini::FillIn("100% %", {}), "100% %");
}

// The keys a new file starts with: only the save that makes the file adds
// them, and only those the object does not hold; a file that is there keeps
// what it has, and one deleted before the save counts as new.
TEST_F(BigIniFiles, NewFileKeysGoOnlyIntoTheSaveThatMakesTheFile) {
    const std::vector<TBigIniFile::TNewFileKey> keys{{"Chime", "Quiet", "1"},
                                                     {"Alarm", "Grace", "60"}};
    // The third case starts from the same file as the second but must end like the first: with the
    // file gone before the save, Title is lost and the starting keys are added.
    const struct {
        const char* name;
        const char* before; // nullptr: no file
        bool deleteBeforeSave;
        const char* after;
    } cases[] = {
        {"no file", nullptr, false,
         "[Chime]\r\nQuiet=0\r\nSound=x\r\n\r\n[Alarm]\r\nGrace=60\r\n\r\n"},
        {"a file without the keys", "[Timer]\r\nTitle=T\r\n", false,
         "[Timer]\r\nTitle=T\r\n\r\n[Chime]\r\nQuiet=0\r\nSound=x\r\n\r\n"},
        {"a file deleted before the save", "[Timer]\r\nTitle=T\r\n", true,
         "[Chime]\r\nQuiet=0\r\nSound=x\r\n\r\n[Alarm]\r\nGrace=60\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(File.c_str());
        if (c.before)
            Put(File, c.before);
        TBigIniFile ini(File);
        // Reports what loading found. The save later sets it to true, also where the file was
        // missing at first.
        EXPECT_EQ(ini.FileExisted(), c.before != nullptr);
        ini.SetNewFileKeys(keys);
        // A key the object holds keeps its value.
        ini.WriteString("Chime", "Quiet", "0");
        ini.WriteString("Chime", "Sound", "x");
        if (c.deleteBeforeSave)
            ::unlink(File.c_str());
        ini.UpdateFile();
        EXPECT_EQ(Get(File), c.after);
        EXPECT_TRUE(ini.FileExisted());
    }
}
