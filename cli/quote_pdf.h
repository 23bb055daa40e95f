#pragma once

#include <string>

struct farm_policy;
struct quote_context;

// Writes the printed quote of the policy, dated today, as a PDF, without a
// display (Qt's offscreen platform), whole or not at all; a file at the path
// is replaced only when it is a PDF. False with the reason when it cannot be
// written.
bool write_quote_pdf_file(const farm_policy& policy, const quote_context& context, const std::string& path,
                          bool a4_paper, std::string& error);
