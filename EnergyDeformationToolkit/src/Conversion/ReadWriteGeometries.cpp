#include "ReadWriteGeometries.h"

#include "ConversionShapes.h"
#include "DMPfuncInterface.h"
#include "DS_pfunc.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORParameterizationOption.h"
#include "KORPlane.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <memory>
#include <vector>

namespace
{
// Type identifiers of the modeler's NURBS curve and parameter-plane NURBS.
constexpr unsigned int kConversionNurbsCurveType = 0x3600003u;
constexpr unsigned int kConversionPNurbsType = 0x3750004u;

// What a kernel curve gives the modeler: its knot vector, rationality, points and weights (the shape's own).
struct ConversionCurveData
{
  KORKnotVector knots{1};
  int imageDim = 0;
  int rational = 0;
  int dofCount = 0;
  const double* dofs = nullptr;
  const double* weight = nullptr;
};
} // namespace

void ReadWriteGeometries::GetElementsOfKnotVector(const KORKnotVector* knots, int& degree, int& end_cond,
                                                  int& knot_count, int& dof_count, int*& knot_index,
                                                  const double*& knot)
{
  degree = knots->GetDegree();
  end_cond = knots->IsPeriodic() ? 2 : 0;
  knot_count = knots->GetNumberOfKnots();
  dof_count = knots->GetNumberOfControlPoints();
  knots->GetKnots(knot);
  knot_index = new int[static_cast<size_t>(knot_count)];
  knot_index[0] = static_cast<int>(knots->GetKnotMultiplicity(1)) - 2;
  for (int i = 1; i < knot_count; ++i)
    knot_index[i] = knot_index[i - 1] + static_cast<int>(knots->GetKnotMultiplicity(i + 1));
  knot_index[knot_count - 1] -= 1;
}

void ReadWriteGeometries::CreateKnotVector(KORKnotVector& knots, int degree, int end_cond, int knot_count,
                                           const int* knot_index, const double* knot)
{
  std::vector<long> mult(static_cast<size_t>(knot_count));
  mult[0] = knot_index[0] + 2;
  for (int i = 1; i < knot_count; ++i)
    mult[static_cast<size_t>(i)] = knot_index[i] - knot_index[i - 1];
  mult[static_cast<size_t>(knot_count) - 1] += 1;
  knots.SetNonUniformKnotVector(degree, end_cond == 2 ? 1 : 0, knot_count, knot, mult.data(), 0);
}

DS_pfunc* ReadWriteGeometries::GetDS_pfuncFromNurbsOrPNurbs(KORCurve* curve, double scale)
{
  if (!curve)
    return nullptr;
  KORNurbsCurve* nurbs = curve->IsATypeOf(kConversionNurbsCurveType) ? static_cast<KORNurbsCurve*>(curve) : nullptr;
  KORPNurbs* pnurbs = !nurbs && curve->IsATypeOf(kConversionPNurbsType) ? static_cast<KORPNurbs*>(curve) : nullptr;
  if ((!nurbs && !pnurbs) || !curve->GetKnotVector())
    return nullptr;
  const int imageDim = nurbs ? 3 : 2;
  const bool rational = nurbs ? nurbs->IsRational() != 0 : pnurbs->IsRational() != 0;
  ConversionDirection d;
  int* knotIndex = nullptr;
  GetElementsOfKnotVector(curve->GetKnotVector(), d.degree, d.end_cond, d.knot_count, d.dof_count, knotIndex,
                          d.knot);
  const std::unique_ptr<int[]> ownedIndex(knotIndex);
  d.knot_index = knotIndex;
  const int n = d.dof_count;
  std::vector<double> dofs(static_cast<size_t>(n * imageDim));
  std::vector<double> weights;
  for (int i = 1; i <= n; ++i)
  {
    double* at = &dofs[static_cast<size_t>((i - 1) * imageDim)];
    if (nurbs)
    {
      KORMathPoint point;
      nurbs->GetOneControlPoint(i, point);
      point.GetCoord(at);
      for (int c = 0; c < 3; ++c)
        at[c] *= scale;
    }
    else
    {
      KORSurParam uv;
      pnurbs->GetOneControlPoint(i, uv);
      at[0] = uv.GetParamU() * scale;
      at[1] = uv.GetParamV() * scale;
    }
    if (rational)
      weights.push_back(nurbs ? nurbs->GetOneWeight(i) : pnurbs->GetOneWeight(i));
  }
  return ConversionMakeCurve(imageDim, d, dofs.data(), rational ? weights.data() : nullptr);
}

