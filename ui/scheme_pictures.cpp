// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/scheme_pictures.h"

#include "ui/picture_drawing.h"

#include <QEvent>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QResource>
#include <QString>
#include <QStyleOptionButton>

#include <cmath>

namespace {

// A picture kept in the resources as raw pixels (made from assets/ at build time): 32 bits a
// pixel, or, for the scheme pictures, which are greys only, one byte; rows padded to whole
// 32-bit words. The pixels are wrapped where they lie; a copy is made only if they are not
// word-aligned.
QImage ResourcePixels(const QString& path, QSize size, QImage::Format format) {
    const QResource resource(path);
    const uchar* pixels = resource.data();
    const int depth = format == QImage::Format_Grayscale8 ? 1 : 4;
    const qsizetype row = (size.width() * depth + 3) / 4 * 4;
    const QImage image(pixels, size.width(), size.height(), row, format);
    const bool aligned = reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0;
    return aligned ? image : image.copy();
}

// The greys of a scheme picture in the raster engine's own opaque format, which it copies
// straight onto the window: 8-bit greys it draws a few rows at a time on a thread of Qt's
// pool, at several times the cost of the copy and of this loop together.
QImage ToRgb32(const QImage& greys) {
    const int width = greys.width(), height = greys.height();
    QImage rgb(width, height, QImage::Format_RGB32);
    const uchar* in = greys.constBits();
    uchar* out = rgb.bits();
    for (int y = 0; y < height; ++y) {
        const uchar* row = in + y * greys.bytesPerLine();
        auto* pixels = reinterpret_cast<quint32*>(out + y * rgb.bytesPerLine());
        for (int x = 0; x < width; ++x) {
            const quint32 grey = row[x];
            pixels[x] = 0xff000000u | grey << 16 | grey << 8 | grey;
        }
    }
    return rgb;
}

QImage DrawIconAt(int, double ratio) {
    QImage icon = pictures::DrawIcon(qRound(pictures::kIconSide * ratio));
    icon.setDevicePixelRatio(ratio);
    return icon;
}

// An icon of one logical size whose pixels are made for the ratio each paint asks for: the
// resource's pixels at ratio 1, a drawing for the ratio at any other. Both are made when
// first asked for, and the last drawing is kept, as a window stays on one screen for long.
// Greys from the resources are made 32-bit for each paint and let go after it, so that the
// ten scheme pictures take the memory of one: their own bytes are a quarter of that.
// The same pixels serve every mode: the window never disables its pictures.
class RatioIconEngine : public QIconEngine {
public:
    using Draw = QImage (*)(int index, double ratio);

    RatioIconEngine(const QString& resource, QImage::Format format, QSize size, Draw draw,
                    int index)
        : resource_(resource), format_(format), size_(size), draw_(draw), index_(index) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
        const QPixmap shown = ForRatio(scale);
        // Only a caller that asks for less than the picture gets it shrunk.
        if (shown.width() > size.width() || shown.height() > size.height()) {
            return shown.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        return shown;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return size_.boundedTo(size) == size_ ? size_ : size_.scaled(size, Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {size_}; }

    QIconEngine* clone() const override { return new RatioIconEngine(*this); }

private:
    QPixmap ForRatio(qreal ratio) {
        if (ratio == 1) {
            if (format_ == QImage::Format_Grayscale8) {
                return QPixmap::fromImage(ToRgb32(ResourcePixels(resource_, size_, format_)));
            }
            if (stored_.isNull()) {
                stored_ = QPixmap::fromImage(ResourcePixels(resource_, size_, format_));
            }
            return stored_;
        }
        if (drawn_.isNull() || drawn_.devicePixelRatio() != ratio) {
            drawn_ = QPixmap::fromImage(draw_(index_, ratio));
        }
        return drawn_;
    }

    QString resource_;
    QImage::Format format_; // of the resource's pixels
    QSize size_;            // logical pixels
    Draw draw_;
    int index_;
    QPixmap stored_; // ratio 1, 32-bit resources
    QPixmap drawn_;  // the last other ratio painted
};

// The scheme buttons' style: the desktop's, save that a button's picture is put on whole
// device pixels as it is. The style draws an icon into a rectangle of whole logical pixels,
// which at a ratio such as 1.25 or 1.5 resamples it and blurs every line.
class SchemePictureStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButtonLabel || button == nullptr || button->icon.isNull() ||
            !button->text.isEmpty()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device()->devicePixelRatio();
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
};

// Gives the scheme buttons their style once their screen's ratio is fractional: at the
// start or when the window moves to such a screen. At whole ratios the desktop's style
// puts the pictures on whole pixels itself, and the buttons keep it, as before.
class PictureStyleSwitch : public QObject {
    Q_OBJECT

public:
    // Watches `window`, whose buttons it is given with Add.
    explicit PictureStyleSwitch(QWidget* window) : QObject(window) {
        window->installEventFilter(this);
    }

    void Add(QPushButton* button) {
        buttons_.append(button);
        Fit(button);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        // Qt 6.4 tells a window of a new screen, and so of a new ratio, with this event;
        // from 6.6 a ratio that changes on the same screen has an event of its own.
        bool ratioMayChange = event->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        ratioMayChange = ratioMayChange || event->type() == QEvent::DevicePixelRatioChange;
#endif
        if (ratioMayChange) {
            for (QPushButton* button : std::as_const(buttons_)) {
                Fit(button);
            }
        }
        return false;
    }

private:
    void Fit(QPushButton* button) {
        const qreal ratio = button->devicePixelRatio();
        if (ratio == std::floor(ratio) || button->style() == style_) {
            return;
        }
        if (style_ == nullptr) {
            style_ = new SchemePictureStyle;
            style_->setParent(this);
        }
        button->setStyle(style_);
    }

    QList<QPushButton*> buttons_; // children of the window, so they outlive this
    SchemePictureStyle* style_ = nullptr;
};

} // namespace

void ShowSchemePicture(QPushButton* button, int scheme) {
    button->setIcon(QIcon(new RatioIconEngine(QStringLiteral(":/scheme%1.gray8").arg(scheme),
                                              QImage::Format_Grayscale8, pictures::kSchemeSize,
                                              pictures::DrawScheme, scheme)));
    button->setIconSize(pictures::kSchemeSize);
    // One switch for all ten buttons, going with their window.
    QWidget* window = button->window();
    auto* styles = window->findChild<PictureStyleSwitch*>(QString(), Qt::FindDirectChildrenOnly);
    if (styles == nullptr) {
        styles = new PictureStyleSwitch(window);
    }
    styles->Add(button);
}

QIcon WindowIcon() {
    return QIcon(new RatioIconEngine(QStringLiteral(":/icon.rgb32"), QImage::Format_RGB32,
                                     QSize(pictures::kIconSide, pictures::kIconSide), DrawIconAt,
                                     0));
}

#include "scheme_pictures.moc"
