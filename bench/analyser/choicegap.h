#pragma once

namespace sim {
class Adapter;
}

/// How long the window's thread waits from the choice of a CSV file beside very many later files of its series until
/// its recording runs, while eight others record into the same folder, and whether every recording holds every frame.
/// It opens the adapter, which must have eight channels, in a main window of its own, so no other may have it open.
void measureChoiceGap(sim::Adapter& adapter);
