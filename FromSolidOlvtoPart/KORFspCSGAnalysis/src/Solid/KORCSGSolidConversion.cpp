#include "KORCSGSolid.h"

#include "KORCSGContinue.h"
#include "KORCSGError.h"
#include "KORCSGExpression.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGTrace.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORFormat.h"
#include "KORICheckGeometry.h"
#include "KORIContainer.h"
#include "KORIDescendants.h"
#include "KORIMechanicalRootFactory.h"
#include "KORIMeshGraphicProperties.h"
#include "KORIPrtManagement.h"
#include "KORIPrtPart.h"
#include "KORListPtrKORFormat.h"
#include "KOROlvConversionServices.h"
#include "KOROlvNuvReport.h"
#include "KOROlvNuvReportTally.h"
#include "KOROlvRoutines.h"
#include "KORProcCompServices.h"
#include "KORVABinding.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <exception>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
constexpr const char* kCSGSpecFormat = "KORVA_SPEC";
constexpr const char* kCSGResultFormat = "KORVA_RESULT";
// Largest distance of the model unit from 1 that still counts as 1.
constexpr double kCSGUnitTolerance = 1e-7;

// The continue switch as a conversion found it, given back on every way out.
class KORCSGContinueScope
{
public:
  KORCSGContinueScope() : _wasOn(KORCSGContinue() != 0) { KORCSGContinueOn(); }
  KORCSGContinueScope(const KORCSGContinueScope&) = delete;
  KORCSGContinueScope& operator=(const KORCSGContinueScope&) = delete;
  ~KORCSGContinueScope()
  {
    if (!_wasOn)
      KORCSGContinueOff();
  }

private:
  bool _wasOn;
};

void KORCSGSolidTrace(const std::string& iText)
{
  if (CSGTraceOn)
    CSGTrace.TraPutLN(iText.c_str());
}

std::string KORCSGSolidMessage(const char* iKey, const std::vector<std::string>& iParameters = {})
{
  return KORCSGMsgCatalogs::GetCheckMsgCat().BuildMessage(iKey, iParameters);
}

bool KORCSGSolidSameObject(const KORBaseUnknown* iFirst, const KORBaseUnknown* iSecond)
{
  if (!iFirst || !iSecond)
    return false;
  return iFirst == iSecond || iFirst->IsEqual(iSecond);
}

// The solid's identifier for the traces.
std::string KORCSGSolidIdentifier(KORCSGSolid& iSolid)
{
  KORListValKORUnicodeString* identifiers = iSolid.GetIdentificators();
  std::string text = identifiers && identifiers->Size() > 0 ? (*identifiers)[1].GetText() : std::string();
  delete identifiers;
  return text;
}

// Processor and wall time of a conversion, for its last trace.
struct KORCSGSolidTimes
{
  std::clock_t cpu = std::clock();
  std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();

  void Trace() const
  {
    if (!CSGTraceOn)
      return;
    const double cpuSeconds = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    KORCSGSolidTrace(" CPU time : " + std::to_string(cpuSeconds) + " s, elapsed time : " + std::to_string(wallSeconds) +
                     " s");
  }
};

// What ConvertEntity tells the user through the part's failure report, always about the solid, on
// its part's main tool.
struct KORCSGSolidOutput
{
  int model = 0;
  KORIPrtPart_var part;
  KORISpecObject_var mainTool;
  int solid = 0;

  void Tell(int iStatus) const { GenerateOutputOlvNuv(model, part, mainTool, solid, KORRawCollint(), 0, iStatus); }
};

void KORCSGSolidTraceEnd(KORCSGSolid& iSolid, int iModel)
{
  if (!CSGTraceOn)
    return;
  const std::string banner(60, '*');
  KORCSGSolidTrace(banner);
  const std::string identifier = KORCSGSolidIdentifier(iSolid);
  if (iSolid.GetSolidMigrationStatus() == KOROlvNuvTransactionStatus::OK)
    KORCSGSolidTrace(" Olv->Nuv migration  succefull for solid : " + identifier);
  else
  {
    KORUnicodeString primitive;
    GetOlvIdForFeature(iModel, iSolid.GetJsol(), iSolid.GetOlvPrimitiveInError(), &primitive);
    KORCSGSolidTrace(" Olv->Nuv migration failed for solid : " + identifier);
    KORCSGSolidTrace("An error occured while migrating Olv primitive : " + primitive.GetText());
    KORCSGSolidTrace(" Migrated : " + std::to_string(iSolid.GetPercentage()) + " %");
  }
  KORCSGSolidTrace(banner);
}

