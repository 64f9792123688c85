#pragma once

#include "tarvelon/channel/updatepacer.h"
#include "tarvelon/core/frame.h"

#include <QWidget>

#include <bitset>
#include <memory>
#include <optional>

namespace Ui {
class IDCatchWidget;
}

/// Shows the data bytes of one identifier's latest frame. A byte that has changed stays red until the next refresh.
class IDCatchWidget : public QWidget
{
    Q_OBJECT

public:
    explicit IDCatchWidget(QWidget* parent = nullptr);
    ~IDCatchWidget() override;

Q_SIGNALS:
    void slg_ID(int id, int type);
    void slg_close(int type);

public Q_SLOTS:
    void RecvFromChannel(const Ovix_CANFD_Data& frame);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void InitTableWidet();
    void Translate();
    void onPushbuttonStart(bool on);
    void onPushbuttonRefresh();
    void onShwoData();

    std::optional<std::uint32_t> m_capturedId; ///< Set while capturing.
    Ovix_CANFD_Data m_latest;
    std::bitset<Ovix_CANFD_Data::kMaxLength> m_changed;
    UpdatePacer m_pacer{this};
    std::unique_ptr<Ui::IDCatchWidget> m_ui;
};
