/*
 * Asks fontconfig for the bold face of a family and returns the path of its file.
 * FindInterfaceFont tries its families in order of preference through FindFamily and stops at the
 * first that yields a path. An empty string stands for failure throughout, whether fontconfig did
 * not start or the family is not installed.
 */
#include "FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <strings.h>

namespace Engine {

std::string FontLocator::FindFamily(const std::string& family)
{
    if (FcInit() == FcFalse)
        return {};
    std::string path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (pattern == nullptr)
        return {};
    // Set before the substitutions, which fill in only what the pattern leaves open, so bold is
    // not replaced by the default weight.
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        FcChar8* matchedFamily = nullptr;
        // fontconfig always answers with something; keep it only if the family is right.
        if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
            strcasecmp(reinterpret_cast<const char*>(matchedFamily), family.c_str()) == 0 &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            path = reinterpret_cast<const char*>(file);
        // The matched strings belong to this pattern, so path must have copied the file name
        // before it is destroyed.
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

std::string FontLocator::FindInterfaceFont()
{
    for (const char* family : {"Quicksand", "Comfortaa", "DejaVu Sans"}) {
        std::string path = FindFamily(family);
        if (!path.empty())
            return path;
    }
    return {};
}

} // namespace Engine
