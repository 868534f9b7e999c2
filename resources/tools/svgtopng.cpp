// Build tool: renders an SVG picture of the program's resources into a PNG of a given size.
// Usage: svgtopng <input.svg> <output.png> <size> [<height>]
#include <QGuiApplication>
#include <QImage>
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
        std::fprintf(stderr, "usage: svgtopng <input.svg> <output.png> <size> [<height>]\n");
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
    if (!image.save(args.at(2), "PNG")) {
        std::fprintf(stderr, "svgtopng: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
