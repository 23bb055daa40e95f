#pragma once

// The zavo tool on the command line `argv`: reads it, loads the rating data,
// runs the command's function and finishes standard output; the exit status.
int run_tool(int argc, char** argv);
