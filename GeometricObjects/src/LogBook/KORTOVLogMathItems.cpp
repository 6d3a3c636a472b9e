#include "KORTOVLogItems.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORKnotVector.h"
#include "KORListPtrKORCrvLimits.h"
#include "KORListPtrKORCurve.h"
#include "KORMathAxis.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORRawCollint.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVLogBook.h"
#include "KORTOVLogNames.h"
#include "KORTOVOutput.h"

#include <algorithm>

using KORTOVLogNames::Out;
using KORTOVLogNames::ReferenceOf;

namespace
{
// The values separated by iSeparator.
void WriteValues(const double* iValues, long iCount, const char* iSeparator)
{
  for (long i = 0; iValues && i < iCount; ++i)
    Out() << (i ? iSeparator : "") << iValues[i];
}

// " ( x , y , z ) ;" and a line feed.
void WriteCoordinates(double iX, double iY, double iZ)
{
  Out() << " ( " << iX << " , " << iY << " , " << iZ << " ) " << ";\n";
}
} // namespace

KORString KORTOVInitItem(const double* iValues, long iCount)
{
  const KORString name = KORTOVLogBook::GetTemporaryId("double");
  Out() << "    double " << name << "[" << iCount << "] = {" << "\n";
  WriteValues(iValues, iCount, ",");
  Out() << "};" << "\n";
  return name;
}

KORString KORTOVInitItem(const KORMathTransformation& iTransformation)
{
  const KORString name = KORTOVLogBook::GetTemporaryId("var");
  const KORString coefficients = KORTOVLogBook::GetTemporaryId("var");
  double values[12];
  iTransformation.GetCoef(values);
  Out() << "    double " << coefficients << "[12] = {";
  WriteValues(values, 12, ",");
  Out() << "};" << "\n";
  Out() << "    KORMathTransformation " << name << " (" << coefficients << ");" << "\n";
  return name;
}

KORString KORTOVInitItem(const KORMathPoint& iPoint)
{
  const KORString name = KORTOVLogBook::GetTemporaryId("var");
  KORMathLogItem(name, iPoint);
  return name;
}

KORString KORTOVInitItem(const KORMathLine& iLine)
{
  const KORString name = KORTOVLogBook::GetTemporaryId("var");
  KORMathLogItem(name, iLine);
  return name;
}

KORString KORTOVInitItem(const KORMathPlane& iPlane)
{
  const KORString name = KORTOVLogBook::GetTemporaryId("var");
  KORMathLogItem(name, iPlane);
  return name;
}

KORString KORTOVInitItem(const KORMathDirection& iDirection)
{
  const KORString name = KORTOVLogBook::GetTemporaryId("var");
  Out() << "    KORMathDirection " << name;
  WriteCoordinates(iDirection.GetX(), iDirection.GetY(), iDirection.GetZ());
  return name;
}

KORString KORTOVInitItem(const KORMathVector& iVector)
{
  const KORString name = KORTOVLogBook::GetTemporaryId("var");
  Out() << "    KORMathVector " << name;
  WriteCoordinates(iVector.GetX(), iVector.GetY(), iVector.GetZ());
  return name;
}

KORString KORTOVInitItem(const KORCrvParam* iParams, long iCount, const KORCurve* iCurve)
{
  if (!iParams || !iCurve)
    return "NULL";
  const KORString name = KORTOVLogBook::GetTemporaryId("Param");
  const KORString curve = ReferenceOf(iCurve);
  KORTOVOutput& out = Out();
  out << "    const KORCrvParam " << name << "[" << iCount << "] = {" << "\n";
  for (long i = 0; i < iCount; ++i)
  {
    if (i)
      out << ", " << "\n";
    out << "KORCrvParam(" << iParams[i].GetParam() << " , " << curve << "->GetParamReference() ) ";
  }
  out << "};" << "\n";
  return name;
}

