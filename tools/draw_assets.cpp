// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Draws the ten support-scheme pictures and the icons that the calculator
// shows and installs, into the folder named on the command line:
//
//     draw_assets <folder>   ->   scheme0.png .. scheme9.png, icon.png (the window's,
//                                 32 x 32), icon-<side>.png (the desktop's), icon.svg,
//                                 and the window's own as it reads them: scheme0.pgm ..
//                                 scheme9.pgm, icon.ppm
//     draw_assets <folder> 2 3   ->   the same, and scheme0@2x.png .. scheme9@3x.png for
//                                 the web page's screens of those ratios, and the page's
//                                 own icons: icon-180.png, icon-192.png, icon-512.png and
//                                 icon-maskable.png (512, for launchers that crop it)
//
// The pictures are committed to assets/; this program is the only way they are
// made, so a changed picture is a changed line in ui/picture_drawing.cpp, never a
// hand-edited file. The window draws with the same code on high-density screens.
#include "ui/picture_drawing.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>

#include <cstdio>
#include <cstdlib>

namespace {

// Sides of the icon theme's fixed-size icons, pixels, as the build installs them; the
// window's own 32 among them.
constexpr int kThemeSides[] = {KRAVELON_ICON_SIDES};
// Sides the web page's icons take beside those: an iPhone's home screen (180) and what an
// installed web app asks for (192, 512).
constexpr int kPageSides[] = {180, 192, 512};
constexpr int kMaskableSide = 512;

bool Save(const QImage& image, const QDir& folder, const QString& name,
          const char* format = "PNG") {
    const QString path = folder.filePath(name);
    if (!image.save(path, format)) {
        std::fprintf(stderr, "draw_assets: cannot write %s\n", path.toLocal8Bit().constData());
        return false;
    }
    return true;
}

// A picture the window shows at ratio 1, also kept as plain pixels (a binary PGM for the
// greys, PPM for the icon), which the window copies in with no decompression at its first
// paint; the PNG beside it holds the same pixels.
bool SaveWithPixels(const QImage& image, const QDir& folder, const QString& name,
                    const char* pixelFormat) {
    const QString pixels = name.chopped(3) + QString::fromLatin1(pixelFormat).toLower();
    return Save(image, folder, name) && Save(image, folder, pixels, pixelFormat);
}

// The icon's design as a scalable picture, for desktops that draw it at any size.
bool SaveSvg(const QDir& folder, const QString& name) {
    QSvgGenerator svg;
    svg.setFileName(folder.filePath(name));
    svg.setSize(QSize(pictures::kIconSide, pictures::kIconSide));
    svg.setViewBox(QRect(0, 0, pictures::kIconSide, pictures::kIconSide));
    svg.setTitle(QStringLiteral("Kravelon"));
    QPainter p;
    if (!p.begin(&svg)) {
        std::fprintf(stderr, "draw_assets: cannot write %s\n",
                     folder.filePath(name).toLocal8Bit().constData());
        return false;
    }
    pictures::PaintIcon(p, true);
    return p.end();
}

} // namespace

int main(int argc, char* argv[]) {
    // Text needs a GUI application, but never a screen; the offscreen platform
    // also keeps the output the same whether or not a display is around.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    QList<int> ratios;
    for (qsizetype i = 2; i < args.size(); ++i) {
        bool whole = false;
        ratios.append(args.at(i).toInt(&whole));
        if (!whole || ratios.last() < 2) {
            ratios.clear();
            break;
        }
    }
    if (args.size() < 2 || ratios.size() != args.size() - 2) {
        std::fprintf(stderr, "usage: draw_assets <output folder> [ratio 2 or more]...\n");
        return EXIT_FAILURE;
    }
    const QDir folder(args.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "draw_assets: cannot create %s\n",
                     args.at(1).toLocal8Bit().constData());
        return EXIT_FAILURE;
    }

    bool ok = true;
    for (int i = 0; i < pictures::kSchemeCount; ++i) {
        ok = SaveWithPixels(pictures::DrawScheme(i, 1), folder,
                            QStringLiteral("scheme%1.png").arg(i), "PGM") &&
             ok;
        for (int ratio : ratios) {
            ok = Save(pictures::DrawScheme(i, ratio), folder,
                      QStringLiteral("scheme%1@%2x.png").arg(i).arg(ratio)) &&
                 ok;
        }
    }
    for (int side : kThemeSides) {
        const QString name = side == pictures::kIconSide ? QStringLiteral("icon.png")
                                                         : QStringLiteral("icon-%1.png").arg(side);
        const QImage icon = pictures::DrawIcon(side);
        ok = (side == pictures::kIconSide ? SaveWithPixels(icon, folder, name, "PPM")
                                          : Save(icon, folder, name)) &&
             ok;
    }
    ok = SaveSvg(folder, QStringLiteral("icon.svg")) && ok;
    if (!ratios.isEmpty()) {
        for (int side : kPageSides) {
            ok = Save(pictures::DrawIcon(side), folder, QStringLiteral("icon-%1.png").arg(side)) &&
                 ok;
        }
        ok = Save(pictures::DrawMaskableIcon(kMaskableSide), folder,
                  QStringLiteral("icon-maskable.png")) &&
             ok;
    }
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
