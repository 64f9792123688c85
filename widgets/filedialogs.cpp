#include "widgets/filedialogs.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

namespace filedialogs {
namespace {

QStringList endingsOf(const QString& filters)
{
    static const QRegularExpression pattern(R"(\*(\.\w+))");
    QStringList endings;
    for (auto matches = pattern.globalMatch(filters); matches.hasNext();)
        endings << matches.next().captured(1);
    return endings;
}

/// Qt's own dialog, because the desktops' dialogs match endings by case.
class FileDialog : public QFileDialog
{
public:
    FileDialog(QWidget* parent, const QString& caption, const QString& start, const QString& filters, AcceptMode mode)
        : QFileDialog(parent, caption, start)
    {
        setOption(DontUseNativeDialog);
        // "*.*" means every file on Windows, but only those with a dot here.
        setNameFilters(QString(filters).replace("*.*", "*").split(";;", Qt::SkipEmptyParts));
        setAcceptMode(mode);
        setFileMode(mode == AcceptOpen ? ExistingFile : AnyFile);
    }

    // The ending is added first, so that the question about overwriting names the real file.
    void accept() override
    {
        auto* nameEdit = findChild<QLineEdit*>("fileNameEdit");
        const QString name = nameEdit->text();
        const QStringList known = endingsOf(nameFilters().join(' '));
        const bool hasEnding = std::ranges::any_of(
            known, [&](const QString& ending) { return name.endsWith(ending, Qt::CaseInsensitive); });
        if (acceptMode() == AcceptSave && !name.isEmpty() && !hasEnding && !QFileInfo(directory(), name).isDir())
            nameEdit->setText(name + endingsOf(selectedNameFilter()).value(0));
        QFileDialog::accept();
    }
};

QString run(QPointer<FileDialog> dialog)
{
    // The parent, and the dialog with it, can be destroyed while the dialog is open.
    const QString path = dialog->exec() == QDialog::Accepted && dialog ? dialog->selectedFiles().value(0) : QString();
    delete dialog;
    return path;
}

} // namespace

QString openFile(QWidget* parent, const QString& caption, const QString& start, const QString& filters)
{
    return run(new FileDialog(parent, caption, start, filters, QFileDialog::AcceptOpen));
}

QString saveFile(QWidget* parent, const QString& caption, const QString& start, const QString& filters)
{
    return run(new FileDialog(parent, caption, start, filters, QFileDialog::AcceptSave));
}

} // namespace filedialogs
