#include "KORPasteOlv3DElement.h"

#include "KORBRepBody.h"
#include "KORBody.h"
#include "KORCSGError.h"
#include "KORCSGTrace.h"
#include "KORCell.h"
#include "KORError.h"
#include "KORFeature.h"
#include "KORFeatureCatalog.h"
#include "KORFeatureDocument.h"
#include "KORFormat.h"
#include "KORGeometry.h"
#include "KORIConvertEntity.h"
#include "KORIContainer.h"
#include "KORIMfScopeAccess.h"
#include "KORIPrtContCCPManagement.h"
#include "KORIPrtContainer.h"
#include "KORIPrtPart.h"
#include "KORIQEFFactory.h"
#include "KORISpecObject.h"
#include "KORListPtrKORCell.h"
#include "KORListPtrKORFormat.h"
#include "KORListValKORISpecObject_var.h"
#include "KORMfLabelBuilders.h"
#include "KORMfStartUps.h"
#include "KOROlvConversionServices.h"
#include "KOROlvNuvReport.h"
#include "KOROlvRoutines.h"
#include "KORProcReport.h"
#include "KORReportAppliDatum.h"
#include "KORTOVJournalList.h"
#include "KORVABinding.h"
#include "Paste/KORPasteOlvServices.h"
#include "TIE_KORIConvertEntity.h"

#include <memory>
#include <string>

KORImplementClass(KORPasteOlv3DElement, CodeExtension, KORExtensionAdapter, FromSolidOlvtoPart)
KORImplementTIE(KORIConvertEntity, KORPasteOlv3DElement)

namespace
{
// The element type whose features keep their names.
constexpr int KORPasteUnnamedType = 254;

// Ends an element's conversion whatever way it leaves: the workspace found current again and the
// report ended, KO when the conversion did not settle it.
class KORPasteConversionScope
{
public:
  KORPasteConversionScope(int iElement, int iModel) : _report(iElement, iModel)
  {
    _report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
  }
  KORPasteConversionScope(const KORPasteConversionScope&) = delete;
  KORPasteConversionScope& operator=(const KORPasteConversionScope&) = delete;
  ~KORPasteConversionScope()
  {
    if (_ended)
      return;
    Restore();
    try
    {
      _report.EndTransaction(KOROlvNuvTransactionStatus::KO, nullptr);
    }
    catch (...)
    {
      // Already leaving on a failure: the first one is the one to tell.
    }
  }

  // Notes the current workspace, then makes the element's own current.
  void EnterWorkspace(int iModel)
  {
    int workspace = 0, code = 0;
    gircur(workspace, code);
    if (code)
      KORCSGRaiseImpossible();
    _workspace = workspace;
    if (iModel == 0 || iModel == workspace)
      return;
    int model = iModel;
    SetCurrentModelOnNuv(&model);
    _changed = true;
  }

  void End(KOROlvNuvTransactionStatus iStatus, KORListValKORISpecObject_var* iFeatures)
  {
    _report.SetCorrespondingFeatures(iFeatures);
    Restore();
    _ended = true;
    _report.EndTransaction(iStatus, nullptr);
  }

private:
  void Restore()
  {
    if (!_changed)
      return;
    _changed = false;
    int code = 0;
    giuchg(_workspace, code);
  }

