/*
 * Settles the name of a file to save around Qt's own dialog. The constructor builds one filter for
 * each kind, in the same order, so a position among the filters is also a position among the
 * kinds. On saving, the typed name goes through nameOfKind before QFileDialog reads the field. On
 * a change of filter, the text recorded before Qt's own edit goes to swapEnding, which writes the
 * field anew.
 */
#include "runtime/ui/save_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>

namespace runtime {
namespace {

// The kind whose ending the name has, if any.
std::optional<std::size_t> kindOfEnding(const QString& name, const std::vector<FileKind>& kinds)
{
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        // The dot counts: "reportcsv" has no ending, while "REPORT.CSV" has that of "csv". If two
        // kinds match, the first wins.
        if (name.endsWith(u'.' + kinds[kind].suffix, Qt::CaseInsensitive)) {
            return kind;
        }
    }
    return std::nullopt;
}

QString withoutTrailingBlanks(QString name)
{
    while (!name.isEmpty() && name.back().isSpace()) {
        name.chop(1);
    }
    return name;
}

} // namespace

QString nameOfKind(const QString& typed, const std::vector<FileKind>& kinds, std::size_t chosen)
{
    QString name = withoutTrailingBlanks(typed);
    if (kindOfEnding(name, kinds)) {
        return name;
    }
    // A final dot is used, not doubled: with "csv" chosen, "report." becomes "report.csv".
    if (!name.endsWith(u'.')) {
        name += u'.';
    }
    return name + kinds.at(chosen).suffix;
}

QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

SaveDialog::SaveDialog(QWidget* parent,
                       const QString& title,
                       std::vector<FileKind> kinds,
                       const QString& proposedName,
                       const QString& cancel)
    : QFileDialog(parent, title), m_kinds(std::move(kinds))
{
    // Comes before the searches by object name below: those fields belong to Qt's own dialog, not
    // to a native one.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setLabelText(QFileDialog::Accept, title);
    setLabelText(QFileDialog::Reject, cancel);
    for (const FileKind& kind : m_kinds) {
        m_filters << kind.caption + QStringLiteral(" (*.") + kind.suffix + u')';
    }
    setNameFilters(m_filters);
    setDirectory(startFolder());
    // Needs at least one kind, since front() of an empty vector is undefined.
    selectFile(proposedName + u'.' + m_kinds.front().suffix);
    // The name as it was when the user chose another filter: Qt's own answer to the choice, which
    // comes before filterSelected, replaces any ending, known or not.
    auto* types = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    connect(types, &QComboBox::currentIndexChanged, this,
            [this] { m_nameBeforeFilter = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(); });
    connect(this, &QFileDialog::filterSelected, this, &SaveDialog::swapEnding);
}

std::optional<QString> SaveDialog::ask()
{
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return selectedFiles().front();
}

void SaveDialog::accept()
{
    auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = field->text();
    // A typed folder is where the dialog goes next, not a file to name.
    if (!withoutTrailingBlanks(typed).isEmpty() && !QFileInfo(directory(), typed).isDir()) {
        field->setText(nameOfKind(typed, m_kinds, chosenKind()));
    }
    QFileDialog::accept();
}

std::size_t SaveDialog::chosenKind() const
{
    // A filter not in the list gives -1, taken here as the first kind.
    return static_cast<std::size_t>(std::max<qsizetype>(0, m_filters.indexOf(selectedNameFilter())));
}

void SaveDialog::swapEnding(const QString& filter)
{
    const QString name = withoutTrailingBlanks(m_nameBeforeFilter);
    const std::optional<std::size_t> known = kindOfEnding(name, m_kinds);
    // A filter not in the list gives -1, which the cast makes larger than any size, so the test
    // below turns it away.
    const auto chosen = static_cast<std::size_t>(m_filters.indexOf(filter));
    auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (known && chosen < m_kinds.size()) {
        // Only the suffix is cut and the dot stays: "report.txt" becomes "report.", then
        // "report.csv".
        field->setText(name.chopped(m_kinds[*known].suffix.size()) + m_kinds[chosen].suffix);
    } else {
        // Undoes Qt's edit: in "report.v2" the "v2" is no kind's ending but part of the name.
        field->setText(m_nameBeforeFilter);
    }
}

} // namespace runtime
