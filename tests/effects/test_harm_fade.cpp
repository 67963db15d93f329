/*
 * Checks THarmFade, a panel that turns one picture or colour into another by replacing its pixels
 * in batches, and can then cross-fade or dissolve back. Each test sets the size, pictures, colours
 * and rates, attaches a Recorder to the OnBegin, OnRepaint and OnEnd callbacks, and calls
 * Dissolve. It then compares the event log, the displayImage snapshots and the final properties.
 * Batch counts follow from the panel's pixel count and DisolvRate. The timed tests give the panel
 * a clock lambda over a local variable, move that variable by hand, and call showDueSteps where
 * the frame timer's handler would run.
 */
#include "effects/harm_fade.h"
#include "effects/harm_fade_pictures.h"
#include "support/core_test_support.h"

#include <QCoreApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

// Converts to a single format, so QImage equality against the RGB32 pattern images compares like
// with like, whatever format the panel keeps its images in.
QImage rgb32(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// True when every pixel has colour's red, green and blue. RGB_MASK drops alpha, so a display with
// any alpha still counts.
bool solid(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & RGB_MASK) != (colour & RGB_MASK))
                return false;
    // With no pixels both loops pass without checking anything. The null check keeps an empty
    // image from counting as solid.
    return !image.isNull();
}

// ---- the panel ------------------------------------------------------------

// Records what a run of a panel raises, with the display after every repaint.
struct Recorder {
    // Binds all three callbacks at once. A later bind of one of them replaces this handler: the
    // credits test relies on that when it logs its own repaints and expects 128 entries.
    explicit Recorder(THarmFade &fade) : fade(fade)
    {
        fade.OnBegin.bind([this] { log.push_back("begin"); });
        fade.OnEnd.bind([this] { log.push_back("end"); });
        fade.OnRepaint.bind([this] {
            log.push_back("repaint");
            // copy() detaches the snapshot, so a later batch drawn into the display cannot change
            // an earlier entry.
            snapshots.push_back(this->fade.displayImage().copy());
        });
    }
    // Counts exact matches in the log, so "repaint" never matches "begin" or "end".
    int count(const std::string &what) const { return int(std::count(log.begin(), log.end(), what)); }

    // The bound lambdas capture this, so the Recorder must outlive every run it watches, and the
    // panel must outlive the Recorder.
    THarmFade &fade;
    std::vector<std::string> log;
    std::vector<QImage> snapshots;
};

// Colours are 0x00BBGGRR values. Black and white read the same in either byte order, so the images
// can be checked with plain qRgb values.
TEST(HarmFade, DefaultsOfTheControl)
{
    THarmFade fade;
    EXPECT_EQ(fade.size(), QSize(75, 75));
    EXPECT_EQ(fade.ColorFrom(), 0x000000u);
    EXPECT_EQ(fade.ColorTo(), 0xFFFFFFu);
    EXPECT_EQ(fade.DisolvRate(), 125);
    EXPECT_EQ(fade.BlendRate(), 32);
    EXPECT_TRUE(fade.StretchToFit());
    EXPECT_FALSE(fade.ProcessMsgs());
    EXPECT_FALSE(fade.AutoReverse());
    EXPECT_TRUE(fade.SwapOnReverse());
    EXPECT_EQ(fade.SwapDelay(), 1);
    EXPECT_TRUE(solid(fade.displayImage(), qRgb(0, 0, 0)));
    EXPECT_TRUE(solid(fade.targetImage(), qRgb(255, 255, 255)));
}

// 185 x 138 is 25530 pixels. At DisolvRate 125 a batch is 25530 / 125 = 204 pixels, rounded down,
// so 125 batches cover 25500 pixels and a 126th batch carries the last 30. The log then holds
// begin, 126 repaints and end: 128 entries.
TEST(HarmFade, CreditsPanelDissolvesIn125BatchesOf204AndOneOf30)
{
    THarmFade fade;
    fade.setObjectName(QStringLiteral("hfFade1"));
    fade.resize(185, 138);
    const QImage cell = pattern(185, 138, 3);
    fade.setPicFrom(fade.PicTo()); // as the credits page does: both empty on the first tick
    fade.setPicTo(cell);
    EXPECT_TRUE(solid(fade.displayImage(), qRgb(0, 0, 0))) << "an empty PicFrom shows ColorFrom";

    Recorder rec(fade);
    QImage previous = fade.displayImage().copy();
    std::vector<int> batches;
    // This bind replaces the Recorder's repaint handler, so it logs the repaint itself. Each batch
    // is measured as the pixels changed since the previous repaint.
    fade.OnRepaint.bind([&] {
        rec.log.push_back("repaint");
        batches.push_back(differingPixels(previous, fade.displayImage()));
        previous = fade.displayImage().copy();
    });
    fade.Dissolve();

    std::vector<int> expected(125, 204);
    expected.push_back(30);
    EXPECT_EQ(batches, expected);
    // lastRunSteps counts batches, one per repaint, not callbacks.
    EXPECT_EQ(fade.lastRunSteps(), 126);
    ASSERT_EQ(rec.log.size(), 128u);
    EXPECT_EQ(rec.log.front(), "begin");
    EXPECT_EQ(rec.log.back(), "end");
    EXPECT_EQ(rgb32(fade.displayImage()), cell);
}

