#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace runtime {
class ClickPolicy;
}

namespace rivokal {

// The help file of each window, by the name of the window's design: a window finds its help wherever
// it opens, from the menu or from another window. They are looked up when F1 is first pressed, as
// their names come from designs that the program builds only as it needs them.
using HelpFiles = QHash<QString, QString>;
using HelpFilesOf = std::function<HelpFiles()>;

// The program's help files: the lines of one, or one shown in a help window of its own over the
// window where F1 was pressed, when that window, or the window a box of it stands over, has a help
// file. While a desk lives, F1 in every such window shows its help; a missing or unreadable file is
// said in a box, naming it.
class HelpDesk : public QObject {
public:
    HelpDesk(QString directory, HelpFilesOf files, const runtime::ClickPolicy& policy);

    // The lines of the help file; nullopt once a box has said why there are none.
    std::optional<QStringList> lines(const QString& file) const;
    // The help file in a help window, shown modally.
    void show(const QString& file) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString helpFileOf(const QWidget* window) const;

    QString m_directory;
    HelpFilesOf m_filesOf;
    mutable std::optional<HelpFiles> m_files;
    const runtime::ClickPolicy& m_policy;
};

} // namespace rivokal
