#include "dbc/report.h"

#include "dbc/dbc.h"

#include <iostream>
#include <mutex>

namespace DBC {
namespace {

constexpr size_t kNearTextLength = 50;
constexpr size_t kTabWidth = 4;

struct Texts {
    std::string_view caption, headline, line, column, nearText, suggestion, exceptionCaption;
};

constexpr Texts kEnglish = {
    .caption = "Analyze fault-tolerant alertss",
    .headline = "DBC Parse Failed!",
    .line = "Line Number: ",
    .column = "Column Number: ",
    .nearText = "Context / Near Text:",
    .suggestion = "Suggestion: Please check whether the definition format of this signal (Signal) or message (Message) "
                  "conforms to the standard.",
    .exceptionCaption = "system exception",
};

constexpr Texts kChinese = {
    .caption = "解析容错告警",
    .headline = "DBC 解析失败!",
    .line = "错误行号: ",
    .column = "错误列号: ",
    .nearText = "错误位置附近文本:",
    .suggestion = "建议：请检查该信号(Signal)或报文(Message)的定义格式是否符合标准。",
    .exceptionCaption = "系统异常",
};

struct Recipient {
    std::function<void(const Report&)> handler;
    std::function<ReportLanguage()> language;

    const Texts& texts() const { return language && language() == ReportLanguage::Chinese ? kChinese : kEnglish; }

    void deliver(const Report& report) const
    {
        if (handler)
            handler(report);
        else
            std::cerr << report.caption + '\n' + report.text + '\n';
    }
};

std::mutex recipientMutex;
Recipient installedRecipient;

Recipient currentRecipient()
{
    const std::scoped_lock lock(recipientMutex);
    return installedRecipient;
}

struct Position {
    size_t line = 1;
    size_t column = 1;
};

bool isLineBreak(char byte)
{
    return byte == '\r' || byte == '\n';
}

Position positionAfter(std::string_view text)
{
    Position position;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isLineBreak(text[i])) {
            position = {position.line + 1, 1};
            // CR LF and LF CR are one break.
            if (i + 1 < text.size() && isLineBreak(text[i + 1]) && text[i + 1] != text[i])
                ++i;
        } else {
            position.column += text[i] == '\t' ? kTabWidth - (position.column - 1) % kTabWidth : 1;
        }
    }
    return position;
}

} // namespace

void setReportHandler(std::function<void(const Report&)> handler, std::function<ReportLanguage()> language)
{
    const std::scoped_lock lock(recipientMutex);
    installedRecipient = {std::move(handler), std::move(language)};
}

void reportSyntaxError(std::string_view file, size_t offset, Encoding encoding)
{
    const Recipient recipient = currentRecipient();
    const Texts& texts = recipient.texts();
    const Position position = positionAfter(file.substr(0, offset));

    std::string text;
    text.append(texts.headline).append("\n\n");
    text.append(texts.line).append(std::to_string(position.line)).append("\n");
    text.append(texts.column).append(std::to_string(position.column)).append("\n");
    text.append(texts.nearText).append("\n\"");
    text.append(toUtf8(file.substr(offset, kNearTextLength), encoding)).append("...\"\n\n");
    text.append(texts.suggestion);
    recipient.deliver({Report::Severity::Warning, std::string(texts.caption), text});
}

void reportException(std::string_view message)
{
    const Recipient recipient = currentRecipient();
    recipient.deliver({Report::Severity::Error, std::string(recipient.texts().exceptionCaption),
                       toUtf8(message, encodingOf(message))});
}

} // namespace DBC
