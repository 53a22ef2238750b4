// The tool's commands. Each takes the arguments after its name and returns
// the process exit code; messages go to stderr, results to stdout.
#pragma once

namespace dicttool {

int RunBuild(int argc, char** argv);
int RunCheck(int argc, char** argv);
int RunShow(int argc, char** argv);

}  // namespace dicttool