// How the solid's conversion ended, as its nodes ended: OK when it converted and no node's report
// ended short of OK; Partial when a node fell short or only a part converted (the root stands on a
// part of the solid); KO when nothing converted.
KOROlvNuvTransactionStatus KORCSGSolidEndStatus(int iRc, const KORISpecObject_var& iConverted,
                                                KOROlvNuvTransactionStatus iWorstNode)
{
  using Status = KOROlvNuvTransactionStatus;
  if (iRc)
    return iWorstNode == Status::Partial || iWorstNode == Status::KO ? Status::Partial : Status::OK;
  return iConverted ? Status::Partial : Status::KO;
}

// The converted body shown as the legacy solid was.
void KORCSGSolidShowLikeTheSolid(const KORCSGSolid& iSolid, const KORISpecObject_var& iTool)
{
  const KORIMeshGraphicProperties_var properties(static_cast<KORBaseUnknown*>(iTool));
  if (!properties)
    return;
  int red = 0, green = 0, blue = 0;
  iSolid.GetSolidColor(red, green, blue);
  properties->SetShowMode(iSolid.GetShowMode() == KORShow ? KORShow : KORNoShow);
  properties->SetColor(red, green, blue);
}

// The document of a part, where the comparison of the converted features is kept.
KORFeatureDocument* KORCSGSolidDocumentOf(KORBaseUnknown* iPart)
{
  KORBaseUnknown* implementation = iPart ? iPart->GetImpl(0) : nullptr;
  return implementation && implementation->IsAKindOf("KORFeature") ? static_cast<KORFeature*>(implementation)->GetDocument()
                                                                   : nullptr;
}

// Whether the solid keeps a construction history (block 11), readable or not.
bool KORCSGSolidHasHistory(int iSolid)
{
  int offset = 0, length = 0;
  adresc(iSolid, 11, offset, length);
  return length != 0;
}

// The check of the solid's history and tree: 0 convertible, 1 something cannot be converted (or no
// readable history), 2 the check failed.
KORStatusOutPut KORCSGSolidCheckFeatureFormat(KORCSGSolid& iSolid, KORListValKORUnicodeString& oMessages)
{
  if (!iSolid.Tree())
  {
    oMessages.Append(KORCSGSolidMessage(KORCSGSolidHasHistory(iSolid.GetJsol()) ? "GeometryStatusCSGReadingPb"
                                                                                 : "GeometryStatusEldIsolated"));
    oMessages.Append(KORCSGSolidMessage("GeometryStatusEldIsolated2"));
    return 1;
  }
  const int checked = KORCSGExpression::CheckTree(*iSolid.GetRootExpression(), 1);
  oMessages.Append(KORCSGSolidMessage("GeometryStatusNYI", {std::to_string(iSolid.GetNotYetImplNb())}));
  oMessages.Append(KORCSGSolidMessage("GeometryStatusAsRt", {std::to_string(iSolid.GetAsResultNb())}));
  for (int i = 1; i <= oMessages.Size(); ++i)
    KORCSGSolidTrace(oMessages[i].GetText());
  if (checked == 0)
  {
    KORCSGSolidTrace(" Check du Solid OK " + KORCSGSolidIdentifier(iSolid));
    return 0;
  }
  KORCSGSolidTrace(" Check du Solid KO ");
  return checked > 0 ? 1 : 2;
}

