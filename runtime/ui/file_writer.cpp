#include "runtime/ui/file_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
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

// A new file beside the target, that nobody else has opened.
std::variant<std::pair<int, QByteArray>, WriteFailure> createBeside(const QByteArray& target)
{
    const QByteArray base = target.mid(target.lastIndexOf('/') + 1);
    const QByteArray folder = target.left(target.size() - base.size());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = folder + '.' + base + '.' +
                                QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".part";
        const int file = open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (file >= 0) {
            return std::pair{file, name};
        }
        if (errno != EEXIST) {
            return systemFailure(errno);
        }
    }
    return systemFailure(EEXIST);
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

} // namespace

std::optional<WriteFailure> writeWholeFile(const QString& path, const QByteArray& bytes)
{
    if (path.contains(QChar::ReplacementCharacter)) {
        return WriteFailure{WriteFault::UndecodableName, {}};
    }
    // A file larger than the user's limit is an error to report, not a signal that ends the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto target = targetOf(QFile::encodeName(path));
    if (const auto* refused = std::get_if<WriteFailure>(&target)) {
        return *refused;
    }
    const Target& into = std::get<Target>(target);
    const auto created = createBeside(into.name);
    if (const auto* failed = std::get_if<WriteFailure>(&created)) {
        return *failed;
    }
    const auto& [file, part] = std::get<std::pair<int, QByteArray>>(created);
    std::optional<WriteFailure> failure = fill(file, bytes, into);
    if (close(file) != 0 && !failure) {
        failure = systemFailure(errno);
    }
    if (!failure) {
        failure = replace(part, into);
    }
    if (failure) {
        unlink(part.constData());
    }
    return failure;
}

} // namespace runtime
