#pragma once

#include <QtTest>
#include <QApplication>

#include <functional>

// Runs answer on the next modal dialog of type T once it shows, as a user would answer it.
template<typename T>
void whenShown(std::function<void(T *)> answer)
{
    QTimer::singleShot(0, [answer] {
        T *dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<T *>(QApplication::activeModalWidget())));
        answer(dialog);
    });
}
