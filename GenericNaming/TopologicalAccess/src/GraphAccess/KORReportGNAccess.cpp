#include "KORReportGNAccess.h"

#include "KORBrpGraph.h"
#include "KORBrpLocation.h"
#include "KORBrpObject.h"
#include "KORBrpOctetEncoders.h"
#include "KORBrpScope.h"
#include "KORReportErrors.h"
#include "KORReportLevels.h"
#include "KORReportNoteProcCst.h"
#include "KORReportTopoAccess.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

namespace
{
// A parsed label, erased with its holder.
struct KORGNLabelHolder
{
  KORBrpLocation* label;
  explicit KORGNLabelHolder(KORBrpLocation* iLabel) : label(iLabel) {}
  KORGNLabelHolder(const KORGNLabelHolder&) = delete;
  KORGNLabelHolder& operator=(const KORGNLabelHolder&) = delete;
  ~KORGNLabelHolder()
  {
    if (label)
      label->Erase();
  }
};

bool KORGNTrace() { return ReportTrace(-1) > 2; }

void KORGNSortByElement(KORListPtrKORBrpObject& ioNodes)
{
  std::vector<KORBrpObject*> nodes(ioNodes.begin(), ioNodes.end());
  std::stable_sort(nodes.begin(), nodes.end(), [](const KORBrpObject* iLeft, const KORBrpObject* iRight) {
    return (iLeft ? iLeft->GetBrpEle() : 0) < (iRight ? iRight->GetBrpEle() : 0);
  });
  ioNodes.RemoveAll();
  for (KORBrpObject* node : nodes)
    ioNodes.Append(node);
}
} // namespace

KORString* KORReportGNAccess::BuildGNLabel(long iSpecId, const KORListValKORString& iLabels, const KORString& iName)
{
  KORGNLabelHolder built(new KORBrpLocation);
  built.label->SetCreatingSpecId(KORBrpWrite(iSpecId));
  if (iName.GetLengthInChar() > 0)
    built.label->SetName(KORBrpWrite(iName));
  for (const KORString& text : iLabels)
  {
    KORGNLabelHolder parsed(KORBrpLocation::BuildFrom(text));
    if (!parsed.label)
      KORReportRaise(KORReportInputError, 0x20001);
    built.label->AddIdentifier(parsed.label);
  }
  return new KORString(built.label->GetString());
}

void KORReportGNAccess::EditGNLabel(KORString iLabel, long& oSpecId, KORListValKORString& ioLabels, KORString& oName)
{
  KORGNLabelHolder parsed(KORBrpLocation::BuildFrom(iLabel));
  if (!parsed.label)
    KORReportRaise(KORReportInputError, 0x20001);
  // A modification label names no feature: not a label of this form.
  const _SEQUENCE_octet* specId = parsed.label->GetCreatingSpecId();
  if (!specId)
    KORReportRaise(KORReportInputError, 0x20001);
  long value = 0;
  if (KORBrpRead(*specId, value) != 0)
    KORReportRaise(KORReportInternalError, 0x20001);
  oSpecId = value;
  oName = KORString();
  const _SEQUENCE_octet* name = parsed.label->GetName();
  if (name && name->length() > 0 && KORBrpRead(*name, oName) != 0)
    KORReportRaise(KORReportInternalError, 0x20001);
  for (int i = 1; i <= parsed.label->GetNbIdentifiers(); ++i)
  {
    const KORBrpLocation* identifier = parsed.label->GetIdentifier(i);
    if (!identifier)
      KORReportRaise(KORReportInputError, 0x20001);
    ioLabels.Append(identifier->GetString());
  }
}

void KORReportGNAccess::DumpGNLabel(const KORString& iLabel)
{
  KORGNLabelHolder parsed(KORBrpLocation::BuildFrom(iLabel));
  if (parsed.label)
    parsed.label->Dump();
}

