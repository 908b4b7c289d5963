// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Draws the ten support-scheme pictures and the icons that the calculator
// shows and installs, into the folder named on the command line:
//
//     draw_assets <folder>   ->   scheme0.png .. scheme9.png, icon.png (the window's,
//                                 32 x 32), icon-<side>.png (the desktop's), icon.svg
//     draw_assets <folder> 2 3   ->   the same, and scheme0@2x.png .. scheme9@3x.png for
//                                 the web page's screens of those ratios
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

bool Save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "draw_assets: cannot write %s\n", path.toLocal8Bit().constData());
        return false;
    }
    return true;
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
        ok = Save(pictures::DrawScheme(i, 1), folder, QStringLiteral("scheme%1.png").arg(i)) && ok;
        for (int ratio : ratios) {
            ok = Save(pictures::DrawScheme(i, ratio), folder,
                      QStringLiteral("scheme%1@%2x.png").arg(i).arg(ratio)) &&
                 ok;
        }
    }
    for (int side : kThemeSides) {
        const QString name = side == pictures::kIconSide ? QStringLiteral("icon.png")
                                                         : QStringLiteral("icon-%1.png").arg(side);
        ok = Save(pictures::DrawIcon(side), folder, name) && ok;
    }
    ok = SaveSvg(folder, QStringLiteral("icon.svg")) && ok;
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