KORString KORTOVInitItem(const KORMathSetOfPointsNDWithVectors& iPoints)
{
  const KORString name = KORTOVLogBook::GetTemporaryId("pointset");
  const long dimension = iPoints.GetDimension();
  const long count = iPoints.GetNumberOfPoints();
  Out() << "    KORMathSetOfPointsNDWithVectors " << name << "(" << dimension << "," << count << ");" << "\n";
  Out() << "    {" << "\n";
  const KORString points = KORTOVInitItem(iPoints.GetPoints(), dimension * count);
  const KORString vectors = KORTOVInitItem(iPoints.GetVectors(), dimension * count);
  Out() << "      for (int numpoint = 0; numpoint < " << count << "; numpoint++)" << "\n" << "      {" << "\n";
  Out() << "        " << name << ".AddPointWithVector(" << points << "+numpoint*" << dimension << "," << vectors
        << "+numpoint*" << dimension << ");" << "\n";
  Out() << "      }" << "\n" << "    }" << "\n";
  return name;
}

KORString KORTOVInitItem(KORSkillValue iSkill)
{
  if (iSkill == BASIC)
    return "BASIC";
  if (iSkill == ADVANCED)
    return "ADVANCED";
  return KORString("(KORSkillValue)" + std::to_string(static_cast<int>(iSkill)));
}

KORString KORTOVInitItem(const KORMathBox* iBox)
{
  if (!iBox)
    return "NULL";
  const KORString name = KORTOVLogBook::GetTemporaryId("MathBox");
  double values[6];
  iBox->GetExtremities(values[0], values[1], values[2], values[3], values[4], values[5]);
  Out() << "    KORMathBox " << name << "(";
  WriteValues(values, 6, ",");
  Out() << ");" << "\n";
  return name;
}

KORString KORTOVInitItem(const KORListPtrKORCrvLimits& iLimits, const KORListPtrKORCurve& iCurves)
{
  const KORString name = KORTOVLogBook::GetTemporaryId("var");
  Out() << "    KORLISTP(KORCrvLimits) " << name << ";" << "\n";
  const int count = std::min(iLimits.Size(), iCurves.Size());
  for (int rank = 1; rank <= count; ++rank)
  {
    if (!iLimits[rank])
      continue;
    const KORString limits = KORTOVLogBook::GetTemporaryId("var");
    KORMathLogItem(limits, *iLimits[rank], iCurves[rank]);
    Out() << "    " << name << ".Append(&" << limits << ");" << "\n";
  }
  return name;
}

KORString KORTOVInitItem(const KORRawCollint& iIntegers)
{
  const KORString name = KORTOVLogBook::GetTemporaryId("var");
  Out() << "    KORListOfInt " << name << ";" << "\n";
  for (int value : iIntegers)
    Out() << "    " << name << ".Append(" << value << ");" << "\n";
  return name;
}

void KORMathLogItem(const char* iName, double iValue)
{
  if (iName)
    Out() << "    double " << iName << " = " << iValue << " ;\n";
}

void KORMathLogItem(const char* iName, const double* iValues, long iCount)
{
  if (!iName)
    return;
  Out() << "    double " << iName << "[" << iCount << "] = {";
  WriteValues(iValues, iCount, ", ");
  Out() << "};\n";
}

