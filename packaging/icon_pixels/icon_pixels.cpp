#include "runtime/ui/icon_pixels.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QSaveFile>
#include <array>
#include <cstdio>

// Draws a program's SVG icon at build time, so that the program starts without the SVG plugin, in the
// sizes Qt offers the window manager of a scalable icon. usage: icon_pixels ICON.svg OUTPUT
int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_pixels ICON.svg OUTPUT\n");
        return 2;
    }
    const QString svg = QFile::decodeName(argv[1]);
    QList<QImage> squares;
    for (const int side : std::array{16, 32, 64, 128}) {
        QImageReader reader(svg, "svg");
        reader.setScaledSize(QSize(side, side));
        const QImage square = reader.read();
        if (square.isNull()) {
            std::fprintf(stderr, "icon_pixels: %s: %s\n", argv[1], qPrintable(reader.errorString()));
            return 1;
        }
        squares.push_back(square);
    }
    const QByteArray pixels = runtime::iconPixels(squares);
    QSaveFile output(QFile::decodeName(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(pixels) != pixels.size() || !output.commit()) {
        std::fprintf(stderr, "icon_pixels: %s: %s\n", argv[2], qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}
