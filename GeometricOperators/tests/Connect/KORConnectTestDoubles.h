#ifndef KORConnectTestDoubles_h
#define KORConnectTestDoubles_h

#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Framework/KORConnectInit.h"
#include "Connect/Pieces/KORConnectPieceSurSurMk2.h"
#include "Connect/Connects/KORConnectSupport.h"
#include "Connect/Framework/KORConnectToolKit.h"
#include "KORConnectTool.h"
#include "KORMathDirection.h"
#include "KORMathImplicitSystem.h"
#include "KORMathIntervalND.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <memory>
#include <vector>

// Stand-ins for the tools, computers, pieces and systems of the connect kinds, to drive the
// framework without them.

class KORTestConnectTool : public KORConnectTool
{
public:
  explicit KORTestConnectTool(long iType) : _type(iType) {}
  long GetType() const override { return _type; }

private:
  long _type;
};

// Hands out the tracks it was given; counts how many were made.
class KORTestConnectComputer : public KORConnectComputer
{
public:
  static inline long made = 0;
  // The tracks the makers below give their computers, set by a test for its own duration.
  static inline std::vector<KORMathSetOfPointsNDWithVectors> tracks;

  KORTestConnectComputer(std::vector<KORMathSetOfPointsNDWithVectors> iTracks, long iConfiguration)
    : _tracks(std::move(iTracks)), _configuration(iConfiguration)
  {
    ++made;
  }
  int Run() override
  {
    _index = -1;
    return 0;
  }
  long GetNumberOfResults() const override { return static_cast<long>(_tracks.size()); }
  void Beginning() override { _index = -1; }
  KORBoolean Next() override { return ++_index < GetNumberOfResults(); }
  KORMathSetOfPointsNDWithVectors* GetResult() const override
  {
    return new KORMathSetOfPointsNDWithVectors(_tracks[static_cast<std::size_t>(_index)]);
  }
  long GetInitIndex() const override { return 0; }
  const double* GetInitPoint() const override { return nullptr; }
  long GetConfiguration() const override { return _configuration; }
  KORMathImplicitSystem* GetSystem() const override { return nullptr; }
  KORMathIntervalND* GetDomain() override { return &_domain; }
  KORBoolean ReconvergeOnPCurve(KORPCurve*, const KORCrvLimits&, KORCrvParam&) override { return 0; }

private:
  std::vector<KORMathSetOfPointsNDWithVectors> _tracks;
  long _configuration;
  long _index = -1;
  KORMathIntervalND _domain;
};

// A surface/surface piece whose samples are the marched track itself, first derivatives its vectors,
// second derivatives zero, parameters from 0 in steps of one: exact for tracks along lines.
class KORTestPieceSurSur : public KORConnectPieceSurSurMk2
{
public:
  KORTestPieceSurSur(KORGeoFactory* iFactory, const KORConnectSupport& iSupport0, const KORConnectSupport& iSupport1,
                     const KORMathSetOfPointsNDWithVectors& iTrack, KORConnectComputer* iComputer,
                     const KORConnectTool* iTool, bool iBuildCurves = true)
    : KORConnectPieceSurSurMk2(iFactory, iSupport0, iSupport1, iTrack.GetDimension(), iTrack.GetNumberOfPoints(),
                               iComputer)
  {
    _tool = iTool;
    InterpolateTrack(iTrack, nullptr, nullptr);
    if (iBuildCurves)
      CreateSupportCurves();
  }
  void InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double*, const double*) override
  {
    const std::vector<double> zero(static_cast<std::size_t>(iTrack.GetDimension()), 0.0);
    for (long i = 0; i < iTrack.GetNumberOfPoints(); ++i)
    {
      const double t = static_cast<double>(i);
      _parameters.AddPoint(&t);
      _points.AddPoint(iTrack.GetPoint(i));
      _first.AddPoint(iTrack.GetVector(i));
      _second.AddPoint(zero.data());
    }
  }
  long CreateSurface(KORSurface*&, long&, const KORCrvParam&, const KORCrvParam&, long, long,
                     KORGeometry*[4]) override
  {
    return 0;
  }
  using KORConnectPieceSurSurMk2::CreateSurface;
  using KORConnectPieceSurSurMk2::CreateSupportCurves;
};

