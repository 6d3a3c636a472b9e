#ifndef KORConnectTrackBuild_h
#define KORConnectTrackBuild_h

#include "Frame/KORCurveTypeCodes.h"
#include "Connect/Framework/KORConnectToolKit.h"
#include "KORCurve.h"

class KORMathSetOfPointsNDWithVectors;

// The piece of a track from a piece maker of the kit; null when the tool makes no piece there.
inline KORConnectPieceMk2* KORBuildConnectPiece(KORConnectPieceMaker iMaker, KORGeoFactory* iFactory,
                                                const KORConnectSupport* iSupport0, const KORConnectSupport* iSupport1,
                                                const KORConnectSupport* iSupport2,
                                                KORMathSetOfPointsNDWithVectors& iTrack, KORConnectComputer* iComputer,
                                                const KORConnectTool* iTool, const double* iStartPoint = nullptr,
                                                const double* iImposedPoint = nullptr)
{
  if (!iMaker)
    return nullptr;
  KORConnectPieceArgs args;
  args.factory = iFactory;
  args.supports[0] = iSupport0;
  args.supports[1] = iSupport1;
  args.supports[2] = iSupport2;
  args.track = &iTrack;
  args.computer = iComputer;
  args.tool = iTool;
  args.startPoint = iStartPoint;
  args.imposedPoint = iImposedPoint;
  return iMaker(args);
}

// The limits of each border of a piece's surface that is a curve.
inline void KORBorderLimits(KORGeometry* const iBorders[4], KORCrvLimits oLimits[4])
{
  for (int i = 0; i < 4; ++i)
  {
    if (iBorders[i] && iBorders[i]->IsATypeOf(KORCurveTypeCode::Curve))
      static_cast<const KORCurve*>(iBorders[i])->GetLimits(oLimits[i]);
  }
}

#endif