// The batch size is the area divided by the rate, rounded down, and batches go on until every
// pixel is taken. 10 x 10 at rate 30 gives 3 pixels a batch: 33 full batches and one for the last
// pixel make 34 repaints. 300 pixels at rate 300 give 300 batches of one; at rate 1 they give a
// single batch.
TEST(HarmFade, RepaintsFollowTheRate)
{
    struct Row {
        const char *name;
        int w, h, rate, repaints;
    };
    const Row rows[] = {
        {"one pixel per batch", 20, 15, 300, 300},
        {"one batch", 20, 15, 1, 1},
        {"uneven batches", 10, 10, 30, 34},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        THarmFade fade;
        fade.resize(r.w, r.h);
        fade.setDisolvRate(r.rate);
        fade.setPicFrom(pattern(r.w, r.h, 11));
        fade.setPicTo(pattern(r.w, r.h, 77));
        Recorder rec(fade);

        fade.Dissolve();
        EXPECT_EQ(rec.count("repaint"), r.repaints);
        EXPECT_EQ(rgb32(fade.displayImage()), pattern(r.w, r.h, 77));
        // With a single batch, the only repaint already shows the whole of PicTo.
        if (r.repaints == 1) {
            EXPECT_EQ(rgb32(rec.snapshots.front()), pattern(r.w, r.h, 77));
        }

        // A second run goes the same way, from the reset PicFrom.
        fade.Dissolve();
        // The log keeps growing across runs, hence twice the count.
        EXPECT_EQ(rec.count("repaint"), 2 * r.repaints);
        EXPECT_EQ(rgb32(fade.displayImage()), pattern(r.w, r.h, 77));
    }
}

// The rate is limited to Width * Height when it is set, so 25530 is accepted at 185 x 138.
// Shrinking the panel to 10000 pixels afterwards leaves the rate too large, and Dissolve must
// refuse before it raises OnBegin or draws anything.
TEST(HarmFade, RateAbovePixelCountFailsBeforeAnythingIsDrawn)
{
    THarmFade fade;
    fade.resize(185, 138);
    fade.setDisolvRate(185 * 138);
    fade.resize(100, 100); // smaller than the rate now
    fade.setPicFrom(pattern(100, 100, 5));
    fade.setPicTo(pattern(100, 100, 50));
    Recorder rec(fade);

    // errorOf returns the message of the error that Dissolve raises.
    EXPECT_EQ(errorOf([&] { fade.Dissolve(); }), "DisolvRate cannot be > Width * Height!");
    EXPECT_TRUE(rec.log.empty()) << "no OnBegin, no repaint, no OnEnd";
    EXPECT_EQ(rgb32(fade.displayImage()), pattern(100, 100, 5));
    EXPECT_FALSE(fade.running());

    // The panel is still usable once the rate fits.
    fade.setDisolvRate(10);
    fade.Dissolve();
    EXPECT_EQ(rgb32(fade.displayImage()), pattern(100, 100, 50));
}

// Both rates have a floor of 1. BlendRate is capped at 255, and DisolvRate at the panel's pixel
// count, here 40 x 30 = 1200: INT_MAX reads back as 1200 while 1000 stays as set.
TEST(HarmFade, RatesAreKeptInTheirRanges)
{
    struct Row {
        int set, disolv, blend;
    };
    const Row rows[] = {
        {-7, 1, 1}, {0, 1, 1}, {1, 1, 1}, {255, 255, 255}, {256, 256, 255}, {1000, 1000, 255}, {INT_MAX, 1200, 255},
    };
    THarmFade fade;
    fade.resize(40, 30);
    for (const Row &r : rows) {
        fade.setDisolvRate(r.set);
        fade.setBlendRate(r.set);
        EXPECT_EQ(fade.DisolvRate(), r.disolv) << "set " << r.set;
        EXPECT_EQ(fade.BlendRate(), r.blend) << "set " << r.set;
    }
}

