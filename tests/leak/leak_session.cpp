// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// One whole session of the program, built like app/main.cpp: the application and the
// window live on the stack, the user works through a tube calculation, a warning, the help
// and the about box, and closes the window, which ends exec(). Under LeakSanitizer
// everything still allocated at exit is a leak, save the entries of lsan.supp.
#include "tests/gui_support.h"
#include "ui/application.h"

#include <QLabel>
#include <QLineEdit>

#include <cstdio>

namespace {

int failures = 0;

void Expect(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "leak session: %s\n", what);
        ++failures;
    }
}

template <typename T> T* Find(Form1& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromUtf8(name));
    if (found == nullptr) {
        std::fprintf(stderr, "leak session: no control %s\n", name);
        std::abort();
    }
    return found;
}

void Type(Form1& window, const char* name, const QString& text) {
    auto* box = Find<QLineEdit>(window, name);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    TypeText(box, text);
}

std::vector<SeenBox> Click(Form1& window, const char* name) {
    return CatchBoxes([&] { QTest::mouseClick(Find<QWidget>(window, name), Qt::LeftButton); });
}

void Session(Form1& window) {
    Expect(QTest::qWaitForWindowExposed(&window), "the window did not show");
    Click(window, "Option1(0)");
    Type(window, "txtDiamInert", QStringLiteral("50"));
    Type(window, "txtThick", QStringLiteral("5"));
    Type(window, "txtModYunga", QStringLiteral("2e+5"));
    Type(window, "txtLength", QStringLiteral("2000"));
    Expect(Click(window, "Command1(0)").empty(), "the tube calculation warned");
    Expect(Find<QLabel>(window, "Label7")->text() == QStringLiteral("Fkr ="), "no result shown");
    Type(window, "txtLength", QString());
    Expect(Click(window, "Command1(1)").size() == 1, "no warning for a missing length");
    Expect(Click(window, "Command3").size() == 1, "no help box");
    Expect(Click(window, "Command2").size() == 1, "no about box");
    window.close();
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    SetUpApplication(app);
    Form1 window;
    window.show();
    QTimer::singleShot(0, &window, [&window] { Session(window); });
    const int status = app.exec();
    Expect(status == 0, "exec() did not end normally");
    Expect(!window.isVisible(), "the window is still open");
    return failures == 0 ? 0 : 1;
}