// The check of the solid's faces as result geometry: 0 when every face passes, else 2.
KORStatusOutPut KORCSGSolidCheckResultGeometry(KORCSGSolid& iSolid, KORListValKORUnicodeString& oMessages)
{
  int model = iSolid.GetModel();
  SetCurrentModelOnNuv(&model);
  KORStatusOutPut status = 0;
  std::set<int> seen;
  int previous = 0, next = 0, end = 0, code = 0;
  for (;;)
  {
    sofrsa(iSolid.GetJsol(), 1, previous, next, end, code);
    if (code)
      KORCSGRaiseImpossible();
    if (end || status != 0)
      break;
    // A walk that comes back to a face would never end.
    if (!seen.insert(next).second)
      KORCSGRaiseImpossible();
    if (KORBaseUnknown* bound = KORVABindInterface(next, KORICheckGeometry::ClassId(), 1))
    {
      KORListValKORUnicodeString faceMessages;
      status = static_cast<KORICheckGeometry*>(bound)->GetGeometryStatus(iSolid.GetCurrentFormat(), faceMessages);
      bound->Release();
    }
    previous = next;
  }
  if (end && status == 0)
  {
    KORCSGSolidTrace(" Check Geometrique du Solid OK " + KORCSGSolidIdentifier(iSolid));
    oMessages.Append(KORCSGSolidMessage("OKResultGeometry"));
    return 0;
  }
  KORCSGSolidTrace(" Check Geometrique du Solid KO ");
  oMessages.Append(KORCSGSolidMessage("KOResultGeometry"));
  return 2;
}

// A solid that a conversion gave up on before migrating it: its status and its report end KO.
KORListValKORBaseUnknown_var EndNotConverted(KORCSGSolid& ioSolid, KOROlvNuvReport& ioReport,
                                             const KORListValKORBaseUnknown_var& iFallback)
{
  ioSolid.SetSolidMigrationStatus(KOROlvNuvTransactionStatus::KO);
  ioReport.EndTransaction(KOROlvNuvTransactionStatus::KO, nullptr);
  return iFallback;
}
} // namespace

