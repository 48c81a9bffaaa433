/*
 * Wires the program together and runs the Qt event loop. The policy is declared before the window,
 * which keeps a reference to it and so has to be destroyed first.
 */
#include "runtime/ui/look.h"
#include "tarvelon/desktop_entry.h"
#include "tarvelon/failure_texts.h"
#include "tarvelon/form1.h"

int main(int, char** argv)
{
    runtime::DesktopApplication application(argv[0], tarvelon::desktopEntry());
    runtime::installLookAndFeel();
    runtime::QtDialogs dialogs(tarvelon::standardWords());
    const runtime::ClickPolicy policy(dialogs, tarvelon::failureTexts());
    tarvelon::Form1 window(policy);
    window.show();
    return application.exec();
}
