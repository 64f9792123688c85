#include "tarvelon/j1939obd/obd/pidfile.h"

#include "common/files.h"
#include "platform/os/program.h"
#include "tarvelon/j1939obd/obd/obdmessages.h"

#include <QDomDocument>

#include <algorithm>

namespace {

/// Reads every child, whatever its name. A comment counts as a child without attributes.
template <typename Reader>
auto readChildren(const QDomElement& parent, Reader read)
{
    std::vector<decltype(read(parent))> items;
    for (QDomNode child = parent.firstChild(); !child.isNull(); child = child.nextSibling())
        items.push_back(read(child.toElement()));
    return items;
}

PidName readName(const QDomElement& element)
{
    return {element.attribute("name"), element.attribute("englishName")};
}

PidEntry readEntry(const QDomElement& element)
{
    return {.name = readName(element),
            .startBit = element.attribute("nStartBit").toInt(),
            .bitCount = element.attribute("nLen").toInt(),
            .slope = element.attribute("slope"),
            .form = element.attribute("form"),
            .constant = element.attribute("constant").toInt(),
            .unit = element.attribute("unit")};
}

PidGroup readGroup(const QDomElement& element)
{
    return {element.attribute("pid"), readName(element), readChildren(element, readEntry)};
}

} // namespace

std::optional<PidFile> PidFile::read()
{
    const std::optional<QByteArray> content = files::load(os::programFile("pid.xml"));
    QDomDocument document;
    if (!content || !document.setContent(*content))
        return std::nullopt;

    PidFile file;
    const QDomElement root = document.documentElement();
    if (const QDomElement container = root.firstChild().toElement(); container.tagName() == "Pid")
        file.groups = readChildren(container, readGroup);
    file.definesVin =
        std::ranges::any_of(readChildren(root.firstChildElement("Nid"), readGroup),
                            [](const PidGroup& type) { return pidNumber(type.pid) == kVinInformationType; });
    return file;
}
