#include "grelmar/shell/project/projectfile.h"

#include "common/dbcdatabase.h"
#include "common/files.h"
#include "common/textdecoding.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTextStream>

#include <cmath>

namespace {

constexpr char kBanner[] = "Build By Plotwick Brenmar";
constexpr char kVersionLine[] = "//version 1.0.0.0";
constexpr char kHeaderLineEnd[] = "\t\n";
/// Keeps the coordinates of a damaged file within what a window system can take.
constexpr int kMaxPixels = 32767;

int pixels(const QJsonValue& value)
{
    return std::clamp(value.toInt(), -kMaxPixels, kMaxPixels);
}

// A message's kind: 0 standard, 1 extended. The keys are of their own, so that earlier versions pass them over.
constexpr char kSignalIdKey[] = "SignalID";
constexpr char kSignalFrameTypeKey[] = "SignalFrameType";
constexpr char kCurveFrameTypeKey[] = "dataFrameType";

/// Nothing for any value but 0 and 1.
std::optional<bool> extendedOf(const QJsonValue& frameType)
{
    const double value = frameType.toDouble(-1);
    return value == 0 || value == 1 ? std::optional(value == 1) : std::nullopt;
}

/// Nothing unless both the number and the kind can be read.
std::optional<quint32> messageOf(const QJsonValue& number, const QJsonValue& frameType)
{
    const double value = number.toDouble(-1);
    const std::optional<bool> extended = extendedOf(frameType);
    if (!extended || !(value >= 0 && value <= DbcDatabase::kIdentifierMask) || value != std::floor(value))
        return std::nullopt;
    return static_cast<quint32>(value) | (*extended ? ovix::ExtendedBit : 0);
}

QJsonObject curveToJson(const GRaph_data& curve)
{
    QJsonObject json{{"dataID", curve.dataID},
                     {"dataname", curve.dataname},
                     {"Colormodules", curve.Colormodules},
                     {"Xcount", curve.rangeMin}};
    if (curve.extended)
        json[kCurveFrameTypeKey] = *curve.extended ? 1 : 0;
    return json;
}

GRaph_data curveFromJson(const QJsonObject& json)
{
    return {.dataID = json["dataID"].toInt(),
            .dataname = json["dataname"].toString(),
            .Colormodules = json["Colormodules"].toString(),
            .rangeMax = json["Xcount"].toInt(),
            .rangeMin = json["Xcount"].toInt(),
            .extended = extendedOf(json[kCurveFrameTypeKey])};
}

QJsonObject elementToJson(const Roughdata& element)
{
    QJsonObject curves;
    for (auto curve = element.signalData.cbegin(); curve != element.signalData.cend(); ++curve)
        curves[QString::number(curve.key())] = curveToJson(curve.value());

    QJsonObject json{{"x", element.x},
                     {"y", element.y},
                     {"width", element.width},
                     {"height", element.height},
                     {"text", element.text},
                     {"color", element.color},
                     {"alpha", element.alpha},
                     {"SignalName", element.SignalName},
                     {"Page", element.Page},
                     {"Type", element.Type},
                     {"Amount", element.Amount},
                     {"Graph_Mode", element.Graph_Mode},
                     {"Graph_DisplayMode", element.Graph_DisplayMode},
                     {"signalData", curves}};
    if (element.signalMessage) {
        json[kSignalIdKey] = static_cast<qint64>(*element.signalMessage & DbcDatabase::kIdentifierMask);
        json[kSignalFrameTypeKey] = *element.signalMessage & ovix::ExtendedBit ? 1 : 0;
    }
    return json;
}

Roughdata elementFromJson(const QJsonObject& json)
{
    Roughdata element;
    element.x = pixels(json["x"]);
    element.y = pixels(json["y"]);
    element.width = pixels(json["width"]);
    element.height = pixels(json["height"]);
    element.text = json["text"].toString();
    element.color = json["color"].toString();
    element.alpha = static_cast<quint8>(json["alpha"].toInt());
    element.SignalName = json["SignalName"].toString();
    element.Page = json["Page"].toInt();
    element.Type = json["Type"].toString();
    element.Amount = json["Amount"].toInt();
    element.Graph_Mode = json["Graph_Mode"].toInt();
    element.Graph_DisplayMode = json["Graph_DisplayMode"].toInt();
    element.signalMessage = messageOf(json[kSignalIdKey], json[kSignalFrameTypeKey]);

    const QJsonObject curves = json["signalData"].toObject();
    for (auto curve = curves.begin(); curve != curves.end(); ++curve)
        element.signalData.insert(curve.key().toInt(), curveFromJson(curve.value().toObject()));
    return element;
}

QJsonObject projectToJson(const Project& project)
{
    QJsonArray elements;
    for (const Roughdata& element : project.elements)
        elements << elementToJson(element);

    QJsonObject root{{"pageCount", project.pageCount},
                     {"Language", project.language},
                     {"Page-W", project.pageSize.width()},
                     {"Page-H", project.pageSize.height()},
                     {"elements", elements}};
    if (!project.dbcPath.isEmpty())
        root["name"] = project.dbcPath;
    return root;
}

Project projectFromJson(const QJsonObject& root)
{
    Project project;
    project.dbcPath = root["name"].toString();
    project.pageCount = root["pageCount"].toInt();
    project.pageSize = {pixels(root["Page-W"]), pixels(root["Page-H"])};
    for (const QJsonValue element : root["elements"].toArray())
        project.elements << elementFromJson(element.toObject());
    return project;
}

} // namespace

ProjectFile::ReadResult ProjectFile::readProject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error{tr("The file cannot be opened:") + file.errorString()};

    QString content = text::decode(file.readAll());
    QTextStream lines(&content);
    lines.readLine(); // the date
    if (lines.readLine().trimmed() != kBanner)
        return ForeignFile{};
    lines.readLine(); // the version

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(lines.readAll().toUtf8(), &error);
    // A document that is no object holds no project: it is damaged like one that does not parse.
    if (error.error == QJsonParseError::NoError && !document.isObject())
        error.error = QJsonParseError::MissingObject;
    if (error.error != QJsonParseError::NoError)
        return Error{tr("JSON parsing error:") + error.errorString()};
    return projectFromJson(document.object());
}

bool ProjectFile::writeProject(const Project& project, const QString& path)
{
    const QString date = QLocale(QLocale::English).toString(QDateTime::currentDateTime(), "ddd MMM dd h:m:s AP yyyy");
    const QByteArray header =
        "date " + date.toUtf8() + kHeaderLineEnd + kBanner + kHeaderLineEnd + kVersionLine + kHeaderLineEnd;
    return files::save(path, header + QJsonDocument(projectToJson(project)).toJson(QJsonDocument::Indented)).ok;
}
