// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/main_window.h"

#include "ui/accessibility.h"
#include "ui/announcement.h"
#include "ui/caption_fit.h"
#include "ui/material_box.h"
#include "ui/option_buttons.h"
#include "ui/scheme_pictures.h"
#include "ui/section_controls.h"
#include "ui/text_box.h"
#include "ui/window_font.h"

#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <array>
#include <cmath>

namespace {

const QString kTitle = QStringLiteral("Кравелон стержня трубчатого сечения (I версия)");
const QString kWarningTitle = QStringLiteral("Внимание!!!");

// The help and about texts, joined with a carriage return as the message box data.
const QStringList kHelpLines{
    QStringLiteral("Эта программа предназначена для"),
    QStringLiteral("определения критических нагрузок различных стержней."),
    QStringLiteral("Вводите исходные данные в соответствующие окна."),
    QStringLiteral("Нажатием на вертикальные клавиши выбора схемы нагружения"),
    QStringLiteral("и закрепления получите результат"),
    QStringLiteral("Успеха"),
};
const QStringList kAboutLines{
    kTitle + u'.',
    QStringLiteral("Авторы: команда разработчиков «Кравелона»"),
    QStringLiteral("Версия 1"),
    QStringLiteral("30.03.2004г."),
};

// The window was laid out in twips, 15 to a pixel at 96 dpi.
struct Twips {
    int left, top, width, height;
};

int Pixels(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

// Edges are rounded rather than sizes, so that controls that touch in the design
// still touch on screen. Positions are relative to the inside of the container's border.
void Place(QWidget* control, Twips at) {
    const QPoint inside = control->parentWidget()->contentsRect().topLeft();
    const int left = Pixels(at.left), top = Pixels(at.top);
    control->setGeometry(left + inside.x(), top + inside.y(), Pixels(at.left + at.width) - left,
                         Pixels(at.top + at.height) - top);
}

template <typename Control> Control* Make(QWidget* parent, const QString& name, Twips at) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    Place(control, at);
    return control;
}

QString Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, Twips at, Qt::Alignment align,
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

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, Twips at) {
    return Make<TextBox>(parent, name, at);
}

template <typename Button = QPushButton>
Button* MakeButton(QWidget* parent, const QString& name, Twips at) {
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

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      decimalSeparator_(QLocale::system().decimalPoint().toStdString()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kTitle);
    setWindowIcon(WindowIcon());
    setFixedSize(Pixels(10785), Pixels(7065));

    setFont(WindowFont(font()));

    CreateControls();
    SetTabOrder();
    accessibility::NameControls({picture1_, heading_, txtDiamInert_, txtThick_, cmbMaterial_,
                                 txtModYunga_, txtLength_, schemeButtons_, txtResult_,
                                 helpButton_});
    Load();
}

