#include "KOREdtFitToCloud.h"

#include "GeometricSupport/KOREdtBorderPNurbs.h"
#include "KORCreateDistance.h"
#include "KORCreateProjection.h"
#include "KOREdtCstrnCrvSur.h"
#include "KOREdtLoadSurSpr.h"
#include "KOREdtTrace.h"
#include "KOREdtTypes.h"
#include "KOREnergyDeformableSurface.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsSurface.h"
#include "KORPNurbs.h"
#include "KORSurParam.h"
#include "KORTrace.h"

#include <cmath>
#include <vector>

// What the copies of one fit share; the last copy to go frees it.
struct KOREdtFitToCloud::Shared
{
  Shared() = default;
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;
  ~Shared()
  {
    Remove(distance_op);
    Remove(projection_op);
    delete model;
  }

  // The finite cloud points as 3-D points (direction mode), and the rank of each cloud point in it (-1
  // for a point with a coordinate that is not finite).
  KORMathSetOfPoints cloud_3d;
  std::vector<long> rank_3d;
  KORDistanceMinPtSur* distance_op = nullptr;
  KORProjectionInDirectionPtSur* projection_op = nullptr;
  KOREnergyDeformableSurface* model = nullptr;
  std::vector<KOREdtLoadSurSpr*> springs;
  // Empty until the first measurement.
  std::vector<int> projected;
};

namespace
{
bool fitIsFinite(const double* xyz)
{
  return std::isfinite(xyz[0]) && std::isfinite(xyz[1]) && std::isfinite(xyz[2]);
}

// A projection direction the operator can take: finite and not zero.
bool fitIsUsableDirection(const KORMathDirection* direction)
{
  if (!direction)
    return false;
  const double x = direction->GetX(), y = direction->GetY(), z = direction->GetZ();
  return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && x * x + y * y + z * z > 0.0;
}

void fitTraceDistance(const char* label, double distance)
{
  const KORTrace* trace = KOREdtTrace();
  if (trace && trace->IsActive())
    trace->_traputf(label, static_cast<float>(distance), '\n');
}
} // namespace

KOREdtFitToCloud::KOREdtFitToCloud(KORNurbsSurface* iSurface, int* iEdgeCstrns, KORMathSetOfPointsND* iCloud,
                                   double iMaxDist, KORMathDirection* iDirection, int iMaxIter)
  : max_iter(iMaxIter), gain(1.0)
{
  Create(iSurface, iEdgeCstrns, iCloud, iMaxDist, iDirection);
}

KOREdtFitToCloud::KOREdtFitToCloud(KORNurbsSurface* iSurface, int* iEdgeCstrns, KORMathSetOfPointsND* iCloud,
                                   double iMaxDist, double iMinDist, KORMathDirection* iDirection)
  : min_dist(iMinDist)
{
  Create(iSurface, iEdgeCstrns, iCloud, iMaxDist, iDirection);
  if (shared->model)
    shared->model->SetEnergyOrder(ComputeOrder());
}

KOREdtFitToCloud::KOREdtFitToCloud(const KOREdtFitToCloud& iOther) = default;
KOREdtFitToCloud& KOREdtFitToCloud::operator=(const KOREdtFitToCloud& iOther) = default;
KOREdtFitToCloud::~KOREdtFitToCloud() = default;

KOREnergyDeformableSurface* KOREdtFitToCloud::GetModel() const { return shared->model; }

void KOREdtFitToCloud::Create(KORNurbsSurface* iSurface, int* iEdgeCstrns, KORMathSetOfPointsND* iCloud,
                              double iMaxDist, KORMathDirection* iDirection)
{
  shared = std::make_shared<Shared>();
  surface = iSurface;
  cloud = iCloud;
  // Points need three coordinates.
  point_count = iCloud && iCloud->GetDimension() >= 3 ? static_cast<int>(iCloud->GetNumberOfPoints()) : 0;
  max_dist = iMaxDist;
  direction = iDirection;
  update_springs = 1;
  KORGeoFactory* geoFactory = iSurface ? iSurface->GetContainer() : nullptr;
  if (iDirection)
  {
    shared->rank_3d.assign(static_cast<size_t>(point_count), -1);
    for (int i = 0; i < point_count; ++i)
    {
      const double* xyz = iCloud->GetPoint(i);
      if (!fitIsFinite(xyz))
        continue;
      shared->rank_3d[static_cast<size_t>(i)] = shared->cloud_3d.GetNumberOfPoints();
      shared->cloud_3d.AddPoint(KORMathPoint(xyz[0], xyz[1], xyz[2]));
    }
  }
  else if (geoFactory)
  {
    shared->distance_op = CreateDistanceMin(geoFactory, KORMathPoint(0.0, 0.0, 0.0), iSurface, 0);
  }
  if (iSurface)
    CreateModel(iEdgeCstrns);
  shared->springs.assign(static_cast<size_t>(point_count), nullptr);
}

