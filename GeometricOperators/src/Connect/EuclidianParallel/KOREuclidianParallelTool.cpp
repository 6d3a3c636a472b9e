#include "KOREuclidianParallelTool.h"

#include "Frame/KOROperatorCreation.h"
#include "KORLaw.h"
#include "KORMathFunctionX.h"

KOREuclidianParallelTool::KOREuclidianParallelTool(long iSide, KORLaw* iRadius, KORLaw* iMapping)
  : _side(iSide), _radius(iRadius), _mapping(iMapping)
{
  // Refused before any reference is taken.
  KORCheckInput(iRadius, "KOREuclidianParallelTool", "KORLaw");
  KORCheckInput(iMapping, "KOREuclidianParallelTool", "KORLaw");
  _radius->AddRef();
  _mapping->AddRef();
  _radius->OpenEquation();
  _mapping->OpenEquation();
  const KORMathFunctionX* radius = nullptr;
  const KORMathFunctionX* mapping = nullptr;
  _radius->GetGlobalEquation(radius);
  _mapping->GetGlobalEquation(mapping);
  _radiusFunction = KORMathFunctionX::CreateCompositionX(radius, mapping);
}

KOREuclidianParallelTool::~KOREuclidianParallelTool()
{
  delete _radiusFunction;
  _radius->CloseEquation();
  _radius->Release();
  _mapping->CloseEquation();
  _mapping->Release();
}

void KOREuclidianParallelTool::SetSide(long iSide)
{
  if (iSide == 1 || iSide == -1)
    _side = iSide;
}

void KOREuclidianParallelTool::SetCheckTwist(long iCheck)
{
  if (iCheck == 0 || iCheck == 1)
    _checkTwist = iCheck;
}