DS_pfunc* ReadWriteGeometries::GetDS_pfuncFromNurbsSurface(KORNurbsSurface* surface)
{
  if (!surface || !surface->GetKnotVectorU() || !surface->GetKnotVectorV())
    return nullptr;
  ConversionDirection u;
  ConversionDirection v;
  int* indexU = nullptr;
  int* indexV = nullptr;
  GetElementsOfKnotVector(surface->GetKnotVectorU(), u.degree, u.end_cond, u.knot_count, u.dof_count, indexU, u.knot);
  const std::unique_ptr<int[]> ownedU(indexU);
  GetElementsOfKnotVector(surface->GetKnotVectorV(), v.degree, v.end_cond, v.knot_count, v.dof_count, indexV, v.knot);
  const std::unique_ptr<int[]> ownedV(indexV);
  u.knot_index = indexU;
  v.knot_index = indexV;
  const bool rational = surface->IsRational() != 0;
  std::vector<double> dofs(static_cast<size_t>(u.dof_count * v.dof_count * 3));
  std::vector<double> weights;
  for (int i = 1; i <= u.dof_count; ++i)
    for (int j = 1; j <= v.dof_count; ++j)
    {
      KORMathPoint point;
      surface->GetOneControlPoint(i, j, point);
      point.GetCoord(&dofs[static_cast<size_t>(((i - 1) * v.dof_count + (j - 1)) * 3)]);
      if (rational)
        weights.push_back(surface->GetOneWeight(i, j));
    }
  return ConversionMakeSurface(u, v, dofs.data(), rational ? weights.data() : nullptr);
}

void ReadWriteGeometries::GetSetOfPoints(KORMathSetOfPoints& points, const double* xyz, int count)
{
  for (int i = 0; i < count; ++i)
    points.AddPoint(KORMathPoint(xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]));
}

void ReadWriteGeometries::GetGridOfPoints(KORMathGridOfPoints& grid, const double* xyz, int n_u, int n_v)
{
  grid = KORMathGridOfPoints(n_u, n_v);
  for (int i = 0; i < n_u; ++i)
    for (int j = 0; j < n_v; ++j)
    {
      const double* at = xyz + (i * n_v + j) * 3;
      grid.SetPoint(KORMathPoint(at[0], at[1], at[2]), i, j);
    }
}

bool ReadWriteGeometries::RetrieveDS_pfunc(DS_pfunc* pfunc, int& image_dim, KORKnotVector& knots, int& rational,
                                           const double*& dof_vec, const double*& weight, int& dof_count)
{
  ConversionDirection u;
  if (!ConversionReadCurve(pfunc, image_dim, u, dof_vec, weight))
    return false;
  rational = weight ? 1 : 0;
  dof_count = u.dof_count;
  CreateKnotVector(knots, u.degree, u.end_cond, u.knot_count, u.knot_index, u.knot);
  return true;
}

bool ReadWriteGeometries::RetrieveDS_pfunc(DS_pfunc* pfunc, KORKnotVector& knots_u, KORKnotVector& knots_v,
                                           KORMathGridOfPoints& grid, int& rational, const double*& weight)
{
  ConversionDirection u;
  ConversionDirection v;
  const double* dofs = nullptr;
  if (!ConversionReadSurface(pfunc, u, v, dofs, weight))
    return false;
  rational = weight ? 1 : 0;
  CreateKnotVector(knots_u, u.degree, u.end_cond, u.knot_count, u.knot_index, u.knot);
  CreateKnotVector(knots_v, v.degree, v.end_cond, v.knot_count, v.knot_index, v.knot);
  GetGridOfPoints(grid, dofs, u.dof_count, v.dof_count);
  return true;
}

double ReadWriteGeometries::GetRange(DS_pfunc* pfunc)
{
  double lo[2] = {0.0, 0.0};
  double hi[2] = {0.0, 0.0};
  int err = 0;
  DM_get_pfunc_domain_min(err, pfunc, 2, lo);
  DM_get_pfunc_domain_max(err, pfunc, 2, hi);
  return hi[0] - lo[0];
}

void ReadWriteGeometries::SetMaxLimits(KORCurve* curve)
{
  KORCrvLimits limits;
  curve->GetMaxLimits(limits);
  curve->SetLimits(limits);
}

