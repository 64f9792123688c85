#pragma once

/// Reports analyser.term.lost from an analyser in a process of its own: the frames sent that the recordings lack. The
/// measurement fails when a file is not complete.
void measureTermination();
