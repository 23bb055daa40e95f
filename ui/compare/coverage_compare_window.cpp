/*
 * Shows, in a top-level window kept in step with one document, how the coverage levels of each
 * rated crop and of the whole farm compare. recompute takes a snapshot of the document and derives
 * the comparison, its records, the risk assessment, the budget verdicts and the three views
 * (details, decision, what if); rebuild_tables then replaces every table, note and chart. Choosing
 * a cell writes a level into the document's inputs, and the document's inputs_changed signal runs
 * recompute again, so the window never edits a shown table in place. Copy and Export build a
 * record table of whichever view is showing.
 */
#include "ui/compare/coverage_compare_window.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "platform/safe_file_write.h"
#include "rating/record_table.h"
#include "risk/column_help.h"
#include "risk/comparison_view.h"
#include "text/field_text.h"
#include "ui/clipboard/copy_text_to_clipboard.h"
#include "ui/compare/coverage_risk_chart.h"
#include "ui/compare/risk_assumptions_panel.h"
#include "ui/compare/what_if_inputs.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/document/document_snapshot.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor chosen_colour(0xff, 0xf3, 0xc4);
const QColor lowest_colour(0xd5, 0xf0, 0xd0);
const QColor best_colour(0xcf, 0xe2, 0xf7);

// Builds a read-only, right-aligned cell. Only marked cells (every column but the first, which
// labels the row) carry the mark roles, a colour, bold and a tool tip.
QTableWidgetItem* item_of(const comparison_view_cell& cell, bool marked) {
    auto* item = new QTableWidgetItem(QString::fromStdString(cell.text));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!marked)
        return item;
    // The roles keep all three marks readable from the item, because the background can show only
    // one of them.
    item->setData(coverage_compare_window::chosen_role, cell.chosen);
    item->setData(coverage_compare_window::lowest_role, cell.lowest);
    item->setData(coverage_compare_window::best_role, cell.best);
    // One background only, in this order: best over lowest over chosen. A cell that is both chosen
    // and best is blue, and the bold font still shows that it is chosen.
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

QString words(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The column's one-line tool tip and its What's This text.
void set_header_help(QTableWidget& table, int column, std::string_view key) {
    // A key with no help, or a column with no header item, leaves that header without help.
    const column_help* help = column_help_of(key);
    QTableWidgetItem* header = table.horizontalHeaderItem(column);
    if (!help || !header)
        return;
    header->setToolTip(words(help->tip));
    header->setWhatsThis(words(help->whats_this));
}

// Makes the table tall enough for every row, because new_table turns its vertical scroll bar off;
// the outer scroll area then scrolls all the tables together.
void fit_height(QTableWidget& table) {
    table.resizeColumnsToContents();
    table.resizeRowsToContents();
    // Header height, plus the frame at top and bottom, with each row added below.
    int height = table.horizontalHeader()->sizeHint().height() + 2 * table.frameWidth();
    for (int row = 0; row < table.rowCount(); ++row)
        height += table.rowHeight(row);
    height += table.horizontalScrollBar()->sizeHint().height(); // room for it when the window is narrow
    table.setFixedHeight(height);
}

} // namespace

