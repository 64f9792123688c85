#include "tarvelon/shell/dialogwait.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

namespace {

constexpr std::chrono::milliseconds kRetryPeriod{50};

// A dialog that has just been hidden still runs its event loop for a moment.
bool isInsideDialogOrMenu()
{
    return QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
           QThread::currentThread()->loopLevel() > 1;
}

} // namespace

void afterDialogs(QObject* context, const std::function<void()>& work)
{
    if (isInsideDialogOrMenu())
        QTimer::singleShot(kRetryPeriod, context, [context, work] { afterDialogs(context, work); });
    else
        work();
}
