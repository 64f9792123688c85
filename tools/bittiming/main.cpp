#include "platform/os/application.h"
#include "tools/bittiming/kessin.h"

#include <QApplication>

int main(int argc, char** argv)
{
    os::prepareApplication();
    QApplication application(argc, argv);
    Kessin window;
    window.show();
    return QApplication::exec();
}
