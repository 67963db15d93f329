#include "platform/error_box.h"

#include "platform/period_look.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// The lines of a text broken to a width: between words where it can, inside
// a word too long for a line, at each line break of the text. A text taller
// than maxHeight keeps the lines that fit (one at least), the last cut short
// with an ellipsis.
struct WrappedText {
    QStringList lines;
    int width = 0;   // of the widest line
    int height = 0;  // of all lines
};

WrappedText wrapText(const QString &text, const QFont &font, int width, int maxHeight)
{
    const QFontMetrics fm(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QList<qsizetype> starts;  // where each line starts in the text
    WrappedText wrapped;
    qsizetype paragraphStart = 0;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            starts << paragraphStart + line.textStart();
            wrapped.lines << paragraph.mid(line.textStart(), line.textLength());
            wrapped.width = std::max(wrapped.width, int(std::ceil(line.naturalTextWidth())));
        }
        layout.endLayout();
        paragraphStart += paragraph.size() + 1;
    }
    const qsizetype fit = std::max<qsizetype>(1, maxHeight / fm.height());
    if (wrapped.lines.size() > fit) {
        // The last line that fits shows the beginning of the rest.
        wrapped.lines.resize(fit);
        wrapped.lines.last() =
            fm.elidedText(text.mid(starts[fit - 1]).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                          Qt::ElideRight, width);
        wrapped.width = width;
    }
    wrapped.height = int(wrapped.lines.size()) * fm.height();
    return wrapped;
}

// A label that shows its text broken as wrapText breaks it; its text, what
// tests and screen readers read, stays whole.
class WrappedLabel : public QLabel {
public:
    WrappedLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}
    void setLines(QStringList lines) { m_lines = std::move(lines); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(palette().color(foregroundRole()));
        const QFontMetrics fm(font());
        int y = 0;
        for (const QString &line : m_lines) {
            p.drawText(QRect(0, y, width(), fm.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                       line);
            y += fm.height();
        }
    }

private:
    QStringList m_lines;
};

// How tall the box may be: the course window it is drawn in, or else the
// screen.
int roomHeight(const QWidget *parent)
{
    if (const QWidget *course = courseWindow(); course && course->isVisible())
        return course->height();
    const QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() : 480;
}

}  // namespace

TMessageBox::TMessageBox(QStyle::StandardPixmap icon, const QString &caption, const QString &text,
                         const QList<Button> &buttons, QWidget *parent)
    : TClassicDialog(parent), m_icon(icon)
{
    // Margins of 8 dialog units, 10 between icon and text and above the
    // buttons, buttons of 50 x 14 units 4 apart (MS Sans Serif 8 pt: a unit
    // is 1.5 pixels across, 13/8 down). The text wraps at 300 pixels, inside
    // a word too long for a line too, so a long document name never widens
    // the box; a text too tall for the room is cut short.
    constexpr int kMarginX = 12, kMarginY = 13, kGapX = 15, kGapY = 16;
    constexpr int kIcon = 32, kButtonW = 75, kButtonH = 23, kButtonGap = 6, kTextWidth = 300;

    setCaption(caption);
    frame()->setHelpButtonVisible(false);
    setFont(periodFont(QStringLiteral("MS Sans Serif"), 11));
    QWidget *c = client();

    auto *image = new QLabel(c);
    image->setObjectName(QStringLiteral("imgIcon"));
    setCrispPixmap(image, style()->standardIcon(icon).pixmap(QSize(kIcon, kIcon), 1.0));
    image->setGeometry(kMarginX, kMarginY, kIcon, kIcon);

    const int count = int(buttons.size());
    const int buttonsWidth = count * kButtonW + (count - 1) * kButtonGap;
    // The text never makes the box taller than the room it is shown in.
    const int frameHeight = 2 * frame()->borderWidth() + TClassicWindow::CaptionHeight + 1;
    const int maxTextHeight = roomHeight(parent) - frameHeight - 2 * kMarginY - kGapY - kButtonH;
    const WrappedText wrapped = wrapText(text, font(), kTextWidth, maxTextHeight);
    auto *label = new WrappedLabel(text, c);
    label->setLines(wrapped.lines);
    m_text = label;
    m_text->setObjectName(QStringLiteral("lbText"));
    m_text->setTextFormat(Qt::PlainText);  // a translator's text is shown as written
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QSize textSize(wrapped.width + 1, wrapped.height);
    const int textLeft = kMarginX + kIcon + kGapX;
    m_text->setGeometry(textLeft, kMarginY, textSize.width(), textSize.height());

    const int width = std::max(textLeft + textSize.width() + kMarginX, 2 * kMarginX + buttonsWidth);
    const int buttonsTop = kMarginY + std::max(kIcon, textSize.height()) + kGapY;
    setClientSize(QSize(width, buttonsTop + kButtonH + kMarginY));

    int left = (width - buttonsWidth) / 2;
    QPushButton *previous = nullptr;
    for (const Button &b : buttons) {
        auto *button = new QPushButton(b.caption, c);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(left, buttonsTop, kButtonW, kButtonH);
        const int answer = b.answer;
        connect(button, &QPushButton::clicked, this, [this, answer] { done(answer); });
        if (previous) {
            setTabOrder(previous, button);
        } else {
            button->setDefault(true);
            button->setFocus();
        }
        previous = button;
        left += kButtonW + kButtonGap;
    }
}

QString TMessageBox::text() const
{
    return m_text->text();
}

int TMessageBox::ask()
{
    return exec();
}

TErrorBox::TErrorBox(const QString &caption, const QString &text, QWidget *parent)
    : TMessageBox(QStyle::SP_MessageBoxCritical, caption, text,
                  {{"btnOK", QStringLiteral("OK"), QDialog::Accepted}}, parent)
{
    setObjectName(QStringLiteral("ErrorBox"));
    centreOnScreen();
}
