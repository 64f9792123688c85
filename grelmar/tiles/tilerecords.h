#pragma once

#include <QHash>
#include <QString>

#include <optional>

/// The settings that every tile has.
struct landmark {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    QString text;  ///< title
    QString color; ///< background, "#rrggbb"
    quint8 alpha = 0;
};

/// A signal of a plot tile and the message that it is decoded from (DbcMessage::frameId()).
struct PlottedSignal {
    QString name;
    quint32 messageId = 0;
};

/// One curve of a chart or plot tile.
struct GRaph_data {
    int dataID = 0; ///< message identifier, without the kind
    QString dataname;
    QString Colormodules;
    int rangeMax = 0;
    int rangeMin = 0;
    /// Whether the message is extended. Files of earlier versions do not tell.
    std::optional<bool> extended;
};

/// One tile of a project.
struct Roughdata : landmark {
    QString SignalName;
    int Page = 0;
    QString Type;
    int Amount = 0;
    int Graph_Mode = 0;        ///< 0 Merge, 1 List
    int Graph_DisplayMode = 0; ///< 1 to 3 for "Graph", 0 to 3 for "GraphS"
    QHash<int, GRaph_data> signalData;
    /// Value tiles: DbcMessage::frameId() of the bound message. Files of earlier versions do not tell.
    std::optional<quint32> signalMessage;
};
