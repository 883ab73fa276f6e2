// Opening the model file and creating the generated program's file.
#include "driver/model_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "ground/report.h"

// Why a file could not be opened, in a check's words.
static std::string reason(int error)
{
    switch (error) {
    case ENOENT: return "no such file";
    case EACCES: return "permission denied";
    case EISDIR: return "a directory";
    default: return std::strerror(error);
    }
}

std::FILE* open_model(const std::string& fname, const std::string& arg, std::string& opened)
{
    const std::string fn_in = fname + ".mod";
    const std::string fn_in2 = fname + ".mdl";
    // Without an extension the argument is the base name, which names no
    // model file of its own.
    bool as_named = arg != fname && arg != fn_in && arg != fn_in2;
    std::string why;
    for (const std::string* name : {&fn_in, &fn_in2, &arg}) {
        if (name == &arg && !as_named)
            break;
        std::FILE* in = std::fopen(name->c_str(), "r");
        int error = errno;
        // A directory opens but cannot be read: it is no model file, and
        // the program's file must not be created for it.
        struct stat info;
        if (in != nullptr && fstat(fileno(in), &info) == 0 && S_ISDIR(info.st_mode)) {
            std::fclose(in);
            in = nullptr;
            error = EISDIR;
        }
        if (in == nullptr) {
            why += (why.empty() ? "" : " or ") + *name + " (" + reason(error) + ")";
            continue;
        }
        opened = *name;
        return in;
    }
    report_fatal_explained(1, {}, "could not open " + why,
                           "KORVEL: could not open %s or %s\n", fn_in.c_str(), fn_in2.c_str());
}

// Whether `path`, followed through links, is the file open as `model`.
static bool is_same_file(std::FILE* model, const std::string& path)
{
    struct stat in;
    struct stat out;
    return fstat(fileno(model), &in) == 0 && stat(path.c_str(), &out) == 0 &&
           in.st_dev == out.st_dev && in.st_ino == out.st_ino;
}

std::FILE* create_output(const std::string& name, std::FILE* model, const std::string& model_name)
{
    if (is_same_file(model, name))
        report_fatal(1, "KORVEL: %s is the model file %s; nothing is written\n", name.c_str(),
                     model_name.c_str());
    std::FILE* out = std::fopen(name.c_str(), "w");
    if (out == nullptr)
        report_fatal(1, "KORVEL: could not open %s\n", name.c_str());
    return out;
}

std::FILE* open_nothing()
{
    std::FILE* out = std::fopen("/dev/null", "w");
    if (out == nullptr)
        report_fatal(1, "KORVEL: could not open %s\n", "/dev/null");
    return out;
}
