// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/scheme_button_style.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <cmath>

namespace {

class SchemeButtonStyle : public QProxyStyle {
public:
    // A style of the application's own kind, made anew, as a proxy owns its base.
    SchemeButtonStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const qreal ratio = painter->device()->devicePixelRatio();
        if (element != CE_PushButtonLabel || button == nullptr || button->icon.isNull() ||
            !button->text.isEmpty() || ratio == std::floor(ratio)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QPixmap picture = button->icon.pixmap(button->iconSize, ratio);
        // A pressed button's picture moves by the style's shift, as the style moves any
        // push button's picture (none in some styles).
        QPointF shift;
        if (button->state & (State_On | State_Sunken)) {
            shift = QPointF(proxy()->pixelMetric(PM_ButtonShiftHorizontal, option, widget),
                            proxy()->pixelMetric(PM_ButtonShiftVertical, option, widget));
        }
        const QTransform toDevice = painter->deviceTransform();
        const QPointF centre = toDevice.map(QRectF(button->rect).center() + shift);
        const QPointF corner = centre - QPointF(picture.width(), picture.height()) / 2;
        const QPoint onPixels(qRound(corner.x()), qRound(corner.y()));
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawPixmap(toDevice.inverted().map(QPointF(onPixels)), picture);
        painter->restore();
    }
};

} // namespace

void UseSchemeButtonStyle(QPushButton* button) {
    // One style for every scheme button, owned by the application: a widget does not own its
    // style, which has to outlive it, and the application outlives every window.
    static QPointer<SchemeButtonStyle> shared;
    if (shared.isNull()) {
        shared = new SchemeButtonStyle;
        shared->setParent(QCoreApplication::instance());
    }
    button->setStyle(shared);
}
