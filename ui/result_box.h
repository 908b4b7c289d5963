// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The result box: a text box whose context menu also opens the calculation's report.
#pragma once

#include "ui/text_box.h"

class QAction;
class QContextMenuEvent;
class QKeyEvent;

// txtResult. Its menu is Qt's own for a line edit, with one more item, «Подробный расчёт…»,
// which stays disabled until a result is shown. The mouse's right button, the Menu key and
// Shift+F10 all bring the menu as a context-menu event.
class ResultBox : public TextBox {
    Q_OBJECT

public:
    explicit ResultBox(QWidget* parent = nullptr);

    // The menu's item; the window enables it with the first result and connects to it.
    QAction* ReportAction() const { return reportAction_; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAction* reportAction_ = nullptr;
};
