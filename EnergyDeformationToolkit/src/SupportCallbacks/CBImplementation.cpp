#include "CBImplementation.h"

#include "CBIntersectionList.h"
#include "DS_pfunc.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORIntersectionPCrvPCrv.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVEntryPoints.h"
#include "ReadWriteGeometries.h"

#include <cmath>

namespace
{
// The crossings of curve with the iso-parameter lines at values[k] * factor, each entered with conts[k].
// The lines are made in the curve's container; one that is not the call's own loses them at once.
void FillListWithIntersections(CBIntersectionList& list, KORPCurve* curve, const KORGeoFactory* scratch,
                               KORIsoParameter iso, int count, const double* values, const int* conts, double factor)
{
  KORGeoFactory* factory = curve->GetContainer();
  const double tol = factory->GetResolution();
  KORSurface* surface = curve->GetSurface();
  for (int k = 0; k < count; ++k)
  {
    KORPLine* line = ReadWriteGeometries::GetIsoParametricPLine(iso, values[k] * factor, surface);
    {
      KORIntersectionPCrvPCrv intersection(factory, curve, line);
      intersection.Run();
      while (intersection.NextPoint())
        list.Add(intersection.GetCurveParam(curve).GetParam(), conts ? conts[k] : 10, tol);
    }
    if (factory != scratch)
      factory->Remove(line, KORITOVContainer::KORRemoveObjectOnly);
  }
}

// A root container for the call, closed at the end of its scope.
class CBScratchContainer
{
public:
  CBScratchContainer()
      : m_factory(dynamic_cast<KORGeoFactory*>(TOVCreateRootContainer(nullptr, "KORGeoFactory", 0.001)))
  {
  }
  ~CBScratchContainer()
  {
    if (m_factory)
      TOVCloseRootContainer(m_factory);
  }
  CBScratchContainer(const CBScratchContainer&) = delete;
  CBScratchContainer& operator=(const CBScratchContainer&) = delete;
  KORGeoFactory* Factory() const { return m_factory; }

private:
  KORGeoFactory* m_factory;
};

bool CBUsableLines(int count, const double* values)
{
  if (count < 0 || (count > 0 && !values))
    return false;
  for (int k = 0; k < count; ++k)
    if (!std::isfinite(values[k]))
      return false;
  return true;
}
} // namespace

double* CBImplementation::SegmentCurveByIsolines(DS_pfunc* pfunc, void* src_data, int knot_count_u, double* knot_u,
                                                 int* cont_u, int knot_count_v, double* knot_v, int* cont_v,
                                                 int*& xsect_cont, int& seg_count)
{
  xsect_cont = nullptr;
  seg_count = 0;
  const auto* source = static_cast<const CBTrueEdgeData*>(src_data);
  if ((!pfunc && (!source || !source->pcurve || !(source->scale != 0.0) || !std::isfinite(source->scale))) ||
      !CBUsableLines(knot_count_u, knot_u) || !CBUsableLines(knot_count_v, knot_v))
    return nullptr;
  CBScratchContainer container;
  KORGeoFactory* factory = container.Factory();
  if (!factory)
    return nullptr;
  double* params = nullptr;
  try
  {
    double scaleOut = 1.0;
    double scaleIn = 1.0;
    CBIntersectionList list;
    KORPCurve* curve = nullptr;
    if (pfunc)
    {
      // A domain curve lies in the surface's parameter plane: a parameter-plane NURBS.
      if (pfunc->image_dim() != 2)
        return nullptr;
      KORCurve* made = ReadWriteGeometries::GetNurbsOrPNurbsFromDS_pfunc(pfunc, factory, scaleOut);
      if (!made)
        return nullptr;
      curve = static_cast<KORPCurve*>(made);
      const KORKnotVector* knots = curve->GetKnotVector();
      const double* values = nullptr;
      knots->GetKnots(values);
      const double tol = factory->GetResolution();
      for (long i = 0; i < knots->GetNumberOfKnots(); ++i)
        list.Add(values[i], 10, tol);
    }
    else
    {
      curve = source->pcurve;
      KORCrvParam start;
      KORCrvParam end;
      curve->GetStartLimit(start);
      curve->GetEndLimit(end);
      const double tol = curve->GetContainer()->GetResolution();
      list.Add(start.GetParam(), 10, tol);
      list.Add(end.GetParam(), 10, tol);
      scaleIn = source->scale;
    }
    FillListWithIntersections(list, curve, factory, KORIsoParameterU, knot_count_u, knot_u, cont_u, 1.0 / scaleIn);
    FillListWithIntersections(list, curve, factory, KORIsoParameterV, knot_count_v, knot_v, cont_v, 1.0 / scaleIn);
    const std::vector<CBIntersectionList::Point>& points = list.Points();
    params = new double[points.size()];
    xsect_cont = new int[points.size()];
    for (size_t i = 0; i < points.size(); ++i)
    {
      params[i] = points[i].param * scaleOut;
      xsect_cont[i] = points[i].cont;
    }
    seg_count = static_cast<int>(points.size()) - 1;
  }
  catch (...)
  {
    // A modeler error: no segmentation; the container closes with the scope.
    delete[] params;
    delete[] xsect_cont;
    params = nullptr;
    xsect_cont = nullptr;
    seg_count = 0;
  }
  return params;
}

void CBImplementation::Eval(void* src_data, double t, double* uv, double* duv, double* xyz, double* dxyz_du,
                            double* dxyz_dv, double& tol_sq)
{
  const auto* source = static_cast<const CBTrueEdgeData*>(src_data);
  if (!source || !source->pcurve || !std::isfinite(t))
    return;
  try
  {
    KORPCurve* curve = source->pcurve;
    const KORCrvParam param(t, curve->GetParamReference());
    KORSurParam at;
    KORMathVector2D tangent;
    curve->EvalUV(param, KORCrvEvalCommand(KORCrvEvalCommand::PointFlag | KORCrvEvalCommand::FirstDerivFlag), &at,
                  &tangent, nullptr, nullptr);
    KORSurface* surface = curve->GetSurface();
    KORMathPoint point;
    KORMathVector su;
    KORMathVector sv;
    surface->EvalPoint(at, point);
    surface->EvalFirstDeriv(at, su, sv);
    const double scale = source->scale;
    if (uv)
    {
      uv[0] = at.GetParamU();
      uv[1] = at.GetParamV();
    }
    if (duv)
    {
      duv[0] = scale * tangent.GetX();
      duv[1] = scale * tangent.GetY();
    }
    if (xyz)
      point.GetCoord(xyz);
    double du[3];
    double dv[3];
    su.GetCoord(du);
    sv.GetCoord(dv);
    for (int c = 0; c < 3; ++c)
    {
      if (dxyz_du)
        dxyz_du[c] = du[c] / scale;
      if (dxyz_dv)
        dxyz_dv[c] = dv[c] / scale;
    }
    const double resolution = curve->GetContainer()->GetResolution();
    tol_sq = resolution * resolution;
  }
  catch (...)
  {
    // A modeler error leaves the outputs as they were.
  }
}