  KOROlvNuvReport _report;
  int _workspace = 0;
  bool _changed = false;
  bool _ended = false;
};

int KORPasteTypeOf(int iElement)
{
  int type = 0, subtype = 0;
  lectyp(iElement, type, subtype);
  return type;
}

// The datum kinds of the hybrid-shape factory for feature kinds 0 to 2.
bool KORPasteDatumKind(int iKind, KORQEFDatumKind& oKind)
{
  switch (iKind)
  {
  case 0:
    oKind = KORQEFDatumKind::Point;
    return true;
  case 1:
    oKind = KORQEFDatumKind::Curve;
    return true;
  case 2:
    oKind = KORQEFDatumKind::Surface;
    return true;
  default:
    return false;
  }
}

KORFeature* KORPasteFeatureOf(const KORBaseUnknown_var& iFeature)
{
  KORBaseUnknown* implementation = iFeature ? iFeature->GetImpl(0) : nullptr;
  return implementation && implementation->IsAKindOf("KORFeature") ? static_cast<KORFeature*>(implementation)
                                                                     : nullptr;
}

// The feature answers the geometry's interface; the body and its cells are registered with the
// feature's document, whose naming context finds them again for a naming graph read back.
void KORPasteHoldGeometry(const KORBaseUnknown_var& iFeature, const KORBaseUnknown_var& iGeometry)
{
  KORFeature* feature = KORPasteFeatureOf(iFeature);
  if (!feature || !iGeometry)
    return;
  KORBRepBody* body = KORBRepBody::From(iGeometry);
  feature->AddDelegatedInterface(body ? KORBody::ClassId() : KORGeometry::ClassId(), iGeometry);
  KORFeatureDocument* document = feature->GetDocument();
  if (!body || !document)
    return;
  document->RegisterLinkable(body);
  KORListPtrKORCell cells;
  body->GetCells(cells);
  for (KORCell* cell : cells)
    document->RegisterLinkable(cell);
}
} // namespace

KORPasteOlv3DElement::KORPasteOlv3DElement(KORBaseUnknown* iElementObject)
  : KORExtensionAdapter(iElementObject), _element(GetKORVAJele(iElementObject)), _model(GetKORVAMnum(iElementObject))
{
}

KORPasteOlv3DElement::~KORPasteOlv3DElement() { _container = nullptr; }

bool KORPasteOlv3DElement::IsResultForm(const KORListPtrKORFormat* iFormats)
{
  const KORFormat* first = iFormats ? (*iFormats)[1] : nullptr;
  return first && std::string(first->GetName()) == "KORVA_RESULT";
}

KORBaseUnknown* KORPasteOlv3DElement::GetPart() const
{
  const KORIPrtContainer_var container(static_cast<KORBaseUnknown*>(_container));
  return container ? container->GetPart() : nullptr;
}

KORBaseUnknown* KORPasteOlv3DElement::GetMainTool() const
{
  const KORIPrtPart_var part(GetPart());
  return part ? part->GetMainTool() : nullptr;
}

KORGeoFactory* KORPasteOlv3DElement::GetGeoFactory() const
{
  const KORIPrtContainer_var container(static_cast<KORBaseUnknown*>(_container));
  return container ? container->GetGeometricContainer() : nullptr;
}

KORBRepFactory* KORPasteOlv3DElement::GetBRepFactory() const
{
  const KORIPrtContainer_var container(static_cast<KORBaseUnknown*>(_container));
  return container ? container->GetBRepFactory() : nullptr;
}

void KORPasteOlv3DElement::JoinPart(KORBaseUnknown* iFeature) const
{
  const KORIPrtContCCPManagement_var management(static_cast<KORBaseUnknown*>(_container));
  const KORISpecObject_var feature(iFeature);
  if (management && feature)
    management->AddNewFeature(feature);
}

int KORPasteOlv3DElement::ReadDefiningNumbers(double* oValues, int iCapacity) const
{
  int count = iCapacity, code = 0;
  autfon();
  girmat(_model, _element, count, oValues, code);
  autfof();
  if (code)
    KORCSGRaiseImpossible();
  return count;
}

KORBaseUnknown_var KORPasteOlv3DElement::MakeDatumHolding(int iDatumKind, KORBaseUnknown* iBody) const
{
  const KORIQEFFactory_var factory(static_cast<KORBaseUnknown*>(_container));
  if (!factory || !iBody)
    return nullptr;
  KORBaseUnknown_var feature = KORPasteOlvHeld(factory->AddNewDatum(static_cast<KORQEFDatumKind>(iDatumKind)));
  const KORIMfScopeAccess_var scope(feature);
  if (!scope)
    return nullptr;
  KORListValKORBaseUnknown_var bodies;
  bodies.Append(KORBaseUnknown_var(iBody));
  scope->SetResult(bodies);
  KORPasteHoldGeometry(feature, iBody);
  return feature;
}

