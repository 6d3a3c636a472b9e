#include "KORCSGOffset.h"

#include "KORCSGError.h"
#include "KORCSGExternalDatum.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORCSGMigrationFrame.h"
#include "KORIPrtFactory.h"
#include "KORMath3x3Matrix.h"
#include "KORMathTransformation.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"
#include "KORProcCompServices.h"

#include <string>

KORImplementClass(KORCSGOffset, DataExtension, KORCSGComplex, FromSolidOlvtoPart)

namespace
{
double KORCSGOffsetDeterminant(const double* iTra)
{
  return iTra ? KORMathTransformation(iTra).GetMatrix().Determinant() : 0.0;
}
} // namespace

int KORCSGOffsetSpec(KORCSGSolid* iSolid, int iJele)
{
  if (iSolid)
  {
    int model = iSolid->GetModel();
    SetCurrentModelOnNuv(&model);
  }
  int parents = 0, code = 0;
  lectp0(iJele, parents, code);
  if (CSGTraceOn)
    CSGTrace.TraPrint("----> KORCSGOffsetSpec:   npar = %d\n", parents);
  return code == 0 && parents == 1 ? 1 : 0;
}

KORCSGOffset::KORCSGOffset(int iJele, KORCSGSolid* iSolid) : KORCSGComplex(iJele, iSolid)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("<----> KORCSGOffset::KORCSGOffset\n");
}

KORCSGOffset::~KORCSGOffset()
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("<----> KORCSGOffset::~KORCSGOffset\n");
}

void KORCSGOffset::InitInternalValues()
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("-----> KORCSGOffset::InitInternalValues\n");
  const double first = GetOlvValue(1);
  _secondOffset = GetOlvValue(2);
  _firstOffset = first;
  if (CSGTraceOn)
    CSGTrace.TraPrint("<----- KORCSGOffset::InitInternalValues\n");
}

void KORCSGOffset::GetOffsets(double& oFirst, double& oSecond)
{
  oFirst = _firstOffset;
  oSecond = _secondOffset;
}

int KORCSGOffset::Migre(int iPolarity)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("----> KORCSGOffset::Migre Polarite=%d\n", iPolarity);
  KORCSGSolid* solid = GetSolid();
  int rc = 0;
  KORISpecObject_var feature;
  KORCSGMigrationFrame("KORCSGOffset::Migre", [&] {
    const KORIPrtFactory_var factory = solid->GetPrtFactory();
    if (!factory)
      KORCSGRaiseImpossible();
    rc = MigreSurface(iPolarity);
    double first = 0.0, second = 0.0;
    GetOffsets(first, second);
    if (CSGTraceOn)
      CSGTrace.TraPrint("     KORCSGOffset::Migre  Offset1 = %g    Offset2 = %g\n", first, second);
    if (rc != 0)
    {
      // A mirrored surface turns its normal round.
      const KORCSGExternalDatum* surface = GetSurfaceNode();
      double determinant = 0.0;
      if (surface->GetITra())
        determinant = KORCSGOffsetDeterminant(surface->GetTraValues());
      if (surface->GetITrap())
        determinant = KORCSGOffsetDeterminant(surface->GetTraSurCrv());
      const int reversed = determinant < 0.0 ? 1 : 0;
      if (CSGTraceOn)
        CSGTrace.TraPrint("       KORCSGOffset::Migre  Sens = %d\n", reversed);
      const KORISpecObject_var result = surface->GetResult();
      KORISpecObject* made =
        result ? factory->CreateThickSurface(static_cast<KORISpecObject*>(result), reversed, first, -second)
               : nullptr;
      feature = made;
      if (made)
        made->Release();
      if (!feature)
        rc = 0;
      else
        PutResult(feature);
    }
  }, [&](const KORError&) {
    rc = 0;
  });
  ProcCompAnalysis(feature, GetAddressOlv(), solid->GetModel(), 0);
  if (CSGTraceOn)
    CSGTrace.TraPrint("<---- KORCSGOffset::Migre  rc = %d\n", rc);
  solid->Increment();
  return rc;
}

KORUnicodeString KORCSGOffset::BuildEtiquette(int iItysur, int iNumsur)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGOffset::BuildEtiquette itysur = %d numsur = %d\n", iItysur, iNumsur);
  if (!GetResult() || !GetSurfaceNode())
    KORCSGRaiseImpossible();
  const long faces = GetParentFaceCount();
  long face = static_cast<long>(iNumsur) + faces;
  KORUnicodeString text;
  if (iItysur == 21)
  {
    const int side = iNumsur > faces ? 1 : 2;
    face = side == 1 ? iNumsur - faces : iNumsur;
    text = KORUnicodeString(std::to_string(side).c_str());
    if (CSGTraceOn)
      CSGTrace.TraPrint(" infoCSG = %d\n", side);
  }
  // There is no face 0, nor one past what a label can number.
  if (face < 1 || face > 0x7fffffffL)
    KORCSGRaiseImpossible();
  const KORUnicodeString label = BuildFaceLabel(static_cast<int>(face), text);
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGOffset::BuildEtiquette \n");
  return label;
}
