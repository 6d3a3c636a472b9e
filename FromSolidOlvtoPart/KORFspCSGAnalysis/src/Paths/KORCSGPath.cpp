#include "KORCSGPath.h"

#include "Paths/KORCSGFaceLabel.h"

#include "KORCSGDatum.h"
#include "KORCSGError.h"
#include "KORCSGExpression.h"
#include "KORCSGPrimitive.h"
#include "KORCSGSolid.h"
#include "KORCSGSplit.h"
#include "KORCSGTrace.h"
#include "KORCSGUnaryOperation.h"
#include "KORIPrtContainer.h"
#include "KORIPrtPart.h"
#include "KORIMfFsur.h"
#include "KORMfLabelBuilders.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"
#include "KORProcCompServices.h"

#include <algorithm>

namespace
{
constexpr int KORCSGPathPlanarType = 10;

void KORCSGPathTake(int iCount, InfoPath* iFaces, std::vector<InfoPath>& oFaces)
{
  const std::unique_ptr<InfoPath[]> owned(iFaces);
  if (iCount < 0 || (iCount > 0 && !iFaces))
    KORCSGRaiseImpossible();
  oFaces.assign(owned.get(), owned.get() + iCount);
}

void KORCSGPathTraceFaces(const char* iTitle, const std::vector<InfoPath>& iFaces)
{
  if (iTitle)
    CSGTrace.TraPrint("%s%d\n", iTitle, static_cast<int>(iFaces.size()));
  for (const InfoPath& face : iFaces)
    CSGTrace.TraPrint("            Jfc =%d itysur=%d numsur=%d\n", face.Jfc, face.itysur, face.numsur);
}

bool KORCSGPathContains(const std::vector<InfoPath>& iFaces, const InfoPath& iFace)
{
  return std::find(iFaces.begin(), iFaces.end(), iFace) != iFaces.end();
}

// A rolling edge's limits lie between its supports' adjacent faces.
bool KORCSGPathLimitsSurrounded(const std::vector<InfoPath>& iLimits, const std::vector<InfoPath>& iAdjacent1,
                                const std::vector<InfoPath>& iAdjacent2)
{
  if (iLimits.size() == 1)
    return KORCSGPathContains(iAdjacent1, iLimits[0]) && KORCSGPathContains(iAdjacent2, iLimits[0]);
  for (const InfoPath& limit : iLimits)
    if (!KORCSGPathContains(iAdjacent2, limit) && !KORCSGPathContains(iAdjacent1, limit))
      return false;
  return true;
}

// The label of face (itysur, numsur) of a node; empty for a node that labels no face.
KORUnicodeString KORCSGPathLabelOf(KORCSGExpression* iNode, const InfoPath& iFace)
{
  if (iNode->IsAKindOf("KORCSGPrimitive"))
  {
    if (CSGTraceOn)
      CSGTrace.traput("le FC est de type Primitive\n");
    KORUnicodeString label = static_cast<KORCSGPrimitive*>(iNode)->BuildEtiquette(iFace.itysur, iFace.numsur);
    if (!iNode->IsAKindOf("KORCSGDatum"))
      return label;
    if (CSGTraceOn)
      CSGTrace.traput(" plus precisement de type Datum\n");
    KORCSGDatum* datum = static_cast<KORCSGDatum*>(iNode);
    KORCSGSplit* split = datum->IsFromSplit() ? datum->GetSplit() : nullptr;
    if (!split)
      return label;
    if (CSGTraceOn)
    {
      CSGTrace.traput("\t\tplus precisement de type DATUM issu de split \n");
      CSGTrace.traput("on recupere le split associe au DATUM\n");
      CSGTrace.traput("alors on depose l'etiquette sur le split, \n");
    }
    split->SetEtiquette(label);
    if (CSGTraceOn)
      CSGTrace.traput("et on buildetiquette sur le split\n");
    return split->BuildEtiquette(iFace.itysur, iFace.numsur);
  }
  if (iNode->IsAKindOf("KORCSGUnaryOperation"))
    return static_cast<KORCSGUnaryOperation*>(iNode)->BuildEtiquette(iFace.itysur, iFace.numsur);
  return KORUnicodeString();
}
} // namespace

KORUnicodeString KORCSGFaceLabel(KORCSGExpression* iNode, const InfoPath& iFace)
{
  return KORCSGPathLabelOf(iNode, iFace);
}

