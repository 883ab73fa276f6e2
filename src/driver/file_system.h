// The files of a run as the platform opens them. Names are UTF-8
// everywhere in the program; only here do they become the platform's own
// (UTF-16 on Windows). Files are read and written as bytes, with no
// translation of line ends, so that every platform writes the same bytes.
#pragma once
#include <cstdio>
#include <string>

// The characters that end a directory part of a path: '/' everywhere, and
// '\' on Windows too.
extern const char* const path_separators;

// Opens the file `name` for reading. A directory counts as not opened.
// Gives nullptr when it does not open, with `error` set to the errno value
// (EISDIR for a directory).
std::FILE* open_for_reading(const std::string& name, int& error);

// Creates (or truncates) the file `name` for writing; nullptr when that
// fails. The file can be removed while it is open (remove_open_file).
std::FILE* create_for_writing(const std::string& name);

// Whether `path`, followed through links, is the file open as `file`.
bool is_same_file(std::FILE* file, const std::string& path);

// The name of the device that takes any text and keeps none.
extern const char* const null_device;

// A UTF-8 text in the platform's own form: UTF-16 on Windows, where the
// wide-character functions take it (a file's name, a command line), the
// same bytes elsewhere. remove_open_file takes a file's name in this form,
// made before it is needed: an interrupted run removes its file where it
// may not allocate.
#ifdef _WIN32
using native_name = std::wstring;
#else
using native_name = std::string;
#endif
native_name to_native_name(const std::string& name);

// Removes the file `name`, also while this process holds it open; safe in
// a signal handler and in a console's control handler.
void remove_open_file(const native_name& name);
