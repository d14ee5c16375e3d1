// Picture files: measured from their header at once, decoded when first shown.
#include "platform/ui/controls.h"
#include "platform/ui/picture_file.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

namespace {

// QImage::save picks the file format from the suffix of name, so callers must give one. Colours
// need a full alpha byte, since RGB32 pixels read back as 0xFF in the top byte.
std::string SavePicture(const QTemporaryDir &dir, const char *name, QSize size, QRgb color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    const QString path = dir.filePath(name);
    image.save(path);
    return path.toStdString();
}

TEST(PictureFile, MeasuredAtOnceDecodedWhenAsked)
{
    QTemporaryDir dir;
    const std::string png = SavePicture(dir, "a.png", QSize(30, 20), 0xFF336699);
    const ov::PictureFile picture = ov::PictureFile::Open(png);
    ASSERT_FALSE(picture.IsNull());
    EXPECT_EQ(picture.Size(), QSize(30, 20));
    const ov::PictureFile copy = picture; // copies share one decoding
    EXPECT_EQ(copy.Pixmap().toImage().pixel(5, 5), 0xFF336699u);
    // Two pixmaps have the same cache key only while they share one set of pixels; a second
    // decoding would give equal colours but another key.
    EXPECT_EQ(picture.Pixmap().cacheKey(), copy.Pixmap().cacheKey());

    EXPECT_TRUE(ov::PictureFile::Open(dir.filePath("missing.png").toStdString()).IsNull());
    // A picture header over broken contents: measured, then decoded to nothing.
    QFile cut(QString::fromStdString(png));
    // ReadWrite keeps the contents. WriteOnly alone would empty the file on opening and lose the
    // header this case depends on.
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so 60 bytes still tell the size
    // while the pixel data is cut short.
    cut.resize(60);
    cut.close();
    const ov::PictureFile broken = ov::PictureFile::Open(png);
    // Open may also refuse the cut file, which passes too. What must not happen is a measured
    // picture that yields pixels.
    if (!broken.IsNull()) {
        EXPECT_TRUE(broken.Pixmap().isNull());
    }
}

// A name that tells another format than the contents: the contents decide.
TEST(PictureFile, ContentsDecideOverTheName)
{
    QTemporaryDir dir;
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(0xFF118844);
    // Tried both ways round, so a reader that goes by the suffix fails on each. The explicit
    // format given to save overrides the suffix.
    for (const auto &[name, format] : {std::pair{"bmp-inside.png", "BMP"}, std::pair{"png-inside.bmp", "PNG"}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(image.save(dir.filePath(name), format));
        const ov::PictureFile picture = ov::PictureFile::Open(dir.filePath(name).toStdString());
        ASSERT_FALSE(picture.IsNull());
        EXPECT_EQ(picture.Size(), QSize(7, 5));
        EXPECT_EQ(picture.Pixmap().toImage().pixel(2, 2), 0xFF118844u);
    }
}

TEST(PictureFile, BoxesShowTheirPictureOnceShown)
{
    QTemporaryDir dir;
    const ov::PictureFile picture = ov::PictureFile::Open(SavePicture(dir, "b.png", QSize(12, 8), 0xFFAA0000));
    QWidget window;
    ov::ImageBox box(&window);
    ov::PictureForm form(&window);
    // Set before the picture, so that SetPicture finds it on. The box gets no such flag here and
    // still has to take the picture's size.
    form.autoSize = true;
    box.SetPicture(picture);
    form.SetPicture(picture);
    // Checked before the window shows: layout can rely on the size without waiting for the pixels.
    EXPECT_EQ(box.size(), QSize(12, 8)) << "sized from the header";
    EXPECT_EQ(form.size(), QSize(12, 8));
    window.show();
    ASSERT_FALSE(box.pixmap().isNull()) << "the label holds the pixels once shown";
    EXPECT_EQ(box.pixmap().toImage().pixel(3, 3), 0xFFAA0000u);
    // An empty picture must clear the pixels of the one already shown, not leave them standing.
    box.SetPicture(ov::PictureFile());
    EXPECT_TRUE(box.pixmap().isNull());
}

} // namespace
