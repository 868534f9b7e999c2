#pragma once

// Opening a row of the window table as a test: a new host (main window or login window), the
// row's way in, the opened window handed to the caller, then everything closed again.

#include "mainwindowenv.h"
#include "walkpart.h"
#include "windowtable.h"
#include "app/programstart.h"
#include "scan/scanner.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace WindowTable {

inline QSet<QWidget *> shownTopLevels()
{
    QSet<QWidget *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            shown.insert(widget);
    return shown;
}

inline void closeWindow(QWidget *widget)
{
    if (auto *dialog = qobject_cast<QDialog *>(widget))
        dialog->reject();
    else
        widget->close();
}

// What the rows need (see windowtable.h): the service with the account logged in, every option,
// the emulated camera, the service code and the files.
struct Walk
{
    bool start()
    {
        if (!env.start(QStringLiteral("Emulator")) || !MainWindowEnv::logIn())
            return false;
        MainWindowEnv::setFunctions(MainWindowEnv::allOptions());
        return folder.isValid() && prepare(context, folder);
    }
    void stop() { env.stop(); }

    MainWindowEnv env;
    QTemporaryDir folder;
    Context context;
};

// Opens the row's window from a new host, hands it to inspect and closes it: a modal one from
// inside its own event loop, any other once the way in has returned. The host is handed to
// inspectHost, when given, once it is active.
inline void openRow(Context &context, const Row &entry,
                    const std::function<void(QWidget *)> &inspect,
                    const std::function<void(QWidget *)> &inspectHost = {})
{
    MainWindowEnv::setFunctions(MainWindowEnv::allOptions());
    for (const QPointer<QWidget> &each : qAsConst(context.onTheWay))
        delete each.data();
    context.onTheWay.clear();
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<LoginDialog> login;
    QWidget *host = nullptr;
    if (entry.start == Row::LoginWindowHost) {
        ProgramStart::installLoginWindowFactories();
        login = std::make_unique<LoginDialog>();
        host = login.get();
    } else {
        mainWindow = std::make_unique<MainWindow>();
        host = mainWindow.get();
    }
    host->show();
    host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host, kStepWaitMs));
    if (inspectHost) {
        inspectHost(host);
        if (QTest::currentTestFailed())
            return;
    }
    context.window = mainWindow.get();
    context.login = login.get();
    const QSet<QWidget *> before = shownTopLevels();
    bool inspected = false;
    // Once the window is being looked at outside its own event loop, a modal one is not caught a
    // second time from the events that the looking runs.
    bool handedOver = false;
    QStringList unexpected;
    ModalAnswer modal([&](QWidget *widget) {
        if (handedOver)
            return false;
        if (!widget->inherits(entry.className)) {
            // A message in the way (an error, say) is noted and closed.
            if (auto *box = qobject_cast<QMessageBox *>(widget)) {
                unexpected.append(box->text());
                closeWindow(box);
            }
            return false;
        }
        inspect(widget);
        inspected = true;
        closeWindow(widget);
        return true;
    });
    // A pop-up opened inside a modal dialog is gone once the way in returns: it is looked at
    // while it is up.
    QTimer popups;
    popups.setInterval(10);
    QObject::connect(&popups, &QTimer::timeout, [&] {
        QWidget *popup = QApplication::activePopupWidget();
        if (handedOver || inspected || !popup || !popup->inherits(entry.className))
            return;
        handedOver = true;
        inspect(popup);
        inspected = true;
        popup->close();
    });
    popups.start();
    entry.open(context);
    popups.stop();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
    if (QTest::currentTestFailed())
        return;
    QWidget *opened = nullptr;
    if (!inspected) {
        const bool found = QTest::qWaitFor(
            [&] {
                if (inspected)
                    return true;
                for (QWidget *widget : QApplication::topLevelWidgets())
                    if (widget->isVisible() && widget->inherits(entry.className)
                        && !before.contains(widget))
                        opened = widget;
                return opened != nullptr;
            },
            kStepWaitMs);
        QVERIFY2(found, qPrintable(QStringLiteral("%1 did not open").arg(entry.name)));
    }
    if (opened && !inspected) {
        const QPointer<QWidget> guard(opened);
        handedOver = true;
        inspect(opened);
        if (guard)
            closeWindow(guard);
        // A window without a parent that stays after closing goes now.
        if (guard && !guard->parent() && !guard->testAttribute(Qt::WA_DeleteOnClose)
            && !entry.ownedByOpener)
            delete guard.data();
    }
    for (const QPointer<QWidget> &each : qAsConst(context.onTheWay))
        delete each.data();
    context.onTheWay.clear();
    // A capture page that was opened ends its experiment, so that the window may close.
    if (mainWindow && mainWindow->currentPage() == MainWindow::NewExpPage)
        mainWindow->capturePage()->scanner()->reset();
    context.window = nullptr;
    context.login = nullptr;
}

// The table's rows of this part as test data: one int column "row".
inline void addRows()
{
    QTest::addColumn<int>("row");
    const QVector<Row> table = rows();
    const WalkPart::Part part = WalkPart::current();
    for (int i = part.index - 1; i < table.size(); i += part.count)
        QTest::newRow(
            qPrintable(QStringLiteral("%1 (%2: %3)")
                           .arg(QLatin1String(table.at(i).name), QLatin1String(table.at(i).host),
                                QLatin1String(table.at(i).way))))
            << i;
}

} // namespace WindowTable
