#pragma once

#include "grelmar/tiles/tilerecords.h"

#include <QCoreApplication>
#include <QSize>

#include <variant>

/// What a ".proj" file holds.
struct Project {
    /// Empty for a project without a database.
    QString dbcPath;
    int pageCount = 0;
    /// Written, but never applied.
    int language = 0;
    QSize pageSize;
    QList<Roughdata> elements;
};

/// A project file is three header lines and a JSON document. A missing or mistyped value reads as 0 or as no text.
class ProjectFile
{
    Q_DECLARE_TR_FUNCTIONS(ProjectFile)

public:
    /// The second line is not the banner.
    struct ForeignFile {
    };
    struct Error {
        QString text;
    };
    using ReadResult = std::variant<Project, ForeignFile, Error>;

    static ReadResult readProject(const QString& path);
    /// An earlier file keeps its content when this fails.
    [[nodiscard]] static bool writeProject(const Project& project, const QString& path);
};
