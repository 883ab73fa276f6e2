// The answers to --help and --version.
#pragma once

// Writes the short usage of the program named `program` on standard output.
void print_usage(const char* program);
// Writes the program's name and version on standard output.
void print_version(const char* program, const char* version);
