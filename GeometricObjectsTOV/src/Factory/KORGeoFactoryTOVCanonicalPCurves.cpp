#include "KORGeoFactoryTOV.h"

#include "Geometry/KORCreationValues.h"
#include "E_Operators.h"
#include "Factory/KORCreationReplay.h"
#include "KORMathAxis2D.h"
#include "KORPCircle.h"
#include "KORPCircleTOV.h"
#include "KORPEllipse.h"
#include "KORPEllipseTOV.h"
#include "KORPHyperbola.h"
#include "KORPHyperbolaTOV.h"
#include "KORPLine.h"
#include "KORPLineTOV.h"
#include "KORPParabola.h"
#include "KORPParabolaTOV.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVJournalObj.h"
#include "KORTOVJournalOperator.h"
#include "KORTOVLogBook.h"
#include "KORTOVLogItems.h"
#include "KORTOVOutput.h"

#include <functional>

// Basic creators of the closed-form curves of a parameter plane.

namespace
{
// The replay of a p-curve creation: a header and one call line
//   KORPLine *<object> = LogCreatePLine(<factory>,<support>,"<replay><operator>",<values>);
// then the journal label of the new object. The support's own creation comes before the header.
void PConicWriteReplay(KORBaseUnknown* iFactory, KORGeometry* iCurve, const KORSurface* iSupport, const char* iKind,
                       const std::function<void(KORTOVOutput&)>& iValues, bool iFlush)
{
  if (!KORCreationReplay::IsWanted() || !iCurve)
    return;
  const KORString support = KORTOVInitItem(iSupport, nullptr);
  KORTOVOutput& out = KORTOVLogBook::GetStream();
  out << "// " << iKind << " Creation " << "\n";
  const KORString factory = KORCreationReplay::FactoryName(iCurve);
  const KORString id = KORTOVLogBook::GetPersistentId(iCurve);
  KORTOVLogBook::StoreRef(iCurve, nullptr);
  const KORString op = KORTOVJournalOperator::GetOperatorId(FACTO);
  out << "  KOR" << iKind << " *" << id.CastToCharPtr() << " = LogCreate" << iKind << "(" << factory.CastToCharPtr()
      << "," << support.CastToCharPtr() << ",\"" << KORTOVLogBook::ReplayString << op.CastToCharPtr() << "\",";
  iValues(out);
  out << ");" << "\n";
  {
    KORTOVJournalObj label(op, FACTO, KORTOVJournalObj::DEFAULT_NATURE, iFactory, nullptr, iCurve);
    SetJournalObj(&label, iCurve);
  }
  if (iFlush)
    out.flush();
}
} // namespace

KORPLine* KORGeoFactoryTOV::CreatePLineBasic(KORSurface* iSupport, const KORSurParam& iStart, const KORSurParam& iEnd)
{
  KORCreationValues::Require(iStart, iEnd);
  KORPLine* line = CreatedOrRaise(
    CreateObject<KORPLineTOV, KORPLine>([&](KORPLineTOV& ioLine) { ioLine.Set(iStart, iEnd, iSupport, 0); }),
    "KORPLineTOV");
  PConicWriteReplay(
    this, line, iSupport, "PLine",
    [&](KORTOVOutput& ioOut) {
      ioOut << iStart.GetParamU() << "," << iStart.GetParamV() << "," << iEnd.GetParamU() << ","
            << iEnd.GetParamV();
    },
    true);
  return line;
}

KORPCircle* KORGeoFactoryTOV::CreatePCircleBasic(double iRadius, const KORSurParam& iCenter, double iStartAngle,
                                                 double iEndAngle, KORSurface* iSupport)
{
  KORCreationValues::Require(iRadius, iCenter, iStartAngle, iEndAngle);
  KORPCircle* circle = CreatedOrRaise(CreateObject<KORPCircleTOV, KORPCircle>([&](KORPCircleTOV& ioCircle) {
                                        ioCircle.Set(iRadius, iCenter, iStartAngle, iEndAngle, iSupport, 0);
                                      }),
                                      "KORPCircleTOV");
  PConicWriteReplay(
    this, circle, iSupport, "PCircle",
    [&](KORTOVOutput& ioOut) {
      ioOut << iRadius << "," << iStartAngle << "," << iEndAngle << "," << iCenter.GetParamU() << ","
            << iCenter.GetParamV();
    },
    false);
  return circle;
}

KORPEllipse* KORGeoFactoryTOV::CreatePEllipseBasic(const double& iMajorAxis, const double& iMinorAxis,
                                                   const double& iOffsetAngle, const KORSurParam& iCenter,
                                                   double iStartAngle, double iEndAngle, KORSurface* iSupport)
{
  KORCreationValues::Require(iMajorAxis, iMinorAxis, iOffsetAngle, iCenter, iStartAngle, iEndAngle);
  return CreatedOrRaise(CreateObject<KORPEllipseTOV, KORPEllipse>([&](KORPEllipseTOV& ioEllipse) {
                          ioEllipse.Set(iMajorAxis, iMinorAxis, iOffsetAngle, iCenter, iStartAngle, iEndAngle,
                                        iSupport, 0);
                        }),
                        "KORPEllipseTOV");
}

// These two run their checks as changes (they notify IsModified once set). A refused one is discarded
// by the creation frame like any other: a half-made object is never left in the container.
KORPParabola* KORGeoFactoryTOV::CreatePParabolaBasic(const KORMathAxis2D& iAxis, double iFocalParam,
                                                     const double* iExtremities, KORSurface* iSupport)
{
  KORCreationValues::Require(iAxis, iFocalParam);
  KORCreationValues::RequireFiniteArray(iExtremities, 2);
  return CreatedOrRaise(CreateObject<KORPParabolaTOV, KORPParabola>([&](KORPParabolaTOV& ioParabola) {
                          ioParabola.Set(iAxis, iFocalParam, iExtremities, iSupport, 1);
                        }),
                        "KORPParabolaTOV");
}

KORPHyperbola* KORGeoFactoryTOV::CreatePHyperbolaBasic(const KORMathAxis2D& iAxis, double iA, double iB,
                                                       const double* iExtremities, KORSurface* iSupport)
{
  KORCreationValues::Require(iAxis, iA, iB);
  KORCreationValues::RequireFiniteArray(iExtremities, 2);
  return CreatedOrRaise(CreateObject<KORPHyperbolaTOV, KORPHyperbola>([&](KORPHyperbolaTOV& ioHyperbola) {
                          ioHyperbola.Set(iAxis, iA, iB, iExtremities, iSupport, 1);
                        }),
                        "KORPHyperbolaTOV");
}
