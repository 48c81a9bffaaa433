// The one file writer: what it replaces, what it refuses before opening anything, and that a refusal,
// a failure or an end of the program in the middle of a save leaves the folder as it was.

#include "runtime/files/file_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using runtime::WriteFailure;
using runtime::WriteFault;
using runtime::writeWholeFile;

class FileWriter : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    QByteArray native(const QString& name) const { return QFile::encodeName(path(name)); }

    void put(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }

    // Every entry of the folder, hidden ones too, so that a file left beside the target shows.
    QStringList entries() const
    {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    mode_t kindOf(const QString& name) const
    {
        struct stat entry {};
        EXPECT_EQ(lstat(native(name).constData(), &entry), 0) << name.toStdString();
        return entry.st_mode & S_IFMT;
    }

    QTemporaryDir folder;
};

TEST_F(FileWriter, ReplacesAFileWholeKeepingItsPermissionsAndLeavesNothingBeside)
{
    put("old.csv", QByteArray(5000, 'o'));
    ASSERT_EQ(chmod(native("old.csv").constData(), 0640), 0);
    EXPECT_EQ(writeWholeFile(path("old.csv"), "new\n"), std::nullopt);
    EXPECT_EQ(read("old.csv"), "new\n");
    struct stat entry {};
    ASSERT_EQ(stat(native("old.csv").constData(), &entry), 0);
    EXPECT_EQ(entry.st_mode & 07777, 0640u);

    EXPECT_EQ(writeWholeFile(path("Πίνακας εξόφλησης.csv"), "πρώτο"), std::nullopt);
    EXPECT_EQ(read("Πίνακας εξόφλησης.csv"), "πρώτο");
    EXPECT_EQ(entries(), (QStringList{"old.csv", "Πίνακας εξόφλησης.csv"}));
}

TEST_F(FileWriter, ALinkToAFileIsWrittenThroughAndStaysALink)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("real"));
    put("real/target.csv", "old");
    ASSERT_EQ(symlink("real/target.csv", native("link.csv").constData()), 0);
    EXPECT_EQ(writeWholeFile(path("link.csv"), "new"), std::nullopt);
    EXPECT_EQ(kindOf("link.csv"), static_cast<mode_t>(S_IFLNK));
    EXPECT_EQ(read("real/target.csv"), "new");
    EXPECT_EQ(QDir(path("real")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"target.csv"});
}

