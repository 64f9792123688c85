#include "platform/os/application.h"
#include "tarvelon/shell/tarvelon.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    os::prepareApplication();
    QApplication application(argc, argv);
    Tarvelon window;
    window.show();
    return QApplication::exec();
}
