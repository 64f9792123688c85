#include "platform/os/application.h"
#include "tools/offline/tembor.h"

#include <QApplication>

int main(int argc, char** argv)
{
    os::prepareApplication();
    QApplication application(argc, argv);
    QApplication::setFont(QFont("Segoe UI", 10));
    Tembor window;
    window.show();
    return QApplication::exec();
}
