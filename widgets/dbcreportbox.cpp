#include "widgets/dbcreportbox.h"

#include "dbc/dbc.h"
#include "platform/os/language.h"
#include "widgets/popups.h"

#include <QCoreApplication>
#include <QIcon>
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

    // It has no owner; it opens over the window in which the user asked for the file, with that window's icon,
    // centred once QMessageBox has given it the size that it is shown with.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (std::exchange(m_placed, true))
            return;
        if (const QWidget* owner = boxOwner(nullptr)) {
            setWindowIcon(owner->windowIcon());
            QRect area({}, frameGeometry().size());
            area.moveCenter(owner->frameGeometry().center());
            move(area.topLeft());
        }
    }

private:
    bool m_placed = false;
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