KORString KORReportGNAccess::GetEtiquette(const KORBrpObject* iNode)
{
  if (!iNode)
    KORReportRaise(KORReportInputError, 0x20001);
  KORGNLabelHolder label(iNode->GetLocation());
  if (!label.label)
    KORReportRaise(KORReportInputError, 0x20001);
  if (KORGNTrace())
  {
    std::cout << "-----> KORReportGNAccess::GetEtiquette <-----" << std::endl;
    label.label->Dump();
  }
  return label.label->GetString();
}

void KORReportGNAccess::CreateGenerLinkBetweenNodes(KORBrpObject* iNode, const KORListPtrKORBrpObject& iFathers)
{
  if (!iNode)
    KORReportRaise(KORReportInputError, 0x20001);
  iNode->SetModificationNode(0);
  iNode->SetFather(iFathers);
}

void KORReportGNAccess::CreateReplaceLinkBetweenNodes(KORBrpObject* iNode, const KORListPtrKORBrpObject& iFathers)
{
  if (!iNode)
    KORReportRaise(KORReportInputError, 0x20001);
  iNode->ChangeFather(iFathers);
}

void KORReportGNAccess::PutInfoNameOnNode(KORBrpObject* iNode, const KORString& iName)
{
  if (!iNode)
    KORReportRaise(KORReportInputError, 0x20001);
  KORBrpObject* info = iNode->GetInfo();
  if (!info)
    info = iNode->CreateInfo();
  if (info)
    info->SetLabel(iName);
}

KORBrpScope* KORReportGNAccess::GetScope(const KORBrpGraph* iGraph, long iFeatureId)
{
  if (iFeatureId == 0 || !iGraph)
    KORReportRaise(KORReportInternalError, 0x20001);
  return iGraph->FindScope(iFeatureId);
}

void KORReportGNAccess::DeleteScope(KORBrpScope* iScope)
{
  if (!iScope || !iScope->GetGraph())
    KORReportRaise(KORReportInternalError, 0x20001);
  iScope->GetGraph()->DeleteScope(iScope);
}

void KORReportGNAccess::PutInScope(KORBrpObject* iNode, KORBrpScope* iScope)
{
  if (!iScope)
    KORReportRaise(KORReportInternalError, 0x20001);
  iScope->AddToScope(iNode, KORBrpRoot::NoCheck);
}

KORBrpObject* KORReportGNAccess::CreateNode(KORBrpGraph* iGraph, KORBrpScope* iScope)
{
  if (!iScope || !iGraph)
    KORReportRaise(KORReportInternalError, 0x20001);
  return iGraph->CreateNode(iScope);
}

KORListPtrKORBrpObject* KORReportGNAccess::GetNodesFromScope(const KORBrpScope* iScope)
{
  if (!iScope)
    KORReportRaise(KORReportInternalError, 0x20001);
  if (iScope->GetNbNodes() == 0)
    return nullptr;
  auto nodes = std::make_unique<KORListPtrKORBrpObject>();
  for (int i = 1; i <= iScope->GetNbNodes(); ++i)
    nodes->Append(iScope->GetNode(i));
  return nodes.release();
}

KORBrpScope* KORReportGNAccess::FindScope(const KORBrpGraph* iGraph, const KORBaseUnknown_var& iObject)
{
  if (!iGraph)
    KORReportRaise(KORReportInternalError, 0x20001);
  return iGraph->FindScopeAssociatedTo(iObject);
}

void KORReportGNAccess::SetFeature(KORBrpScope* iScope, const KORBaseUnknown_var& iFeature)
{
  if (!iScope)
    KORReportRaise(KORReportInternalError, 0x20001);
  KORListValKORBaseUnknown_var objects;
  objects.Append(iFeature);
  iScope->SetAssociatedObjects(objects);
}

