#include "save/SaveBackups.h"

bool SaveBackups::Keep(e_Reason) { return false; }
