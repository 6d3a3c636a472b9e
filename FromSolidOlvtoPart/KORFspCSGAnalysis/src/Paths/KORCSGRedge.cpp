#include "KORCSGRedge.h"

#include "KORCSGError.h"
#include "KORCSGExpression.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORMfLabelBuilders.h"
#include "KOROlvNuvReport.h"
#include "KOROlvRoutines.h"
#include "KORProcCompServices.h"
#include "Services/KORCSGLegacyBlocks.h"
#include "KORCSGMigrationFrame.h"

#include <algorithm>

namespace
{
// The chain that holds the curves of an edge.
constexpr int KORCSGRedgeCurveChain = 124;
// Face records: from byte 40 + 24 x first, each its length in 8-byte words at byte 0, its relation
// (primitive number, relation key) as 16-bit words at bytes 8 and 10, then its faces (ranks among the
// B-rep element's parents, 0 for none) as 32-bit words from byte 16 to its end.
constexpr long long KORCSGRedgeRecordStart = 40;
constexpr long long KORCSGRedgeRecordSlot = 24;
constexpr int KORCSGRedgeShortestRecord = 3;

void KORCSGRedgeCheck(int iCode)
{
  if (iCode != 0)
    KORCSGRaiseImpossible();
}

} // namespace

KORCSGRedge::KORCSGRedge(int iJele, KORCSGSolid* iSolid, int iOwnerJfc) : KORCSGPath(iJele, iSolid, iOwnerJfc)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <----> KORCSGRedge::KORCSGRedge Jele%d\n", iJele);
}

KORIMfBRepFeature_var KORCSGRedge::Migre(KORCSGExpression* iExpr, int iOrientation)
{
  KORCSGSolid* solid = GetSolid();
  KOROlvNuvReport report(GetAddressOlv(), solid->GetModel());
  report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
  KOROlvNuvTransactionStatus status = KOROlvNuvTransactionStatus::OK;
  KORIMfBRepFeature_var feature;
  KORCSGMigrationFrame("KORCSGRedge::Migre", [&] {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" -----> KORCSGRedge::Migre ->Migration du path %d\n type_app %d\n Orientation : %d\n"
                        "         KORCSGRedge::Migre ->migration d'appuis  nb=%d\n",
                        GetAddressOlv(), GetPathType(), iOrientation, static_cast<int>(GetSupports().size()));
    const KORListValKORUnicodeString labels = BuildPathEtiquettes(GetSupports().data(),
                                                                  static_cast<int>(GetSupports().size()), iExpr);
    if (labels.Size() != 2)
      KORCSGRaiseImpossible();
    KORListValKORUnicodeString starts, ends;
    if (iOrientation != 0)
    {
      starts = BuildPathEtiquettes(GetStartLimits().data(), static_cast<int>(GetStartLimits().size()), iExpr);
      ends = BuildPathEtiquettes(GetEndLimits().data(), static_cast<int>(GetEndLimits().size()), iExpr);
      if (CSGTraceOn)
        CSGTrace.TraPrint("        KORCSGRedge::Migre limitantes %d %d\n", starts.Size(), ends.Size());
    }
    const KORIMfBRepFactory_var factory = GetBRepFactory();
    const KORISpecObject_var support = iExpr ? iExpr->GetResult() : KORISpecObject_var();
    if (!support)
      KORCSGRaiseImpossible();
    const KORListValKORUnicodeString none;
    KORUnicodeString r1, r2, label;
    KORBuildRsurEtiquette(labels[1], none, r1);
    KORBuildRsurEtiquette(labels[2], none, r2);
    if (starts.Size() > 0 && ends.Size() > 0)
    {
      switch (iOrientation)
      {
      case -1:
        KORBuildREdgeEtiquette(r1, r2, ends, starts, label);
        break;
      case 1:
        KORBuildREdgeEtiquette(r1, r2, starts, ends, label);
        break;
      case -2:
        KORBuildREdgeEtiquette(r2, r1, starts, ends, label);
        break;
      case 2:
        KORBuildREdgeEtiquette(r2, r1, ends, starts, label);
        break;
      default:
        break;
      }
    }
    else
    {
      if (CSGTraceOn)
        CSGTrace.traput("        KORCSGRedge::Migre limitantes On s'en passe \n");
      KORBuildREdgeEtiquette(r1, r2, none, none, label);
    }
    KORIMfBRepFeature* made = factory->CreateEdgeFeature(label, support, nullptr);
    feature = KORIMfBRepFeature_var(made);
    if (made)
      made->Release();
    if (feature)
      PutResult(KORISpecObject_var(feature.GetPointer()));
    else
      status = KOROlvNuvTransactionStatus::KO;
  }, [&](const KORError&) {
    status = KOROlvNuvTransactionStatus::KO;
    feature = KORIMfBRepFeature_var();
  });
  const KORISpecObject_var result(feature.GetPointer());
  KORListValKORISpecObject_var corresponding;
  if (result)
  {
    corresponding.Append(result);
    report.SetCorrespondingFeatures(&corresponding);
  }
  report.EndTransaction(status, nullptr);
  ProcCompPathAnalysis(result, GetAddressOlv(), GetOwner(), solid->GetModel());
  if (CSGTraceOn)
    CSGTrace.traput(" <---- KORCSGRedge::Migre Migration du path ok\n");
  return feature;
}

