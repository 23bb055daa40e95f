#pragma once

#include "model/farm_policy.h"
#include "model/risk_assumptions.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QWidget;
class document_view;
class profile_store;
class rating_data_source;

// One policy scenario. A new document starts from the stored settings; closing
// its window writes the form into the policy, and destroying it writes the
// policy back to the settings (unless its changes were discarded), so the
// document destroyed last of those kept decides what the next run starts from. A document can also be read
// from and written to a scenario file.
class doc_zavo_calc : public QObject {
    Q_OBJECT
public:
    // Without a data source the policy rates on the built-in tables.
    explicit doc_zavo_calc(profile_store& settings, rating_data_source* rating_data = nullptr);
    ~doc_zavo_calc() override;

    farm_policy policy;

    // New document: the stored settings over the defaults, with the agent's
    // own quote details; a new farm keeps none of the last farmer's units.
    enum class new_start { remembered_inputs, new_farm };
    bool on_new_document(new_start start = new_start::remembered_inputs);
    // Document from a scenario file: the defaults, then the file. A file that
    // cannot be read gives false and the reason; the document then stays
    // uninitialised and never writes the settings.
    bool on_open_document(const QString& path, QString& error);
    // Writes the form into the policy and the policy into the scenario file.
    bool on_save_document(const QString& path, QString& error);
    // The document's window is closing: the form goes into the policy.
    void on_close_document();

    // Inputs (or quote details) that differ from what was last read from or
    // written to the document's file, or, without a file, from what the
    // document started with once its form was filled.
    bool is_modified() const { return modified_; }
    // The inputs as they are now count as unchanged (a new document whose form
    // has just been filled).
    void take_unchanged_inputs();
    // "Discard" answered for the coming close: the document then leaves the
    // remembered settings as they are. False again when the close did not happen.
    void set_discarded(bool discarded) { discarded_ = discarded; }
    // Takes the form into the policy and compares it with the file's content;
    // emits modified_changed when the answer changes.
    void check_modified();

    // The view list changed: the document's form, or null when none is attached.
    void set_main_view(document_view* view);
    document_view* main_view() const;

    // "Show Crops": the form into the policy, the calculator sheet (which
    // `run_sheet` opens over the view's window), then the views rebuild their
    // state and county lists.
    void on_show_crops(const std::function<void(QWidget* owner)>& run_sheet);
    void update_all_views();
    // File > Quote Details: new details count as a change to save; the
    // agent's own are remembered for every new quote.
    void set_quote_details(const quote_details& details);
    // An input changed on the form or a page: windows that follow the document recompute.
    void notify_inputs_changed() { emit inputs_changed(); }

    // The directory of the rating data in use; empty for the built-in tables.
    QString rating_data_directory() const;

    // "ZavoCalc1" for a new document, the file name once read or saved.
    const QString& title() const { return title_; }
    void set_title(const QString& title);
    // The scenario file behind the document; empty until opened or saved.
    const QString& path_name() const { return path_name_; }
    // The scenario's name without its file's extension ("farm" for farm.zavo),
    // the title until it has a file.
    QString scenario_name() const;
    // Where a file made from the document is offered: the scenario's folder
    // and name with `extension` (".pdf"); the name alone without a file.
    QString suggested_path(const QString& extension) const;
    // Mistakes found in the scenario file when it was opened.
    const QStringList& open_warnings() const { return open_warnings_; }

signals:
    void title_changed(const QString& title);
    void inputs_changed();
    void modified_changed(bool modified);
    // The document was written to the scenario file at `path`.
    void saved(const QString& path);
    // The rating data in use changed: an open calculator sheet re-rates.
    void rating_data_changed();

private:
    void set_path_name(const QString& path);
    void mark_saved();
    void save_settings();

    void on_rating_data_changed();

    profile_store& settings_;
    rating_data_source* rating_data_;
    std::shared_ptr<const reference_data> data_in_use_; // alive while the policy rates on it
    QPointer<QWidget> main_view_widget_;                // null once the view is gone, and main_view_ with it
    document_view* main_view_ = nullptr;
    bool initialised_ = false;
    QString title_;
    QString path_name_;
    // The inputs as last read from or written to the file; none without a file.
    std::optional<policy_inputs> saved_inputs_;
    risk_assumptions saved_risk_;
    coverage_budget saved_budget_;
    quote_details saved_quote_;
    bool modified_ = false;
    bool discarded_ = false;
    QStringList open_warnings_;
};