void KOREdtFitToCloud::CreateModel(int* iEdgeCstrns)
{
  shared->model = new KOREnergyDeformableSurface(surface);
  if (!iEdgeCstrns)
    return;
  for (int edge = 0; edge < 4; ++edge)
  {
    const int code = iEdgeCstrns[edge];
    if (code == 0)
      continue;
    KORPNurbs* curve = CreatePNurbs(edge);
    auto* cstrn = static_cast<KOREdtCstrnCrvSur*>(shared->model->CreateConstraint(KOREdtCstrnCrvSurType));
    if (!curve || !cstrn)
      continue;
    cstrn->SetCurve(curve);
    if (code == 3)
      cstrn->ConstrainSecondDerivative();
    if (code == 2 || code == 3)
      cstrn->ConstrainTangent(1.0);
    if (code >= 1 && code <= 3)
    {
      cstrn->ConstrainPosition();
      cstrn->SetActivity(1);
    }
  }
}

KORPNurbs* KOREdtFitToCloud::CreatePNurbs(int iEdge)
{
  // Edges 0 and 2 are the lines v = v_min and v_max, 1 and 3 the lines u = u_min and u_max.
  return KOREdtCreateBorderPNurbs(surface, iEdge % 2 == 0 ? 2 : 1, iEdge < 2 ? 0 : 1);
}

int KOREdtFitToCloud::ComputeOrder()
{
  const int nu = surface->GetKnotVectorU()->GetNumberOfControlPoints();
  const int nv = surface->GetKnotVectorV()->GetNumberOfControlPoints();
  return std::min(std::min(nu, nv), 5);
}

int KOREdtFitToCloud::GetProjection(int iFirst, long iIndex, KORSurParam& oParam, KORMathPoint& oPoint,
                                    double& oDistance)
{
  std::vector<int>& projected = shared->projected;
  const double* xyz = cloud->GetPoint(iIndex);
  oPoint = KORMathPoint(xyz[0], xyz[1], xyz[2]);
  projected[static_cast<size_t>(iIndex)] = 0;
  if (!direction)
  {
    KORDistanceMinPtSur* op = shared->distance_op;
    // A point that is not finite, or a surface without factory, gives nothing to run.
    if (!op || !fitIsFinite(xyz))
      return 1;
    op->SetPoint(oPoint);
    op->Run();
    if (!op->IsASolution())
    {
      const KORTrace* trace = KOREdtTrace();
      if (!iFirst && trace)
        trace->TraPutLN("XEP---- ERROR ERROR ERROR Can't project point");
      return 1;
    }
    projected[static_cast<size_t>(iIndex)] = 1;
    oParam = op->GetSurParam();
    oDistance = op->GetDistance();
    return 0;
  }
  const long rank = shared->rank_3d[static_cast<size_t>(iIndex)];
  KORProjectionInDirectionPtSur* op = shared->projection_op;
  if (!op || rank < 0 || op->GetNumberOfPoints(rank) <= 0)
    return 1;
  projected[static_cast<size_t>(iIndex)] = 1;
  double uvw[3];
  op->GetPointOnLocalAxis(uvw, rank, 0);
  oDistance = std::fabs(uvw[2]);
  surface->CreateParam(uvw[0], uvw[1], oParam);
  return 0;
}

