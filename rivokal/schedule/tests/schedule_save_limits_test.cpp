// Saving and printing where the disk runs out: a file size limit cuts the write short (as an ordinary
// user), a full 64 KiB tmpfs (as root). Either way the user gets the box, the old file stays byte for
// byte, and nothing is left beside it. The saving runs in a helper program, since the limit and the
// mount must not reach the test itself.

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct HelperRun {
    int status;
    QString output;
};

HelperRun helper(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(240000)) << program.toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

// What the helper reports when the save fails as it should.
QString refused(const QString& title, const QString& path, const QString& reason)
{
    return "box: " + title + ": Δεν είναι δυνατή η αποθήκευση στο αρχείο " + path + " | " + reason +
           "\nold: same\nentries: " + path.section(u'/', -1) + u'\n';
}

const struct {
    const char* kind;
    const char* title;
    const char* file;
} outputs[] = {
    {"csv", "Αποθήκευση", "old.csv"}, {"pdf", "Αποθήκευση", "old.pdf"}, {"print", "Εκτύπωση", "old.pdf"}};

TEST(ScheduleSaveLimits, AWriteCutShortByAFileSizeLimitIsSaidAndKeepsTheOldFile)
{
    for (const auto& output : outputs) {
        QTemporaryDir folder;
        const HelperRun run =
            helper(PRLIMIT, {"--fsize=4096", SAVE_HELPER, output.kind, folder.path(), "360"});
        EXPECT_EQ(run.status, 0) << output.kind;
        EXPECT_EQ(run.output, refused(output.title, folder.filePath(output.file),
                                      "Το αρχείο ξεπερνά το μεγαλύτερο μέγεθος αρχείου που σας επιτρέπεται."))
            << output.kind;
    }
}

TEST(ScheduleSaveLimits, AFullTmpfsIsSaidAndKeepsTheOldFileAsRoot)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "mounting a tmpfs needs root";
    }
    for (const auto& output : outputs) {
        QTemporaryDir folder;
        const HelperRun run = helper(SAVE_HELPER, {"--tmpfs", output.kind, folder.path(), "32767"});
        if (run.status == 77) {
            GTEST_SKIP() << run.output.toStdString();
        }
        EXPECT_EQ(run.status, 0) << output.kind;
        EXPECT_EQ(run.output, refused(output.title, folder.filePath(output.file),
                                      "Δεν υπάρχει αρκετός ελεύθερος χώρος στον δίσκο."))
            << output.kind;
    }
}

} // namespace
