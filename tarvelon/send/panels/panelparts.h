// What the send panels have in common.
#pragma once

#include <QCoreApplication>

class QComboBox;
class QLineEdit;
class QMessageBox;
class QWidget;

class PanelParts
{
    Q_DECLARE_TR_FUNCTIONS(PanelParts)

public:
    /// Shows an information box and waits for its OK.
    static void inform(QWidget* parent, const QString& text);
    /// The same without waiting, for what a send thread reports: the window may be closed while the box is up.
    static QMessageBox* announce(QWidget* parent, const QString& text);

    /// 0 for a text that is no hexadecimal number. One of more than 32 bits stays out of every range.
    static quint32 identifierOf(const QString& text);
    /// Tells the user, and gives false, when the frame type does not have that identifier.
    static bool checkIdentifier(QWidget* parent, quint32 id, bool extended);

    /// Only typing is checked against the pattern.
    static void setInputRule(QLineEdit* edit, const QString& pattern);
    /// Ends the text of each of the panel's labels with a full-width colon.
    static void addColons(QWidget* panel);

    /// Offers the protocols up to the channel's own, and selects that one.
    static void offerProtocols(QComboBox* box, int channelProtocol);
    static void retranslateProtocols(QComboBox* box);
    /// Replaces the items by the protocol's data lengths.
    static void offerLengths(QComboBox* box, int protocol);
};