KORCurve* ReadWriteGeometries::GetNurbsOrPNurbsFromDS_pfunc(DS_pfunc* pfunc, KORGeoFactory* factory, double& scale)
{
  if (!pfunc || !factory)
    return nullptr;
  const double width = GetRange(pfunc);
  ConversionCurveData c;
  if (!RetrieveDS_pfunc(pfunc, c.imageDim, c.knots, c.rational, c.dofs, c.weight, c.dofCount) ||
      (c.imageDim != 2 && c.imageDim != 3))
    return nullptr;
  KORCurve* curve = nullptr;
  if (c.imageDim == 3)
  {
    KORMathSetOfPoints points;
    GetSetOfPoints(points, c.dofs, c.dofCount);
    curve = factory->CreateNurbsCurve(c.knots, c.rational, points, c.weight, KORParameterizationAsGiven);
  }
  else
  {
    KORPlane* plane = factory->CreatePlane(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(1.0, 0.0, 0.0),
                                           KORMathPoint(0.0, 1.0, 0.0));
    curve = factory->CreatePNurbs(c.knots, c.rational, c.dofs, c.weight, plane, KORParameterizationAsGiven);
  }
  KORCrvParam start;
  KORCrvParam end;
  curve->GetStartLimit(start);
  curve->GetEndLimit(end);
  scale = width / (end.GetParam() - start.GetParam());
  return curve;
}

void ReadWriteGeometries::GetNurbsOrPNurbsFromDS_pfunc(DS_pfunc* pfunc, KORCurve* curve)
{
  if (!pfunc || !curve)
    return;
  ConversionCurveData c;
  if (!RetrieveDS_pfunc(pfunc, c.imageDim, c.knots, c.rational, c.dofs, c.weight, c.dofCount))
    return;
  if (c.imageDim == 2 && curve->IsATypeOf(kConversionPNurbsType))
  {
    auto* pnurbs = static_cast<KORPNurbs*>(curve);
    pnurbs->Set(c.knots, c.rational, c.dofs, c.weight, pnurbs->GetSurface());
  }
  else if (c.imageDim == 3 && curve->IsATypeOf(kConversionNurbsCurveType))
  {
    KORMathSetOfPoints points;
    GetSetOfPoints(points, c.dofs, c.dofCount);
    static_cast<KORNurbsCurve*>(curve)->Set(c.knots, c.rational, points, c.weight);
  }
}

KORNurbsSurface* ReadWriteGeometries::GetNurbsSurfaceFromDS_pfunc(DS_pfunc* pfunc, KORGeoFactory* factory)
{
  if (!pfunc || !factory)
    return nullptr;
  KORKnotVector knotsU(1);
  KORKnotVector knotsV(1);
  KORMathGridOfPoints grid;
  int rational = 0;
  const double* weight = nullptr;
  if (!RetrieveDS_pfunc(pfunc, knotsU, knotsV, grid, rational, weight))
    return nullptr;
  return factory->CreateNurbsSurface(knotsU, knotsV, rational, grid, weight, KORParameterizationAsGiven);
}

void ReadWriteGeometries::GetNurbsSurfaceFromDS_pfunc(DS_pfunc* pfunc, KORNurbsSurface* surface)
{
  if (!pfunc || !surface)
    return;
  KORKnotVector knotsU(1);
  KORKnotVector knotsV(1);
  KORMathGridOfPoints grid;
  int rational = 0;
  const double* weight = nullptr;
  if (RetrieveDS_pfunc(pfunc, knotsU, knotsV, grid, rational, weight))
    surface->Set(knotsU, knotsV, rational, grid, weight);
}

KORPLine* ReadWriteGeometries::GetIsoParametricPLine(KORIsoParameter iso, double value, KORSurface* surface)
{
  if (!surface)
    return nullptr;
  KORSurParam start;
  KORSurParam end;
  surface->GetStartLimit(start);
  surface->GetEndLimit(end);
  // The line overshoots the surface's parameter range by 1e-5 of it at each end.
  if (iso == KORIsoParameterU)
  {
    const double d = (end.GetParamV() - start.GetParamV()) * 0.00001;
    start.SetParam(value, start.GetParamV() - d);
    end.SetParam(value, end.GetParamV() + d);
  }
  else
  {
    const double d = (end.GetParamU() - start.GetParamU()) * 0.00001;
    start.SetParam(start.GetParamU() - d, value);
    end.SetParam(end.GetParamU() + d, value);
  }
  KORPLine* line = surface->GetContainer()->CreatePLine(start, end, surface);
  SetMaxLimits(line);
  return line;
}
