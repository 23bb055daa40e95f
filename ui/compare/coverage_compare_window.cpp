#include "ui/compare/coverage_compare_window.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "platform/safe_file_write.h"
#include "rating/record_table.h"
#include "risk/comparison_view.h"
#include "text/field_text.h"
#include "ui/clipboard/copy_text_to_clipboard.h"
#include "ui/compare/coverage_risk_chart.h"
#include "ui/compare/risk_assumptions_panel.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/document/document_snapshot.h"

#include <QChartView>
#include <QDialogButtonBox>
#include <QFile>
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

QTableWidgetItem* item_of(const comparison_view_cell& cell, bool marked) {
    auto* item = new QTableWidgetItem(QString::fromStdString(cell.text));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!marked)
        return item;
    item->setData(coverage_compare_window::chosen_role, cell.chosen);
    item->setData(coverage_compare_window::lowest_role, cell.lowest);
    item->setData(coverage_compare_window::best_role, cell.best);
    if (cell.best)
        item->setBackground(best_colour);
    else if (cell.lowest)
        item->setBackground(lowest_colour);
    else if (cell.chosen)
        item->setBackground(chosen_colour);
    if (cell.chosen) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    if (!cell.tip.empty())
        item->setToolTip(QString::fromStdString(cell.tip));
    return item;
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
    std::vector<std::pair<int, int>> crops; // each rated crop and its units
    for (const crop_coverage_table& table : comparison_.crops)
        crops.emplace_back(table.crop_number, snapshot.inputs.units(table.crop_number).count());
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
    view_ = comparison_view(comparison_, records_, risk_, verdicts_);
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
    for (const comparison_view_table& table : view_) {
        const QString name = table.crop_number == 0
                                 ? QString("Whole Farm")
                                 : QString::fromUtf8(crop_display_name(table.crop_number).data());
        add_title(name);
        tables_layout_->addWidget(make_table(table));
        add_table_notes(table.notes);
        add_chart(name, table.crop_number);
    }
    if (comparison_.whole_farm.empty()) {
        add_title("Whole Farm");
        tables_layout_->addWidget(new QLabel(QString::fromStdString(comparison_.whole_farm_note)));
    }
    tables_layout_->addStretch(1);
}

// Below a table: the bad year without insurance, and which cell the budget
// marks and why the others were passed over.
void coverage_compare_window::add_table_notes(const std::vector<std::string>& notes) {
    if (notes.empty())
        return;
    QStringList lines;
    for (const std::string& line : notes)
        lines << QString::fromStdString(line);
    auto* label = new QLabel(lines.join("\n"));
    label->setWordWrap(true);
    label->setObjectName("table_notes");
    tables_layout_->addWidget(label);
}

void coverage_compare_window::add_chart(const QString& title, int crop_number) {
    QChartView* chart = new_risk_chart(title, chart_series_of(crop_number, records_, risk_), tables_host_);
    chart->setObjectName(crop_number == 0 ? QString("whole_farm_chart") : "chart_" + title);
    tables_layout_->addWidget(chart);
}

QTableWidget* coverage_compare_window::make_table(const comparison_view_table& shown) {
    auto* table = new QTableWidget(static_cast<int>(shown.rows.size()),
                                   static_cast<int>(shown.headers.size()), tables_host_);
    table->setObjectName(shown.crop_number == 0 ? QString("whole_farm_table")
                                                : QString("crop_table_%1").arg(shown.crop_number));
    QStringList headers;
    for (const std::string& header : shown.headers)
        headers << QString::fromStdString(header);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    for (std::size_t r = 0; r < shown.rows.size(); ++r)
        for (std::size_t c = 0; c < shown.rows[r].size(); ++c)
            table->setItem(static_cast<int>(r), static_cast<int>(c), item_of(shown.rows[r][c], c > 0));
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
    if (!document_ || row < 0 || column < 0)
        return false;
    const auto shown = std::find_if(view_.begin(), view_.end(), [&](const comparison_view_table& t) {
        return (t.crop_number == 0 ? whole_farm_table() : crop_table(t.crop_number)) == &table;
    });
    if (shown == view_.end() || row >= static_cast<int>(shown->levels.size()) ||
        column >= static_cast<int>(shown->column_structure.size()))
        return false;
    const int level = shown->levels[static_cast<std::size_t>(row)];
    policy_inputs& inputs = document_->policy.inputs;
    switch (shown->column_structure[static_cast<std::size_t>(column)]) {
    case unit_structure::whole_farm:
        inputs.whole_farm_coverage_level = level;
        break;
    case unit_structure::enterprise:
        inputs.enterprise_coverage_level[shown->crop_number] = level;
        break;
    case unit_structure::units:
        inputs.coverage_level[shown->crop_number] = level;
        break;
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
            write_file_safely(QFile::encodeName(path).toStdString(), csv_text(), existing_file::replace)) {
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
