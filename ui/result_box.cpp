// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/result_box.h"

#include "ui/utf8.h"
#include "window_facts/report.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

ResultBox::ResultBox(QWidget* parent) : TextBox(parent) {
    reportAction_ = new QAction(FromUtf8(report::kMenuItem), this);
    reportAction_->setObjectName(QStringLiteral("mnuReport"));
    reportAction_->setEnabled(false);
}

void ResultBox::contextMenuEvent(QContextMenuEvent* event) {
    // As QLineEdit's own: the menu deletes itself once closed.
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(reportAction_);
    menu->popup(event->globalPos());
}

// X11 makes a context-menu event of the Menu key alone; Windows makes one of Shift+F10 too,
// so only elsewhere does the box make its own, at the text cursor, as the Menu key's is.
void ResultBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier &&
        QGuiApplication::platformName() != u"windows") {
        const QPoint at = cursorRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at),
                               event->modifiers());
        contextMenuEvent(&menu);
        event->accept();
        return;
    }
    TextBox::keyPressEvent(event);
}
