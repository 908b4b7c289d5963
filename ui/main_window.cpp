// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/main_window.h"

#include "ui/accessibility.h"
#include "ui/announcement.h"
#include "ui/caption_fit.h"
#include "ui/material_box.h"
#include "ui/option_buttons.h"
#include "ui/report_window.h"
#include "ui/result_box.h"
#include "ui/scheme_pictures.h"
#include "ui/section_controls.h"
#include "ui/text_box.h"
#include "ui/utf8.h"
#include "ui/window_font.h"
#include "window_facts/geometry.h"
#include "window_facts/material_pick.h"
#include "window_facts/pixels.h"
#include "window_facts/report.h"
#include "window_facts/section_view.h"
#include "window_facts/texts.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <cstddef>

namespace {

using twips::Rect;

// Positions are relative to the inside of the container's border.
void Place(QWidget* control, Rect at) {
    const QPoint inside = control->parentWidget()->contentsRect().topLeft();
    const pixels::Rect placed = pixels::FromTwips(at);
    control->setGeometry(placed.left + inside.x(), placed.top + inside.y(), placed.width,
                         placed.height);
}

template <typename Control> Control* Make(QWidget* parent, const QString& name, Rect at) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    Place(control, at);
    return control;
}

QString Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, Rect at, Qt::Alignment align,
                  bool bordered = false) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Captions hang from the top edge: the design puts each label's top where its
    // text should start, a little below the top of the box beside it.
    label->setAlignment(align | Qt::AlignTop);
    if (bordered) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    Place(label, at);
    return label;
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, Rect at) {
    return Make<TextBox>(parent, name, at);
}

