#ifndef KORConstantFilletTestSupport_h
#define KORConstantFilletTestSupport_h

#include "Connect/KORConnectEvaluation.h"
#include "Connect/KORConnectPieceMk2.h"
#include "KORConnect.h"
#include "KORConnectPiece.h"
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
    iCheck(iPiece.GetTrackPoints().GetPoint(i));
    if (i + 1 == n)
      break;
    const double length = t[i + 1] - t[i];
    EvalQuintic(i, 0.5 * length, length, iPiece.GetTrackPoints(), iPiece.GetTrackFirstDerivatives(),
                iPiece.GetTrackSecondDerivatives(), sample.data(), nullptr, nullptr);
    iCheck(sample.data());
  }
}

#endif