int KORCSGRedge::OnlyAppuis(KORCSGExpression* iExpr, int iForbidden)
{
  return KORCSGMigrationFrame("KORCSGRedge::OnlyAppuis", [&] {
    KORCSGSolid* solid = GetSolid();
    const std::vector<InfoPath>& supports = GetSupports();
    if (supports.size() != 2 || !solid->IsSmart() || !iExpr)
      return 0;
    KORRawCollint primitives = iExpr->GetListFC();
    if (CSGTraceOn)
      CSGTrace.TraPrint("       KORCSGRedge::OnlyAppuis Jfc = %d\n", primitives.Size());
    if (primitives.Size() == 0)
      return 0;
    const KORRawCollint bodies = solid->GetBrep(primitives, iForbidden);
    if (bodies.Size() == 0)
      return 0;
    MakeModelCurrent();
    int primitive[2] = {0, 0}, relation[2] = {0, 0};
    for (int k = 0; k < 2; ++k)
    {
      int code = 0;
      lecnu2(solid->GetJsol(), supports[k].Jfc, primitive[k], code);
      KORCSGRedgeCheck(code);
      relation[k] = KORCSGGetJrel(solid, supports[k].Jfc, supports[k].itysur, supports[k].numsur);
      MakeModelCurrent();
    }
    if (CSGTraceOn)
      CSGTrace.TraPrint("       KORCSGRedge::OnlyAppuis irel1/jrel1 = %d %d irel2/Jrel2 %d %d\n", primitive[0],
                        relation[0], primitive[1], relation[1]);
    int count = 0;
    for (int b = 1; b <= bodies.Size(); ++b)
    {
      FindSupportFaces(bodies[b], primitive, relation);
      if (CSGTraceOn)
        CSGTrace.TraPrint("     KORCSGRedge::OnlyAppuis Faces nface1:%d  nface2:%d\n",
                          static_cast<int>(_faces[0].size()), static_cast<int>(_faces[1].size()));
      for (int first : _faces[0])
        for (int second : _faces[1])
          count += GetNbCrvIntersection(first, second);
    }
    if (CSGTraceOn)
      CSGTrace.TraPrint(" <---- KORCSGRedge::OnlyAppuis  NbCrv : %d\n", count);
    return count;
  });
}

void KORCSGRedge::FindSupportFaces(int iBody, const int iPrimitive[2], const int iRelation[2])
{
  _faces[0].clear();
  _faces[1].clear();
  const KORCSGLegacyBlock block = KORCSGLocateBlock(iBody, 2);
  if (!block)
    KORCSGRaiseImpossible();
  int first = 0, records = 0, code = 0;
  sofrlh(iBody, first, records, code);
  KORCSGRedgeCheck(code);
  // Every record announced takes one slot at least within the block.
  if (first < 0 || records < 0 ||
      KORCSGRedgeRecordStart + KORCSGRedgeRecordSlot * (static_cast<long long>(first) + records) >
        block.GetByteLength())
    KORCSGRaiseImpossible();
  bool found[2] = {false, false};
  long long at = KORCSGRedgeRecordStart + KORCSGRedgeRecordSlot * first;
  for (int r = 0; r < records && !(found[0] && found[1]); ++r)
  {
    const int16_t words = block.Read<int16_t>(at);
    // A record shorter than its fixed fields would never move the walk on.
    if (words < KORCSGRedgeShortestRecord)
      KORCSGRaiseImpossible();
    const int16_t primitive = block.Read<int16_t>(at + 8);
    const int16_t relation = block.Read<int16_t>(at + 10);
    const long long end = at + 8LL * words;
    if (end > block.GetByteLength())
      KORCSGRaiseImpossible();
    for (int k = 0; k < 2; ++k)
    {
      if (found[k] || primitive != iPrimitive[k] || relation != iRelation[k])
        continue;
      found[k] = true;
      for (long long word = at + 16; word + 4 <= end; word += 4)
        if (const int32_t rank = block.Read<int32_t>(word))
          _faces[k].push_back(rank);
    }
    at = end;
  }
  // The ranks read become the faces they name.
  for (std::vector<int>& faces : _faces)
    for (int& face : faces)
    {
      int named = 0;
      lecpa2(iBody, face, named, code);
      KORCSGRedgeCheck(code);
      face = named;
    }
}

int KORCSGRedge::GetNbCrvIntersection(int iFace1, int iFace2)
{
  return KORCSGMigrationFrame("KORCSGRedge::GetNbCrvIntersection", [&] {
    int count = 0, code = 0;
    lectp0(iFace1, count, code);
    KORCSGRedgeCheck(code);
    if (count < 0)
      KORCSGRaiseImpossible();
    _elements.resize(static_cast<size_t>(count));
    if (count > 0)
    {
      lectp1(iFace1, count, _elements.data(), code);
      KORCSGRedgeCheck(code);
    }
    std::sort(_elements.begin(), _elements.end());
    int shared = 0, cursor = 0;
    for (;;)
    {
      const int before = cursor;
      int edge = 0, end = 0;
      lecpas(iFace2, cursor, edge, end, code);
      KORCSGRedgeCheck(code);
      if (end)
        break;
      // A walk that does not move on would never end.
      if (cursor <= before)
        KORCSGRaiseImpossible();
      _chain.clear();
      for (int element = 0;;)
      {
        int next = 0;
        lecchn(KORCSGRedgeCurveChain, edge, element, next);
        // A chain coming back to an element of its own ends there.
        if (next == 0 || std::find(_chain.begin(), _chain.end(), next) != _chain.end())
          break;
        _chain.push_back(next);
        if (std::binary_search(_elements.begin(), _elements.end(), next))
          ++shared;
        element = next;
      }
    }
    return shared;
  });
}
