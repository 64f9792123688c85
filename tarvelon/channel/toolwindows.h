#pragma once

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

/// Gives a free-standing window, before it is first shown, a place centred on the window of `over`, with its frame
/// wholly on that window's screen. Without one the window manager would choose, often at the screen's edge and partly
/// off it.
void placeToolWindow(QWidget& window, const QWidget& over);

/// Owns the free-standing windows that a window has opened. Each is deleted when it closes, and at the latest with this
/// object, so that none outlives the feeds it reads.
class ToolWindows
{
public:
    /// The windows open over the window of `owner`.
    explicit ToolWindows(const QWidget& owner) : m_owner(owner) {}
    ~ToolWindows() { deleteAll(); }
    Q_DISABLE_COPY_MOVE(ToolWindows)

    /// Takes a window without a parent and shows it.
    void show(QWidget* window)
    {
        std::erase(m_windows, nullptr);
        m_windows.emplace_back(window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        placeToolWindow(*window, m_owner);
        window->show();
    }

    template <typename Window>
    bool contains() const
    {
        return std::ranges::any_of(m_windows, [](QWidget* window) { return qobject_cast<Window*>(window); });
    }

    /// Brings the open window of this type to the front; false when there is none.
    template <typename Window>
    bool raise() const
    {
        for (QWidget* window : m_windows) {
            if (qobject_cast<Window*>(window) && window->isVisible()) {
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                window->raise();
                window->activateWindow();
                return true;
            }
        }
        return false;
    }

    void deleteAll()
    {
        for (const QPointer<QWidget>& window : std::exchange(m_windows, {}))
            delete window;
    }

private:
    const QWidget& m_owner;
    std::vector<QPointer<QWidget>> m_windows;
};
