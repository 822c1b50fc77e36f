#pragma once
// Running the system's tools from a test: a text quoted for the shell, and what a command
// writes to its standard output.
#include <string>

std::string ShellQuoted(const std::string& strText);
std::string CommandOutput(const std::string& strCommand);
