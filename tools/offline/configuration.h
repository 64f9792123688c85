#pragma once

#include "tools/offline/records.h"

#include <QJsonArray>

#include <vector>

namespace offline {

/// What a configuration file holds.
struct Configuration {
    QJsonArray pages; ///< one object a channel, as ChannalPageWidget writes it
    int sendType = 0;
    std::vector<ListRow> rows;

    /// Indented JSON with CR LF line ends.
    QByteArray toFile() const;
    /// Nothing unless the whole file is usable. `parserError` is set only when it is no JSON at all.
    static std::optional<Configuration> fromFile(const QByteArray& content, QString& parserError);

private:
    QJsonArray GetJsontoffListData() const;
    [[nodiscard]] bool setJsontoffListData(const QJsonArray& rowStrings);
};

} // namespace offline
