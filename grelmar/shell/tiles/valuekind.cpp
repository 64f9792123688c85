#include "grelmar/shell/tiles/valuekind.h"

#include "grelmar/shell/tiles/tilebackground.h"
#include "grelmar/tiles/value/datadashboard.h"
#include "grelmar/tiles/value/datanumshow.h"
#include "grelmar/tiles/value/datapercent.h"
#include "grelmar/tiles/value/datapiechart.h"
#include "grelmar/tiles/value/dataswitching.h"
#include "grelmar/tiles/value/datathermo.h"

namespace {

template <typename Framed, void (Framed::*colorSignal)(QWidget*)>
ValueTile* createFramed(const TileHost& host, QWidget* canvas)
{
    auto* tile = new Framed(host, canvas);
    QObject::connect(tile, colorSignal, &TileBackground::RT_BackgroundColor);
    return tile;
}

ValueTile* createPie(const TileHost& host, QWidget* canvas)
{
    return new DataPieChart(host, canvas);
}

constexpr ValueKind kKinds[] = {
    {"DashBoard", 16, createFramed<DataDashBoard, &DataDashBoard::Re_BackgroundColor>},
    {"DataShow", 16, createFramed<DataNumShow, &DataNumShow::Nu_BackgroundColor>},
    {"Percent", 16, createFramed<DataPercent, &DataPercent::Pe_BackgroundColor>},
    {"Switching", 16, createFramed<DataSwitching, &DataSwitching::Sw_BackgroundColor>},
    {"Thermo", 8, createFramed<DataThermo, &DataThermo::Th_BackgroundColor>},
    {"Pie", 0, createPie},
};

} // namespace

std::span<const ValueKind> ValueKind::all()
{
    return kKinds;
}

const ValueKind* ValueKind::find(const QString& type)
{
    const ValueKind* found = std::ranges::find_if(kKinds, [&](const ValueKind& kind) { return type == kind.type; });
    return found == std::end(kKinds) ? nullptr : found;
}
