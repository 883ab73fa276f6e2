// Opening the model file and creating the generated program's file.
#pragma once
#include <cstdio>
#include <string>

// Opens the model file for the base name `fname` derived from the argument
// `arg`: fname.mod, else fname.mdl, else, when the argument carries an
// extension, the file exactly as named (an extension written in upper case
// on disk). Sets `opened` to the name of the file opened; its first byte
// is read by then (read_model_start). A directory, and a file whose first
// read fails, count as not opened. When none opens, reports it and ends
// the run with status 1.
std::FILE* open_model(const std::string& fname, const std::string& arg, std::string& opened);

// Creates (or truncates) the file `name` for the generated program. Refuses
// when it is the model file `model` itself, through a link or under another
// name, before anything is truncated. Either failure is reported and ends
// the run with status 1.
std::FILE* create_output(const std::string& name, std::FILE* model, const std::string& model_name);
// A stream that takes the generated program and keeps none of it, for a
// check, which writes no file.
std::FILE* open_nothing();
