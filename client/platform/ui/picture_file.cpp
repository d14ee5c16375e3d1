// Picture files decoded on first use.
#include "platform/ui/picture_file.h"

#include <QImageReader>

namespace ov {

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
    QImageReader reader(name);
    if (!reader.canRead())
        return {};
    PictureFile picture;
    const QSize size = reader.size();
    if (!size.isValid()) {
        // A format that tells its size only by decoding: decoded now.
        const QImage image = reader.read();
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
        QImageReader reader(d_->path);
        d_->pixmap = QPixmap::fromImage(reader.read());
        d_->path.clear();
    }
    return d_->pixmap;
}

} // namespace ov
