#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVOutput.h"

#include <ostream>

namespace
{
// The modeler's output writes through its standard stream, when it has one.
template <class Value>
KORTOVOutput& KORParamPrintTo(KORTOVOutput& ioOutput, const Value& iValue)
{
  if (std::ostream* stream = ioOutput; stream)
    *stream << iValue;
  return ioOutput;
}
} // namespace

std::ostream& operator<<(std::ostream& ioStream, const KORCrvParam& iParam)
{
  return ioStream << "(" << iParam.GetArcNumber() << "," << iParam.GetLocalParam() << ")";
}

std::ostream& operator<<(std::ostream& ioStream, const KORCrvLimits& iLimits)
{
  if (iLimits.IsEmpty())
    return ioStream << "( empty KORCrvLimits ) " << std::endl;
  KORCrvParam low;
  KORCrvParam high;
  iLimits.GetExtremities(low, high);
  return ioStream << "(KORCrvLimits: " << low << " <= Parameter <= " << high << ")";
}

std::ostream& operator<<(std::ostream& ioStream, const KORSurParam& iParam)
{
  return ioStream << "(" << iParam.GetPatchNumberU() << "," << iParam.GetLocalParamU() << " & "
                  << iParam.GetPatchNumberV() << "," << iParam.GetLocalParamV() << ")";
}

std::ostream& operator<<(std::ostream& ioStream, const KORSurLimits& iLimits)
{
  if (iLimits.IsEmpty())
    return ioStream << "empty KORSurLimits" << std::endl;
  double lowU = 0.0;
  double lowV = 0.0;
  double highU = 0.0;
  double highV = 0.0;
  long lowPatchU = 0;
  long lowPatchV = 0;
  long highPatchU = 0;
  long highPatchV = 0;
  iLimits.GetLocalExtremities(lowU, lowV, highU, highV, lowPatchU, lowPatchV, highPatchU, highPatchV);
  return ioStream << "KORSurLimits:{(" << lowPatchU << "," << lowU << ")<u<(" << highPatchU << "," << highU
                  << ") & (" << lowPatchV << "," << lowV << ")<v<(" << highPatchV << "," << highV << ")}";
}

KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORCrvParam& iParam)
{
  return KORParamPrintTo(ioOutput, iParam);
}

KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORCrvLimits& iLimits)
{
  return KORParamPrintTo(ioOutput, iLimits);
}

KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORSurParam& iParam)
{
  return KORParamPrintTo(ioOutput, iParam);
}

KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORSurLimits& iLimits)
{
  return KORParamPrintTo(ioOutput, iLimits);
}
