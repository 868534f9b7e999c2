#pragma once

#include <QObject>

// Holder of the experiment kind. The enumerator names are shown by the script console, so they
// are part of the interface; the type is stored as a plain int wherever it is saved.
class ExperimentTypes : public QObject
{
    Q_OBJECT
public:
    enum Type {
        UNKNOWN_SCAN = -1,
        KESTRA_SCAN = 0,
        ENVIRONMENT_SCAN = 1,
        FULL_SCAN = 2,
        CALIBRATION_SCAN = 3,
        STRESSTEST_SCAN = 4,
        BA_SCAN = 5,
        MEDITATION_SCAN = 6,
        ONEFINGER_SCAN = 8 // there is no 7
    };
    Q_ENUM(Type)

    using QObject::QObject;
};
