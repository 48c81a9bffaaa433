/*
 * Builds the application, its dialogs and click policy, hands them to the menu window, and returns
 * the event loop's exit code.
 */
#include "rivokal/composition_root.h"
#include "rivokal/desktop_entry.h"
#include "rivokal/help/help_file.h"
#include "rivokal/menu/form1.h"
#include "rivokal/window/failure_texts.h"
#include "runtime/ui/look.h"
#include "runtime/ui/print_dialog.h"

int main(int, char** argv)
{
    runtime::DesktopApplication application(argv[0], rivokal::desktopEntry());
    runtime::installLookAndFeel();
    runtime::QtDialogs dialogs(rivokal::standardWords(), runtime::printWithQtDialog);
    // The menu keeps a reference to this policy, so it must be declared earlier and destroyed
    // later.
    const runtime::ClickPolicy policy(dialogs, rivokal::failureTexts());
    rivokal::Form1 menu(rivokal::functions(), rivokal::helpDirectory(QApplication::applicationDirPath()),
                        policy);
    menu.show();
    return application.exec();
}
