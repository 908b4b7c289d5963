// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The calculation's report beside the window: the result box's menu item and short verdict,
// the report window opened from the menu, its optional boxes, Copy and printing, and the
// main window left as it looks.
#include "tests/gui_support.h"
#include "ui/report_window.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

namespace report_texts = warning_texts::calc_report;

QString Filled(QString text, const QString& field, const QString& value) {
    return text.replace(field, value);
}

// The tube of the worked example: 50 x 5 mm, E typed "2e+5", 2000 mm long.
void EnterWorkedExample(QWidget& window, const QString& length = QStringLiteral("2000")) {
    ClickControl(window, QStringLiteral("Option1(0)"));
    TypeInto(window, QStringLiteral("txtDiamInert"), QStringLiteral("50"));
    TypeInto(window, QStringLiteral("txtThick"), QStringLiteral("5"));
    TypeInto(window, QStringLiteral("txtModYunga"), QStringLiteral("2e+5"));
    TypeInto(window, QStringLiteral("txtLength"), length);
}

bool HasLine(const QString& text, const QString& line) {
    return text.split(u'\n').contains(line);
}

class ReportWindowTest : public WindowTest {
protected:
    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }

    // The menu the right button brings up over the result box. The click goes to the
    // window, as the window system's does, which makes the context-menu event of it.
    QMenu* RightClickResult() {
        QWidget* result = Find(QStringLiteral("txtResult"));
        const QPoint at = result->mapTo(&window, result->rect().center());
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, at);
        QApplication::processEvents();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    static QAction* ReportItem(QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->text() == QText(report_texts::kReportMenuItem)) {
                return action;
            }
        }
        return nullptr;
    }

    // Right click on the result box, then a click on the menu's item; the report window.
    ReportWindow* OpenWithMouse() {
        QMenu* menu = RightClickResult();
        EXPECT_NE(menu, nullptr) << "no menu";
        if (menu == nullptr) {
            return nullptr;
        }
        QAction* item = ReportItem(menu);
        EXPECT_NE(item, nullptr);
        if (item == nullptr) {
            return nullptr;
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QApplication::processEvents();
        return Report();
    }

    // The worked example pressed on the first scheme, its report opened with the mouse and
    // the two optional boxes filled (an empty text leaves a box as it is).
    ReportWindow* OpenWorkedExample(const QString& limit = {}, const QString& safety = {}) {
        EnterWorkedExample(window);
        EXPECT_TRUE(PressScheme(0).empty()) << "a warning for the worked example";
        ReportWindow* report = OpenWithMouse();
        if (report != nullptr && !limit.isEmpty()) {
            TypeInto(*report, QStringLiteral("txtSigmaPc"), limit);
        }
        if (report != nullptr && !safety.isEmpty()) {
            TypeInto(*report, QStringLiteral("txtSafety"), safety);
        }
        return report;
    }

    // The report window, once opened; the tests find it by its object name.
    static ReportWindow* Report() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == u"frmReport" && top->isVisible()) {
                return qobject_cast<ReportWindow*>(top);
            }
        }
        return nullptr;
    }

    static int ReportWindowsMade() {
        int made = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            made += top->objectName() == u"frmReport" ? 1 : 0;
        }
        return made;
    }

    static QString ShownReport(ReportWindow* report) {
        return FindControl<QPlainTextEdit>(*report, QStringLiteral("txtReport"))->toPlainText();
    }

    QString WorkedExample() const { return QText(report_texts::kWorkedExample); }
};

TEST_F(ReportWindowTest, MenuItemIsDisabledUntilAResultIsShown) {
    QMenu* menu = RightClickResult();
    ASSERT_NE(menu, nullptr);
    QAction* item = ReportItem(menu);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    // Qt's own items stay: Copy and Select All among them.
    EXPECT_GT(menu->actions().size(), 3);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QApplication::processEvents();
    EXPECT_EQ(Report(), nullptr);
    menu->close();
    EXPECT_TRUE(Find(QStringLiteral("txtResult"))->toolTip().isEmpty());
}

TEST_F(ReportWindowTest, ResultBoxGivesTheVerdictInShort) {
    EnterWorkedExample(window);
    ASSERT_TRUE(PressScheme(0).empty());
    const QString verdict = Filled(
        Filled(QText(report_texts::kShortTube), QStringLiteral("{λ}"), WithSeparator("124.9")),
        QStringLiteral("{σкр}"), WithSeparator("126.5"));
    QWidget* result = Find(QStringLiteral("txtResult"));
    EXPECT_EQ(result->toolTip(), verdict);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Description),
              verdict);

    Click(QStringLiteral("Option1(1)"));
    Type(QStringLiteral("txtDiamInert"), QStringLiteral("181132"));
    ASSERT_TRUE(PressScheme(2).empty());
    EXPECT_EQ(result->toolTip(), Filled(QText(report_texts::kShortInertia), QStringLiteral("{I}"),
                                        QStringLiteral("181132")));
}

