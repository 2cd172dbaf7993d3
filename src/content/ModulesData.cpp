#include "content/ModuleData.h"

#include "content/ContentReader.h"

// Not read yet: the loader does not ask for modules.toml until the modules are built.
ModulesData ModulesData::Read(ContentReader& /*reader*/) { return {}; }