// The children built here have no parent yet; putting them into layouts makes this window their
// parent, so they are deleted with it. WA_DeleteOnClose makes closing delete the window, so a
// pointer to it dangles once it is closed.
coverage_compare_window::coverage_compare_window(doc_zavo_calc& document, QWidget* parent)
    : QWidget(parent, Qt::Window), document_(&document), details_(new QCheckBox("Details: every figure")),
      what_if_(new QCheckBox("What if: a price and yield")), legend_(new QLabel),
      what_if_inputs_(new what_if_inputs), structures_(new QComboBox), notices_(new QLabel),
      tables_layout_(nullptr), tables_host_(new QWidget) {
    setObjectName("coverage_compare_window");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);

    notices_->setObjectName("notices");
    notices_->setWordWrap(true);
    notices_->setStyleSheet("color: #8a1c1c;");
    layout->addWidget(notices_);

    auto* toolbar = new QHBoxLayout;
    auto* shown_label = new QLabel("Show");
    structures_->setObjectName("structures");
    // This first item carries no data; structures_shown reads that as both structures.
    structures_->addItem("Units and enterprise unit side by side");
    structures_->addItem("Units only", static_cast<int>(unit_structure::units));
    structures_->addItem("Enterprise unit only", static_cast<int>(unit_structure::enterprise));
    for (QWidget* widget : {static_cast<QWidget*>(shown_label), static_cast<QWidget*>(structures_)}) {
        widget->setToolTip("Compare the two ways of insuring a crop side by side, or look at one.");
        widget->setWhatsThis("Units insure each of the crop's units (fields) on its own; the enterprise unit "
                             "insures all of the crop's acres in the county together, at a lower premium. "
                             "Show both side by side to compare, or one at a time for fewer columns.");
    }
    details_->setObjectName("details");
    details_->setToolTip("Show every figure: premium, subsidy, net cost, loss ratio and more.");
    details_->setWhatsThis("Off, each crop shows the few figures a choice rests on. On, the full grid: each "
                           "structure's premium, subsidy and producer premium per acre and in dollars, per "
                           "$100 of guarantee, and what each buys. Copy and Export CSV carry what is shown.");
    toolbar->addWidget(shown_label);
    toolbar->addWidget(structures_);
    what_if_->setObjectName("what_if");
    what_if_->setToolTip("Name a harvest price and a yield: see what each coverage pays and leaves you.");
    what_if_->setWhatsThis("On, each crop shows, for the harvest price and yield you name, what each "
                           "coverage level pays per acre, what you are left with per acre after the "
                           "producer premium, and the yield below which it pays. Off, the decision view. "
                           "Copy and Export CSV carry what is shown.");
    toolbar->addWidget(details_);
    toolbar->addWidget(what_if_);
    toolbar->addStretch(1);
    layout->addLayout(toolbar);
    // A new choice changes the decision and what-if views, which depend on structures_shown, so
    // everything is recomputed.
    connect(structures_, &QComboBox::currentIndexChanged, this, &coverage_compare_window::recompute);
    // Details and What if are two views in place of the decision view: one at a time.
    const auto one_view = [this](QCheckBox* other) {
        return [this, other](bool on) {
            if (on) {
                const QSignalBlocker quiet(other);
                other->setChecked(false);
            }
            show_mode();
            recompute();
        };
    };
    connect(details_, &QCheckBox::toggled, this, one_view(what_if_));
    connect(what_if_, &QCheckBox::toggled, this, one_view(details_));

    legend_->setObjectName("legend");
    legend_->setWordWrap(true);
    layout->addWidget(legend_);
    layout->addWidget(what_if_inputs_);
    // A change to the price or yield only weighs the season again; the comparison itself is not
    // redone.
    connect(what_if_inputs_, &what_if_inputs::changed, this, &coverage_compare_window::on_what_if_changed);

    // The assumptions scroll with the tables, so a small screen still holds the window.
    auto* content = new QWidget;
    auto* content_layout = new QVBoxLayout(content);
    content_layout->setContentsMargins(0, 0, 0, 0);
    assumptions_ = new risk_assumptions_panel;
    content_layout->addWidget(assumptions_);
    // The tables take any spare height, below the assumptions.
    content_layout->addWidget(tables_host_, 1);
    connect(assumptions_, &risk_assumptions_panel::changed, this,
            &coverage_compare_window::on_assumptions_changed);

    tables_layout_ = new QVBoxLayout(tables_host_);
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    // The content follows the scroll area's size, so the tables get the full width.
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
    // The Close button rejects, which closes the window and so deletes it.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    layout->addWidget(buttons);

    // Any change to the document's inputs or rating data redoes the whole comparison.
    connect(&document, &doc_zavo_calc::inputs_changed, this, &coverage_compare_window::recompute);
    connect(&document, &doc_zavo_calc::rating_data_changed, this, &coverage_compare_window::recompute);
    connect(&document, &doc_zavo_calc::title_changed, this, &coverage_compare_window::update_title);
    // The window closes, and so deletes itself, when its document is destroyed.
    connect(&document, &QObject::destroyed, this, &QWidget::close);
    // Escape and Ctrl+W close it, as they close a dialog or a document.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
    // The title and mode come first, and recompute builds the tables before the size below is
    // measured from them.
    update_title();
    show_mode();
    recompute();
    // As large as the tables, as far as the screen allows.
    const int chrome = 2 * scroll->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QMargins margins = layout->contentsMargins();
    // The content is as wide as the wider of the tables and the assumptions, and as tall as both
    // stacked.
    const QSize shown(std::max(tables_host_->sizeHint().width(), assumptions_->sizeHint().width()),
                      tables_host_->sizeHint().height() + assumptions_->sizeHint().height());
    // The window's hint less the scroll area's hint leaves the notices, toolbar, legend and
    // buttons. For example, a hint of 600, a scroll hint of 400, content 900 high and chrome of 20
    // give 1120.
    QSize wanted(shown.width() + chrome + margins.left() + margins.right(),
                 sizeHint().height() - scroll->sizeHint().height() + shown.height() + chrome);
    // The size is capped at 95% of the free area of the parent's screen, or of the window's own
    // screen when there is no parent.
    if (const QScreen* shown_on = parent ? parent->screen() : screen())
        wanted = wanted.boundedTo(shown_on->availableGeometry().size() * 0.95);
    resize(wanted);
}

