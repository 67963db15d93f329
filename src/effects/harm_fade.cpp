#include "effects/harm_fade.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <memory>
#include <span>
#include <utility>

namespace {

// A picture rendered at a size on a fill colour: scaled onto the whole image,
// or drawn unscaled at the top-left corner. An icon is first drawn at its own
// size on the fill colour, and that is scaled. The fill shows wherever the
// picture is transparent, and everywhere when it is empty.
QImage renderPicture(const TPicture &picture, quint32 fill, const QSize &size, bool scaled)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const QColor fillColor(TPicture::rgbOf(fill));
    image.fill(fillColor);
    if (picture.isEmpty())
        return image;

    QPainter painter(&image);
    if (!scaled) {
        picture.draw(painter, QPoint(0, 0));
    } else if (picture.kind() == TPicture::Kind::Icon) {
        QImage icon(picture.size(), QImage::Format_RGB32);
        icon.fill(fillColor);
        {
            QPainter iconPainter(&icon);
            picture.draw(iconPainter, QPoint(0, 0));
        }
        painter.drawImage(QRect(QPoint(0, 0), size), icon);
    } else {
        picture.drawScaled(painter, QRect(QPoint(0, 0), size));
    }
    return image;
}

// Clears the running flag when a run ends, however it ends, unless the panel
// itself is gone.
class RunningFlag {
public:
    RunningFlag(THarmFade *fade, bool &flag) : m_fade(fade), m_flag(flag) { m_flag = true; }
    ~RunningFlag()
    {
        if (m_fade)
            m_flag = false;
    }
    RunningFlag(const RunningFlag &) = delete;
    RunningFlag &operator=(const RunningFlag &) = delete;

private:
    QPointer<THarmFade> m_fade;
    bool &m_flag;
};

} // namespace

THarmFade::THarmFade(QWidget *parent)
    : QWidget(parent), m_clock([] {
          using namespace std::chrono;
          return qint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
      })
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &THarmFade::showDueSteps);
    resize(75, 75);
    Reset();
}

void THarmFade::setPicFrom(const TPicture &picture)
{
    m_picFrom = picture;
    if (!m_reversed)
        Reset();
}

void THarmFade::setPicFrom(const QImage &image)
{
    setPicFrom(TPicture::fromImage(image, TPicture::Kind::Bitmap));
}

void THarmFade::setPicTo(const TPicture &picture)
{
    m_picTo = picture;
    if (!m_reversed)
        Reset();
}

void THarmFade::setPicTo(const QImage &image)
{
    setPicTo(TPicture::fromImage(image, TPicture::Kind::Bitmap));
}

void THarmFade::setColorFrom(quint32 color)
{
    if (color == m_colorFrom)
        return;
    m_colorFrom = color;
    Reset();
}

void THarmFade::setColorTo(quint32 color)
{
    if (color == m_colorTo)
        return;
    m_colorTo = color;
    Reset();
}

void THarmFade::setDisolvRate(int rate)
{
    m_disolvRate = HarmFade::clampDisolvRate(rate, qint64(width()) * height());
}

void THarmFade::setBlendRate(int rate)
{
    m_blendRate = HarmFade::clampBlendRate(rate);
}

void THarmFade::setStretchToFit(bool on)
{
    if (on == m_stretchToFit)
        return;
    m_stretchToFit = on;
    Reset();
}

void THarmFade::Reset()
{
    // Resizing to a picture's size below must not start another reset.
    QScopedValueRollback<bool> inReset(m_inReset, true);

    if (m_reversed) {
        // A return run swapped the pictures and colours: put them back.
        std::swap(m_colorFrom, m_colorTo);
        std::swap(m_picFrom, m_picTo);
        m_reversed = false;
        m_stretchToFit = m_savedStretch;
    }

    if (m_stretchToFit) {
        m_display = renderPicture(m_picFrom, m_colorFrom, size(), true);
        m_target = renderPicture(m_picTo, m_colorTo, size(), true);
    } else {
        // Unscaled: the panel takes PicFrom's size, or PicTo's when only that
        // one holds a graphic; with both, PicTo is scaled to PicFrom's size.
        const bool hasFrom = !m_picFrom.isEmpty();
        const bool hasTo = !m_picTo.isEmpty();
        if (hasFrom)
            resizeForPicture(m_picFrom.size());
        else if (hasTo)
            resizeForPicture(m_picTo.size());
        m_display = renderPicture(m_picFrom, m_colorFrom, size(), false);
        m_target = renderPicture(m_picTo, m_colorTo, size(), hasFrom && hasTo);
    }

    update();
    OnReset();
}

void THarmFade::resizeForPicture(const QSize &size)
{
    if (size != this->size())
        resize(size);
}

void THarmFade::Dissolve()
{
    if (m_running)
        return;
    Reset();
    // Fails here, before anything is drawn, when a batch would be empty.
    HarmFade::planDissolve(qint64(m_display.width()) * m_display.height(), m_disolvRate);

    QPointer<THarmFade> self(this);
    m_runSteps = 0;
    m_runRepaints = 0;
    if (m_dissolveTime > 0) {
        m_running = true;
        OnBegin();
        if (!self)
            return;
        m_pacedReturn = false;
        beginPaced(dissolveSteps());
        return;
    }
    RunningFlag running(this, m_running);

    OnBegin();
    if (!self || !runSteps(dissolveSteps()))
        return;

    if (m_autoReverse) {
        if (m_swapDelay > 0)
            QThread::msleep(static_cast<unsigned long>(m_swapDelay) * 1000);
        prepareReturn();
        bool alive = true;
        try {
            alive = runSteps(m_swapOnReverse ? crossFadeSteps() : dissolveSteps());
        } catch (...) {
            if (self)
                Reset();
            throw;
        }
        if (!alive)
            return;
        Reset();
    }

    OnEnd();
}

