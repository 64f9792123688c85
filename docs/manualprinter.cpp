// usage: manualprinter OUTPUT.pdf TEXT.md...
// Prints the Markdown texts into one PDF file, each from a new page.

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include <iostream>

namespace {

// Lengths are dots of this resolution, which is also the one that the texts are laid out in.
constexpr int kDotsPerInch = 96;
constexpr int kFooterHeight = 30;
constexpr int kParagraphGap = 6;
constexpr int kHeadingGap = 16;
constexpr int kCellPadding = 4;
constexpr int kIndentWidth = 22;
constexpr int kFontSize = 12;
constexpr double kPictureShare = 0.8;
const QMarginsF kMarginsInMillimetres(20, 18, 20, 12);
const QColor kHeadingColour(0x1f, 0x4e, 0x96);
const QColor kRuleColour(0xc8, 0xd0, 0xde);

QFont bodyFont()
{
    QFont font("Noto Sans CJK SC");
    font.setPixelSize(kFontSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void fitPicture(QTextCursor& cursor, QTextImageFormat picture, const QTextDocument& document)
{
    const QSize size = QImageReader(document.baseUrl().resolved(picture.name()).toLocalFile()).size();
    if (size.isEmpty())
        throw std::runtime_error("cannot read " + picture.name().toStdString());
    picture.setWidth(document.pageSize().width() * kPictureShare);
    picture.setHeight(picture.width() * size.height() / size.width());
    cursor.setCharFormat(picture);
}

void styleBlock(const QTextBlock& block)
{
    QTextCursor cursor(block);
    if (cursor.currentTable())
        return;
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);

    QTextBlockFormat format = block.blockFormat();
    format.setTopMargin(format.headingLevel() > 0 ? kHeadingGap : 0);
    format.setBottomMargin(kParagraphGap);
    if (format.headingLevel() > 0) {
        QTextCharFormat heading;
        heading.setForeground(kHeadingColour);
        cursor.mergeCharFormat(heading);
    } else if (cursor.charFormat().isImageFormat()) {
        format.setAlignment(Qt::AlignHCenter);
        fitPicture(cursor, cursor.charFormat().toImageFormat(), *block.document());
    }
    cursor.setBlockFormat(format);
}

void styleTable(QTextTable& table)
{
    QTextTableFormat format = table.format();
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setBorder(1);
    format.setBorderBrush(kRuleColour);
    format.setBorderCollapse(true);
    format.setCellPadding(kCellPadding);
    format.setBottomMargin(kParagraphGap);
    table.setFormat(format);
}

// Qt's own layout after a change is partial, and can then leave out whole paragraphs.
void layOut(QTextDocument& document)
{
    document.markContentsDirty(0, document.characterCount());
    document.pageCount();
}

// Qt would leave a heading at the foot of a page, and cut a table in two.
void keepSectionsWhole(QTextDocument& document)
{
    const auto pageOf = [&document](const QTextBlock& block) {
        return int(document.documentLayout()->blockBoundingRect(block).bottom() / document.pageSize().height());
    };
    QTextBlock heading = document.begin();
    for (QTextBlock block = heading; block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0) {
            heading = block;
        } else if (pageOf(block) > pageOf(heading)) {
            QTextBlockFormat format;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(heading).mergeBlockFormat(format);
            layOut(document);
        }
    }
}

void load(QTextDocument& document, const QString& path, const QSizeF& pageSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    document.setDefaultFont(bodyFont());
    document.setUseDesignMetrics(true);
    document.setIndentWidth(kIndentWidth);
    document.setMarkdown(QString::fromUtf8(file.readAll()));
    document.setPageSize(pageSize);

    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        styleBlock(block);
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            styleTable(*table);
    }
    layOut(document);
    keepSectionsWhole(document);
}

void printPage(QPainter& painter, QTextDocument& document, int page, int pageNumber)
{
    const QSizeF size = document.pageSize();
    const QRectF part(QPointF(0, page * size.height()), size);
    painter.save();
    painter.translate(-part.topLeft());
    document.drawContents(&painter, part);
    painter.restore();
    painter.drawText(QRectF(0, size.height(), size.width(), kFooterHeight), Qt::AlignHCenter | Qt::AlignBottom,
                     QString::number(pageNumber));
}

void print(QIODevice& output, const QStringList& texts)
{
    QPdfWriter writer(&output);
    writer.setTitle("Tarvel User Manual / Tarvel 软件使用手册");
    writer.setResolution(kDotsPerInch);
    writer.setPageLayout(
        {QPageSize(QPageSize::A4), QPageLayout::Portrait, kMarginsInMillimetres, QPageLayout::Millimeter});

    QPainter painter(&writer);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setFont(bodyFont());
    int pageNumber = 0;
    for (const QString& text : texts) {
        QTextDocument document;
        load(document, text, QSizeF(writer.width(), writer.height() - kFooterHeight));
        for (int page = 0; page < document.pageCount(); ++page) {
            if (++pageNumber > 1)
                writer.newPage();
            printPage(painter, document, page, pageNumber);
        }
    }
}

} // namespace

int main(int argc, char** argv)
try {
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 3)
        throw std::runtime_error("usage: manualprinter OUTPUT.pdf TEXT.md...");

    QSaveFile output(arguments[1]);
    if (output.open(QIODevice::WriteOnly))
        print(output, arguments.mid(2));
    if (!output.commit())
        throw std::runtime_error("cannot write " + arguments[1].toStdString());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "manualprinter: " << error.what() << '\n';
    return EXIT_FAILURE;
}
