#include "grelmar/tiles/value/dataswitching.h"
#include "ui_dataswitching.h"

#include <algorithm>

namespace {

// Small, because the name shares its row with the choice box.
constexpr int kNameRowPixelSize = 11;

void paintLamp(QPushButton& lamp, const QString& face)
{
    const QString style =
        "font-size:32px;border:2px groove gray; border-radius:50px; padding:2px 4px ;background-color:" + face + ';';
    // Setting a style sheet is costly even when it is the same one.
    if (lamp.styleSheet() != style)
        lamp.setStyleSheet(style);
}

} // namespace

DataSwitching::DataSwitching(const TileHost& host, QWidget* page)
    : FramedTile(host, page, "Switching", switchingCount), ui(std::make_unique<Ui::DataSwitchingClass>())
{
    ui->setupUi(this);
    setUpFrame(ui->myWidget, ui->m_nameLabel, ui->m_titleEdit, tr("Switching"));
    ui->m_lamp->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The lamp is disabled only so that it is no button; its text must not be greyed.
    QPalette lampPalette = ui->m_lamp->palette();
    lampPalette.setColor(QPalette::ButtonText, Qt::black);
    ui->m_lamp->setPalette(lampPalette);

    QFont rowFont = font();
    rowFont.setPixelSize(kNameRowPixelSize);
    ui->m_nameLabel->setFont(rowFont);
    ui->m_lightenCombo->setFont(rowFont);
    setLightenLevel();
}

DataSwitching::~DataSwitching() = default;

void DataSwitching::setValue(int value)
{
    if (value != 0 && value != 1)
        return;
    const bool lit = value == ui->m_lightenCombo->currentIndex();
    paintLamp(*ui->m_lamp, lit ? "rgb(0,255,0)" : "rgb(240,240,240)");
    ui->m_lamp->setText(lit ? tr("ON") : tr("OFF"));
}

void DataSwitching::showValue(double value)
{
    setValue(saturatedInt(value));
}

void DataSwitching::setLightenLevel()
{
    const int index = std::max(0, ui->m_lightenCombo->currentIndex());
    ui->m_lightenCombo->clear();
    ui->m_lightenCombo->addItems({"0 " + tr("Lighten"), "1 " + tr("Lighten")});
    ui->m_lightenCombo->setCurrentIndex(index);
}

void DataSwitching::chooseBackground()
{
    Q_EMIT Sw_BackgroundColor(frame());
}

void DataSwitching::runContextMenu(QPoint globalPos)
{
    FramedTile::runContextMenu(globalPos);
    // A background chosen in the menu would otherwise show through these two.
    paintLamp(*ui->m_lamp, " palette(window)");
    ui->m_lightenCombo->setStyleSheet("background-color: palette(window);");
}
