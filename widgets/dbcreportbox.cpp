#include "widgets/dbcreportbox.h"

#include "dbc/dbc.h"
#include "platform/os/language.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

void showBox(const DBC::Report& report)
{
    const auto icon = report.severity == DBC::Report::Severity::Error ? QMessageBox::Critical : QMessageBox::Warning;
    auto* box = new QMessageBox(icon, QString::fromStdString(report.caption), QString::fromStdString(report.text),
                                QMessageBox::Ok);
    // The text quotes the file, which may look like markup.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void queueBox(const DBC::Report& report)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [report] { showBox(report); }, Qt::QueuedConnection);
}

DBC::ReportLanguage reportLanguage()
{
    return os::language() == os::Language::Chinese ? DBC::ReportLanguage::Chinese : DBC::ReportLanguage::English;
}

} // namespace

void installDbcReportBox()
{
    DBC::setReportHandler(queueBox, reportLanguage);
}