TEST_F(ReportWindowTest, OpensFromTheMenuWithTheReportOfTheLastPress) {
    ReportWindow* report = OpenWorkedExample();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle(), QText(report_texts::kReportTitle));
    EXPECT_FALSE(report->isModal());
    EXPECT_TRUE(window.isEnabled());

    // The report as the worked example's, before its two optional boxes are filled.
    const QString text = ShownReport(report);
    EXPECT_TRUE(
        text.startsWith(WorkedExample().left(WorkedExample().indexOf(QText(report_texts::kLimit)))))
        << text.toStdString();
    EXPECT_TRUE(HasLine(text, QText(report_texts::kEulerRule))) << text.toStdString();

    auto* limit = FindControl<QLineEdit>(*report, QStringLiteral("txtSigmaPc"));
    auto* safety = FindControl<QLineEdit>(*report, QStringLiteral("txtSafety"));
    EXPECT_TRUE(limit->text().isEmpty());
    EXPECT_TRUE(safety->text().isEmpty());
    for (auto [box, caption] : {std::pair{limit, report_texts::kLimitBoxCaption},
                                std::pair{safety, report_texts::kSafetyBoxCaption}}) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
                  QText(caption));
    }
    EXPECT_EQ(FindControl<QPushButton>(*report, QStringLiteral("cmdCopyReport"))->text(),
              QText(report_texts::kCopyButton));
    EXPECT_EQ(FindControl<QPushButton>(*report, QStringLiteral("cmdPrintReport"))->text(),
              QText(report_texts::kPrintButton));
    EXPECT_EQ(FindControl<QPushButton>(*report, QStringLiteral("cmdCloseReport"))->text(),
              QText(report_texts::kCloseButton));

    // Opened again, the same window.
    ClickControl(*report, QStringLiteral("cmdCloseReport"));
    EXPECT_FALSE(report->isVisible());
    EXPECT_EQ(OpenWithMouse(), report);
    EXPECT_EQ(ReportWindowsMade(), 1);
}

TEST_F(ReportWindowTest, OptionalBoxesUpdateTheReportAndCopyTakesItWhole) {
    ReportWindow* report = OpenWorkedExample(QStringLiteral("200"), QStringLiteral("2"));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(ShownReport(report), WorkedExample());

    QGuiApplication::clipboard()->clear();
    ClickControl(*report, QStringLiteral("cmdCopyReport"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), WorkedExample());

    // A bad limit is said not read; the rest stands.
    TypeInto(*report, QStringLiteral("txtSigmaPc"), QStringLiteral("-3"));
    const QString text = ShownReport(report);
    EXPECT_TRUE(HasLine(text, QText(report_texts::kLimit) + QStringLiteral("«-3» — ") +
                                  QText(report_texts::kLimitNotRead)))
        << text.toStdString();
    EXPECT_TRUE(HasLine(text, QStringLiteral("[F] = Fkr/n = 44693 Н"))) << text.toStdString();
}

TEST_F(ReportWindowTest, FollowsNewResultsAndNotWarningsOrUnpressedEdits) {
    ReportWindow* report = OpenWorkedExample(QStringLiteral("200"));
    ASSERT_NE(report, nullptr);
    const QString first = ShownReport(report);

    // Typed but not pressed, a warning, a switch of section kind: the report stays.
    Type(QStringLiteral("txtLength"), QStringLiteral("500"));
    EXPECT_EQ(ShownReport(report), first);
    Type(QStringLiteral("txtThick"), QStringLiteral("30"));
    EXPECT_EQ(PressScheme(0).size(), 1U);
    EXPECT_EQ(ShownReport(report), first);
    Click(QStringLiteral("Option1(1)"));
    EXPECT_EQ(ShownReport(report), first);

    // A new result: the short rod, outside Euler's formula.
    Click(QStringLiteral("Option1(0)"));
    Type(QStringLiteral("txtThick"), QStringLiteral("5"));
    ASSERT_TRUE(PressScheme(0).empty());
    const QString text = ShownReport(report);
    EXPECT_TRUE(HasLine(text, QStringLiteral("λ = μL/i = 31,23"))) << text.toStdString();
    EXPECT_TRUE(HasLine(text, QStringLiteral("λ = 31,23 < λпред = 99,35: ") +
                                  Filled(Filled(QText(report_texts::kEulerFails),
                                                QStringLiteral("{σкр}"), QStringLiteral("2023")),
                                         QStringLiteral("{σпц}"), QStringLiteral("200"))))
        << text.toStdString();
}

