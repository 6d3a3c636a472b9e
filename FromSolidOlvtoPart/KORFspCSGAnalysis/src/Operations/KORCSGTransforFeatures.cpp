#include "KORCSGTransfor.h"

#include "KORCSGError.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORCSGMigrationFrame.h"
#include "KORError.h"
#include "KORICkeParm.h"
#include "KORICkeParmFactory.h"
#include "KORIPrtContainer.h"
#include "KORIPrtFactory.h"
#include "KORIPrtManagement.h"
#include "KORIPrtProceduralView.h"
#include "KORIQEFFactory.h"
#include "KORIQEFLine.h"
#include "KORIQEFPlane.h"
#include "KORIQEFPoint.h"
#include "KORIQEFScaling.h"
#include "KORListValKORISpecObject_var.h"
#include "KORMath3x3Matrix.h"
#include "KORMathDirection.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KOROlvNuvReport.h"
#include "KOROlvRoutines.h"

#include <cmath>

namespace
{
// A creation answers one reference for the caller: the handle takes it over.
KORISpecObject_var KORTransforHeld(KORBaseUnknown* iMade)
{
  KORISpecObject_var held(iMade);
  if (iMade)
    iMade->Release();
  return held;
}

// The uniform scaling of the operand's shape about a centre, by a parameter "r".
KORISpecObject_var KORTransforScaling(KORIQEFFactory* iShapes, const KORIPrtContainer_var& iContainer,
                                      const KORISpecObject_var& iShape, const KORMathPoint& iCentre, double iRatio)
{
  const KORICkeParmFactory_var parameters(iContainer);
  if (!iShapes || parameters == nullptr)
    KORCSGRaiseImpossible();
  const KORISpecObject_var centre = KORTransforHeld(iShapes->AddNewPointDatum(iCentre));
  const KORISpecObject_var ratio = KORTransforHeld(parameters->CreateReal("r", iRatio));
  if (centre == nullptr || ratio == nullptr)
    return KORISpecObject_var();
  const KORISpecObject_var scaling = KORTransforHeld(iShapes->AddNewScaling(iShape, centre, ratio));
  const KORIPrtProceduralView_var view(scaling);
  if (view == nullptr)
    return KORISpecObject_var();
  view->InsertInProceduralView(nullptr);
  return scaling;
}

// The point, direction and origin of a pattern's line, moved by the node's positioning when it has one.
void KORTransforPlace(const KORCSGUnaryOperation& iNode, KORMathPoint& ioOrigin, KORMathVector& ioDirection)
{
  if (!iNode.HasPositioning() || !iNode.GetPositioning())
    return;
  const KORMathTransformation positioning(iNode.GetPositioning());
  ioDirection = KORMathDirection(positioning.Apply(ioDirection));
  ioOrigin = positioning.Apply(ioOrigin);
}
} // namespace

KORISpecObject_var KORCSGTransfor::MakeMatrixFeature(const KORCSGTransforConstraint& iConstraint)
{
  KORCSGSolid* solid = GetSolid();
  if (HasPositioning() && CSGTraceOn)
    CSGTrace.TraPrint(" inner transfo !! not treated\n");
  double determinant = 0.0;
  int code = 0;
  wnmnm4(3, iConstraint.matrix, determinant, code);
  if (code != 0)
    KORCSGRaiseImpossible();
  const KORMathTransformation transformation(iConstraint.matrix);
  const KORMath3x3Matrix matrix = transformation.GetMatrix();
  long count = 0;
  double values[3] = {0, 0, 0};
  KORMathVector vectors[3];
  matrix.EigenVectors(count, values, vectors);

  KORMathPoint centre;
  double ratio = 1.0;
  if (transformation.IsScaling(centre, ratio))
  {
    KORCSGExpression* operand = GetOperand();
    if (!operand)
      KORCSGRaiseImpossible();
    return KORTransforScaling(solid->GetWF3DFactory(), solid->GetPrtContainer(), operand->GetResult(), centre, ratio);
  }
  double linearRatio = 1.0;
  if (matrix.IsScaling(linearRatio) || count != 3)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" general transfo \n");
    KORCSGRaiseImpossible();
  }
  int unit = 0;
  int k = -1;
  for (int i = 0; i < 3; ++i)
  {
    if (std::abs(values[i] - 1.0) < KORSqrtEpsg)
      ++unit;
    else
      k = i;
  }
  if (unit != 2)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" general affinity/scaling\n");
    KORCSGRaiseImpossible();
  }
  // The fixed plane: through the point of the line along v that the transformation keeps, spanned by
  // the two other eigenvectors.
  const KORMathVector& v = vectors[k];
  const KORMathVector t = transformation.GetVector();
  const double s = (t * v) / (1.0 - matrix * v * v);
  const KORMathPoint fixed = KORMathO + s * v;
  static const int spans[3][2] = {{1, 2}, {2, 0}, {1, 0}};
  const KORMathPlane plane(fixed, vectors[spans[k][0]], vectors[spans[k][1]]);
  if ((plane.GetNormal() ^ v).SquareNorm() >= KOREpsg)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" non-orthogonal affinity !!!\n");
    KORCSGRaiseImpossible();
  }
  KORIQEFFactory_var shapes = solid->GetWF3DFactory();
  KORIPrtFactory_var parts = solid->GetPrtFactory();
  if (shapes == nullptr || parts == nullptr)
    KORCSGRaiseImpossible();
  const KORMathVector first = plane.GetFirstDirection();
  const KORMathVector second = plane.GetSecondDirection();
  const double origin[3] = {fixed.GetX(), fixed.GetY(), fixed.GetZ()};
  const double u[3] = {first.GetX(), first.GetY(), first.GetZ()};
  const double w[3] = {second.GetX(), second.GetY(), second.GetZ()};
  const KORISpecObject_var planeFeature = KORTransforHeld(shapes->AddNewPlane(origin, u, w));
  if (planeFeature == nullptr)
    return KORISpecObject_var();
  return KORTransforHeld(parts->CreateAffinity(planeFeature, values[k]));
}

