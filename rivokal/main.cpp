#include "rivokal/failure_texts.h"
#include "rivokal/functions.h"
#include "rivokal/menu/form1.h"
#include "rivokal/menu/help_file.h"
#include "runtime/ui/look.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Ties the windows to the installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.rivokal.Rivokal"));
    runtime::installLookAndFeel();
    runtime::QtDialogs dialogs(rivokal::buttonCaptions());
    const runtime::FailurePolicy policy(dialogs, rivokal::failureTexts());
    rivokal::Form1 menu(rivokal::functions(), rivokal::helpDirectory(QApplication::applicationDirPath()),
                        policy);
    menu.show();
    return application.exec();
}