double KOREdtFitToCloud::ComputeDistance()
{
  std::vector<int>& projected = shared->projected;
  const int first = projected.empty() ? 1 : 0;
  if (first)
    projected.assign(static_cast<size_t>(point_count), 0);
  if (direction)
  {
    // The surface has moved since the last measurement: a new projection.
    Remove(shared->projection_op);
    KORGeoFactory* geoFactory = surface ? surface->GetContainer() : nullptr;
    if (geoFactory && fitIsUsableDirection(direction))
      shared->projection_op = CreateProjectionInDirectionPtSur(geoFactory, direction, &shared->cloud_3d, surface);
  }
  double largest = -1.0;
  for (int i = 0; i < point_count; ++i)
  {
    if (!first && !projected[static_cast<size_t>(i)])
      continue;
    KORSurParam param;
    KORMathPoint point;
    double distance = 0.0;
    if (GetProjection(first, i, param, point, distance) != 0)
      continue;
    largest = std::max(largest, distance);
    KOREdtLoadSurSpr*& spring = shared->springs[static_cast<size_t>(i)];
    if (!spring && shared->model)
    {
      spring = static_cast<KOREdtLoadSurSpr*>(shared->model->CreateLoad(KOREdtLoadSurSprType));
      if (!spring)
        continue;
      spring->SetSpringEnds(param, &point);
      spring->SetActivity(1);
    }
    else if (spring && update_springs == 1)
    {
      spring->SetSpringEnds(param, &point);
    }
  }
  return largest;
}

KOREdtFitToCloud::IterationResult KOREdtFitToCloud::CompareDistance(int iFirst, double iPrevious, double& oDistance)
{
  const double d = ComputeDistance();
  oDistance = d;
  if (min_dist < d && d < max_dist)
    return InsideBand;
  if (iPrevious < 0.0)
    return d >= min_dist ? GoOn : UnderAtStart;
  if (iFirst == 0)
    return d > max_dist ? AboveAfterStepBack : GoOn;
  if (d >= max_dist)
    return d > iPrevious ? GrewAboveBand : GoOn;
  return d == min_dist ? GoOn : FellUnderBand;
}

void KOREdtFitToCloud::SetSpringsGain(double iGain)
{
  for (KOREdtLoadSurSpr* spring : shared->springs)
  {
    if (spring)
      spring->SetGain(iGain);
  }
}

int KOREdtFitToCloud::SolveModel() { return shared->model ? shared->model->Solve() : 1; }

int KOREdtFitToCloud::Solve(double& oDistance)
{
  double previous = -1.0, g = 1.0, factor = 1.5;
  int first = 1, backed = 0;
  IterationResult r = GoOn;
  for (int k = 0; k < 100; ++k)
  {
    double d = 0.0;
    r = CompareDistance(first, previous, d);
    previous = d;
    fitTraceDistance("newDistance = ", d);
    if (r == InsideBand || r == UnderAtStart || r == GrewAboveBand)
      break;
    if (r == GoOn)
    {
      SetSpringsGain(g);
      SolveModel();
      if (k == 1)
        backed = 1;
    }
    if (r == AboveAfterStepBack)
      backed = 1;
    if (r == FellUnderBand)
    {
      g = g / factor;
      update_springs = 0;
      first = 0;
      if (backed == 0)
        g = g * 0.1;
      else
        factor = 1.0 + (factor - 1.0) * 10.0 / 11.0;
    }
    if (r == AboveAfterStepBack)
    {
      g = g * factor;
      first = 1;
      factor = 1.0 + (factor - 1.0) / 2.0;
    }
    if (first == 0)
    {
      if (backed == 0 && r != FellUnderBand)
        g = g * 0.1;
      g = g / factor;
    }
    else if (k > 0)
    {
      g = g * factor;
    }
  }
  oDistance = previous;
  return r == InsideBand ? 0 : 1;
}

void KOREdtFitToCloud::Solve()
{
  for (int i = 0; i < max_iter; ++i)
  {
    if (i >= 2)
      update_springs = 0;
    const double d = ComputeDistance();
    fitTraceDistance("distance = ", d);
    if (!(d > max_dist))
      break;
    if (i >= 1)
      gain = gain * 1.5;
    SetSpringsGain(gain);
    SolveModel();
  }
}

void KOREdtFitToCloud::ModifyAttractionPower(double iFactor)
{
  // A gain that is not finite would poison the solve.
  if (!std::isfinite(gain * iFactor))
    return;
  update_springs = 0;
  SetSpringsGain(gain * iFactor);
  SolveModel();
}
