#include "KORGridRep.h"

#include "KOR2DBoundingSphere.h"
#include "KOR2DLineGP.h"
#include "KORGrid.h"
#include "KORRawColldouble.h"
#include "KORRender.h"
#include "KORXAxis.h"
#include "KORYAxis.h"

#include <algorithm>
#include <cmath>
#include <vector>

KORGridRep::KORGridRep(KORGrid* iGrid) : _grid(iGrid) {}

KORGridRep::~KORGridRep()
{
  KORGraphicPrimitive::Destroy(_line);
  if (_grid && _grid->_rep == this)
    _grid->_rep = nullptr;
}

KORGrid* KORGridRep::GetGrid() { return _grid; }

void KORGridRep::Update()
{
  KORGraphicPrimitive::Destroy(_line);
  _line = nullptr;
  CreateGP();
}

void KORGridRep::CreateGP()
{
  KORGraphicPrimitive::Destroy(_line);
  _line = nullptr;
  KORYAxis* yAxis = _grid ? _grid->GetYAxis() : nullptr;
  KORXAxis* xAxis = _grid ? _grid->GetXAxis() : nullptr;
  if (!yAxis || !xAxis)
    return;
  KORRawColldouble* xs = xAxis->GetValuesToDisplay();
  KORRawColldouble* ys = yAxis->GetValuesToDisplay();
  if (!xs || !ys || xs->Size() == 0 || ys->Size() == 0)
    return;
  std::sort(xs->begin(), xs->end());
  std::sort(ys->begin(), ys->end());
  const double s = yAxis->GetScaleMagnitude();
  const float xFirst = static_cast<float>((*xs)[1]);
  const float xLast = static_cast<float>((*xs)[xs->Size()]);
  const float yFirst = static_cast<float>((*ys)[1] * s);
  const float yLast = static_cast<float>((*ys)[ys->Size()] * s);
  std::vector<float> points;
  points.reserve(static_cast<size_t>(xs->Size() + ys->Size()) * 4);
  for (double x : *xs)
    points.insert(points.end(), {static_cast<float>(x), yFirst, static_cast<float>(x), yLast});
  for (double y : *ys)
    points.insert(points.end(), {xFirst, static_cast<float>(y * s), xLast, static_cast<float>(y * s)});
  // Flag 2: the points go by pairs, one segment each.
  _line = new KOR2DLineGP(points.data(), static_cast<int>(points.size() / 2), 2, 0);
  const float centre[2] = {(xFirst + xLast) / 2.f, (yFirst + yLast) / 2.f};
  const float radius = std::hypot(xLast - xFirst, yLast - yFirst) / 2.f;
  SetBoundingElement(KOR2DBoundingSphere(centre, radius, 0.f));
}

void KORGridRep::DrawShading(KORRender& iRender, int)
{
  if (!_line || !iRender.AcceptRepresentation(this))
    return;
  iRender.SetCurrentAttribute(GetGraphicAttributeSet());
  iRender.Draw2DPrimitive(_line);
}
