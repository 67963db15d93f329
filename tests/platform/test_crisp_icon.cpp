#include "platform/period_look.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// A 16 x 16 picture of single pixels of distinct colours, so any smoothing
// or misplaced copy shows.
QPixmap checkerPicture(QRgb a, QRgb b)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, (x + y) % 2 ? a : b);
    return QPixmap::fromImage(image);
}

// Each pixel of the picture as a whole n x n block of the image.
bool replicated(const QImage &image, const QImage &picture, int n)
{
    if (image.size() != picture.size() * n)
        return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != picture.pixel(x / n, y / n))
                return false;
    return true;
}

QImage drawnAt(const QIcon &icon, qreal ratio, QIcon::Mode mode)
{
    QImage target(QSize(16, 16) * ratio, QImage::Format_ARGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::transparent);
    QPainter p(&target);
    icon.paint(&p, QRect(0, 0, 16, 16), Qt::AlignCenter, mode);
    return target;
}

}  // namespace

// An icon of the course is its picture at every whole scale, each pixel
// copied, never smoothed, whichever scale is asked first and however it is
// asked (drawn on a surface of that scale, or as a picture of that scale);
// the picture given for the disabled look is its own at every scale too,
// also in a copy of the icon made before any scale was asked.
TEST(CrispIcon, IsItsPictureCopiedAtEveryWholeScale)
{
    const QPixmap normal = checkerPicture(qRgb(255, 0, 0), qRgb(0, 0, 255));
    const QPixmap disabled = checkerPicture(qRgb(128, 128, 128), qRgb(255, 255, 255));
    const struct {
        const char *name;
        QList<int> scales;  // in the order asked
    } cases[] = {
        {"rising", {1, 2, 3, 4}},
        {"highest first", {4, 2, 1, 3}},
        {"two at once", {3, 1, 2}},
    };
    for (const auto &c : cases) {
        QIcon icon = crispIcon(normal);
        const QIcon earlyCopy = icon;
        addCrispPixmap(icon, disabled, QIcon::Disabled);
        QIcon plain;  // a null icon becomes a crisp one
        addCrispPixmap(plain, normal);
        for (int n : c.scales) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << n);
            EXPECT_TRUE(replicated(drawnAt(icon, n, QIcon::Normal), normal.toImage(), n));
            EXPECT_TRUE(replicated(drawnAt(icon, n, QIcon::Disabled), disabled.toImage(), n));
            EXPECT_TRUE(replicated(drawnAt(plain, n, QIcon::Normal), normal.toImage(), n));
            const QPixmap asked = icon.pixmap(QSize(16, 16), n, QIcon::Disabled);
            EXPECT_EQ(asked.devicePixelRatio(), n);
            EXPECT_TRUE(replicated(asked.toImage().convertToFormat(QImage::Format_ARGB32),
                                   disabled.toImage(), n));
            EXPECT_TRUE(replicated(earlyCopy.pixmap(QSize(16, 16), n).toImage().convertToFormat(QImage::Format_ARGB32),
                                   normal.toImage(), n));
        }
    }
}

// Above the largest whole scale the icon has, its largest copy is what the
// toolkit enlarges; at a fractional scale the copy at the whole scale above
// is what it brings down. Either way each picture pixel keeps one colour in
// the middle of its block.
TEST(CrispIcon, FractionalAndLargerScalesStartFromTheWholeCopies)
{
    const QPixmap normal = checkerPicture(qRgb(255, 0, 0), qRgb(0, 0, 255));
    const QImage source = normal.toImage();
    for (qreal ratio : {1.5, 2.5, 5.0}) {
        SCOPED_TRACE(ratio);
        const QImage drawn = drawnAt(crispIcon(normal), ratio, QIcon::Normal);
        ASSERT_EQ(drawn.size(), QSize(16, 16) * ratio);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QPoint middle(int((x + 0.5) * ratio), int((y + 0.5) * ratio));
                const QColor got = drawn.pixelColor(middle);
                const QColor want = source.pixelColor(x, y);
                EXPECT_NEAR(got.red(), want.red(), 64) << x << "," << y;
                EXPECT_NEAR(got.blue(), want.blue(), 64) << x << "," << y;
            }
    }
}
