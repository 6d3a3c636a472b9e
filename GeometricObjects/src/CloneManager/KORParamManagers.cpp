#include "KORCrvParamManager.h"
#include "KORSurParamManager.h"

KORCrvParamManager::~KORCrvParamManager() = default;

KORSurParamManager::~KORSurParamManager() = default;
