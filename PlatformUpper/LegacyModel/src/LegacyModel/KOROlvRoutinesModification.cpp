#include "KOROlvRoutines.h"

#include "KOROlvCurveGeometry.h"
#include "KOROlvDerived.h"
#include "KOROlvRoutineSupport.h"

#include <cmath>

namespace
{
// Depth of the open modifications.
int& CurveModificationDepth()
{
  static int depth = 0;
  return depth;
}
} // namespace

void ymicgm(int& oCode)
{
  if (KOROlvInjected("ymicgm", oCode))
    return;
  ++CurveModificationDepth();
}

void ymikgm(int& oCode)
{
  if (KOROlvInjected("ymikgm", oCode))
    return;
  if (CurveModificationDepth() == 0)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  --CurveModificationDepth();
}

void ymiopt(const int& iElement, int& oWork, int& oCode)
{
  if (KOROlvInjected("ymiopt", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  if (CurveModificationDepth() == 0)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  KOROlvElement copy = *element;
  copy.chains.clear();
  copy.parents.clear();
  copy.identifier.clear();
  oWork = KOROlvModel::Instance().AddElement(element->model, std::move(copy));
}

void ysmlim(const int& iElement, const int& iStartArc, const int& iEndArc, const double& iStart, const double& iEnd,
            int& oCode)
{
  if (KOROlvInjected("ysmlim", oCode))
    return;
  KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  const int type = KOROlvTypeOf(*element);
  if (type != 46 && type != 3)
  {
    oCode = KOROlvCode::WrongType;
    return;
  }
  if (!std::isfinite(iStart) || !std::isfinite(iEnd))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  // The new limits must lie within the defined range of their arcs and run forward.
  double startLow = 0.0, startHigh = 0.0, endLow = 0.0, endHigh = 0.0;
  if ((oCode = KOROlvArcRange(*element, iStartArc, true, startLow, startHigh)) ||
      (oCode = KOROlvArcRange(*element, iEndArc, true, endLow, endHigh)))
    return;
  const bool forward = type == 46 ? iStart < iEnd : (iStartArc < iEndArc || (iStartArc == iEndArc && iStart < iEnd));
  if (iStart < startLow || iStart > startHigh || iEnd < endLow || iEnd > endHigh || !forward)
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  if (type == 46)
    element->blocks[3] = {iStart, iEnd};
  else
    element->blocks[3] = {static_cast<double>(iStartArc), iStart, static_cast<double>(iEndArc), iEnd};
  KOROlvModel::Instance().Touch(*element);
}

void ymeele(const int& iWork, const int& iElement, int& oCode)
{
  if (KOROlvInjected("ymeele", oCode))
    return;
  const KOROlvElement* work = KOROlvAnyElement(iWork, oCode);
  if (!work)
    return;
  KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  if (work->type != element->type || work->subtype != element->subtype || iWork == iElement)
  {
    oCode = KOROlvCode::WrongType;
    return;
  }
  element->blocks = work->blocks;
  KOROlvModel::Instance().Touch(*element);
}

void ymeras(const int& iWork, int& oCode)
{
  if (KOROlvInjected("ymeras", oCode))
    return;
  if (KOROlvAnyElement(iWork, oCode))
    KOROlvModel::Instance().EraseElement(iWork);
}
