#include "KORSoftwareConfiguration.h"

KORSoftwareConfiguration::~KORSoftwareConfiguration() = default;
