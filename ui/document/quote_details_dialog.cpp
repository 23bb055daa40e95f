#include "ui/document/quote_details_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString key_text(const std::string& key) {
    return QString::fromStdString(key);
}

// A box of the field's choices; a value the program does not know is shown as
// written and kept, so a hand-written file is not changed by a look at it.
QComboBox* choice_combo(const quote_detail_field& field, const std::string& value) {
    auto* box = new QComboBox;
    for (const std::string_view choice : field.choices)
        box->addItem(QString::fromUtf8(choice.data(), static_cast<qsizetype>(choice.size())),
                     QString::fromUtf8(choice.data(), static_cast<qsizetype>(choice.size())));
    int at = value.empty() ? 0 : box->findData(QString::fromStdString(value));
    if (at < 0) {
        box->addItem(QStringLiteral("%1 (not known: buys nothing)").arg(QString::fromStdString(value)),
                     QString::fromStdString(value));
        at = box->count() - 1;
    }
    box->setCurrentIndex(at);
    return box;
}

// A No/Yes choice as a check box; a value the program does not know shows
// half-ticked, with what it is, and is kept until the box is clicked.
QCheckBox* choice_check(const QString& text, const std::string& value) {
    auto* box = new QCheckBox(text);
    const int at = value.empty()
                       ? 0
                       : static_cast<int>(std::find(no_yes_choices.begin(), no_yes_choices.end(), value) -
                                          no_yes_choices.begin());
    if (at < static_cast<int>(no_yes_choices.size())) {
        box->setChecked(at == 1);
        return box;
    }
    box->setText(
        QStringLiteral("%1 (\"%2\" not known: prints none)").arg(text, QString::fromStdString(value)));
    box->setTristate(true);
    box->setCheckState(Qt::PartiallyChecked);
    QObject::connect(box, &QCheckBox::clicked, box, [box, text] {
        box->setTristate(false);
        box->setText(text);
    });
    return box;
}

} // namespace

quote_details_dialog::quote_details_dialog(const quote_details& details, const per_crop<bool>& crops,
                                           QWidget* parent)
    : QDialog(parent), given_(details) {
    setWindowTitle("Quote Details");
    auto* form = new QFormLayout;
    auto* bought = new QFormLayout;
    for_each_quote_value([&](const quote_detail_field& field, int crop) {
        const std::string& value = quote_value(details, field, crop);
        const QString key = key_text(quote_key_name(field, crop));
        if (!field.choice()) {
            auto* edit = new QLineEdit(QString::fromStdString(value));
            edit->setObjectName(key);
            edit->setMaxLength(static_cast<int>(field.max_length));
            edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 36);
            edit->setToolTip(field.remembered
                                 ? QStringLiteral("Printed on the quote; remembered for every new quote")
                                 : QStringLiteral("Printed on the quote; left out when empty"));
            form->addRow(key + ":", edit);
            texts_.push_back(edit);
            return;
        }
        if (crop != 0 && !crops[crop])
            return;
        if (field.member == &quote_details::what_if_grid) {
            what_if_grid_ =
                choice_check(QStringLiteral("Print a what-if grid: harvest price by yield"), value);
            what_if_grid_->setObjectName(key);
            what_if_grid_->setToolTip(
                QStringLiteral("What the coverage bought pays, and what the farmer is left with per acre, at "
                               "three harvest prices by three yields"));
            return;
        }
        // The whole-farm unit needs two of its crops on the quote.
        if (crop == 0 && field.member == &quote_details::whole_farm && value.empty()) {
            int whole_farm_crops_shown = 0;
            for (const int c : whole_farm_crops())
                whole_farm_crops_shown += crops[c] ? 1 : 0;
            if (whole_farm_crops_shown < 2)
                return;
        }
        QComboBox* box = choice_combo(field, value);
        box->setObjectName(key);
        if (crop != 0) {
            box->setToolTip(
                QStringLiteral("What the farmer buys for %1: the quote shades it and totals its premium")
                    .arg(key_text(std::string(crop_display_name(crop)))));
            bought->addRow(key_text(std::string(crop_display_name(crop))) + ":", box);
        } else {
            box->setToolTip(
                QStringLiteral("Yes: the crops the whole-farm unit can hold are bought as that unit"));
            bought->addRow(QStringLiteral("Whole-farm unit:"), box);
            connect(box, &QComboBox::currentIndexChanged, this, &quote_details_dialog::follow_whole_farm);
        }
        choices_.push_back({&field, crop, box});
    });
    auto* buying = new QGroupBox(QStringLiteral("What the farmer buys"));
    buying->setLayout(bought);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buying);
    layout->addWidget(what_if_grid_);
    layout->addWidget(buttons);
    follow_whole_farm();
}

void quote_details_dialog::follow_whole_farm() {
    // A crop the whole-farm unit holds is bought as that unit: its own choice waits.
    const quote_details now = details();
    for (const choice_box& choice : choices_)
        if (choice.crop_number != 0)
            choice.box->setEnabled(bought_structure_of(now, choice.crop_number) !=
                                   bought_structure::whole_farm);
}

quote_details quote_details_dialog::details() const {
    quote_details details = given_;
    std::size_t text = 0;
    for_each_quote_value([&](const quote_detail_field& field, int) {
        if (!field.choice())
            details.*field.member = texts_[text++]->text().trimmed().toStdString();
    });
    for (const choice_box& choice : choices_) {
        std::string& value = quote_value(details, *choice.field, choice.crop_number);
        const std::string chosen = choice.box->currentData().toString().toStdString();
        // An absent choice stays absent while its default is shown.
        if (!(value.empty() && chosen == choice.field->choices.front()))
            value = chosen;
    }
    if (what_if_grid_->checkState() != Qt::PartiallyChecked) {
        const std::string chosen(no_yes_choices[what_if_grid_->isChecked() ? 1 : 0]);
        if (!(details.what_if_grid.empty() && chosen == no_yes_choices.front()))
            details.what_if_grid = chosen;
    }
    return details;
}
