#include "KORBreakNurbsCurveMk2.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMassProperties1D.h"
#include "KORNurbsCurve.h"
#include "KORPNurbs.h"
#include "KORPointOnCurve.h"
#include "Support/KORFrFRunAtCreation.h"

#include <new>

namespace
{
constexpr const char* kBreakOperatorName = "KORBreakCurve";

// Pieces of no length cannot be made: the parameter lies strictly inside the limits, and on a curve that
// has a length each piece is longer than the resolution (a break a hair from an end would leave a piece
// that no later operation can use).
void BreakRequireInside(const KORGeoFactory& iFactory, const KORCurve& iCurve, double iParameter)
{
  KORCrvLimits limits;
  iCurve.GetLimits(limits);
  double low = 0.0, high = 0.0;
  limits.GetExtremities(low, high);
  if (!(iParameter > low && iParameter < high))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Break parameter");
  KORMassProperties1D lengths(&iCurve);
  const double resolution = iFactory.GetResolution();
  if (!(lengths.GetLength() > resolution))
    return;
  KORCrvParam start, at, end;
  iCurve.CreateParam(low, start);
  iCurve.CreateParam(iParameter, at);
  iCurve.CreateParam(high, end);
  if (!(lengths.GetLengthFromParams(start, at) > resolution) || !(lengths.GetLengthFromParams(at, end) > resolution))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Break parameter");
}
} // namespace

bool KORBreakCurveMk2::NextBreakCurve()
{
  if (_cursor < _pieceCount)
    ++_cursor;
  return OnAPiece();
}

KORBreakNurbsCurveMk2::KORBreakNurbsCurveMk2(KORGeoFactory* iFactory, KORCurve* iCurve, KORPNurbs* iPNurbs,
                                             double iParameter)
  : KORBreakCurveMk2(iFactory), _curve(iCurve), _pnurbs(iPNurbs), _parameter(iParameter)
{
}

void KORBreakNurbsCurveMk2::Run()
{
  if (_pieceCount > 0)
    return;
  KORCrvLimits limits;
  _curve->GetLimits(limits);
  double low = 0.0, high = 0.0;
  limits.GetExtremities(low, high);
  const KORCrvParamReference* reference = _curve->GetParamReference();
  const KORCrvLimits first(low, _parameter, reference), second(_parameter, high, reference);
  auto before = std::make_unique<KORFrFNurbsMultiForm>(_curve, &first);
  auto after = std::make_unique<KORFrFNurbsMultiForm>(_curve, &second);
  _pieces = {std::move(before), std::move(after)};
  _pieceCount = 2;
  _cursor = 0;
}

const KORFrFNurbsMultiForm& KORBreakNurbsCurveMk2::CurrentPiece(const char* iWhere) const
{
  if (!OnAPiece())
    KORFrFRaise(0x20003, __FILE__, __LINE__, "BreakCurve", iWhere);
  return *_pieces[static_cast<size_t>(_cursor)];
}

KORCurve* KORBreakNurbsCurveMk2::GetBreakCurve()
{
  const KORFrFNurbsMultiForm& piece = CurrentPiece("CreateBreakCurve");
  if (_pnurbs)
    return piece.ConvertToPNurbs(_factory, _pnurbs->GetSurface());
  return piece.ConvertToNurbsCurve(_factory);
}

void KORBreakNurbsCurveMk2::SetGlobalBreakCurve(KORCurve* ioCurve)
{
  auto* nurbs = _pnurbs ? nullptr : dynamic_cast<KORNurbsCurve*>(ioCurve);
  auto* pnurbs = _pnurbs ? dynamic_cast<KORPNurbs*>(ioCurve) : nullptr;
  if (!nurbs && !pnurbs)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "BreakCurve", "SetGlobalBreakCurve");
  const KORFrFNurbsMultiForm& piece = CurrentPiece("SetGlobalBreakCurve");
  if (pnurbs)
    piece.SetGlobalPNurbs(pnurbs);
  else
    piece.SetGlobalNurbsCurve(nurbs);
}

// ---------------------------------------------------------------------------------------------- creation

namespace
{
KORBreakCurve* BreakCreate(KORGeoFactory* iFactory, KORCurve* iCurve, KORPNurbs* iPNurbs, double iParameter,
                           KORSkillValue iSkill)
{
  BreakRequireInside(*iFactory, *iCurve, iParameter);
  KORBreakCurve* created = nullptr;
  try
  {
    created = new KORBreakNurbsCurveMk2(iFactory, iCurve, iPNurbs, iParameter);
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, kBreakOperatorName);
  }
  return KORFrFRunAtCreation(created, iSkill);
}
} // namespace

KORBreakCurve* CreateBreakCurve(KORGeoFactory* iFactory, KORPointOnCurve* iPoint, KORSkillValue iSkill)
{
  if (!iPoint)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kBreakOperatorName, "KORPointOnCurve");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kBreakOperatorName, "KORGeoFactory");
  KORCurve* curve = iPoint->GetCurve();
  auto* pnurbs = dynamic_cast<KORPNurbs*>(curve);
  if (!pnurbs && !dynamic_cast<KORNurbsCurve*>(curve))
    KORFrFRaise(0x20003, __FILE__, __LINE__, kBreakOperatorName, "KORNurbsCurve");
  KORCrvParam param;
  iPoint->GetParam(param);
  return BreakCreate(iFactory, curve, pnurbs, param.GetParam(), iSkill);
}

KORBreakCurve* CreateBreakCurve(KORGeoFactory* iFactory, KORNurbsCurve* iCurve, long iKnotIndex, KORSkillValue iSkill)
{
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kBreakOperatorName, "KORNurbsCurve");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kBreakOperatorName, "KORGeoFactory");
  const KORKnotVector* knots = iCurve->GetKnotVector();
  if (!knots || iKnotIndex < 1 || iKnotIndex > knots->GetNumberOfKnots())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Knot index");
  const double* values = nullptr;
  knots->GetKnots(values);
  return BreakCreate(iFactory, iCurve, nullptr, values[iKnotIndex - 1], iSkill);
}

void Remove(KORBreakCurve*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
