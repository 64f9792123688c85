#include "platform/os/application.h"

#include <QFont>
#include <QGuiApplication>

#include <clocale>
#include <csignal>

namespace os {
namespace {

void setUpApplication()
{
    // Qt has just adopted the user's locale; files must hold a decimal point whatever that is.
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace

void prepareApplication()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    // Left to itself the system picks a serif face for some of these, or one without Chinese glyphs.
    const QStringList sans{"Noto Sans CJK SC", "WenQuanYi Micro Hei", "DejaVu Sans"};
    for (const char* family : {"SimSun", "宋体", "SimHei", "黑体", "Microsoft YaHei", "Microsoft YaHei UI", "微软雅黑",
                               "Euphemia", "DokChampa", "Segoe UI", "Arial", "Helvetica", "Times"})
        QFont::insertSubstitutions(family, sans);
    QGuiApplication::setFont(QFont("SimSun", 9));

    qAddPreRoutine(setUpApplication);
}

void ignoreBrokenPipes()
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

} // namespace os
