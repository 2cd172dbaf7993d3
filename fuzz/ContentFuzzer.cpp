// Fuzzes the content loader one file at a time (the input as in ContentInput.h). Beyond the
// sanitizers it holds the loader to its promises: a problem is named by the file it lies
// in, and content that loads without problems has the records the game cannot start
// without.
#include "ContentInput.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzContent::ReadShipped();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<FuzzContent::Input> input = FuzzContent::Split(data, size);
    if (!input)
        return 0;
    const ContentLoadResult result = FuzzContent::LoadWith(input->file, input->text);

    if (result.FilesRead > static_cast<int>(FuzzContent::Files.size()))
        Fuzz::Failure("read " + std::to_string(result.FilesRead) + " files");
    // The shipped files are good alone, so every problem lies in the replaced file, or in
    // the roster, which must fit the kinds of balls.toml.
    auto names = [&](const std::string& line, const char* file) {
        return line.rfind(FuzzContent::Folder + "/" + file + ":", 0) == 0;
    };
    for (const std::string& line : result.Errors) {
        const bool roster = input->file == ContentLoader::c_BallsFile && names(line, ContentLoader::c_RosterFile);
        if (!names(line, input->file.c_str()) && !roster)
            Fuzz::Failure("a problem with " + input->file + " is reported as: " + Fuzz::Printable(line, 300));
    }
    if (result.Ok()) {
        const GameContent& c = result.Content;
        if (c.Balls.empty() || c.Layouts.empty() || c.Blocks.empty() || c.Palettes.empty())
            Fuzz::Failure("content without balls, layouts, shapes or palettes loads without a problem");
    }
    return 0;
}
