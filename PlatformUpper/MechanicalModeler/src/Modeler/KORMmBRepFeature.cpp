#include "Modeler/KORMmBRepFeature.h"

#include "KORIMfBRep.h"
#include "KORIMfBRepFactory.h"
#include "KORIMfBRepFeature.h"
#include "KORIMfFsur.h"
#include "KORIMfRedge.h"
#include "KORMmPartContainer.h"
#include "Modeler/KORMmEdgeFeature.h"
#include "Modeler/KORMmFaceFeature.h"
#include "Modeler/KORMmLabelledCells.h"
#include "TIE_KORIMfBRep.h"
#include "TIE_KORIMfBRepFactory.h"
#include "TIE_KORIMfBRepFeature.h"
#include "TIE_KORIMfFsur.h"
#include "TIE_KORIMfRedge.h"

KORImplementClass(KORMmBRepFeature, Implementation, KORFeature, MechanicalModeler)
KORImplementClass(KORMmEdgeFeature, Implementation, KORMmBRepFeature, MechanicalModeler)
KORImplementClass(KORMmFaceFeature, Implementation, KORMmBRepFeature, MechanicalModeler)
KORImplementTIE(KORIMfBRep, KORMmBRepFeature)
KORImplementTIE(KORIMfBRepFeature, KORMmBRepFeature)
KORImplementTIE(KORIMfBRep, KORMmEdgeFeature)
KORImplementTIE(KORIMfBRepFeature, KORMmEdgeFeature)
KORImplementTIE(KORIMfRedge, KORMmEdgeFeature)
KORImplementTIE(KORIMfBRep, KORMmFaceFeature)
KORImplementTIE(KORIMfBRepFeature, KORMmFaceFeature)
KORImplementTIE(KORIMfFsur, KORMmFaceFeature)
KORImplementTIE(KORIMfBRepFactory, KORMmPartContainer)

namespace
{
KORIMfBRepFeature* KORMmServeBRep(KORFeature* iFeature)
{
  void* served = nullptr;
  iFeature->QueryInterface(IID_KORIMfBRepFeature, &served);
  iFeature->Release();
  return static_cast<KORIMfBRepFeature*>(served);
}
} // namespace

KORBaseUnknown* KORMmBRepFeature::GetCell()
{
  if (_searched)
    return _cell;
  _searched = true;
  KORFeatureDocument* document = GetDocument();
  if (!document || !document->IsAKindOf("KORMmPartContainer"))
    return nullptr;
  _cell = KORMmFindLabelledCell(*static_cast<KORMmPartContainer*>(document), _label.ConvertToChar(), IsEdge(), _body);
  return _cell;
}

bool KORMmPartContainer::AcceptsBRep(const KORUnicodeString& iLabel, KORISpecObject* iSupport,
                                     KORBaseUnknown* iContainer, const char* iType)
{
  if (iLabel.GetLengthInChar() == 0 || !iSupport || !FindMade(iSupport))
    return false;
  if (iContainer && iContainer->GetImpl(0) != this)
    return false;
  return !ConsumeScriptedNull(iType);
}

KORIMfBRepFeature* KORMmPartContainer::CreateEdgeFeature(const KORUnicodeString& iLabel, KORISpecObject* iSupport,
                                                         KORBaseUnknown* iContainer)
{
  if (!AcceptsBRep(iLabel, iSupport, iContainer, "EdgeFeature"))
    return nullptr;
  KORFeature* support = FindMade(iSupport);
  return KORMmServeBRep(
    Join(new KORMmEdgeFeature(iLabel, support), {iLabel, KORBaseUnknown_var(static_cast<KORBaseUnknown*>(support))}));
}

KORIMfBRepFeature* KORMmPartContainer::CreateFaceFeature(const KORUnicodeString& iLabel, KORISpecObject* iSupport,
                                                         KORBaseUnknown* iContainer)
{
  if (!AcceptsBRep(iLabel, iSupport, iContainer, "FaceFeature"))
    return nullptr;
  KORFeature* support = FindMade(iSupport);
  return KORMmServeBRep(
    Join(new KORMmFaceFeature(iLabel, support), {iLabel, KORBaseUnknown_var(static_cast<KORBaseUnknown*>(support))}));
}

KORISpecObject* KORMmPartContainer::CreatePointOnEdge(KORISpecObject* iEdge, double iParameter,
                                                      KORBaseUnknown* iContainer)
{
  KORFeature* edge = FindMade(iEdge);
  if (!edge || !edge->IsAKindOf("KORMmEdgeFeature") || !(iParameter >= 0.0 && iParameter <= 1.0))
    return nullptr;
  if ((iContainer && iContainer->GetImpl(0) != this) || ConsumeScriptedNull("PointOnEdge"))
    return nullptr;
  return Join(new KORFeature(KORUnicodeString("PointOnEdge"), KORUnicodeString("")),
              {KORBaseUnknown_var(static_cast<KORBaseUnknown*>(edge)), iParameter});
}
