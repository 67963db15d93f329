/*
 * Loads pictures into TPicture, which records what kind of file each came from and whether it is
 * drawn with transparency. Bitmaps are keyed on a transparent colour before drawing; unless one
 * was set, that colour is their bottom-left pixel. Colours are packed with red in the low byte,
 * then green, then blue, and TransparentFlag is or'ed onto them. The free functions read a file in
 * the format its suffix names. crispImage enlarges a picture by copying pixels to a whole scale,
 * then smooths it down for a fractional one.
 */
#include "platform/picture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <cmath>

TPicture TPicture::fromImage(const QImage &image, Kind kind)
{
    TPicture p;
    if (kind == Kind::None)
        return p;
    p.m_kind = kind;
    p.m_image = image;
    // A bitmap starts out opaque even when its image has an alpha channel; any other kind is
    // transparent exactly when its image has one.
    p.m_transparent = kind != Kind::Bitmap && image.hasAlphaChannel();
    return p;
}

bool TPicture::load(const QString &path)
{
    // Cleared first, so a failed read leaves an empty picture rather than the previous one.
    clear();
    QImageReader reader(path);
    const QByteArray format = reader.format().toLower();
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    Kind kind = Kind::Other;
    if (format == "bmp" || format == "dib")
        kind = Kind::Bitmap;
    else if (format == "gif")
        kind = Kind::Gif;
    else if (format == "ico" || format == "cur")
        kind = Kind::Icon;
    *this = fromImage(image, kind);
    return true;
}

quint32 TPicture::transparentColor() const
{
    if (m_colorSet)
        return m_transparentColor;
    if (!isBitmap())
        return NoColor;
    if (m_image.isNull())
        return TransparentFlag;
    // A pure red corner pixel, QRgb 0xFFFF0000, gives 0x0000FF here, plus TransparentFlag.
    return colorOf(m_image.pixel(0, m_image.height() - 1)) | TransparentFlag;
}

QImage TPicture::drawable() const
{
    if (!isBitmap() || !m_transparent || transparentColor() == NoColor)
        return m_image;
    // Key out the transparent colour: those pixels get alpha 0.
    const QRgb key = rgbOf(transparentColor()) & RGB_MASK;
    QImage keyed = m_image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((line[x] & RGB_MASK) == key)
                line[x] = 0;
    }
    return keyed;
}

void TPicture::draw(QPainter &painter, QPoint at) const
{
    if (!isEmpty())
        painter.drawImage(at, drawable());
}

void TPicture::drawScaled(QPainter &painter, const QRect &target) const
{
    if (!isEmpty())
        painter.drawImage(target, drawable());
}

quint32 TPicture::colorOf(QRgb rgb)
{
    return quint32(qRed(rgb)) | quint32(qGreen(rgb)) << 8 | quint32(qBlue(rgb)) << 16;
}

QRgb TPicture::rgbOf(quint32 color)
{
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

namespace {

// A reader of the format the file's name gives, without looking for another.
void pictureReader(QImageReader &reader, const QString &path)
{
    reader.setFileName(path);
    // With auto-detection off, a file whose contents do not match its suffix fails to read instead
    // of being read as another format.
    reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

}  // namespace

QImage readPicture(const QString &path)
{
    QImageReader reader;
    pictureReader(reader, path);
    return reader.read();
}

QPixmap readPixmap(const QString &path)
{
    return QPixmap::fromImage(readPicture(path));
}

QSize pictureSize(const QString &path)
{
    QImageReader reader;
    pictureReader(reader, path);
    return reader.size();
}

QImage crispImage(const QImage &picture, qreal scale)
{
    if (scale <= 1 || picture.isNull() || picture.devicePixelRatio() != 1)
        return picture;
    // The 1e-9 keeps a value just above a whole scale from rounding up. At 1.5, a 10x10 picture is
    // copied to 20x20, then smoothed to 15x15.
    const int whole = int(std::ceil(scale - 1e-9));
    QImage out = picture.scaled(picture.size() * whole, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (whole != scale)
        out = out.scaled(QSize(qRound(picture.width() * scale), qRound(picture.height() * scale)),
                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out.setDevicePixelRatio(scale);
    return out;
}
