#pragma once

#include <QImage>
#include <QString>

// What a running script reaches of its window: the output pane and picture windows. Pictures of
// the experiment data are decoded by the host, under the program's own limits.
class ScriptHost
{
public:
    virtual ~ScriptHost() = default;

    virtual void log(const QString &message) = 0;
    virtual void showImage(const QImage &image) = 0;
    virtual QImage decodePicture(const QString &base64) = 0;
};
