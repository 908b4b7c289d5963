// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Qt's own texts in Russian, as the window's are: the text boxes' context menus, the
// standard buttons and Qt's dialogs, whatever the user's locale.
#pragma once

class QCoreApplication;

// Installs Qt's Russian translation (qtbase_ru.qm, from Qt's translations folder) into
// `app`. The default locale stays the user's, so numbers keep the user's decimal separator.
// Returns false, leaving Qt's texts in English, when the translation is not installed.
bool InstallQtRussian(QCoreApplication& app);
