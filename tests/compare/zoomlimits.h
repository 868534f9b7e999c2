#pragma once

#include "plot/multiplotwidget.h"

#include <QtTest>
#include <QAction>

// Zooms a plot window's stack in past its limits through its actions: horizontal zoom stops at 20,
// vertical at 10, each Zoom in disabled there, and one step out enables Zoom in again.
inline void verifyZoomLimits(QWidget &window, MultiPlotWidget *stack)
{
    auto *zoomIn = window.findChild<QAction *>(QStringLiteral("actionZoomIn"));
    auto *zoomInVertical = window.findChild<QAction *>(QStringLiteral("actionZoomInVertical"));
    QVERIFY(zoomIn && zoomInVertical);
    for (int i = 0; i < 25; ++i) {
        zoomIn->trigger();
        zoomInVertical->trigger();
    }
    QCOMPARE(stack->horizontalZoom(), 20);
    QCOMPARE(stack->verticalZoom(), 10);
    QVERIFY(!zoomIn->isEnabled());
    QVERIFY(!zoomInVertical->isEnabled());
    window.findChild<QAction *>(QStringLiteral("actionZoomOut"))->trigger();
    QCOMPARE(stack->horizontalZoom(), 19);
    QVERIFY(zoomIn->isEnabled());
}
