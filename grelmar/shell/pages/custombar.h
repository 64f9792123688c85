#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class CustomBarClass;
}

/// The bar above a page: it chooses the page's channel, and starts and stops its data.
class CustomBar : public QWidget
{
    Q_OBJECT

public:
    explicit CustomBar(QWidget* parent = nullptr);
    ~CustomBar() override;

    bool isRunning() const { return !m_stopped; }
    int channel() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void CB_Open();

    std::unique_ptr<Ui::CustomBarClass> ui;
    bool m_stopped = true;
};
