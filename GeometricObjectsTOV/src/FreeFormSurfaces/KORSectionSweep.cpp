#include "KORSectionSweep.h"

#include "KORGeoThrow.h"
#include "KORKnotVector.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSingleMemoryX.h"
#include "KORParamData.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVOutput.h"

double KORSectionSweep::ArcLength(long iArc) const
{
  const double* knots = nullptr;
  _knots.GetKnots(knots);
  return knots[iArc] - knots[iArc - 1];
}

void KORSectionSweep::CheckArc(long iArc) const
{
  if (iArc < 1 || iArc > _count - 1)
    KORGeoThrowInputError(0x20006, "Arc Number", iArc);
}

void KORSectionSweep::RefuseInput(const char* iWhat) { KORGeoThrowInputError(0x20008, iWhat, 0.0); }

void KORSectionSweep::CreateParam(double iLocalU, long iPatchU, double iLocalV, long iPatchV,
                                  KORSurParam& oParam) const
{
  oParam.SetParam(KORParamData{iLocalU, iPatchU}, KORParamData{iLocalV, iPatchV}, _reference);
}

void KORSectionSweep::CreateParam(double iGlobalU, double iGlobalV, KORSurParam& oParam) const
{
  KORParamData u{iGlobalU, 1};
  _knots.ConvertGlobalToLocalParameter(iGlobalU, u.localParam, u.arcNumber);
  oParam.SetParam(u, KORParamData{iGlobalV, 1}, _reference);
}

void KORSectionSweep::GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const
{
  oNbPatchesU = _count - 1;
  oNbPatchesV = 1;
}

KORMathSetOfLongs* KORSectionSweep::NewNumberOfComponent() const
{
  const long counts[2] = {_count - 1, 1};
  return new KORMathSetOfLongs(2, counts);
}

KORSurLimits KORSectionSweep::MaxLimits(double iVLow, double iVHigh) const
{
  const long last = _count - 1;
  const double length = last >= 1 ? ArcLength(last) : 0.0;
  return KORSurLimits(KORParamData{0.0, 1}, KORParamData{iVLow, 1}, KORParamData{length, last},
                      KORParamData{iVHigh, 1}, _reference, KORNoVerification);
}

KORSurLimits KORSectionSweep::InternalMaxLimits(long iArc, double iVLow, double iVHigh) const
{
  CheckArc(iArc);
  return KORSurLimits(KORParamData{0.0, iArc}, KORParamData{iVLow, 1}, KORParamData{ArcLength(iArc), iArc},
                      KORParamData{iVHigh, 1}, _reference, KORNoVerification);
}

KORMathFunctionX** KORSectionSweep::ArcEntries(long iArc, KORMathFunctionX** iAuxiliary, long iAuxiliaryCount,
                                               const char* iMethod) const
{
  CheckArc(iArc);
  const long first = 11 * (iArc - 1);
  if (!iAuxiliary || first + 10 >= iAuxiliaryCount)
    KORGeoThrowInternalError(0x20008, iMethod);
  return iAuxiliary + first;
}

void KORSectionSweep::RememberShared(KORMathFunctionX** ioEntries)
{
  ioEntries[9] = new KORMathSingleMemoryX(ioEntries[10], 0.0);
}

void KORSectionSweep::DumpKnots(KORTOVOutput& oOutput) const
{
  const long knotCount = _knots.GetNumberOfKnots();
  const long offset = _knots.GetIndexOffset();
  oOutput << "  Dump U Nodal Vector values : " << "\n";
  oOutput << "  -------------------------- : " << "\n";
  oOutput << "        Number of Knots  = " << knotCount << "\n";
  oOutput << "        Degree           = " << _knots.GetDegree() << "\n";
  oOutput << "        IsPeriodic       = " << static_cast<int>(_knots.IsPeriodic()) << "\n";
  oOutput << "        IsUniform        = " << static_cast<int>(_knots.IsUniform()) << "\n";
  oOutput << " Knot Vector defines " << knotCount - 1 << " Arc(s)  ranked from " << 1 - offset << "  to  "
          << knotCount - 1 - offset << "\n";
  const double* values = nullptr;
  _knots.GetKnots(values);
  for (long rank = 1; rank <= knotCount; ++rank)
    oOutput << " Knot:  " << rank << " Value= " << values[rank - 1] << "Mult=  " << _knots.GetKnotMultiplicity(rank)
            << "\n";
  oOutput << " Number of definition  points = " << _count << "\n";
  oOutput << " Spline points" << "\n";
}
