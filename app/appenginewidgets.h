#pragma once

#include "appengine.h"

#include <QSize>

// The one application engine, with the widget side: theme, experiment-type icons and the size
// of tool-bar icons. Created by the first instance() call on the GUI thread.
class AppEngineWidgets : public AppEngine
{
    Q_OBJECT
    Q_PROPERTY(bool largeIcons READ largeIcons WRITE setLargeIcons NOTIFY largeIconsChanged)

public:
    static AppEngineWidgets *instance();
    static void destroyInstance();

    ~AppEngineWidgets() override;

    // The flag that the tool bars below the engine follow (widgets/toolbaricons.h): a change
    // made there is this property's change too.
    bool largeIcons() const;
    void setLargeIcons(bool on);
    QSize toolbarIconSize() const;

signals:
    void largeIconsChanged();

private:
    AppEngineWidgets();
};
