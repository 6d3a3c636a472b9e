#include "KORCSGPrimitive.h"

#include "KORCSGError.h"
#include "KORCSGServices.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"

#include <cmath>

KORImplementClass(KORCSGPrimitive, DataExtension, KORCSGExpression, FromSolidOlvtoPart)

KORCSGPrimitive::KORCSGPrimitive(int iAddress, KORCSGSolid* iSolid)
{
  SetSolid(iSolid);
  SetAddressOlv(iAddress);
  _ownTra = GetTra(_iTra);
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <----> KORCSGPrimitive::KORCSGPrimitive _iTra %d\n", _iTra);
  int parentMoving = 0;
  double* parent = nullptr;
  try
  {
    parent = GetTraParent(parentMoving);
    TraSurCrv = KORCSGComposer2Tras(_ownTra, _iTra, parent, parentMoving, iTrap);
  }
  catch (...)
  {
    delete[] parent;
    delete[] _ownTra;
    throw;
  }
  delete[] parent;
  SetColor();
  SetInactive(iAddress, KORISpecObject_var());
}

KORCSGPrimitive::~KORCSGPrimitive()
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <----> KORCSGPrimitive::~KORCSGPrimitive\n");
  delete[] _ownTra;
  _ownTra = nullptr;
  delete[] TraSurCrv;
  TraSurCrv = nullptr;
  _sketchElements.RemoveAll();
}

KORCSGStatusTypeEnum KORCSGPrimitive::Check(int)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <----> KORCSGPrimitive::Check sur %s\n", GetId().ConvertToChar());
  SetStatus(0, KORUnicodeString(""));
  return 0;
}

KORCSGExpression* KORCSGPrimitive::FindByAddress(int iAddress) { return iAddress == GetAddressOlv() ? this : nullptr; }

KORCSGExpression* KORCSGPrimitive::FindCommonExpression(KORCSGExpression* iA, KORCSGExpression* iB)
{
  return Inclusion(iA, iB);
}

KORRawCollint KORCSGPrimitive::GetListFC()
{
  if (!IsListFCSave())
  {
    KORRawCollint list;
    if (GetInactivated() == 0)
      list.Append(GetAddressOlv());
    PutListFC(list);
  }
  return GetListFCSave();
}

void KORCSGPrimitive::ReadDatum(int iKind, int iRank, double* oValues, int iCount)
{
  KORCSGSolid* solid = GetSolid();
  int model = solid->GetModel();
  SetCurrentModelOnNuv(&model);
  double values[4] = {0.0, 0.0, 0.0, 0.0};
  int code = 0;
  soclpt(GetAddressOlv(), iKind, iRank, values, code);
  if (code != 0)
    KORCSGRaiseImpossible();
  for (int i = 0; i < iCount; ++i)
  {
    if (!std::isfinite(values[i]))
      KORCSGRaiseImpossible();
    oValues[i] = values[i];
  }
}

void KORCSGPrimitive::GetOlvPoint(int iRank, double oPoint[3]) { ReadDatum(1, iRank, oPoint, 3); }

KORMathDirection KORCSGPrimitive::GetOlvDirection(int iRank)
{
  double vector[3] = {0.0, 0.0, 0.0};
  ReadDatum(2, iRank, vector, 3);
  return KORMathDirection(vector[0], vector[1], vector[2]);
}

double KORCSGPrimitive::GetOlvValue(int iRank)
{
  double value = 0.0;
  ReadDatum(4, iRank, &value, 1);
  return value;
}

void KORCSGPrimitive::GetReferencePoint(double oPoint[3]) const
{
  for (int i = 0; i < 3; ++i)
    oPoint[i] = _referencePoint[i];
}

void KORCSGPrimitive::SetReferencePoint(const double iPoint[3])
{
  for (int i = 0; i < 3; ++i)
    _referencePoint[i] = iPoint[i];
}

int KORCSGPrimitive::AddSketchElement(const KORISpecObject_var& iElement)
{
  _sketchElements.Append(iElement);
  return 1;
}

KORISpecObject_var KORCSGPrimitive::GetSketchElement(int iRank) const
{
  if (iRank < 1 || iRank > _sketchElements.Size())
    return KORISpecObject_var();
  return _sketchElements[iRank];
}
