#pragma once

#include <string_view>

class QWidget;
class text_clipboard;

// Puts a listing on the clipboard as plain text (CR LF line ends kept). A
// failure is shown to the user in a message box owned by `owner`; the text is
// then lost and the caller goes on unchanged.
void copy_text_to_clipboard(QWidget* owner, std::string_view text);

// The clipboard copy_text_to_clipboard uses; the system clipboard unless
// another was set. Passing null restores the system clipboard.
text_clipboard& active_clipboard();
void set_active_clipboard(text_clipboard* clipboard);
