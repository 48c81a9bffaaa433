#include "runtime/ui/look.h"
#include "tarvelon/failure_texts.h"
#include "tarvelon/form1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Ties the windows to the installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.rivokal.Tarvelon"));
    runtime::installLookAndFeel();
    runtime::QtDialogs dialogs(tarvelon::buttonCaptions());
    const runtime::FailurePolicy policy(dialogs, tarvelon::failureTexts());
    tarvelon::Form1 window(policy);
    window.show();
    return application.exec();
}
