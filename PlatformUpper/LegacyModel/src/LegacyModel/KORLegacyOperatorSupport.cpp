#include "KORLegacyOperatorSupport.h"

#include "KORGeoObIntError.h"
#include "KOROlvCurveGeometry.h"
#include "KOROlvModel.h"
#include "KOROlvRoutines.h"
#include "KORVABinding.h"

#include <string>

namespace
{
bool IsSurfaceType(int iType) { return iType == 4 || iType == 5 || iType == 47; }

// The element of a legacy input whose type passes the test, else 0.
int LegacyElementOf(const KORBaseUnknown* iInput, bool (*iTypeTest)(int), int& oNoParameters, int& oTemporary,
                    int& oModel)
{
  oNoParameters = 0;
  oTemporary = 0;
  oModel = 0;
  const int number = GetKORVAJele(iInput);
  const KOROlvElement* element = number ? KOROlvModel::Instance().FindElement(number) : nullptr;
  if (!element || !iTypeTest(KOROlvTypeOf(*element)))
    return 0;
  oModel = element->model;
  return number;
}
} // namespace

int GetCrvJele(const KORBaseUnknown* iCurve, const KORBaseUnknown*, const int&, int& oNoParameters, int& oTemporary,
               int& oModel)
{
  return LegacyElementOf(iCurve, &KOROlvIsCurveType, oNoParameters, oTemporary, oModel);
}

int GetSurJele(const KORBaseUnknown* iSurface, const KORBaseUnknown*, const int&, int& oNoParameters,
               int& oTemporary, int& oModel)
{
  return LegacyElementOf(iSurface, &IsSurfaceType, oNoParameters, oTemporary, oModel);
}

void KORNuv_GetMnumJele(const KORBaseUnknown* iObject, int& oModel, int& oElement)
{
  oElement = GetKORVAJele(iObject);
  oModel = oElement ? GetKORVAMnum(iObject) : 0;
}

void RaiseGeometricOpError(int iStatus)
{
  KORGeoObIntError error(13, "GeoObIntBadGeometry", "KORGeometricObjects");
  const std::string text = std::to_string(iStatus);
  error.SetParameters(1, text.c_str());
  error.Throw(__FILE__, __LINE__);
}

int KOROlvReportNumber(const KORBaseUnknown* iElement) { return GetKORVAJele(iElement); }

void KOROlvReportGiucnz(int iNumber, int& oError)
{
  int address = 0;
  giucnz(iNumber, address, oError);
}

void KOROlvReportGiurec(int iNumber, int& oError)
{
  int record = 0;
  giurec(iNumber, record, oError);
}

void KOROlvReportLectyp(int iNumber, int& oType, int& oSubtype) { lectyp(iNumber, oType, oSubtype); }
