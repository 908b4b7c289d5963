// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/scheme_pictures.h"

#include "ui/picture_drawing.h"
#include "ui/scheme_button_style.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResource>
#include <QString>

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

} // namespace

void ShowSchemePicture(QPushButton* button, int scheme) {
    button->setIcon(QIcon(new RatioIconEngine(QStringLiteral(":/scheme%1.gray8").arg(scheme),
                                              QImage::Format_Grayscale8, pictures::kSchemeSize,
                                              pictures::DrawScheme, scheme)));
    button->setIconSize(pictures::kSchemeSize);
    UseSchemeButtonStyle(button);
}

QIcon WindowIcon() {
    return QIcon(new RatioIconEngine(QStringLiteral(":/icon.rgb32"), QImage::Format_RGB32,
                                     QSize(pictures::kIconSide, pictures::kIconSide), DrawIconAt,
                                     0));
}
