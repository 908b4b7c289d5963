// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Build step: turns the window's PNG pictures into raw pixels for the resource file.
//
//   embed_pictures OUT_FOLDER [rgb32|gray8] PICTURE.png... [rgb32|gray8] PICTURE.png...
//
// writes OUT_FOLDER/PICTURE.rgb32 or OUT_FOLDER/PICTURE.gray8 for each picture, in the
// format named last before it (rgb32 unless told).
//
// Reading a PNG at run time goes through QImageReader, which loads every image format
// plugin installed to ask whether it wants the file; that cost more start-up time than
// the rest of the window. Decoded here once, the window shows the resource's bytes as
// they are (see RawPicture in scheme_pictures.cpp).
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
        std::fprintf(stderr, "usage: embed_pictures OUT_FOLDER [rgb32|gray8] PICTURE.png...\n");
        return 2;
    }
    const QDir folder(args[1]);
    // The raster engine's own opaque format, so that QPixmap::fromImage takes the bytes as
    // they are instead of converting them into a copy on the heap; or, for pictures in
    // greys only, a byte a pixel, which the raster engine draws as fast and which is a
    // quarter of the memory.
    QImage::Format format = QImage::Format_RGB32;
    QString suffix = QStringLiteral(".rgb32");
    for (qsizetype i = 2; i < args.size(); ++i) {
        if (args[i] == u"rgb32" || args[i] == u"gray8") {
            const bool grey = args[i] == u"gray8";
            format = grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
            suffix = grey ? QStringLiteral(".gray8") : QStringLiteral(".rgb32");
            continue;
        }
        const QImage image(args[i]);
        if (image.isNull()) {
            std::fprintf(stderr, "embed_pictures: cannot read %s\n", qPrintable(args[i]));
            return 1;
        }
        if (format == QImage::Format_Grayscale8 && !image.allGray()) {
            std::fprintf(stderr, "embed_pictures: %s has colours other than greys\n",
                         qPrintable(args[i]));
            return 1;
        }
        // Each row padded to whole 32-bit words, as QImage keeps them.
        const QImage pixels = image.convertToFormat(format);
        QFile out(folder.filePath(QFileInfo(args[i]).completeBaseName() + suffix));
        const auto size = static_cast<qint64>(pixels.sizeInBytes());
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(reinterpret_cast<const char*>(pixels.constBits()), size) != size) {
            std::fprintf(stderr, "embed_pictures: cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
    }
    return 0;
}