template <typename Button = QPushButton>
Button* MakeButton(QWidget* parent, const QString& name, Rect at) {
    auto* button = Make<Button>(parent, name, at);
    button->setAutoDefault(false); // Enter presses nothing
    return button;
}

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                 const QString& text) {
    // The box's label breaks lines only at line feeds.
    QString shown = text;
    shown.replace(QChar(13), QChar(10));
    QMessageBox box(icon, title, shown, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      decimalSeparator_(QLocale::system().decimalPoint().toStdString()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(FromUtf8(texts::kTitle));
    setWindowIcon(WindowIcon());
    setFixedSize(pixels::FromTwips(twips::kWindowWidth), pixels::FromTwips(twips::kWindowHeight));

    setFont(WindowFont(font()));

    CreateControls();
    SetTabOrder();
    accessibility::NameControls(
        {cmbMaterial_, txtModYunga_, txtLength_, schemeButtons_, txtResult_, helpButton_});
    Load();
}

void Form1::CreateControls() {
    picture1_ = Make<SectionFrame>(this, QStringLiteral("Picture1"), twips::kPicture1);
    picture1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    // Captioned, as are the section's other labels, by its view at Load.
    heading_ = MakeLabel(picture1_, Indexed("Label1", 0), twips::kLabel1, Qt::AlignHCenter);

    for (int i = 0; i < 2; ++i) {
        auto* button =
            MakeButton<SectionButton>(picture1_, Indexed("Option1", i), twips::kOption1[i]);
        button->setText(FromUtf8(texts::kSectionKinds[i]));
        button->setCheckable(true);
        FitButtonCaption(button);
        sectionButtons_[i] = button;
        symbolLabels_[i] =
            MakeLabel(picture1_, Indexed("Label6", i), twips::kLabel6[i], Qt::AlignLeft);
    }
    txtDiamInert_ = MakeTextBox(picture1_, QStringLiteral("txtDiamInert"), twips::kTxtDiamInert);
    diamUnit_ = MakeLabel(picture1_, QStringLiteral("Label2"), twips::kLabel2, Qt::AlignHCenter);
    txtThick_ = MakeTextBox(picture1_, QStringLiteral("txtThick"), twips::kTxtThick);
    thickUnit_ = MakeLabel(picture1_, QStringLiteral("Label3"), twips::kLabel3, Qt::AlignHCenter);

    cmbMaterial_ = Make<MaterialBox>(this, QStringLiteral("cmbMaterial"), twips::kCmbMaterial);
    for (int i = 0; i < buckling::MaterialCount; ++i) {
        cmbMaterial_->addItem(FromUtf8(buckling::MaterialListText(i)));
    }
    cmbMaterial_->setCurrentIndex(-1);
    cmbMaterial_->setEditText(FromUtf8(texts::kMaterial));

    // A box named by the caption above it: screen readers take its name, and the
    // "labelled by" relation, from its buddy.
    auto* modulusCaption =
        MakeLabel(this, QStringLiteral("Label4"), twips::kLabel4, Qt::AlignHCenter, true);
    SetCaption(modulusCaption, FromUtf8(texts::kModulusCaption));
    txtModYunga_ = MakeTextBox(this, QStringLiteral("txtModYunga"), twips::kTxtModYunga);
    modulusCaption->setBuddy(txtModYunga_);
    auto* lengthCaption =
        MakeLabel(this, QStringLiteral("lblLength"), twips::kLblLength, Qt::AlignHCenter, true);
    SetCaption(lengthCaption, FromUtf8(texts::kLengthCaption));
    txtLength_ = MakeTextBox(this, QStringLiteral("txtLength"), twips::kTxtLength);
    lengthCaption->setBuddy(txtLength_);

    for (int i = 0; i < buckling::SchemeCount; ++i) {
        auto* button = MakeButton(this, Indexed("Command1", i),
                                  {twips::kCommand1Lefts[i], twips::kCommand1Top,
                                   twips::kCommand1Width, twips::kCommand1Height});
        ShowSchemePicture(button, i);
        schemeButtons_[i] = button;
    }

    auto* resultCaption = MakeLabel(this, QStringLiteral("Label5"), twips::kLabel5, Qt::AlignLeft);
    SetCaption(resultCaption, FromUtf8(texts::kResultCaption) + u':');
    resultSymbol_ = MakeLabel(this, QStringLiteral("Label7"), twips::kLabel7, Qt::AlignLeft);
    txtResult_ = Make<ResultBox>(this, QStringLiteral("txtResult"), twips::kTxtResult);
    resultUnit_ = MakeLabel(this, QStringLiteral("Label8"), twips::kLabel8, Qt::AlignLeft);

    aboutButton_ = MakeButton(this, QStringLiteral("Command2"), twips::kCommand2);
    aboutButton_->setText(FromUtf8(texts::kAboutButton));
    FitButtonCaption(aboutButton_);
    helpButton_ = MakeButton(this, QStringLiteral("Command3"), twips::kCommand3);
    helpButton_->setText(FromUtf8(texts::kHelpButton));
    FitButtonCaption(helpButton_);

    announcer_ = new Announcer(this);

    auto* sectionKinds = new OptionButtons({sectionButtons_.begin(), sectionButtons_.end()}, this);
    connect(sectionKinds, &OptionButtons::chosen, this, &Form1::ShowSectionInputs);
    connect(cmbMaterial_, &QComboBox::activated, this, &Form1::FillModulusFromMaterial);
    for (int i = 0; i < buckling::SchemeCount; ++i) {
        connect(schemeButtons_[i], &QPushButton::clicked, this, [this, i] { CalculateScheme(i); });
    }
    connect(txtResult_->ReportAction(), &QAction::triggered, this, &Form1::OpenReport);
    connect(aboutButton_, &QPushButton::clicked, this, &Form1::ShowAbout);
    connect(helpButton_, &QPushButton::clicked, this, &Form1::ShowHelp);
}

void Form1::SetTabOrder() {
    QList<QWidget*> order{sectionButtons_[0], sectionButtons_[1], txtDiamInert_, txtThick_,
                          cmbMaterial_,       txtModYunga_,       txtLength_};
    order.append(QList<QWidget*>(schemeButtons_.begin(), schemeButtons_.end()));
    order.append({txtResult_, aboutButton_, helpButton_});
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void Form1::Load() {
    ShowSectionView(section_view::ViewOf(buckling::SectionKind::None));
    for (auto* button : sectionButtons_) {
        button->setChecked(false);
    }
}

void Form1::ShowSectionView(const section_view::View& view) {
    SetCaption(heading_, FromUtf8(view.heading));
    const std::array<QLineEdit*, 2> boxes{txtDiamInert_, txtThick_};
    const std::array<QLabel*, 2> units{diamUnit_, thickUnit_};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const section_view::Line& line = view.lines[i];
        boxes[i]->setVisible(line.boxShown);
        SetCaption(symbolLabels_[i], FromUtf8(line.symbol));
        symbolLabels_[i]->setVisible(line.labelsShown);
        SetCaption(units[i], FromUtf8(line.unit));
        units[i]->setVisible(line.labelsShown);
    }
    accessibility::NameSectionInputs(view, picture1_, boxes);
}

void Form1::ShowSectionInputs(int option) {
    const section_view::View& view = section_view::ViewOf(section_view::kOptionKinds[option]);
    ShowSectionView(view);
    announcer_->Say(FromUtf8(section_view::Spoken(view)));
}

void Form1::FillModulusFromMaterial() {
    if (const auto fill = material_pick::FillFor(cmbMaterial_->currentIndex())) {
        txtModYunga_->setText(FromUtf8(fill->modulus));
        announcer_->Say(FromUtf8(fill->spoken));
    }
}

buckling::SectionKind Form1::ChosenSection() const {
    for (std::size_t i = 0; i < sectionButtons_.size(); ++i) {
        if (sectionButtons_[i]->isChecked()) {
            return section_view::kOptionKinds[i];
        }
    }
    return buckling::SectionKind::None;
}

void Form1::CalculateScheme(int scheme) {
    const buckling::CalcInput input{
        ChosenSection(),
        txtDiamInert_->text().toStdString(),
        txtThick_->text().toStdString(),
        txtModYunga_->text().toStdString(),
        txtLength_->text().toStdString(),
        scheme,
    };
    const auto outcome = buckling::CalcCriticalLoad(input, decimalSeparator_);
    if (const auto* warning = std::get_if<buckling::CalcWarning>(&outcome)) {
        // The box is read out as it opens, and the focus comes back to the button.
        ShowMessage(this, QMessageBox::Warning, FromUtf8(texts::kWarningTitle),
                    FromUtf8(warning->text));
        return;
    }
    const auto& result = std::get<buckling::CalcResult>(outcome);
    txtResult_->setText(FromUtf8(result.value));
    txtResult_->setCursorPosition(0);
    SetCaption(resultSymbol_, FromUtf8(result.symbol));
    SetCaption(resultUnit_, FromUtf8(result.unit));
    accessibility::NameResult(txtResult_, result.unit);
    ShowResultVerdict(input);
    announcer_->Say(FromUtf8(
        texts::SpokenResult(result.symbol, txtResult_->text().toStdString(), result.unit)));
}

// The result box's tooltip and description give the report in short, its menu the whole.
void Form1::ShowResultVerdict(const buckling::CalcInput& input) {
    reportedInput_ = input;
    const QString verdict = FromUtf8(report::ShortVerdict(input, decimalSeparator_));
    txtResult_->setToolTip(verdict);
    txtResult_->setAccessibleDescription(verdict);
    txtResult_->ReportAction()->setEnabled(true);
    if (report_ != nullptr) {
        report_->ShowInput(input);
    }
}

void Form1::OpenReport() {
    if (!reportedInput_) {
        return;
    }
    if (report_ == nullptr) {
        report_ = new ReportWindow(decimalSeparator_, this);
        report_->ShowInput(*reportedInput_);
    }
    report_->show();
    report_->raise();
    report_->activateWindow();
}

void Form1::ShowHelp() {
    ShowMessage(this, QMessageBox::Information, FromUtf8(texts::kHelpTitle),
                FromUtf8(texts::HelpText()));
}

void Form1::ShowAbout() {
    ShowMessage(this, QMessageBox::Information, FromUtf8(texts::kAboutTitle),
                FromUtf8(texts::AboutText()));
}

void Form1::SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    FitCaption(label);
}
