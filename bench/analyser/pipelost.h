#pragma once

/// Reports analyser.pipe.lost from an analyser in a process of its own, whose recording into a named pipe loses its
/// reader while another channel records. The measurement fails unless the analyser lives on, tells that recording as
/// failed and completes the other file.
void measurePipeLost();
