// Fuzzes the content loader one file at a time (the input as in ContentInput.h). Beyond the
// sanitizers it holds the loader to its promises: a problem is named by its file, and
// content that loads without problems has the records the game cannot start without.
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
    const std::string named = FuzzContent::Folder + "/" + input->file + ":";
    for (const std::string& line : result.Errors)
        if (line.rfind(named, 0) != 0)
            Fuzz::Failure("a problem with " + input->file + " is reported as: " + Fuzz::Printable(line, 300));
    if (result.Ok()) {
        const GameContent& c = result.Content;
        if (c.Balls.empty() || c.Layouts.empty() || c.Blocks.empty() || c.Palettes.empty())
            Fuzz::Failure("content without balls, layouts, shapes or palettes loads without a problem");
    }
    return 0;
}
