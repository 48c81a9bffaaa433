#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace runtime {

// Why a file was not written: what the name stands for, or what the system answered.
enum class WriteFault {
    NoSpace,
    Quota,
    TooLarge,
    NoPermission,
    ReadOnly,
    NoFolder,
    Folder,
    Device,
    Fifo,
    Socket,
    DanglingLink,
    LinkLoop,
    UndecodableName, // the name holds U+FFFD: the bytes of the name the user chose are lost
    Other,
};

struct WriteFailure {
    WriteFault fault;
    QString systemText; // the system's words for the error, for the faults that have no text of ours

    friend bool operator==(const WriteFailure&, const WriteFailure&) = default;
};

// The one way the programs write a file: the bytes become the whole file at the path, or nothing
// changes. Only a regular file the user may write is replaced (through a symbolic link, its target, and the
// link stays); anything else that holds the name is refused before it is opened (refusalOf). The bytes go
// to a new file in the target's folder, unnamed where the file system allows it, every write checked for
// all its bytes and flushed to the disk; only then does it take a hidden name beside the target and is
// renamed over it. On any failure the new file is removed and the old one is as it was; a program ended
// meanwhile leaves nothing but the old file (by SIGKILL, only on a file system with unnamed files, and but
// for the instant between the naming and the rename).
std::optional<WriteFailure> writeWholeFile(const QString& path, const QByteArray& bytes);

// What writeWholeFile refuses the path for before it opens anything, or nothing: the name is only
// looked at, so that a FIFO or a device is never opened (a dialog that would open the file asks first).
std::optional<WriteFailure> refusalOf(const QString& path);

} // namespace runtime
