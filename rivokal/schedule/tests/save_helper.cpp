// Saves or prints a schedule over an old file, as the window does, and reports what the user saw and
// what the folder holds afterwards. Run by the tests in conditions they set up around it: under a
// file size limit (prlimit), or, as root, on a 64 KiB tmpfs that it mounts in a mount namespace of
// its own, so that the mount ends with it.
//
// usage: save_helper [--tmpfs] csv|pdf|print FOLDER ROWS
// prints "box: TITLE: PROMPT" per box, "old: same|changed", "entries: NAME,NAME..."; exits 77 with
// "skip: WHY" when the tmpfs cannot be mounted.

#include "rivokal/schedule/schedule_file.h"
#include "rivokal/schedule/schedule_report.h"
#include "runtime/testing/scripted_dialogs.h"

#include <QApplication>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

const QByteArray oldBytes = QByteArray("the old file, which must stay as it is\n").repeated(20);

// The folder becomes a tmpfs of 64 KiB that only this process and its children see.
bool mountSmallTmpfs(const char* folder)
{
    const auto skip = [](const char* step) {
        std::printf("skip: %s: %s\n", step, std::strerror(errno));
        return false;
    };
    if (unshare(CLONE_NEWNS) != 0) {
        return skip("unshare");
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return skip("making the mounts private");
    }
    if (mount("tmpfs", folder, "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
        return skip("mounting the tmpfs");
    }
    return true;
}

bool put(const QByteArray& path, const QByteArray& bytes)
{
    const int file = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool written = file >= 0 && write(file, bytes.constData(), bytes.size()) == bytes.size();
    return close(file) == 0 && written;
}

QByteArray read(const QByteArray& path)
{
    QByteArray bytes;
    const int file = open(path.constData(), O_RDONLY);
    char block[4096];
    for (ssize_t got = 0; file >= 0 && (got = ::read(file, block, sizeof block)) > 0;) {
        bytes.append(block, got);
    }
    close(file);
    return bytes;
}

// Every name in the folder, hidden ones too, read with readdir so that no name is left out.
QStringList entries(const QByteArray& folder)
{
    QStringList names;
    DIR* listing = opendir(folder.constData());
    while (dirent* entry = listing ? readdir(listing) : nullptr) {
        const QString name = QString::fromUtf8(entry->d_name);
        if (name != "." && name != "..") {
            names << name;
        }
    }
    if (listing) {
        closedir(listing);
    }
    names.sort();
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    const bool tmpfs = argc > 1 && std::strcmp(argv[1], "--tmpfs") == 0;
    if (argc != 4 + tmpfs) {
        std::fprintf(stderr, "usage: save_helper [--tmpfs] csv|pdf|print FOLDER ROWS\n");
        return 2;
    }
    const QByteArray kind = argv[1 + tmpfs];
    const QByteArray folder = argv[2 + tmpfs];
    const double rows = std::atof(argv[3 + tmpfs]);
    if (tmpfs && !mountSmallTmpfs(folder.constData())) {
        return 77;
    }
    const QByteArray path = folder + (kind == "csv" ? "/old.csv" : "/old.pdf");
    if (!put(path, oldBytes)) {
        std::printf("the old file cannot be written\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    runtime::testing::ScriptedDialogs dialogs;
    const rivokal::ScheduleReport report = rivokal::scheduleReport({0.5, rows, 150000});
    if (kind == "print") {
        dialogs.printTo(QString::fromUtf8(path));
        rivokal::print(dialogs, rivokal::schedulePrintable(report));
    } else {
        dialogs.saveAs(QString::fromUtf8(path));
        rivokal::saveAs(dialogs, rivokal::schedulePrintable(report));
    }
    for (const runtime::testing::Box& box : dialogs.boxes()) {
        std::printf("box: %s: %s\n", box.title.toUtf8().constData(),
                    QString(box.prompt).replace(u'\n', " | ").toUtf8().constData());
    }
    std::printf("old: %s\n", read(path) == oldBytes ? "same" : "changed");
    std::printf("entries: %s\n", entries(folder).join(u',').toUtf8().constData());
    return 0;
}
