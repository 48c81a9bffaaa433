#pragma once

#include "runtime/files/file_reader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <variant>

namespace rivokal {

// The largest help file read: more is no help text, and a file without end must not take the
// program's memory or time.
inline constexpr qsizetype largestHelpFile = 1 << 20;

// The lines of a help file's bytes: UTF-8 (a byte-order mark is ignored), or Windows-1253 when the
// bytes are not valid UTF-8, the encoding of older Greek text files. CRLF and LF both end a line;
// a last line without a line end is a line all the same.
QStringList helpLines(const QByteArray& bytes);

// Why a help file shows no lines: there is no such file, or it is there but is no regular file of
// at most largestHelpFile bytes, or reading it failed.
using HelpFileProblem = runtime::ReadFault;

// The lines of the help file at `path`, read as every file is (runtime::readWholeFile).
std::variant<QStringList, HelpFileProblem> readHelpLines(const QString& path);

// Where the help files of a program in `programDirectory` are: Help beside it, or, for an installed
// program, the shared data folder beside its bin folder.
QString helpDirectory(const QString& programDirectory);

} // namespace rivokal
