// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/platform.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#endif

void SetUpPlatform() {
#ifdef Q_OS_WIN
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    const QStringList faces = fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files);
    for (const QString& face : faces) {
        QFontDatabase::addApplicationFont(fonts.filePath(face));
    }
#endif
}
