#include "tarvelon/channel/dialogs/findid.h"

#include "ui_findid.h"

#include <QRegularExpressionValidator>

FindID::FindID(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::FindID>())
{
    m_ui->setupUi(this);
    setWindowIcon(QIcon(":/Tarvelon/Resources/FindID.png"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setupInput();
    connect(m_ui->okButton, &QPushButton::clicked, this, &FindID::onPushbuttonUP);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &FindID::onPushbuttonNEXT);
    connect(m_ui->lineEdit, &QLineEdit::textChanged, this, [this] { m_ui->label_2->setText(" "); });
}

FindID::~FindID() = default;

void FindID::setupInput()
{
    m_ui->lineEdit->setPlaceholderText(tr("Input ID"));
    m_ui->lineEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("^[0-9A-Fa-f]{1,8}$"), this));
}

void FindID::onPushbuttonUP()
{
    Q_EMIT FINDIDSEARCH(true, m_ui->lineEdit->text());
}

void FindID::onPushbuttonNEXT()
{
    Q_EMIT FINDIDSEARCH(false, m_ui->lineEdit->text());
}

void FindID::onSHOWCOUNT(int current, int total)
{
    m_ui->label_2->setText(tr("total quantity :") + QStringLiteral("%1/%2").arg(current).arg(total));
}
