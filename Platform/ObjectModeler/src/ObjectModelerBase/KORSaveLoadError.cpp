#include "KORSaveLoadError.h"

KORImplementClass(KORSaveLoadError, Implementation, KORError, ObjectModeler)
