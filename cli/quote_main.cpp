// zavo-quote: the zavo tool with the printed quote laid out in process.
// `zavo quote` hands over to it (cli/quote_companion.h).

#include "cli/quote_companion.h"
#include "cli/quote_pdf.h"
#include "cli/tool_main.h"

int main(int argc, char** argv) {
    set_quote_pdf_writer(write_quote_pdf_file);
    return run_tool(argc, argv);
}
