#include "ui/compare/coverage_compare_window.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "platform/safe_file_write.h"
#include "rating/record_table.h"
#include "text/field_text.h"
#include "ui/clipboard/copy_text_to_clipboard.h"
#include "ui/compare/compare_columns.h"
#include "ui/compare/coverage_risk_chart.h"
#include "ui/compare/risk_assumptions_panel.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/document/document_snapshot.h"

#include <QChartView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor chosen_colour(0xff, 0xf3, 0xc4);
const QColor lowest_colour(0xd5, 0xf0, 0xd0);
const QColor best_colour(0xcf, 0xe2, 0xf7);

const int premium_columns = static_cast<int>(compare_premium_columns().size());
const int payment_columns = static_cast<int>(compare_payment_columns().size());

QString figure(const std::optional<double>& value, int places) {
    return value ? QString::fromStdString(format_decimal_field(*value, places)) : QString();
}

QString payment_tip(const std::optional<coverage_risk>& risk, const std::vector<std::string>& problems) {
    if (!risk) {
        QStringList lines;
        for (const std::string& problem : problems)
            lines << QString::fromStdString(problem);
        return lines.join("\n");
    }
    QString tip = QString("Expected payment $%1 (standard error $%2), a model estimate")
                      .arg(QString::fromStdString(format_decimal_field(risk->expected_payment, 2)),
                           QString::fromStdString(format_decimal_field(risk->expected_payment_se, 2)));
    if (risk->bad_year_revenue_uninsured_per_acre)
        tip += QString("\n1-in-10 bad year without insurance: $%1/acre")
                   .arg(figure(risk->bad_year_revenue_uninsured_per_acre, 2));
    return tip;
}