void coverage_compare_window::update_title() {
    // Kept current through the document's title_changed.
    if (document_)
        setWindowTitle("Compare Coverage - " + document_->title());
}

void coverage_compare_window::recompute() {
    if (!document_)
        return;
    // Works from a snapshot. The inputs and the rating-data pointer are kept so that later what-if
    // and export reads match the tables shown.
    const farm_policy snapshot = snapshot_document(*document_);
    comparison_ = compare_coverage(snapshot.inputs, *snapshot.data);
    records_ = comparison_records(comparison_);
    risk_ = assess_coverage_risk(snapshot.inputs, *snapshot.data, document_->policy.risk, records_);
    inputs_ = snapshot.inputs;
    data_ = snapshot.data;
    // Each rated crop paired with its unit count, for the assumptions panel.
    std::vector<std::pair<int, int>> crops; // each rated crop and its units
    std::vector<int> rated;
    for (const crop_coverage_table& table : comparison_.crops) {
        crops.emplace_back(table.crop_number, snapshot.inputs.units(table.crop_number).count());
        rated.push_back(table.crop_number);
    }
    what_if_inputs_->show_crops(inputs_, rated);
    const coverage_budget& budget = document_->policy.budget;
    assumptions_->show_assumptions(document_->policy.risk, budget, crops);
    // Whether a budget is set decides whether the exported tables carry the verdicts.
    budget_set_ = budget.any();
    verdicts_ = judge_budget(records_, risk_, budget);
    view_ = comparison_view(comparison_, records_, risk_, verdicts_);
    decisions_ = decision_view(comparison_, records_, risk_, verdicts_, budget, structures_shown());
    // Uses records_, data_, inputs_ and verdicts_ as set just above, so it must come after them.
    assess_season();
    rebuild_tables();
}

// The season the inputs name, weighed on every cell; a text that is not a
// number leaves every figure empty, as a refused value does.
void coverage_compare_window::assess_season() {
    std::vector<std::string> problems;
    season_ = what_if_inputs_->season(problems);
    // The season is weighed only when its texts parse and rating data is present.
    if (problems.empty() && data_)
        what_if_result_ = assess_what_if(inputs_, *data_, records_, season_);
    else
        what_if_result_ = {std::vector<std::optional<what_if_figures>>(records_.size()), problems};
    what_if_inputs_->show_problems(what_if_result_.problems);
    what_ifs_ =
        what_if_view(comparison_, records_, what_if_result_, verdicts_, inputs_, season_, structures_shown());
}

void coverage_compare_window::on_what_if_changed() {
    assess_season();
    // The tables are rebuilt only while the what-if view is showing; otherwise the season is kept
    // ready for when it is turned on.
    if (what_if())
        rebuild_tables();
}

