// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// frmReport: the calculation of the last result, explained step by step, beside Form1.
#pragma once

#include "core/buckling.h"

#include <QWidget>

#include <string>

class QLineEdit;
class QPlainTextEdit;
class QPrinter;

// A non-modal window that shows the report of the inputs of the last press that gave a
// result (not the boxes' texts since), with the two optional boxes σпц and n that the
// report reads at once, and buttons to copy it, print it and close the window.
class ReportWindow : public QWidget {
    Q_OBJECT

public:
    ReportWindow(std::string decimalSeparator, QWidget* parent);

    // The report of a new result: the inputs its press took.
    void ShowInput(const buckling::CalcInput& input);

    // The report as plain text, as it is copied and printed.
    QString Text() const;

    // Prints the report on `printer`, set up already: what the print dialog's OK does.
    void Print(QPrinter* printer) const;

private:
    void CreateControls();
    void Update();
    void Copy() const;
    void PrintWithDialog();

    std::string decimalSeparator_;
    buckling::CalcInput input_;
    QPlainTextEdit* txtReport_ = nullptr;
    QLineEdit* txtSigmaPc_ = nullptr;
    QLineEdit* txtSafety_ = nullptr;
};