// What the print dialog's OK does, on a PDF printer: the file's text holds the steps.
TEST_F(ReportWindowTest, PrintsTheStepsToAPdfFile) {
    ReportWindow* report = OpenWorkedExample(QStringLiteral("200"), QStringLiteral("2"));
    ASSERT_NE(report, nullptr);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    report->Print(&printer);

    QProcess extract;
    extract.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(extract.waitForFinished(30000));
    ASSERT_EQ(extract.exitCode(), 0) << extract.readAllStandardError().toStdString();
    const QString printed = QString::fromUtf8(extract.readAllStandardOutput());
    for (const char* line :
         {"I = π(D⁴ − d⁴)/64 = 181132 мм⁴", "A = π(D² − d²)/4 = 706,9 мм²",
          "Fkr = π²EI/(μL)² = 89385,3 Н", "λ = μL/i = 124,9", "σкр = Fkr/A = π²E/λ² = 126,5 МПа",
          "λпред = π·√(E/σпц) = 99,35", "[F] = Fkr/n = 44693 Н"}) {
        EXPECT_TRUE(printed.contains(QString::fromUtf8(line))) << line << " in\n"
                                                               << printed.toStdString();
    }
    EXPECT_TRUE(printed.contains(QText(report_texts::kEulerHeading)));
}

// Keys pressed on the X server, as a keyboard presses them (XTest, through xdotool).
void PressKeysOnX11(const QStringList& keys) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys);
    ASSERT_TRUE(xdotool.waitForFinished(10000));
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
}

// The Menu key and Shift+F10 bring the result box's menu, whose last item is the report's:
// Up from none chosen chooses it, Return opens it. On X11 the platform makes the keys a
// context-menu event; the offscreen platform has no keyboard to make one from.
TEST_F(ReportWindowTest, OpensFromTheKeyboardWithTheMenuKeyAndShiftF10) {
    if (QGuiApplication::platformName() != u"xcb") {
        GTEST_SKIP() << "keys make a context menu on X11 (the test report_window_x11)";
    }
    EnterWorkedExample(window);
    ASSERT_TRUE(PressScheme(0).empty());
    QWidget* result = Find(QStringLiteral("txtResult"));
    for (const QString& keys : {QStringLiteral("Menu"), QStringLiteral("shift+F10")}) {
        SCOPED_TRACE(keys.toStdString());
        window.activateWindow();
        result->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return result->hasFocus() && window.isActiveWindow(); }));
        PressKeysOnX11({keys});
        ASSERT_TRUE(QTest::qWaitFor([] {
            return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
        })) << "no menu";
        PressKeysOnX11({QStringLiteral("Up"), QStringLiteral("Return")});
        ASSERT_TRUE(QTest::qWaitFor([] { return Report() != nullptr; })) << "no report";
        EXPECT_TRUE(ShownReport(Report()).startsWith(QText(report_texts::kInputsHeading)));
        Report()->close();
    }
    EXPECT_EQ(ReportWindowsMade(), 1);
}

// The report window is a window of its own: Form1 looks the same with it open and after it,
// the focus and the pointer where they were (the pointer over a control lights it).
TEST_F(ReportWindowTest, MainWindowLooksTheSameWithTheReportOpen) {
    EnterWorkedExample(window);
    ASSERT_TRUE(PressScheme(0).empty());
    QApplication::setCursorFlashTime(0);
    QWidget* length = Find(QStringLiteral("txtLength"));
    const auto grab = [&] {
        // On X11 the real pointer too, which the window hears of as a window closes.
        QCursor::setPos(length->mapToGlobal(length->rect().center()));
        QTest::mouseMove(window.windowHandle(), length->geometry().center());
        length->setFocus();
        QApplication::processEvents();
        return window.grab().toImage();
    };
    const QImage before = grab();
    ReportWindow* report = OpenWithMouse();
    ASSERT_NE(report, nullptr);
    TypeInto(*report, QStringLiteral("txtSigmaPc"), QStringLiteral("200"));
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(grab(), before) << "with the report open";
    ClickControl(*report, QStringLiteral("cmdCloseReport"));
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(grab(), before) << "after it";
}

} // namespace