void coverage_compare_window::show_mode() {
    // The details grid is built without structures_shown, so the choice would have no effect there
    // and is disabled.
    structures_->setEnabled(!details());
    what_if_inputs_->setVisible(what_if());
    // The payment model's assumptions do not enter a season named outright.
    assumptions_->setVisible(!what_if());
    legend_->setText(what_if()
                         ? "Bold on yellow: the level chosen for the quote. Blue: the best within your "
                           "budget. Pays: what the coverage pays per acre in the season named; Left: "
                           "revenue plus payment less producer premium. Select a cell to read when it "
                           "pays; double-click a row (or press Enter) to choose its level."
                         : "Bold on yellow: the level chosen for the quote. Blue: the best within your "
                           "budget. Green (Details): the lowest producer premium per $100 of guarantee. "
                           "Payment figures are model estimates from simulated seasons, not "
                           "promises. Double-click a row (or press Enter) to choose its level.");
}

void coverage_compare_window::on_assumptions_changed() {
    if (!document_)
        return;
    // The panel's assumptions and budget go into the document, which is asked to check whether it
    // is modified before the window recomputes.
    document_->policy.risk = assumptions_->assumptions();
    document_->policy.budget = assumptions_->budget();
    document_->check_modified();
    recompute();
}

void coverage_compare_window::rebuild_tables() {
    // Old tables go later: a table's own activation may have led here.
    while (QLayoutItem* item = tables_layout_->takeAt(0)) {
        // Old tables are hidden at once and their names cleared, so crop_table and
        // whole_farm_table cannot find them before deleteLater runs.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setObjectName(QString());
            widget->deleteLater();
        }
        // Frees the layout item itself, stretch items included.
        delete item;
    }
    // The comparison's problems come first, then its notices, then the risk problems, one per
    // line; the label is hidden when there are none.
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
    // view_ and decisions_ hold one table per crop in the same order; the loop stops at the
    // shorter of the two, and what_ifs_ is bounds-checked on its own.
    for (std::size_t k = 0; k < view_.size() && k < decisions_.size(); ++k) {
        const comparison_view_table& table = view_[k];
        // Crop number 0 is the whole farm.
        const QString name = table.crop_number == 0
                                 ? QString("Whole Farm")
                                 : QString::fromUtf8(crop_display_name(table.crop_number).data());
        add_title(name);
        // The what-if view shows only its table and the line about when it pays, with no choice,
        // notes or chart.
        if (what_if() && k < what_ifs_.size()) {
            QTableWidget* shown = make_what_if_table(what_ifs_[k]);
            tables_layout_->addWidget(shown);
            add_what_if_said(what_ifs_[k], *shown);
            continue;
        }
        add_choice(decisions_[k]);
        tables_layout_->addWidget(details() ? make_table(table) : make_decision_table(decisions_[k]));
        add_table_notes(table.notes);
        add_chart(name, table.crop_number);
    }
    // When the comparison has no whole-farm table, a title and the reason take its place.
    if (comparison_.whole_farm.empty()) {
        add_title("Whole Farm");
        tables_layout_->addWidget(new QLabel(QString::fromStdString(comparison_.whole_farm_note)));
    }
    // The stretch keeps the tables at the top when the window is taller than they are.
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

// The budget's choice in a line, and why the others were passed over as a short list.
void coverage_compare_window::add_choice(const decision_view_table& table) {
    auto* choice = new QLabel(QString::fromStdString(table.choice));
    choice->setObjectName("choice");
    choice->setWordWrap(true);
    QFont font = choice->font();
    // The line is bold only when other levels were passed over.
    font.setBold(!table.passed_over.empty());
    choice->setFont(font);
    tables_layout_->addWidget(choice);
    if (table.passed_over.empty())
        return;
    QStringList lines;
    for (const std::string& line : table.passed_over)
        lines << QString::fromUtf8("\u2022 ") + QString::fromStdString(line);
    auto* passed = new QLabel(lines.join("\n"));
    passed->setObjectName("passed_over");
    passed->setWordWrap(true);
    tables_layout_->addWidget(passed);
}

