#include "KORConnectToolKit.h"

#include "Connect/Chamfer/KORChamferMakers.h"
#include "Connect/ConstantFillet/KORConstantFilletMakers.h"
#include "KORConnectTool.h"

#include <iterator>

// The tools the connects of this library serve. A tool is wired in by a row of its type with the
// functions that make its computers, pieces, systems and finders (see KORConnectToolKit.h); a kind of
// supports whose functions stay null is refused by the creation functions.
namespace
{
constexpr KORConnectToolMakers kBuiltInTools[] = {
  {.type = KORConnectToolType::ConstantFillet, .surSurComputer = &KORMakeConstantFilletComputer,
   .surSurPiece = &KORMakeConstantFilletPiece, .ptSurComputer = &KORMakeConstantFilletPtSurComputer,
   .ptSurPiece = &KORMakeConstantFilletPtSurPiece, .crvCrvComputer = &KORMakeConstantFilletCrvCrvComputer,
   .crvCrvPiece = &KORMakeConstantFilletCrvCrvPiece, .surSurEquation = &KORMakeConstantFilletEquation,
   .pcurveFinder = &KORMakeConstantFilletFinder},
  {.type = KORConnectToolType::ChamferDistances, .surSurComputer = &KORMakeChamferComputer,
   .surSurPiece = &KORMakeChamferPiece, .surSurEquation = &KORMakeChamferEquation,
   .pcurveFinder = &KORMakeChamferFinder},
  {.type = KORConnectToolType::ChamferDistanceAngle, .surSurComputer = &KORMakeChamferComputer,
   .surSurPiece = &KORMakeChamferPiece, .surSurEquation = &KORMakeChamferEquation,
   .pcurveFinder = &KORMakeChamferFinder},
};

constexpr KORConnectToolKit kBuiltInToolKit{kBuiltInTools, static_cast<long>(std::size(kBuiltInTools))};
} // namespace

const KORConnectToolKit& KORConnectBuiltInToolKit() { return kBuiltInToolKit; }