KORCSGPath::KORCSGPath(int iJele, KORCSGSolid* iSolid, int iOwnerJfc) : _owner(iOwnerJfc)
{
  SetSolidOlv(iSolid);
  SetAddressOlv(iJele);
  int counts[5] = {0, 0, 0, 0, 0};
  InfoPath* faces[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  int type = 0;
  const int read = KORCSGGetPathInfo(GetSolid(), iOwnerJfc, iJele, &type, &counts[0], &faces[0], &counts[1],
                                     &faces[1], &counts[2], &faces[2], &counts[3], &faces[3], &counts[4], &faces[4]);
  std::vector<InfoPath>* lists[5] = {&_supports, &_startLimits, &_endLimits, &_adjacent1, &_adjacent2};
  // Every array handed out is taken before any refusal, so none is lost.
  std::unique_ptr<InfoPath[]> held[5];
  for (int i = 0; i < 5; ++i)
    held[i].reset(faces[i]);
  if (read != 1)
    KORCSGRaiseImpossible();
  for (int i = 0; i < 5; ++i)
    KORCSGPathTake(counts[i], held[i].release(), *lists[i]);
  _type = type;
  Dump();
}

KORCSGPath::~KORCSGPath()
{
  if (CSGTraceOn)
    CSGTrace.traput(" ----> KORCSGPath::~KORCSGPath \n");
  if (CSGTraceOn)
    CSGTrace.traput(" <---- KORCSGPath::~KORCSGPath \n");
}

void KORCSGPath::MakeModelCurrent() const
{
  int model = GetSolid()->GetModel();
  SetCurrentModelOnNuv(&model);
}

const InfoPath* KORCSGPath::GetAppuis(int& oCount) const
{
  oCount = static_cast<int>(_supports.size());
  return _supports.empty() ? nullptr : _supports.data();
}

KORListValKORUnicodeString KORCSGPath::BuildPathEtiquettes(const InfoPath* iFaces, int iCount,
                                                           KORCSGExpression* iExpr)
{
  KORListValKORUnicodeString labels;
  if (CSGTraceOn)
    CSGTrace.TraPrint(" -----> KORCSGPath::BuildPathEtiquettes n =%d\n", iCount);
  int lost = 0;
  for (int i = 0; i < iCount && iFaces; ++i)
  {
    const InfoPath& face = iFaces[i];
    if (CSGTraceOn)
      CSGTrace.TraPrint(" Jfc    =%d\n itysur =%d\n numsur =%d\n", face.Jfc, face.itysur, face.numsur);
    KORCSGExpression* node = iExpr ? iExpr->FindByAddress(face.Jfc) : nullptr;
    if (node && CSGDebugOn)
      ShowLabelledNode(node);
    KORUnicodeString label;
    try
    {
      if (node)
        label = KORCSGPathLabelOf(node, face);
    }
    catch (const KORError&)
    {
      label = KORUnicodeString();
    }
    if (label.GetLengthInByte() > 0)
      labels.Append(label);
    else
      ++lost;
  }
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <----- KORCSGPath::BuildPathEtiquettes nb perdus =%d\n", lost);
  return labels;
}

void KORCSGPath::ShowLabelledNode(KORCSGExpression* iNode) const
{
  // A debugging aid: what it cannot show changes nothing.
  try
  {
    CSGTrace.traput(" etiquette de :\n");
    const KORIPrtContainer_var container = GetSolid()->GetPrtContainer();
    const KORIPrtPart_var part(container ? container->GetPart() : nullptr);
    GenerateOutputOlvNuv(GetSolid()->GetModel(), part, iNode->GetResult(), iNode->GetAddressOlv(), KORRawCollint(), 0,
                         -1);
  }
  catch (const KORError&)
  {
  }
}

KORIMfBRepFactory_var KORCSGPath::GetBRepFactory() const
{
  const KORIPrtContainer_var container = GetSolid()->GetPrtContainer();
  KORIMfBRepFactory_var factory(container.GetPointer());
  if (!factory)
    KORCSGRaiseImpossible();
  return factory;
}

bool KORCSGPath::Prepare(KORCSGExpression* iExpr, KORListValKORUnicodeString& oLabels,
                         KORIMfBRepFactory_var& oFactory, KORISpecObject_var& oSpec)
{
  // A path without supports has nothing to name.
  if (_supports.empty() || !iExpr)
    KORCSGRaiseImpossible();
  KORCSGExpression* support = iExpr->FindByAddress(_supports[0].Jfc);
  if (!support)
    KORCSGRaiseImpossible();
  if (support->IsAKindOf("KORCSGUnaryOperation") && static_cast<KORCSGUnaryOperation*>(support)->Unresolved())
  {
    if (CSGTraceOn)
      CSGTrace.traput("Appui is an UnaryOperation  Unresolved\n");
    return false;
  }
  oLabels = BuildLabels(_supports, iExpr);
  oFactory = GetBRepFactory();
  oSpec = iExpr->GetResult();
  if (!oSpec)
    oSpec = support->GetResult();
  if (!oSpec)
    KORCSGRaiseImpossible();
  return true;
}

KORIMfBRepFeature_var KORCSGPath::Migre(KORCSGExpression* iExpr, int)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGPath::Migre ->Migration du path %d\n type_app = %d\n _nbAppuis =%d\n",
                      GetAddressOlv(), _type, static_cast<int>(_supports.size()));
  KORListValKORUnicodeString labels;
  KORIMfBRepFactory_var factory;
  KORISpecObject_var spec;
  if (!Prepare(iExpr, labels, factory, spec))
    return KORIMfBRepFeature_var();
  KORIMfBRepFeature* made = nullptr;
  switch (_type)
  {
  case RollingEdgeType:
  {
    // The edge lies between the first two supports: both must be labelled.
    if (labels.Size() < 2)
      KORCSGRaiseImpossible();
    KORUnicodeString edge;
    KORBuildREdgeEtiquette(labels[1], labels[2], KORListValKORUnicodeString(), KORListValKORUnicodeString(), edge);
    made = factory->CreateEdgeFeature(edge, spec, nullptr);
    break;
  }
  case RollingSurfaceType:
  case FaceType:
    if (labels.Size() < 1)
      KORCSGRaiseImpossible();
    made = factory->CreateFaceFeature(labels[1], spec, nullptr);
    break;
  case NoFeatureType:
    break;
  default:
    if (CSGTraceOn)
      CSGTrace.TraPrint(" KORCSGPath::Migre type is INVALID : %d\n", _type);
    break;
  }
  KORIMfBRepFeature_var feature(made);
  if (made)
    made->Release();
  const KORISpecObject_var result(feature.GetPointer());
  ProcCompPathAnalysis(result, GetAddressOlv(), _owner, GetSolid()->GetModel());
  // A path that makes no feature records none.
  if (result)
    PutResult(result);
  if (CSGTraceOn)
    CSGTrace.traput(" <---- KORCSGPath::Migre ->Migration du path ok\n");
  return feature;
}

