#pragma once

#include <string_view>

// Where copied listings go. The desktop uses the system clipboard; tests put
// a clipboard of their own in its place.
enum class clipboard_outcome {
    copied,
    no_memory,   // the text could not be prepared for transfer
    cannot_open, // the clipboard is not available (held elsewhere, no display)
    not_taken,   // the clipboard did not keep the text
};

struct clipboard_report {
    clipboard_outcome outcome = clipboard_outcome::copied;
    int error_code = 0; // the platform's code, where it gives one
};

class text_clipboard {
public:
    virtual ~text_clipboard() = default;
    // Replaces the clipboard's content by the plain text, bytes unchanged.
    virtual clipboard_report put_text(std::string_view text) = 0;
};
