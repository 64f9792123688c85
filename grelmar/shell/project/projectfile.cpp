#include "grelmar/shell/project/projectfile.h"

#include "common/files.h"
#include "common/textdecoding.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTextStream>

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

QJsonObject curveToJson(const GRaph_data& curve)
{
    return {{"dataID", curve.dataID},
            {"dataname", curve.dataname},
            {"Colormodules", curve.Colormodules},
            {"Xcount", curve.rangeMin}};
}

GRaph_data curveFromJson(const QJsonObject& json)
{
    return {.dataID = json["dataID"].toInt(),
            .dataname = json["dataname"].toString(),
            .Colormodules = json["Colormodules"].toString(),
            .rangeMax = json["Xcount"].toInt(),
            .rangeMin = json["Xcount"].toInt()};
}

QJsonObject elementToJson(const Roughdata& element)
{
    QJsonObject curves;
    for (auto curve = element.signalData.cbegin(); curve != element.signalData.cend(); ++curve)
        curves[QString::number(curve.key())] = curveToJson(curve.value());

    return {{"x", element.x},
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
