// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/result_box.h"

#include "ui/utf8.h"
#include "window_facts/report.h"

#include <QAction>
#include <QContextMenuEvent>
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
