#include "runtime/ui/print_loader.h"

#include <QFile>
#include <QLibrary>
#include <cstring>
#include <elf.h>
#include <link.h>

namespace runtime {
namespace {

// Whether the file ends before a part its ELF headers name. The system's loader maps such parts
// without looking and the program dies of a bus error (a module cut short by a full disk, say), so
// the file is refused first. A file that is no ELF file of this machine the loader refuses itself.
bool cutShort(const QString& path)
{
    QFile file(path);
    ElfW(Ehdr) header;
    if (!file.open(QIODevice::ReadOnly) ||
        file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_phentsize != sizeof(ElfW(Phdr))) {
        return false;
    }
    const auto size = static_cast<quint64>(file.size());
    const auto within = [size](quint64 offset, quint64 length) {
        return offset <= size && length <= size - offset;
    };
    if (!within(header.e_phoff, quint64{header.e_phnum} * header.e_phentsize) ||
        !within(header.e_shoff, quint64{header.e_shnum} * header.e_shentsize)) {
        return true;
    }
    for (int index = 0; index < header.e_phnum; ++index) {
        ElfW(Phdr) segment;
        if (!file.seek(qint64(header.e_phoff + quint64(index) * header.e_phentsize)) ||
            file.read(reinterpret_cast<char*>(&segment), sizeof segment) != sizeof segment ||
            !within(segment.p_offset, segment.p_filesz)) {
            return true;
        }
    }
    return false;
}

} // namespace

QStringList printModuleFiles(const QString& programDirectory)
{
    // The folder, from the programs' folder, is the one packaging/CMakeLists.txt installs it in.
    return {programDirectory + QStringLiteral("/" PRINT_MODULE_NAME),
            programDirectory + QStringLiteral("/" PRINT_MODULE_FOLDER "/" PRINT_MODULE_NAME)};
}

PrintModule loadPrintModule(const QStringList& files)
{
    QStringList whyNot;
    for (const QString& file : files) {
        if (cutShort(file)) {
            whyNot << QStringLiteral("Cannot load library %1: (the file is shorter than its headers say)")
                          .arg(file);
            continue;
        }
        QLibrary library(file);
        // Every symbol at once: a module whose libraries do not match fails here, with a reason,
        // rather than ending the program at a call.
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (!library.load()) {
            whyNot << library.errorString();
            continue;
        }
        if (auto* print = reinterpret_cast<PrintFunction*>(library.resolve(printFunctionName))) {
            return {print, {}};
        }
        library.unload();
        whyNot << QStringLiteral("Cannot resolve symbol \"%1\" in %2").arg(printFunctionName, file);
    }
    return {nullptr, whyNot.join(u'\n')};
}

} // namespace runtime