void KORMathLogItem(const char* iName, const KORMathPoint& iPoint)
{
  if (!iName)
    return;
  Out() << "    KORMathPoint " << iName;
  WriteCoordinates(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
}

void KORMathLogItem(const char* iName, const KORMathDirection& iDirection)
{
  if (!iName)
    return;
  Out() << "    KORMathDirection " << iName;
  WriteCoordinates(iDirection.GetX(), iDirection.GetY(), iDirection.GetZ());
}

void KORMathLogItem(const char* iName, const KORMathLine& iLine)
{
  if (!iName)
    return;
  const KORString direction = KORTOVLogBook::GetTemporaryId("Direction");
  const KORString origin = KORTOVLogBook::GetTemporaryId("Origin");
  KORMathLogItem(origin, iLine.GetOrigin());
  KORMathLogItem(direction, iLine.GetDirection());
  Out() << "    KORMathLine " << iName << " ( " << origin << " , " << direction << " ) " << ";\n";
}

void KORMathLogItem(const char* iName, const KORMathPlane& iPlane)
{
  if (!iName)
    return;
  const KORString first = KORTOVLogBook::GetTemporaryId("FirstDirection");
  const KORString second = KORTOVLogBook::GetTemporaryId("SecondDirection");
  const KORString origin = KORTOVLogBook::GetTemporaryId("Origin");
  KORMathLogItem(origin, iPlane.GetOrigin());
  KORMathLogItem(first, iPlane.GetFirstDirection());
  KORMathLogItem(second, iPlane.GetSecondDirection());
  Out() << "    KORMathPlane " << iName << " ( " << origin << " , " << first << " , " << second << " ) " << ";\n";
}

void KORMathLogItem(const char* iName, const KORMathAxis& iAxis)
{
  if (!iName)
    return;
  const KORString first = KORTOVLogBook::GetTemporaryId("FirstDirection");
  const KORString second = KORTOVLogBook::GetTemporaryId("SecondDirection");
  const KORString third = KORTOVLogBook::GetTemporaryId("ThirdDirection");
  const KORString origin = KORTOVLogBook::GetTemporaryId("Origin");
  KORMathLogItem(origin, iAxis.GetOrigin());
  KORMathLogItem(first, iAxis.GetFirstDirection());
  KORMathLogItem(second, iAxis.GetSecondDirection());
  KORMathLogItem(third, iAxis.GetThirdDirection());
  Out() << "    KORMathAxis " << iName << " ( " << origin << " , " << first << " , " << second << " , " << third << " ) "
        << ";\n";
}

void KORMathLogItem(const char* iName, const KORSurParam& iParam, const KORSurface* iSurface)
{
  if (!iName)
    return;
  Out() << "    KORSurParam " << iName << " ( " << iParam.GetParamU() << " , " << iParam.GetParamV() << " , "
        << ReferenceOf(iSurface) << "->GetParamReference() ) " << ";\n";
}

void KORMathLogItem(const char* iName, const KORCrvParam& iParam, const KORCurve* iCurve)
{
  if (!iName)
    return;
  Out() << "    KORCrvParam " << iName << " ( " << iParam.GetParam() << " , " << ReferenceOf(iCurve)
        << "->GetParamReference() ) " << ";\n";
}

void KORMathLogItem(const char* iName, const KORCrvLimits& iLimits, const KORCurve* iCurve)
{
  if (!iName)
    return;
  double low = 0.;
  double high = 0.;
  iLimits.GetExtremities(low, high);
  Out() << "    KORCrvLimits " << iName << " ( " << low << " , " << high << " , " << ReferenceOf(iCurve)
        << "->GetParamReference() ) " << ";\n";
}

void KORMathLogItem(const char* iName, const KORKnotVector& iKnots)
{
  if (!iName)
    return;
  const long count = iKnots.GetNumberOfKnots();
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  KORTOVOutput& out = Out();
  out << "    double " << iName << "Knots[" << count << "] = {";
  WriteValues(knots, count, ", ");
  out << "};\n";
  out << "    long " << iName << "Mults[" << count << "] = {";
  for (long rank = 1; rank <= count; ++rank)
    out << (rank > 1 ? ", " : "") << iKnots.GetKnotMultiplicity(rank);
  out << "};\n";
  out << "    KORKnotVector " << iName << " ( " << static_cast<long>(iKnots.GetDegree()) << ", "
      << static_cast<long>(iKnots.IsPeriodic()) << ", " << count << ", " << iName << "Knots, " << iName << "Mults );\n";
}
