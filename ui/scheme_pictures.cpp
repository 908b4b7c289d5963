// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "ui/scheme_pictures.h"

#include "ui/picture_drawing.h"
#include "ui/scheme_button_style.h"

#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QString>

#include <map>

namespace {

// A picture ready to be copied onto the window. The scheme pictures, greys a byte a pixel,
// are made 32-bit once here, so that no paint has to convert them again.
QPixmap Ready(const QImage& image) {
    if (image.format() == QImage::Format_Grayscale8) {
        return QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
    }
    return QPixmap::fromImage(image);
}

// A committed picture, in the plain-pixel form of the PNG in assets/: a binary PGM or PPM,
// which Qt reads with no decompression (inflating the ten PNGs would be most of the first
// paint's own work). The reader is told the format, and asks no image plugin whether it
// knows the data: that would load each plugin installed.
QImage ReadCommitted(const QString& path) {
    QImageReader reader(path, path.endsWith(u"pgm") ? "pgm" : "ppm");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage DrawIconAt(int, double ratio) {
    QImage icon = pictures::DrawIcon(qRound(pictures::kIconSide * ratio));
    icon.setDevicePixelRatio(ratio);
    return icon;
}

// The size a caller of scaledPixmap asks for, in logical pixels. Qt 6.8 hands it over in
// device-independent pixels, as its documentation of scaledPixmap says; Qt 6.4's
// QIcon::pixmap handed over the size in device pixels.
QSize LogicalRequest(const QSize& size, qreal scale) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    Q_UNUSED(scale);
    return size;
#else
    return (QSizeF(size) / scale).toSize();
#endif
}

// An icon of one logical size whose pixels are made for the ratio each paint asks for: the
// committed picture at ratio 1, a drawing for the ratio at any other. Each is made when
// first asked for and kept, as a window meets only the ratios of the desktop's screens.
// The same pixels serve every mode: the window never disables its pictures.
class RatioIconEngine : public QIconEngine {
public:
    using Draw = QImage (*)(int index, double ratio);

    RatioIconEngine(const QString& committed, QSize size, Draw draw, int index)
        : committed_(committed), size_(size), draw_(draw), index_(index) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override { return Shown(size, 1); }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
        return Shown(LogicalRequest(size, scale), scale);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1;
        painter->drawPixmap(rect, Shown(rect.size(), ratio));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return size_.boundedTo(size) == size_ ? size_ : size_.scaled(size, Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {size_}; }

    QIconEngine* clone() const override { return new RatioIconEngine(*this); }

private:
    // The picture for `ratio`, shrunk only for a caller that asks for less than its size.
    QPixmap Shown(const QSize& logical, qreal ratio) {
        const QPixmap& picture = ForRatio(ratio);
        if (size_.boundedTo(logical) == size_) {
            return picture;
        }
        QPixmap smaller = picture.scaled(size_.scaled(logical, Qt::KeepAspectRatio) * ratio,
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        smaller.setDevicePixelRatio(ratio);
        return smaller;
    }

    const QPixmap& ForRatio(qreal ratio) {
        QPixmap& kept = kept_[ratio];
        if (kept.isNull()) {
            kept = Ready(ratio == 1 ? ReadCommitted(committed_) : draw_(index_, ratio));
        }
        return kept;
    }

    QString committed_; // the picture in the resources
    QSize size_;        // logical pixels
    Draw draw_;
    int index_;
    std::map<qreal, QPixmap> kept_; // by ratio
};

} // namespace

void ShowSchemePicture(QPushButton* button, int scheme) {
    button->setIcon(
        QIcon(new RatioIconEngine(QStringLiteral(":/scheme%1.pgm").arg(scheme),
                                  pictures::kSchemeSize, pictures::DrawScheme, scheme)));
    button->setIconSize(pictures::kSchemeSize);
    UseSchemeButtonStyle(button);
}

QIcon WindowIcon() {
    return QIcon(new RatioIconEngine(QStringLiteral(":/icon.ppm"),
                                     QSize(pictures::kIconSide, pictures::kIconSide), DrawIconAt,
                                     0));
}
