#pragma once

#include <qrcodegen.hpp>

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

// Turns a text or bytes into a QR code, as SVG text or as a picture. The symbol (segments,
// version, error correction, mask) comes from the qrcodegen library; this adds the light border
// around it and draws its modules. Data too long for any QR version at the level gives a null
// result (an empty text, a null picture).
class QrCodeGenerator : public QObject
{
    Q_OBJECT

public:
    using Ecc = qrcodegen::QrCode::Ecc;

    explicit QrCodeGenerator(QObject *parent = nullptr);

    // The text is encoded from its UTF-8 bytes.
    QString svgOfText(const QString &text, quint16 border, Ecc level) const;
    // A picture at most size pixels wide: each module a whole number of pixels square; null when
    // the size cannot give every module a pixel.
    QImage imageOfText(const QString &text, quint16 size, quint16 border, Ecc level) const;
    QImage imageOfBytes(const QByteArray &data, quint16 size, quint16 border, Ecc level) const;

    // One line of SVG whose view box is the symbol and twice the border.
    static QString renderSvg(const qrcodegen::QrCode &qr, quint16 border);
    static QImage renderImage(const qrcodegen::QrCode &qr, quint16 border, quint16 size);
};