QTableWidgetItem* read_only_item(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

void fill_cells(QTableWidget& table, int row, int first_column, const comparison_cell_view& view) {
    const coverage_cell& cell = view.record->cell;
    for (int f = 0; f < premium_columns; ++f) {
        QTableWidgetItem* item =
            read_only_item(compare_cell_text(compare_premium_columns()[static_cast<std::size_t>(f)], view));
        item->setData(coverage_compare_window::chosen_role, cell.chosen);
        item->setData(coverage_compare_window::lowest_role, cell.lowest);
        if (cell.lowest)
            item->setBackground(lowest_colour);
        else if (cell.chosen)
            item->setBackground(chosen_colour);
        if (cell.chosen) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        if (!cell.absent_reason.empty())
            item->setToolTip(QString::fromStdString(cell.absent_reason));
        else if (cell.lowest)
            item->setToolTip("Lowest producer premium per $100 of guarantee");
        table.setItem(row, first_column + f, item);
    }
}

QTableWidget* new_table(QWidget* parent, const QStringList& groups, int rows) {
    auto* table = new QTableWidget(
        rows, 1 + (premium_columns + payment_columns) * static_cast<int>(groups.size()), parent);
    QStringList headers{compare_column_title(comparison_field_named("coverage_level"))};
    for (const QString& group : groups)
        for (const compare_column& column : compare_premium_columns())
            headers << group + "\n" + compare_column_title(comparison_field_named(column.key));
    for (const QString& group : groups)
        for (const compare_column& column : compare_payment_columns())
            headers << group + "\n" + compare_column_title(comparison_field_named(column.key));
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    return table;
}

void fill_payment_cells(QTableWidget& table, int row, int first_column, const comparison_cell_view& view,
                        const std::optional<coverage_risk>& risk, const std::vector<std::string>& problems) {
    const coverage_cell& cell = view.record->cell;
    const QString tip =
        cell.refused ? QString::fromStdString(cell.absent_reason) : payment_tip(risk, problems);
    for (int f = 0; f < payment_columns; ++f) {
        QTableWidgetItem* item =
            read_only_item(compare_cell_text(compare_payment_columns()[static_cast<std::size_t>(f)], view));
        item->setData(coverage_compare_window::chosen_role, cell.chosen);
        if (cell.chosen) {
            item->setBackground(chosen_colour);
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        item->setToolTip(tip);
        table.setItem(row, first_column + f, item);
    }
}

// The budget's verdict on a cell's premium and payment columns.
void mark_verdict(QTableWidget& table, int row, const std::vector<int>& columns,
                  const budget_verdict& verdict) {
    for (const int column : columns) {
        QTableWidgetItem* item = table.item(row, column);
        if (!item)
            continue;
        item->setData(coverage_compare_window::best_role, verdict.best);
        if (verdict.best)
            item->setBackground(best_colour);
        if (!verdict.reason.empty()) {
            const QString reason = QString::fromStdString(verdict.reason);
            item->setToolTip(item->toolTip().isEmpty() ? reason : item->toolTip() + "\n" + reason);
        }
    }
}

std::vector<int> group_columns(int group, int groups) {
    std::vector<int> columns;
    for (int f = 0; f < premium_columns; ++f)
        columns.push_back(1 + group * premium_columns + f);
    for (int f = 0; f < payment_columns; ++f)
        columns.push_back(1 + groups * premium_columns + group * payment_columns + f);
    return columns;
}

// Whether a column of a crop table belongs to the enterprise group.
bool enterprise_column(int column) {
    const int payments = 1 + 2 * premium_columns;
    return column >= payments ? column >= payments + payment_columns : column > premium_columns;
}

void fit_height(QTableWidget& table) {
    table.resizeColumnsToContents();
    table.resizeRowsToContents();
    int height = table.horizontalHeader()->sizeHint().height() + 2 * table.frameWidth();
    for (int row = 0; row < table.rowCount(); ++row)
        height += table.rowHeight(row);
    height += table.horizontalScrollBar()->sizeHint().height(); // room for it when the window is narrow
    table.setFixedHeight(height);
}

} // namespace

coverage_compare_window::coverage_compare_window(doc_zavo_calc& document, QWidget* parent)
    : QWidget(parent, Qt::Window), document_(&document), notices_(new QLabel), tables_layout_(nullptr),
      tables_host_(new QWidget) {
    setObjectName("coverage_compare_window");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);

    notices_->setObjectName("notices");
    notices_->setWordWrap(true);
    notices_->setStyleSheet("color: #8a1c1c;");
    layout->addWidget(notices_);

    auto* legend = new QLabel("Bold on yellow: the level the document has chosen for that unit structure. "
                              "Green: the lowest producer premium per $100 of guarantee. "
                              "Blue: the best within the budget. Payment figures are model estimates from "
                              "simulated seasons (see the assumptions), not promises. "
                              "Double-click a row (or press Enter) to choose its level.");
    legend->setWordWrap(true);
    layout->addWidget(legend);

    // The assumptions scroll with the tables, so a small screen still holds the window.
    auto* content = new QWidget;
    auto* content_layout = new QVBoxLayout(content);
    content_layout->setContentsMargins(0, 0, 0, 0);
    assumptions_ = new risk_assumptions_panel;
    content_layout->addWidget(assumptions_);
    content_layout->addWidget(tables_host_, 1);
    connect(assumptions_, &risk_assumptions_panel::changed, this,
            &coverage_compare_window::on_assumptions_changed);

    tables_layout_ = new QVBoxLayout(tables_host_);
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll, 1);

    auto* buttons = new QDialogButtonBox;
    QPushButton* copy = buttons->addButton("Copy", QDialogButtonBox::ActionRole);
    copy->setObjectName("copy");
    QPushButton* export_button = buttons->addButton("Export CSV...", QDialogButtonBox::ActionRole);
    export_button->setObjectName("export");
    buttons->addButton(QDialogButtonBox::Close);
    connect(copy, &QPushButton::clicked, this, &coverage_compare_window::on_copy);
    connect(export_button, &QPushButton::clicked, this, &coverage_compare_window::on_export);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    layout->addWidget(buttons);

    connect(&document, &doc_zavo_calc::inputs_changed, this, &coverage_compare_window::recompute);
    connect(&document, &doc_zavo_calc::rating_data_changed, this, &coverage_compare_window::recompute);
    connect(&document, &doc_zavo_calc::title_changed, this, &coverage_compare_window::update_title);
    connect(&document, &QObject::destroyed, this, &QWidget::close);
    // Escape and Ctrl+W close it, as they close a dialog or a document.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
    update_title();
    recompute();
    // As large as the tables, as far as the screen allows.
    const int chrome = 2 * scroll->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QMargins margins = layout->contentsMargins();
    const QSize shown(std::max(tables_host_->sizeHint().width(), assumptions_->sizeHint().width()),
                      tables_host_->sizeHint().height() + assumptions_->sizeHint().height());
    QSize wanted(shown.width() + chrome + margins.left() + margins.right(),
                 sizeHint().height() - scroll->sizeHint().height() + shown.height() + chrome);
    if (const QScreen* shown_on = parent ? parent->screen() : screen())
        wanted = wanted.boundedTo(shown_on->availableGeometry().size() * 0.95);
    resize(wanted);
}

