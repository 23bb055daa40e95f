#pragma once

#include "ui/clipboard/text_clipboard.h"

// The system clipboard through QClipboard. Qt reports no error codes, so the
// failures it can see carry code 0: no application object (nothing to open)
// and a text that does not read back (not taken).
class system_clipboard final : public text_clipboard {
public:
    clipboard_report put_text(std::string_view text) override;
};