int KORCSGTransfor::MigrePrimitive(int)
{
  return KORCSGMigrationFrame("KORCSGTransfor::MigrePrimitive", [&] {
    KORCSGSolid* solid = GetSolid();
    const KORIPrtContainer_var container = solid->GetPrtContainer();
    if (container == nullptr)
      KORCSGRaiseImpossible();
    const KORIPrtManagement_var management(container);
    if (_nbConstraint != 1)
      KORCSGRaiseImpossible();
    const KORCSGTransforConstraint& constraint = _constraints[0];
    KORISpecObject_var feature;
    if (constraint.type == 1 || constraint.type == 2)
    {
      const KORISpecObject_var reference = MigreFond(constraint.reference, solid->GetRootExpression(), 0);
      const KORIPrtFactory_var parts = solid->GetPrtFactory();
      if (reference == nullptr || parts == nullptr)
        return 0;
      feature = KORTransforHeld(parts->CreateTransformation(reference));
    }
    else if (constraint.type == 3)
      feature = MakeMatrixFeature(constraint);
    else if (CSGTraceOn)
      CSGTrace.TraPrint(" unknown cst type %d\n", constraint.type);
    if (feature == nullptr)
      return 0;
    if (management != nullptr)
      management->SetCurrentTool(feature);
    PutResult(feature);
    return 1;
  }, [&](const KORError&) {
    return 0;
  }, KORCSGFrameTrace::NameAndMessage);
}

int KORCSGTransfor::MigrePrimitive(const KORISpecObject_var&, int)
{
  using Status = KOROlvNuvTransactionStatus;
  KORCSGSolid* solid = GetSolid();
  KOROlvNuvReport report(GetAddressOlv(), solid->GetModel());
  report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
  Status status = Status::OK;
  int result = 0;
  KORISpecObject_var pattern;
  KORCSGMigrationFrame("KORCSGTransfor::MigrePrimitive", [&] {
    KORCSGExpression* operand = GetOperand();
    const KORIPrtContainer_var container = solid->GetPrtContainer();
    const KORISpecObject_var shape = operand ? operand->GetResult() : KORISpecObject_var();
    if (container == nullptr || shape == nullptr || _nbConstraint < 1 || !_constraints[0].matrix)
      KORCSGRaiseImpossible();
    const KORISpecObject_var repeated(container->GetFather(shape));
    const KORIPrtFactory_var parts = solid->GetPrtFactory();
    const KORIQEFFactory_var shapes = solid->GetWF3DFactory();
    if (repeated == nullptr || parts == nullptr || shapes == nullptr)
      KORCSGRaiseImpossible();
    const KORCSGTransforConstraint& constraint = _constraints[0];
    const KORMathTransformation transformation(constraint.matrix);
    KORMathLine axis;
    double angle = 0.0;
    if (!transformation.GetMatrix().IsIsometry())
    {
      if (CSGTraceOn)
        CSGTrace.TraPrint(" impossible pattern if not rot/trans !\n");
    }
    else if (transformation.IsRotation(axis, angle))
    {
      KORMathPoint origin = axis.GetOrigin();
      KORMathVector direction = axis.GetDirection();
      KORTransforPlace(*this, origin, direction);
      const KORISpecObject_var line = KORTransforHeld(shapes->AddNewLinePtDir(origin, KORMathDirection(direction)));
      if (line != nullptr)
        pattern = KORTransforHeld(parts->CreateCircPattern(repeated, line, nullptr, 1, 1, constraint.count + 1, 0.0,
                                                           angle, 1, 1, 0.0, 1));
      if (CSGTraceOn)
        CSGTrace.TraPrint(" creation circ. pattern\n");
    }
    else
    {
      const KORMathVector translation = transformation.GetVector();
      const double spacing = translation.Norm();
      KORISpecObject_var line;
      // A translation by nothing has no direction to repeat along.
      if (spacing > 0.0)
      {
        KORMathPoint origin = KORMathO;
        KORMathVector direction = KORMathDirection(translation);
        KORTransforPlace(*this, origin, direction);
        line = KORTransforHeld(shapes->AddNewLinePtDir(KORMathO, KORMathDirection(direction)));
      }
      if (line != nullptr)
        pattern = KORTransforHeld(parts->CreateRectPattern(repeated, line, nullptr, 1, 1, constraint.count + 1, 1,
                                                           spacing, 0.0, 1, 1, 0.0));
      if (CSGTraceOn)
        CSGTrace.TraPrint(" creation rect. pattern\n");
    }
    if (pattern != nullptr)
    {
      PutResult(pattern);
      result = 1;
    }
    else
      status = Status::KO;
  }, [&](const KORError&) {
    result = 0;
    status = Status::KO;
  }, KORCSGFrameTrace::NameAndMessage);
  if (pattern != nullptr)
  {
    KORListValKORISpecObject_var corresponding;
    corresponding.Append(pattern);
    report.SetCorrespondingFeatures(&corresponding);
  }
  report.EndTransaction(status, nullptr);
  return result;
}
