// Picture files decoded on first use.
#include "platform/ui/picture_file.h"

#include <QFileInfo>
#include <QImageReader>

namespace ov {
namespace {

// Qt's reader asks every image plugin about a file before it tries the formats
// it reads itself, loading each plugin library on the way (SVG pulls in a whole
// module); the skins' pictures are nearly all PNG and BMP. A file named as one
// of the built-in formats is read as that format; when that fails (a picture
// whose name does not tell its format) the full detection decides, as before.
std::unique_ptr<QImageReader> ReaderFor(const QString &name)
{
    static const char *const kBuiltIn[] = {"png", "bmp", "ppm", "pgm", "pbm", "xpm", "xbm"};
    const QByteArray suffix = QFileInfo(name).suffix().toLower().toLatin1();
    for (const char *format : kBuiltIn) {
        if (suffix != format)
            continue;
        auto reader = std::make_unique<QImageReader>(name, suffix);
        reader->setAutoDetectImageFormat(false);
        if (reader->canRead())
            return reader;
        break;
    }
    return std::make_unique<QImageReader>(name);
}

} // namespace

PictureFile::PictureFile(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return;
    d_ = std::make_shared<Data>();
    d_->size = pixmap.size();
    d_->pixmap = pixmap;
}

PictureFile PictureFile::Open(const std::string &path)
{
    const QString name = QString::fromLocal8Bit(path.c_str());
    const std::unique_ptr<QImageReader> reader = ReaderFor(name);
    if (!reader->canRead())
        return {};
    PictureFile picture;
    const QSize size = reader->size();
    if (!size.isValid()) {
        // A format that tells its size only by decoding: decoded now.
        const QImage image = reader->read();
        return image.isNull() ? PictureFile() : PictureFile(QPixmap::fromImage(image));
    }
    picture.d_ = std::make_shared<Data>();
    picture.d_->path = name;
    picture.d_->size = size;
    return picture;
}

QSize PictureFile::Size() const
{
    return d_ ? d_->size : QSize();
}

const QPixmap &PictureFile::Pixmap() const
{
    static const QPixmap none;
    if (!d_)
        return none;
    if (!d_->path.isEmpty()) {
        d_->pixmap = QPixmap::fromImage(ReaderFor(d_->path)->read());
        d_->path.clear();
    }
    return d_->pixmap;
}

} // namespace ov
