#include "runtime/ui/icon_pixels.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QSaveFile>
#include <cstdio>

// Draws a picture in pixels at build time (icon_pixels.h), so that a program shows it without an
// image decoder: an SVG icon at each side given, or any picture Qt reads, a resource of Qt's own
// among them, at its own size. usage: icon_pixels PICTURE OUTPUT [SIDE...]
int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_pixels PICTURE OUTPUT [SIDE...]\n");
        return 2;
    }
    const QString input = QFile::decodeName(argv[1]);
    QList<QSize> sizes;
    for (int given = 3; given < argc; ++given) {
        const int side = QByteArray(argv[given]).toInt();
        if (side < 1) {
            std::fprintf(stderr, "icon_pixels: %s is not a side in pixels\n", argv[given]);
            return 2;
        }
        sizes.push_back(QSize(side, side));
    }
    if (sizes.isEmpty()) {
        sizes.push_back(QSize()); // the picture at its own size
    }
    QList<QImage> pictures;
    for (const QSize& size : sizes) {
        QImageReader reader(input);
        if (size.isValid()) {
            reader.setScaledSize(size);
        }
        const QImage picture = reader.read();
        if (picture.isNull()) {
            std::fprintf(stderr, "icon_pixels: %s: %s\n", argv[1], qPrintable(reader.errorString()));
            return 1;
        }
        pictures.push_back(picture);
    }
    const QByteArray pixels = runtime::picturePixels(pictures);
    QSaveFile output(QFile::decodeName(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(pixels) != pixels.size() || !output.commit()) {
        std::fprintf(stderr, "icon_pixels: %s: %s\n", argv[2], qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}
