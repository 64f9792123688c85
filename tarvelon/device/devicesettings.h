#pragma once

class ChannelParamWidget;
class ChannelParamWidgetNet;
class QSettings;

// What Config.ini keeps of the open-device dialog's pages, in the groups [F0] to [F7].
void loadChannel(const QSettings& settings, int channel, ChannelParamWidget& page);
void loadChannel(const QSettings& settings, int channel, ChannelParamWidgetNet& page);
void saveChannel(QSettings& settings, int channel, const ChannelParamWidget& page);
void saveChannel(QSettings& settings, int channel, const ChannelParamWidgetNet& page);

// Move the data hub's display capacity from and to the file.
void loadDisplayCapacity(const QSettings& settings);
void saveDisplayCapacity(QSettings& settings);

// Selects the frame table's standard columns when the file selects none.
void ensureColumnSelection(QSettings& settings);
