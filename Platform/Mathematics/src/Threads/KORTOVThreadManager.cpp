#include "KORTOVThreadManager.h"

int KORTOVThreadManager::_mode = 0;