KORBaseUnknown_var KORReportGNAccess::GetFeature(const KORBrpScope* iScope)
{
  if (!iScope || iScope->GetNbAssociatedObjects() != 1)
  {
    KORReportGNGraphError error(0x20001);
    error.PutTopo();
    error.Throw(__FILE__, __LINE__);
  }
  return KORBaseUnknown_var(iScope->GetAssociatedObject(1));
}

void KORReportGNAccess::SetTopoElts(KORBrpObject* iNode, const KORListValKORBaseUnknown_var& iElements)
{
  if (!iNode)
    KORReportRaise(KORReportInputError, 0x20001);
  iNode->SetAssociatedObjects(iElements);
}

KORListValKORBaseUnknown_var* KORReportGNAccess::GetTopoElts(const KORBrpObject* iNode)
{
  if (!iNode)
    KORReportRaise(KORReportInputError, 0x20001);
  auto* elements = new KORListValKORBaseUnknown_var;
  for (int i = 1; i <= iNode->GetNbAssociatedObjects(); ++i)
    elements->Append(KORBaseUnknown_var(iNode->GetAssociatedObject(i)));
  return elements;
}

KORListValKORBaseUnknown_var* KORReportGNAccess::GetTopoElts(const KORListPtrKORBrpObject& iNodes)
{
  auto elements = std::make_unique<KORListValKORBaseUnknown_var>();
  for (const KORBrpObject* node : iNodes)
  {
    std::unique_ptr<KORListValKORBaseUnknown_var> own(GetTopoElts(node));
    for (const KORBaseUnknown_var& element : *own)
      elements->Append(element);
  }
  return elements.release();
}

int KORReportGNAccess::IsAssociatedTo(const KORBaseUnknown_var& iObject, const KORBrpObject* iNode)
{
  if (!iNode || !iObject)
    return 0;
  const KORBaseUnknown* identity = iObject->GetImpl(0);
  for (int i = 1; i <= iNode->GetNbAssociatedObjects(); ++i)
  {
    const KORBaseUnknown* associated = iNode->GetAssociatedObject(i);
    if (associated && (associated == iObject.GetPointer() || associated == identity))
      return 1;
  }
  return 0;
}

int KORReportGNAccess::IsIncluded(const KORBrpObject* iNode, const KORListPtrKORBrpObject& iList)
{
  return iList.Locate(iNode);
}

int KORReportGNAccess::FindNodes(const KORBrpScope* iScope, const KORBaseUnknown_var& iObject,
                                 KORListPtrKORBrpObject& oResult)
{
  if (!iScope)
    KORReportRaise(KORReportInputError, 0x20001);
  auto* scope = const_cast<KORBrpScope*>(iScope);
  KORListPtrKORBrpObject working;
  scope->FindNodesAssociatedToObject(iObject, working);
  const int direct = working.Size();
  for (int i = 1; i <= direct; ++i)
  {
    KORGNLabelHolder label(working[i]->GetLocation());
    if (label.label)
      scope->Locate(label.label, working);
  }
  KORListPtrKORBrpObject distinct;
  for (KORBrpObject* node : working)
  {
    if (!distinct.Locate(node))
      distinct.Append(node);
  }
  oResult.Append(distinct);
  return distinct.Size();
}

KORBrpObject* KORReportGNAccess::GetFsur(const KORBrpScope* iScope, const KORBrpLocation* iLabel)
{
  if (!iScope)
    KORReportRaise(KORReportInputError, 0x20001);
  KORListPtrKORBrpObject found;
  iScope->Locate(iLabel, found);
  if (found.Size() == 0)
    return nullptr;
  KORGNSortByElement(found);
  return GetFsur(found[1]);
}

KORBrpObject* KORReportGNAccess::FindFsurNodes(const KORBrpScope* iScope, const KORBaseUnknown_var& iObject)
{
  KORListPtrKORBrpObject found;
  if (FindNodes(iScope, iObject, found) == 0)
    return nullptr;
  KORGNSortByElement(found);
  return GetFsur(found[1]);
}

