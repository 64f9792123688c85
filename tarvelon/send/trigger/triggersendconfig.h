#pragma once

#include "tarvelon/core/sendparams.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TriggerSendConfig;
}

/// Edits the frames that one trigger sends. Run it with exec() and read getData() when it was accepted.
class TriggerSendConfig : public QDialog
{
    Q_OBJECT

public:
    explicit TriggerSendConfig(QWidget* parent = nullptr);
    ~TriggerSendConfig() override;

    /// Appends a row for each frame.
    void setData(const std::vector<TaskData>& list);
    std::vector<TaskData> getData() const;

private:
    void Add();
    void OK();

    std::unique_ptr<Ui::TriggerSendConfig> m_ui;
};
