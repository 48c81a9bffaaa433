#include "runtime/files/file_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <variant>

namespace runtime {
namespace {

WriteFailure systemFailure(int error)
{
    switch (error) {
    case ENOSPC:
        return {WriteFault::NoSpace, {}};
    case EDQUOT:
        return {WriteFault::Quota, {}};
    case EFBIG:
        return {WriteFault::TooLarge, {}};
    case EACCES:
    case EPERM:
        return {WriteFault::NoPermission, {}};
    case EROFS:
        return {WriteFault::ReadOnly, {}};
    case ENOENT:
    case ENOTDIR:
        return {WriteFault::NoFolder, {}};
    case EISDIR:
        return {WriteFault::Folder, {}};
    case ELOOP:
        return {WriteFault::LinkLoop, {}};
    default:
        return {WriteFault::Other, qt_error_string(error)};
    }
}

// What holds the name when it is not a regular file.
std::optional<WriteFailure> notRegular(mode_t mode)
{
    if (S_ISREG(mode)) {
        return std::nullopt;
    }
    if (S_ISDIR(mode)) {
        return WriteFailure{WriteFault::Folder, {}};
    }
    if (S_ISFIFO(mode)) {
        return WriteFailure{WriteFault::Fifo, {}};
    }
    if (S_ISSOCK(mode)) {
        return WriteFailure{WriteFault::Socket, {}};
    }
    return WriteFailure{WriteFault::Device, {}};
}

// The file the bytes replace or create: the name itself, or the regular file a symbolic link leads
// to. Looked at with lstat and stat only: nothing is opened, so a FIFO cannot block.
struct Target {
    QByteArray name;
    std::optional<struct stat> existing;
};

std::variant<Target, WriteFailure> resolvedTargetOf(const QByteArray& name)
{
    struct stat entry {};
    if (lstat(name.constData(), &entry) != 0) {
        if (errno == ENOENT) {
            return Target{name, std::nullopt};
        }
        return systemFailure(errno);
    }
    if (!S_ISLNK(entry.st_mode)) {
        if (auto refused = notRegular(entry.st_mode)) {
            return *refused;
        }
        return Target{name, entry};
    }
    struct stat linked {};
    if (stat(name.constData(), &linked) != 0) {
        if (errno == ENOENT) {
            return WriteFailure{WriteFault::DanglingLink, {}};
        }
        return systemFailure(errno);
    }
    if (auto refused = notRegular(linked.st_mode)) {
        return *refused;
    }
    char* resolved = realpath(name.constData(), nullptr);
    if (!resolved) {
        return systemFailure(errno);
    }
    Target target{resolved, linked};
    free(resolved);
    return target;
}

// A file the user may not write is not replaced, though its folder would let a new one take its place.
std::variant<Target, WriteFailure> targetOf(const QByteArray& name)
{
    auto target = resolvedTargetOf(name);
    if (const auto* found = std::get_if<Target>(&target); found && found->existing) {
        if (access(found->name.constData(), W_OK) != 0) {
            return systemFailure(errno);
        }
    }
    return target;
}

QByteArray folderOf(const QByteArray& name)
{
    const qsizetype slash = name.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : name.left(slash);
}

// A hidden name beside the target that nothing holds yet, taken by take (which answers 0, or the errno
// of why it could not: EEXIST when the name is held).
std::variant<QByteArray, WriteFailure> takeNameBeside(const QByteArray& target,
                                                      const std::function<int(const QByteArray&)>& take)
{
    const QByteArray base = target.mid(target.lastIndexOf('/') + 1);
    const QByteArray folder = target.left(target.size() - base.size());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = folder + '.' + base + '.' +
                                QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".part";
        const int error = take(name);
        if (error == 0) {
            return name;
        }
        if (error != EEXIST) {
            return systemFailure(error);
        }
    }
    return systemFailure(EEXIST);
}

// While the new file has a name beside the target, an end by SIGTERM or SIGHUP removes that name
// first; a signal the program handles or ignores itself is left to it. SIGKILL cannot be caught: the
// unnamed file is what leaves nothing then.
class PartRemoval {
public:
    PartRemoval()
    {
        for (std::size_t index = 0; index < std::size(endingSignals); ++index) {
            sigaction(endingSignals[index], nullptr, &m_before[index]);
            m_taken[index] = m_before[index].sa_handler == SIG_DFL;
            if (m_taken[index]) {
                struct sigaction removal {};
                removal.sa_handler = removeAndEnd;
                sigemptyset(&removal.sa_mask);
                sigaction(endingSignals[index], &removal, nullptr);
            }
        }
    }
    ~PartRemoval()
    {
        s_part.store(nullptr);
        for (std::size_t index = 0; index < std::size(endingSignals); ++index) {
            if (m_taken[index]) {
                sigaction(endingSignals[index], &m_before[index], nullptr);
            }
        }
    }
    PartRemoval(const PartRemoval&) = delete;
    PartRemoval& operator=(const PartRemoval&) = delete;

    // The name to remove, if any, held by the caller until forget().
    void track(const QByteArray& part) { s_part.store(part.isEmpty() ? nullptr : part.constData()); }
    void forget() { s_part.store(nullptr); }

private:
    static void removeAndEnd(int signal)
    {
        if (const char* part = s_part.load()) {
            unlink(part);
        }
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }

