#include "tarvelon/channel/saving/waitdialog.h"

#include "tarvelon/logs/runningsaves.h"

#include "ui_waitdialog.h"

WaitDialog::WaitDialog(std::shared_ptr<const SaveHold> hold, const LogSource& source, QWidget* parent)
    : QDialog(parent), m_hold(std::move(hold)), m_source(source)
{
    Ui::WaitDialog form;
    form.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    form.m_pWidget->startAnimation();
    connect(this, &WaitDialog::saved, this, &WaitDialog::onSaved, Qt::QueuedConnection);
}

void WaitDialog::startSave()
{
    m_worker = std::jthread([this] { saveWorker(); });
}

SaveStatus WaitDialog::status()
{
    m_worker = {};
    return m_status;
}

// The save has not told its end yet, or exec() would have returned it: that is still to come.
void WaitDialog::finishAlone(std::unique_ptr<WaitDialog> dialog, std::function<void(SaveStatus)> ended)
{
    dialog->m_alone = true;
    dialog->m_endedAlone = std::move(ended);
    RunningSaves::instance().hold(std::move(dialog));
}

void WaitDialog::onSaved()
{
    if (!m_alone)
        return accept();
    if (m_endedAlone)
        m_endedAlone(status());
    RunningSaves::instance().ended(this);
}

void WaitDialog::saveWorker()
{
    m_status = m_entries ? writeClassifiedCsv(*m_hold, *m_entries, m_source) : saveFrames(*m_hold, m_frames, m_source);
    Q_EMIT saved();
}
