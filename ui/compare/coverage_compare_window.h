#pragma once

#include "model/policy_inputs.h"
#include "rating/coverage_comparison.h"
#include "rating/record_table.h"
#include "risk/comparison_view.h"
#include "risk/coverage_budget.h"
#include "risk/coverage_risk.h"
#include "risk/decision_view.h"
#include "risk/what_if.h"
#include "risk/what_if_view.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;
class QVBoxLayout;
class doc_zavo_calc;
class risk_assumptions_panel;
class what_if_inputs;

// "Compare Coverage": per rated crop and for the whole farm, the decision view
// (the coverage level at the left, a few figures per structure, side by side
// or one at a time, the budget's choice in a line) or, behind Details, every
// figure (premiums first, then what each buys), each with its charts; or,
// with What if, what each cell pays and leaves in a season the user names
// and when it pays. It follows its document: every input
// change on the form or a page, and every change of the assumptions panel, recomputes it. Choosing a cell
// (double-click or Enter) sets that coverage level in the document.
class coverage_compare_window : public QWidget {
    Q_OBJECT
public:
    // Item data roles marking a figure cell.
    static constexpr int chosen_role = Qt::UserRole + 1; // the document's level for the structure
    static constexpr int lowest_role = Qt::UserRole + 2; // lowest producer premium per $100 of the table
    static constexpr int best_role = Qt::UserRole + 3;   // best within the budget by the objective

    explicit coverage_compare_window(doc_zavo_calc& document, QWidget* parent = nullptr);

    doc_zavo_calc* document() const { return document_; }
    const coverage_comparison& comparison() const { return comparison_; }
    // The comparison's cells in record order, their payment figures and budget verdicts.
    const std::vector<coverage_record>& records() const { return records_; }
    const risk_assessment& risk() const { return risk_; }
    const std::vector<budget_verdict>& verdicts() const { return verdicts_; }
    risk_assumptions_panel& assumptions_panel() const { return *assumptions_; }
    // The table shown for the crop ("crop_table_N"), or the whole farm's ("whole_farm_table"): the
    // decision view's, or every figure with Details; null when absent.
    QTableWidget* crop_table(int crop_number) const;
    QTableWidget* whole_farm_table() const;

    const std::vector<decision_view_table>& decisions() const { return decisions_; }
    void set_details(bool on);
    bool details() const;
    // The what-if view in place of the decision view (Details goes off).
    const std::vector<what_if_view_table>& what_ifs() const { return what_ifs_; }
    void set_what_if(bool on);
    bool what_if() const;
    // The season the what-if inputs name and what each record pays in it.
    const what_if_season& season() const { return season_; }
    const what_if_result& what_if_results() const { return what_if_result_; }
    // Both structures of a crop side by side (nullopt), or one.
    void show_structures(std::optional<unit_structure> only);

    void recompute();
    // What the tables show, a record per cell shown: the decision view's
    // fields, or with Details every field with its payment figures (and the
    // budget's mark when a budget is set), as tab-separated text (Copy) and
    // as CSV (Export).
    std::string tab_separated_text() const;
    std::string csv_text() const;
    bool export_csv(const QString& path, QString& error) const;
    // Sets the document's level for the cell's structure; false when the cell chooses nothing.
    bool choose_cell(const QTableWidget& table, int row, int column);

private:
    void rebuild_tables();
    record_table record_table_shown() const;
    void add_table_notes(const std::vector<std::string>& notes);
    // The crop's chart; crop 0 is the whole farm.
    void add_chart(const QString& title, int crop_number);
    // A table of the rows under their headers, each header with its key's help.
    QTableWidget* filled_table(int crop_number, const std::vector<std::string>& headers,
                               const std::vector<std::string_view>& keys,
                               const std::vector<std::vector<comparison_view_cell>>& rows);
    QTableWidget* make_table(const comparison_view_table& shown);
    QTableWidget* make_decision_table(const decision_view_table& shown);
    QTableWidget* new_table(int crop_number, std::size_t rows, const std::vector<std::string>& headers);
    void add_choice(const decision_view_table& table);
    QTableWidget* make_what_if_table(const what_if_view_table& shown);
    void add_what_if_said(const what_if_view_table& shown, QTableWidget& table);
    void assess_season();
    void on_what_if_changed();
    void show_mode();
    std::optional<unit_structure> structures_shown() const;
    void on_assumptions_changed();
    void on_copy();
    void on_export();
    void update_title();

    QPointer<doc_zavo_calc> document_;
    coverage_comparison comparison_;
    std::vector<coverage_record> records_;
    risk_assessment risk_;
    std::vector<budget_verdict> verdicts_;
    bool budget_set_ = false;
    std::vector<comparison_view_table> view_;
    std::vector<decision_view_table> decisions_;
    policy_inputs inputs_; // as last compared
    const reference_data* data_ = nullptr;
    what_if_season season_;
    what_if_result what_if_result_;
    std::vector<what_if_view_table> what_ifs_;
    QCheckBox* details_;
    QCheckBox* what_if_;
    QLabel* legend_;
    what_if_inputs* what_if_inputs_;
    QComboBox* structures_;
    risk_assumptions_panel* assumptions_;
    QLabel* notices_;
    QVBoxLayout* tables_layout_;
    QWidget* tables_host_;
};
