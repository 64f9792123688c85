#include "platform/os/application.h"
#include "tools/offline/tembor.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Qt would compare each cell of the send list with all the others whenever the window gains or loses the focus,
    // which takes seconds for a long list. No widgets overlap here.
    qputenv("QT_NO_SUBTRACTOPAQUESIBLINGS", "1");
    os::prepareApplication();
    QApplication application(argc, argv);
    QApplication::setFont(QFont("Segoe UI", 10));
    Tembor window;
    window.show();
    return QApplication::exec();
}
