#pragma once

class QWidget;

namespace fanwick {

/// Qt does not tell a tool button that the pointer has left when a menu entry opens another window, and the button
/// stays highlighted. This clears such highlights in the window whenever the active window changes.
void clearStaleHighlights(QWidget& window);

} // namespace fanwick