// Stretching 2 x 2 onto 4 x 4 must copy each source pixel into a 2 x 2 block. That is
// nearest-neighbour scaling, with no blending between neighbouring colours.
TEST(HarmFade, PicturesAreScaledToThePanel)
{
    THarmFade fade;
    fade.resize(4, 4);
    QImage small(2, 2, QImage::Format_RGB32);
    small.setPixel(0, 0, qRgb(255, 0, 0));
    small.setPixel(1, 0, qRgb(0, 255, 0));
    small.setPixel(0, 1, qRgb(0, 0, 255));
    small.setPixel(1, 1, qRgb(9, 9, 9));
    fade.setPicFrom(small);

    const QImage shown = rgb32(fade.displayImage());
    ASSERT_EQ(shown.size(), QSize(4, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(shown.pixel(x, y), small.pixel(x / 2, y / 2)) << x << "," << y;
}

// ColorFrom shows wherever an Icon-kind picture is transparent. The clear top-right source pixel
// becomes the block x >= 2, y < 2 and shows red, while the opaque pixels show blue.
TEST(HarmFade, ColourShowsBehindAnIconAndForAnEmptyPicture)
{
    THarmFade fade;
    fade.resize(4, 4);
    fade.setColorFrom(0x0000FF); // 0x00BBGGRR: red
    EXPECT_TRUE(solid(fade.displayImage(), qRgb(255, 0, 0)));

    QImage icon(2, 2, QImage::Format_ARGB32);
    icon.fill(qRgba(0, 0, 255, 255));
    icon.setPixel(1, 0, qRgba(0, 0, 0, 0));
    fade.setPicFrom(TPicture::fromImage(icon, TPicture::Kind::Icon));

    const QImage shown = rgb32(fade.displayImage());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(shown.pixel(x, y), (x >= 2 && y < 2) ? qRgb(255, 0, 0) : qRgb(0, 0, 255)) << x << "," << y;
}

// With StretchToFit off, the panel takes PicFrom's size, or PicTo's when PicFrom is empty, and
// keeps its own 30 x 20 when both are empty. The other picture and the colour fills are fitted to
// that size.
TEST(HarmFade, UnscaledPanelTakesThePictureSize)
{
    const QImage from = pattern(7, 5, 1);
    const QImage to = pattern(4, 9, 2);
    struct Row {
        const char *name;
        bool withFrom, withTo;
        QSize size;
    };
    const Row rows[] = {
        {"neither", false, false, QSize(30, 20)},
        {"only PicFrom", true, false, QSize(7, 5)},
        {"only PicTo", false, true, QSize(4, 9)},
        {"both", true, true, QSize(7, 5)},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        THarmFade fade;
        fade.resize(30, 20);
        fade.setStretchToFit(false);
        if (r.withFrom)
            fade.setPicFrom(from);
        if (r.withTo)
            fade.setPicTo(to);

        EXPECT_EQ(fade.size(), r.size);
        const QImage display = rgb32(fade.displayImage());
        const QImage target = rgb32(fade.targetImage());
        EXPECT_EQ(display.size(), r.size);
        EXPECT_EQ(target.size(), r.size);
        if (r.withFrom)
            EXPECT_EQ(display, from);
        else
            EXPECT_TRUE(solid(display, qRgb(0, 0, 0)));
        if (r.withTo && !r.withFrom) {
            EXPECT_EQ(target, to);
        } else if (r.withTo) { // scaled onto PicFrom's size
            EXPECT_EQ(target.pixel(0, 0), to.pixel(0, 0));
            // PicTo's corners land on the 7 x 5 target's corners, so its bottom-right pixel (3, 8)
            // appears at (6, 4).
            EXPECT_EQ(target.pixel(6, 4), to.pixel(3, 8));
        } else {
            EXPECT_TRUE(solid(target, qRgb(255, 255, 255)));
        }
    }
}

// SwapDelay 0 lets the return run start at once, and snapshots[10] is its first step. In the
// cross-fade cases snapshots[12] therefore carries weight 16 of 32, the midpoint between the start
// copy and PicFrom. In the reverse dissolve cases the return run repeats the 10 forward batches.
TEST(HarmFade, AutoReverseRunsBackToTheFirstPicture)
{
    struct Row {
        const char *name;
        bool crossFade, stretch;
        int returnRepaints;
    };
    // 12 x 10 at rate 10: 10 batches of 12; the cross-fade has BlendRate + 1 steps.
    const Row rows[] = {
        {"cross-fade", true, true, 5},
        {"reverse dissolve", false, true, 10},
        {"cross-fade, unscaled panel", true, false, 5},
        {"reverse dissolve, unscaled panel", false, false, 10},
    };
    const QImage first = pattern(12, 10, 21);
    const QImage second = pattern(12, 10, 142);
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        THarmFade fade;
        fade.resize(12, 10);
        fade.setStretchToFit(r.stretch);
        // Distinct colours let the test see that the return run's swap of From and To is undone at
        // the end.
        fade.setColorFrom(0x112233);
        fade.setColorTo(0x445566);
        fade.setDisolvRate(10);
        fade.setBlendRate(4);
        fade.setAutoReverse(true);
        fade.setSwapOnReverse(r.crossFade);
        fade.setSwapDelay(0);
        fade.setPicFrom(first);
        fade.setPicTo(second);
        Recorder rec(fade);

        fade.Dissolve();

        ASSERT_EQ(rec.count("repaint"), 10 + r.returnRepaints);
        EXPECT_EQ(rec.log.front(), "begin");
        EXPECT_EQ(rec.log.back(), "end");
        EXPECT_EQ(rec.count("begin"), 1);
        EXPECT_EQ(rgb32(rec.snapshots[9]), second) << "the forward run reached PicTo";
        EXPECT_EQ(rgb32(rec.snapshots.back()), first) << "the return run reached PicFrom";
        if (r.crossFade) {
            // Step weights 0, 8, 16, 24, 32 over the start copy (PicTo) and PicFrom.
            const QImage half = rgb32(rec.snapshots[12]);
            // The same pixel is read from both pictures and blended with blendByte at the middle
            // weight.
            const QRgb a = second.pixel(5, 5), b = first.pixel(5, 5);
            EXPECT_EQ(half.pixel(5, 5), qRgb(HarmFade::blendByte(qRed(a), qRed(b), 16),
                                             HarmFade::blendByte(qGreen(a), qGreen(b), 16),
                                             HarmFade::blendByte(qBlue(a), qBlue(b), 16)));
        }

        // Everything the return run swapped is back.
        EXPECT_EQ(rgb32(fade.displayImage()), first);
        EXPECT_EQ(rgb32(fade.PicFrom().image()), first);
        EXPECT_EQ(rgb32(fade.PicTo().image()), second);
        EXPECT_EQ(fade.ColorFrom(), 0x112233u);
        EXPECT_EQ(fade.ColorTo(), 0x445566u);
        EXPECT_EQ(fade.StretchToFit(), r.stretch);

        // Picture changes reset again once the run is over.
        fade.setPicFrom(second);
        EXPECT_EQ(rgb32(fade.displayImage()), second);
    }
}

// 10 x 10 at rate 5 is 5 batches of 20. The call queued before Dissolve can only run if the run
// pumps the event loop between batches. With ProcessMsgs it runs after the first repaint, and the
// Dissolve it makes is refused, so there is still one begin and five repaints.
TEST(HarmFade, PendingEventsAreHandledBetweenBatchesOnlyWithProcessMsgs)
{
    for (bool process : {false, true}) {
        SCOPED_TRACE(process ? "ProcessMsgs" : "no ProcessMsgs");
        THarmFade fade;
        fade.resize(10, 10);
        fade.setDisolvRate(5);
        fade.setPicTo(pattern(10, 10, 4));
        fade.setProcessMsgs(process);
        Recorder rec(fade);

        QObject context;
        int handledAfter = -1;
        QMetaObject::invokeMethod(
            &context,
            [&] {
                handledAfter = rec.count("repaint");
                fade.Dissolve(); // a run inside the run is refused
            },
            Qt::QueuedConnection);

        fade.Dissolve();
        EXPECT_EQ(handledAfter, process ? 1 : -1);
        EXPECT_EQ(rec.count("begin"), 1);
        EXPECT_EQ(rec.count("repaint"), 5);
        EXPECT_EQ(rgb32(fade.displayImage()), pattern(10, 10, 4));
        QCoreApplication::processEvents();
    }
}

// The panel is dissolved while its page is hidden. The move and resize events delivered on show
// leave the size as it was, so they must not reset the display to PicFrom.
TEST(HarmFade, PaintsTheDisplayAndKeepsItWhenShown)
{
    QWidget page;
    page.resize(400, 200);
    auto *fade = new THarmFade(&page);
    fade->setObjectName(QStringLiteral("hfFade2"));
    fade->resize(185, 138);
    fade->move(20, 4);
    fade->setPicTo(pattern(185, 138, 8));
    fade->Dissolve();

    // Showing the page delivers the move and resize made while hidden; the
    // dissolved picture stays.
    page.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(rgb32(fade->displayImage()), pattern(185, 138, 8));
    EXPECT_EQ(rgb32(fade->grab().toImage()), pattern(185, 138, 8));

    // A real resize renders PicFrom again at the new size.
    fade->resize(60, 50);
    EXPECT_EQ(fade->displayImage().size(), QSize(60, 50));
    // An empty PicFrom shows the default ColorFrom, black.
    EXPECT_TRUE(solid(fade->displayImage(), qRgb(0, 0, 0)));
}

} // namespace

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    // Returns false so the panel still handles every event; only Paint events are counted.
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Each step moves the clock by msPerStep. Beyond a run's first and last step, a step is painted
// only once a frame has passed since the last painted one. At 6 ms, steps 0, 3, 6 … 123 lie 18 ms
// apart, giving 42 paints, and the last step, 125, makes 43. At 0 ms only the first and last step
// of each run are painted.
TEST(HarmFade, StepsWithinOneFrameOfTheLastRepaintWaitForTheNext)
{
    struct Row {
        const char *name;
        qint64 msPerStep; // how far the clock moves for each step
        bool reverse;     // a cross-fade back follows the dissolve
        int repaints;
    };
    // The credits panel's 126 steps; a cross-fade back adds 33.
    const Row rows[] = {
        {"all in one frame: the first and the last batch", 0, false, 2},
        {"a frame apart: every batch", 20, false, 126},
        {"every third batch a frame (16 ms) on", 6, false, 43},
        {"the return run paints its first and last step too", 0, true, 4},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        QWidget page;
        page.resize(200, 150);
        auto *fade = new THarmFade(&page);
        fade->resize(185, 138);
        fade->setAutoReverse(r.reverse);
        fade->setSwapDelay(0);
        qint64 now = 1000;
        // The clock reads now, and OnRepaint advances it, so time moves only as steps are taken.
        fade->setClock([&] { return now; });
        fade->OnRepaint.bind([&] { now += r.msPerStep; });
        page.show();
        // Showing the page and pumping events first lets the initial paints happen before the
        // counter is installed.
        QCoreApplication::processEvents();
        PaintCounter counter;
        fade->installEventFilter(&counter);
        fade->setPicTo(pattern(185, 138, 9));
        QCoreApplication::processEvents(); // the reset's own repaint request

        counter.paints = 0;
        fade->Dissolve();
        EXPECT_EQ(counter.paints, r.repaints);
        EXPECT_EQ(fade->lastRunRepaints(), r.repaints);
        EXPECT_EQ(fade->lastRunSteps(), r.reverse ? 126 + 33 : 126);
        // The last step is always painted: the panel ends showing its picture.
        if (!r.reverse) {
            EXPECT_EQ(rgb32(fade->grab().toImage()), pattern(185, 138, 9));
        }
    }
}