    static constexpr int endingSignals[] = {SIGTERM, SIGHUP};
    static inline std::atomic<const char*> s_part{nullptr};
    struct sigaction m_before[std::size(endingSignals)]{};
    bool m_taken[std::size(endingSignals)]{};
};

// The file the bytes go to until it takes the target's name: unnamed where the file system makes such
// files (the system removes it with the program, however that ends), otherwise a hidden .part beside the
// target. Nobody else has opened either.
struct NewFile {
    int descriptor = -1;
    QByteArray part; // its name beside the target; empty while it is unnamed
};

bool linksByDescriptor()
{
    return access("/proc/self/fd", X_OK) == 0;
}

std::variant<NewFile, WriteFailure> createFor(const QByteArray& target)
{
    if (linksByDescriptor()) {
        const int file = open(folderOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (file >= 0) {
            return NewFile{file, {}};
        }
        if (errno != EOPNOTSUPP && errno != EISDIR) {
            return systemFailure(errno);
        }
    }
    int file = -1;
    auto part = takeNameBeside(target, [&file](const QByteArray& name) {
        file = open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        return file >= 0 ? 0 : errno;
    });
    if (auto* failed = std::get_if<WriteFailure>(&part)) {
        return *failed;
    }
    return NewFile{file, std::get<QByteArray>(std::move(part))};
}

// The unnamed file, written and synced, takes a hidden name beside the target, which the rename then
// moves over it: the system links no file over an existing name.
std::optional<WriteFailure> nameBeside(NewFile& file, const QByteArray& target, PartRemoval& removal)
{
    const QByteArray opened = "/proc/self/fd/" + QByteArray::number(file.descriptor);
    auto part = takeNameBeside(target, [&opened](const QByteArray& name) {
        return linkat(AT_FDCWD, opened.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0
                   ? 0
                   : errno;
    });
    if (auto* failed = std::get_if<WriteFailure>(&part)) {
        return *failed;
    }
    file.part = std::get<QByteArray>(std::move(part));
    removal.track(file.part);
    return std::nullopt;
}

// Every byte, or the error: a count short of what was asked is never taken as written.
std::optional<WriteFailure> writeAll(int file, const QByteArray& bytes)
{
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(file, next, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return systemFailure(written == 0 ? ENOSPC : errno);
        }
        next += written;
        left -= written;
    }
    return std::nullopt;
}

// The new file takes the old one's permissions and, where the user may give them, its owners.
std::optional<WriteFailure> keepAttributes(int file, const Target& target)
{
    if (!target.existing) {
        return std::nullopt;
    }
    if (fchmod(file, target.existing->st_mode & 07777) != 0) {
        return systemFailure(errno);
    }
    if (target.existing->st_uid != geteuid() || target.existing->st_gid != getegid()) {
        [[maybe_unused]] const int kept = fchown(file, target.existing->st_uid, target.existing->st_gid);
    }
    return std::nullopt;
}

std::optional<WriteFailure> fill(int file, const QByteArray& bytes, const Target& target)
{
    if (auto failed = writeAll(file, bytes)) {
        return failed;
    }
    if (auto failed = keepAttributes(file, target)) {
        return failed;
    }
    if (fsync(file) != 0) {
        return systemFailure(errno);
    }
    return std::nullopt;
}

// Nothing but a regular file, or no file, is ever renamed over, even if the name changed meanwhile.
std::optional<WriteFailure> stillReplaceable(const QByteArray& name)
{
    struct stat entry {};
    if (lstat(name.constData(), &entry) != 0) {
        return errno == ENOENT ? std::nullopt : std::optional(systemFailure(errno));
    }
    return notRegular(entry.st_mode);
}

std::optional<WriteFailure> replace(const QByteArray& part, const Target& target)
{
    if (auto refused = stillReplaceable(target.name)) {
        return refused;
    }
    if (rename(part.constData(), target.name.constData()) != 0) {
        return systemFailure(errno);
    }
    // The rename itself reaches the disk with its folder; a folder that cannot be synced keeps the file.
    const int folder = open(folderOf(target.name).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return std::nullopt;
}

std::variant<Target, WriteFailure> checkedTarget(const QString& path)
{
    if (path.contains(QChar::ReplacementCharacter)) {
        return WriteFailure{WriteFault::UndecodableName, {}};
    }
    return targetOf(QFile::encodeName(path));
}

} // namespace

std::optional<WriteFailure> refusalOf(const QString& path)
{
    const auto target = checkedTarget(path);
    if (const auto* refused = std::get_if<WriteFailure>(&target)) {
        return *refused;
    }
    return std::nullopt;
}

std::optional<WriteFailure> writeWholeFile(const QString& path, const QByteArray& bytes)
{
    // A file larger than the user's limit is an error to report, not a signal that ends the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto target = checkedTarget(path);
    if (const auto* refused = std::get_if<WriteFailure>(&target)) {
        return *refused;
    }
    const Target& into = std::get<Target>(target);
    PartRemoval removal;
    auto created = createFor(into.name);
    if (const auto* failed = std::get_if<WriteFailure>(&created)) {
        return *failed;
    }
    NewFile& file = std::get<NewFile>(created);
    removal.track(file.part);
    std::optional<WriteFailure> failure = fill(file.descriptor, bytes, into);
    if (!failure && file.part.isEmpty()) {
        failure = nameBeside(file, into.name, removal);
    }
    if (close(file.descriptor) != 0 && !failure) {
        failure = systemFailure(errno);
    }
    if (!failure) {
        failure = replace(file.part, into);
    }
    if (failure && !file.part.isEmpty()) {
        unlink(file.part.constData());
    }
    removal.forget();
    return failure;
}

} // namespace runtime
