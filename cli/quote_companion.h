#pragma once

#include <string>

struct farm_policy;
struct quote_context;

// The printed quote is laid out with Qt Gui, which maps dozens of libraries
// (X11, EGL, D-Bus) at start-up. zavo leaves it to a companion program,
// zavo-quote, the same tool with the quote laid out in process, so no other
// command pays for it.

// Lays out and writes the quote as write_quote_pdf_file does.
using quote_pdf_writer = bool (*)(const farm_policy& policy, const quote_context& context,
                                  const std::string& path, bool a4_paper, std::string& error);

// The program's own quote writer: set by zavo-quote, none in zavo.
void set_quote_pdf_writer(quote_pdf_writer writer);
quote_pdf_writer installed_quote_pdf_writer();

// Replaces this process with zavo-quote on the same arguments (`argv` as main
// got it). It is looked for beside the running program's own file only (in
// the install tree, in the library-executables folder the install puts it
// in; in the build tree, next to zavo). Returns only when it cannot be run,
// having said why: the exit status to end with.
int run_quote_companion(char** argv);
