/*
 * Routes copied text to the active clipboard, which is the system clipboard unless a replacement
 * was set, and turns each failed outcome of put_text into a warning box titled with the
 * application's display name. A checked listing that is not shown never reaches the clipboard; its
 * problems are listed in the box instead.
 */
#include "ui/clipboard/copy_text_to_clipboard.h"

#include "rating/checked_listings.h"
#include "text/c_format.h"
#include "ui/clipboard/system_clipboard.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

namespace {

// Set by set_active_clipboard and not owned here, so whoever sets it keeps it alive until it is
// replaced or reset to null.
text_clipboard* replacement_clipboard = nullptr;

void show_clipboard_failure(QWidget* owner, const std::string& message) {
    QMessageBox::warning(owner, QGuiApplication::applicationDisplayName(), QString::fromStdString(message),
                         QMessageBox::Ok);
}

} // namespace

text_clipboard& active_clipboard() {
    // Built on the first call even while a replacement is set, so restoring null always has a
    // clipboard to fall back on.
    static system_clipboard system;
    if (replacement_clipboard != nullptr) {
        return *replacement_clipboard;
    }
    return system;
}

void set_active_clipboard(text_clipboard* clipboard) {
    replacement_clipboard = clipboard;
}

void copy_text_to_clipboard(QWidget* owner, std::string_view text) {
    const clipboard_report report = active_clipboard().put_text(text);
    switch (report.outcome) {
    case clipboard_outcome::copied:
        break;
    case clipboard_outcome::no_memory:
        show_clipboard_failure(owner, "No memory for clipboard text");
        break;
    case clipboard_outcome::cannot_open:
        // The platform's code goes into the message; the system clipboard reports 0.
        show_clipboard_failure(owner, c_format("Unable to open clipboard (%d)", report.error_code));
        break;
    case clipboard_outcome::not_taken:
        show_clipboard_failure(owner, c_format("Unable to copy text to clipboard (%d)", report.error_code));
        break;
    }
}

void copy_listing_to_clipboard(QWidget* owner, const checked_listing& listing) {
    if (listing.shown()) {
        copy_text_to_clipboard(owner, listing.text);
        return;
    }
    // Each problem follows the heading on a line of its own.
    std::string message = "The listing was not copied:";
    for (const std::string& problem : listing.problems)
        message += "\n" + problem;
    show_clipboard_failure(owner, message);
}
