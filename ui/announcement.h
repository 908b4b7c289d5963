// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// What a screen reader speaks on its own after an action whose effect lies away from the
// focus: the result of a scheme press, the inputs a section pick brings, the modulus a
// material pick writes. The focus stays where the user put it.
#pragma once

#include <QString>
#include <QStringList>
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

// What is spoken after a result: its symbol, value and unit, with "=" in words, as the
// readers that speak announcements without punctuation would drop it. The value is
// `value` as the result box shows it.
QString SpokenResult(const QString& symbol, const QString& value, const QString& unit);

// What is spoken after a section pick: the section box's new `heading`, then the names of
// the boxes it now shows.
QString SpokenSection(const QString& heading, const QStringList& boxNames);

// What is spoken after a material pick: the material, then the modulus it wrote.
QString SpokenModulus(const QString& material, const QString& modulus);
