#include "common/dbcdatabase.h"

#include "common/canlimits.h"
#include "common/textdecoding.h"

#include <QFile>

#include <algorithm>

namespace {

constexpr uint32_t kExtendedFlag = 0x80000000;
/// Editors park signals that belong to no message under this identifier.
constexpr uint32_t kPseudoMessageId = 0xC0000000;

void convertTextsToUtf8(DBC::Network& network)
{
    struct Text {
        std::string* bytes;
        QString (*decode)(std::string_view);
    };
    std::vector<Text> texts;
    for (auto& [id, message] : network.messages) {
        texts.push_back({&message.comment, text::decodeGbk});
        for (auto& [name, signal] : message.signals) {
            texts.push_back({&signal.unit, text::decodeCodePage});
            texts.push_back({&signal.comment, text::decodeGbk});
            for (auto& [value, description] : signal.valueDescriptions)
                texts.push_back({&description, text::decodeGbk});
        }
    }

    // The texts are judged together, because a short GBK word can be valid UTF-8 by chance.
    if (std::ranges::all_of(texts, [](const Text& entry) { return text::isUtf8(*entry.bytes); }))
        return;
    for (const Text& entry : texts)
        *entry.bytes = entry.decode(*entry.bytes).toStdString();
}

} // namespace

DbcMessage::DbcMessage(std::shared_ptr<const DBC::Message> record) : m_record(std::move(record))
{
    for (const auto& [key, signal] : m_record->signals) {
        if (!signal.name.empty())
            m_signals.push_back(&signal);
    }
    std::ranges::stable_sort(m_signals, {}, &DBC::Signal::startBit);

    const auto found =
        std::ranges::find(m_signals, DBC::Signal::Multiplexor::MultiplexorSwitch, &DBC::Signal::multiplexor);
    if (found != m_signals.end())
        m_switch = *found;
}

uint32_t DbcMessage::id() const
{
    return m_record->id & DbcDatabase::kIdentifierMask;
}

bool DbcMessage::isExtended() const
{
    return m_record->id & kExtendedFlag;
}

uint32_t DbcMessage::frameId() const
{
    return DbcDatabase::frameIdOf(m_record->id);
}

QString DbcMessage::name() const
{
    return QString::fromStdString(m_record->name);
}

QString DbcMessage::comment() const
{
    return QString::fromStdString(m_record->comment);
}

const DBC::Signal* DbcMessage::findSignal(const QString& name) const
{
    const auto found = m_record->signals.find(name.toStdString());
    return found == m_record->signals.end() || found->second.name.empty() ? nullptr : &found->second;
}

std::optional<SignalValue> DbcMessage::decode(const DBC::Signal& signal, std::span<const uint8_t> data,
                                              bool remoteFrame) const
{
    return decodeSignal(signal, m_switch, data.first(remoteFrame ? 0 : std::min<size_t>(data.size(), size())));
}

bool DbcDatabase::ByNumber::operator()(uint32_t left, uint32_t right) const
{
    const auto order = [](uint32_t id) { return std::pair(id & kIdentifierMask, (id & ovix::ExtendedBit) != 0); };
    return order(left) < order(right);
}

uint32_t DbcDatabase::frameIdOf(uint32_t fileId)
{
    const uint32_t number = fileId & kIdentifierMask;
    return number | (fileId & kExtendedFlag || number > kMaxStandardId ? ovix::ExtendedBit : 0);
}

DbcDatabasePtr DbcDatabase::load(const QString& path)
{
    DBC::Network network;
    if (!Brenmar_parse_dbc(QFile::encodeName(path).toStdString(), network))
        return nullptr;
    return std::make_shared<const DbcDatabase>(std::move(network));
}

DbcDatabase::DbcDatabase(DBC::Network network)
{
    convertTextsToUtf8(network);
    m_network = std::make_shared<const DBC::Network>(std::move(network));

    for (const auto& [id, message] : m_network->messages) {
        if (message.name.empty() || (id == kPseudoMessageId && findNumber(0)))
            continue;
        m_messages.insert_or_assign(frameIdOf(id), DbcMessage({m_network, &message}));
    }
}

const DbcMessage* DbcDatabase::findMessage(uint32_t idWord) const
{
    const auto found = m_messages.find(idWord & kMessageKeyMask);
    return found == m_messages.end() ? nullptr : &found->second;
}

const DbcMessage* DbcDatabase::findNumber(uint32_t number, bool preferExtended) const
{
    const uint32_t standard = number & kIdentifierMask;
    const uint32_t extended = standard | ovix::ExtendedBit;
    const DbcMessage* found = findMessage(preferExtended ? extended : standard);
    return found ? found : findMessage(preferExtended ? standard : extended);
}

bool DbcDatabase::isJ1939() const
{
    return m_network->attributeDefinitions.contains("ProtocolType");
}