KORListValKORBaseUnknown_var KORPasteOlv3DElement::ConvertEntity(const KORListPtrKORFormat* iFormats,
                                                                 const KORIContainer* iContainer)
{
  CSGTrace.traput("--->KORPasteOlv3DElement::ConvertEntity \n");
  _container = const_cast<KORIContainer*>(iContainer);
  _element = GetKORVAJele(this);
  _model = GetKORVAMnum(this);

  KORListValKORISpecObject_var features;
  KORListValKORBaseUnknown_var result;
  KORPasteConversionScope scope(_element, _model);
  if (CSGDebugOn)
    KORPasteOlvOutput(_model, GetPart(), nullptr, _element, KORRawCollint(), 0);
  scope.EnterWorkspace(_model);

  Migre(iFormats, result);

  KOROlvNuvTransactionStatus status = KOROlvNuvTransactionStatus::OK;
  if (result.Size() > 0)
  {
    for (const KORBaseUnknown_var& object : result)
      features.Append(KORISpecObject_var(object));
    if (_partial)
      status = KOROlvNuvTransactionStatus::Partial;
    int model = _model;
    SetCurrentModelOnNuv(&model);
    if (KORPasteTypeOf(_element) != KORPasteUnnamedType)
    {
      KORUnicodeString identifier;
      GetOlvIdForFeature(_model, _element, _element, &identifier);
      const std::string base = std::string(identifier.ConvertToChar()) + (_partial ? "_partial" : "");
      for (int i = 1; i <= result.Size(); ++i)
        KORPasteOlvName(result[i], result.Size() > 1 ? base + "_" + std::to_string(i) : base);
    }
  }
  else
  {
    status = KOROlvNuvTransactionStatus::KO;
    KORRawCollint failed;
    failed.Append(_element);
    KORPasteOlvOutput(_model, GetPart(), nullptr, _element, failed, 3);
    result.Append(KORBaseUnknown_var(GetMainTool()));
  }
  scope.End(status, result.Size() > 0 && status != KOROlvNuvTransactionStatus::KO ? &features : nullptr);
  CSGTrace.traput("<---KORPasteOlv3DElement::ConvertEntity \n");
  return result;
}

int KORPasteOlv3DElement::GenerateFeature(KORBaseUnknown_var& iGeometry, KORTOVJournalList* iJournal, int iKind,
                                          KORBaseUnknown_var& oFeature)
{
  std::unique_ptr<KORTOVJournalList> journal(iJournal);
  oFeature = nullptr;
  KORBaseUnknown_var feature;
  KORQEFDatumKind datum = KORQEFDatumKind::Point;
  if (KORPasteDatumKind(iKind, datum))
  {
    const KORIQEFFactory_var factory(static_cast<KORBaseUnknown*>(_container));
    if (factory)
      feature = KORPasteOlvHeld(factory->AddNewDatum(datum));
  }
  else if (iKind == 3 || iKind == 4)
  {
    const char* startUp = iKind == 3 ? MfSolidGeom : MfGeom3D;
    const KORISpecObject_var found =
      KORPasteOlvHeld(FindStartUp("KORISpecObject", KORUnicodeString(startUp), KORUnicodeString(startUp), _container));
    if (found)
      feature = KORPasteOlvHeld(found->Instanciate(KORUnicodeString(""), _container));
  }
  if (!feature)
    return 0;
  JoinPart(feature);

  // The geometry named in the part's naming graph as the feature's result.
  KORBrpGraph* graph = KORMfFindBrpGraph(_container);
  if (graph)
  {
    KORProcReport report(graph, nullptr, 0);
    KORTOVJournalList* reportJournal = report.GetTOVJournal() ? report.GetTOVJournal()->CastToReportList() : nullptr;
    if (journal && reportJournal)
      reportJournal->InsertJournal(journal.release());
    else if (journal)
      CSGTrace.traput("  InsertJournal in Report Failed\n");
    KORReportAppliDatum result(KORMfGetDiezele(KORISpecObject_var(feature)), iGeometry);
    report.Store(&result, nullptr, 0);
    result.Check(graph);
  }
  KORPasteHoldGeometry(feature, iGeometry);
  oFeature = feature;
  return 1;
}