KORIMfBRep_var KORCSGPath::MigreFsur(KORCSGExpression* iExpr)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGPath::MigreFsur ->Migration du path %d\n type_app = %d\n _nbAppuis =%d\n",
                      GetAddressOlv(), _type, static_cast<int>(_supports.size()));
  KORListValKORUnicodeString labels;
  KORIMfBRepFactory_var factory;
  KORISpecObject_var spec;
  if (!Prepare(iExpr, labels, factory, spec))
    return KORIMfBRep_var();
  KORIMfBRep_var brep;
  if (_type == RollingSurfaceType || _type == FaceType)
  {
    if (labels.Size() < 1)
      KORCSGRaiseImpossible();
    KORIMfBRepFeature* made = factory->CreateFaceFeature(labels[1], spec, nullptr);
    const KORIMfBRepFeature_var feature(made);
    if (made)
      made->Release();
    if (!KORIMfFsur_var(feature.GetPointer()))
      KORCSGRaiseImpossible();
    if (CSGTraceOn && feature->GetSupport())
      CSGTrace.TraPrint("KORCSGPath::MigreFsur GetSupport()->GetName() =%s\n",
                        feature->GetSupport()->GetName().ConvertToChar());
    brep = KORIMfBRep_var(feature.GetPointer());
  }
  else if (CSGTraceOn)
    CSGTrace.TraPrint("KORCSGPath::MigreFsur   type is INVALID :%d\n", _type);
  const KORISpecObject_var result(brep.GetPointer());
  ProcCompPathAnalysis(result, GetAddressOlv(), _owner, GetSolid()->GetModel());
  if (result)
    PutResult(result);
  if (CSGTraceOn)
    CSGTrace.traput(" <---- KORCSGPath::MigreFsur ->Migration du path ok\n");
  return brep;
}

