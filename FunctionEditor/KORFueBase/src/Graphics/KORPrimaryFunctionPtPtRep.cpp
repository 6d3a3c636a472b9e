#include "KORPrimaryFunctionPtPtRep.h"

#include "KOR2DLineGP.h"
#include "KOR2DMarkerGP.h"
#include "KORFunction.h"
#include "KORPrimaryFunctionPtPt.h"
#include "KORPrimaryFunctionPtPtStartRep.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
KORPrimaryFunctionPtPt* AsPointByPoint(KORPrimaryFunction* iPiece)
{
  if (!iPiece || std::strcmp(iPiece->GetClassId(), "KORPrimaryFunctionPtPt") != 0)
    return nullptr;
  return static_cast<KORPrimaryFunctionPtPt*>(iPiece);
}
} // namespace

int KORGraphicPolylinePointCount(KORFunction* iFunction)
{
  if (!iFunction || std::strcmp(iFunction->GetClassNameW(), "KORFunctionPtPt2") != 0)
    return 0;
  KORListPtrKORPrimaryFunction* pieces = iFunction->GetPrimaryFunctions();
  KORPrimaryFunctionPtPt* piece = pieces ? AsPointByPoint((*pieces)[1]) : nullptr;
  return piece ? piece->GetNbPoints() : 0;
}

KORPrimaryFunctionPtPtRep::KORPrimaryFunctionPtPtRep(KORPrimaryFunction* iPiece) : KORPrimaryFunctionRep(iPiece)
{
  CreateGP();
}

void KORPrimaryFunctionPtPtRep::ComputePoints(KORPrimaryFunction* iPiece, std::vector<float>& oPoints)
{
  oPoints.clear();
  KORPrimaryFunctionPtPt* piece = AsPointByPoint(iPiece);
  if (!piece)
    return;
  const int count = piece->GetNbPoints();
  const double* x = piece->GetX();
  const double* y = piece->GetY();
  if (count < 1 || !x || !y)
    return;
  // Drawn from the current start; the values are read from the reference start.
  const double start = piece->GetIntervalStart();
  const double magnitude = GetMagnitude(piece);
  oPoints.resize(2 * static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
  {
    oPoints[2 * i] = static_cast<float>(start + x[i]);
    oPoints[2 * i + 1] = static_cast<float>(y[i] * magnitude);
  }
  if (!std::all_of(oPoints.begin(), oPoints.end(), [](float v) { return std::isfinite(v); }))
    oPoints.clear();
}

void KORPrimaryFunctionPtPtRep::CreateGP()
{
  std::vector<float> points;
  ComputePoints(_piece, points);
  if (points.empty())
    return;
  const int count = static_cast<int>(points.size() / 2);
  SetGP(new KOR2DLineGP(points.data(), count, 0, 0), points.data(), count);
}

KORPrimaryFunctionPtPtStartRep::KORPrimaryFunctionPtPtStartRep(KORPrimaryFunction* iPiece)
  : KORPrimaryFunctionStartRep(iPiece)
{
  // The base built a single start marker; markers on every point replace it.
  Update();
}

void KORPrimaryFunctionPtPtStartRep::CreateGP()
{
  std::vector<float> points;
  KORPrimaryFunctionPtPtRep::ComputePoints(_piece, points);
  if (points.empty())
    return;
  const int count = static_cast<int>(points.size() / 2);
  SetGP(new KOR2DMarkerGP(points.data(), count, GetSymbol(_piece)), points.data(), count);
}