KORListValKORBaseUnknown_var KORCSGSolid::ConvertEntity(const KORListPtrKORFormat* iFormats,
                                                        const KORIContainer* iContainer)
{
  KORCSGSolidTrace(" ---> KORCSGSolid::ConvertEntity ");
  const KORCSGSolidTimes times;
  // An earlier conversion's status says nothing of this one.
  SetSolidMigrationStatus(KOROlvNuvTransactionStatus::Unknown);
  int model = GetModel();
  KOROlvNuvReport report(_Jsol, model);
  report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);

  // A target that is no part container is the caller's error.
  KORBaseUnknown* target = const_cast<KORIContainer*>(iContainer);
  const KORIContainer_var container(target);
  const KORIPrtContainer_var partContainer(target);
  if (!container || !partContainer)
    KORCSGRaiseImpossible();

  SetCurrentModelOnNuv(&model);
  KORCSGSolidOutput output{model, KORIPrtPart_var(partContainer->GetPart()), nullptr, _Jsol};
  if (output.part)
    output.mainTool = KORISpecObject_var(output.part->GetMainTool());
  KORListValKORBaseUnknown_var fallback;
  fallback.Append(KORBaseUnknown_var(output.mainTool));

  int rc = 0;
  int failureStatus = 3;
  // How the reports of the solid's nodes, and of what they converted, ended.
  const KOROlvNuvReportTally nodes;
  KORISpecObject_var converted;
  KORISpecObject_var currentTool;
  try
  {
    if (CSGDebugOn)
      output.Tell(0);

    int upToDate = 0, code = 0;
    csgqaj(_Jsol, upToDate, code);
    if (code)
      KORCSGRaiseImpossible();
    if (upToDate != 1)
    {
      output.Tell(1);
      KORCSGSolidTrace(" <--- KORCSGSolid::ConvertEntity : update error ");
      return EndNotConverted(*this, report, fallback);
    }

    double unit = 0.0;
    giruni(model, unit, code);
    if (code)
      KORCSGRaiseImpossible();
    if (!(std::fabs(unit - 1.0) <= kCSGUnitTolerance))
    {
      PutError("Bad Units :");
      KORCSGError error(0, "Impossible", "KORCSGCheckMsg");
      error.SetParameters(1, "Bad Units :");
      error.Throw(__FILE__, __LINE__);
    }

    int visual = 0;
    lecivi(_Jsol, visual, code);
    if (!code && velopq(visual))
    {
      SetOpaque(1);
      KORCSGSolidTrace(" The solid is opaque ");
    }

    const KORFormat* format = iFormats ? (*iFormats)[1] : nullptr;
    if (!format)
      KORCSGRaiseImpossible();
    const std::string formatName = format->GetName();
    const bool featureFormat = formatName == kCSGSpecFormat;
    if (!featureFormat && formatName != kCSGResultFormat)
      KORCSGRaiseImpossible();

    std::optional<KORCSGContinueScope> continueScope;
    if (!featureFormat)
    {
      if (IsAEld())
      {
        const int made = CreateZvrFile(partContainer);
        SetZVRPanelMessage(model, output.part, output.mainTool, _Jsol, made ? 3 : 4);
        return EndNotConverted(*this, report, fallback);
      }
      if (!IsAOlv())
      {
        output.Tell(3);
        KORCSGSolidTrace(" <--- KORCSGSolid::ConvertEntity : unexpected error ");
        return EndNotConverted(*this, report, fallback);
      }
      const KORISpecObject_var feature = CreateDatumFromFR(CreateListOfFR(_Jsol), partContainer);
      if (feature && !KORCSGSolidSameObject(feature, output.mainTool))
      {
        converted = feature;
        rc = 1;
      }
    }
    else
    {
      continueScope.emplace();
      bool notImplemented = false;
      if (Tree())
      {
        notImplemented = KORCSGExpression::CheckTree(*_Root, 1) >= 1;
        KORCSGMsgCatalogs::DeleteCheckMsgCat();
      }
      else if (IsAEld())
      {
        // Without a mock-up file the user is still told why nothing was converted.
        const bool history = KORCSGSolidHasHistory(_Jsol);
        const int made = CreateZvrFile(partContainer);
        SetZVRPanelMessage(model, output.part, output.mainTool, _Jsol, made ? (history ? 5 : 1) : (history ? 6 : 2));
        KORCSGSolidTrace(" <--- KORCSGSolid::ConvertEntity : error ");
        return EndNotConverted(*this, report, fallback);
      }
      else
        notImplemented = true;
      if (notImplemented)
      {
        output.Tell(4);
        output.Tell(3);
        KORCSGSolidTrace(" <--- KORCSGSolid::ConvertEntity : operation not implemented ");
        return EndNotConverted(*this, report, fallback);
      }

      ResetProgress();
      const KORIPrtFactory_var partFactory(target);
      const KORIQEFFactory_var shapeFactory(target);
      const KORISketchFactory_var sketchFactory(target);
      if (!partFactory || !shapeFactory || !sketchFactory)
        KORCSGRaiseImpossible();
      SetPrtContainer(partContainer);
      SetPrtFactory(partFactory);
      SetWF3DFactory(shapeFactory);
      SetSketchFactory(sketchFactory);
      SetGeoFactory(partContainer->GetGeometricContainer());

      rc = Migre();
      const KORISpecObject_var rootResult = _Root ? _Root->GetResult() : KORISpecObject_var();
      if (rc)
      {
        if (!rootResult)
          KORCSGRaiseImpossible();
        converted = rootResult;
        KORCSGSolidTrace(" Olv Solid migration OK ");
        CreateColoredRsur();
      }
      else if (rootResult)
      {
        converted = rootResult;
        failureStatus = 2;
      }
      KORCSGSolidTrace(" Migrated : " + std::to_string(GetPercentage()) + " %");
    }

    SetCurrentModelOnNuv(&model);
    currentTool = KORISpecObject_var(output.part ? output.part->GetCurrentTool() : nullptr);
    KORUnicodeString name;
    GetOlvIdForFeature(model, _Jsol, _Jsol, &name);
    if (!rc)
      name.Append(" with error during paste");
    SetNameOnFeature(currentTool, name, 1);
    if (rc)
      KORCSGSolidShowLikeTheSolid(*this, currentTool);
    else
      output.Tell(failureStatus);
  }
  catch (const KORError& error)
  {
    KORCSGSolidTrace("* --> ERROR in ConvertEntity ");
    KORListValKORUnicodeString messages;
    const int koType = GetKOType(messages);
    KORCSGSolidTrace(" KO type : " + std::to_string(koType) + " " + error.GetNLSMessage());
    rc = 0;
    failureStatus = converted ? 2 : 3;
    try
    {
      output.Tell(failureStatus);
    }
    catch (const KORError&)
    {
      // The migration report below still records the failure.
      KORCSGSolidTrace(" The failure could not be told on the part ");
    }
  }

  SetSolidMigrationStatus(KORCSGSolidEndStatus(rc, converted, nodes.GetWorst()));
  KORListValKORISpecObject_var corresponding;
  corresponding.Append(currentTool);
  report.SetCorrespondingFeatures(&corresponding);
  report.EndTransaction(GetSolidMigrationStatus(), nullptr);
  KORCSGSolidTraceEnd(*this, model);

  ReleaseTree();
  ReleaseBrepList();
  times.Trace();
  if (rc && currentTool)
  {
    KORListValKORBaseUnknown_var answer;
    answer.Append(KORBaseUnknown_var(currentTool));
    return answer;
  }
  return fallback;
}

