#include <QApplication>
#include <QLabel>
#include <QWidget>

// A bare Qt 6 widget window and nothing more: what every program here pays before its first window.
// With --label it shows one line of Greek text, to tell the price of the first text (the font
// database, shaping, a glyph cache) from the price of a program's own windows.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(640, 480);
    if (QApplication::arguments().contains(QStringLiteral("--label"))) {
        (new QLabel(QStringLiteral("Υπολογισμός Τόκου"), &window))->move(20, 20);
    }
    window.show();
    return application.exec();
}
