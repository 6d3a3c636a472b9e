#include "ActiveDocEnv.h"

int ActiveDocEnv = 0;