KORStatusOutPut KORCSGSolid::GetGeometryStatus(const KORFormat* iFormat, KORListValKORUnicodeString& oMessages)
{
  ResetCounts();
  SetCurrentFormat(iFormat);
  KORStatusOutPut status = 2;
  const KORCSGContinueScope continueScope;
  try
  {
    if (iFormat && std::string(iFormat->GetName()) == kCSGSpecFormat)
      status = KORCSGSolidCheckFeatureFormat(*this, oMessages);
    else
      status = KORCSGSolidCheckResultGeometry(*this, oMessages);
  }
  catch (const KORError& error)
  {
    const int koType = GetKOType(oMessages);
    KORCSGSolidTrace(" Error in GetGeometryStatus, KO type : " + std::to_string(koType) + " " +
                     error.GetNLSMessage());
    status = 2;
  }
  KORCSGMsgCatalogs::DeleteCheckMsgCat();
  return status;
}

int KORCSGSolid::Migre()
{
  KORCSGSolidTrace(" ---> KORCSGSolid::Migre ");
  int rc = 0;
  try
  {
    int model = GetModel();
    SetCurrentModelOnNuv(&model);
    if (!_prtContainer || !_prtFactory || !_shapeFactory || !_geoFactory)
      KORCSGRaiseImpossible();
    const KORIPrtPart_var part(_prtContainer->GetPart());
    if (!part)
      KORCSGRaiseImpossible();
    const KORISpecObject_var mainTool(part->GetMainTool());
    const KORIDescendants_var descendants(static_cast<KORBaseUnknown*>(mainTool));
    if (!descendants)
      KORCSGRaiseImpossible();
    const KORIPrtManagement_var management(static_cast<KORBaseUnknown*>(part));
    if (descendants->GetNumberOfChildren() < 1)
    {
      if (management)
        management->SetCurrentTool(mainTool);
    }
    else
    {
      const KORIMechanicalRootFactory_var roots(static_cast<KORBaseUnknown*>(_prtContainer));
      if (!roots)
        KORCSGRaiseImpossible();
      KORISpecObject* made = roots->CreatePartBody("");
      const KORISpecObject_var body(made);
      if (made)
        made->Release();
      if (!body)
        KORCSGRaiseImpossible();
      // The features of this solid go into a body of their own, not among the earlier ones.
      if (management)
        management->SetCurrentTool(body);
    }
    // The comparison's file is written, and its factory given back, however the migration ends.
    KORIProcCompareFactory* comparison = GetProcCompareFactory(KORCSGSolidDocumentOf(part));
    std::exception_ptr failure;
    try
    {
      rc = _Root ? KORCSGExpression::MigreTree(*_Root, 1) : 0;
    }
    catch (...)
    {
      failure = std::current_exception();
    }
    ProcCompWriteInFile(comparison);
    if (failure)
      std::rethrow_exception(failure);
  }
  catch (const KORError&)
  {
    rc = 0;
  }
  KORCSGSolidTrace(" <--- KORCSGSolid::Migre rc = " + std::to_string(rc));
  return rc;
}
