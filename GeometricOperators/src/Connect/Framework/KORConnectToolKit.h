#ifndef KORConnectToolKit_h
#define KORConnectToolKit_h

#include "KORCrvLimits.h"
#include "KORSurLimits.h"

class KORConnectComputer;
class KORConnectInit;
class KORConnectPieceMk2;
class KORConnectTool;
class KORCrvParam;
class KORCurve;
class KORGeoFactory;
class KORListPtrKORSurParam;
class KORListPtrKORSurface;
class KORMathFunctionX;
class KORMathImplicitSystem;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDWithVectors;
class KORPCurve;
class KORPoint;
class KORSurface;
struct KORConnectSupport;

// How each kind of connect tool plugs into the framework: for a tool type, the functions that make
// its computer and its piece for each kind of supports, its surface/surface system, its start-point
// finder on a p-curve and, for a tool along a spine, the spine and its radius law. A null function
// means the tool does not serve that kind of supports: the creation functions refuse it (0x20001) and
// the computer factories raise 0x20002 before any marching.
//
// The connects, the computer factories and the start operators read a kit; the library's own is
// KORConnectBuiltInToolKit (KORConnectBuiltInToolKit.cpp), the one place where a tool is wired in.

// What the computer factories hand a computer maker: limits already chosen (the record's when it
// says they were set, else the support's own), extrapolation bytes as recorded.
struct KORSurSurComputerArgs
{
  KORGeoFactory* factory = nullptr;
  KORSurface* surface[2] = {};
  KORSurLimits limits[2];
  long orientation[2] = {1, 1};
  unsigned char extrapolation[2] = {};
  const KORConnectTool* tool = nullptr;
  KORMathSetOfPointsND* startPoints = nullptr;
  long startValue = 0;
  KORCurve* commonCurve = nullptr;
  KORCrvParam* commonParam = nullptr;
  short commonFlag1 = 0;
  short commonFlag2 = 0;
  unsigned char startFlag = 0;
};

struct KORTriSurComputerArgs
{
  KORGeoFactory* factory = nullptr;
  KORSurface* surface[3] = {};
  KORSurLimits limits[3];
  long orientation[3] = {1, 1, 1};
  unsigned char extrapolation[3] = {};
  KORMathSetOfPointsND* startPoints = nullptr;
  long startValue = 0;
  // Tables of ten common curves and their parameters, owned by the connect.
  KORCurve** curves1 = nullptr;
  KORCurve** curves2 = nullptr;
  KORCrvParam* params1 = nullptr;
  KORCrvParam* params2 = nullptr;
  unsigned char startFlag = 0;
};

struct KORCrvSurComputerArgs
{
  KORGeoFactory* factory = nullptr;
  KORCurve* curve = nullptr;
  KORCrvLimits curveLimits;
  long curveOrientation = 1;
  unsigned char curveExtrapolation = 0;
  KORSurface* surface = nullptr;
  KORSurLimits surfaceLimits;
  long surfaceOrientation = 1;
  unsigned char surfaceExtrapolation = 0;
  const KORConnectTool* tool = nullptr;
  KORMathSetOfPointsND* startPoints = nullptr;
  unsigned char startFlag = 0;
};

struct KORPtSurComputerArgs
{
  KORGeoFactory* factory = nullptr;
  KORPoint* point = nullptr;
  KORSurface* surface = nullptr;
  KORSurLimits surfaceLimits;
  long surfaceOrientation = 1;
  unsigned char surfaceExtrapolation = 0;
  const KORConnectTool* tool = nullptr;
  KORMathSetOfPointsND* startPoints = nullptr;
  long cornerOption = 0;
  KORListPtrKORSurface* surfaces = nullptr;
  KORListPtrKORSurParam* params = nullptr;
  unsigned char startFlag = 0;
};

// A surface (support 0) and two curves (supports 1 and 2).
struct KORCrvCrvSurComputerArgs
{
  KORGeoFactory* factory = nullptr;
  KORSurface* surface = nullptr;
  KORSurLimits surfaceLimits;
  long surfaceOrientation = 1;
  unsigned char surfaceExtrapolation = 0;
  KORCurve* curve[2] = {};
  KORCrvLimits curveLimits[2];
  unsigned char curveExtrapolation[2] = {};
  const KORConnectTool* tool = nullptr;
  KORMathSetOfPointsND* startPoints = nullptr;
  unsigned char startFlag = 0;
};

struct KORCrvCrvComputerArgs
{
  KORGeoFactory* factory = nullptr;
  KORCurve* curve[2] = {};
  KORCrvLimits limits[2];
  unsigned char extrapolation[2] = {};
  const KORConnectTool* tool = nullptr;
  KORMathSetOfPointsND* startPoints = nullptr;
  unsigned char startFlag = 0;
};

// What a piece is built from: the operator's support records in support order (null where the
// connect has fewer), one marched track and the computer that marched it. A surface/surface
// constant fillet also gets the start point and the imposed point when its track holds the start.
struct KORConnectPieceArgs
{
  KORGeoFactory* factory = nullptr;
  const KORConnectSupport* supports[3] = {};
  KORMathSetOfPointsNDWithVectors* track = nullptr;
  KORConnectComputer* computer = nullptr;
  const KORConnectTool* tool = nullptr;
  const double* startPoint = nullptr;
  const double* imposedPoint = nullptr;
};

