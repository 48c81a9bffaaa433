#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace rivokal {

// The lines of a help file's bytes: UTF-8 (a byte-order mark is ignored), or Windows-1253 when the
// bytes are not valid UTF-8, the encoding of older Greek text files. CRLF and LF both end a line;
// a last line without a line end is a line all the same.
QStringList helpLines(const QByteArray& bytes);

// The lines of the help file at `path`; nullopt when it cannot be read.
std::optional<QStringList> readHelpLines(const QString& path);

// Where the help files of a program in `programDirectory` are: Help beside it, or, for an installed
// program, the shared data folder beside its bin folder.
QString helpDirectory(const QString& programDirectory);

} // namespace rivokal
