#pragma once

#include "grelmar/tiles/curve/curvetile.h"

#include <QMap>

namespace Ui {
class DataGraphSClass;
}

/// The plot tile: any number of signals against time, drawn with QCustomPlot. "GraphS" in a project.
class DataGraphS : public CurveTile
{
    Q_OBJECT

public:
    DataGraphS(const TileHost& host, QWidget* page);
    ~DataGraphS() override;

    void getProperty(int page, Roughdata* out) const override;
    /// Gives a new tile a saved element's display kind, layout, title, size and position.
    void setProperty(const Roughdata* in);
    /// Adds a saved signal: that of the message `savedId` if it has one of this name.
    void restoreSignals(const QString& name, std::optional<int> savedId = std::nullopt,
                        std::optional<bool> savedExtended = std::nullopt);
    /// In the order of adding.
    QList<PlottedSignal> plottedSignals() const;
    void retranslate() override;

Q_SIGNALS:
    /// Asks for the page's visible rectangle. The receiver answers at once through onViewableSize.
    void GetScreenSize();
    /// `settings` lives only for the emission.
    void property(QMap<QString, SignalRange> ranges, landmark* settings);

private:
    const QWidget* grabArea() const override;
    void announceProperties() override;
    void runContextMenu(QPoint globalPos) override;
    void dropSignal(const QString& name) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

    landmark tileSettings() const;
    void addSignalByName(const QString& name, std::optional<int> savedId, std::optional<bool> savedExtended);
    void onKindChanged(int index);
    void updatePointCount();
    void PushButtonRefresh();
    void PushButtonLarge();

    std::unique_ptr<Ui::DataGraphSClass> ui;
    QTimer m_pointTimer;
};
