#include "platform/components.h"
#include "platform/error_box.h"
#include "platform/error_report.h"
#include "platform/ini_file.h"
#include "platform/quillan_application.h"
#include "support/test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The last resort: a handler connected straight to a signal, not bound to a
// binding point, throws through the toolkit's event code up to notify.
TEST(ErrorReport, AnExceptionInAnEventHandlerIsShownAndTheProgramGoesOn)
{
#if defined(__SANITIZE_ADDRESS__)
    // The last resort: an exception that passes through the toolkit's event
    // delivery, which the toolkit does not support; it leaks the event on the
    // way. Handlers bound at a binding point never get here (tested below).
    GTEST_SKIP() << "the toolkit leaks what an exception unwinds through";
#endif
    QPushButton button(QStringLiteral("Save"));
    button.show();
    QObject::connect(&button, &QPushButton::clicked, [] { throw IniWriteError("/x/QL2Dusr.qlu"); });

    QString shown;
    ModalAnswerer answerer([&](QWidget *w) {
        if (auto *box = qobject_cast<TErrorBox *>(w)) {
            shown = box->windowTitle() + ": " + box->text();
            EXPECT_EQ(box->iconKind(), QStyle::SP_MessageBoxCritical);
            box->accept();
        }
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(shown, "Quillan 2: Unable to write to /x/QL2Dusr.qlu");

    // The program goes on: the next click is handled as usual.
    bool clicked = false;
    QObject::disconnect(&button, nullptr, nullptr, nullptr);
    QObject::connect(&button, &QPushButton::clicked, [&] { clicked = true; });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(answerer.count(), 1);
}

// A bound handler's error ends where the handler is called: it is reported
// there, once, and never unwinds through the button's or the action's code.
TEST(ErrorReport, ABoundHandlersErrorIsReportedAtItsBindingPoint)
{
    QStringList reported;
    const ErrorReporter box = setErrorReporter([&](const QString &m) { reported << m; });
    QTemporaryDir dir;
    IniFile unwritable(dir.filePath("no/such/folder/QL2Dusr.qlu"));
    const QString refused = "Unable to write to " + unwritable.path();

    TAction aSave(QStringLiteral("aSave"));
    QToolButton tbSave;
    tbSave.setDefaultAction(&aSave);
    tbSave.show();
    int saves = 0;
    aSave.OnExecute.bind([&] {
        ++saves;
        unwritable.writeInteger("USERINFO", "MaxIndex", saves);
    });

    // Called straight, with no event and no notify around the call.
    EXPECT_NO_THROW(tbSave.click());
    EXPECT_NO_THROW(aSave.execute());
    EXPECT_EQ(reported, (QStringList{refused, refused}));

    // A learner's clicks: each is reported once, and the next one still runs.
    reported.clear();
    QTest::mouseClick(&tbSave, Qt::LeftButton);
    QTest::mouseClick(&tbSave, Qt::LeftButton);
    EXPECT_EQ(saves, 4);
    EXPECT_EQ(reported, (QStringList{refused, refused}));
    setErrorReporter(box);
}

TEST(ErrorReport, TheBoxWearsTheClassicFrameAndClosesAnyWay)
{
    const struct {
        const char *name;
        std::function<void(TErrorBox *)> close;
    } ways[] = {
        {"OK", [](TErrorBox *b) { QTest::mouseClick(b->findChild<QPushButton *>("btnOK"), Qt::LeftButton); }},
        {"Enter", [](TErrorBox *b) { QTest::keyClick(b->focusWidget(), Qt::Key_Return); }},
        {"Esc", [](TErrorBox *b) { QTest::keyClick(b->focusWidget(), Qt::Key_Escape); }},
        {"close box", [](TErrorBox *b) { clickCloseBox(b); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        QString title;
        bool framed = false;
        ModalAnswerer answerer([&](QWidget *w) {
            auto *box = qobject_cast<TErrorBox *>(w);
            ASSERT_NE(box, nullptr);
            title = box->frame()->caption();
            framed = box->windowFlags().testFlag(Qt::FramelessWindowHint);
            way.close(box);
        });
        showErrorBox(QStringLiteral("Error"), QStringLiteral("The page could not be loaded."));
        EXPECT_EQ(answerer.count(), 1);  // it closed, or the call would not have returned
        EXPECT_EQ(title, "Error");
        EXPECT_TRUE(framed);
    }
}

// The save-changes question with a text of any length stays on the screen:
// the text wraps, inside a word too long for a line as well, and a text too
// tall for the screen is cut short; the label's text stays whole.
TEST(ErrorReport, AMessageBoxNeverGrowsPastTheScreen)
{
    const QString longName = QStringLiteral("Letter to the housing cooperative about the heating ").repeated(4);
    const QString longWord = QStringLiteral("X").repeated(200);
    const struct {
        const char *name;
        QString text;
        int lines;  // at least
    } cases[] = {
        {"short text", QStringLiteral("Save changes to Document?"), 1},
        {"long name", QStringLiteral("Save changes to %1?").arg(longName), 3},
        {"long unbroken word", QStringLiteral("Save changes to %1?").arg(longWord), 3},
        {"text taller than the screen", QStringLiteral("Save changes to %1?").arg(longWord.repeated(40)), 20},
    };
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TMessageBox box(QStyle::SP_MessageBoxWarning, QStringLiteral("Warning"), c.text,
                        {{"btnYes", QStringLiteral("&Yes"), 1}, {"btnNo", QStringLiteral("&No"), 2}});
        EXPECT_LE(box.width(), 400);  // the text wraps at 300 pixels
        EXPECT_LE(box.height(), screen.height());
        const auto *label = box.findChild<QLabel *>(QStringLiteral("lbText"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_GE(label->height(), c.lines * QFontMetrics(label->font()).height());
        EXPECT_LT(label->geometry().right(), box.width());
        EXPECT_LE(label->geometry().bottom(), box.findChild<QPushButton *>(QStringLiteral("btnYes"))->y());
    }
}

}  // namespace
