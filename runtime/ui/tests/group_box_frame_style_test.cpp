#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The image format plugins and the SVG library this process has loaded, one line of its memory map
// each.
QByteArrayList imageLibrariesLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    QByteArrayList loaded;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/") || line.contains("libQt6Svg")) {
            loaded.push_back(line);
        }
    }
    return loaded;
}

QImage drawn(QGroupBox& box, qreal pixelRatio)
{
    QImage image(box.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    box.render(&image);
    return image;
}

struct Box {
    const char* what;
    const char* title;
    bool checkable;
};

const Box boxes[] = {
    {"untitled", "", false},
    {"titled", "Συναρτήσεις", false},
    {"checkable", "Συναρτήσεις", true},
    {"checkable, untitled", "", true},
};

// The application's style (test_main installs the look, on the offscreen platform) draws its boxes
// without an image decoder. Run alone, as ctest runs every test, the process has loaded none before.
TEST(GroupBoxFrameStyle, PaintingBoxesLoadsNoImageFormatPluginNorTheSvgLibrary)
{
    if (!imageLibrariesLoaded().isEmpty()) {
        GTEST_SKIP() << "an earlier test of this process loaded them";
    }
    for (const Box& shown : boxes) {
        QGroupBox box(QString::fromUtf8(shown.title));
        box.setCheckable(shown.checkable);
        box.resize(160, 80);
        box.show();
        box.grab();
        drawn(box, 1.25);
    }
    EXPECT_EQ(imageLibrariesLoaded(), QByteArrayList());
}

TEST(GroupBoxFrameStyle, DrawsEveryBoxAsFusionDoes)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const Box& shown : boxes) {
        for (const qreal pixelRatio : {1.0, 1.25, 2.0}) {
            QGroupBox box(QString::fromUtf8(shown.title));
            box.setCheckable(shown.checkable);
            box.resize(160, 80);
            const QImage ours = drawn(box, pixelRatio);
            box.setStyle(fusion.get());
            EXPECT_EQ(ours, drawn(box, pixelRatio)) << shown.what << " at " << pixelRatio;
        }
    }
}

} // namespace
