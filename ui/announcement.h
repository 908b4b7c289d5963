// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// What a screen reader speaks on its own after an action whose effect lies away from the
// focus: the result of a scheme press, the inputs a section pick brings, the modulus a
// material pick writes (the phrases: window_facts/texts.h). The focus stays where the user
// put it.
#pragma once

#include <QString>
#include <QWidget>

// Speaks texts through the window's accessibility. Qt 6.8 and later send an announcement.
// Older Qt has none, and readers take no notice of a change of name or description there
// (Qt's AT-SPI bridge sends the object in place of the text); what they do speak is a
// notification that shows: this widget, with no size, no focus and no place in the Tab
// order, shows each text as its name. Sighted users see nothing of it.
class Announcer : public QWidget {
    Q_OBJECT

public:
    // A child of `window`, the widget the texts are told about.
    explicit Announcer(QWidget* window);

    // Speaks `text` once, even when it is the text spoken last.
    void Say(const QString& text);

    // The text spoken last: the notification's name.
    QString Text() const { return text_; }

private:
    QString text_;
};
