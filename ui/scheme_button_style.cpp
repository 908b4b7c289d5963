// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/scheme_button_style.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace {

bool Whole(qreal ratio) {
    return ratio == std::floor(ratio);
}

// Whether `style` draws with Fusion, itself or under a proxy (qt6ct's is one).
bool DrawsWithFusion(const QStyle* style) {
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) {
        style = proxy->baseStyle();
    }
    return style != nullptr && style->name().compare(u"fusion", Qt::CaseInsensitive) == 0;
}

class SchemeButtonStyle : public QProxyStyle {
public:
    // A style of the application's own kind, made anew, as a proxy owns its base.
    SchemeButtonStyle()
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())),
          fusion_(DrawsWithFusion(baseStyle())) {}

    void Add(QPushButton* button) {
        widest_ = std::max(widest_, button->width());
        button->setStyle(this);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != PE_PanelButtonCommand || button == nullptr || !fusion_ ||
            option->rect.width() >= widest_ || !Whole(painter->device()->devicePixelRatio())) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Fusion's panel is its rounded corners and edges around a fill that changes only
        // from top to bottom, and so is the wider panel with middle columns left out: the
        // left half drawn where it is, the right half drawn moved left. At a whole ratio
        // both halves fall on whole device pixels.
        const QRect rect = option->rect;
        const int left = rect.width() / 2;
        QStyleOptionButton wider = *button;
        wider.rect.setWidth(widest_);
        painter->save();
        painter->setClipRect(QRect(rect.left(), rect.top(), left, rect.height()),
                             Qt::IntersectClip);
        QProxyStyle::drawPrimitive(element, &wider, painter, widget);
        painter->restore();
        wider.rect.moveRight(rect.right());
        painter->save();
        painter->setClipRect(
            QRect(rect.left() + left, rect.top(), rect.width() - left, rect.height()),
            Qt::IntersectClip);
        QProxyStyle::drawPrimitive(element, &wider, painter, widget);
        painter->restore();
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const qreal ratio = painter->device()->devicePixelRatio();
        if (element != CE_PushButtonLabel || button == nullptr || button->icon.isNull() ||
            !button->text.isEmpty() || Whole(ratio)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QPixmap picture = button->icon.pixmap(button->iconSize, ratio);
        const QTransform toDevice = painter->deviceTransform();
        const QPointF centre = toDevice.map(QRectF(button->rect).center());
        const QPointF corner = centre - QPointF(picture.width(), picture.height()) / 2;
        const QPoint onPixels(qRound(corner.x()), qRound(corner.y()));
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawPixmap(toDevice.inverted().map(QPointF(onPixels)), picture);
        painter->restore();
    }

private:
    const bool fusion_;
    int widest_ = 0; // of the buttons given this style, logical pixels
};

} // namespace

void UseSchemeButtonStyle(QPushButton* button) {
    // One style for the row, going with their window.
    QWidget* window = button->window();
    const QString name = QStringLiteral("SchemeButtonStyle");
    auto* style = static_cast<SchemeButtonStyle*>(
        window->findChild<QProxyStyle*>(name, Qt::FindDirectChildrenOnly));
    if (style == nullptr) {
        style = new SchemeButtonStyle;
        style->setObjectName(name);
        style->setParent(window);
    }
    style->Add(button);
}
