// Build tool: renders an SVG picture of the program's resources into a PNG of a given size, or,
// for an output named *.argb32, into the picture's pixels as they are in memory (a picture the
// program shows before its first window appears, which then needs no decoding):
//     "ARGB32\0\0", width and height (32 bits each, little-endian), then the rows of 32-bit
//     premultiplied ARGB pixels in the machine's own byte order.
// Usage: svgtopng <input.svg> <output.png|output.argb32> <size> [<height>]
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QtEndian>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool sizeOk = false;
    bool heightOk = true;
    const int size = args.size() == 4 || args.size() == 5 ? args.at(3).toInt(&sizeOk) : 0;
    const int height = args.size() == 5 ? args.at(4).toInt(&heightOk) : size;
    if (!sizeOk || !heightOk || size <= 0 || size > 4096 || height <= 0 || height > 4096) {
        std::fprintf(stderr,
                     "usage: svgtopng <input.svg> <output.png|output.argb32> <size> [<height>]\n");
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgtopng: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    QImage image(size, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    if (args.at(2).endsWith(QLatin1String(".argb32"))) {
        QFile out(args.at(2));
        QByteArray header("ARGB32\0\0", 8);
        for (const int value : { image.width(), image.height() }) {
            char word[4];
            qToLittleEndian(quint32(value), word);
            header.append(word, 4);
        }
        bool written = out.open(QIODevice::WriteOnly) && out.write(header) == header.size();
        for (int y = 0; written && y < image.height(); ++y)
            written =
                out.write(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4)
                == image.width() * 4;
        if (!written) {
            std::fprintf(stderr, "svgtopng: cannot write %s\n", qPrintable(args.at(2)));
            return 1;
        }
        return 0;
    }
    if (!image.save(args.at(2), "PNG")) {
        std::fprintf(stderr, "svgtopng: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