void coverage_compare_window::add_chart(const QString& title, int crop_number) {
    const std::vector<coverage_chart_series> series = chart_series_of(crop_number, records_, risk_);
    auto* row = new QWidget(tables_host_);
    auto* charts = new QHBoxLayout(row);
    charts->setContentsMargins(0, 0, 0, 0);
    const compare_chart chart =
        new_risk_chart(title + ": producer premium and expected payment", series, row);
    // Charts are named after the crop's title, with fixed names for the whole farm.
    chart.view->setObjectName(crop_number == 0 ? QString("whole_farm_chart") : "chart_" + title);
    const compare_chart bad_year = new_bad_year_chart(title + ": worst-tenth revenue", series, row);
    bad_year.view->setObjectName(crop_number == 0 ? QString("whole_farm_bad_year_chart")
                                                  : "bad_year_chart_" + title);
    // The premium chart gets two thirds of the row and the bad-year chart one third.
    charts->addWidget(chart.box, 2);
    charts->addWidget(bad_year.box, 1);
    tables_layout_->addWidget(row);
}

QTableWidget* coverage_compare_window::new_table(int crop_number, std::size_t rows,
                                                 const std::vector<std::string>& headers) {
    auto* table = new QTableWidget(static_cast<int>(rows), static_cast<int>(headers.size()), tables_host_);
    // These are the names crop_table and whole_farm_table look up, which is how choose_cell finds
    // a table's crop.
    table->setObjectName(crop_number == 0 ? QString("whole_farm_table")
                                          : QString("crop_table_%1").arg(crop_number));
    QStringList labels;
    for (const std::string& header : headers)
        labels << QString::fromStdString(header);
    table->setHorizontalHeaderLabels(labels);
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With no vertical scroll bar, fit_height gives the table its full height.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Activation (a double-click, or Enter) chooses the cell's level.
    connect(table, &QAbstractItemView::activated, this,
            [this, table](const QModelIndex& index) { choose_cell(*table, index.row(), index.column()); });
    return table;
}

QTableWidget* coverage_compare_window::make_decision_table(const decision_view_table& shown) {
    std::vector<std::string_view> keys;
    // The decision columns' keys, so each header gets its help.
    for (const decision_column* column : shown.header_columns)
        keys.push_back(column->key);
    return filled_table(shown.crop_number, shown.headers, keys, shown.rows);
}

QTableWidget* coverage_compare_window::make_what_if_table(const what_if_view_table& shown) {
    return filled_table(shown.crop_number, shown.headers, shown.column_keys, shown.rows);
}

