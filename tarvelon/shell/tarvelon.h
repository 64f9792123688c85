#pragma once

#include "platform/fanwick/fancywindow.h"

#include <memory>

class DeviceSession;
class FancyTabWidget;
class MainMenus;
class OperateMode;
class ToolWindowManager;

/// The analyser's main window. It puts its parts together and hands each command to the one that does the work.
class Tarvelon : public FancyWindow
{
    Q_OBJECT

public:
    explicit Tarvelon(QWidget* parent = nullptr);
    ~Tarvelon() override;

    /// For an end that did not come through closing the window, such as a terminate signal: stops every channel at one
    /// moment, then stores and clears what closing the window does, without asking, and returns once every recording's
    /// file is complete and every save that the end came upon has ended, answering meanwhile. The adapter is closed
    /// when the window goes.
    void endWithoutClose();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setUpFrame();
    void applyBarColours();
    void connectCommands();
    void applyLanguage(int language);
    void saveLanguage() const;
    void retranslate();
    /// Neither the adapter nor a recording's file is still being closed, nor a save going on alone.
    bool isDone() const;
    void endWhenDone();
    /// Of a file whose recording or save has no window left to tell of it. Named at the program's end until answered.
    void tellFailedFile(const QString& file);

    void onLanguageSelect(int language);
    void onActionOpenDevice();
    void onActionBusStatus();
    void onDevInfo();
    void onAbout();
    void openManual();

    FancyTabWidget* m_pTabWidget;
    MainMenus* m_pMenus;
    // Each of these uses those before it.
    std::unique_ptr<OperateMode> m_workArea;
    std::unique_ptr<ToolWindowManager> m_toolWindows;
    std::unique_ptr<DeviceSession> m_device;
    int m_language = 0;    // as stored: an os::Language, or another number from an edited file
    bool m_ending = false; // the window closes once the adapter is closed and the files are complete
};
