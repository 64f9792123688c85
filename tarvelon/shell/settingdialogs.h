#pragma once

// The entries of the "Setting" menu. Each runs its dialog and, when that is accepted, changes the data hub.
void onIDNameSetting();
void onIDFilterSetting();
void onDisplayBuffSize();
