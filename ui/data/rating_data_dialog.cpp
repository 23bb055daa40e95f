#include "ui/data/rating_data_dialog.h"

#include "county/reference_summary.h"
#include "ui/data/data_notes.h"
#include "ui/data/rating_data_choice.h"
#include "ui/data/rating_data_source.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString table_text(int columns) {
    return columns > 0 ? QString("%1 columns").arg(columns) : QString("absent");
}

QTableWidgetItem* cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

rating_data_dialog::rating_data_dialog(rating_data_source& source, profile_store& settings, QWidget* parent)
    : QDialog(parent), source_(source), settings_(settings), source_label_(new QLabel),
      states_(new QTableWidget(0, 5)), faults_(new QPlainTextEdit) {
    setWindowTitle("Rating Data");
    auto* layout = new QVBoxLayout(this);

    source_label_->setObjectName("source");
    source_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    source_label_->setWordWrap(true);
    layout->addWidget(source_label_);

    provenance_ = new QLabel;
    provenance_->setObjectName("provenance");
    provenance_->setWordWrap(true);
    provenance_->setTextFormat(Qt::RichText);
    provenance_->setOpenExternalLinks(true); // the desktop's viewer for the notes
    layout->addWidget(provenance_);

    states_->setObjectName("states");
    states_->setHorizontalHeaderLabels(
        {"State", "Counties", "With yields", "Single-crop table", "Whole-farm table"});
    states_->verticalHeader()->hide();
    states_->verticalHeader()->setDefaultSectionSize(states_->fontMetrics().height() + 6);
    states_->setSelectionMode(QAbstractItemView::NoSelection);
    states_->setFocusPolicy(Qt::NoFocus);
    states_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    states_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(states_, 1);

    faults_->setObjectName("faults");
    faults_->setReadOnly(true);
    faults_->setLineWrapMode(QPlainTextEdit::NoWrap);
    faults_->setMaximumBlockCount(200);
    faults_->hide();
    layout->addWidget(faults_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    auto* choose = buttons->addButton("Choose Directory\u2026", QDialogButtonBox::ActionRole);
    choose->setObjectName("choose_directory");
    builtin_button_ = buttons->addButton("Use Built-in Data", QDialogButtonBox::ActionRole);
    builtin_button_->setObjectName("use_builtin");
    connect(choose, &QPushButton::clicked, this, &rating_data_dialog::on_choose_directory);
    connect(builtin_button_, &QPushButton::clicked, this, &rating_data_dialog::use_builtin);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    show_source();
    resize(600, 520);
}

bool rating_data_dialog::choose_directory(const QString& directory) {
    const QStringList faults = source_.use_directory(directory);
    if (!faults.isEmpty()) {
        faults_->setPlainText(
            rating_data_choice::refusal_text(QDir::toNativeSeparators(directory), faults, 200) +
            "The rating data in use has not changed.");
        faults_->show();
        return false;
    }
    faults_->clear();
    faults_->hide();
    rating_data_choice::remember(settings_, source_);
    show_source();
    return true;
}

void rating_data_dialog::use_builtin() {
    source_.use_builtin();
    faults_->clear();
    faults_->hide();
    rating_data_choice::remember(settings_, source_);
    show_source();
}

void rating_data_dialog::on_choose_directory() {
    const QString start = source_.is_builtin() ? QString() : source_.directory();
    const QString directory = QFileDialog::getExistingDirectory(this, "Choose Rating Data Directory", start);
    if (!directory.isEmpty())
        choose_directory(directory);
}

void rating_data_dialog::show_source() {
    source_label_->setText(source_.is_builtin() ? QString("Rating data in use: the built-in tables.")
                                                : QString("Rating data in use: the directory %1")
                                                      .arg(QDir::toNativeSeparators(source_.directory())));
    builtin_button_->setEnabled(!source_.is_builtin());
    QString provenance =
        source_.is_builtin()
            ? QStringLiteral(
                  "The built-in tables hold the county list of the sixteen states (the public Census "
                  "county list, 2010), county yields and 80%/85% flags of a few sample counties, and "
                  "the Illinois single-crop table; there is no whole-farm table. A premium a missing "
                  "table would rate is left empty.")
            : QStringLiteral(
                  "The tables of this directory are used as they were supplied there; what they hold "
                  "is listed below.");
    const QString notes = installed_data_notes();
    provenance += notes.isEmpty()
                      ? QStringLiteral(" The data notes are installed with the program, as data-notes.md.")
                      : QStringLiteral(" <a href=\"%1\">Data notes</a>: where the values come from and the "
                                       "file formats.")
                            .arg(QUrl::fromLocalFile(notes).toString().toHtmlEscaped());
    provenance_->setText(provenance);

    const std::vector<state_data_summary> summary = summarise_reference_data(source_.data());
    states_->setRowCount(static_cast<int>(summary.size()));
    for (int row = 0; row < static_cast<int>(summary.size()); ++row) {
        const state_data_summary& state = summary[static_cast<std::size_t>(row)];
        states_->setItem(
            row, 0,
            cell(QString::fromUtf8(state.state_name.data(), static_cast<int>(state.state_name.size())),
                 false));
        states_->setItem(row, 1, cell(QString::number(state.counties), true));
        states_->setItem(row, 2, cell(QString::number(state.counties_with_yields), true));
        states_->setItem(row, 3, cell(table_text(state.single_crop_columns), false));
        states_->setItem(row, 4, cell(table_text(state.whole_farm_columns), false));
    }
}
