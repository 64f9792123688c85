#include "platform/os/application.h"
#include "tarvelon/shell/tarvelon.h"
#include "widgets/dbcreportbox.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    os::prepareApplication();
    QApplication application(argc, argv);
    installDbcReportBox();
    Tarvelon window;
    window.show();
    return QApplication::exec();
}
