#pragma once

#include <QObject>
#include <QString>

// Holder of the finger numbering: the right hand first, each hand from thumb to little finger.
class FingerType : public QObject
{
    Q_OBJECT
public:
    // Backed by int: data files may name finger codes outside 0..9, and holding one must be
    // well-defined.
    enum Type : int {
        FINGER_1R = 0,
        FINGER_2R,
        FINGER_3R,
        FINGER_4R,
        FINGER_5R,
        FINGER_1L,
        FINGER_2L,
        FINGER_3L,
        FINGER_4L,
        FINGER_5L
    };
    Q_ENUM(Type)

    using QObject::QObject;

    // The translated name of finger 0..9; a null string for any other value.
    static QString fingerName(int finger);
};
