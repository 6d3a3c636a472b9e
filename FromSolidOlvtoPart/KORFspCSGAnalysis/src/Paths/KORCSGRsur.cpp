#include "KORCSGRsur.h"

#include "KORCSGError.h"
#include "KORCSGExpression.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORCSGMigrationFrame.h"
#include "KORMfLabelBuilders.h"
#include "KOROlvNuvReport.h"
#include "KORProcCompServices.h"

KORCSGRsur::KORCSGRsur(int iJele, KORCSGSolid* iSolid, int iOwnerJfc) : KORCSGPath(iJele, iSolid, iOwnerJfc)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <----> KORCSGRsur::KORCSGRsur Jele%d\n", iJele);
}

KORIMfBRepFeature_var KORCSGRsur::Migre(KORCSGExpression* iExpr, int)
{
  KORCSGSolid* solid = GetSolid();
  if (CSGTraceOn)
    CSGTrace.TraPrint(" -----> KORCSGRsur::Migre ->Migration du path %d\n type_app%d\n", GetAddressOlv(),
                      GetPathType());
  KOROlvNuvReport report(GetAddressOlv(), solid->GetModel());
  report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
  KOROlvNuvTransactionStatus status = KOROlvNuvTransactionStatus::OK;
  KORIMfBRepFeature_var feature;
  KORCSGMigrationFrame("KORCSGRsur::Migre", [&] {
    if (CSGTraceOn)
      CSGTrace.TraPrint("      KORCSGRsur::Migre _nbAppuis = %d\n", static_cast<int>(GetSupports().size()));
    const KORListValKORUnicodeString labels = BuildPathEtiquettes(GetSupports().data(),
                                                                  static_cast<int>(GetSupports().size()), iExpr);
    if (labels.Size() == 0)
      KORCSGRaiseImpossible();
    if (CSGTraceOn)
      CSGTrace.TraPrint(" KORCSGRsur::Migre _nbStartLimits =%d\n", static_cast<int>(GetStartLimits().size()));
    const KORListValKORUnicodeString starts = BuildPathEtiquettes(
      GetStartLimits().data(), static_cast<int>(GetStartLimits().size()), iExpr);
    const KORIMfBRepFactory_var factory = GetBRepFactory();
    const KORISpecObject_var support = iExpr ? iExpr->GetResult() : KORISpecObject_var();
    if (!support)
      KORCSGRaiseImpossible();
    KORUnicodeString label;
    try
    {
      KORBuildRsurEtiquette(labels[1], starts, label);
    }
    catch (const KORError&)
    {
      if (CSGTraceOn)
        CSGTrace.traput("       KORCSGRsur::Migre PLANTE --> Error deleted and Test Without Limits\n");
      KORBuildRsurEtiquette(labels[1], KORListValKORUnicodeString(), label);
    }
    KORIMfBRepFeature* made = factory->CreateFaceFeature(label, support, nullptr);
    feature = KORIMfBRepFeature_var(made);
    if (made)
      made->Release();
    const KORISpecObject_var result(feature.GetPointer());
    ProcCompPathAnalysis(result, GetAddressOlv(), GetOwner(), solid->GetModel());
    if (result)
    {
      PutResult(result);
      if (CSGTraceOn)
        CSGTrace.traput(" <----- KORCSGRsur::Migre ->Migration du path ok\n");
    }
    else
      status = KOROlvNuvTransactionStatus::KO;
  }, [&](const KORError&) {
    status = KOROlvNuvTransactionStatus::KO;
  });
  KORListValKORISpecObject_var corresponding;
  if (feature)
  {
    corresponding.Append(KORISpecObject_var(feature.GetPointer()));
    report.SetCorrespondingFeatures(&corresponding);
    if (status == KOROlvNuvTransactionStatus::KO)
      status = KOROlvNuvTransactionStatus::Partial;
  }
  report.EndTransaction(status, nullptr);
  return feature;
}
