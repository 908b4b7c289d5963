// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The program's one window, Form1.
//
// Flow: the user types into the boxes and presses a scheme button -> the window takes
// a snapshot of its boxes (a buckling::CalcInput) -> buckling::CalcCriticalLoad ->
// a warning box, or the value, symbol and unit written into the bottom row.
// The window does no arithmetic of its own; the numbers are all the core's.
#pragma once

#include "core/buckling.h"

#include <QWidget>

#include <array>
#include <optional>
#include <string>

class Announcer;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class ReportWindow;
class ResultBox;
namespace section_view {
struct View;
}

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

private:
    void CreateControls();
    void SetTabOrder();
    void Load();

    // Option button `option` chosen: its kind's view, then said.
    void ShowSectionInputs(int option);
    void ShowSectionView(const section_view::View& view);
    void FillModulusFromMaterial();
    void CalculateScheme(int scheme);
    void ShowResultVerdict(const buckling::CalcInput& input);
    void OpenReport();
    void ShowHelp();
    void ShowAbout();

    buckling::SectionKind ChosenSection() const;
    void SetCaption(QLabel* label, const QString& text);

    std::string decimalSeparator_;

    QFrame* picture1_ = nullptr;
    QLabel* heading_ = nullptr;                    // Label1(0)
    std::array<QPushButton*, 2> sectionButtons_{}; // Option1(0..1)
    std::array<QLabel*, 2> symbolLabels_{};        // Label6(0..1)
    QLineEdit* txtDiamInert_ = nullptr;
    QLineEdit* txtThick_ = nullptr;
    QLabel* diamUnit_ = nullptr;  // Label2
    QLabel* thickUnit_ = nullptr; // Label3
    QComboBox* cmbMaterial_ = nullptr;
    QLineEdit* txtModYunga_ = nullptr;
    QLineEdit* txtLength_ = nullptr;
    std::array<QPushButton*, buckling::SchemeCount> schemeButtons_{}; // Command1(0..9)
    ResultBox* txtResult_ = nullptr;
    QLabel* resultSymbol_ = nullptr;     // Label7
    QLabel* resultUnit_ = nullptr;       // Label8
    QPushButton* aboutButton_ = nullptr; // Command2
    QPushButton* helpButton_ = nullptr;  // Command3
    Announcer* announcer_ = nullptr;     // speaks what happens away from the focus

    // The inputs of the last press that gave a result, which the report explains.
    std::optional<buckling::CalcInput> reportedInput_;
    ReportWindow* report_ = nullptr; // frmReport, made when first opened
};