// With a DissolveTime the batches are spread over the screen's frames for
// that long: Dissolve shows the first and returns, and the frame timer's
// handler shows those due by the clock, each frame painted from the event
// loop. The credits panel: 126 batches (125 of 204 pixels, one of 30) over
// half a second.
TEST(HarmFade, ADissolveTimeSpreadsTheBatchesOverThatLong)
{
    // With 500 ms for 126 batches, the number due after t ms is t * 126 / 500, rounded down, and
    // the first batch is shown at once. At 125 ms that is 31.5, so 31 batches and 31 * 204 pixels;
    // 251 ms still gives 63. Only at 500 ms does the 126th batch, with its last 30 pixels, arrive
    // and OnEnd fire.
    QWidget page;
    page.resize(200, 150);
    auto *fade = new THarmFade(&page);
    fade->resize(185, 138);
    fade->setDissolveTime(500);
    qint64 now = 1000;
    fade->setClock([&] { return now; });
    page.show();
    QCoreApplication::processEvents();
    const QImage to = pattern(185, 138, 9);
    fade->setPicTo(to);
    QCoreApplication::processEvents();
    PaintCounter counter;
    fade->installEventFilter(&counter);
    Recorder rec(*fade);
    // How many pixels show the new picture.
    const auto arrived = [&] {
        int n = 0;
        const QImage shown = rgb32(fade->displayImage());
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                n += shown.pixel(x, y) == to.pixel(x, y);
        return n;
    };

    fade->Dissolve();
    // Back in the caller with the first batch, nothing painted yet.
    EXPECT_TRUE(fade->running());
    EXPECT_EQ(arrived(), 204);
    EXPECT_EQ(counter.paints, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);

    const struct {
        qint64 at;  // ms after the start
        int batches;
    } frames[] = {{16, 4}, {125, 31}, {250, 63}, {251, 63}, {375, 94}, {499, 125}, {500, 126}};
    for (const auto &f : frames) {
        SCOPED_TRACE(f.at);
        now = 1000 + f.at;
        // showDueSteps is called directly, as the frame timer's handler would call it, and shows
        // every batch due by the clock in one call.
        fade->showDueSteps();
        EXPECT_EQ(arrived(), f.batches == 126 ? 185 * 138 : f.batches * 204);
        EXPECT_EQ(fade->running(), f.batches < 126);
        EXPECT_EQ(rec.count("end"), f.batches == 126 ? 1 : 0);
    }
    EXPECT_EQ(rec.count("begin"), 1);
    EXPECT_EQ(fade->lastRunSteps(), 126);
    EXPECT_EQ(rgb32(fade->displayImage()), to);
    // Each frame is painted once the GUI is back in its loop, the last too.
    counter.paints = 0;
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(rgb32(fade->grab().toImage()), to);
    // A frame after the end changes nothing.
    now += 100;
    fade->showDueSteps();
    EXPECT_EQ(rec.count("end"), 1);
}

