// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Build step: turns the window's PNG pictures into raw pixels for the resource file.
//
//   embed_pictures OUT_FOLDER PICTURE.png...   writes OUT_FOLDER/PICTURE.rgb32 for each
//
// Reading a PNG at run time goes through QImageReader, which loads every image format
// plugin installed to ask whether it wants the file; that cost more start-up time than
// the rest of the window. Decoded here once, the window wraps the resource's bytes as they
// are (see RawPicture in main_window.cpp).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: embed_pictures OUT_FOLDER PICTURE.png...\n");
        return 2;
    }
    const QDir folder(args[1]);
    for (qsizetype i = 2; i < args.size(); ++i) {
        const QImage image(args[i]);
        if (image.isNull()) {
            std::fprintf(stderr, "embed_pictures: cannot read %s\n", qPrintable(args[i]));
            return 1;
        }
        // The raster engine's own opaque format, so that QPixmap::fromImage takes the
        // bytes as they are instead of converting them into a copy on the heap.
        const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
        QFile out(
            folder.filePath(QFileInfo(args[i]).completeBaseName() + QStringLiteral(".rgb32")));
        const auto size = static_cast<qint64>(pixels.sizeInBytes());
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(reinterpret_cast<const char*>(pixels.constBits()), size) != size) {
            std::fprintf(stderr, "embed_pictures: cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
    }
    return 0;
}
