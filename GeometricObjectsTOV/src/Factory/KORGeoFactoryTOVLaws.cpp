#include "KORGeoFactoryTOV.h"

#include "Geometry/KORCreationValues.h"
#include "KORCompositeLaw.h"
#include "KORCompositeLawTOV.h"
#include "KORConstantLaw.h"
#include "KORConstantLawTOV.h"
#include "KORLinearLaw.h"
#include "KORLinearLawTOV.h"
#include "KORSTypeLaw.h"
#include "KORSTypeLawTOV.h"
#include "KORSplineLaw.h"
#include "KORSplineLawTOV.h"

// Basic creators of the laws. Laws write no replay text.

KORConstantLaw* KORGeoFactoryTOV::CreateConstantLawBasic(double iStart, double iEnd, double iValue)
{
  KORCreationValues::Require(iValue);
  KORCreationValues::RequireInModel(iStart, iEnd);
  return CreatedOrRaise(CreateObject<KORConstantLawTOV, KORConstantLaw>(
                          [&](KORConstantLawTOV& ioLaw) { ioLaw.Set(iStart, iEnd, iValue, 0); }),
                        "KORConstantLawTOV");
}

KORLinearLaw* KORGeoFactoryTOV::CreateLinearLawBasic(double iStart, double iStartValue, double iEnd, double iEndValue)
{
  KORCreationValues::Require(iStartValue, iEndValue);
  KORCreationValues::RequireInModel(iStart, iEnd);
  return CreatedOrRaise(CreateObject<KORLinearLawTOV, KORLinearLaw>([&](KORLinearLawTOV& ioLaw) {
                          ioLaw.Set(iStart, iStartValue, iEnd, iEndValue, 0);
                        }),
                        "KORLinearLawTOV");
}

KORSTypeLaw* KORGeoFactoryTOV::CreateSTypeLawBasic(double iStart, double iStartValue, long iStartOrder, double iEnd,
                                                   double iEndValue, long iEndOrder)
{
  KORCreationValues::Require(iStartValue, iEndValue);
  KORCreationValues::RequireInModel(iStart, iEnd);
  return CreatedOrRaise(CreateObject<KORSTypeLawTOV, KORSTypeLaw>([&](KORSTypeLawTOV& ioLaw) {
                          ioLaw.Set(iStart, iStartValue, iStartOrder, iEnd, iEndValue, iEndOrder, 0);
                        }),
                        "KORSTypeLawTOV");
}

KORSplineLaw* KORGeoFactoryTOV::CreateSplineLawBasic(long iNbPoints, const double* iParameters, const double* iValues)
{
  KORCreationValues::RequireWithinModelArray(iParameters, iNbPoints);
  KORCreationValues::RequireWithinModelArray(iValues, iNbPoints);
  return CreatedOrRaise(CreateObject<KORSplineLawTOV, KORSplineLaw>([&](KORSplineLawTOV& ioLaw) {
                          ioLaw.Set(iNbPoints, iParameters, iValues, 0);
                        }),
                        "KORSplineLawTOV");
}

KORCompositeLaw* KORGeoFactoryTOV::CreateCompositeLawBasic(long iNbPieces, const double* iParameters,
                                                           const KORMathFunctionX** iFunctions)
{
  KORCreationValues::RequireWithinModelArray(iParameters, iNbPieces + 1);
  for (long i = 0; iFunctions && i < iNbPieces; ++i)
    KORCreationValues::RequireReadable(iFunctions[i]);
  return CreatedOrRaise(CreateObject<KORCompositeLawTOV, KORCompositeLaw>([&](KORCompositeLawTOV& ioLaw) {
                          ioLaw.Set(iNbPieces, iParameters, iFunctions, 0);
                        }),
                        "KORCompositeLawTOV");
}

KORCompositeLaw* KORGeoFactoryTOV::CreateC2ExtrapolationCompositeLawBasic(const KORLaw* iLaw, double iMinValue,
                                                                          double iMaxValue, long iMode)
{
  KORCreationValues::Require(iMinValue, iMaxValue);
  return CreatedOrRaise(CreateObject<KORCompositeLawTOV, KORCompositeLaw>([&](KORCompositeLawTOV& ioLaw) {
                          ioLaw.SetExtrapol(iLaw, iMinValue, iMaxValue, iMode, 0);
                        }),
                        "KORCompositeLawTOV");
}
