// zavo: rates a stored or saved scenario exactly as the calculator pages
// would, and prints what they show or copy (cli/tool_main.h).

#include "cli/tool_main.h"

int main(int argc, char** argv) {
    return run_tool(argc, argv);
}