// The constant fillet's condition between two surfaces: the ball centres seen from both contacts
// coincide, S1 + o1 R N1 - S2 - o2 R N2 = 0 in (u1, v1, u2, v2).
class KORTestFilletEquation : public KORMathImplicitSystem
{
public:
  KORTestFilletEquation(KORSurface* iSurface1, long iOrientation1, KORSurface* iSurface2, long iOrientation2,
                        double iRadius)
    : KORMathImplicitSystem(4), _surfaces{iSurface1, iSurface2}, _offsets{iOrientation1 * iRadius, iOrientation2 * iRadius}
  {
  }
  using KORMathImplicitSystem::Eval;
  void Eval(const double* iX, double* oF) const override
  {
    const KORMathPoint c1 = Centre(0, iX[0], iX[1]);
    const KORMathPoint c2 = Centre(1, iX[2], iX[3]);
    oF[0] = c1.GetX() - c2.GetX();
    oF[1] = c1.GetY() - c2.GetY();
    oF[2] = c1.GetZ() - c2.GetZ();
  }

private:
  KORMathPoint Centre(int iSupport, double iU, double iV) const
  {
    KORSurParam param;
    _surfaces[iSupport]->CreateParam(iU, iV, param);
    return KORPointAt(*_surfaces[iSupport], param) +
           _offsets[iSupport] * KORMathVector(KORSurfaceNormalAt(*_surfaces[iSupport], param));
  }

  KORSurface* _surfaces[2];
  double _offsets[2];
};

// A start system whose Reconverge moves the point to a given one.
class KORTestReconverger : public KORConnectInit
{
public:
  KORTestReconverger(std::vector<double> iAnswer, bool iSucceeds)
    : KORConnectInit(static_cast<long>(iAnswer.size())), _answer(std::move(iAnswer)), _succeeds(iSucceeds)
  {
  }
  long Run() override { return 0; }
  KORBoolean Reconverge(double* ioPoint) override
  {
    if (!_succeeds)
      return 0;
    std::copy(_answer.begin(), _answer.end(), ioPoint);
    return 1;
  }

private:
  std::vector<double> _answer;
  bool _succeeds;
};

// The test's tracks for the computers made while it lives.
struct KORTestTracksScope
{
  explicit KORTestTracksScope(std::vector<KORMathSetOfPointsNDWithVectors> iTracks)
  {
    KORTestConnectComputer::tracks = std::move(iTracks);
    KORTestConnectComputer::made = 0;
  }
  ~KORTestTracksScope() { KORTestConnectComputer::tracks.clear(); }
  KORTestTracksScope(const KORTestTracksScope&) = delete;
  KORTestTracksScope& operator=(const KORTestTracksScope&) = delete;
};

inline KORConnectComputer* KORTestSurSurComputer(const KORSurSurComputerArgs&)
{
  return new KORTestConnectComputer(KORTestConnectComputer::tracks, 1);
}

inline KORConnectPieceMk2* KORTestSurSurPiece(const KORConnectPieceArgs& iArgs)
{
  return new KORTestPieceSurSur(iArgs.factory, *iArgs.supports[0], *iArgs.supports[1], *iArgs.track, iArgs.computer,
                                iArgs.tool, false);
}

inline KORMathImplicitSystem* KORTestFilletEquationMaker(const KORConnectEquationArgs& iArgs)
{
  return new KORTestFilletEquation(iArgs.surface[0], iArgs.orientation[0], iArgs.surface[1], iArgs.orientation[1],
                                   iArgs.radius);
}

// A kit whose constant fillet (type 1) runs on the doubles above.
inline const KORConnectToolKit& KORTestToolKit()
{
  static const KORConnectToolMakers makers[] = {[] {
    KORConnectToolMakers row;
    row.type = 1;
    row.surSurComputer = &KORTestSurSurComputer;
    row.surSurPiece = &KORTestSurSurPiece;
    row.surSurEquation = &KORTestFilletEquationMaker;
    return row;
  }()};
  static const KORConnectToolKit kit{makers, 1};
  return kit;
}

#endif
