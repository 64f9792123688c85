#pragma once

#include "grelmar/tiles/curve/curvetile.h"

class GraphSignal;
namespace Ui {
class DataGraphClass;
}

/// The chart tile: up to five signals as curves or bars, drawn with Qt Charts. "Graph" in a project.
class DataGraph : public CurveTile
{
    Q_OBJECT

public:
    static constexpr int kMaxCurves = 5;

    DataGraph(const TileHost& host, QWidget* page);
    ~DataGraph() override;

    /// Gives the new tile its first, empty chart.
    void initChart();
    void getProperty(int page, Roughdata* out) const override;
    /// Gives a new tile a saved element's modes (unless they are -1), title (unless it is empty) and size.
    void restoreSettings(const Roughdata* element);
    /// Adds a curve: for the signal of the message `savedId` if it has one of this name.
    void setProperty(const QString& name, std::optional<int> savedId = std::nullopt,
                     std::optional<bool> savedExtended = std::nullopt);
    /// Fills the signal panel, without showing it, once the saved curves have been added.
    void onFileGraph(const Roughdata* element);
    void retranslate() override;

Q_SIGNALS:
    /// A signal name was dropped. The receiver answers at once through TileHost::bindingAccepted.
    void message(QString text, QWidget* tile, bool bound, QString kind);
    /// `settings` lives only for the emission.
    void property(QHash<int, GRaph_data> curves, landmark* settings);
    /// Asks for the page's visible rectangle. The receiver answers at once through onViewableSize.
    void onFullscreenClicked();

private:
    const QWidget* grabArea() const override;
    void announceProperties() override;
    void runContextMenu(QPoint globalPos) override;
    void dropSignal(const QString& name) override;
    void enterEvent(QEvent* event) override;

    landmark tileSettings() const;
    void GR_Delete(int index);
    void onDisplayModeChanged(int index);
    void showDisplayMode();
    void toggleFullscreen();
    void showSignalPanel();
    void fillSignalPanel();

    std::unique_ptr<Ui::DataGraphClass> ui;
    std::unique_ptr<GraphSignal> m_signalPanel;
    QHash<int, GRaph_data> m_curves; ///< by slot
};
