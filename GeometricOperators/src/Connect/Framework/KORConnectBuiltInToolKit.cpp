#include "Connect/Framework/KORConnectToolKit.h"

#include "Connect/Chamfer/KORChamferMakers.h"
#include "Connect/ConstantFillet/KORConstantFilletMakers.h"
#include "Connect/CurveMapping/KORCurveMappingMakers.h"
#include "Connect/EuclidianParallel/KOREuclidianMakers.h"
#include "Connect/SweepSegment/KORSweepSegmentMakers.h"
#include "Connect/TriTangentFillet/KORTriTangentFilletMakers.h"
#include "Connect/VariableFillet/KORVariableFilletMakers.h"
#include "KORConnectTool.h"

#include <iterator>

// The tools the connects of this library serve. A tool is wired in by a row of its type with the
// functions that make its computers, pieces, systems and finders (see KORConnectToolKit.h); a kind of
// supports whose functions stay null is refused by the creation functions.
namespace
{
constexpr KORConnectToolMakers kBuiltInTools[] = {
  {.type = KORConnectToolType::ConstantFillet, .surSurComputer = &KORMakeConstantFilletComputer,
   .surSurPiece = &KORMakeConstantFilletPiece, .crvSurComputer = &KORMakeRollingEdgeComputer,
   .crvSurPiece = &KORMakeRollingEdgePiece, .ptSurComputer = &KORMakeConstantFilletPtSurComputer,
   .ptSurPiece = &KORMakeConstantFilletPtSurPiece, .crvCrvComputer = &KORMakeConstantFilletCrvCrvComputer,
   .crvCrvPiece = &KORMakeConstantFilletCrvCrvPiece, .surSurEquation = &KORMakeConstantFilletEquation,
   .pcurveFinder = &KORMakeConstantFilletFinder, .edgePCurves = &KORSetRollingEdgePCurves},
  {.type = KORConnectToolType::VariableFillet, .surSurComputer = &KORMakeVariableFilletComputer,
   .surSurPiece = &KORMakeVariableFilletPiece, .surSurEquation = &KORMakeVariableFilletEquation,
   .pcurveFinder = &KORMakeVariableFilletFinder, .spine = &KORVariableFilletSpineOf,
   .radiusLaw = &KORVariableFilletRadiusOf, .spineLimit = &KORSetVariableFilletSpineLimit},
  {.type = KORConnectToolType::ChamferDistances, .surSurComputer = &KORMakeChamferComputer,
   .surSurPiece = &KORMakeChamferPiece, .surSurEquation = &KORMakeChamferEquation,
   .pcurveFinder = &KORMakeChamferFinder},
  {.type = KORConnectToolType::ChamferDistanceAngle, .surSurComputer = &KORMakeChamferComputer,
   .surSurPiece = &KORMakeChamferPiece, .surSurEquation = &KORMakeChamferEquation,
   .pcurveFinder = &KORMakeChamferFinder},
  {.type = KORConnectToolType::Parallel, .crvSurComputer = &KORMakeEuclidianParallelComputer,
   .crvSurPiece = &KORMakeEuclidianParallelPiece},
  {.type = KORConnectToolType::SweepSegment, .crvCrvSurComputer = &KORMakeSweepSegmentComputer,
   .crvCrvSurPiece = &KORMakeSweepSegmentPiece},
  {.type = KORConnectToolType::CurveMapping, .crvSurComputer = &KORMakeCurveMappingComputer,
   .crvSurPiece = &KORMakeCurveMappingPiece},
  {.type = KORConnectToolType::Corner, .ptSurComputer = &KORMakeEuclidianCornerComputer,
   .ptSurPiece = &KORMakeEuclidianCornerPiece},
};

constexpr KORConnectToolKit kBuiltInToolKit{kBuiltInTools, static_cast<long>(std::size(kBuiltInTools)),
                                            &KORMakeTriTangentFilletComputer, &KORMakeTriTangentFilletPiece,
                                            &KORMakeTriTangentFilletInitSystem};
} // namespace

const KORConnectToolKit& KORConnectBuiltInToolKit() { return kBuiltInToolKit; }
