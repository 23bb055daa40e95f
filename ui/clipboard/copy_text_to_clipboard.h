#pragma once

#include <string_view>

class QWidget;
struct checked_listing;
class text_clipboard;

// Puts a listing on the clipboard as plain text (CR LF line ends kept). A
// failure is shown to the user in a message box owned by `owner`; the text is
// then lost and the caller goes on unchanged.
void copy_text_to_clipboard(QWidget* owner, std::string_view text);

// Puts a checked listing on the clipboard; one that is refused (an input no
// one can mean, a figure that is not finite) is not copied, and a message box
// owned by `owner` says why.
void copy_listing_to_clipboard(QWidget* owner, const checked_listing& listing);

// The clipboard copy_text_to_clipboard uses; the system clipboard unless
// another was set. Passing null restores the system clipboard.
text_clipboard& active_clipboard();
void set_active_clipboard(text_clipboard* clipboard);
