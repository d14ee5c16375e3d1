// A picture file whose size is known at once, from the file's header, and
// whose pixels are decoded only when first needed: a skin names pictures for
// windows that may never be shown, and decoding them all costs most of a start.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>
#include <string>

namespace ov {

class PictureFile {
public:
    PictureFile() = default;
    // A picture already decoded.
    PictureFile(const QPixmap &pixmap);

    // The file's header read; a null picture when the file is no picture the
    // image layer can read.
    static PictureFile Open(const std::string &path);

    bool IsNull() const { return !d_; }
    // The same file opened once (copies share its header and pixels).
    bool SameAs(const PictureFile &other) const { return d_ == other.d_; }
    QSize Size() const;

    // The pixels, decoded on the first call (a null pixmap when the file's
    // contents turn out to be broken).
    const QPixmap &Pixmap() const;
    operator QPixmap() const { return Pixmap(); }

private:
    struct Data {
        QString path; // empty once decoded
        QSize size;
        QPixmap pixmap;
    };
    std::shared_ptr<Data> d_;
};

} // namespace ov