void Form1::CreateControls() {
    picture1_ = Make<SectionFrame>(this, QStringLiteral("Picture1"), {120, 240, 5175, 1455});
    picture1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    heading_ = MakeLabel(picture1_, Indexed("Label1", 0), {120, 0, 4935, 255}, Qt::AlignHCenter);
    SetCaption(heading_, QStringLiteral("Параметры сечения"));

    const QString sectionTexts[] = {QStringLiteral("Труба"),
                                    QStringLiteral("Произвольное сечение")};
    for (int i = 0; i < 2; ++i) {
        auto* button = MakeButton<SectionButton>(picture1_, Indexed("Option1", i),
                                                 {120, 360 + 600 * i, 2175, 375});
        button->setText(sectionTexts[i]);
        button->setCheckable(true);
        FitButtonCaption(button);
        sectionButtons_[i] = button;
        symbolLabels_[i] = MakeLabel(picture1_, Indexed("Label6", i),
                                     {2400, 480 + 600 * i, 255, 375}, Qt::AlignLeft);
    }
    txtDiamInert_ = MakeTextBox(picture1_, QStringLiteral("txtDiamInert"), {2760, 360, 1695, 375});
    diamUnit_ =
        MakeLabel(picture1_, QStringLiteral("Label2"), {4440, 480, 855, 255}, Qt::AlignHCenter);
    txtThick_ = MakeTextBox(picture1_, QStringLiteral("txtThick"), {2760, 960, 1695, 375});
    thickUnit_ =
        MakeLabel(picture1_, QStringLiteral("Label3"), {4440, 960, 855, 375}, Qt::AlignHCenter);

    cmbMaterial_ = Make<MaterialBox>(this, QStringLiteral("cmbMaterial"), {5520, 240, 2055, 315});
    for (int i = 0; i < buckling::MaterialCount; ++i) {
        const std::string_view name = buckling::MaterialListText(i);
        cmbMaterial_->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    cmbMaterial_->setCurrentIndex(-1);
    cmbMaterial_->setEditText(QStringLiteral("Материал"));

    auto* modulusCaption =
        MakeLabel(this, QStringLiteral("Label4"), {5520, 600, 2055, 375}, Qt::AlignHCenter, true);
    SetCaption(modulusCaption, QStringLiteral("Модуль Юнга, МПа"));
    txtModYunga_ = MakeTextBox(this, QStringLiteral("txtModYunga"), {5520, 1080, 2055, 375});
    auto* lengthCaption = MakeLabel(this, QStringLiteral("lblLength"), {8160, 600, 2175, 375},
                                    Qt::AlignHCenter, true);
    SetCaption(lengthCaption, QStringLiteral("Длина стержня, мм"));
    txtLength_ = MakeTextBox(this, QStringLiteral("txtLength"), {8160, 1080, 2175, 375});

    // Left edges of the ten scheme buttons, twips.
    constexpr std::array<int, buckling::SchemeCount> kSchemeLefts{120,  1186, 2252, 3318, 4384,
                                                                  5450, 6516, 7582, 8648, 9720};
    for (int i = 0; i < buckling::SchemeCount; ++i) {
        auto* button =
            MakeButton(this, Indexed("Command1", i), {kSchemeLefts[i], 1800, 1000, 4500});
        ShowSchemePicture(button, i);
        schemeButtons_[i] = button;
    }

    auto* resultCaption =
        MakeLabel(this, QStringLiteral("Label5"), {240, 6600, 2055, 255}, Qt::AlignLeft);
    SetCaption(resultCaption, QStringLiteral("Критическая нагрузка:"));
    resultSymbol_ =
        MakeLabel(this, QStringLiteral("Label7"), {2880, 6600, 495, 255}, Qt::AlignLeft);
    txtResult_ = MakeTextBox(this, QStringLiteral("txtResult"), {3600, 6480, 2415, 375});
    resultUnit_ = MakeLabel(this, QStringLiteral("Label8"), {6120, 6600, 975, 255}, Qt::AlignLeft);

    aboutButton_ = MakeButton(this, QStringLiteral("Command2"), {7200, 6480, 1575, 495});
    aboutButton_->setText(QStringLiteral("О программе"));
    FitButtonCaption(aboutButton_);
    helpButton_ = MakeButton(this, QStringLiteral("Command3"), {9000, 6480, 1695, 495});
    helpButton_->setText(QStringLiteral("HELP"));
    FitButtonCaption(helpButton_);

    announcer_ = new Announcer(this);

    auto* sectionKinds = new OptionButtons({sectionButtons_.begin(), sectionButtons_.end()}, this);
    connect(sectionKinds, &OptionButtons::chosen, this, &Form1::ShowSectionInputs);
    connect(cmbMaterial_, &QComboBox::activated, this, &Form1::FillModulusFromMaterial);
    for (int i = 0; i < buckling::SchemeCount; ++i) {
        connect(schemeButtons_[i], &QPushButton::clicked, this, [this, i] { CalculateScheme(i); });
    }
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
    txtDiamInert_->hide();
    txtThick_->hide();
    for (auto* button : sectionButtons_) {
        button->setChecked(false);
    }
}

void Form1::ShowSectionInputs(int kind) {
    const bool tube = kind == 0;
    txtDiamInert_->show();
    txtThick_->setVisible(tube);
    const QString heading = tube ? QStringLiteral("Размеры сечения трубы")
                                 : QStringLiteral("Минимальный главный момент инерции сечения");
    SetCaption(heading_, heading);
    SetCaption(symbolLabels_[0], tube ? QStringLiteral("D =") : QStringLiteral("I ="));
    SetCaption(symbolLabels_[1], QStringLiteral("s ="));
    symbolLabels_[1]->setVisible(tube);
    SetCaption(diamUnit_, tube ? QStringLiteral("мм") : QStringLiteral("мм^4"));
    accessibility::NameSectionInputs(txtDiamInert_, picture1_, tube, heading);
    diamUnit_->show();
    SetCaption(thickUnit_, QStringLiteral("мм"));
    thickUnit_->setVisible(tube);
    QStringList boxes{txtDiamInert_->accessibleName()};
    if (tube) {
        boxes.append(txtThick_->accessibleName());
    }
    announcer_->Say(SpokenSection(heading, boxes));
}

void Form1::FillModulusFromMaterial() {
    const int material = cmbMaterial_->currentIndex();
    if (const auto text = buckling::MaterialModulusText(material)) {
        txtModYunga_->setText(
            QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())));
        announcer_->Say(SpokenModulus(cmbMaterial_->itemText(material), txtModYunga_->text()));
    }
}

buckling::SectionKind Form1::ChosenSection() const {
    if (sectionButtons_[0]->isChecked()) {
        return buckling::SectionKind::Tube;
    }
    if (sectionButtons_[1]->isChecked()) {
        return buckling::SectionKind::Arbitrary;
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
        ShowMessage(this, QMessageBox::Warning, kWarningTitle, FromUtf8(warning->text));
        return;
    }
    const auto& result = std::get<buckling::CalcResult>(outcome);
    txtResult_->setText(FromUtf8(result.value));
    txtResult_->setCursorPosition(0);
    SetCaption(resultSymbol_, FromUtf8(result.symbol));
    SetCaption(resultUnit_, FromUtf8(result.unit));
    accessibility::NameResult(txtResult_, resultUnit_->text());
    announcer_->Say(SpokenResult(resultSymbol_->text(), txtResult_->text(), resultUnit_->text()));
}

void Form1::ShowHelp() {
    ShowMessage(this, QMessageBox::Information, QStringLiteral("Справка"),
                kHelpLines.join(QChar(13)));
}

void Form1::ShowAbout() {
    ShowMessage(this, QMessageBox::Information, QStringLiteral("О программе"),
                kAboutLines.join(QChar(13)));
}

void Form1::SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    FitCaption(label);
}
