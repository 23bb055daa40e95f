#pragma once

#include "model/profile_store.h"
#include "model/scenario_check.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QSettings;
class QTemporaryFile;

// The profile store on QSettings: either the current user's own store of the
// application (the registry key Software\Tolvan\Zavo Calculator 2002 on
// Windows, the per-user config file on Linux), or an INI file such as a saved
// scenario. A section is a QSettings group.
class qsettings_profile_store final : public profile_store {
public:
    static constexpr const char* organisation_name = "Tolvan";
    static constexpr const char* application_name = "Zavo Calculator 2002";

    enum class ini_access {
        read,    // the file must exist and be readable; writes are ignored
        update,  // read what is there, write into it
        replace, // start from an empty file
    };
    enum class store_status { ok, missing, unreadable, format_error, access_error };
    // What the current user's store does with a settings file that fails the
    // checks of a scenario file (not a regular file, larger than a scenario
    // may be), which would hang or stall every start-up.
    enum class user_access {
        read,   // the tool: the file is left where it is and not read; writes are ignored
        update, // the app: the file is renamed aside, and the settings start afresh
    };

    // The current user's store of the application.
    explicit qsettings_profile_store(user_access access = user_access::update);
    qsettings_profile_store(const std::string& ini_path, ini_access access);
    ~qsettings_profile_store() override;
    qsettings_profile_store(const qsettings_profile_store&) = delete;
    qsettings_profile_store& operator=(const qsettings_profile_store&) = delete;

    // Callers must tell an unreadable file from an empty one: a scenario that
    // cannot be read is reported, not shown as defaults.
    bool ok() const { return status() == store_status::ok; }
    store_status status() const;
    // The file (or registry path) the store reads and writes.
    std::string location() const;
    // Every value of the section, in the store's order.
    std::vector<stored_value> section_values(const std::string& section) const;
    // The groups the store holds, and the names of values outside any group.
    std::vector<std::string> group_names() const;
    std::vector<std::string> ungrouped_names() const;
    // Why a file opened for reading could not be read; empty otherwise.
    const std::string& open_problem() const { return open_problem_; }
    // The user's store: why its settings file was not read and what became of
    // it ("cannot read F: is a FIFO, not a regular file; it was renamed to
    // F.set-aside and the inputs start from their defaults"); empty when it
    // was read or there was none.
    const std::string& set_aside_notice() const { return set_aside_notice_; }
    // Another view of the same store (the app keeps its window placement
    // there); null when the store has no file to share.
    std::unique_ptr<QSettings> open_same_store() const;
    // Writes pending changes out; false when they could not be written.
    bool flush() override;
    // A scenario file keeps every digit of its decimals; the user's settings
    // keep six places.
    void set_keep_every_digit(bool keep) { keep_every_digit_ = keep; }
    bool keeps_every_digit() const override { return keep_every_digit_; }

    int read_integer(const std::string& section, const std::string& name, int default_value) override;
    void write_integer(const std::string& section, const std::string& name, int value) override;
    std::string read_string(const std::string& section, const std::string& name,
                            const std::string& default_value) override;
    void write_string(const std::string& section, const std::string& name, const std::string& value) override;
    std::optional<std::string> read_text(const std::string& section, const std::string& name) override;
    // A file read here gives a value's text as the file writes it whenever
    // QSettings would read it otherwise (qsettings_ini_form tells).
    std::optional<std::string> read_text_as_written(const std::string& section,
                                                    const std::string& name) override;

private:
    std::optional<std::string> raw_text(const std::string& section, const std::string& name) const;
    using section_texts = std::unordered_map<std::string, std::optional<std::string>>;
    const section_texts& read_only_section(const std::string& section) const;

    // A store that takes no writes never changes: each section is read from
    // QSettings once, and a scenario's hundreds of reads (most of them of
    // absent values) are lookups.
    mutable std::unordered_map<std::string, section_texts> read_only_sections_;

    // The file's values as written, by group, read when first asked for.
    mutable std::unordered_map<std::string, std::map<std::string, std::string>> written_lines_;

    // Qt spells file names in UTF-8: a file whose name is not is read from a
    // copy, taken on the name's own bytes.
    std::unique_ptr<QTemporaryFile> copy_;
    std::unique_ptr<QSettings> settings_;
    store_status open_status_ = store_status::ok;
    std::string path_;
    std::string open_problem_;
    std::string set_aside_notice_;
    bool writable_ = true;
    bool keep_every_digit_ = false;
};

// A short sentence for the user about a store that is not ok ("cannot read
// FILE: no such file"); empty when it is.
std::string describe_status(const qsettings_profile_store& store);
