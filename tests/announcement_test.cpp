// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// What a screen reader speaks of its own accord, and how it reads the section buttons and
// the boxes, through Qt's accessible interfaces. (What Orca says is for the test with the
// real Orca, tests/orca/.)
#include "tests/gui_support.h"
#include "ui/announcement.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QTestAccessibility>
#endif

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Before Qt 6.8 a reader hears the notification each time it shows, with its name then.
class ShowingsHeard : public QObject {
public:
    explicit ShowingsHeard(QWidget* notification) : QObject(notification) {
        notification->installEventFilter(this);
    }
    std::vector<QString> Take() { return std::exchange(heard_, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            heard_.push_back(
                QAccessible::queryAccessibleInterface(watched)->text(QAccessible::Name));
        }
        return false;
    }

private:
    std::vector<QString> heard_;
};

class ReaderTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        notification_ = Find<Announcer>(QStringLiteral("announcement"));
        heard_ = new ShowingsHeard(notification_);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // From Qt 6.8 on, Qt hands announcements to the platform alone. Qt's own test
        // handler records each event instead, as Qt's tests do: it records only while
        // accessibility is active, which no reader makes it under offscreen, so it is set
        // active here, as Qt's tests do too.
        QTestAccessibility::initialize();
        QAccessible::setActive(true);
        ClearEvents();
#endif
    }
    void TearDown() override {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        ClearEvents();
        QTestAccessibility::cleanup();
        QAccessible::setActive(false);
#endif
        WindowTest::TearDown();
    }

    // What a reader was given to speak on its own since the last call, in order.
    std::vector<QString> Spoken() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        EXPECT_FALSE(notification_->isVisible()) << "the notification is not used";
        std::vector<QString> announced;
        for (const QAccessibleEvent* event : QTestAccessibility::events()) {
            if (event->type() == QAccessible::Announcement) {
                announced.push_back(
                    static_cast<const QAccessibleAnnouncementEvent*>(event)->message());
            }
        }
        ClearEvents();
        return announced;
#else
        return heard_->Take();
#endif
    }

    QAccessibleInterface* Face(const QString& name) {
        return QAccessible::queryAccessibleInterface(Find(name));
    }

private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The handler keeps copies of the events it recorded, and leaves them to its user.
    static void ClearEvents() {
        qDeleteAll(QTestAccessibility::events());
        QTestAccessibility::clearEvents();
    }
#endif

    Announcer* notification_ = nullptr;
    ShowingsHeard* heard_ = nullptr;
};

// Each press speaks its result once, the same result twice included, as the result box
// shows it; the focus stays on the button.
TEST_F(ReaderTest, EveryPressSpeaksItsResultOnce) {
    EnterTube();
    struct Row {
        int scheme;
        QString spoken; // with a point for the decimal separator
    };
    const QString force = SpokenResult(0, QStringLiteral("89385.3"));
    for (const Row& row :
         {Row{0, force}, Row{0, force}, Row{1, SpokenResult(1, QStringLiteral("85027.6"))}}) {
        [&] { // a failed row ends only itself
            SCOPED_TRACE(testing::Message() << "Command1(" << row.scheme << "): expected "
                                            << row.spoken.toStdString());
            const QString button = QStringLiteral("Command1(%1)").arg(row.scheme);
            Spoken();
            ASSERT_TRUE(PressWithSpace(button).empty());
            EXPECT_EQ(Spoken(), std::vector<QString>{WithSeparator(row.spoken)});
            EXPECT_TRUE(
                WithSeparator(row.spoken)
                    .contains(u' ' + Find<QLineEdit>(QStringLiteral("txtResult"))->text() + u' '));
            EXPECT_EQ(QApplication::focusWidget(), Find(button));
            // The button keeps its own description: a change of it would be spoken too.
            EXPECT_TRUE(Face(button)->text(QAccessible::Description).startsWith(u"Коэффициент"));
        }();
    }
}

