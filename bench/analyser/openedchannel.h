#pragma once

#include "testing/qtkit/dialogs.h"

class ChannelWidget;
class Tarvelon;

/// Shows the main window, opens the adapter that Config.ini names and gives the window of channel 0.
ChannelWidget& openedChannel(Tarvelon& window, testkit::Dialogs& dialogs);
