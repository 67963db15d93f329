// The course zoom: how large the course is drawn, set by a teacher in the
// progress file, for a run on the command line, and by the learner with
// Ctrl+Plus and Ctrl+Minus, which change it at once without losing anything.
#include "app/program.h"
#include "lessons/frm_opn_dlg.h"
#include "lessons/frm_wordpad.h"
#include "lessons/hints.h"
#include "platform/panel.h"
#include "platform/rich_edit.h"
#include "platform/screen_zoom.h"
#include "shell/frm_main.h"
#include "shell/pages.h"
#include "support/course_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBackingStore>
#include <QFile>
#include <QTextBlock>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRawFont>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <qpa/qplatformbackingstore.h>
#include <qpa/qplatformwindow.h>

#include <gtest/gtest.h>

namespace {

// Every test leaves the toolkit at the course's own size for the next.
struct ZoomReset {
    ~ZoomReset() { setCourseZoom(1); }
};

// Whether all of w is inside area, both in the same window.
bool holdsWithin(const QWidget *w, const QWidget *area)
{
    const auto inWindow = [](const QWidget *x) { return QRect(x->mapTo(x->window(), QPoint(0, 0)), x->size()); };
    return w->window() == area->window() && inWindow(area).contains(inWindow(w));
}

// The test screen is 1024 x 768: it holds the layout's 800 x 600 up to 1.25.
TEST(Zoom, FromTheProgressFileAndTheCommandLine)
{
    const struct {
        const char *name;
        QByteArray options;                // the progress file's OPTIONS section
        std::optional<ZoomSetting> line;   // --zoom
        double zoom;
        bool told;                         // the screen refused the zoom asked for
    } cases[] = {
        {"default", {}, std::nullopt, 1, false},
        {"progress file", "[OPTIONS]\r\nZoom=1.25\r\n", std::nullopt, 1.25, false},
        {"fit", "[OPTIONS]\r\nZoom=fit\r\n", std::nullopt, 1.25, false},
        {"not a zoom", "[OPTIONS]\r\nZoom=large\r\n", std::nullopt, 1, false},
        {"out of range", "[OPTIONS]\r\nZoom=9\r\n", std::nullopt, 1, false},
        {"too large for the screen", "[OPTIONS]\r\nZoom=2\r\n", std::nullopt, 1.25, true},
        {"the command line wins", "[OPTIONS]\r\nZoom=1.25\r\n", ZoomSetting{false, 1}, 1, false},
        {"fit on the command line", {}, ZoomSetting{true, 1}, 1.25, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ZoomReset reset;
        CourseFixture f("[LABELS]\r\nZoomTooLarge=Not %s times: %s. Shown %s times.\r\n", progressWith(1) + c.options);
        f.start([&](Program &p) { p.setZoom(c.line); });
        TfrmMain &m = f.main();
        EXPECT_EQ(courseZoom(), c.zoom);
        // The window fills the screen, which the zoom makes smaller in the
        // course's pixels; the layout has what it needs.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_EQ(screen.width(), int(1024 / c.zoom));
        EXPECT_EQ(m.geometry(), screen);
        EXPECT_GE(m.width(), 800);
        EXPECT_GE(m.height(), 600);
        EXPECT_EQ(f.boxes.contains(QStringLiteral("Error: Not 2 times: 512 x 384. Shown 1.25 times.")), c.told)
            << f.boxes.join('\n').toStdString();
    }
}

// Refused, the zoom falls back to a smaller one, or on a screen that holds
// no larger course to the course's own size, which the learner is told as
// such; a pack without that line says it as it says the smaller zoom.
TEST(Zoom, TheRefusalSaysHowLargeTheCourseIsShown)
{
    const QByteArray tooLarge = "[LABELS]\r\nZoomTooLarge=Not %s times: %s. Shown %s times.\r\n";
    const QByteArray notPossible = "ZoomNotPossible=Not %s times: %s. Shown at its normal size.\r\n";
    const struct {
        const char *name;
        QByteArray labels;
        double wanted;
        QSize screen;  // at zoom 1
        double shown;
        const char *told;
    } cases[] = {
        {"a smaller zoom", tooLarge + notPossible, 2, {1024, 768}, 1.25, "Not 2 times: 512 x 384. Shown 1.25 times."},
        {"no zoom", tooLarge + notPossible, 1.25, {800, 600}, 1, "Not 1.25 times: 640 x 480. Shown at its normal size."},
        {"no zoom, the pack without the line", tooLarge, 1.5, {900, 700}, 1,
         "Not 1.5 times: 600 x 466. Shown 1 times."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CourseFixture f(c.labels);
        f.start();
        EXPECT_EQ(f.main().zoomRefusal(c.wanted, c.screen, c.shown), QString::fromLatin1(c.told));
    }
}

TEST(Zoom, CtrlPlusKeepsTheTypedTextAndIsRemembered)
{
    ZoomReset reset;
    CourseFixture f({}, progressWith(4));
    f.start();
    f.goTo(Page::T054);
    TfrmMain &m = f.main();
    f.focusWordpad();
    TRichEdit *text = m.frmWordpad->reWPad;
    QTest::keyClicks(text, QStringLiteral("Dear Ann,"));
    text->moveCursor(QTextCursor::Left);

    QTest::keyClick(text, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(courseZoom(), 1.25);
    EXPECT_EQ(m.currentPage(), Page::T054);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Dear Ann,"));  // not a "+" more
    EXPECT_EQ(text->textCursor().position(), 8);
    EXPECT_TRUE(text->hasFocus());
    EXPECT_EQ(m.geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_TRUE(holdsWithin(m.frmWordpad, m.nbMain));
    EXPECT_TRUE(readFile(f.progressFile()).contains("[OPTIONS]\r\nZoom=1.25\r\n"));

    // 1.25 is as large as this screen holds: nothing changes.
    QTest::keyClick(text, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(courseZoom(), 1.25);

    QTest::keyClick(text, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(courseZoom(), 1);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Dear Ann,"));
    EXPECT_TRUE(readFile(f.progressFile()).contains("[OPTIONS]\r\nZoom=1\r\n"));
}

TEST(Zoom, AnOpenDialogStaysOpenInside)
{
    ZoomReset reset;
    CourseFixture f({}, progressWith(2));
    f.start();
    f.goTo(Page::T052);
    TfrmMain &m = f.main();
    bool open = false, inside = false, typed = false;
    answer<TfrmOpnDlg>(
        [&](TfrmOpnDlg *d) {
            QTest::keyClicks(d->edName, QStringLiteral("doc"));
            QTest::keyClick(d->edName, Qt::Key_Plus, Qt::ControlModifier);
            open = d->isVisible() && courseZoom() == 1.25;
            inside = holdsWithin(d, &m);
            typed = d->edName->text() == QLatin1String("doc");
            d->reject();
        },
        [&] { QTest::mouseClick(m.frmWordpad->tbOpen, Qt::LeftButton); });
    EXPECT_TRUE(open);
    EXPECT_TRUE(inside);
    EXPECT_TRUE(typed);
}

// The hint's ring and balloon stay on their control where the zoom moves it.
TEST(Zoom, TheHintFollows)
{
    ZoomReset reset;
    CourseFixture f("[HINTS]\r\nT051Start=Click Start.\r\n", progressWith(1));
    f.start();
    f.goTo(Page::T051);
    TfrmMain &m = f.main();
    THintController *h = m.hints();
    h->tmrHintWaitTimer();
    ASSERT_TRUE(h->isShowing());
    const QRect before = h->outline()->target();

    QTest::keyClick(&m, Qt::Key_Plus, Qt::ControlModifier);
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(courseZoom(), 1.25);
    ASSERT_TRUE(h->isShowing());
    const QRect start(m.sbStart->mapTo(&m, QPoint(0, 0)), m.sbStart->size());
    EXPECT_NE(start, before);  // the taskbar stands higher on the smaller screen
    EXPECT_EQ(h->outline()->target(), start);
    EXPECT_TRUE(h->balloon()->isVisible());
    EXPECT_TRUE(QRect(QPoint(0, 0), m.size()).contains(h->balloon()->geometry()));
}

// A window of its own (the print dialog is the toolkit's) keeps its place
// and size in the course's pixels; its buffer follows the window's new size
// in the screen's pixels, so all of it is painted. The buffer is resized when
// the zoom changes, before any paint, and never to an empty size (which the
// X11 buffer takes for 65535 x 65535, asking the server for 17 GB of shared
// memory).
TEST(Zoom, AWindowOfItsOwnIsPaintedWhole)
{
    ZoomReset reset;
    QWidget w;
    w.setGeometry(100, 80, 200, 120);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (const double zoom : {1.5, 1.25, 1.0}) {
        SCOPED_TRACE(zoom);
        setCourseZoom(zoom);
        const QRect screen(QPoint(100, 80) * zoom, QSize(200, 120) * zoom);
        const auto bufferSize = [&] {
            const auto *buffer = dynamic_cast<QImage *>(w.backingStore()->handle()->paintDevice());
            return buffer ? buffer->size() : QSize();
        };
        EXPECT_EQ(w.backingStore()->size(), w.size());
        EXPECT_EQ(bufferSize(), screen.size());  // before any paint
        QApplication::processEvents();
        EXPECT_EQ(w.geometry(), QRect(100, 80, 200, 120));
        EXPECT_EQ(w.windowHandle()->handle()->geometry(), screen);
        EXPECT_EQ(bufferSize(), screen.size());
    }
}

// The title picture stands in the middle of the page after a live change of
// the zoom, as it does when the course starts at that zoom.
TEST(Zoom, TheTitlePictureStaysCentred)
{
    ZoomReset reset;
    const auto logoAt = [](TfrmMain &m) { return m.pnT001Logo->geometry(); };
    QRect fresh[2];
    for (int i = 0; i < 2; ++i) {
        CourseFixture f(QByteArray(), progressWith(1) + (i ? "[OPTIONS]\r\nZoom=1.25\r\n" : "[OPTIONS]\r\nZoom=1\r\n"));
        f.start();
        ASSERT_EQ(f.main().currentPage(), Page::T001);
        fresh[i] = logoAt(f.main());
    }
    ASSERT_NE(fresh[0], fresh[1]);  // the page is smaller at 1.25 in the course's pixels

    CourseFixture f({}, progressWith(1));
    f.start();
    TfrmMain &m = f.main();
    ASSERT_EQ(logoAt(m), fresh[0]);
    QTest::keyClick(&m, Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(courseZoom(), 1.25);
    EXPECT_EQ(logoAt(m), fresh[1]);
    QTest::keyClick(&m, Qt::Key_Minus, Qt::ControlModifier);
    ASSERT_EQ(courseZoom(), 1);
    EXPECT_EQ(logoAt(m), fresh[0]);
}

// The bitmap face has no bold strike: at 1x the instructions' bold words in
// it are drawn as the period desktop drew them, each glyph twice one pixel
// apart and one pixel wider; at any other zoom the toolkit's bold stands as
// it is. Each case is a word in a line of its own, regular then bold.
TEST(Zoom, BoldInTheBitmapFaceIsDoubleStruckAt1x)
{
    if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf")))
        GTEST_SKIP() << "no bitmap face (fonts-wine)";
    ZoomReset reset;
    CourseFixture f;
    const QStringList words = {QStringLiteral("l"), QStringLiteral("Start"), QStringLiteral("Forward")};
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss MS Sans Serif;}}";
    for (const QString &w : words)
        rtf += "\\pard\\plain\\f0\\fs16 " + w.toLatin1() + "\\par\\pard\\plain\\f0\\fs16\\b " + w.toLatin1() + "\\par";
    writeFile(f.infoDir() + QStringLiteral("T051.rtf"), rtf + "}");
    f.start();
    f.goTo(Page::T051);
    TfrmMain &m = f.main();
    QTextEdit *panel = m.reMain;
    QTextDocument *doc = panel->document();
    ASSERT_GE(doc->blockCount(), 2 * words.size());

    // The dark pixels of a block's line, relative to the block's place, in
    // the view's own pixels (one each at 1x).
    const auto inkOf = [&](int block) {
        const QImage shot = panel->viewport()->grab().toImage();
        const QRect r = doc->documentLayout()->blockBoundingRect(doc->findBlockByNumber(block)).toAlignedRect();
        QSet<QPair<int, int>> ink;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x < shot.width(); ++x) {
                if (qGray(shot.pixel(x, y)) < 96)
                    ink.insert({x - r.left(), y - r.top()});
            }
        }
        return ink;
    };
    // Where the caret stands after a block's word.
    const auto caretAfter = [&](int block) {
        QTextCursor c(doc->findBlockByNumber(block));
        c.movePosition(QTextCursor::EndOfBlock);
        panel->setTextCursor(c);
        return panel->cursorRect().x();
    };
    const auto rightmost = [](const QSet<QPair<int, int>> &ink) {
        int x = -1;
        for (const auto &p : ink)
            x = std::max(x, p.first);
        return x;
    };

    for (const double zoom : {1.0, 1.25, 1.0}) {
        SCOPED_TRACE(zoom);
        if (zoom != courseZoom())
            QTest::keyClick(&m, zoom > courseZoom() ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
        ASSERT_EQ(courseZoom(), zoom);
        QApplication::processEvents();
        // The faces the lines are drawn in: the bitmap face only at 1x, every
        // line of it, as at a fresh start (a font the panel looked up at the
        // last zoom must not outlive it).
        for (int b = 0; b < 2 * words.size(); ++b) {
            SCOPED_TRACE(b);
            const QTextBlock block = doc->findBlockByNumber(b);
            doc->documentLayout()->blockBoundingRect(block);  // laid out now
            const QList<QGlyphRun> runs = block.layout()->lineAt(0).glyphRuns();
            ASSERT_FALSE(runs.isEmpty());
            for (const QGlyphRun &run : runs)
                EXPECT_EQ(run.rawFont().familyName() == QLatin1String("MS Sans Serif"), zoom == 1) << run.rawFont().familyName().toStdString();
        }
        for (int i = 0; i < words.size(); ++i) {
            SCOPED_TRACE(words[i].toStdString());
            const int n = int(words[i].size());
            const int widening = caretAfter(2 * i + 1) - caretAfter(2 * i);
            if (zoom != 1) {
                // The toolkit's own bold, laid out as it lays it out.
                QFont bold = panel->font();
                bold.setBold(true);
                QFont regular = panel->font();
                EXPECT_EQ(widening, QFontMetrics(bold, panel).horizontalAdvance(words[i])
                                        - QFontMetrics(regular, panel).horizontalAdvance(words[i]));
                continue;
            }
            // A pixel more per glyph, for the caret and the selection too.
            EXPECT_EQ(widening, n);
            const auto regular = inkOf(2 * i), bold = inkOf(2 * i + 1);
            ASSERT_FALSE(regular.isEmpty());
            EXPECT_GT(bold.size(), regular.size());
            // The second strike ends a pixel right of the first, which the
            // spacing put n - 1 pixels further.
            EXPECT_EQ(rightmost(bold), rightmost(regular) + n);
            if (n == 1) {
                // One glyph: its pixels and each one's right neighbour.
                QSet<QPair<int, int>> twice = regular;
                for (const auto &p : regular)
                    twice.insert({p.first + 1, p.second});
                EXPECT_EQ(bold, twice);
            }
        }
    }
}

}  // namespace