int KORCSGPath::Check()
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("----> KORCSGPath::Check sur Path %d\n", GetAddressOlv());
  KORCSGExpression* root = GetSolid()->GetRootExpression();
  int status = 0;
  const auto visit = [&](const std::vector<InfoPath>& iFaces, const char* iTitle) {
    for (const InfoPath& face : iFaces)
    {
      KORCSGExpression* node = root ? root->FindByAddress(face.Jfc) : nullptr;
      if (!node)
      {
        status = 2;
        continue;
      }
      const int nodeStatus = node->GetExpressionStatus();
      status = std::max(status, nodeStatus);
      if (nodeStatus <= 0)
        continue;
      if (!_blocking)
        _blocking = std::make_unique<KORListPtrKORCSGExpression>();
      _blocking->push_back(node);
    }
    if (CSGTraceOn)
      CSGTrace.TraPrint("%s%d\n", iTitle, status);
  };
  visit(_supports, "      KORCSGPath::Check  Appuis = ");
  visit(_startLimits, "      KORCSGPath::Check StartLimits = ");
  visit(_endLimits, "      KORCSGPath::Check EndLimits = ");
  if (_blocking)
  {
    KORListPtrKORCSGExpression unique;
    for (KORCSGExpression* node : *_blocking)
      if (std::find(unique.begin(), unique.end(), node) == unique.end())
        unique.push_back(node);
    _blocking->swap(unique);
  }
  const int answer = status > 0 ? 1 : 0;
  if (CSGTraceOn)
    CSGTrace.TraPrint("<---- KORCSGPath::Check  Etat = %d\n", answer);
  return answer;
}

KORListPtrKORCSGExpression KORCSGPath::GetReferencedNodes(KORCSGExpression* iExpr) const
{
  KORListPtrKORCSGExpression nodes;
  if (!iExpr)
    return nodes;
  for (const std::vector<InfoPath>* faces : {&_supports, &_startLimits, &_endLimits, &_adjacent1, &_adjacent2})
    for (const InfoPath& face : *faces)
      if (KORCSGExpression* node = iExpr->FindByAddress(face.Jfc))
        nodes.push_back(node);
  return nodes;
}

int KORCSGPath::MultipleRedge()
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGPath::MultipleRedge() Jpath = %d _nbAppuis = %d\n", GetAddressOlv(),
                      static_cast<int>(_supports.size()));
  int multiple = 0;
  if (_supports.size() == 2)
  {
    Dump();
    multiple = KORCSGPathContains(_adjacent2, _supports[0]) && KORCSGPathContains(_adjacent1, _supports[1]) &&
                   KORCSGPathLimitsSurrounded(_startLimits, _adjacent1, _adjacent2) &&
                   KORCSGPathLimitsSurrounded(_endLimits, _adjacent1, _adjacent2)
                 ? 1
                 : 0;
  }
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGPath::MultipleRedge() Multiple = %d\n", multiple);
  return multiple;
}

int KORCSGPath::IsPlanar()
{
  MakeModelCurrent();
  const int model = GetSolid()->GetModel();
  int type = 0, code = 0;
  girfty(model, GetAddressOlv(), 2, type, code);
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGPath::IsPlanar() girfty avec evaluation = %d\n", code);
  if (code != 0)
  {
    // Without evaluation; a refusal again leaves the type unknown.
    type = 0;
    girfty(model, GetAddressOlv(), 1, type, code);
    if (CSGTraceOn)
      CSGTrace.TraPrint(" ----> KORCSGPath::IsPlanar() girfty sans evaluation = %d\n", code);
    if (code != 0)
      KORCSGRaiseImpossible();
  }
  const int planar = type == KORCSGPathPlanarType ? 1 : 0;
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGPath::IsPlanar() = %d\n", planar);
  return planar;
}

void KORCSGPath::Dump()
{
  if (!CSGTraceOn)
    return;
  CSGTrace.TraPrint(" ----> KORCSGPath::Dump : Jele=%d\n  Type = %d\n", GetAddressOlv(), _type);
  KORCSGPathTraceFaces("  Appuis : nb = ", _supports);
  const std::pair<const char*, const std::vector<InfoPath>*> lists[] = {{" Limitantes 1 : nb=", &_startLimits},
                                                                        {" Limitantes 2 : nb=", &_endLimits},
                                                                        {" Adjacantes 1 : nb=", &_adjacent1},
                                                                        {" Adjacantes 2 : nb=", &_adjacent2}};
  for (const auto& [title, faces] : lists)
    if (!faces->empty())
      KORCSGPathTraceFaces(title, *faces);
  CSGTrace.traput(" <---- KORCSGPath::Dump : the End \n");
}
