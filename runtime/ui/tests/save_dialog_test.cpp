// The save dialog as the user meets it: the name and folder it proposes, what a typed name and a
// changed filter give back, and the folder it starts in.

#include "runtime/ui/save_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using runtime::SaveDialog;

const std::vector<runtime::FileKind> kinds = {{"Αρχείο CSV", "csv"}, {"Αρχείο PDF", "pdf"}};

// A home of the test's own, with no desktop settings, with or without its documents folder.
class SaveDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    }

    void TearDown() override
    {
        restore("HOME", savedHome);
        restore("XDG_CONFIG_HOME", savedConfig);
    }

    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }

    // What the user sees when the dialog opens, and the path it gives back after the user, in it,
    // types the name (when not null), picks the filter of that index (when not negative) and saves.
    struct Run {
        QString proposed;
        QString folder;
        std::optional<QString> chosen;
    };

    Run run(int filter, const QString& typed)
    {
        SaveDialog dialog(nullptr, "Αποθήκευση", kinds, "Πίνακας εξόφλησης", "Άκυρο");
        Run seen;
        QTimer::singleShot(0, [&] {
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            seen.proposed = name->text();
            seen.folder = dialog.directory().path();
            if (!typed.isNull()) {
                name->setText(typed);
            }
            if (filter >= 0) {
                auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
                while (types->currentIndex() != filter) {
                    QTest::keyClick(types, Qt::Key_Down); // as the user chooses in the list
                }
            }
            dialog.accept();
            if (dialog.isVisible()) {
                ADD_FAILURE() << "the dialog asked something: " << name->text().toStdString();
                dialog.reject();
            }
        });
        seen.chosen = dialog.ask();
        return seen;
    }

    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
};

TEST_F(SaveDialogTest, ProposesTheNameInTheDocumentsFolderElseAtHome)
{
    Run seen = run(-1, QString());
    EXPECT_EQ(seen.proposed, "Πίνακας εξόφλησης.csv");
    EXPECT_EQ(seen.folder, home.path());
    EXPECT_EQ(seen.chosen, home.filePath("Πίνακας εξόφλησης.csv"));

    ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
    seen = run(1, QString());
    EXPECT_EQ(seen.folder, home.filePath("Documents"));
    EXPECT_EQ(seen.chosen, home.filePath("Documents/Πίνακας εξόφλησης.pdf")) << "the filter swaps the ending";
}

TEST_F(SaveDialogTest, TheNameSaysTheKind)
{
    const struct {
        int filter;
        QString typed;
        QString chosen;
    } cases[] = {
        {-1, "report.xlsx", "report.xlsx.csv"},
        {1, "report.xlsx", "report.xlsx.pdf"},
        {-1, "trailing.pdf ", "trailing.pdf"},
        {-1, "x.PDF", "x.PDF"},
        {1, "x.csv", "x.pdf"},
        {-1, "loan", "loan.csv"},
        {1, "loan.", "loan.pdf"},
        {-1, "two words.csv  ", "two words.csv"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.filter, c.typed).chosen.value_or("cancelled").toStdString(),
                  home.filePath(c.chosen).toStdString())
            << c.typed.toStdString();
    }
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::Files).isEmpty()) << "the dialog writes nothing";
}

TEST(NameOfKind, KeepsAKnownEndingAndAddsTheChosenOneToAnyOther)
{
    EXPECT_EQ(runtime::nameOfKind("a.tar.csv \t", kinds, 1), "a.tar.csv");
    EXPECT_EQ(runtime::nameOfKind("a.csv.bak", kinds, 0), "a.csv.bak.csv");
    EXPECT_EQ(runtime::nameOfKind("/tmp/dir.pdf/a", kinds, 1), "/tmp/dir.pdf/a.pdf");
}

} // namespace
