#pragma once

#include <QTabWidget>

class Page;

/// The tabs of the main window.
class PageBook : public QTabWidget
{
    Q_OBJECT

public:
    explicit PageBook(QWidget* parent = nullptr);

    /// In tab order.
    QList<Page*> pages() const;
    /// Null when there is no page.
    Page* currentPage() const;
    bool isAnyPageRunning() const;

    /// Null when there is no room for another page.
    Page* RT_NewPage();
    /// Removes all pages with their tiles. The titles count from 0 again.
    void removePages();

    /// The canvas size of the pages added from now on; an empty size stands for the default.
    void setNewPageSize(QSize size);
    /// Asks for the canvas size of the existing pages.
    void Rt_SetWindowsSize();

Q_SIGNALS:
    void pageCountChanged(int pageCount);

protected:
    void changeEvent(QEvent* event) override;

private:
    Page* page(int index) const;
    void removePage(int index);
    void onTabChanged(int index);
    void RT_onTabCloseRequested(int index);
    void RT_getSize(QSize size);

    QSize m_newPageSize;
    int m_pageSerial = 0;
};