// A warning is spoken by its box as it opens, and by nothing else.
TEST_F(ReaderTest, WarningIsSpokenByItsBoxAlone) {
    Spoken();
    const auto boxes = PressWithSpace(QStringLiteral("Command1(5)"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Spoken(), std::vector<QString>{});
    EXPECT_TRUE(Face(QStringLiteral("Command1(5)"))
                    ->text(QAccessible::Description)
                    .startsWith(u"Коэффициент"));
    EXPECT_EQ(window.focusWidget(), Find(QStringLiteral("Command1(5)")));
}

// A section pick speaks the box's new heading and the boxes that it shows now.
TEST_F(ReaderTest, SectionPickSpeaksTheHeadingAndTheBoxesShown) {
    struct Row {
        const char* button;
        const std::string& spoken;
    };
    for (const Row row :
         {Row{"Option1(0)", expected::kSpokenTube}, Row{"Option1(1)", expected::kSpokenArbitrary},
          Row{"Option1(1)", expected::kSpokenArbitrary}}) {
        SCOPED_TRACE(row.button);
        Spoken();
        Click(QString::fromUtf8(row.button));
        EXPECT_EQ(Spoken(), std::vector<QString>{QText(row.spoken)});
    }
}

// A material pick speaks the modulus it wrote; the focus and the box's name stay.
TEST_F(ReaderTest, MaterialPickSpeaksTheModulusItWrote) {
    auto* material = Find<QComboBox>(QStringLiteral("cmbMaterial"));
    material->setFocus();
    QWidget* focused = QApplication::focusWidget();
    struct Row {
        Qt::Key key;
        const std::string& spoken;
    };
    for (const Row row : {Row{Qt::Key_Down, expected::kSpokenModuli[0]},
                          Row{Qt::Key_Down, expected::kSpokenModuli[1]},
                          Row{Qt::Key_Up, expected::kSpokenModuli[0]}}) {
        SCOPED_TRACE(testing::Message()
                     << (row.key == Qt::Key_Down ? "Down" : "Up") << ": expected " << row.spoken);
        Spoken();
        QTest::keyClick(focused, row.key);
        EXPECT_EQ(Spoken(), std::vector<QString>{QText(row.spoken)});
        EXPECT_EQ(QApplication::focusWidget(), focused);
        EXPECT_EQ(Face(QStringLiteral("cmbMaterial"))->text(QAccessible::Name),
                  QText(expected::kMaterial));
    }
}

// The notification is a widget, shown before Qt 6.8: it must neither draw nor take the
// focus.
TEST_F(ReaderTest, NotificationLeavesTheWindowAsItLooks) {
    EnterTube();
    const QImage before = window.grab().toImage();
    ASSERT_TRUE(PressWithSpace(QStringLiteral("Command1(0)")).empty());
    QWidget* notification = Find(QStringLiteral("announcement"));
    EXPECT_EQ(notification->size(), QSize(0, 0));
    EXPECT_EQ(notification->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(notification)->role(),
              QAccessible::Notification);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    EXPECT_TRUE(notification->isVisible()) << "shown with the result";
#endif
    // The press changed the bottom row and nothing else: the same with the notification
    // hidden.
    const QImage shown = window.grab().toImage();
    EXPECT_NE(before, shown);
    notification->hide();
    EXPECT_EQ(shown, window.grab().toImage());
}

// The section buttons read as radio buttons, checked or not, and their Toggle action
// keeps the rule that the chosen one stays chosen.
TEST_F(ReaderTest, SectionButtonsAreRadioButtons) {
    struct Row {
        const char* toggled; // nothing: the state at the start
        bool tubeChecked, arbitraryChecked;
    };
    for (const Row row : {Row{"", false, false}, Row{"Option1(0)", true, false},
                          Row{"Option1(0)", true, false}, Row{"Option1(1)", false, true}}) {
        SCOPED_TRACE(row.toggled);
        if (*row.toggled != '\0') {
            QAccessibleActionInterface* actions =
                Face(QString::fromUtf8(row.toggled))->actionInterface();
            ASSERT_NE(actions, nullptr);
            ASSERT_TRUE(
                actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            actions->doAction(QAccessibleActionInterface::toggleAction());
        }
        const bool checked[] = {row.tubeChecked, row.arbitraryChecked};
        for (int i = 0; i < 2; ++i) {
            QAccessibleInterface* face = Face(QStringLiteral("Option1(%1)").arg(i));
            EXPECT_EQ(face->role(), QAccessible::RadioButton) << i;
            EXPECT_TRUE(face->state().checkable) << i;
            EXPECT_EQ(face->state().checked, checked[i]) << i;
        }
    }
    EXPECT_EQ(Face(QStringLiteral("Option1(0)"))->text(QAccessible::Name), QText(expected::kTube));
    EXPECT_EQ(Face(QStringLiteral("Option1(1)"))->text(QAccessible::Name),
              QText(expected::kArbitrary));
}

// A filled box reads whole: its one run of text attributes spans the whole text, from
// wherever it is asked.
TEST_F(ReaderTest, FilledBoxesReadWhole) {
    EnterTube();
    ASSERT_TRUE(PressWithSpace(QStringLiteral("Command1(0)")).empty());
    auto* material = Find<QComboBox>(QStringLiteral("cmbMaterial"));
    material->setCurrentIndex(0);
    std::vector<QWidget*> boxes{material->lineEdit()};
    for (const char* name : {"txtDiamInert", "txtThick", "txtModYunga", "txtLength", "txtResult"}) {
        boxes.push_back(Find(QString::fromUtf8(name)));
    }
    for (QWidget* box : boxes) {
        [&] { // a failed row ends only itself
            const QString shown = static_cast<QLineEdit*>(box)->text();
            SCOPED_TRACE((box == material->lineEdit() ? std::string("cmbMaterial")
                                                      : box->objectName().toStdString()) +
                         " holding " + shown.toStdString());
            QAccessibleTextInterface* text =
                QAccessible::queryAccessibleInterface(box)->textInterface();
            ASSERT_NE(text, nullptr);
            ASSERT_EQ(text->characterCount(), shown.size());
            EXPECT_EQ(text->text(0, text->characterCount()), shown);
            for (int offset = 0; offset <= shown.size(); ++offset) {
                int start = -1, end = -1;
                text->attributes(offset, &start, &end);
                EXPECT_EQ(start, 0) << offset;
                EXPECT_EQ(end, shown.size()) << offset;
            }
        }();
    }
}

} // namespace
