#include "DSTolerances.h"

double DS_tolerance = 1e-6;
double DS_angle_tol = 1e-10;
