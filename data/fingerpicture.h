#pragma once

// Finger pictures read from data files, offline texts and the finger image cache. Their size is
// checked before anything is decoded, so that a damaged or hostile file cannot make the program
// allocate an enormous picture.

#include <QByteArray>
#include <QImage>
#include <QString>

// The largest width and height accepted; camera frames are far smaller.
constexpr int maxFingerPictureSide = 4096;

// A null image when the bytes hold no picture or one whose stated size is empty, unknown or
// above the limit.
QImage decodeFingerPicture(const QByteArray &bytes);
// Base64 of an encoded picture; an empty text gives a null image.
QImage fingerPictureFromBase64(const QString &text);
// Reads the picture file under the same checks; false, with a null image, on failure.
bool loadFingerPicture(const QString &path, QImage &image);
