// Opening the model file and creating the generated program's file.
#include "driver/model_files.h"

#include <cerrno>
#include <cstring>

#include "driver/file_system.h"
#include "ground/report.h"
#include "scanner/scanner.h"

// Why a file could not be opened, in a check's words.
static std::string reason(int error)
{
    switch (error) {
    case ENOENT: return "no such file";
    case EACCES: return "permission denied";
    case EISDIR: return "a directory";
    case EIO: return "a read error";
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
        int error = 0;
        std::FILE* in = open_for_reading(*name, error);
        // A file that opens but cannot be read (a device that reports an
        // error, /proc/self/mem) fails at its first read, which is done
        // here, before the program's file is created: a read error,
        // whatever the platform calls it.
        if (in != nullptr && !read_model_start(in)) {
            std::fclose(in);
            in = nullptr;
            error = EIO;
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

std::FILE* create_output(const std::string& name, std::FILE* model, const std::string& model_name)
{
    if (is_same_file(model, name))
        report_fatal(1, "KORVEL: %s is the model file %s; nothing is written\n", name.c_str(),
                     model_name.c_str());
    std::FILE* out = create_for_writing(name);
    if (out == nullptr)
        report_fatal(1, "KORVEL: could not open %s\n", name.c_str());
    return out;
}

std::FILE* open_nothing()
{
    std::FILE* out = std::fopen(null_device, "wb");
    if (out == nullptr)
        report_fatal(1, "KORVEL: could not open %s\n", null_device);
    return out;
}
