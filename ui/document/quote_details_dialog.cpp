#include "ui/document/quote_details_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

quote_details_dialog::quote_details_dialog(const quote_details& details, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Quote Details");
    auto* form = new QFormLayout;
    for (std::size_t k = 0; k < quote_detail_fields.size(); ++k) {
        const quote_detail_field& field = quote_detail_fields[k];
        const QString key = QString::fromUtf8(field.key.data(), static_cast<qsizetype>(field.key.size()));
        auto* edit = new QLineEdit(QString::fromStdString(details.*field.member));
        edit->setObjectName(key);
        edit->setMaxLength(static_cast<int>(field.max_length));
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 36);
        edit->setToolTip(QStringLiteral("Printed on the quote; left out when empty"));
        form->addRow(key + ":", edit);
        fields_[k] = edit;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

quote_details quote_details_dialog::details() const {
    quote_details details;
    for (std::size_t k = 0; k < quote_detail_fields.size(); ++k)
        details.*quote_detail_fields[k].member = fields_[k]->text().trimmed().toStdString();
    return details;
}
