#include "KORCSGRevol.h"

#include "KORCSGError.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORCSGMigrationFrame.h"
#include "KORIPrtFactory.h"
#include "KORIRevol.h"
#include "KORListValKORISpecObject_var.h"
#include "KORMath3x3Matrix.h"
#include "KORMathTransformation.h"
#include "KORMfLabelBuilders.h"
#include "KOROlvNuvReport.h"
#include "KORProcCompServices.h"

KORImplementClass(KORCSGRevol, DataExtension, KORCSGPrimitive, FromSolidOlvtoPart)

KORCSGRevol::KORCSGRevol(int iJele, KORCSGSolid* iSolid) : KORCSGPrimitive(iJele, iSolid)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("<----> KORCSGRevol::KORCSGRevol\n");
}

KORCSGRevol::~KORCSGRevol() = default;

int KORCSGRevol::Migre(int iPolarity)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGRevol::Migre %d\n", iPolarity);
  const int result = MigreRevol(iPolarity, 1);
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGRevol::Migre \n");
  return result;
}

double KORCSGRevol::GetAngle(int iRank)
{
  const double angle = iRank == 2 ? 360.0 : 0.0;
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---> KORCSGRevol::GetAngle %g\n", angle);
  return angle;
}

int KORCSGRevol::MigreRevol(int iPolarity, int iProfile)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGRevol::MigreRevol %d\n", iPolarity);
  KORCSGSolid* solid = GetSolid();
  int result = 0;
  KOROlvNuvReport report(GetAddressOlv(), solid->GetModel());
  report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
  KOROlvNuvTransactionStatus status = KOROlvNuvTransactionStatus::OK;
  KORISpecObject_var feature;
  KORCSGMigrationFrame("KORCSGRevol::MigreRevol", [&] {
    KORISketch_var sketch = CreateSketch(iProfile);
    if (!sketch)
    {
      if (CSGTraceOn)
        CSGTrace.TraPrint(" <---- KORCSGRevol::MigreRevol SketchObj = null\n");
      // An inner profile is optional; the outer one is not.
      result = iProfile != 1 ? 1 : 0;
      status = iProfile != 1 ? KOROlvNuvTransactionStatus::OK : KOROlvNuvTransactionStatus::KO;
    }
    else
    {
      KORIPrtFactory_var factory = solid->GetPrtFactory();
      if (!factory)
        KORCSGRaiseImpossible();
      KORISpecObject* made = nullptr;
      if (iPolarity == 1)
        made = factory->CreateShaft(KORISpecObject_var(sketch));
      else if (iPolarity == -1)
        made = factory->CreateGroove(KORISpecObject_var(sketch));
      feature = made;
      if (made)
        made->Release();
      if (CSGTraceOn && feature)
        CSGTrace.TraPrint("      KORCSGRevol::MigreRevol %s : %s\n", iPolarity == 1 ? "Shaft" : "Groove",
                          feature->GetName().ConvertToChar());
      if (!feature)
        status = KOROlvNuvTransactionStatus::KO;
      else
      {
        PutResult(feature);
        KORIRevol_var revolution(feature);
        if (!revolution)
          status = KOROlvNuvTransactionStatus::KO;
        else
        {
          double start = GetAngle(1);
          double end = GetAngle(2);
          // A reflection turns the other way round.
          if (GetITra() && GetTraValues() && KORMathTransformation(GetTraValues()).GetMatrix().Determinant() < 0.0)
          {
            const double formerStart = start;
            start = -end;
            end = -formerStart;
          }
          revolution->SetStartAngle(-start);
          revolution->SetEndAngle(end);
          if (CSGTraceOn)
            CSGTrace.TraPrint("      KORCSGRevol::MigreRevol StartAngle : %g  EndAngle : %g\n", start, end);
          result = 1;
        }
      }
    }
  }, [&](const KORError&) {
    result = 0;
    status = KOROlvNuvTransactionStatus::KO;
  });
  KORListValKORISpecObject_var features;
  if (feature)
  {
    features.Append(feature);
    report.SetCorrespondingFeatures(&features);
    if (status == KOROlvNuvTransactionStatus::KO)
      status = KOROlvNuvTransactionStatus::Partial;
  }
  report.EndTransaction(status, nullptr);
  ProcCompAnalysis(feature, GetAddressOlv(), solid->GetModel(), 0);
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <--- KORCSGRevol::MigreRevol \n");
  solid->Increment();
  return result;
}

KORUnicodeString KORCSGRevol::BuildEtiquette(int iItysur, int iNumsur)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGRevol::BuildEtiquette \n");
  KORUnicodeString label;
  KORCSGMigrationFrame("KORCSGRevol::BuildEtiquette", [&] {
    KORISpecObject_var feature = GetResult();
    if (!feature)
      KORCSGRaiseImpossible();
    const char* key = MfKeyExtrudedFrom;
    KORUnicodeString sketchLabel;
    if (iItysur == 10)
      key = iNumsur == 1 ? MfKeyStart : MfKeyEnd;
    else
      KORBuildSketchEtiquette(GetSketchElement(iNumsur), KORUnicodeString(""), sketchLabel);
    const int code = KORMfSyntaxeFsur(feature, key);
    KORBuildPrismEtiquette(feature, code, sketchLabel, label);
  });
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGRevol::BuildEtiquette \n");
  return label;
}
