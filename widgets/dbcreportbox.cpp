#include "widgets/dbcreportbox.h"

#include "dbc/dbc.h"
#include "platform/os/language.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

/// The caller's own message follows the report and lifts the caller's window over it. Left there, the report would
/// block the program unseen.
class ReportBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void changeEvent(QEvent* event) override
    {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::ActivationChange && isActiveWindow())
            raise();
    }
};

void showBox(const DBC::Report& report)
{
    const auto icon = report.severity == DBC::Report::Severity::Error ? QMessageBox::Critical : QMessageBox::Warning;
    auto* box = new ReportBox(icon, QString::fromStdString(report.caption), QString::fromStdString(report.text),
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
