#include "platform/os/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <atomic>

namespace os {
namespace {

std::atomic<Language> currentLanguage = Language::English;

/// The translators belong to the application, which loads them on first use.
QList<QTranslator*> chineseTranslators()
{
    const QString name = "chineseCatalogue";
    if (!qApp->findChild<QTranslator*>(name)) {
        QStringList files{QLibraryInfo::location(QLibraryInfo::TranslationsPath) + "/qtbase_zh_CN.qm"};
        for (const QFileInfo& file : QDir(":/i18n").entryInfoList())
            files << file.filePath();
        for (const QString& file : files) {
            auto* translator = new QTranslator(qApp);
            translator->setObjectName(name);
            translator->load(file);
        }
    }
    return qApp->findChildren<QTranslator*>(name);
}

} // namespace

Language language()
{
    return currentLanguage;
}

void setLanguage(Language language)
{
    if (currentLanguage.exchange(language) == language)
        return;
    for (QTranslator* translator : chineseTranslators()) {
        if (language == Language::Chinese)
            QCoreApplication::installTranslator(translator);
        else
            QCoreApplication::removeTranslator(translator);
    }
}

} // namespace os
