#pragma once

/// Reports analyser.term.lost from an analyser in a process of its own, and ends the run when a file is not complete.
void measureTermination();
