/*
 * Reads a whole regular file into memory, up to a bound the caller sets, or tells why it has none.
 * The name is checked before opening, the opened file is checked again, and the bytes read are
 * counted against the bound, because the file may change between these steps. Descriptor closes
 * the file on every way out.
 */
#include "runtime/files/file_reader.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {
namespace {

// Owns an open file descriptor.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }

    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

bool readable(const struct stat& status, qsizetype largest)
{
    // A file of exactly `largest` bytes still passes; folders, pipes and devices do not.
    return S_ISREG(status.st_mode) && status.st_size <= largest;
}

ReadFault problemOf(int error)
{
    // ENOTDIR means that a part of the path before the last is no folder, so there is no such file
    // either.
    return error == ENOENT || error == ENOTDIR ? ReadFault::Missing : ReadFault::Unreadable;
}

} // namespace

std::variant<QByteArray, ReadFault> readWholeFile(const QString& path, qsizetype largest)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // Checked before opening, since merely opening a device or a pipe can have effects of its own.
    if (::stat(name.constData(), &status) != 0) {
        return problemOf(errno);
    }
    if (!readable(status, largest)) {
        return ReadFault::Unreadable;
    }
    // Should the name have become a pipe since the check, O_NONBLOCK keeps the open from waiting
    // for a writer.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        return problemOf(errno);
    }
    // Looks at the file actually opened, which need not be the one the name led to above.
    if (::fstat(file.get(), &status) != 0 || !readable(status, largest)) {
        return ReadFault::Unreadable;
    }
    // One byte more than the bound tells a file that grew while it was read.
    QByteArray bytes(largest + 1, Qt::Uninitialized);
    qsizetype size = 0;
    // With a bound of 10 the buffer holds 11: a file of 10 bytes ends at a read of 0, while a
    // longer one fills all 11 and is refused below.
    while (size < bytes.size()) {
        const ssize_t got =
            ::read(file.get(), bytes.data() + size, static_cast<std::size_t>(bytes.size() - size));
        if (got == 0) {
            break;
        }
        if (got < 0) {
            // A signal interrupted the read before any byte came, so it is simply tried again.
            if (errno == EINTR) {
                continue;
            }
            return ReadFault::Unreadable;
        }
        size += got;
    }
    if (size > largest) {
        return ReadFault::Unreadable;
    }
    bytes.truncate(size);
    return bytes;
}

} // namespace runtime