// When a cell pays, in a line under its table: the cell the user selects, or
// until then the best within the budget or the level chosen.
void coverage_compare_window::add_what_if_said(const what_if_view_table& shown, QTableWidget& table) {
    auto* said = new QLabel;
    said->setObjectName("what_if_said");
    said->setWordWrap(true);
    said->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Shows the text for one record, or hides the line when there is no record or no text.
    const auto say = [this, said](std::optional<std::size_t> record) {
        const std::string text =
            record ? what_if_said(inputs_, season_, records_, what_if_result_, *record) : std::string();
        said->setText(text.empty() ? QString() : "When it pays: " + QString::fromStdString(text));
        said->setVisible(!text.empty());
    };
    say(shown.said_record);
    // The handler holds its own copy of the record indices, because shown belongs to what_ifs_,
    // which the next recompute replaces.
    const std::vector<std::vector<std::size_t>> records = shown.records;
    connect(&table, &QTableWidget::currentCellChanged, said, [say, records](int row, int column) {
        // A row or column of -1 (no current cell), or a cell with no record, leaves the last text
        // in place.
        if (row >= 0 && column >= 0 && static_cast<std::size_t>(row) < records.size() &&
            static_cast<std::size_t>(column) < records[static_cast<std::size_t>(row)].size())
            say(records[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
    });
    tables_layout_->addWidget(said);
}

QTableWidget* coverage_compare_window::make_table(const comparison_view_table& shown) {
    return filled_table(shown.crop_number, shown.headers, shown.column_keys, shown.rows);
}

QTableWidget*
coverage_compare_window::filled_table(int crop_number, const std::vector<std::string>& headers,
                                      const std::vector<std::string_view>& keys,
                                      const std::vector<std::vector<comparison_view_cell>>& rows) {
    QTableWidget* table = new_table(crop_number, rows.size(), headers);
    for (std::size_t c = 0; c < keys.size(); ++c)
        set_header_help(*table, static_cast<int>(c), keys[c]);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            table->setItem(static_cast<int>(r), static_cast<int>(c), item_of(rows[r][c], c > 0));
    fit_height(*table);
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
    // The shown table's crop, levels and column structures, whichever view it is.
    int crop_number = -1;
    const std::vector<int>* levels = nullptr;
    const std::vector<unit_structure>* structures = nullptr;
    // Finds the view table whose named widget is this very table, and takes its crop, levels and
    // column structures.
    const auto find = [&](const auto& tables) {
        for (const auto& t : tables)
            if ((t.crop_number == 0 ? whole_farm_table() : crop_table(t.crop_number)) == &table) {
                crop_number = t.crop_number;
                levels = &t.levels;
                structures = &t.column_structure;
            }
    };
    // The view must be the one rebuild_tables drew: details first, then what if, then decisions.
    if (details())
        find(view_);
    else if (what_if())
        find(what_ifs_);
    else
        find(decisions_);
    // If the table was not found, or the cell is out of range, nothing changes and the result is
    // false.
    if (!levels || !structures || row >= static_cast<int>(levels->size()) ||
        column >= static_cast<int>(structures->size()))
        return false;
    // The row picks the level and the column's structure picks the input it sets. For example, row
    // 1 of levels {70, 75} in an enterprise column sets that crop's enterprise level to 75.
    const int level = (*levels)[static_cast<std::size_t>(row)];
    policy_inputs& inputs = document_->policy.inputs;
    switch ((*structures)[static_cast<std::size_t>(column)]) {
    case unit_structure::whole_farm:
        inputs.whole_farm_coverage_level = level;
        break;
    case unit_structure::enterprise:
        inputs.enterprise_coverage_level[crop_number] = level;
        break;
    case unit_structure::units:
        inputs.coverage_level[crop_number] = level;
        break;
    }
    // Recomputing here rebuilds the tables, so the table is not touched after this.
    document_->notify_inputs_changed();
    return true;
}

record_table coverage_compare_window::record_table_shown() const {
    // The record table follows the view shown; verdicts go in only when a budget is set.
    if (details())
        return comparison_record_table(records_, &risk_, budget_set_ ? &verdicts_ : nullptr);
    if (what_if())
        return what_if_view_record_table(inputs_, season_, records_, what_if_result_, structures_shown());
    return decision_record_table(records_, risk_, budget_set_ ? &verdicts_ : nullptr, structures_shown());
}

bool coverage_compare_window::details() const {
    return details_->isChecked();
}

void coverage_compare_window::set_details(bool on) {
    details_->setChecked(on);
}

bool coverage_compare_window::what_if() const {
    return what_if_->isChecked();
}

void coverage_compare_window::set_what_if(bool on) {
    what_if_->setChecked(on);
}

std::optional<unit_structure> coverage_compare_window::structures_shown() const {
    const QVariant only = structures_->currentData();
    // The first item, both structures, carries no data.
    if (!only.isValid())
        return std::nullopt;
    return static_cast<unit_structure>(only.toInt());
}

void coverage_compare_window::show_structures(std::optional<unit_structure> only) {
    // Null selects the first item, both side by side.
    structures_->setCurrentIndex(only ? structures_->findData(static_cast<int>(*only)) : 0);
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
    // Beside the scenario, named after it.
    QString suggested = document_ ? document_->suggested_path(" coverage.csv") : QString("coverage.csv");
    QString path =
        QFileDialog::getSaveFileName(this, "Export CSV", suggested, "CSV files (*.csv);;All files (*)");
    if (path.isEmpty())
        return;
    // The extension is added only when the name has none, so a name ending in .txt stays as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += ".csv";
    QString error;
    if (!export_csv(path, error))
        QMessageBox::warning(this, "Export CSV", error, QMessageBox::Ok);
}