KORBrpObject* KORReportGNAccess::GetFsur(const KORBrpObject* iNode) { return const_cast<KORBrpObject*>(iNode); }

int KORReportGNAccess::SearchNodeFromLabel(const KORString& iLabel, const KORBrpScope* iScope,
                                           const KORBrpGraph* iGraph, KORListPtrKORBrpObject& oResult)
{
  if (!iGraph)
    KORReportRaise(KORReportInternalError, 0x20001);
  if (!iScope)
    KORReportRaise(KORReportInputError, 0x20001);
  KORGNLabelHolder parsed(KORBrpLocation::BuildFrom(iLabel));
  if (!parsed.label)
    KORReportRaise(KORReportInputError, 0x20001);
  const bool trace = KORGNTrace();
  if (trace)
  {
    std::cout << "  KORReportGNAccess::SearchNodeFromLabel : " << std::endl;
    parsed.label->Dump();
    std::cout << "Locate in the scope :  " << std::endl;
    iScope->Dump();
  }
  const int before = oResult.Size();
  iScope->Locate(parsed.label, oResult);
  if (trace)
  {
    if (oResult.Size() > before)
      std::cout << " ---> Nbre de Nodes solutions :" << oResult.Size() << std::endl;
    else
      std::cout << "-----> No Node Found " << std::endl;
  }
  return oResult.Size();
}

KORReportGNAccess::NodeType KORReportGNAccess::GetNodeType(const KORBrpObject* iNode)
{
  if (!iNode)
    KORReportRaise(KORReportInputError, 0x20001);
  if (!iNode->IsAModification())
    return CreationNode;
  KORReportNoteProcCst note("");
  if (KORReportNoteProcCst::BuildFrom(iNode, note) != 0)
    return ModificationNode;
  if (note.GetCstNote() == KORString("C"))
    return CoveringNode;
  if (note.GetCstNote() == KORString("&C"))
    return CoveredNode;
  return ModificationNode;
}

void KORReportGNAccess::Dump(const KORBrpScope* iScope)
{
  if (!iScope)
    return;
  KORReportTraceMute mute;
  const char* const rule = "<--------------------------------------------------> ";
  std::cout << rule << std::endl;
  std::cout << "  Scope #" << iScope->GetBrpEle() << " <Associated Spec : " << iScope->GetAssociatedFeature()
            << " Associated Object :";
  if (iScope->GetNbAssociatedObjects() == 1)
    std::cout << " " << KORReportTopoAccess::DumpTopo(KORBaseUnknown_var(iScope->GetAssociatedObject(1)));
  else
    std::cout << " " << iScope->GetNbAssociatedObjects() << " object(s)";
  std::cout << " >" << std::endl;
  std::cout << "  Nodes Number : " << iScope->GetNbNodes() << std::endl << std::endl;
  for (int i = 1; i <= iScope->GetNbNodes(); ++i)
  {
    const KORBrpObject* node = iScope->GetNode(i);
    std::cout << "  Node  < Associated Objects :";
    for (int j = 1; node && j <= node->GetNbAssociatedObjects(); ++j)
    {
      const KORBaseUnknown_var object(node->GetAssociatedObject(j));
      std::cout << " " << KORReportTopoAccess::DumpTopo(object);
      if (KORReportTopoAccess::CheckTopoForReport(object))
        std::cout << "(X) ";
    }
    std::cout << " >" << std::endl;
    KORReportNoteProcCst note("");
    if (node && KORReportNoteProcCst::BuildFrom(node, note) == 0 && note.GetCstNote().GetLengthInChar() > 0)
      std::cout << "        Annotation : " << note.GetCstNote().CastToCharPtr() << std::endl;
    std::cout << "        Label : ";
    if (node)
      node->Dump();
    std::cout << std::endl;
  }
  std::cout << rule << std::endl;
}
