// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The window's text box: a line edit that refuses a text longer than it takes.
#pragma once

#include <QLineEdit>

// The longest text a box holds, in UTF-16 code units (window_facts/text_limit.h).
extern const qsizetype kMaxTextLength;

// A QLineEdit that refuses, whole and with one beep, any text longer than kMaxTextLength:
// typed, from an input method, pasted by keys, menu or middle click, dropped, or set or
// inserted through the accessibility interface. A refused edit leaves the box, its cursor
// and its undo history as they were: cutting a pasted number short could change the value
// read. Shorter texts are not touched. Every box of the window is one, the material box's
// edit field included.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

protected:
    // The ways that bring a long text at once refuse one that cannot fit before the box
    // takes it in.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Whether `brought` more characters cannot fit beside what the box keeps of its own
    // text (all but the selection); if so, the refusal's beep.
    bool RefusesAtOnce(qsizetype brought) const;
};
