/*
 * Holds pictures that all share one size, filled from separate files (each stretched to that
 * size), from one strip cut into tiles side by side, or one pixmap at a time, and hands them out
 * by index as pixmaps or as icons built with the crisp helpers. embossed() turns a picture into a
 * grey shape with a white edge one pixel down and right.
 */
#include "platform/image_list.h"
#include "platform/period_look.h"
#include "platform/picture.h"

TImageList::TImageList(const QString &name, QSize size, QObject *parent)
    : QObject(parent), m_size(size)
{
    setObjectName(name);
}

void TImageList::addFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        add(readPixmap(path));
}

void TImageList::addStrip(const QString &path)
{
    const QPixmap strip = readPixmap(path);
    // Only whole tiles are cut, left to right along the top: a strip 100 pixels wide with tiles 16
    // wide gives six images, and the last 4 columns are dropped.
    for (int x = 0; x + m_size.width() <= strip.width(); x += m_size.width())
        m_images.append(strip.copy(QRect(QPoint(x, 0), m_size)));
}

void TImageList::add(const QPixmap &pixmap)
{
    // A null pixmap, as from an unreadable file, is still appended, so the indexes stay in step
    // with the list of files. Any other size is stretched without smoothing.
    if (pixmap.isNull() || pixmap.size() == m_size)
        m_images.append(pixmap);
    else
        m_images.append(pixmap.scaled(m_size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

QPixmap TImageList::pixmap(int index) const
{
    // An index outside the list gives a null pixmap.
    return index >= 0 && index < m_images.size() ? m_images[index] : QPixmap();
}

QPixmap TImageList::embossed(const QPixmap &pixmap)
{
    const QImage source = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    // A pixel counts as dark when it is more than half opaque and its grey level is below 192.
    const auto dark = [](QRgb c) { return qAlpha(c) > 127 && qGray(c) < 192; };
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (!dark(source.pixel(x, y)))
                continue;
            if (x + 1 < out.width() && y + 1 < out.height())
                out.setPixel(x + 1, y + 1, qRgb(255, 255, 255));
        }
    }
    // The grey pass runs after the white pass and paints over it, so white stays only where the
    // shape shifted one pixel down and right has no dark pixel.
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (dark(source.pixel(x, y)))
                out.setPixel(x, y, qRgb(128, 128, 128));
        }
    }
    return QPixmap::fromImage(out);
}

QIcon TImageList::icon(int index) const
{
    return crispIcon(pixmap(index));
}

QIcon TImageList::icon(int index, QIcon::Mode sameIn) const
{
    QIcon i = icon(index);
    // A null icon, for an index outside the list, gets no extra pixmap.
    if (!i.isNull())
        addCrispPixmap(i, pixmap(index), sameIn);
    return i;
}
