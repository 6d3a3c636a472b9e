#include "KORCSGBrep.h"

#include "KORCSGError.h"
#include "KORCSGTrace.h"
#include "KOROlvRoutines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace
{
// Gives a legacy work array back on every exit.
struct KORCSGBrepWorkArray
{
  void* data = nullptr;
  ~KORCSGBrepWorkArray() { detes(data); }
};
} // namespace

KORCSGBrep::KORCSGBrep(int iElement, KORCSGSolid* iSolid)
{
  SetSolidOlv(iSolid);
  SetAddressOlv(iElement);
  int type = 0, subtype = 0;
  lectyp(iElement, type, subtype);
  if (type == 254 && subtype == 2)
  {
    KORCSGBrepWorkArray relations;
    int count = 0, code = 0;
    solidh(iElement, relations.data, count, code);
    if (code || count < 0 || (count > 0 && !relations.data))
      KORCSGRaiseImpossible();
    _Irels.resize(static_cast<size_t>(count));
    if (count > 0)
      std::memcpy(_Irels.data(), relations.data, _Irels.size() * sizeof(int32_t));
  }
  if (CSGTraceOn)
  {
    std::string text = "  KORCSGBrep::KORCSGBrep _Irels = ";
    for (int relation : _Irels)
      text += " " + std::to_string(relation);
    CSGTrace.TraPutLN(text.c_str());
  }
}

KORCSGBrep::~KORCSGBrep() = default;

int KORCSGBrep::IsIrelIncluded(int iRelation) const
{
  return std::find(_Irels.begin(), _Irels.end(), iRelation) != _Irels.end() ? 1 : 0;
}

int KORCSGBrep::GetNbIrel(const std::vector<int>& iRelations, int iExtra) const
{
  for (int relation : iRelations)
    if (!IsIrelIncluded(relation))
      return 0;
  if (iExtra != 0 && IsIrelIncluded(iExtra))
    return 0;
  return static_cast<int>(_Irels.size());
}
