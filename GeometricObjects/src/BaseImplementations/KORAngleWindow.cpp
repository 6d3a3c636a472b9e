#include "KORAngleWindow.h"

#include "KORMathConstants.h"
#include "Parameters/KORPeriodicWindow.h"

#include <cmath>

void ComputeMaxAngles(double iA, double iB, double iPeriod, double& oA, double& oB)
{
  if (std::fabs(iB - iA - iPeriod) <= (iPeriod + 1.0) * KOREpsg)
  {
    oA = iA;
    oB = iB;
    return;
  }
  oA = (iA + iB - iPeriod) / 2.0;
  oB = oA + iPeriod;
}

void ComputeAngle(double iAngle, double iRef, double iPeriod, double& oAngle)
{
  oAngle = KORPeriodicWindow::Shift(iAngle, iRef, iPeriod);
}
