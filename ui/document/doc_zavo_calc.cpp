#include "ui/document/doc_zavo_calc.h"

#include "model/profile_store.h"
#include "model/risk_scenario.h"

#include "ui/data/rating_data_source.h"
#include "ui/document/document_view.h"
#include "ui/document/scenario_file.h"
#include "ui/document/settings_failure_report.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

doc_zavo_calc::doc_zavo_calc(profile_store& settings, rating_data_source* rating_data)
    : settings_(settings), rating_data_(rating_data) {
    if (rating_data_) {
        data_in_use_ = rating_data_->shared_data();
        policy.data = data_in_use_.get();
        connect(rating_data_, &rating_data_source::data_changed, this,
                &doc_zavo_calc::on_rating_data_changed);
    }
}

void doc_zavo_calc::on_rating_data_changed() {
    // The inputs stay as they are (a reference yield the user typed included);
    // only the figures rated from them change.
    data_in_use_ = rating_data_->shared_data();
    policy.data = data_in_use_.get();
    update_all_views();
    emit rating_data_changed();
}

QString doc_zavo_calc::rating_data_directory() const {
    if (!rating_data_ || rating_data_->is_builtin())
        return {};
    return QDir::toNativeSeparators(rating_data_->directory());
}

QString doc_zavo_calc::scenario_name() const {
    return path_name_.isEmpty() ? title_ : QFileInfo(path_name_).completeBaseName();
}

QString doc_zavo_calc::suggested_path(const QString& extension) const {
    const QString name = scenario_name() + extension;
    return path_name_.isEmpty() ? name : QFileInfo(path_name_).dir().filePath(name);
}

doc_zavo_calc::~doc_zavo_calc() {
    // A document that never got its inputs (a file that could not be read) must
    // not overwrite what the last real document stored.
    if (initialised_ && !discarded_)
        save_settings();
}

void doc_zavo_calc::save_settings() {
    policy.save_settings(settings_);
    save_risk_assumptions(policy.risk, settings_);
    if (!settings_.flush())
        report_settings_write_failure(main_view_widget_ ? main_view_widget_->window() : nullptr);
}

bool doc_zavo_calc::on_new_document(new_start start) {
    policy.load_settings(settings_);
    // A stored assumption no one can mean keeps its default, as a stored input would.
    load_risk_assumptions(settings_, policy.risk);
    recall_quote_details(policy.quote, settings_);
    if (start == new_start::new_farm)
        policy.start_new_farm();
    initialised_ = true;
    return true;
}

bool doc_zavo_calc::on_open_document(const QString& path, QString& error) {
    policy.reset_defaults();
    open_warnings_.clear();
    if (!read_scenario_file(policy, path, error, open_warnings_))
        return false;
    initialised_ = true;
    set_path_name(path);
    mark_saved();
    return true;
}

bool doc_zavo_calc::on_save_document(const QString& path, QString& error) {
    if (document_view* view = main_view())
        view->save_to_policy();
    if (!write_scenario_file(policy, path, error))
        return false;
    set_path_name(path);
    mark_saved();
    emit saved(path);
    return true;
}

void doc_zavo_calc::mark_saved() {
    saved_inputs_ = policy.inputs;
    saved_risk_ = policy.risk;
    saved_budget_ = policy.budget;
    saved_quote_ = policy.quote;
    if (modified_) {
        modified_ = false;
        emit modified_changed(false);
    }
}

void doc_zavo_calc::take_unchanged_inputs() {
    if (document_view* view = main_view())
        view->save_to_policy();
    mark_saved();
}

void doc_zavo_calc::check_modified() {
    if (!saved_inputs_)
        return;
    bool modified = false;
    document_view* view = main_view();
    if (path_name_.isEmpty()) {
        // Without a file the form goes into the policy only when the window
        // closes or the sheet opens, as before; the question compares a copy.
        farm_policy current = policy;
        if (view)
            view->save_form_into(current);
        modified = current.inputs != *saved_inputs_ || current.quote != saved_quote_ ||
                   current.risk != saved_risk_ || current.budget != saved_budget_;
    } else {
        if (view)
            view->save_to_policy();
        modified = policy.inputs != *saved_inputs_ || policy.quote != saved_quote_ ||
                   policy.risk != saved_risk_ || policy.budget != saved_budget_;
    }
    if (modified != modified_) {
        modified_ = modified;
        emit modified_changed(modified_);
    }
}

void doc_zavo_calc::set_quote_details(const quote_details& details) {
    policy.quote = details;
    remember_quote_details(details, settings_);
    if (!settings_.flush())
        report_settings_write_failure(main_view_widget_ ? main_view_widget_->window() : nullptr);
    check_modified();
    notify_inputs_changed(); // what the farmer buys may have changed
}

void doc_zavo_calc::on_close_document() {
    if (document_view* view = main_view())
        view->save_to_policy();
}

void doc_zavo_calc::set_main_view(document_view* view) {
    main_view_ = view;
    main_view_widget_ = view ? view->view_widget() : nullptr;
}

document_view* doc_zavo_calc::main_view() const {
    return main_view_widget_ ? main_view_ : nullptr;
}

void doc_zavo_calc::on_show_crops(const std::function<void(QWidget* owner)>& run_sheet) {
    QWidget* owner = nullptr;
    if (document_view* view = main_view()) {
        view->save_to_policy();
        owner = main_view_widget_->window();
    }
    run_sheet(owner);
    update_all_views();
    check_modified();
}

void doc_zavo_calc::update_all_views() {
    if (document_view* view = main_view())
        view->on_update();
    notify_inputs_changed();
}

void doc_zavo_calc::set_title(const QString& title) {
    if (title == title_)
        return;
    title_ = title;
    emit title_changed(title_);
}

void doc_zavo_calc::set_path_name(const QString& path) {
    path_name_ = path;
    set_title(QFileInfo(path).fileName());
}
