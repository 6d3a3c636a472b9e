#include "KORVariableFilletMakers.h"

#include "Connect/Connects/KORConnectSupport.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORVariableFillet.h"
#include "KORVariableFilletEquation.h"
#include "KORVariableFilletInitOnPCurve.h"
#include "KORVariableFilletPieceSurSurMk2.h"
#include "KORVariableFilletTool.h"

namespace
{
// A tool that answers the type without being the variable fillet's makes nothing.
const KORVariableFilletTool* VariableToolOf(const KORConnectTool* iTool)
{
  return dynamic_cast<const KORVariableFilletTool*>(iTool);
}

bool IsVariableToolComplete(const KORVariableFilletTool* iTool)
{
  return iTool && iTool->GetSpine() && iTool->GetRadiusFunction();
}
} // namespace

KORConnectComputer* KORMakeVariableFilletComputer(const KORSurSurComputerArgs& iArgs)
{
  // A tool without its spine or its laws makes no computer.
  const KORVariableFilletTool* tool = VariableToolOf(iArgs.tool);
  if (!IsVariableToolComplete(tool))
    return nullptr;
  return new KORVariableFillet(iArgs);
}

KORConnectPieceMk2* KORMakeVariableFilletPiece(const KORConnectPieceArgs& iArgs)
{
  const KORVariableFilletTool* tool = VariableToolOf(iArgs.tool);
  if (!IsVariableToolComplete(tool))
    return nullptr;
  return new KORVariableFilletPieceSurSurMk2(iArgs.factory, *iArgs.supports[0], *iArgs.supports[1], iArgs.track,
                                             iArgs.computer, tool);
}

KORMathImplicitSystem* KORMakeVariableFilletEquation(const KORConnectEquationArgs& iArgs)
{
  const KORVariableFilletTool* tool = VariableToolOf(iArgs.tool);
  if (!IsVariableToolComplete(tool))
    return nullptr;
  return new KORVariableFilletEquation(iArgs.surface[0], &iArgs.orientation[0], iArgs.surface[1],
                                       &iArgs.orientation[1], tool->GetSpine(), tool->GetRadiusFunction());
}

KORConnectInit* KORMakeVariableFilletFinder(const KORConnectFinderArgs& iArgs)
{
  const KORVariableFilletTool* tool = VariableToolOf(iArgs.tool);
  if (!IsVariableToolComplete(tool))
    return nullptr;
  const long carrier = iArgs.carrier == 0 ? 0 : 1;
  const long other = 1 - carrier;
  return new KORVariableFilletInitOnPCurve(iArgs.surface[other], iArgs.limits[other], &iArgs.orientation[other],
                                           iArgs.pcurve, iArgs.curveLimits, &iArgs.orientation[carrier], tool,
                                           iArgs.spineStart, iArgs.spineEnd);
}

KORCurve* KORVariableFilletSpineOf(const KORConnectTool* iTool)
{
  const KORVariableFilletTool* tool = VariableToolOf(iTool);
  return tool ? tool->GetSpine() : nullptr;
}

const KORMathFunctionX* KORVariableFilletRadiusOf(const KORConnectTool* iTool)
{
  const KORVariableFilletTool* tool = VariableToolOf(iTool);
  return tool ? tool->GetRadiusFunction() : nullptr;
}

void KORSetVariableFilletSpineLimit(KORConnectComputer& ioComputer, const KORCrvParam* iParam, long iWhich)
{
  if (auto* computer = dynamic_cast<KORVariableFillet*>(&ioComputer))
    computer->SetSpineLimit(iParam, iWhich);
}
