/*
 * Paints a picture at the widget's top left. The picture is either given directly or named by a
 * file, which is read only when it is first needed and can then be passed once through a prepare
 * function. With auto-size on, the widget takes the picture's size, read from the file's header
 * while the file is not yet read. At a fractional device pixel ratio it paints a crisp copy, kept
 * until the picture or the ratio changes. Mouse moves go to OnMouseMove.
 */
#include "platform/image_widget.h"

#include "platform/period_look.h"
#include "platform/picture.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TImage::setPicture(const QPixmap &picture)
{
    // The pending file is cleared, so a later read of it cannot replace the picture given here.
    m_pendingFile.clear();
    m_prepare = nullptr;
    m_picture = picture.copy();
    // deviceIndependentSize divides by the pixmap's own ratio: a 64 x 64 pixmap at ratio 2 makes
    // the widget 32 x 32.
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.deviceIndependentSize().toSize());
    update();
}

void TImage::setPictureFile(const QString &path, std::function<QPixmap(const QPixmap &)> prepare)
{
    m_picture = QPixmap();
    m_pendingFile = path;
    m_prepare = std::move(prepare);
    const QSize size = pictureSize(path);  // the header only
    // An invalid size, when the header cannot be read, leaves the widget's size as it was.
    if (m_autoSize && size.isValid())
        resize(size);
    update();
}

QPixmap &TImage::loaded() const
{
    // The file is read and prepared on the first call only; the path is cleared, so later calls
    // return the stored picture.
    if (!m_pendingFile.isEmpty()) {
        // Read without the toolkit's pixmap cache, which would keep a second
        // copy of every picture for the program's whole run.
        QPixmap picture = readPixmap(m_pendingFile);
        m_picture = m_prepare ? m_prepare(picture) : picture;
        m_pendingFile.clear();
        m_prepare = nullptr;
    }
    return m_picture;
}

void TImage::releasePicture()
{
    m_pendingFile.clear();
    m_prepare = nullptr;
    m_picture = QPixmap();
    // The crisp copy is dropped as well, so neither form of the picture stays in memory.
    m_crisp = QPixmap();
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (picture().isNull())
        return;
    QPainter p(this);
    const qreal dpr = devicePixelRatio();
    // At ratio 2.0 the picture is drawn as it is; at 1.5 the crisp copy is used.
    if (dpr == std::floor(dpr)) {
        // At a whole scale the painter copies each pixel N x N.
        p.drawPixmap(0, 0, picture());
        return;
    }
    // The copy is rebuilt when the picture has a new cache key or the widget's ratio differs from
    // the copy's, as after a move to another screen.
    if (m_crisp.isNull() || m_crispKey != picture().cacheKey() || m_crisp.devicePixelRatio() != dpr) {
        m_crisp = crispPixmap(picture());
        m_crispKey = picture().cacheKey();
    }
    p.drawPixmap(0, 0, m_crisp);
}

void TImage::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    OnMouseMove(event->modifiers(), pos.x(), pos.y());
}

QPixmap withMagentaTransparent(const QPixmap &picture)
{
    QPixmap out = picture;
    // Only pixels of exactly (255, 0, 255) become transparent; a null pixmap is returned
    // unchanged.
    if (!out.isNull())
        out.setMask(out.createMaskFromColor(QColor(255, 0, 255), Qt::MaskInColor));
    return out;
}
