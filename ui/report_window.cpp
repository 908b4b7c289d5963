// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/report_window.h"

#include "ui/text_box.h"
#include "ui/utf8.h"
#include "window_facts/report.h"

#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QVBoxLayout>

#include <utility>

namespace {

QPushButton* MakeButton(QWidget* parent, const QString& name, std::string_view text) {
    auto* button = new QPushButton(FromUtf8(text), parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// A box named by its caption: screen readers take the name from the buddy.
QLineEdit* AddCaptionedBox(QFormLayout* form, const QString& name, std::string_view caption) {
    auto* box = new TextBox(form->parentWidget());
    box->setObjectName(name);
    auto* label = new QLabel(FromUtf8(caption), form->parentWidget());
    label->setBuddy(box);
    form->addRow(label, box);
    return box;
}

} // namespace

ReportWindow::ReportWindow(std::string decimalSeparator, QWidget* parent)
    : QWidget(parent, Qt::Window), decimalSeparator_(std::move(decimalSeparator)) {
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(FromUtf8(report::kTitle));
    CreateControls();
    // Room for a tube's whole report with both optional parts, within the screen.
    const int lines = 36;
    const QSize wanted(760, fontMetrics().lineSpacing() * lines + 120);
    resize(screen() != nullptr ? wanted.boundedTo(screen()->availableSize()) : wanted);
}

void ReportWindow::CreateControls() {
    txtReport_ = new QPlainTextEdit(this);
    txtReport_->setObjectName(QStringLiteral("txtReport"));
    txtReport_->setReadOnly(true);
    // Read with the arrow keys too, as a screen reader's user reads it.
    txtReport_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtReport_->setTabChangesFocus(true);
    txtReport_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtReport_->setAccessibleName(FromUtf8(report::kTitle));

    auto* form = new QFormLayout;
    // The form's parent is needed before its rows: the captions and boxes are this window's.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtReport_, 1);
    layout->addLayout(form);
    txtSigmaPc_ = AddCaptionedBox(form, QStringLiteral("txtSigmaPc"), report::kLimitCaption);
    txtSafety_ = AddCaptionedBox(form, QStringLiteral("txtSafety"), report::kSafetyCaption);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* copy = MakeButton(this, QStringLiteral("cmdCopyReport"), report::kCopyButton);
    auto* print = MakeButton(this, QStringLiteral("cmdPrintReport"), report::kPrintButton);
    auto* close = MakeButton(this, QStringLiteral("cmdCloseReport"), report::kCloseButton);
    buttons->addWidget(copy);
    buttons->addWidget(print);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(txtSigmaPc_, &QLineEdit::textChanged, this, &ReportWindow::Update);
    connect(txtSafety_, &QLineEdit::textChanged, this, &ReportWindow::Update);
    connect(copy, &QPushButton::clicked, this, &ReportWindow::Copy);
    connect(print, &QPushButton::clicked, this, &ReportWindow::PrintWithDialog);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    setFocusProxy(txtReport_);
}

void ReportWindow::ShowInput(const buckling::CalcInput& input) {
    input_ = input;
    Update();
}

void ReportWindow::Update() {
    const std::string text =
        report::ReportText(input_, decimalSeparator_, txtSigmaPc_->text().toStdString(),
                           txtSafety_->text().toStdString());
    txtReport_->setPlainText(FromUtf8(text));
}

QString ReportWindow::Text() const {
    return txtReport_->toPlainText();
}

void ReportWindow::Copy() const {
    QGuiApplication::clipboard()->setText(Text());
}

void ReportWindow::Print(QPrinter* printer) const {
    QTextDocument document;
    document.setDefaultFont(txtReport_->font());
    document.setPlainText(Text());
    document.print(printer);
}

void ReportWindow::PrintWithDialog() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(FromUtf8(report::kTitle));
    if (dialog.exec() == QDialog::Accepted) {
        Print(&printer);
    }
}