void coverage_compare_window::update_title() {
    if (document_)
        setWindowTitle("Compare Coverage - " + document_->title());
}

void coverage_compare_window::recompute() {
    if (!document_)
        return;
    const farm_policy snapshot = snapshot_document(*document_);
    comparison_ = compare_coverage(snapshot.inputs, *snapshot.data);
    records_ = comparison_records(comparison_);
    risk_ = assess_coverage_risk(snapshot.inputs, *snapshot.data, document_->policy.risk, records_);
    std::vector<int> crops;
    for (const crop_coverage_table& table : comparison_.crops)
        crops.push_back(table.crop_number);
    assumptions_->show_assumptions(document_->policy.risk, crops);
    coverage_budget budget;
    const std::optional<double> limit = assumptions_->budget();
    if (limit) {
        budget.crop.fill(*limit);
        budget.whole_farm = *limit;
    }
    budget_set_ = limit.has_value();
    budget.objective = assumptions_->objective();
    verdicts_ = judge_budget(records_, risk_, budget);
    rebuild_tables();
}

void coverage_compare_window::on_assumptions_changed() {
    if (!document_)
        return;
    document_->policy.risk = assumptions_->assumptions();
    document_->check_modified();
    recompute();
}

void coverage_compare_window::rebuild_tables() {
    // Old tables go later: a table's own activation may have led here.
    while (QLayoutItem* item = tables_layout_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setObjectName(QString());
            widget->deleteLater();
        }
        delete item;
    }
    QStringList notices;
    for (const std::string& text : comparison_.problems)
        notices << QString::fromStdString(text);
    for (const std::string& text : comparison_.notices)
        notices << QString::fromStdString(text);
    for (const std::string& text : risk_.problems)
        notices << QString::fromStdString(text);
    notices_->setText(notices.join("\n"));
    notices_->setVisible(!notices.isEmpty());

    const auto add_title = [this](const QString& text) {
        auto* title = new QLabel("<b>" + text.toHtmlEscaped() + "</b>");
        tables_layout_->addWidget(title);
    };
    if (comparison_.crops.empty())
        tables_layout_->addWidget(new QLabel("No crop is rated in this county."));
    for (const crop_coverage_table& table : comparison_.crops) {
        const QString name = QString::fromUtf8(crop_display_name(table.crop_number).data());
        add_title(name);
        tables_layout_->addWidget(make_crop_table(table));
        std::vector<const coverage_cell*> cells;
        for (const crop_coverage_row& row : table.rows)
            cells.push_back(&row.units);
        for (const crop_coverage_row& row : table.rows)
            cells.push_back(&row.enterprise);
        add_table_notes(cells);
        add_chart(name, table.crop_number);
    }
    add_title("Whole Farm");
    if (comparison_.whole_farm.empty()) {
        tables_layout_->addWidget(new QLabel(QString::fromStdString(comparison_.whole_farm_note)));
    } else {
        tables_layout_->addWidget(make_whole_farm_table());
        std::vector<const coverage_cell*> cells;
        for (const whole_farm_coverage_row& row : comparison_.whole_farm)
            cells.push_back(&row.whole_farm);
        add_table_notes(cells);
        add_chart("Whole Farm", 0);
    }
    tables_layout_->addStretch(1);
}

