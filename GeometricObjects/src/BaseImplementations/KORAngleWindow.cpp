#include "KORAngleWindow.h"

#include "KORMathConstants.h"
#include "Parameters/KORPeriodicWindow.h"

#include <cmath>

void ComputeAngle(double iAngle, double iRef, double iPeriod, double& oAngle)
{
  oAngle = KORPeriodicWindow::Shift(iAngle, iRef, iPeriod);
}
