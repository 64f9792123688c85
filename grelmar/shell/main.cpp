#include "grelmar/shell/grelmar.h"
#include "platform/os/application.h"
#include "widgets/dbcreportbox.h"

#include <QApplication>

int main(int argc, char** argv)
{
    os::prepareApplication();
    QApplication::setAttribute(Qt::AA_DisableWindowContextHelpButton);
    QApplication application(argc, argv);
    application.setStyleSheet("* { font-family: 'Microsoft YaHei'; }");
    installDbcReportBox();

    Grelmar window;
    window.showAtStart();
    return QApplication::exec();
}