// Below a table: the bad year without insurance, and which cell the budget
// marks and why the others were passed over.
void coverage_compare_window::add_table_notes(const std::vector<const coverage_cell*>& cells) {
    QStringList lines;
    for (const coverage_cell* cell : cells) {
        const std::optional<coverage_risk>& risk = risk_.figures[cell->record];
        if (risk && risk->bad_year_revenue_uninsured_per_acre) {
            lines << QString("1-in-10 bad year without insurance: $%1/acre.")
                         .arg(figure(risk->bad_year_revenue_uninsured_per_acre, 2));
            break;
        }
    }
    QStringList passed;
    for (const coverage_cell* cell : cells) {
        const budget_verdict& verdict = verdicts_[cell->record];
        if (verdict.reason.empty())
            continue;
        const coverage_record& record = records_[cell->record];
        const QString place = QString("%1 at %2%")
                                  .arg(QString::fromUtf8(unit_structure_title(record.structure).data()))
                                  .arg(record.coverage_level);
        if (verdict.best)
            lines << QString("Best within the budget: %1 (%2).")
                         .arg(place, QString::fromStdString(verdict.reason));
        else
            passed << place + ": " + QString::fromStdString(verdict.reason);
    }
    if (!passed.isEmpty())
        lines << "Passed over: " + passed.join("; ") + ".";
    if (lines.isEmpty())
        return;
    auto* notes = new QLabel(lines.join("\n"));
    notes->setWordWrap(true);
    notes->setObjectName("table_notes");
    tables_layout_->addWidget(notes);
}

void coverage_compare_window::add_chart(const QString& title, int crop_number) {
    QChartView* chart = new_risk_chart(title, chart_series_of(crop_number, records_, risk_), tables_host_);
    chart->setObjectName(crop_number == 0 ? QString("whole_farm_chart") : "chart_" + title);
    tables_layout_->addWidget(chart);
}

QTableWidget* coverage_compare_window::make_crop_table(const crop_coverage_table& crop) {
    const QStringList groups{"Units", "Enterprise"};
    QTableWidget* table = new_table(tables_host_, groups, static_cast<int>(crop.rows.size()));
    table->setObjectName(QString("crop_table_%1").arg(crop.crop_number));
    for (int r = 0; r < static_cast<int>(crop.rows.size()); ++r) {
        const crop_coverage_row& row = crop.rows[static_cast<std::size_t>(r)];
        table->setItem(r, 0, read_only_item(QString("%1%").arg(row.coverage_level)));
        const std::size_t units = row.units.record;
        const std::size_t enterprise = row.enterprise.record;
        fill_cells(*table, r, 1, cell_view(records_, units, &risk_, &verdicts_));
        fill_cells(*table, r, 1 + premium_columns, cell_view(records_, enterprise, &risk_, &verdicts_));
        fill_payment_cells(*table, r, 1 + 2 * premium_columns, cell_view(records_, units, &risk_, &verdicts_),
                           risk_.figures[units], risk_.problems);
        fill_payment_cells(*table, r, 1 + 2 * premium_columns + payment_columns,
                           cell_view(records_, enterprise, &risk_, &verdicts_), risk_.figures[enterprise],
                           risk_.problems);
        mark_verdict(*table, r, group_columns(0, 2), verdicts_[units]);
        mark_verdict(*table, r, group_columns(1, 2), verdicts_[enterprise]);
    }
    fit_height(*table);
    connect(table, &QAbstractItemView::activated, this,
            [this, table](const QModelIndex& index) { choose_cell(*table, index.row(), index.column()); });
    return table;
}

