#pragma once

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

/// Owns the free-standing windows that a channel window has opened. Each is deleted when it closes, and at the latest
/// with this object, so that none outlives the feeds it reads.
class ToolWindows
{
public:
    ToolWindows() = default;
    ~ToolWindows() { deleteAll(); }
    Q_DISABLE_COPY_MOVE(ToolWindows)

    /// Takes a window without a parent and shows it.
    void show(QWidget* window)
    {
        std::erase(m_windows, nullptr);
        m_windows.emplace_back(window);
        window->setAttribute(Qt::WA_DeleteOnClose);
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
    std::vector<QPointer<QWidget>> m_windows;
};