// Anything but a regular file that holds the name is refused and stays what it was; a FIFO is never
// opened (its test has a time limit, so a writer that opened it would fail instead of hanging).
TEST_F(FileWriter, RefusesWhatIsNoRegularFileWithoutOpeningIt)
{
    ASSERT_EQ(mkfifo(native("fifo").constData(), 0644), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = native("socket");
    ASSERT_LT(socketName.size(), static_cast<qsizetype>(sizeof address.sun_path));
    std::copy(socketName.begin(), socketName.end(), address.sun_path);
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const struct {
        const char* name;
        const char* linkTo; // a symbolic link of that name to this, or nothing
        WriteFault fault;
        mode_t kind;
    } cases[] = {
        {"fifo", nullptr, WriteFault::Fifo, S_IFIFO},
        {"folder", nullptr, WriteFault::Folder, S_IFDIR},
        {"socket", nullptr, WriteFault::Socket, S_IFSOCK},
        {"to-fifo", "fifo", WriteFault::Fifo, S_IFLNK},
        {"to-folder", "folder", WriteFault::Folder, S_IFLNK},
        {"to-null", "/dev/null", WriteFault::Device, S_IFLNK},
        {"dangling", "nothing here", WriteFault::DanglingLink, S_IFLNK},
        {"loop-a", "loop-b", WriteFault::LinkLoop, S_IFLNK},
        {"loop-b", "loop-a", WriteFault::LinkLoop, S_IFLNK},
    };
    for (const auto& c : cases) {
        if (c.linkTo) {
            ASSERT_EQ(symlink(c.linkTo, native(c.name).constData()), 0);
        }
    }
    const QStringList before = entries();
    for (const auto& c : cases) {
        const std::optional<WriteFailure> failure = writeWholeFile(path(c.name), "bytes");
        ASSERT_TRUE(failure) << c.name;
        EXPECT_EQ(failure->fault, c.fault) << c.name;
        EXPECT_EQ(kindOf(c.name), c.kind) << c.name;
    }
    EXPECT_EQ(entries(), before);
    EXPECT_TRUE(QDir(path("folder")).isEmpty());
    close(listening);
}

// A name the system holds in bytes that are not UTF-8 reaches the program with U+FFFD in their place:
// writing to it would write another file, so it is refused.
TEST_F(FileWriter, ANameWhoseBytesAreLostIsRefusedAndNoOtherFileIsWritten)
{
    const QByteArray undecodable = QFile::encodeName(folder.path()) + "/r\xff.csv";
    const int old = open(undecodable.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(old, 0);
    ASSERT_EQ(write(old, "old", 3), 3);
    close(old);
    const QString chosen = QFile::decodeName(undecodable);
    ASSERT_TRUE(chosen.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(writeWholeFile(chosen, "new"), (WriteFailure{WriteFault::UndecodableName, {}}));
    EXPECT_FALSE(QFile::exists(chosen)) << "the name re-encoded is another file";
    struct stat entry {};
    ASSERT_EQ(stat(undecodable.constData(), &entry), 0);
    EXPECT_EQ(entry.st_size, 3);
    // QDir lists no name it cannot decode, and cannot remove it either.
    ASSERT_EQ(unlink(undecodable.constData()), 0);
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(FileWriter, AMissingFolderIsSaidAndNothingIsCreated)
{
    EXPECT_EQ(writeWholeFile(path("none/old.csv"), "new"), (WriteFailure{WriteFault::NoFolder, {}}));
    put("file", "old");
    EXPECT_EQ(writeWholeFile(path("file/old.csv"), "new"), (WriteFailure{WriteFault::NoFolder, {}}));
    EXPECT_EQ(entries(), QStringList{"file"});
}

// The folder would let a new file take its place, but the user may not write this one.
TEST_F(FileWriter, AFileTheUserMayNotWriteIsKept)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "root may write any file";
    }
    put("kept.csv", "old");
    ASSERT_EQ(chmod(native("kept.csv").constData(), 0444), 0);
    EXPECT_EQ(writeWholeFile(path("kept.csv"), "new"), (WriteFailure{WriteFault::NoPermission, {}}));
    EXPECT_EQ(read("kept.csv"), "old");
    EXPECT_EQ(entries(), QStringList{"kept.csv"});
}

// Whether the file is the new file of a save over target: on its file system, holding bytes, not the
// target, and unnamed or named in its folder.
bool isNewFileOf(const struct stat& file, const QString& target)
{
    struct stat old {};
    if (!S_ISREG(file.st_mode) || file.st_size == 0 ||
        stat(QFile::encodeName(target).constData(), &old) != 0 || file.st_dev != old.st_dev ||
        file.st_ino == old.st_ino) {
        return false;
    }
    if (file.st_nlink == 0) {
        return true;
    }
    const QDir folder = QFileInfo(target).dir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        struct stat entry {};
        if (lstat(QFile::encodeName(folder.filePath(name)).constData(), &entry) == 0 &&
            entry.st_ino == file.st_ino) {
            return true;
        }
    }
    return false;
}

// Whether the process has the new file of a save over target open, named or not. Files are told by
// device and inode: the names /proc gives depend on the mount namespace and root of whoever asks.
bool writesInto(pid_t process, const QString& target)
{
    const QString open = QStringLiteral("/proc/%1/fd").arg(process);
    for (const QString& descriptor : QDir(open).entryList(QDir::Files | QDir::System)) {
        struct stat file {};
        if (stat(QFile::encodeName(open + u'/' + descriptor).constData(), &file) == 0 &&
            isNewFileOf(file, target)) {
            return true;
        }
    }
    return false;
}

// Saves many bytes over old.csv in a child process and ends it by the signal once its new file holds
// bytes; the child's wait status. Without /proc the writer cannot name an unnamed file, and writes a
// named one beside the target instead: hiding it takes a mount namespace of the child's own (root).
int statusOfASaveEndedBy(int signal, const QString& target, bool withoutProc)
{
    static const QByteArray large(256 << 20, 'n');
    const pid_t saving = fork();
    if (saving == 0) {
        if (withoutProc &&
            (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
             mount("tmpfs", "/proc", "tmpfs", 0, nullptr) != 0)) {
            _exit(77);
        }
        writeWholeFile(target, large);
        _exit(0);
    }
    int status = 0;
    while (!writesInto(saving, target) && waitpid(saving, &status, WNOHANG) == 0) {
    }
    if (waitpid(saving, &status, WNOHANG) == 0) {
        kill(saving, signal);
        waitpid(saving, &status, 0);
    }
    return status;
}

// A save ended while it writes: the old file stays whole and nothing is left beside it, whether the
// program is killed (nothing can remove a name then) or ended by a signal it could catch.
TEST_F(FileWriter, AProgramEndedInTheMiddleOfASaveLeavesOnlyTheOldFile)
{
    for (const int signal : {SIGKILL, SIGTERM, SIGHUP}) {
        put("old.csv", "old");
        const int status = statusOfASaveEndedBy(signal, path("old.csv"), false);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save ended before the signal " << signal;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(read("old.csv"), "old") << signal;
        EXPECT_EQ(entries(), QStringList{"old.csv"}) << signal;
    }
}

// Where no unnamed file can be linked, the named one beside the target is removed on the way out.
TEST_F(FileWriter, AProgramEndedInTheMiddleOfASaveByAFileBesideLeavesOnlyTheOldFileAsRoot)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "hiding /proc needs root";
    }
    for (const int signal : {SIGTERM, SIGHUP}) {
        put("old.csv", "old");
        const int status = statusOfASaveEndedBy(signal, path("old.csv"), true);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
            GTEST_SKIP() << "no mount namespace";
        }
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save ended before the signal " << signal;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(read("old.csv"), "old") << signal;
        EXPECT_EQ(entries(), QStringList{"old.csv"}) << signal;
    }
}

// Only root makes device nodes: a copy of /dev/full, which fails every write, and a link to it.
TEST_F(FileWriter, ADeviceAndALinkToItAreRefusedAndStayDevicesAsRoot)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "making a device node needs root";
    }
    if (mknod(native("full").constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        GTEST_SKIP() << "mknod refused: " << strerror(errno);
    }
    ASSERT_EQ(symlink("full", native("to-full").constData()), 0);
    for (const char* name : {"full", "to-full"}) {
        EXPECT_EQ(writeWholeFile(path(name), "bytes"), (WriteFailure{WriteFault::Device, {}})) << name;
    }
    EXPECT_EQ(kindOf("full"), static_cast<mode_t>(S_IFCHR));
    EXPECT_EQ(kindOf("to-full"), static_cast<mode_t>(S_IFLNK));
    EXPECT_EQ(entries(), (QStringList{"full", "to-full"}));
}

} // namespace