// The tool's implicit system between two surfaces at the contact pairs (u1, v1, u2, v2 [, w]), for
// the start homotopy. radius is the constant fillet's radius to use (the tool's, or a reduced one).
// The system is deleted by its user and must give back on deletion whatever it took on the surfaces.
struct KORConnectEquationArgs
{
  KORSurface* surface[2] = {};
  long orientation[2] = {1, 1};
  const KORConnectTool* tool = nullptr;
  double radius = 0.0;
};

// A start-point finder of the tool on a p-curve lying on one of two surfaces (carrier 0 or 1): its
// Reconverge re-solves the start system from a point. The point is (u, v, t), (u, v) on the surface
// that does not carry the p-curve and t on the p-curve, when that surface comes first (carrier 1),
// (t, u, v) otherwise (a chamfer whose p-curve lies on its first support); a variable fillet adds
// the spine parameter.
struct KORConnectFinderArgs
{
  KORSurface* surface[2] = {};
  KORSurLimits limits[2];
  long orientation[2] = {1, 1};
  KORPCurve* pcurve = nullptr;
  KORCrvLimits curveLimits;
  long carrier = 0;
  const KORConnectTool* tool = nullptr;
  const KORCrvParam* spineStart = nullptr;
  const KORCrvParam* spineEnd = nullptr;
};

// The three-surface start system with a p-curve on support `which`, each surface with its own limits.
struct KORTriSurInitArgs
{
  KORSurface* surface[3] = {};
  KORSurLimits limits[3];
  long orientation[3] = {1, 1, 1};
  KORPCurve* pcurve = nullptr;
  KORCrvLimits curveLimits;
  long which = 0;
};

using KORSurSurComputerMaker = KORConnectComputer* (*)(const KORSurSurComputerArgs&);
using KORTriSurComputerMaker = KORConnectComputer* (*)(const KORTriSurComputerArgs&);
using KORCrvSurComputerMaker = KORConnectComputer* (*)(const KORCrvSurComputerArgs&);
using KORPtSurComputerMaker = KORConnectComputer* (*)(const KORPtSurComputerArgs&);
using KORCrvCrvSurComputerMaker = KORConnectComputer* (*)(const KORCrvCrvSurComputerArgs&);
using KORCrvCrvComputerMaker = KORConnectComputer* (*)(const KORCrvCrvComputerArgs&);
using KORConnectPieceMaker = KORConnectPieceMk2* (*)(const KORConnectPieceArgs&);
using KORConnectEquationMaker = KORMathImplicitSystem* (*)(const KORConnectEquationArgs&);
using KORConnectFinderMaker = KORConnectInit* (*)(const KORConnectFinderArgs&);
using KORTriSurInitMaker = KORConnectInit* (*)(const KORTriSurInitArgs&);
using KORConnectSpineGetter = KORCurve* (*)(const KORConnectTool*);
// Settings the connects hand their computer before its Run: the edge's two p-curves with their two
// integers each (curve/surface edge form), a spine limit (which 1: start, else end; the parameter
// stays the connect's).
using KORConnectEdgePCurvesSetter = void (*)(KORConnectComputer&, KORPCurve*, long, long, KORPCurve*, long, long);
using KORConnectSpineLimitSetter = void (*)(KORConnectComputer&, const KORCrvParam*, long);
using KORConnectRadiusLawGetter = const KORMathFunctionX* (*)(const KORConnectTool*);

// The functions of one tool type.
struct KORConnectToolMakers
{
  long type = -1;
  KORSurSurComputerMaker surSurComputer = nullptr;
  KORConnectPieceMaker surSurPiece = nullptr;
  KORCrvSurComputerMaker crvSurComputer = nullptr;
  KORConnectPieceMaker crvSurPiece = nullptr;
  KORPtSurComputerMaker ptSurComputer = nullptr;
  KORConnectPieceMaker ptSurPiece = nullptr;
  KORCrvCrvSurComputerMaker crvCrvSurComputer = nullptr;
  KORConnectPieceMaker crvCrvSurPiece = nullptr;
  KORCrvCrvComputerMaker crvCrvComputer = nullptr;
  KORConnectPieceMaker crvCrvPiece = nullptr;
  KORConnectEquationMaker surSurEquation = nullptr;
  KORConnectFinderMaker pcurveFinder = nullptr;
  KORConnectSpineGetter spine = nullptr;
  KORConnectRadiusLawGetter radiusLaw = nullptr;
  KORConnectEdgePCurvesSetter edgePCurves = nullptr;
  KORConnectSpineLimitSetter spineLimit = nullptr;
};

struct KORConnectToolKit
{
  const KORConnectToolMakers* tools = nullptr;
  long count = 0;
  // The three-surface connect takes no tool.
  KORTriSurComputerMaker triSurComputer = nullptr;
  KORConnectPieceMaker triSurPiece = nullptr;
  KORTriSurInitMaker triSurInit = nullptr;

  // The functions of a tool type, null when the kit does not know it.
  const KORConnectToolMakers* Find(long iType) const
  {
    for (long i = 0; i < count; ++i)
    {
      if (tools[i].type == iType)
        return tools + i;
    }
    return nullptr;
  }
  const KORConnectToolMakers* Find(const KORConnectTool* iTool) const;
};

// The tools this library serves.
const KORConnectToolKit& KORConnectBuiltInToolKit();

#endif
