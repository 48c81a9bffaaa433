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
// link stays); anything else that holds the name is refused before it is opened. The bytes go to a new file
// beside the target, every write checked for all its bytes, flushed to the disk, and only then renamed over
// the target; on any failure the new file is removed and the old one is as it was.
std::optional<WriteFailure> writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace runtime
