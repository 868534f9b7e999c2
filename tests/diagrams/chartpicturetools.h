#pragma once

// Helpers of the chart tests for the pictures the charts make.

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPair>
#include <QPixmap>
#include <QProcess>
#include <QString>

// Width and height ("w h") of a PNG file as python3 reads its header, independently of Qt; empty
// when it is no PNG file.
inline QString pngHeader(const QString &file)
{
    QProcess python;
    python.start("/usr/bin/python3",
                 { "-c",
                   "import struct,sys\n"
                   "d=open(sys.argv[1],'rb').read()\n"
                   "assert d[:8]==b'\\x89PNG\\r\\n\\x1a\\n' and d[12:16]==b'IHDR'\n"
                   "w,h=struct.unpack('>II',d[16:24])\n"
                   "print(w,h)",
                   file });
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return QString();
    return QString::fromLatin1(python.readAllStandardOutput()).trimmed();
}

// The font every chart test measures with: DejaVu Sans, 12 pixels.
inline void pinChartTestFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

inline bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245;
}

// Empty when the legend rows that `picture` holds from `top` down read as whole rows: each the
// colour square and the whole text drawn on their own in the font at the scale, as
// renderLegendPixmap lays rows out (16 pixels high at the scale, 4 pixels apart, in the legend's
// text colour); else the row that differs and where. A cut name differs where its ellipsis
// stands.
inline QString legendRowsAreWhole(const QImage &picture, int top, const QFont &font,
                                  const QList<QPair<QColor, QString>> &rows, double scale)
{
    for (const auto &row : rows) {
        QPixmap whole(qRound(2000 * scale), qRound(16 * scale));
        whole.fill(Qt::transparent);
        whole.setDevicePixelRatio(scale);
        {
            QPainter painter(&whole);
            painter.setFont(font);
            painter.setPen(QColor::fromRgba(0xFF555555));
            painter.fillRect(QRect(0, 0, 16, 16), row.first);
            painter.drawText(QRect(20, 0, 1980, 16), Qt::AlignLeft | Qt::AlignVCenter,
                             row.second);
        }
        whole.setDevicePixelRatio(1);
        QImage expected(whole.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        QPainter(&expected).drawPixmap(0, 0, whole);
        int inkedRight = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (expected.pixel(x, y) != qRgb(255, 255, 255))
                    inkedRight = qMax(inkedRight, x);
        if (inkedRight >= picture.width() || top + expected.height() > picture.height())
            return QStringLiteral("\"%1\" does not fit the picture").arg(row.second);
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x <= inkedRight; ++x)
                if (picture.pixel(x, top + y) != expected.pixel(x, y))
                    return QStringLiteral("\"%1\" differs at %2,%3").arg(row.second).arg(x).arg(y);
        top += expected.height() + 4;
    }
    return QString();
}
