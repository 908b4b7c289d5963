// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// What a paste of a large clipboard costs the window: the time from the paste key until
// the window answers the next click (a scheme press, whose warning box opens), and the
// resident memory before, after the paste has settled, and at its peak.
//
//   paste_bench MEGABYTES [keys]  pastes MEGABYTES million digits into the length box
//   paste_bench MEGABYTES menu    the same with the context menu's Paste
//
// One paste a process, so that each starts from the same memory; bench/paste.sh runs the
// sizes in turn.
#include "ui/application.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// A field of /proc/self/status, in MiB ("VmRSS", "VmHWM").
double StatusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ':', 0) == 0) {
            return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024;
        }
    }
    return 0;
}

// Clicks `button` and returns when the warning box it opens is on screen; the box is
// closed then.
void PressUntilBox(QPushButton* button) {
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            box != nullptr && box->isVisible()) {
            box->done(0);
        }
    });
    poll.start();
    QTest::mouseClick(button, Qt::LeftButton);
}

// Pastes with the Paste item of the box's context menu, known by its label as Qt
// translates it.
void PasteFromMenu(QLineEdit* box) {
    QContextMenuEvent request(QContextMenuEvent::Mouse, box->rect().center(),
                              box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        return;
    }
    const QString label = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == label) {
            action->trigger();
        }
    }
    menu->close();
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string path = argc == 3 ? argv[2] : "keys";
    const bool fromMenu = path == "menu";
    if (argc < 2 || argc > 3 || (path != "keys" && !fromMenu)) {
        std::fprintf(stderr, "usage: paste_bench MEGABYTES [keys|menu]\n");
        return 2;
    }
    const qsizetype characters = std::atoll(argv[1]) * 1'000'000;
    QApplication app(argc, argv);
    SetUpApplication(app);
    Form1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("txtLength"));
    auto* scheme = window.findChild<QPushButton*>(QStringLiteral("Command1(0)"));
    box->setFocus();
    QTest::qWait(50);
    const double before = StatusMiB("VmRSS");

    QApplication::clipboard()->setText(QString(characters, u'7'));
    QElapsedTimer clock;
    clock.start();
    if (fromMenu) {
        PasteFromMenu(box);
    } else {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    PressUntilBox(scheme); // nothing chosen yet, so it warns
    const double answeredMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;

    QApplication::clipboard()->clear(); // what the clipboard held is not the window's
    QTest::qWait(200);
    std::printf(
        "%5lld MB  %-4s  %-8s  answers after %8.1f ms  resident %6.1f -> %6.1f MiB (peak %.1f)\n",
        static_cast<long long>(characters / 1'000'000), fromMenu ? "menu" : "keys",
        box->text().size() == characters ? "taken" : "refused", answeredMs, before,
        StatusMiB("VmRSS"), StatusMiB("VmHWM"));
    return 0;
}
