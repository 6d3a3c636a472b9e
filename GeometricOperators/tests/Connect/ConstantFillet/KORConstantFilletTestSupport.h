#ifndef KORConstantFilletTestSupport_h
#define KORConstantFilletTestSupport_h

#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Pieces/KORConnectPieceMk2.h"
#include "KORConnect.h"
#include "KORConnectPiece.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORGeometry.h"
#include "KORCreateConnect.h"
#include "KORCreateCurveConstruction.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

// Removes a connect at the end of a test.
struct KORConnectDeleter
{
  void operator()(KORConnect* iConnect) const { Remove(iConnect); }
};
using KORConnectHolder = std::unique_ptr<KORConnect, KORConnectDeleter>;

// The pieces of a run, as the implementation base that shows their samples.
inline std::vector<KORConnectPieceMk2*> KORFilletPieces(KORConnect& iConnect)
{
  std::vector<KORConnectPieceMk2*> pieces;
  iConnect.BeginningPiece();
  while (iConnect.NextPiece())
    pieces.push_back(dynamic_cast<KORConnectPieceMk2*>(iConnect.GetPiece()));
  return pieces;
}

inline KORMathPoint KORSamplePoint(const double* iSample, long iAt)
{
  return KORMathPoint(iSample[iAt], iSample[iAt + 1], iSample[iAt + 2]);
}

// A two-surface section (u1, v1, u2, v2, P1, P2, C, angle) against the supports: each contact on its
// support at its parameters, the centre at o r N from each, within iTolerance.
inline void KORExpectSurSurSection(const double* iSample, KORSurface* iSurface1, long iOrientation1,
                                   KORSurface* iSurface2, long iOrientation2, double iRadius, double iTolerance)
{
  KORSurface* surfaces[2] = {iSurface1, iSurface2};
  const long orientations[2] = {iOrientation1, iOrientation2};
  const KORMathPoint centre = KORSamplePoint(iSample, 10);
  for (int i = 0; i < 2; ++i)
  {
    const KORSurParam param = KORSurParamAt(*surfaces[i], iSample[2 * i], iSample[2 * i + 1]);
    const KORMathPoint onSupport = KORPointAt(*surfaces[i], param);
    EXPECT_LT(onSupport.DistanceTo(KORSamplePoint(iSample, 4 + 3 * i)), iTolerance) << "contact " << i;
    const KORMathVector normal(KORSurfaceNormalAt(*surfaces[i], param));
    EXPECT_LT((onSupport + (orientations[i] * iRadius) * normal).DistanceTo(centre), iTolerance) << "centre from " << i;
  }
}

// The sections of a piece at its samples and at the middle of each span.
inline void KORForEachSection(const KORConnectPieceMk2& iPiece, const std::function<void(const double*)>& iCheck)
{
  const long n = iPiece.GetNumberOfSamples();
  const double* t = iPiece.GetTrackParameters().GetPoints();
  std::vector<double> sample(static_cast<std::size_t>(iPiece.GetDimension()));
  for (long i = 0; i < n; ++i)
  {
    SCOPED_TRACE(i);
    iCheck(iPiece.GetTrackPoints().GetPoint(i));
    if (i + 1 == n)
      break;
    const double length = t[i + 1] - t[i];
    EvalQuintic(i, 0.5 * length, length, iPiece.GetTrackPoints(), iPiece.GetTrackFirstDerivatives(),
                iPiece.GetTrackSecondDerivatives(), sample.data(), nullptr, nullptr);
    SCOPED_TRACE("middle");
    iCheck(sample.data());
  }
}

// The centres of a piece's samples.
inline KORMathSetOfPointsND KORFilletCentres(const KORConnectPieceMk2& iPiece, long iCentre)
{
  KORMathSetOfPointsND centres(3);
  for (long i = 0; i < iPiece.GetNumberOfSamples(); ++i)
    centres.AddPoint(iPiece.GetTrackPoints().GetPoint(i) + iCentre);
  return centres;
}

// The fillet surface of a piece over its whole track, with the borders on both supports.
struct KORFilletPieceSurface
{
  KORSurface* surface = nullptr;
  KORGeometry* borders[4] = {};
  long status = 0;
};

inline KORFilletPieceSurface KORCreateWholeSurface(KORConnectPiece& iPiece, long iSupport = 0)
{
  KORFilletPieceSurface made;
  KORCrvParam start;
  KORCrvParam end;
  KORGeometry* curve = nullptr;
  long orientation = 0;
  iPiece.GetSupportCurve(iSupport, curve, orientation);
  if (const auto* supportCurve = dynamic_cast<const KORCurve*>(curve))
  {
    supportCurve->GetStartLimit(start);
    supportCurve->GetEndLimit(end);
  }
  KORCrvLimits limits[4];
  iPiece.CreateSurface(made.surface, made.status, start, end, iSupport, 3, made.borders, limits);
  return made;
}

// After a piece made its surface: the support curve of support iSupport is an edge curve of the
// track's p-curve and the border made on it, along which equivalent parameters give one point
// (within iTolerance), over the border's whole range.
inline void KORExpectSupportCurveJoinsBorder(KORConnectPiece& iPiece, long iSupport, const KORGeometry* iBorder,
                                             double iTolerance)
{
  KORGeometry* curve = nullptr;
  long orientation = 0;
  iPiece.GetSupportCurve(iSupport, curve, orientation);
  const auto* edge = dynamic_cast<const KOREdgeCurve*>(curve);
  ASSERT_NE(edge, nullptr);
  const auto* border = dynamic_cast<const KORCurve*>(iBorder);
  ASSERT_NE(border, nullptr);
  bool holdsBorder = false;
  const KORCurve* pcurve = nullptr;
  for (const KORCurve* held = edge->Next(nullptr); held; held = edge->Next(held))
  {
    if (held == border)
      holdsBorder = true;
    else
      pcurve = held;
  }
  ASSERT_TRUE(holdsBorder) << "support " << iSupport;
  ASSERT_NE(pcurve, nullptr);
  KORCrvLimits limits;
  border->GetLimits(limits);
  for (int k = 0; k <= 8; ++k)
  {
    const KORCrvParam onBorder(k / 8.0, limits);
    KORCrvParam onPCurve;
    edge->GetEquivalentPoint(onBorder, border, pcurve, onPCurve, 0);
    EXPECT_LT(KORPointAt(*pcurve, onPCurve).DistanceTo(KORPointAt(*border, onBorder)), iTolerance)
      << "support " << iSupport << " at " << k / 8.0;
  }
}

#endif
