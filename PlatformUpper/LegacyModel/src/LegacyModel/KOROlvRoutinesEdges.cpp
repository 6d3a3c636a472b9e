#include "KOROlvRoutines.h"

#include "KOROlvCurveGeometry.h"
#include "KOROlvRoutineSupport.h"
#include "KOROlvSurfaceGeometry.h"

#include <algorithm>

void ymsbas(const int& iElement, int& oSupport, int& oCode)
{
  if (KOROlvInjected("ymsbas", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  int support = 0, curve = 0;
  if ((oCode = KOROlvPCurveLinks(*element, support, curve)))
    return;
  if (!KOROlvModel::Instance().FindElement(element->model, support))
  {
    oCode = KOROlvCode::DanglingReference;
    return;
  }
  oSupport = support;
}

void recfon(const int& iAddress, int& oSupport, int& oCode) { ymsbas(iAddress, oSupport, oCode); }

void gscted(const int& iModel, const int& iElement, int& oCurve, int& oFurther, int& oCode)
{
  if (KOROlvInjected("gscted", oCode))
    return;
  const KOROlvElement* element = KOROlvElementOf(iModel, iElement, oCode);
  if (!element)
    return;
  int support = 0, curve = 0;
  if ((oCode = KOROlvPCurveLinks(*element, support, curve)))
    return;
  if (!KOROlvModel::Instance().FindElement(iModel, curve))
  {
    oCode = KOROlvCode::DanglingReference;
    return;
  }
  oCurve = curve;
  oFurther = 0;
}

void yparet(const int& iElement, const int& iArc, const int& iCapacity, int& oOrder, double* oU, double* oV,
            int& oCode)
{
  if (KOROlvInjected("yparet", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  int order = 0;
  const double* u = nullptr;
  const double* v = nullptr;
  if ((oCode = KOROlvPCurveArc(*element, iArc + 1, order, u, v)))
    return;
  if (!oU || !oV || iCapacity < order)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  std::copy_n(u, order, oU);
  std::copy_n(v, order, oV);
  oOrder = order;
}

void yprsup(const int& iElement, const int& iArc, const double& iLocal, int* oPatches, int& oCode)
{
  if (KOROlvInjected("yprsup", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  int support = 0, curve = 0;
  if ((oCode = KOROlvPCurveLinks(*element, support, curve)))
    return;
  const KOROlvElement* surface = KOROlvModel::Instance().FindElement(element->model, support);
  if (!surface)
  {
    oCode = KOROlvCode::DanglingReference;
    return;
  }
  double uv[2];
  if ((oCode = KOROlvEvalCurve(*element, iArc, iLocal, 32 | 1, uv)))
    return;
  int patches[2];
  double local[2];
  if ((oCode = KOROlvSurfaceAt(*surface, uv[0], uv[1], patches, local)))
    return;
  if (!oPatches)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  std::copy_n(patches, 2, oPatches);
}

void ysrxyz(const int& iElement, double* oLow, double* oHigh, int& oCode)
{
  if (KOROlvInjected("ysrxyz", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  girenc(element->model, iElement, oLow, oHigh, oCode);
}

void gisedg(const int& iCurve, int& ioCursor, int& oEdge, int& oPresent, int& oEnd, int& oCode)
{
  if (KOROlvInjected("gisedg", oCode))
    return;
  const KOROlvElement* curve = KOROlvAnyElement(iCurve, oCode);
  if (!curve)
    return;
  // The next edge laid on the curve after the cursor, by element number.
  KOROlvModel& model = KOROlvModel::Instance();
  for (int number : model.GetElements(curve->model))
  {
    if (number <= ioCursor)
      continue;
    const KOROlvElement* edge = model.FindElement(number);
    int support = 0, on = 0;
    if (!edge || KOROlvTypeOf(*edge) != 12 || KOROlvPCurveLinks(*edge, support, on) || on != iCurve)
      continue;
    ioCursor = number;
    oEdge = number;
    oPresent = 1;
    oEnd = 0;
    return;
  }
  oEdge = 0;
  oPresent = 0;
  oEnd = 1;
}
