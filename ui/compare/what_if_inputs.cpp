#include "ui/compare/what_if_inputs.h"

#include "risk/column_help.h"
#include "risk/what_if_view.h"
#include "text/field_text.h"
#include "text/rounding.h"
#include "ui/controls/typed_number.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString words(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The field's one-line tool tip and What's This, with its label's.
void set_help(std::string_view key, std::initializer_list<QWidget*> widgets) {
    const column_help* help = column_help_of(key);
    if (!help)
        return;
    for (QWidget* widget : widgets) {
        widget->setToolTip(words(help->tip));
        widget->setWhatsThis(words(help->whats_this));
    }
}

QString number_text(double value) {
    return QString::fromStdString(exact_number_text(value));
}

// A price as the form shows it, to the cent ("2.80"), or every place it has.
QString price_text(double value) {
    if (round_to_places(value, 2) == value)
        return QString::fromStdString(format_decimal_field(value, 2));
    return number_text(value);
}

QString crop_name(int crop) {
    return words(crop_display_name(crop));
}

} // namespace

what_if_inputs::what_if_inputs(QWidget* parent)
    : QGroupBox("What if: a harvest price and a yield", parent), grid_(new QGridLayout),
      problems_(new QLabel) {
    setObjectName("what_if_inputs");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    auto* row = new QHBoxLayout;
    grid_->setHorizontalSpacing(6);
    grid_->setVerticalSpacing(2);
    row->addLayout(grid_);
    auto* start_over = new QPushButton("Start over");
    start_over->setObjectName("what_if_start_over");
    start_over->setToolTip("Back to the projected price and 100% of APH for every crop.");
    start_over->setWhatsThis("Forgets the prices and yields typed here: every crop goes back to the season "
                             "the policy expects, its projected price and its APH yield.");
    connect(start_over, &QPushButton::clicked, this, &what_if_inputs::start_over);
    row->addWidget(start_over, 0, Qt::AlignTop);
    row->addStretch(1);
    layout->addLayout(row);
    problems_->setObjectName("what_if_problems");
    problems_->setWordWrap(true);
    problems_->setStyleSheet("color: #8a1c1c;");
    problems_->hide();
    layout->addWidget(problems_);
}

void what_if_inputs::show_crops(const policy_inputs& inputs, const std::vector<int>& crops) {
    inputs_ = inputs;
    if (crops != crops_)
        rebuild_rows(crops);
    show_values();
}

void what_if_inputs::rebuild_rows(const std::vector<int>& crops) {
    crops_ = crops;
    while (QLayoutItem* item = grid_->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    rows_.clear();
    int r = 0;
    for (const int crop : crops) {
        const QString name = crop_name(crop);
        auto* price_label = new QLabel(name + " harvest price $");
        auto* price = new QLineEdit;
        price->setObjectName("what_if_price_" + name);
        auto* yield_label = new QLabel("yield");
        auto* yield = new QLineEdit;
        yield->setObjectName("what_if_yield_" + name);
        for (QLineEdit* edit : {price, yield}) {
            edit->setMaximumWidth(fontMetrics().horizontalAdvance("00,000.0000"));
            edit->setAlignment(Qt::AlignRight);
        }
        auto* kind = new QComboBox;
        kind->setObjectName("what_if_yield_kind_" + name);
        kind->addItem("% of APH", static_cast<int>(what_if_yield::kind::percent_of_aph));
        kind->addItem(words(crop_yield_unit(crop)) + "/acre",
                      static_cast<int>(what_if_yield::kind::per_acre));
        set_help("harvest_price", {price_label, price});
        set_help("yield", {yield_label, yield, kind});
        grid_->addWidget(price_label, r, 0, Qt::AlignRight);
        grid_->addWidget(price, r, 1);
        grid_->addWidget(yield_label, r, 2, Qt::AlignRight);
        grid_->addWidget(yield, r, 3);
        grid_->addWidget(kind, r, 4);
        // The text is kept as typed; the season is weighed when the edit is finished.
        connect(price, &QLineEdit::textEdited, this,
                [this, crop](const QString& text) { typed_[crop].price = text; });
        connect(yield, &QLineEdit::textEdited, this,
                [this, crop](const QString& text) { typed_[crop].yield = text; });
        for (QLineEdit* edit : {price, yield})
            connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
                if (edit->isModified()) {
                    edit->setModified(false);
                    emit changed();
                }
            });
        connect(kind, &QComboBox::activated, this, [this, crop, kind] {
            change_kind(crop, static_cast<what_if_yield::kind>(kind->currentData().toInt()));
        });
        rows_.push_back({crop, price, yield, kind});
        ++r;
    }
}

what_if_yield what_if_inputs::expected_yield(int crop) const {
    return converted_yield({}, typed_[crop].kind, crop_aph_yield(inputs_, crop));
}

void what_if_inputs::show_values() {
    for (const crop_row& row : rows_) {
        const typed_crop& typed = typed_[row.crop_number];
        row.price->setText(typed.price.value_or(price_text(inputs_.price[row.crop_number])));
        row.yield->setText(typed.yield.value_or(number_text(expected_yield(row.crop_number).value)));
        row.kind->setCurrentIndex(row.kind->findData(static_cast<int>(typed.kind)));
        for (QLineEdit* edit : {row.price, row.yield}) {
            edit->setModified(false);
            edit->setCursorPosition(0);
        }
    }
}

void what_if_inputs::change_kind(int crop, what_if_yield::kind kind) {
    typed_crop& typed = typed_[crop];
    if (typed.kind == kind)
        return;
    // A typed yield is said the other way; one that is not a number stays as typed.
    if (typed.yield) {
        const typed_number number = read_typed_number(typed.yield->toStdString());
        if (number.value)
            typed.yield = number_text(
                converted_yield({typed.kind, *number.value}, kind, crop_aph_yield(inputs_, crop)).value);
    }
    typed.kind = kind;
    show_values();
    emit changed();
}

void what_if_inputs::start_over() {
    typed_ = {};
    show_values();
    emit changed();
}

what_if_season what_if_inputs::season(std::vector<std::string>& problems) const {
    what_if_season season = expected_season(inputs_);
    for (const int crop : crops_) {
        const typed_crop& typed = typed_[crop];
        what_if_crop& named = season.crops[crop];
        named.yield = expected_yield(crop);
        const std::string name = crop_name(crop).toStdString();
        if (typed.price) {
            const typed_number price = read_typed_number(typed.price->toStdString());
            if (price.value)
                named.harvest_price = *price.value;
            else
                problems.push_back(name + " harvest price: " + price.problem);
        }
        if (typed.yield) {
            const typed_number yield = read_typed_number(typed.yield->toStdString());
            if (yield.value)
                named.yield.value = *yield.value;
            else
                problems.push_back(name + " yield: " + yield.problem);
        }
    }
    return season;
}

void what_if_inputs::show_problems(const std::vector<std::string>& problems) {
    QStringList lines;
    for (const std::string& problem : problems)
        lines << QString::fromStdString(problem);
    problems_->setText(lines.join("\n") +
                       (lines.isEmpty() ? "" : "\nThe figures stay empty until that is changed."));
    problems_->setVisible(!lines.isEmpty());
}
