#include "KORSystemSupport.h"

#include "KORMathInputError.h"
#include "KORMathInterval2D.h"
#include "KORMathIntervalND.h"

#include <cmath>

void KORRequireSystemDimension(bool iCondition, const char* iOperation)
{
  if (iCondition)
    return;
  KORMathInputError error("InvalidSystemDimension", "KORMathematics");
  error.SetParameters(1, iOperation);
  error.Throw(__FILE__, __LINE__);
}

namespace
{
template <class Axis>
bool CopyAxes(long iCount, Axis iAxis, std::vector<KORMathInterval>& oBox)
{
  oBox.resize(static_cast<std::size_t>(iCount));
  bool empty = false;
  for (long j = 0; j < iCount; ++j)
  {
    const KORMathInterval& axis = iAxis(j);
    empty = empty || axis.IsEmpty();
    KORRequireSystemDimension(axis.IsEmpty() || (std::isfinite(axis.GetLow()) && std::isfinite(axis.GetHigh())),
                              "unbounded box");
    oBox[static_cast<std::size_t>(j)] = axis;
  }
  return !empty;
}
} // namespace

bool KORCopyBox(const KORMathIntervalND& iBox, std::vector<KORMathInterval>& oBox)
{
  return CopyAxes(iBox.GetDimension(), [&](long iAxis) -> const KORMathInterval& { return iBox.GetInterval(iAxis); },
                  oBox);
}

bool KORCopyBox(const KORMathInterval2D& iBox, std::vector<KORMathInterval>& oBox)
{
  return CopyAxes(
      2, [&](long iAxis) -> const KORMathInterval& { return iAxis == 0 ? iBox.GetIntervalX() : iBox.GetIntervalY(); },
      oBox);
}

double KORSquareNorm(long iDimension, const double* iValues)
{
  double sum = 0.0;
  for (long i = 0; i < iDimension; ++i)
    sum += iValues[i] * iValues[i];
  return sum;
}
