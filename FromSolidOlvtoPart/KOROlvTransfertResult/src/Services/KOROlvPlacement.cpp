#include "KOROlvPlacement.h"

#include "KORCSGTrace.h"
#include "KORFormat.h"
#include "KORICkeParm.h"
#include "KORICkeParmFactory.h"
#include "KORIMechanicalTool.h"
#include "KORIMove.h"
#include "KORIPrtProceduralView.h"
#include "KORIQEFFactory.h"
#include "KORIQEFPoint.h"
#include "KORIQEFScaling.h"
#include "KORMath3x3Matrix.h"
#include "KOROlvConversionServices.h"

#include <cmath>
#include <cstring>

namespace
{
bool IsFinite(const KORMathTransformation& iTransformation)
{
  double coefficients[12];
  iTransformation.GetCoef(coefficients);
  for (double value : coefficients)
    if (!std::isfinite(value))
      return false;
  return true;
}
} // namespace

KOROlvPlacement KOROlvSplitPlacement(const KORMathTransformation& iTransformation)
{
  KOROlvPlacement placement;
  double ratio = 0.;
  if (!IsFinite(iTransformation) || !iTransformation.IsSimilitude(ratio) || !std::isfinite(ratio) || ratio == 0.)
  {
    CSGTrace.traput("::ApplyTransfo  Aie, la Transfo n'est pas une similitude! \n");
    placement.status = KOROlvNuvTransactionStatus::Partial;
    return placement;
  }
  if (iTransformation.IsIsometry())
  {
    placement.move = iTransformation;
    return placement;
  }
  KORMath3x3Matrix matrix = iTransformation.GetMatrix();
  matrix *= 1. / ratio;
  const KORMathVector translation = iTransformation.GetVector();
  placement.move = KORMathTransformation(matrix, translation);
  placement.scaled = true;
  placement.ratio = ratio;
  placement.centre = KORMathPoint(translation.GetX(), translation.GetY(), translation.GetZ());
  return placement;
}

namespace
{
// Moves a feature that answers KORIMove; false when it does not, or refuses the move.
bool PlacementMove(const KORISpecObject_var& iFeature, const KORMathTransformation& iTransformation)
{
  const KORIMove_var move(iFeature);
  return move && move->Move(iTransformation) == 1;
}

// Adopts the reference that a creation hands over.
template <class Var, class Itf>
Var PlacementAdopted(Itf* iCreated)
{
  Var held(iCreated);
  if (iCreated)
    iCreated->Release();
  return held;
}

KOROlvNuvTransactionStatus ScaleTool(const KORISpecObject_var& iFeature, const KOROlvPlacement& iPlacement,
                                     const KORBaseUnknown_var& iContainer)
{
  const KORIQEFFactory_var shapes(iContainer);
  const KORICkeParmFactory_var parameters(iContainer);
  if (!shapes || !parameters)
    return KOROlvNuvTransactionStatus::Partial;
  const auto centre = PlacementAdopted<KORISpecObject_var>(shapes->AddNewPointDatum(iPlacement.centre));
  const auto ratio = PlacementAdopted<KORICkeParm_var>(parameters->CreateReal("r", iPlacement.ratio));
  if (!centre || !ratio)
    return KOROlvNuvTransactionStatus::Partial;
  const auto scaling =
    PlacementAdopted<KORIQEFScaling_var>(shapes->AddNewScaling(iFeature, centre, ratio.GetPointer()));
  const KORIPrtProceduralView_var view(scaling);
  if (!view || view->InsertInProceduralView(nullptr) != 1)
  {
    CSGTrace.traput("CreateScaling failed for MechanicalTool \n");
    return KOROlvNuvTransactionStatus::Partial;
  }
  CSGTrace.traput("CreateScaling OK for MechanicalTool \n");
  return KOROlvNuvTransactionStatus::OK;
}
} // namespace

KOROlvNuvTransactionStatus ApplyTransfo(KORMathTransformation* iTransfo, const KORISpecObject_var& iFeature,
                                        const KORFormat* iFormat, const KORBaseUnknown_var& iContainer)
{
  if (!iTransfo)
    return KOROlvNuvTransactionStatus::OK;
  const KORMathTransformation& transformation = *iTransfo;
  const bool wholeMove =
    !KORIMechanicalTool_var(iFeature) || (iFormat && std::strcmp(iFormat->GetName(), "KORVA_RESULT") == 0);
  if (wholeMove)
  {
    // Staying where it is only places it when nothing was asked.
    if (PlacementMove(iFeature, transformation) || (iFeature && transformation.IsIdentity()))
      return KOROlvNuvTransactionStatus::OK;
    CSGTrace.traput("::ApplyTransfo  failed for feature \n");
    return KOROlvNuvTransactionStatus::Partial;
  }
  const KOROlvPlacement placement = KOROlvSplitPlacement(transformation);
  if (placement.status != KOROlvNuvTransactionStatus::OK)
  {
    CSGTrace.traput("::ApplyTransfo  failed for feature \n");
    return placement.status;
  }
  if (!PlacementMove(iFeature, placement.move) && !placement.move.IsIdentity())
    return KOROlvNuvTransactionStatus::Partial;
  return placement.scaled ? ScaleTool(iFeature, placement, iContainer) : KOROlvNuvTransactionStatus::OK;
}