THarmFade::Steps THarmFade::dissolveSteps()
{
    const QSize size = m_display.size();
    const HarmFade::DissolvePlan plan =
        HarmFade::planDissolve(qint64(size.width()) * size.height(), m_disolvRate);
    auto order = std::make_shared<const std::vector<HarmFade::PixelPos>>(
        HarmFade::shuffledPixels(size.width(), size.height(), m_random));
    return {int(plan.repaints()), [this, plan, order](int b) {
                const auto count = size_t(b < plan.fullBatches ? plan.batchSize : plan.remainder);
                const std::span<const HarmFade::PixelPos> batch(order->data() + size_t(b) * size_t(plan.batchSize), count);
                return HarmFade::copyPixels(m_target, m_display, batch);
            }};
}

THarmFade::Steps THarmFade::crossFadeSteps()
{
    m_start = m_display.copy();
    return {m_blendRate + 1, [this, rate = m_blendRate](int e) {
                return HarmFade::blendImages(m_start, m_target, m_display, HarmFade::blendWeight(e, rate));
            }};
}

bool THarmFade::runSteps(const Steps &steps)
{
    m_lastRepaint.reset();
    for (int i = 0; i < steps.count; ++i) {
        // A step refuses when an event handled meanwhile resized the panel;
        // the run then ends with the panel showing its new reset state.
        if (!steps.apply(i))
            break;
        if (!showStep(i == steps.count - 1))
            return false;
    }
    return true;
}

void THarmFade::beginPaced(Steps steps)
{
    m_paced = std::move(steps);
    m_pacedShown = 0;
    m_pacedWaiting = false;
    m_pacedStart = m_clock();
    showDueSteps();
}

void THarmFade::showDueSteps()
{
    if (!m_running || !m_paced.apply)
        return;
    const qint64 elapsed = m_clock() - m_pacedStart;
    if (m_pacedWaiting) {
        if (elapsed < qint64(m_swapDelay) * 1000)
            return;
        prepareReturn();
        beginPaced(m_swapOnReverse ? crossFadeSteps() : dissolveSteps());
        return;
    }
    // The first step at once, the last when the time is up, evenly between.
    const int due = int(std::clamp<qint64>(qint64(m_paced.count) * elapsed / std::max(m_dissolveTime, 1), 1, m_paced.count));
    bool refused = false;
    while (m_pacedShown < due && !refused) {
        refused = !m_paced.apply(m_pacedShown);
        ++m_pacedShown;
        ++m_runSteps;
    }
    // The next frame at the latest FrameWait on (the last one stops it).
    m_frameTimer.start(frameWaitMs());
    // Painted with the rest of the frame, once the GUI is back in its loop.
    update();
    ++m_runRepaints;
    QPointer<THarmFade> self(this);
    OnRepaint();
    if (!self || (!refused && m_pacedShown < m_paced.count))
        return;
    if (!m_pacedReturn && m_autoReverse && !refused) {
        m_pacedReturn = true;
        if (m_swapDelay > 0) {
            // The wait before the return run, without a frame in it.
            m_pacedWaiting = true;
            m_pacedStart = m_clock();
            m_frameTimer.start(m_swapDelay * 1000);
            return;
        }
        prepareReturn();
        beginPaced(m_swapOnReverse ? crossFadeSteps() : dissolveSteps());
        return;
    }
    endPaced();
}

void THarmFade::endPaced()
{
    m_frameTimer.stop();
    m_paced = {};
    if (m_pacedReturn)
        Reset();
    m_pacedReturn = false;
    m_running = false;
    OnEnd();
}

void THarmFade::prepareReturn()
{
    m_savedStretch = m_stretchToFit;
    m_stretchToFit = true;
    std::swap(m_colorFrom, m_colorTo);
    std::swap(m_picFrom, m_picTo);
    Reset();
    m_reversed = true;
}

bool THarmFade::showStep(bool last)
{
    QPointer<THarmFade> self(this);
    const qint64 now = m_clock();
    if (last || !m_lastRepaint || now - *m_lastRepaint >= frameMs()) {
        m_lastRepaint = now;
        repaint();
        ++m_runRepaints;
    } else {
        update();
    }
    ++m_runSteps;
    OnRepaint();
    if (self && m_processMsgs)
        QCoreApplication::processEvents();
    return !self.isNull();
}

qint64 THarmFade::frameMs() const
{
    const QScreen *s = screen();
    const qreal hz = s && s->refreshRate() > 0 ? s->refreshRate() : 60.0;
    return qint64(1000.0 / std::clamp(hz, 24.0, 500.0));
}

int THarmFade::frameWaitMs() const
{
    return m_frameWait > 0 ? m_frameWait : int(frameMs());
}

void THarmFade::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_display.width() < width() || m_display.height() < height())
        painter.fillRect(rect(), QColor(TPicture::rgbOf(m_colorFrom)));
    painter.drawImage(QPoint(0, 0), m_display);
}

void THarmFade::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only a real change of size resets: a panel resized while hidden gets
    // its resize event when it is shown, often after Reset has already
    // rendered at that size (and a dissolve may have run since).
    if (!m_inReset && size() != m_display.size())
        Reset();
}

void THarmFade::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (!m_inReset && event->pos() != event->oldPos())
        Reset();
}

void THarmFade::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    OnMouseEnter();
}

void THarmFade::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    OnMouseLeave();
}
