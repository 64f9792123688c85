#include "platform/os/application.h"
#include "tools/netsetup/quessa.h"

#include <QApplication>

int main(int argc, char** argv)
{
    os::prepareApplication();
    QApplication application(argc, argv);
    Quessa window;
    window.show();
    return QApplication::exec();
}