QTableWidget* coverage_compare_window::make_whole_farm_table() {
    QTableWidget* table =
        new_table(tables_host_, {"Whole Farm"}, static_cast<int>(comparison_.whole_farm.size()));
    table->setObjectName("whole_farm_table");
    for (int r = 0; r < static_cast<int>(comparison_.whole_farm.size()); ++r) {
        const whole_farm_coverage_row& row = comparison_.whole_farm[static_cast<std::size_t>(r)];
        table->setItem(r, 0, read_only_item(QString("%1%").arg(row.coverage_level)));
        const std::size_t k = row.whole_farm.record;
        fill_cells(*table, r, 1, cell_view(records_, k, &risk_, &verdicts_));
        fill_payment_cells(*table, r, 1 + premium_columns, cell_view(records_, k, &risk_, &verdicts_),
                           risk_.figures[k], risk_.problems);
        mark_verdict(*table, r, group_columns(0, 1), verdicts_[k]);
    }
    fit_height(*table);
    connect(table, &QAbstractItemView::activated, this,
            [this, table](const QModelIndex& index) { choose_cell(*table, index.row(), index.column()); });
    return table;
}

QTableWidget* coverage_compare_window::crop_table(int crop_number) const {
    return tables_host_->findChild<QTableWidget*>(QString("crop_table_%1").arg(crop_number));
}

QTableWidget* coverage_compare_window::whole_farm_table() const {
    return tables_host_->findChild<QTableWidget*>("whole_farm_table");
}

bool coverage_compare_window::choose_cell(const QTableWidget& table, int row, int column) {
    if (!document_ || row < 0)
        return false;
    policy_inputs& inputs = document_->policy.inputs;
    if (&table == whole_farm_table()) {
        if (row >= static_cast<int>(comparison_.whole_farm.size()))
            return false;
        inputs.whole_farm_coverage_level =
            comparison_.whole_farm[static_cast<std::size_t>(row)].coverage_level;
    } else {
        const auto crop =
            std::find_if(comparison_.crops.begin(), comparison_.crops.end(),
                         [&](const crop_coverage_table& t) { return crop_table(t.crop_number) == &table; });
        if (crop == comparison_.crops.end() || row >= static_cast<int>(crop->rows.size()))
            return false;
        const int level = crop->rows[static_cast<std::size_t>(row)].coverage_level;
        if (enterprise_column(column))
            inputs.enterprise_coverage_level[crop->crop_number] = level;
        else
            inputs.coverage_level[crop->crop_number] = level;
    }
    // Recomputing here rebuilds the tables, so the table is not touched after this.
    document_->notify_inputs_changed();
    return true;
}

record_table coverage_compare_window::record_table_shown() const {
    return comparison_record_table(records_, &risk_, budget_set_ ? &verdicts_ : nullptr);
}

std::string coverage_compare_window::tab_separated_text() const {
    return write_tab_separated(record_table_shown());
}

std::string coverage_compare_window::csv_text() const {
    return write_csv(record_table_shown());
}

bool coverage_compare_window::export_csv(const QString& path, QString& error) const {
    // The save dialog has asked before a file is replaced.
    if (const std::optional<std::string> problem =
            write_file_safely(path.toStdString(), csv_text(), existing_file::replace)) {
        error = QString("Could not write %1: %2.").arg(path, QString::fromStdString(*problem));
        return false;
    }
    return true;
}

void coverage_compare_window::on_copy() {
    copy_text_to_clipboard(this, tab_separated_text());
}

void coverage_compare_window::on_export() {
    QString suggested = document_ ? document_->title() + " coverage.csv" : QString("coverage.csv");
    QString path =
        QFileDialog::getSaveFileName(this, "Export CSV", suggested, "CSV files (*.csv);;All files (*)");
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += ".csv";
    QString error;
    if (!export_csv(path, error))
        QMessageBox::warning(this, "Export CSV", error, QMessageBox::Ok);
}
