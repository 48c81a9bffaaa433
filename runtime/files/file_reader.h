#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

namespace runtime {

// Why a file gave no bytes: there is no such file, or it is there but is no regular file of at most the
// bytes allowed, or reading it failed.
enum class ReadFault { Missing, Unreadable };

// The one way the programs read a file: the bytes of a regular file of at most `largest` bytes, so that
// a file without end takes neither the program's memory nor its time. What the path names is looked at
// before it is opened, and what was opened is looked at again, since the path may have changed in
// between: a FIFO or a device is never read, and is opened at all only without blocking.
std::variant<QByteArray, ReadFault> readWholeFile(const QString& path, qsizetype largest);

} // namespace runtime
