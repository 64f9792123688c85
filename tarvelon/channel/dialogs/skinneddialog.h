#pragma once

#include "platform/fanwick/fancydialog.h"

#include <QIcon>

/// The analyser's look for a small settings dialog.
class SkinnedDialog : public FancyDialog
{
protected:
    explicit SkinnedDialog(QWidget* parent) : FancyDialog(parent)
    {
        setWindowFlags(windowFlags() | Qt::Tool);
        setSkinFile(":/Tarvelon/Resources/backgroud.png");
        setWindowIcon(QIcon(":/Tarvelon/Resources/app.ico"));
    }

    /// Builds the form in the client area and takes over its title and size.
    template <typename Form>
    void setUpForm(Form& form)
    {
        form.setupUi(getCenterWidget());
        setWindowTitle(getCenterWidget()->windowTitle());
        resize(getCenterWidget()->size());
    }
};
