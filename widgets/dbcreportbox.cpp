#include "widgets/dbcreportbox.h"

#include "dbc/dbc.h"
#include "platform/os/language.h"
#include "widgets/popups.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

#include <atomic>
#include <utility>
#include <vector>

namespace {

/// Reports raised and not yet closed. The parsing thread counts a report before its result can reach anyone.
std::atomic<int> standingReports = 0;

struct Waiting {
    QPointer<QObject> context;
    std::function<void()> then;
};
/// GUI thread only.
std::vector<Waiting> waiting;

void closeReport()
{
    if (--standingReports > 0)
        return;
    for (Waiting& next : std::exchange(waiting, {})) {
        if (next.context)
            next.then();
    }
}

/// Lifts itself whenever it becomes active: left under the window that asked for the file, it would block the program
/// unseen.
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
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QDialog::finished, closeReport);
    // It has no owner; it opens over the window in which the user asked for the file.
    if (QWidget* owner = boxOwner(nullptr)) {
        box->adjustSize();
        QRect area({}, box->size());
        area.moveCenter(owner->frameGeometry().center());
        box->move(area.topLeft());
    }
    box->show();
}

void queueBox(const DBC::Report& report)
{
    ++standingReports;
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

void afterDbcReports(QObject* context, std::function<void()> then)
{
    if (standingReports == 0)
        then();
    else
        waiting.push_back({context, std::move(then)});
}