// A run spread over time waits SwapDelay by its timer, then runs back over
// the same time; the end comes after the return run. Its frame timer waits
// FrameWait after every frame (an owner's call included), SwapDelay before
// the return run, whatever the owner calls meanwhile, and stops at the end.
TEST(HarmFade, ASpreadRunWaitsAndRunsBack)
{
    // The forward run is 10 batches over 500 ms. SwapDelay 1 appears as a 1000 ms timer interval,
    // so the return run starts at 1500. Its 5 cross-fade steps take another 500 ms and end at
    // 2000, for 10 + 5 steps. Between frames the timer runs at FrameWait, 50 ms.
    THarmFade fade;
    fade.resize(12, 10);
    fade.setDisolvRate(10);
    fade.setBlendRate(4);
    fade.setAutoReverse(true);
    fade.setSwapDelay(1);
    fade.setDissolveTime(500);
    fade.setFrameWait(50);
    qint64 now = 0;
    fade.setClock([&] { return now; });
    const QImage first = pattern(12, 10, 21), second = pattern(12, 10, 142);
    fade.setPicFrom(first);
    fade.setPicTo(second);
    Recorder rec(fade);

    EXPECT_FALSE(fade.frameTimerActive());
    fade.Dissolve();
    EXPECT_TRUE(fade.frameTimerActive());
    EXPECT_EQ(fade.frameTimerInterval(), 50);
    const struct {
        qint64 at;
        const QImage *shows;  // nullptr: between the two
        bool running;
        int timer;  // the frame timer's interval, 0: stopped
    } frames[] = {{30, nullptr, true, 50}, {500, &second, true, 1000}, {1499, &second, true, 1000},
                  {1500, &second, true, 50}, {1750, nullptr, true, 50}, {2000, &first, false, 0}};
    for (const auto &f : frames) {
        SCOPED_TRACE(f.at);
        now = f.at;
        fade.showDueSteps();
        if (f.shows)
            EXPECT_EQ(rgb32(fade.displayImage()), *f.shows);
        else
            EXPECT_TRUE(rgb32(fade.displayImage()) != first && rgb32(fade.displayImage()) != second);
        EXPECT_EQ(fade.running(), f.running);
        EXPECT_EQ(rec.count("end"), f.running ? 0 : 1);
        EXPECT_EQ(fade.frameTimerActive() ? fade.frameTimerInterval() : 0, f.timer);
    }
    EXPECT_EQ(rgb32(fade.PicFrom().image()), first);
    EXPECT_EQ(fade.lastRunSteps(), 10 + 5);
}

} // namespace
