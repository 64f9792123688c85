#pragma once

#include <QDialog>

class FancyBar;
namespace fanwick {
class WindowBorder;
}

/// A dialog with a skin and a title bar of its own. Its content goes into getCenterWidget().
class FancyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FancyDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// The dialog stays frameless and under the window manager, which gives it the keyboard.
    void setWindowFlags(Qt::WindowFlags flags);
    void setSkinFile(const QString& file);
    QWidget* getCenterWidget() const { return m_pCenter; }

    /// The size of the client area; the title bar comes on top of it.
    void setFixedSize(const QSize& size);
    void setFixedSize(int width, int height) { setFixedSize({width, height}); }

    /// Builds a designer form in the client area and takes over its title and size.
    template <typename Form>
    void setUpForm(Form& form)
    {
        form.setupUi(m_pCenter);
        setWindowTitle(m_pCenter->windowTitle());
        resize(clientToWindow(m_pCenter->size()));
    }

    void setVisible(bool visible) override;

private:
    QSize clientToWindow(const QSize& client) const;

    FancyBar* m_pBar;
    QWidget* m_pCenter;
    fanwick::WindowBorder* m_pBorder;
};
